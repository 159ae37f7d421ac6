// What screen readers and the keyboard alone get from the program's dialogs:
// every input control named (a text box by its label), the Projects/Clients
// buttons named after their projects/clients, and the radio group reached and
// chosen without the mouse.

#include "app/about_dlg.h"
#include "dialogs/mileage_dlg.h"
#include "dialogs/mileage_rates_dlg.h"
#include "dialogs/per_diem_dlg.h"
#include "dialogs/projects_dlg.h"
#include "dialogs/rates_dlg.h"
#include "dialogs/receipt_category_dlg.h"
#include "dialogs/receipt_number_dlg.h"
#include "dialogs/receipts_dlg.h"
#include "dialogs/record_editor_factory.h"
#include "dialogs/reference_rates_dlg.h"
#include "dialogs/statement/import_dlg.h"
#include "platform/base/command_ids.h"
#include "tests/gui/support_app.h"
#include "tests/gui/support_dialogs.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>
#include <map>

namespace {

struct Found {
    QString name;
    QString description;
    QStringList labels; // the names of the labels it is labelled by
    QAccessible::Role role;
};

bool IsInput(QAccessible::Role role) {
    switch (role) {
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::RadioButton:
    case QAccessible::CheckBox:
    case QAccessible::SpinBox:
        return true;
    default:
        return false;
    }
}

// Every input control under iface, as a screen reader walks the tree; those
// that are controls of the dialog are keyed by their id, the others (the text
// box inside a combo box) by their parent's id and a "+".
void Walk(QAccessibleInterface* iface, std::map<QString, Found>& found, QStringList& unnamed,
          int depth = 0) {
    if (iface == nullptr || depth > 8) {
        return;
    }
    if (IsInput(iface->role())) {
        QString key = iface->object() ? iface->object()->objectName() : QString();
        if (key.isEmpty() && iface->parent() && iface->parent()->object()) {
            key = iface->parent()->object()->objectName() + "+";
        }
        Found f{iface->text(QAccessible::Name),
                iface->text(QAccessible::Description),
                {},
                iface->role()};
        for (const auto& [label, relation] : iface->relations(QAccessible::Label)) {
            f.labels << label->text(QAccessible::Name);
        }
        if (f.name.trimmed().isEmpty()) {
            unnamed << key;
        }
        found[key] = f;
    }
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        // The dropped-down list is a window of its own, not part of the dialog.
        if (child && child->role() != QAccessible::List) {
            Walk(child, found, unnamed, depth + 1);
        }
    }
}

struct Expected {
    int id;
    QString name;
    QString description;
    QStringList labels; // the labels it is tied to
};

// Opens the dialog, walks its tree and checks that no input control is
// nameless and that the listed ones are named, described and labelled so.
void CheckDialog(CDialog& dlg, const std::vector<Expected>& expected) {
    dlg.Create();
    std::map<QString, Found> found;
    QStringList unnamed;
    Walk(QAccessible::queryAccessibleInterface(&dlg), found, unnamed);
    const QByteArray title = dlg.windowTitle().toUtf8();
    QVERIFY2(unnamed.isEmpty(), title + ": unnamed " + unnamed.join(", ").toUtf8());
    for (const Expected& e : expected) {
        const QString key = QString::number(e.id);
        QVERIFY2(found.count(key), title + ": no control " + key.toUtf8());
        const Found& f = found[key];
        QCOMPARE(f.name, e.name);
        QCOMPARE(f.description, e.description);
        QCOMPARE(f.labels, e.labels);
    }
    dlg.EndDialog(IDCANCEL);
}

// What the editors share.
std::vector<Expected> EditorCommon(int dateId) {
    return {
        {dateId, "Date", "(mm/dd/yy)", {"Date", "(mm/dd/yy)"}},
        {1007, "Trans Currency", "", {"Trans Currency"}},
        {1086, "Proj/Client #", "", {"Proj/Client #"}},
        {1067, "No. of Records:", "", {"No. of Records:"}},
    };
}

