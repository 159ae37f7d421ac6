// A double-click in the row window opens the category's editor at the record
// of that row, and closing it does not recalculate the trip.
#include "dialogs/hotel_dlg.h"
#include "dialogs/record_editor.h"
#include "platform/base/command_ids.h"
#include "tests/gui/support_dialogs.h"
#include "tests/gui/support_list_trips.h"
#include "views/row_view.h"

namespace {

// Runs `user` on whatever modal dialog the action brings up, then closes it;
// tells whether one came up.
bool WithModal(const std::function<void()>& action,
               const std::function<void(CRecordEditorDlg&)>& user = {}) {
    bool seen = false;
    // Queued before the action, because a modal dialog blocks action() in its own event loop; the
    // timer fires inside that loop and finds the dialog open.
    QTimer::singleShot(0, [&] {
        // The cast gives null both when no dialog is up and when the active one is not a record
        // editor.
        auto* editor = dynamic_cast<CRecordEditorDlg*>(QApplication::activeModalWidget());
        if (editor == nullptr) {
            return;
        }
        seen = true;
        // The user's steps may close and destroy the dialog, in which case the guarded pointer
        // turns null and the check below skips it.
        QPointer<CRecordEditorDlg> alive(editor);
        if (user) {
            user(*editor);
        }
        if (alive && editor->isVisible()) {
            // Ends the dialog's event loop; if it stayed open, action() would not return.
            editor->EndDialog(IDCANCEL);
        }
    });
    action();
    // When no dialog came up the timer is still pending. It has to fire here, while the locals it
    // captured by reference still exist.
    QCoreApplication::processEvents();
    return seen;
}

// Two transportation records, then four hotel records: the third hotel
// record is row 5.
std::unique_ptr<CKelvoraDoc> HotelTrip(CRecordingHost& host) {
    auto doc = NewDialogTrip(host);
    SetUpCurrencies(*doc);
    // The rows follow the categories: the two transportation records are rows 1 and 2, the hotel
    // records rows 3 to 6.
    AddRecord(*doc, Category::Transportation, "01/01/95", "USD", "10.00");
    AddRecord(*doc, Category::Transportation, "01/02/95", "USD", "11.00");
    const char* dates[] = {"02/01/95", "02/02/95", "02/03/95", "02/04/95"};
    for (const char* date : dates) {
        AddRecord(*doc, Category::Hotel, date, "USD", "100.00");
    }
    // Fills in the totals, so that the tests have a settled state to compare with.
    doc->RecalcTotals();
    // Set back after the setup, so a test counts only the invalidations it causes itself.
    host.invalidations = 0;
    return doc;
}

// The row view of that trip, laid out in a window of 640 by 400.
struct HotelRows {
    HotelRows() {
        view.AttachDocument(doc.get());
        view.resize(640, 400);
        view.OnInitialUpdate();
    }
    // The order of the members matters: the document is built from the host, and the view,
    // attached to the document, is destroyed before both.
    CRecordingHost host;
    std::unique_ptr<CKelvoraDoc> doc = HotelTrip(host);
    CRowView view;
};

} // namespace

class RowEditorTest : public QObject {
    Q_OBJECT
private slots:
    void doubleClickOpensTheEditorAtThatRecord() {
        HotelRows rows;
        CRecordingHost& host = rows.host;
        auto& doc = rows.doc;
        CRowView& view = rows.view;
        const int h = view.RowHeight();
        // Copies taken before the edit, to show afterwards that the computed values did not move.
        const std::string baseBefore = doc->List(Category::Hotel)[2]->m_baseAmount;
        const std::string subtotalBefore = doc->Subtotal(Category::Hotel);

        QString date;
        QString previousDate;
        // A position that none of the four records has, so a callback that never ran cannot pass
        // for a match.
        std::size_t position = 99;
        unsigned counter = 0;
        // Two pixels into row 5: with rows 20 high, y is 102.
        const bool opened =
            WithModal([&] { QTest::mouseDClick(&view, Qt::LeftButton, {}, QPoint(40, 5 * h + 2)); },
                      [&](CRecordEditorDlg& editor) {
                          // A failure here leaves only the callback, and WithModal still closes
                          // the dialog afterwards.
                          QCOMPARE(editor.GetCategory(), Category::Hotel);
                          position = editor.GetCurrentPosition();
                          counter = editor.GetRecordCounter();
                          date = TextOf(editor, CHotelDlg::IDC_DATE);
                          TypeInto(editor, CHotelDlg::IDC_AMOUNT, "250.00");
                          // Saving comes before moving on, so the new amount is in the record when
                          // the editor goes to the previous one.
                          Click(editor, IDC_EDITOR_SAVE);
                          Click(editor, IDC_EDITOR_PREVIOUS);
                          previousDate = TextOf(editor, CHotelDlg::IDC_DATE);
                          Click(editor, IDC_EDITOR_DONE);
                      });
        QVERIFY(opened);
        // Positions count from 0 within the category: row 5 less the two transportation rows is
        // the third hotel record.
        QCOMPARE(position, std::size_t{2});
        QCOMPARE(counter, 4u);
        QCOMPARE(date, QString("02/03/95"));
        QCOMPARE(previousDate, QString("02/02/95"));

        // The edit went into the record; nothing was recalculated or redrawn
        // elsewhere.
        QCOMPARE(doc->List(Category::Hotel)[2]->m_amount, std::string("250.00"));
        // The amount is now 250.00 but the base amount still belongs to the old 100.00, because
        // closing the editor starts no recalculation.
        QCOMPARE(doc->List(Category::Hotel)[2]->m_baseAmount, baseBefore);
        QCOMPARE(doc->Subtotal(Category::Hotel), subtotalBefore);
        QVERIFY(host.warnings.empty());
        QCOMPARE(host.invalidations, 0);
        // A fresh paint shows the new amount, so the rows are drawn from the records themselves
        // and not from an earlier copy.
        QVERIFY(PaintWindow(view)->recorder.Find("250.00") != nullptr);
    }

