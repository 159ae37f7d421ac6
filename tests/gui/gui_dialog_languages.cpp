// Every dialog of the program in English, German and French: each text of a
// template translated, access keys unique within the dialog, each input named
// by the label that has its access key, and no text wider than its box.

#include "app/about_dlg.h"
#include "dialogs/category_words_dlg.h"
#include "dialogs/message_text.h"
#include "dialogs/mileage_dlg.h"
#include "dialogs/mileage_rates_dlg.h"
#include "dialogs/per_diem_dlg.h"
#include "dialogs/projects_dlg.h"
#include "dialogs/rates_dlg.h"
#include "dialogs/receipt_number_dlg.h"
#include "dialogs/receipts_dlg.h"
#include "dialogs/record_editor_factory.h"
#include "dialogs/reference_rates_dlg.h"
#include "dialogs/splash_dlg.h"
#include "dialogs/statement/import_dlg.h"
#include "model/allowances/mileage_rates.h"
#include "platform/base/command_ids.h"
#include "platform/dialog/dialog_accessible.h"
#include "platform/gdi/font_mapping.h"
#include "platform/gdi/gdi_types.h"
#include "platform/print/print_setup_dialog.h"
#include "tests/gui/support_app.h"
#include "tests/gui/support_dialogs.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTranslator>
#include <QtTest>
#include <functional>
#include <map>
#include <memory>

namespace {

// Two checks share one set of dialogs, which ShowAll makes and shows. Faults measures the widgets
// as they stand on the screen under an installed translator, while TemplateTexts and Translated
// read the English templates and look each text up in a translation file without installing it. A
// translator therefore has to be in place before ShowAll in the first check and absent in the
// second. Problems are gathered as strings and reported together, so one run shows a whole list of
// them. The constant is the number of pixels a text must leave free.
constexpr int kSpare = 4;

// Owns the dialog; the name tells in a report which dialog a fault belongs to.
struct Shown {
    QString name;
    std::unique_ptr<QDialog> dialog;
};

// The access key a text marks with "&", lower case; none for "&&" or none at all.
QChar AccessKey(const QString& text) {
    // Stops one short of the end, so a lone "&" at the end marks nothing. In "R&&D &Save" the
    // doubled sign is passed over and the answer is "s".
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (text[i + 1] != QLatin1Char('&')) {
                return text[i + 1].toLower();
            }
            // Together with the loop's own step this passes both signs of "&&"; otherwise the
            // second one would be taken as marking the next letter.
            ++i;
        }
    }
    return {};
}