std::vector<Expected> Plus(std::vector<Expected> a, const std::vector<Expected>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

Q_DECLARE_METATYPE(std::vector<Expected>)

class DialogAccessTest : public QObject {
    Q_OBJECT
private slots:
    void editors_data();
    void editors();
    void namesRates();
    void claimDialogs();
    void projectsAndAbout();
    void projectButtonsFollowTheirNames();
    void projectsReachedAndChosenByKeyboard();
};

void DialogAccessTest::editors_data() {
    QTest::addColumn<int>("category");
    QTest::addColumn<std::vector<Expected>>("expected");
    const std::vector<Expected> amount = {
        {1023, "Amount", "(no commas)", {"Amount", "(no commas)"}},
        {1018, "Receipt #", "", {"Receipt #"}}};
    const std::vector<Expected> described = {
        {1038, "Description", "(90 characters)", {"Description", "(90 characters)"}}};
    QTest::newRow("transport") << 0
                               << Plus(EditorCommon(1000),
                                       {{1005, "Amount", "(no commas)", {"Amount", "(no commas)"}},
                                        {1001, "Receipt #", "", {"Receipt #"}},
                                        {1006, "Mode", "", {"Mode"}},
                                        {1003, "From", "", {"From"}},
                                        {1004, "To", "", {"To"}}});
    QTest::newRow("hotel") << 1
                           << Plus(Plus(EditorCommon(1017), amount),
                                   {{1019, "Hotel Name", "", {"Hotel Name"}},
                                    {1020, "Location", "", {"Location"}},
                                    {1021, "No. of Nights", "", {"No. of Nights"}},
                                    {1022, "Price per Night", "@", {}}});
    QTest::newRow("meals") << 2
                           << Plus(Plus(EditorCommon(1017), amount),
                                   {{1028, "Estab Name", "", {"Estab Name"}},
                                    {1030, "Type", "", {"Type"}}});
    QTest::newRow("other") << 3 << Plus(Plus(EditorCommon(1017), amount), described);
    QTest::newRow("entertainment") << 4 << Plus(Plus(EditorCommon(1017), amount), described);
}

void DialogAccessTest::editors() {
    QFETCH(int, category);
    QFETCH(std::vector<Expected>, expected);
    CRecordingHost host;
    auto trip = NewDialogTrip(host);
    auto editor = MakeRecordEditor(*trip, kAllCategories[static_cast<std::size_t>(category)]);
    CheckDialog(*editor, expected);
}

void DialogAccessTest::namesRates() {
    CRatesDlg dlg;
    // The rows are named by column and row, whatever they show; a column
    // heading describes the first row it heads.
    dlg.m_header.names[2] = "US $";
    CheckDialog(dlg, {
                         {1044, "Organization/Department", "", {"Organization/Department"}},
                         {1056, "Traveler's Name", "", {"Traveler's Name"}},
                         {1045, "Travel Dates", "", {"Travel Dates"}},
                         {1085, "Base Currency", "", {"Base Currency"}},
                         {1076, "Currency 1", "Currency Names", {}},
                         {1046, "Rate 1", "Rates (xx.xxxx)", {}},
                         {1078, "Currency 3", "", {}},
                         {1048, "Rate 3", "", {}},
                         {1081, "Currency 6", "Currency Names", {}},
                         {1084, "Currency 10", "", {}},
                         {1055, "Rate 10", "", {}},
                     });
    QAccessibleInterface* third =
        QAccessible::queryAccessibleInterface(dlg.GetDlgItem(CRatesDlg::kNameIds[2]));
    QCOMPARE(third->text(QAccessible::Value), QString("US $"));
    // Readers look for what a combo box shows in its text.
    QVERIFY(third->textInterface() != nullptr);
    QCOMPARE(third->textInterface()->text(0, -1), QString("US $"));
}

void DialogAccessTest::claimDialogs() {
    CRecordingHost host;
    auto trip = NewDialogTrip(host);
    CMileageDlg mileage(*trip);
    CheckDialog(mileage, {{CMileageDlg::IDC_DATE, "Date", "(mm/dd/yy)", {"Date", "(mm/dd/yy)"}},
                          {CMileageDlg::IDC_NAMED_RATE, "Named rate", "", {"Named rate"}},
                          {CMileageDlg::IDC_RATE,
                           "Rate per unit",
                           "(in the base currency)",
                           {"Rate per unit", "(in the base currency)"}}});
    CMileageRatesDlg rates(DefaultMileageRates());
    CheckDialog(rates, {});
    CPerDiemDlg perDiem;
    CheckDialog(perDiem,
                {{CPerDiemDlg::IDC_DEPART,
                  "Departure",
                  "(mm/dd/yy hh:mm)",
                  {"Departure", "(mm/dd/yy hh:mm)"}},
                 {CPerDiemDlg::IDC_BREAKFAST,
                  "Breakfast",
                  "The days a meal was provided, as mm/dd/yy separated by commas:",
                  {"Breakfast", "The days a meal was provided, as mm/dd/yy separated by commas:"}},
                 {CPerDiemDlg::IDC_LUNCH, "Lunch", "", {"Lunch"}}});
    CReferenceRatesDlg reference("01/06/24");
    CheckDialog(reference, {{CReferenceRatesDlg::IDC_DAY,
                             "Rates for the day",
                             "(mm/dd/yy)",
                             {"Rates for the day", "(mm/dd/yy)"}}});
}

void DialogAccessTest::projectsAndAbout() {
    CAppFixture app;
    {
        CProjectsDlg dlg;
        CheckDialog(dlg, {{1084, "Project/Client #1", "", {"Project/Client #1"}},
                          {1088, "Project/Client #5", "", {"Project/Client #5"}},
                          {1091, "Project/client 1", "", {}}});
    }
    CAboutDlg about;
    CheckDialog(about, {});
    // The receipt dialogs: nothing of theirs may go unnamed either, and
    // their texts fit where they stand without being squeezed.
    CReceiptNumberDlg number;
    CheckDialog(number, {});
    CReceiptCategoryDlg category("lunch.jpg");
    CheckDialog(category, {});
    CRecordingHost host;
    auto trip = NewDialogTrip(host);
    CReceiptsDlg receipts(*trip);
    CheckDialog(receipts, {});
    for (const CDialog* dlg :
         std::initializer_list<const CDialog*>{&number, &category, &receipts}) {
        for (const QLabel* label : dlg->findChildren<QLabel*>()) {
            const int stretch = label->font().stretch();
            QVERIFY2(stretch == QFont::AnyStretch || stretch == QFont::Unstretched,
                     qPrintable(label->text()));
        }
    }
    // The statement import, with a few rows read.
    const std::string csv = "Date;Description;Amount\n2024-03-01;Taxi;12,50\n2024-03-02;Hotel;80\n";
    CImportDlg import(*trip, CStatement(std::vector<std::uint8_t>(csv.begin(), csv.end()), *trip),
                      "march.csv");
    CheckDialog(import, {});
}

void DialogAccessTest::projectButtonsFollowTheirNames() {
    CAppFixture app;
    CProjectsDlg dlg;
    dlg.m_names = {" ", "Baxter audit", "C", "D", "E"};
    dlg.Create();
    auto name = [&](std::size_t i) {
        return QAccessible::queryAccessibleInterface(dlg.GetDlgItem(CProjectsDlg::kRadioIds[i]))
            ->text(QAccessible::Name);
    };
    QCOMPARE(name(1), QString("Project/client 2: Baxter audit"));
    QCOMPARE(name(0), QString("Project/client 1"));
    dlg.GetDlgItemAs<QLineEdit>(CProjectsDlg::kNameIds[0])->setText("Annual review");
    QCOMPARE(name(0), QString("Project/client 1: Annual review"));
    dlg.EndDialog(IDCANCEL);
}

void DialogAccessTest::projectsReachedAndChosenByKeyboard() {
    CAppFixture app;
    CKelvoraDoc& trip = *dynamic_cast<CKelvoraDoc*>(app.App().GetDocManager().Documents().front());
    CProjectsDlg dlg;
    dlg.m_names = {"A", "B", "C", "D", "E"};
    // After each key: where the focus is, and the trip's selection.
    QStringList seen;
    auto key = [&](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), k, m);
        seen << QApplication::focusWidget()->objectName() + " " +
                    QString::fromStdString(trip.m_selectedProject);
    };
    auto acted = WhenModal([&](QWidget* w) {
        if (w != &dlg) {
            return false;
        }
        // Only an active window takes the focus, and a busy machine may be
        // slow to activate it.
        if (!QTest::qWaitForWindowActive(&dlg)) {
            qWarning("the Projects/Clients dialog did not become active");
        }
        dlg.GetDlgItem(CProjectsDlg::kNameIds[4])->setFocus();
        key(Qt::Key_Tab);                    // into the group: the first button
        key(Qt::Key_Down);                   // the second, not yet chosen
        key(Qt::Key_Space);                  // chosen
        key(Qt::Key_Down);                   // once one is chosen, the arrows choose
        key(Qt::Key_Tab);                    // the group is one stop: on to OK
        key(Qt::Key_Tab, Qt::ShiftModifier); // back to the chosen button
        key(Qt::Key_Tab, Qt::ShiftModifier); // and out of the group
        dlg.EndDialog(IDCANCEL);
        return true;
    });
    dlg.DoModal();
    QVERIFY(*acted);
    QCOMPARE(seen, (QStringList{"1091 ", "1092 ", "1092 2", "1093 3", "1 3", "1093 3", "1088 3"}));
}

QTEST_MAIN(DialogAccessTest)
#include "gui_dialog_access.moc"