    void doubleClickWhereNoRecordIsOpensNothing() {
        HotelRows rows;
        CRowView& view = rows.view;
        // Rows 1 to 9 hold records. The three heights tried below fall in rows 0, 10 and 15.
        const int h = view.RowHeight();
        // Row 0 (the strip above the first row), and below the last of the
        // nine rows.
        for (int y : {h / 2, 10 * h + 2, 15 * h}) {
            const bool opened =
                WithModal([&] { QTest::mouseDClick(&view, Qt::LeftButton, {}, QPoint(40, y)); });
            QVERIFY2(!opened, qPrintable(QString("y = %1").arg(y)));
        }
    }

    void doubleClickCountsRowsWithTheRowOffset() {
        HotelRows rows;
        CRowView& view = rows.view;
        const int h = view.RowHeight();
        view.OnVScroll(CScrollView::SB_LINEDOWN);
        view.OnVScroll(CScrollView::SB_LINEDOWN);
        // Two rows are scrolled off: window row 3 is the fifth record.
        std::size_t position = 99;
        QVERIFY(WithModal(
            [&] {
                // Calls the handler directly with window coordinates. Window row 3 plus the two
                // rows scrolled off is row 5, the same record as in the unscrolled test.
                view.OnLButtonDblClk(0, CPoint{40, 3 * h + 2});
            },
            [&](CRecordEditorDlg& editor) {
                QCOMPARE(editor.GetCategory(), Category::Hotel);
                position = editor.GetCurrentPosition();
            }));
        QCOMPARE(position, std::size_t{2});
    }

    void enterOrSpaceOpensTheHighlightedRecord() {
        HotelRows rows;
        CRowView& view = rows.view;
        // With nothing highlighted the keys open nothing.
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
            QVERIFY(!WithModal([&] { QTest::keyClick(&view, key); }));
        }
        struct Opened {
            Category category;
            std::size_t position;
            QString date;
        };
        // Presses a key and reports what the editor showed. If none opened, the result keeps Other
        // and 99, which match no expectation below.
        auto open = [&](Qt::Key key) {
            Opened seen{Category::Other, 99, {}};
            const bool opened =
                WithModal([&] { QTest::keyClick(&view, key); },
                          [&](CRecordEditorDlg& editor) {
                              seen = {editor.GetCategory(), editor.GetCurrentPosition(), {}};
                              // The date is read through the hotel dialog's control id, so only a
                              // hotel editor is asked for it.
                              if (seen.category == Category::Hotel) {
                                  seen.date = TextOf(editor, CHotelDlg::IDC_DATE);
                              }
                          });
            return opened ? seen : Opened{Category::Other, 99, {}};
        };
        // With nothing highlighted yet, the first Down goes to row 1, the first transportation
        // record.
        QTest::keyClick(&view, Qt::Key_Down);
        Opened first = open(Qt::Key_Return);
        QCOMPARE(first.category, Category::Transportation);
        QCOMPARE(first.position, std::size_t{0});
        // The highlight stays, and moves on from there.
        QTest::keyClick(&view, Qt::Key_Down);
        QTest::keyClick(&view, Qt::Key_Down);
        // Three steps from row 1 lead to row 4, the second hotel record, at position 1.
        QTest::keyClick(&view, Qt::Key_Down);
        // Both keys are tried without moving in between, so the second also shows that closing the
        // editor leaves the highlight where it was.
        for (Qt::Key key : {Qt::Key_Enter, Qt::Key_Space}) {
            Opened hotel = open(key);
            QCOMPARE(hotel.category, Category::Hotel);
            QCOMPARE(hotel.position, std::size_t{1});
            QCOMPARE(hotel.date, QString("02/02/95"));
        }
    }
};

QTEST_MAIN(RowEditorTest)
#include "gui_rows_editor.moc"
