// The translation files and what they make of the program's menus: every
// text translated, with the parts filled in at run time and a menu item's
// key kept, and access keys that are unique in every menu of every language.

#include "platform/base/resource_registry.h"
#include "resources/install_resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <map>

namespace {

struct Message {
    QString context;
    QString source;
    QStringList translations; // one, or a plural's forms
    bool finished = false;
};

std::vector<Message> ReadTs(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<Message> messages;
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            Message m;
            m.context = context;
            while (!(xml.isEndElement() && xml.name() == QLatin1String("message")) &&
                   !xml.atEnd()) {
                xml.readNext();
                if (xml.isStartElement() && xml.name() == QLatin1String("source")) {
                    m.source = xml.readElementText();
                } else if (xml.isStartElement() && xml.name() == QLatin1String("translation")) {
                    m.finished = xml.attributes().value("type").isEmpty();
                    if (xml.readNext() == QXmlStreamReader::Characters && !xml.isWhitespace()) {
                        m.translations.append(xml.text().toString());
                    }
                } else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
                    m.translations.append(xml.readElementText());
                }
            }
            messages.push_back(m);
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

// The parts a text takes at run time ("%1", "%n"), in order of their numbers.
QStringList Placeholders(const QString& text) {
    QStringList found;
    static const QRegularExpression placeholder("%(\\d|n)");
    for (const auto& match : placeholder.globalMatch(text)) {
        found.append(match.captured());
    }
    found.sort();
    found.removeDuplicates();
    return found;
}

// What follows a menu item's tab is its key, never a text.
QString KeyPart(const QString& text) {
    const qsizetype tab = text.indexOf('\t');
    return tab < 0 ? QString() : text.mid(tab);
}

// The access key of a menu text: the letter after a single "&", in lower case.
QString AccessKey(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '&') {
            if (text[i + 1] == '&') {
                ++i;
                continue;
            }
            return text[i + 1].toLower();
        }
    }
    return {};
}

const char* const kLanguages[] = {"de", "fr"};

TEST(Translations, EveryTextIsTranslatedAndKeepsItsParts) {
    for (const char* language : kLanguages) {
        const QString path = QString(KELVORA_TS_DIR) + "/kelvora_" + language + ".ts";
        const std::vector<Message> messages = ReadTs(path);
        EXPECT_GT(messages.size(), 100U) << path.toStdString();
        for (const Message& m : messages) {
            const std::string where = std::string(language) + " " + m.context.toStdString() + ": " +
                                      m.source.toStdString();
            EXPECT_TRUE(m.finished) << where;
            EXPECT_FALSE(m.translations.isEmpty()) << where;
            for (const QString& t : m.translations) {
                EXPECT_FALSE(t.trimmed().isEmpty()) << where;
                if (m.source.contains("%n")) {
                    EXPECT_TRUE(t.contains("%n")) << where;
                }
                QStringList wanted = Placeholders(m.source);
                QStringList have = Placeholders(t);
                // A singular form may spell out its one.
                if (m.translations.size() > 1) {
                    wanted.removeAll("%n");
                    have.removeAll("%n");
                }
                EXPECT_EQ(have, wanted) << where << " -> " << t.toStdString();
                EXPECT_EQ(KeyPart(t), KeyPart(m.source)) << where;
                // A resource string's lines are its prompt and its tip.
                if (m.context == "Strings" || m.context == "Menus") {
                    EXPECT_EQ(t.count('\n'), m.source.count('\n'))
                        << where << " -> " << t.toStdString();
                }
                EXPECT_EQ(AccessKey(t).isEmpty(), AccessKey(m.source).isEmpty())
                    << where << " -> " << t.toStdString();
            }
        }
    }
}

class MenuKeys : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "kelvora_translation_tests";
        static char* argv[] = {name, nullptr};
        s_app = new QCoreApplication(argc, argv);
        InstallMenus();
    }
    static void TearDownTestSuite() {
        delete s_app;
        s_app = nullptr;
    }

    // Each popup's items, and each menu bar's popups, take different keys;
    // every item with a key in English has one in the translation.
    static void CheckItems(const std::vector<MenuItem>& items, const std::string& where) {
        std::map<QString, QString> taken;
        for (const MenuItem& item : items) {
            if (item.kind == MenuItem::Kind::Separator) {
                continue;
            }
            const QString text = MenuText(item.text);
            const QString key = AccessKey(text.left(text.indexOf('\t')));
            if (!AccessKey(QString::fromStdString(item.text)).isEmpty()) {
                EXPECT_FALSE(key.isEmpty()) << where << ": " << text.toStdString();
            }
            if (!key.isEmpty()) {
                const auto [at, fresh] = taken.emplace(key, text);
                EXPECT_TRUE(fresh)
                    << where << ": \"" << text.toStdString() << "\" and \""
                    << at->second.toStdString() << "\" share the key " << key.toStdString();
            }
            if (item.kind == MenuItem::Kind::Popup) {
                CheckItems(item.items, where + " > " + text.toStdString());
            }
        }
    }

    static QCoreApplication* s_app;
};

QCoreApplication* MenuKeys::s_app = nullptr;

TEST_F(MenuKeys, AreUniqueInEveryMenuOfEveryLanguage) {
    for (const char* language : {"en", "de", "fr"}) {
        QTranslator translator;
        if (std::string(language) != "en") {
            ASSERT_TRUE(translator.load(QString("kelvora_") + language, KELVORA_QM_DIR));
            QCoreApplication::installTranslator(&translator);
        }
        for (unsigned id : MenuIds()) {
            CheckItems(*FindMenu(id), std::string(language) + " menu " + std::to_string(id));
        }
        QCoreApplication::removeTranslator(&translator);
    }
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
