// What screen readers read of the report and project/client windows: a
// document whose lines are the texts the window draws, in reading order, and
// that follows the trip as it changes.
#include "platform/print/print_preview.h"
#include "tests/gui/support_list_trips.h"
#include "views/kelvora_view.h"
#include "views/project_view.h"

#include <QAccessible>
#include <QtTest>

namespace {

// Asks Qt's accessibility layer for the text of the report, project/client and print preview
// windows and checks which lines come back and in what order. A test builds a trip in memory and
// hands it to Open, which joins it to a view; LinesOf then splits the view's accessible text into
// lines and LineWith searches them. The expected texts come from the values set in SmallTrip or
// added by the test itself. Tests that change a trip after opening it tell the view before they
// read again.
template <class View> struct Window {
    // Declared before the view because members are destroyed in reverse order: the view was given
    // a bare pointer to the trip and must go first.
    std::unique_ptr<CKelvoraDoc> doc;
    std::unique_ptr<FixedScreenView<View>> view;
};

template <class View> Window<View> Open(std::unique_ptr<CKelvoraDoc> doc) {
    Window<View> w{std::move(doc), std::make_unique<FixedScreenView<View>>(1024)};
    // The view gets the trip's heap address, which stays valid when the Window is moved out to the
    // caller.
    w.view->AttachDocument(w.doc.get());
    w.view->resize(640, 300);
    // Comes last, so that the trip and the window size are already in place when the view does its
    // first update.
    w.view->OnInitialUpdate();
    return w;
}

// A trip of two transportation records (the first with receipt 17) and one
// meal, all for project/client 2 but the second taxi.
std::unique_ptr<CKelvoraDoc> SmallTrip() {
    auto doc = NewTrip();
    SetUpCurrencies(*doc);
    doc->m_organization = "Acme Sales";
    doc->m_projectNames[1] = "Baxter audit";
    AddRecord(*doc, Category::Transportation, "03/01/94", "USD", "45.00", "2", "45.00").m_receipt =
        "17";
    // The last amount is in the base currency: 10.00 EUR at the rate of 0.5000 that the report
    // test expects gives 10.00 / 0.5000 = 20.00.
    AddRecord(*doc, Category::Transportation, "03/02/94", "EUR", "10.00", "1", "20.00");
    AddRecord(*doc, Category::Meals, "03/02/94", "USD", "12.50", "2", "12.50");
    // Totals are entered by hand and must be kept in step with the records: 45.00 + 20.00 = 65.00,
    // and with the meal's 12.50 the grand total is 77.50.
    doc->m_subtotals[Index(Category::Transportation)] = "65.00";
    doc->m_subtotals[Index(Category::Meals)] = "12.50";
    doc->m_grandTotal = "77.50";
    return doc;
}

QAccessibleTextInterface* TextOf(QWidget* view) {
    // Qt keeps ownership of the interface, so callers must not delete it.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(view);
    return iface != nullptr ? iface->textInterface() : nullptr;
}

QStringList LinesOf(QWidget* view) {
    QAccessibleTextInterface* text = TextOf(view);
    // A view without a text interface gives an empty list, so the searches that follow return -1
    // and the test fails instead of crashing.
    return text != nullptr ? text->text(0, -1).split('\n') : QStringList{};
}

// The index of the first line that holds every one of the parts, or -1.
int LineWith(const QStringList& lines, const QStringList& parts) {
    // Parts may stand anywhere in the line and in any order, but their case must match.
    for (int i = 0; i < lines.size(); ++i) {
        bool all = true;
        for (const QString& part : parts) {
            all = all && lines[i].contains(part);
        }
        if (all) {
            return i;
        }
    }
    return -1;
}

} // namespace

class ViewAccessTest : public QObject {
    Q_OBJECT
private slots:
    void reportReadsAsItsLinesInOrder() {
        auto w = Open<CKelvoraView>(SmallTrip());
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w.view.get());
        QVERIFY(iface != nullptr);
        QCOMPARE(iface->role(), QAccessible::Document);
        QCOMPARE(iface->text(QAccessible::Name), QString("Report"));
        const QStringList lines = LinesOf(w.view.get());
        const int header = LineWith(lines, {"Acme Sales"});
        // Matching by case keeps this from finding "Transportation Subtotal", which is looked up
        // separately below.
        const int title = LineWith(lines, {"TRANSPORTATION"});
        const int record = LineWith(lines, {"03/01/94", "#17", "USD", "45.00"});
        const int subtotal = LineWith(lines, {"Transportation Subtotal: USD 65.00"});
        const int meals = LineWith(lines, {"MEALS"});
        const int total = LineWith(lines, {"TOTAL TRAVEL EXPENSES: USD 77.50"});
        const int rates = LineWith(lines, {"Exchange rates used are:"});
        const int rate = LineWith(lines, {"EUR:", "0.5000"});
        const QList<int> order{header, title, record, subtotal, meals, total, rates, rate};
        // Must come before the order check: a missing header would be -1 at the front of the list,
        // which still counts as sorted.
        QVERIFY2(!order.contains(-1), qPrintable(lines.join('\n')));
        QList<int> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(order, sorted);
        // Blank fields and the blank lines between blocks are not read.
        QVERIFY(!lines.contains(QString()));

