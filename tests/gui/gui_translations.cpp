// The program in German and French, as LoadTranslations sets it up for the
// locale at start: its menus, its messages with Qt's buttons in the same
// language, and the print preview.

#include "model/trip/document.h"
#include "platform/base/command_ids.h"
#include "platform/base/settings.h"
#include "platform/base/translations.h"
#include "platform/doc/view.h"
#include "platform/print/print_preview.h"
#include "tests/gui/support_app.h"

#include <QAbstractButton>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// Checks the user-visible texts of the running program in one language per run. The language is
// loaded once, before a window exists; a single data row then supplies the expected German or
// French texts, chosen by the LANGUAGE variable. The test function starts the program and reads
// its menu, the message for a file that is not there, the preview's print button and the buttons
// of Qt's message box. Another language needs its own data row.
class TranslationsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void menusMessagesAndPreviewSpeakTheLanguage_data();
    void menusMessagesAndPreviewSpeakTheLanguage();
};

void TranslationsTest::initTestCase() {
    // Each language is loaded once per run of the program: the cases run
    // each in a program of its own (see CMakeLists.txt), named by LANGUAGE.
    QTemporaryDir settings;
    // An empty temporary directory holds the settings while the language is loaded, so settings
    // stored on the machine take no part in the choice. It is set back before `settings` goes out
    // of scope, because QTemporaryDir then deletes the directory.
    CProfile::SetDirectory(settings.path());
    const QString language = LoadTranslations({KELVORA_QM_DIR});
    CProfile::SetDirectory({});
    // When this fails, Qt Test skips the test functions, so a wrong language shows up here and not
    // as a row of mismatched texts.
    QCOMPARE(language, qEnvironmentVariable("LANGUAGE"));
}

void TranslationsTest::menusMessagesAndPreviewSpeakTheLanguage_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("fileMenu");
    QTest::addColumn<QString>("missing");
    QTest::addColumn<QString>("yes");
    QTest::addColumn<QString>("previewPrint");
    const QString language = qEnvironmentVariable("LANGUAGE");
    if (language == "de") {
        QTest::newRow("German")
            << "&Datei"
            << QStringList({"&Neu\tCtrl+N", "Ö&ffnen...\tCtrl+O", "Schl&ießen",
                            "&Speichern\tCtrl+S", "Speichern &unter..."})
            << "%1\nDiese Datei wurde nicht gefunden.\nBitte prüfen Sie, ob Pfad und Dateiname "
               "stimmen."
            << "&Ja"
            << "&Drucken...";
    } else {
        QTest::newRow("French")
            << "&Fichier"
            << QStringList({"&Nouveau\tCtrl+N", "&Ouvrir...\tCtrl+O", "&Fermer",
                            "&Enregistrer\tCtrl+S", "Enregistrer &sous..."})
            << "%1\nCe fichier est introuvable.\nVérifiez que le chemin et le nom du fichier "
               "sont corrects."
            << "&Oui"
            << "&Imprimer...";
    }
}

void TranslationsTest::menusMessagesAndPreviewSpeakTheLanguage() {
    QFETCH(QString, file);
    QFETCH(QStringList, fileMenu);
    QFETCH(QString, missing);
    QFETCH(QString, yes);
    QFETCH(QString, previewPrint);
    CAppFixture app;
    QVERIFY(app.Started());
    QMenu* menu = FindMenu(app.Frame().menuBar(), file);
    QVERIFY(menu != nullptr);
    // Only the first five entries are compared; later ones may change without touching this test.
    QCOMPARE(MenuTexts(menu).mid(0, fileMenu.size()), fileMenu);

    const QString path = app.PathIn("missing.kvr");
    // Set up before the call, because the message box is modal and holds OpenDocumentFile until it
    // is answered.
    auto seen = AnswerNextMessageBox(QMessageBox::Ok);
    QVERIFY(app.App().OpenDocumentFile(path.toStdString()) == nullptr);
    QVERIFY(seen->seen);
    QCOMPARE(seen->text, missing.arg(path));

    app.Command(ID_FILE_PRINT_PREVIEW);
    CPrintPreview* preview = FindPrintPreview(*app.Frame().GetActiveView());
    QVERIFY(preview != nullptr);
    // Found by object name, which stays the same in each language, unlike the text compared below.
    auto* print = preview->findChild<QPushButton*>("previewPrint");
    QVERIFY(print != nullptr);
    QCOMPARE(print->text(), previewPrint);

    // Qt's own buttons speak the language too: closing a changed trip asks.
    QStringList buttons;
    // Other modal widgets are declined with false. The texts are collected before No is clicked,
    // since the click closes the box.
    auto asked = WhenModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box == nullptr) {
            return false;
        }
        for (QAbstractButton* button : box->buttons()) {
            buttons.append(button->text());
        }
        box->button(QMessageBox::No)->click();
        return true;
    });
    app.App().GetDocManager().Documents().front()->SetModifiedFlag(true);
    app.Command(ID_FILE_CLOSE);
    QVERIFY(*asked);
    QVERIFY2(buttons.contains(yes), qPrintable(buttons.join(", ")));
}

QTEST_MAIN(TranslationsTest)
#include "gui_translations.moc"