// What is wrong with one dialog as it stands on the screen, one line a fault.
QStringList Faults(QDialog& dlg) {
    QStringList faults;
    const QFontMetrics metrics(dlg.font());
    // In the dialog's own coordinates, the same as the geometry of its direct children.
    const QRect inside = dlg.rect();
    std::map<QChar, QString> keys;
    auto key = [&](const QString& text) {
        const QChar k = AccessKey(text);
        if (k.isNull()) {
            return;
        }
        // The first text with a key keeps it and a later one is reported: after "&Save", "&Send"
        // is a fault. Labels and buttons share the map, so a label and a button can clash too.
        if (const auto [at, added] = keys.emplace(k, text); !added) {
            faults
                << QString("the access key %1 of \"%2\" is also \"%3\"'s").arg(k, text, at->second);
        }
    };
    // The search goes down through nested widgets, which is why positions are compared below just
    // between widgets with the same parent.
    const QList<QWidget*> children = dlg.findChildren<QWidget*>();
    std::map<QWidget*, QList<QLabel*>> labelsOf;
    for (QLabel* label : dlg.findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty() || !label->pixmap().isNull()) {
            continue;
        }
        // A label's access key moves the focus to its buddy, so a label without one takes no key.
        if (label->buddy() != nullptr) {
            key(label->text());
            labelsOf[label->buddy()] << label;
        }
        // A wrapped or rich text (a link) is laid out by the label itself.
        if (label->wordWrap() || label->textFormat() == Qt::RichText) {
            continue;
        }
        const QString text = WithoutMnemonic(label->text());
        // Room to spare: desktops draw the same face a little wider or
        // narrower than the test's platform does.
        const int needed = metrics.horizontalAdvance(text) + kSpare;
        // Starts from the label's own width. A left-aligned text may instead use the space up to
        // the dialog's edge or the nearest widget to its right in the same row. With the label at
        // 10 and an input at 80 the room is 70, so a text of 68 pixels, needing 72, is a fault.
        int room = label->width();
        if (label->alignment() & Qt::AlignLeft) {
            room = inside.right() - label->x();
            for (QWidget* other : children) {
                const QRect o = other->geometry();
                // Other labels do not limit the room, nor do widgets that lie wholly above or
                // below this one.
                if (other->parentWidget() == label->parentWidget() && other->isVisible() &&
                    qobject_cast<QLabel*>(other) == nullptr && o.x() > label->x() &&
                    o.top() < label->geometry().bottom() && o.bottom() > label->y()) {
                    room = std::min(room, o.x() - label->x());
                }
            }
        }
        if (needed > room) {
            faults << QString("\"%1\" needs %2 pixels, its box has %3")
                          .arg(text)
                          .arg(needed)
                          .arg(room);
        }
        if (!inside.contains(label->geometry())) {
            faults << QString("\"%1\" reaches past the dialog").arg(text);
        }
        // Overlap with the label's own buddy is allowed, and so is a widget that starts at or left
        // of the label, such as a frame drawn around it.
        for (QWidget* other : children) {
            if (other->parentWidget() == label->parentWidget() && other->isVisible() &&
                qobject_cast<QLabel*>(other) == nullptr && other != label->buddy() &&
                other->geometry().intersects(label->geometry()) && other->x() > label->x()) {
                faults << QString("\"%1\" runs into %2").arg(text, other->objectName());
            }
        }
    }
    // Takes in push buttons, check boxes and radio buttons alike. Those with no text, such as ones
    // showing just a picture, have nothing to measure.
    for (QAbstractButton* button : dlg.findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || button->text().trimmed().isEmpty()) {
            continue;
        }
        key(button->text());
        const QString text = WithoutMnemonic(button->text());
        // A push button 75 pixels wide leaves 75 - 8 - 4 = 63 for its text.
        int room = button->width() - 8 - kSpare;
        if (qobject_cast<QPushButton*>(button) == nullptr) {
            // Check boxes and radio buttons lose the width of the indicator and the gap beside it,
            // as the current style gives them. With 13 and 6 pixels, a width of 100 leaves 77.
            room = button->width() - kSpare -
                   button->style()->pixelMetric(QStyle::PM_IndicatorWidth) -
                   button->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
        }
        if (metrics.horizontalAdvance(text) > room) {
            faults << QString("\"%1\" needs %2 pixels, its button has %3")
                          .arg(text)
                          .arg(metrics.horizontalAdvance(text))
                          .arg(room);
        }
    }
    for (const auto& [input, labels] : labelsOf) {
        // Several labels may point at one input, and it is enough that one has an access key. The
        // list is never empty, since an entry is made by adding a label to it.
        const auto naming = std::find_if(labels.begin(), labels.end(), [](const QLabel* label) {
            return !AccessKey(label->text()).isNull();
        });
        if (naming == labels.end()) {
            faults << QString("the label \"%1\" has no access key").arg(labels.front()->text());
            continue;
        }
        const QString name = WithoutMnemonic((*naming)->text()).trimmed();
        // The accessible name is what a screen reader speaks, so it has to be the visible label
        // without the "&", in the language shown.
        if (input->accessibleName() != name) {
            faults << QString("the input labelled \"%1\" is named \"%2\"")
                          .arg(name, input->accessibleName());
        }
    }
    return faults;
}

// The English texts of a template that a translation must have: all but
// those that are no words of a language.
QStringList TemplateTexts(const CDialog& dlg) {
    QStringList texts;
    const DlgTemplate& tpl = dlg.Template();
    auto add = [&](const std::string& text) {
        const QString t = QString::fromStdString(text);
        // Leaves out texts without a letter, such as numbers, as well as web addresses, the
        // program's own name and the version line, which read the same in each language.
        if (t.contains(QRegularExpression("[A-Za-z]")) && !t.startsWith("https://") &&
            t != "Kelvora" && !t.startsWith("Version ")) {
            texts << t;
        }
    };
    add(tpl.caption);
    for (const DlgControl& c : tpl.controls) {
        add(c.text);
        // A name with a number in it was made from a translated pattern.
        if (!QString::fromStdString(c.name).contains(QRegularExpression("[0-9]"))) {
            add(c.name);
        }
        // Items under kFixedItems are not expected to be translated; the items of other lists are
        // checked one by one.
        if (!(c.style & kFixedItems)) {
            for (const std::string& item : c.items) {
                add(item);
            }
        }
    }
    return texts;
}