        // Each line is a child at its place in the window, and the text
        // interface finds the same lines.
        QVERIFY(iface->childCount() >= lines.size());
        QAccessibleInterface* titleLine = iface->child(title);
        QCOMPARE(titleLine->role(), QAccessible::StaticText);
        QCOMPARE(titleLine->text(QAccessible::Name), QString("TRANSPORTATION"));
        const QRect r = titleLine->rect();
        // Both calls use screen coordinates, and the very same interface object must come back,
        // not merely one with equal text.
        QCOMPARE(iface->childAt(r.center().x(), r.center().y()), titleLine);
        QAccessibleTextInterface* text = iface->textInterface();
        int start = 0;
        int end = 0;
        // Points into the middle of the record's line, so the text interface has to find the
        // line's start by itself.
        const int offset = static_cast<int>(text->text(0, -1).indexOf("#17"));
        QVERIFY(text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end)
                    .startsWith(lines[record]));
        // The range may take in the line break, hence the trimming here and the startsWith above.
        QCOMPARE(text->text(start, end).trimmed(), lines[record]);
        QCOMPARE(text->textAfterOffset(offset, QAccessible::LineBoundary, &start, &end).trimmed(),
                 lines[record + 1]);
    }

    void reportFollowsTheTrip() {
        auto w = Open<CKelvoraView>(NewTrip());
        QVERIFY(LinesOf(w.view.get()).contains("WELCOME TO KELVORA!"));
        QVERIFY(LineWith(LinesOf(w.view.get()), {"TRANSPORTATION"}) < 0);
        auto trip = SmallTrip();
        w.doc->m_baseCurrency = trip->m_baseCurrency;
        AddRecord(*w.doc, Category::Transportation, "04/01/94", "USD", "9.99", " ", "9.99");
        // A description's line breaks are drawn as blanks, and read so.
        auto& other = static_cast<CDescribedRecord&>(
            AddRecord(*w.doc, Category::Other, "04/02/94", "USD", "1.00", " ", "1.00"));
        // Each of the two characters of the line break becomes a blank, which is why the expected
        // text has two blanks between "one" and "line".
        other.m_description = "line one\r\nline two";
        w.view->OnUpdate(nullptr, 0);
        const QStringList lines = LinesOf(w.view.get());
        QVERIFY(!lines.contains("WELCOME TO KELVORA!"));
        // Also fails when the record is missing, since -1 is greater than no index.
        QVERIFY(LineWith(lines, {"04/01/94", "9.99"}) > LineWith(lines, {"TRANSPORTATION"}));
        QVERIFY2(lines.contains("line one  line two"), qPrintable(lines.join('\n')));
    }

    void projectListingReadsTheSelectedProject() {
        auto w = Open<CProjectView>(SmallTrip());
        QCOMPARE(QAccessible::queryAccessibleInterface(w.view.get())->role(),
                 QAccessible::Document);
        w.doc->m_selectedProject = "2";
        w.view->update();
        QCoreApplication::processEvents();
        QStringList lines = LinesOf(w.view.get());
        // Choice "2" is the name at index 1, and the heading must be the very first line.
        QVERIFY2(LineWith(lines, {"Acme Sales", "Baxter audit"}) == 0,
                 qPrintable(lines.join('\n')));
        QVERIFY(LineWith(lines, {"03/01/94", "#17", "45.00"}) >= 0);
        QVERIFY(LineWith(lines, {"03/02/94", "EUR"}) < 0);
        QVERIFY(LineWith(lines, {"Meals Subtotal: USD 12.50"}) >= 0);
        // Only project 2 is summed, 45.00 + 12.50 = 57.50, and not the trip's stored 77.50.
        QVERIFY(LineWith(lines, {"TOTAL TRAVEL EXPENSES: USD 57.50"}) >= 0);
        // A new choice is read as soon as anything redraws the window.
        w.doc->m_selectedProject = "1";
        w.view->Invalidate();
        // Read with no event processing in between, so the text cannot depend on a paint having
        // been delivered.
        lines = LinesOf(w.view.get());
        QVERIFY(LineWith(lines, {"03/02/94", "EUR", "10.00"}) >= 0);
        QVERIFY(LineWith(lines, {"03/01/94", "#17"}) < 0);
    }

    void previewPageReadsAsPrinted() {
        auto w = Open<CKelvoraView>(SmallTrip());
        w.view->resize(800, 600);
        w.view->show();
        CPrintPreview* preview = ShowPrintPreview(*w.view);
        QVERIFY(preview != nullptr);
        auto* sheets = preview->findChild<QWidget*>("previewSheets");
        QVERIFY(sheets != nullptr);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(sheets);
        QCOMPARE(iface->role(), QAccessible::Document);
        QCOMPARE(iface->text(QAccessible::Name), QString("Page 1"));
        const QStringList lines = LinesOf(sheets);
        QCOMPARE(lines.value(0), QString("Page 1"));
        const int title = LineWith(lines, {"TRANSPORTATION"});
        const int record = LineWith(lines, {"03/01/94", "#17", "45.00"});
        const int signature = LineWith(lines, {"Signature:"});
        QVERIFY2(title > 0 && record > title && signature > record, qPrintable(lines.join('\n')));
        // The preview stands over the view, and readers reach it there.
        QAccessibleInterface* report = QAccessible::queryAccessibleInterface(w.view.get());
        QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(preview);
        QVERIFY(report->indexOfChild(shown) >= 0);
        QCOMPARE(report->child(report->indexOfChild(shown)), shown);
        preview->Close();
    }
};

QTEST_MAIN(ViewAccessTest)
#include "gui_view_access.moc"
