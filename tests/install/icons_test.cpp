// The icons reach the program as Qt resources through the resources library;
// a program linking it must find every size, not just link cleanly.

#include <QFile>
#include <QImage>
#include <QString>
#include <gtest/gtest.h>
#include <string>
#include <vector>

TEST(Icons, EverySizeOfEveryWindowIconIsInTheProgram) {
    struct Case {
        std::string name;
        std::vector<int> sizes;
    };
    const std::vector<Case> cases = {
        {"kelvora", {16, 22, 24, 32, 48, 64, 128, 256}},
        {"kelvora-report", {16, 24, 32, 48}},
        {"kelvora-rows", {16, 24, 32, 48}},
    };
    for (const Case& c : cases) {
        for (int size : c.sizes) {
            const QString path =
                QString::fromStdString(":/icons/" + c.name + "-" + std::to_string(size) + ".png");
            const QImage image(path);
            ASSERT_FALSE(image.isNull()) << path.toStdString();
            EXPECT_EQ(image.size(), QSize(size, size)) << path.toStdString();
        }
        const QString svg = QString::fromStdString(":/icons/" + c.name + ".svg");
        EXPECT_TRUE(QFile::exists(svg)) << svg.toStdString();
    }
}