bool Translated(const QTranslator& translator, const QMetaObject* dialogClass,
                const QString& text) {
    const QByteArray source = text.toUtf8();
    // A text is filed under the name of a class, and a dialog can show texts filed under one of
    // its base classes. The search climbs from the dialog's own class and stops at the first hit;
    // an empty answer means that the class has no translation for it.
    for (const QMetaObject* m = dialogClass; m != nullptr; m = m->superClass()) {
        if (!translator.translate(m->className(), source.constData()).isEmpty()) {
            return true;
        }
    }
    return false;
}

} // namespace

class DialogLanguagesTest : public QObject {
    Q_OBJECT
private slots:
    // The templates are laid out in the program's own dialog face at 8
    // points; the desktop's larger fonts scale them (gui_desktop_look).
    void initTestCase() {
        QFont font;
        font.setFamilies(FontFamiliesForFace(QStringLiteral("MS Sans Serif"), FF_SWISS));
        font.setPointSize(8);
        // Qt Test calls initTestCase once before the other slots, so dialogs made later start from
        // this font and are measured with it.
        QGuiApplication::setFont(font);
    }
    void everyDialogInEveryLanguage_data();
    void everyDialogInEveryLanguage();
    void everyTemplateTextIsTranslated();
    void messagePartsStayAsTheyAre();
};

void DialogLanguagesTest::everyDialogInEveryLanguage_data() {
    // The column name must match the one QFETCH asks for. An empty language means that no
    // translator is installed and the English source texts are shown.
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QString();
    QTest::newRow("German") << QString("de");
    QTest::newRow("French") << QString("fr");
}

// The program's dialogs, each made and shown.
std::vector<Shown> ShowAll(CKelvoraDoc& trip, QPrinter& printer) {
    std::vector<Shown> all;
    auto add = [&](const QString& name, std::unique_ptr<QDialog> dlg) {
        // A dialog built on a template is started through Create; any other QDialog is just shown.
        // Either way it is visible afterwards, which Faults relies on because it skips hidden
        // widgets.
        if (auto* d = dynamic_cast<CDialog*>(dlg.get())) {
            d->Create();
        } else {
            dlg->show();
        }
        all.push_back({name, std::move(dlg)});
    };
    // One editor for each category, told apart in reports by the category's number.
    for (Category c : kAllCategories) {
        add(QString("editor %1").arg(static_cast<int>(c)), MakeRecordEditor(trip, c));
    }
    add("Names/Rates", std::make_unique<CRatesDlg>());
    add("Reference Rates", std::make_unique<CReferenceRatesDlg>("01/06/24"));
    add("Projects/Clients", std::make_unique<CProjectsDlg>());
    add("Receipts", std::make_unique<CReceiptsDlg>(trip));
    add("Receipt Number", std::make_unique<CReceiptNumberDlg>());
    add("title", std::make_unique<CSplashDlg>());
    // The semicolons separate the columns, so the comma in "12,50" stays part of the amount.
    const std::string csv = "Date;Description;Amount\n2024-03-01;Taxi;12,50\n";
    add("Import", std::make_unique<CImportDlg>(
                      trip, CStatement(std::vector<std::uint8_t>(csv.begin(), csv.end()), trip),
                      "march.csv"));
    add("Category Words", std::make_unique<CCategoryWordsDlg>(CategoryRules::Defaults()));
    add("Add Mileage", std::make_unique<CMileageDlg>(trip));
    add("Mileage Rates", std::make_unique<CMileageRatesDlg>(DefaultMileageRates()));
    add("Add Per Diem", std::make_unique<CPerDiemDlg>());
    add("Print Setup", std::make_unique<CPrintSetupDialog>(printer));
    add("About", std::make_unique<CAboutDlg>());
    add("Licence", std::make_unique<CLicenceDlg>());
    return all;
}

void DialogLanguagesTest::everyDialogInEveryLanguage() {
    QFETCH(QString, language);
    CAppFixture app;
    QTranslator translator;
    if (!language.isEmpty()) {
        QVERIFY(translator.load("kelvora_" + language, KELVORA_QM_DIR));
        // Must come before ShowAll, so that the dialogs find the translated texts while they are
        // being made.
        QCoreApplication::installTranslator(&translator);
    }
    // Lent to the splash dialog while the dialogs are made and taken back right after, since the
    // clock belongs to the local app object and goes away with it.
    CSplashDlg::SetClock(&app.Clock());
    CRecordingHost host;
    auto trip = NewDialogTrip(host);
    QPrinter printer;
    // Declared after the trip and the printer, so the dialogs that were handed them are destroyed
    // first.
    std::vector<Shown> all = ShowAll(*trip, printer);
    CSplashDlg::SetClock(nullptr);
    QStringList faults;
    for (Shown& shown : all) {
        for (const QString& fault : Faults(*shown.dialog)) {
            faults << shown.name + ": " + fault;
        }
        shown.dialog->close();
    }
    // Done before the final check, because a failing QVERIFY2 leaves the function at once.
    QCoreApplication::removeTranslator(&translator);
    for (const QString& fault : faults) {
        qWarning("%s", qPrintable(fault));
    }
    QVERIFY2(faults.isEmpty(), "faults as warned above");
}

void DialogLanguagesTest::everyTemplateTextIsTranslated() {
    CAppFixture app;
    CSplashDlg::SetClock(&app.Clock());
    CRecordingHost host;
    auto trip = NewDialogTrip(host);
    QPrinter printer;
    // No translator is installed here, so the templates hold the English texts that serve as keys
    // for the lookup. The same dialogs are used for both languages.
    std::vector<Shown> all = ShowAll(*trip, printer);
    CSplashDlg::SetClock(nullptr);
    for (const char* language : {"de", "fr"}) {
        QTranslator translator;
        QVERIFY(translator.load(QString("kelvora_") + language, KELVORA_QM_DIR));
        QStringList untranslated;
        for (const Shown& shown : all) {
            // The About box and the licence are the program's, not a trip's
            // dialogs, and have their own texts: the version, the licence.
            if (const auto* dlg = dynamic_cast<const CDialog*>(shown.dialog.get());
                dlg != nullptr && shown.name != "About" && shown.name != "Licence") {
                for (const QString& text : TemplateTexts(*dlg)) {
                    // Uses the actual class of the dialog, not CDialog, as the place where the
                    // search begins.
                    if (!Translated(translator, dlg->metaObject(), text)) {
                        untranslated << shown.name + ": " + text;
                    }
                }
            }
        }
        // Lists the missing texts of a language in one message. If German fails, the test ends
        // there and French is not looked at.
        QVERIFY2(untranslated.isEmpty(), qPrintable(language + (": " + untranslated.join('\n'))));
    }
    for (Shown& shown : all) {
        shown.dialog->close();
    }
}

// A file name or a text of the trip holding "%2" is no place for the next part.
void DialogLanguagesTest::messagePartsStayAsTheyAre() {
    CAppFixture app;
    const char* pattern = "The receipt file %1 could not be removed from the folder %2 (%3).";
    // The whole English sentence is the key of the translation, so it has to match the source text
    // letter for letter.
    QCOMPARE(MessageText("CReceiptsDlg", pattern, {"100%2.pdf", "/tmp/%1", "denied"}),
             std::string("The receipt file 100%2.pdf could not be removed from the folder "
                         "/tmp/%1 (denied)."));
    QTranslator german;
    QVERIFY(german.load("kelvora_de", KELVORA_QM_DIR));
    QCoreApplication::installTranslator(&german);
    // The German sentence has a word order of its own, so each part has to be placed by its
    // number. The parts themselves stay as given, "denied" included.
    QCOMPARE(MessageText("CReceiptsDlg", pattern, {"100%2.pdf", "/tmp/%1", "denied"}),
             std::string("Die Belegdatei 100%2.pdf konnte nicht aus dem Ordner /tmp/%1 entfernt "
                         "werden (denied)."));
    QCoreApplication::removeTranslator(&german);
}

QTEST_MAIN(DialogLanguagesTest)
#include "gui_dialog_languages.moc"
