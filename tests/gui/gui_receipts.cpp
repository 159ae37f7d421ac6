// Receipts: Data > Receipts... attaching, listing, opening and removing the
// files of a trip's receipt folder, Save As taking the folder along, and the
// receipt pages after the printed report.
#include "dialogs/receipt_number_dlg.h"
#include "dialogs/receipts_dlg.h"
#include "dialogs/record_editor.h"
#include "dialogs/taxi_dlg.h"
#include "model/trip/kelvora_doc.h"
#include "platform/base/command_ids.h"
#include "platform/doc/doc_manager.h"
#include "platform/print/print_preview.h"
#include "platform/print/printer.h"
#include "tests/gui/support_app.h"
#include "tests/gui/support_dialogs.h"
#include "tests/gui/support_recording_dc.h"
#include "views/kelvora_view.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>

namespace {

CKelvoraDoc& Trip(CAppFixture& app) {
    // Needs an open document, the first of which must be a CKelvoraDoc. The reference is good only
    // until that document is closed.
    return *dynamic_cast<CKelvoraDoc*>(app.App().GetDocManager().Documents().front());
}

// A taxi ride with receipt 114 and a hotel stay without a receipt number.
void FillTrip(CKelvoraDoc& trip) {
    trip.m_travelerName = "Pat Doe";
    trip.m_travelDates = "03/01/94 - 03/09/94";
    trip.m_baseCurrency = "US $";
    trip.m_currencyNames[0] = "US $";
    trip.m_rates[0] = "1.0";
    CRecord& taxi = *trip.List(Category::Transportation).front();
    taxi.m_date = "03/01/94";
    taxi.m_receipt = "114";
    taxi.m_currency = "US $";
    taxi.m_amount = "42.50";
    // The hotel's receipt number is left as the new trip has it, blank. Tests that need one set it
    // after this call.
    CRecord& hotel = *trip.List(Category::Hotel).front();
    hotel.m_date = "03/02/94";
    hotel.m_currency = "US $";
    hotel.m_amount = "236.00";
    // 42.50 and 236.00 at rate 1.0 add up to the 278.50 looked for on the printed report.
    trip.RecalcTotals();
}

void WritePng(const QString& path) {
    // A real picture, since the dialog refuses to open a .png that cannot be read as one, and the
    // printed pages must show it.
    QImage image(300, 500, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QVERIFY(image.save(path, "PNG"));
}

// The trip saved as t.kvr with a picture of each name in its receipt folder.
void SaveWithReceipts(CAppFixture& app, CKelvoraDoc& trip, const std::vector<std::string>& names) {
    // The trip is saved first because the receipt folder goes by its name: t.kvr has t.receipts
    // beside it. mkdir() fails on a folder that already exists, so call this once for each
    // fixture.
    QVERIFY(app.App().GetDocManager().DoSave(trip, app.PathIn("t.kvr").toStdString()));
    QVERIFY(QDir(app.Dir()).mkdir("t.receipts"));
    for (const std::string& name : names) {
        WritePng(app.PathIn(QString::fromStdString("t.receipts/" + name)));
    }
}

void WriteTwoPagePdf(const QString& path) {
    // Declared before the painter, so the painter ends first and the writer then completes the
    // file. The words are written as text, which pdftotext can find again.
    QPdfWriter writer(path);
    QPainter painter(&writer);
    painter.drawText(100, 100, "first page");
    writer.newPage();
    painter.drawText(100, 100, "second page");
}

// The files listed under each row of the dialog's list, "row: file, file".
QStringList Listed(const CReceiptsDlg& dlg) {
    // Column 0 holds the category or file name and column 2 the receipt number. A row without a
    // number leaves a blank before the colon, as in "Hotel : ", and so do the headings over files
    // that belong to no transaction.
    QStringList rows;
    QTreeWidget* list = dlg.List();
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = list->topLevelItem(i);
        QStringList files;
        for (int j = 0; j < row->childCount(); ++j) {
            files << row->child(j)->text(0);
        }
        rows << row->text(0) + " " + row->text(2) + ": " + files.join(", ");
    }
    return rows;
}

// The access key a control's text gives, in lower case; none without one.
QChar AccessKey(const QString& text) {
    // "&&" shows a plain ampersand and is no access key, so both characters are skipped: "Save &&
    // &Close" gives 'c'. Stopping one short of the end means a trailing "&" is never read past.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '&') {
            if (text[i + 1] != '&') {
                return text[i + 1].toLower();
            }
            ++i;
        }
    }
    return {};
}

// The access keys that more than one control now shown in the window answers.
QStringList SharedAccessKeys(const QWidget& window) {
    // Texts are grouped by the key they give, and a key with more than one text is returned as
    // "text / text". Hidden controls are left out, so the result depends on which tab and options
    // are showing at the time of the call.
    QMap<QChar, QStringList> owners;
    const auto add = [&](const QWidget* w, const QString& text) {
        if (w->isVisible() && !AccessKey(text).isNull()) {
            owners[AccessKey(text)] << text;
        }
    };
    for (const auto* button : window.findChildren<QAbstractButton*>()) {
        add(button, button->text());
    }
    for (const auto* label : window.findChildren<QLabel*>()) {
        // A label's access key only moves the focus to its buddy; without a buddy the label
        // answers no key.
        if (label->buddy() != nullptr) {
            add(label, label->text());
        }
    }
    QStringList shared;
    for (auto it = owners.cbegin(); it != owners.cend(); ++it) {
        if (it->size() > 1) {
            shared << it->join(" / ");
        }
    }
    return shared;
}

int PdfPageCount(const QString& path) {
    QProcess p;
    // Needs the pdfinfo program. If it cannot run there is no output, and the result is -1 rather
    // than a page count.
    p.start("pdfinfo", {path});
    p.waitForFinished(30000);
    const QString info = QString::fromUtf8(p.readAllStandardOutput());
    const qsizetype at = info.indexOf("Pages:");
    // The six characters of "Pages:" are skipped, the rest of the line is taken and its padding
    // trimmed: "Pages:   3" gives 3.
    return at < 0 ? -1 : info.mid(at + 6).section('\n', 0, 0).trimmed().toInt();
}

QString PdfText(const QString& path) {
    QProcess p;
    // The "-" sends the text to standard output instead of a file beside the PDF.
    p.start("pdftotext", {path, "-"});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Runs Data > Receipts... with the user's actions on the dialog; the
// dialog's file chooser answers with whatever chosen holds.
bool WithReceiptsDialog(CAppFixture& app, const std::function<void(CReceiptsDlg&)>& user) {
    // The command blocks while the dialog is up, so the user's actions are passed along to run
    // inside it.
    return DriveDialog([&] { app.Command(ID_DATA_RECEIPTS); },
                       [&](CDialog& d) {
                           auto& dlg = dynamic_cast<CReceiptsDlg&>(d);
                           user(dlg);
                           // Clicked also when a check in the user's actions fails: the failed
                           // check returns only from that function, and without this click the
                           // modal dialog would stay open and hold up the run.
                           QTest::mouseClick(Item(dlg, IDCANCEL), Qt::LeftButton);
                       });
}

struct Page {
    std::vector<CDCRecorder::Text> texts;
    std::vector<CDCRecorder::Image> images;
    bool Has(const std::string& text) const {
        // Compares whole texts, not parts: "H-7.pdf, page 1 of 2" is found only if it was drawn as
        // one piece.
        return std::any_of(texts.begin(), texts.end(),
                           [&](const CDCRecorder::Text& t) { return t.text == text; });
    }
};

// Adds the images to the texts that the base class already records, so one recorder gives both
// halves of a Page.
class ImageRecorder : public RecordingDC {
public:
    std::vector<Image> images;
    void OnImage(const Image& i) override { images.push_back(i); }
};

// The preview's pages, drawn into small page images as the preview draws them.
std::vector<Page> PreviewPages(CKelvoraView& view, int maxPages) {
    std::vector<Page> pages;
    CPrintInfo info;
    // Set before printing begins, so that the view sees a preview from its first call on.
    info.m_bPreview = true;
    auto begin = MakePrintDC(100);
    // The view's printing calls keep the framework's order: begin once, prepare and print for each
    // page, end once. The begin and end calls share one device, while each page gets its own.
    view.OnBeginPrinting(begin->dc.get(), &info);
    for (int p = 1; p <= maxPages; ++p) {
        auto t = MakePrintDC(100, 7.5, 10.0, true);
        // A new recorder for each page keeps the texts and images of one page from running into
        // the next.
        ImageRecorder recorder;
        t->dc->SetRecorder(&recorder);
        info.m_nCurPage = static_cast<unsigned>(p);
        // The page is 7.5 by 10.0 at 100 to the unit, hence 750 by 1000; the bottom is negative
        // because positions fall going down the page.
        info.m_rectDraw = CRect{0, 0, 750, -1000};
        view.OnPrepareDC(t->dc.get(), &info);
        view.OnPrint(t->dc.get(), &info);
        // The loop does not ask how many pages there are. It returns maxPages of them, so a test
        // can also look at what is drawn past the last receipt.
        pages.push_back(Page{recorder.texts, recorder.images});
    }
    view.OnEndPrinting(begin->dc.get(), &info);
    return pages;
}

} // namespace

class ReceiptsTest : public QObject {
    Q_OBJECT
private slots:
    void attachedReceiptsAreListedAfterReopeningAndPrintAfterTheReport();
    void saveAsTakesTheFolderAlong();
    void removeAsksAndDeletesOnlyWhenTold();
    void aLinkedFolderStaysALinkAfterItsLastFileGoes();
    void anUnmatchedFileIsGivenToATransaction();
    void theDialogSaysWhatIsWrongAndOpensOnlyWhatPrints();
    void saveAsOverATripLeavesOnlyTheNewTripsReceipts();
    void aNewReceiptNumberInTheEditorTakesItsFilesAlong();
    void aViewerThatFailsIsReported();
    void aTripNeverSavedIsSavedBeforeAttaching();
    void theTrashIsMadeWhereTheDesktopKeepsIt();
    void thePrintDialogLeavesTheReceiptsOutByItsOwnKey();
    void printToFileKeepsAPdfReceiptsText();
    void longFileNamesLeaveTheColumnsInSight();
};

void ReceiptsTest::attachedReceiptsAreListedAfterReopeningAndPrintAfterTheReport() {
    CAppFixture app;
    CKelvoraDoc& trip = Trip(app);
    FillTrip(trip);
    const QString path = app.PathIn("tokyo.kvr");
    QVERIFY(app.App().GetDocManager().DoSave(trip, path.toStdString()));
    WritePng(app.PathIn("scan.png"));
    WriteTwoPagePdf(app.PathIn("bill.pdf"));

    QVERIFY(WithReceiptsDialog(app, [&](CReceiptsDlg& dlg) {
        std::string chosen = app.PathIn("scan.png").toStdString();
        // Captures the variable itself, so giving chosen another path later changes the dialog's
        // next answer without a new hook.
        dlg.m_chooseFile = [&](QWidget*) { return std::optional<std::string>(chosen); };
        QTreeWidget* list = dlg.List();
        QCOMPARE(Listed(dlg), QStringList({"Transportation 114: ", "Hotel : "}));
        // Open works on a file, and no row has one yet.
        QVERIFY(!Item(dlg, CReceiptsDlg::IDC_OPEN)->isEnabled());

        // Enter on a transaction without files attaches one.
        list->setCurrentItem(list->topLevelItem(0));
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(Listed(dlg), QStringList({"Transportation 114: 114.png", "Hotel : "}));

        // The hotel stay has no receipt number: the dialog asks for one.
        chosen = app.PathIn("bill.pdf").toStdString();
        list->setCurrentItem(list->topLevelItem(1));
        // Armed before the click, because the click does not return until the number dialog it
        // opens has been answered.
        auto asked = WhenModal([](QWidget* w) {
            auto* number = dynamic_cast<CReceiptNumberDlg*>(w);
            if (number == nullptr) {
                return false;
            }
            auto* edit =
                qobject_cast<QLineEdit*>(number->GetDlgItem(CReceiptNumberDlg::IDC_NUMBER));
            QTest::keyClicks(edit, "H-7");
            QTest::mouseClick(number->GetDlgItem(IDOK), Qt::LeftButton);
            return true;
        });
        QTest::mouseClick(Item(dlg, CReceiptsDlg::IDC_ATTACH), Qt::LeftButton);
        QVERIFY(*asked);
        // An attached file is named after the receipt number and keeps its extension: bill.pdf
        // becomes H-7.pdf.
        QCOMPARE(Listed(dlg), QStringList({"Transportation 114: 114.png", "Hotel H-7: H-7.pdf"}));
        QVERIFY(dlg.List()->currentItem()->text(0) == "H-7.pdf");
    }));
    QCOMPARE(trip.List(Category::Hotel).front()->m_receipt, std::string("H-7"));
    QVERIFY(trip.IsModified());
    // The number given is a step of its own; the file stays where it went.
    QCOMPARE(app.Frame().CommandAction(ID_EDIT_UNDO)->text(), QString("&Undo Receipt Number H-7"));
    app.Command(ID_EDIT_UNDO);
    // One blank is how a record holds "no receipt number".
    QCOMPARE(trip.List(Category::Hotel).front()->m_receipt, std::string(" "));
    // Attaching 114.png changed only the folder, as the taxi had its number already. The hotel's
    // number was the one change to the trip, so undoing it leads back to the saved state.
    QVERIFY(!trip.IsModified());
    QVERIFY(QFileInfo::exists(app.PathIn("tokyo.receipts/H-7.pdf")));
    app.Command(ID_EDIT_REDO);
    QCOMPARE(trip.List(Category::Hotel).front()->m_receipt, std::string("H-7"));
    QVERIFY(app.App().GetDocManager().DoFileSave(trip));

    // The reference trip is dead from here on. The trip is opened again from its file, which shows
    // that the list is made from what is on disk.
    app.App().GetDocManager().CloseAllDocuments();
    QVERIFY(app.App().OpenDocumentFile(path.toStdString()) != nullptr);
    QVERIFY(WithReceiptsDialog(app, [&](CReceiptsDlg& dlg) {
        QCOMPARE(Listed(dlg), QStringList({"Transportation 114: 114.png", "Hotel H-7: H-7.pdf"}));
    }));

    auto* view = dynamic_cast<CKelvoraView*>(app.Frame().GetActiveView());
    QVERIFY(view != nullptr);
    // Six pages are asked for: the report, three receipt pages (one picture and two PDF pages) and
    // two beyond them.
    const std::vector<Page> pages = PreviewPages(*view, 6);
    // The report fits one page; the three receipt pages follow it with
    // their captions and pictures, and the preview goes on with header bands.
    QVERIFY(pages[0].Has("TOTAL TRAVEL EXPENSES: US $ 278.50"));
    const struct {
        std::size_t page;
        const char* title;
        const char* file;
        const char* receipt;
        const char* amount;
    } receipts[] = {
        {1, "TRANSPORTATION", "114.png", "#114", "42.50"},
        {2, "HOTEL", "H-7.pdf, page 1 of 2", "#H-7", "236.00"},
        {3, "HOTEL", "H-7.pdf, page 2 of 2", "#H-7", "236.00"},
    };
    for (const auto& r : receipts) {
        const Page& page = pages[r.page];
        QVERIFY2(page.Has(r.title) && page.Has(r.file) && page.Has(r.receipt) &&
                     page.Has(r.amount) && page.Has("US $"),
                 r.file);
        // The index counts from 0 and the printed number from 1, so receipts simply go on from the
        // report: index 1 is headed "Page 2".
        QVERIFY(page.Has("Page " + std::to_string(r.page + 1)));
        QCOMPARE(page.images.size(), std::size_t{1});
        QVERIFY(page.images[0].rendered.cx > 0);
    }
    QVERIFY(pages[4].Has("Page 5"));
    QVERIFY(pages[4].images.empty() && !pages[4].Has("HOTEL"));

    // The preview itself walks through them.
    CPrintPreview* preview = ShowPrintPreview(*view);
    QVERIFY(preview != nullptr);
    for (int i = 0; i < 3; ++i) {
        preview->NextPage();
    }
    // The preview opens on page 1, and three steps forward reach page 4, the second page of the
    // PDF.
    QCOMPARE(preview->CurrentPage(), 4u);
    preview->Close();

    // Leaving the receipts out gives the report alone.
    view->SetPrintReceipts(false);
    const std::vector<Page> bare = PreviewPages(*view, 2);
    // With receipts on, this second page would be the one that shows 114.png.
    QVERIFY(bare[1].images.empty() && !bare[1].Has("114.png"));
}

void ReceiptsTest::saveAsTakesTheFolderAlong() {
    CAppFixture app;
    CKelvoraDoc& trip = Trip(app);
    FillTrip(trip);
    CDocManager& docs = app.App().GetDocManager();
    QVERIFY(docs.DoSave(trip, app.PathIn("tokyo.kvr").toStdString()));
    QVERIFY(QDir(app.Dir()).mkdir("tokyo.receipts"));
    WritePng(app.PathIn("tokyo.receipts/114.png"));

    // Saving under another name is what makes this a Save As. The folder is copied, not moved, so
    // both trips have their picture afterwards.
    QVERIFY(docs.DoSave(trip, app.PathIn("osaka.kvr").toStdString()));
    QVERIFY(QFile::exists(app.PathIn("osaka.receipts/114.png")));
    QVERIFY(QFile::exists(app.PathIn("tokyo.receipts/114.png")));

    // A folder that cannot be made: the trip is saved all the same, and the
    // message names the folder.
    QVERIFY(WriteFileBytes(app.PathIn("kyoto.receipts"), "in the way"));
    // The plain file named kyoto.receipts stands where the folder would go, so making the folder
    // fails while writing the trip does not.
    const ShownMessage shown =
        ExpectMessage([&] { QVERIFY(docs.DoSave(trip, app.PathIn("kyoto.kvr").toStdString())); });
    QVERIFY(shown.seen);
    QVERIFY2(QString::fromStdString(shown.text).contains(app.PathIn("kyoto.receipts")),
             shown.text.c_str());
    QVERIFY(QFile::exists(app.PathIn("kyoto.kvr")));
    // The trip has moved to its new name in spite of the message, so the next save goes to
    // kyoto.kvr.
    QCOMPARE(trip.GetPathName(), app.PathIn("kyoto.kvr").toStdString());
}

void ReceiptsTest::removeAsksAndDeletesOnlyWhenTold() {
    CAppFixture app;
    CKelvoraDoc& trip = Trip(app);
    FillTrip(trip);
    trip.List(Category::Hotel).front()->m_receipt = "H-7";
    SaveWithReceipts(app, trip, {"114.png", "114-2.png", "999.png", "H-7.png"});

    QVERIFY(WithReceiptsDialog(app, [&](CReceiptsDlg& dlg) {
        std::vector<std::string> opened;
        std::vector<std::string> trashed;
        // The trash hook notes each request even while it fails. Turning this flag on later gives
        // the same dialog a working trash.
        bool trashWorks = false;
        dlg.m_openFile = [&](const std::string& p) {
            opened.push_back(p);
            return true;
        };
        dlg.m_moveToTrash = [&](const std::string& p) {
            trashed.push_back(p);
            return trashWorks && QFile::remove(QString::fromStdString(p));
        };
        QCOMPARE(Listed(dlg),
                 QStringList({"Transportation 114: 114.png, 114-2.png", "Hotel H-7: H-7.png",
                              "Files that belong to no transaction : 999.png"}));
        QTreeWidget* list = dlg.List();
        QTreeWidgetItem* unmatched = list->topLevelItem(2)->child(0);
        list->setCurrentItem(unmatched);
        QVERIFY(Item(dlg, CReceiptsDlg::IDC_OPEN)->isEnabled());
        QVERIFY(Item(dlg, CReceiptsDlg::IDC_REMOVE)->isEnabled());
        // Enter acts by the row it is on: it opens a file, where on a transaction without files it
        // attaches one.
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(opened, std::vector<std::string>{app.PathIn("t.receipts/999.png").toStdString()});

        list->setCurrentItem(list->topLevelItem(0)->child(1));
        auto no = AnswerNextMessageBox(QMessageBox::No);
        QTest::keyClick(list, Qt::Key_Delete);
        QVERIFY(no->seen);
        QVERIFY(no->text.contains("114-2.png"));
        // The question comes before the trash is tried, so No must leave the hook uncalled.
        QVERIFY(trashed.empty());

        // No trash: the user is asked, and Enter keeps the file.
        list->setCurrentItem(list->topLevelItem(0)->child(1));
        QMessageBox::StandardButton offeredFirst = QMessageBox::NoButton;
        QString question;
        auto yes = AnswerNextMessageBox(QMessageBox::Yes);
        // Two watchers are armed together for the two boxes one click brings up. This one declines
        // the first box, whose text does not speak of the trash, and waits for the second.
        auto keep = WhenModal([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (box == nullptr || !box->text().contains("trash")) {
                return false;
            }
            question = box->text();
            // The default button is read before the key press, since Enter closes the box. It must
            // be No, so that a hasty Enter deletes nothing for good.
            offeredFirst = box->standardButton(box->defaultButton());
            QTest::keyClick(box, Qt::Key_Return);
            return true;
        });
        QTest::mouseClick(Item(dlg, CReceiptsDlg::IDC_REMOVE), Qt::LeftButton);
        QVERIFY(yes->seen && *keep);
        QCOMPARE(question,
                 QString("The receipt file 114-2.png cannot be moved to the trash: delete "
                         "permanently?"));
        QCOMPARE(offeredFirst, QMessageBox::No);
        QVERIFY(QFile::exists(app.PathIn("t.receipts/114-2.png")));
        QCOMPARE(list->currentItem()->text(0), QString("114-2.png"));
        // A single entry shows that the trash was tried once, for the removal agreed to, and not
        // for the one refused earlier.
        QCOMPARE(trashed,
                 std::vector<std::string>{app.PathIn("t.receipts/114-2.png").toStdString()});

        // Yes to both deletes it.
        const auto both = AnswerMessageBoxes({QMessageBox::Yes, QMessageBox::Yes});
        QTest::mouseClick(Item(dlg, CReceiptsDlg::IDC_REMOVE), Qt::LeftButton);
        // The trash still fails here, so the second question is reached again; this time the
        // dialog deletes the file itself.
        QVERIFY(both[1]->seen);
        QCOMPARE(Listed(dlg), QStringList({"Transportation 114: 114.png", "Hotel H-7: H-7.png",
                                           "Files that belong to no transaction : 999.png"}));

        // With a trash the file goes there, an unmatched one too, and the
        // keyboard stays with the transaction whose file went.
        trashWorks = true;
        list->setCurrentItem(list->topLevelItem(1)->child(0));
        auto again = AnswerNextMessageBox(QMessageBox::Yes);
        QTest::keyClick(list, Qt::Key_Delete);
        QVERIFY(again->seen);
        // H-7.png was the hotel's last file. The transaction's row stays in the list without it
        // and takes the selection.
        QCOMPARE(list->currentItem(), list->topLevelItem(1));
        list->setCurrentItem(list->topLevelItem(2)->child(0));
        auto stray = AnswerNextMessageBox(QMessageBox::Yes);
        QTest::keyClick(list, Qt::Key_Delete);
        QVERIFY(stray->seen);
        // The heading over files that belong to no transaction goes with the last of them.
        QCOMPARE(Listed(dlg), QStringList({"Transportation 114: 114.png", "Hotel H-7: "}));
    }));
    QVERIFY(!QFile::exists(app.PathIn("t.receipts/114-2.png")));
    QVERIFY(!QFile::exists(app.PathIn("t.receipts/999.png")));
    QVERIFY(QFile::exists(app.PathIn("t.receipts/114.png")));
}

void ReceiptsTest::aLinkedFolderStaysALinkAfterItsLastFileGoes() {
    CAppFixture app;
    CKelvoraDoc& trip = Trip(app);
    FillTrip(trip);
    QVERIFY(app.App().GetDocManager().DoSave(trip, app.PathIn("t.kvr").toStdString()));
    QVERIFY(QDir(app.Dir()).mkdir("shared"));
    // The receipt folder is itself a symbolic link to another folder, as it is for trips that
    // share their receipts. The first argument is the target, the second the link.
    QVERIFY(QFile::link(app.PathIn("shared"), app.PathIn("t.receipts")));
    WritePng(app.PathIn("shared/114.png"));
    QVERIFY(WithReceiptsDialog(app, [&](CReceiptsDlg& dlg) {
        dlg.m_moveToTrash = [](const std::string& p) {
            return QFile::remove(QString::fromStdString(p));
        };
        QCOMPARE(Listed(dlg), QStringList({"Transportation 114: 114.png", "Hotel : "}));
        dlg.List()->setCurrentItem(dlg.List()->topLevelItem(0)->child(0));
        auto yes = AnswerNextMessageBox(QMessageBox::Yes);
        QTest::mouseClick(Item(dlg, CReceiptsDlg::IDC_REMOVE), Qt::LeftButton);
        QVERIFY(yes->seen);
    }));
    // 114.png was the only file, so the folder is empty now; neither the link nor the folder it
    // leads to may be cleared away with it.
    QVERIFY(QFileInfo(app.PathIn("t.receipts")).isSymLink());
    QVERIFY(QFileInfo(app.PathIn("shared")).isDir());
    QVERIFY(!QFile::exists(app.PathIn("shared/114.png")));
}

void ReceiptsTest::anUnmatchedFileIsGivenToATransaction() {
    CAppFixture app;
    CKelvoraDoc& trip = Trip(app);
    FillTrip(trip);
    SaveWithReceipts(app, trip, {"scan.png", "bill.png"});
    QVERIFY(WithReceiptsDialog(app, [&](CReceiptsDlg& dlg) {
        std::size_t offered = 0;
        std::size_t pick = 0;
        // Takes the place of the dialog that asks for a transaction. The candidates come in the
        // list's order, so pick 0 is the taxi and 1 the hotel stay.
        dlg.m_chooseRecord = [&](const std::vector<CRecord*>& records) {
            offered = records.size();
            return records[pick];
        };
        QTreeWidget* list = dlg.List();
        list->setCurrentItem(list->topLevelItem(0));
        // Giving is for a file without a transaction, so a transaction's own row leaves the button
        // off.
        QVERIFY(!Item(dlg, CReceiptsDlg::IDC_GIVE)->isEnabled());
        // The files under the heading are in name order: bill.png is child 0 and scan.png child 1.
        list->setCurrentItem(list->topLevelItem(2)->child(1));
        QCOMPARE(list->currentItem()->text(0), QString("scan.png"));
        QVERIFY(Item(dlg, CReceiptsDlg::IDC_GIVE)->isEnabled());
        QTest::mouseClick(Item(dlg, CReceiptsDlg::IDC_GIVE), Qt::LeftButton);
        QCOMPARE(offered, std::size_t{2});
        // scan.png took the taxi's number and became 114.png, which also takes it out from under
        // the heading.
        QCOMPARE(Listed(dlg), QStringList({"Transportation 114: 114.png", "Hotel : ",
                                           "Files that belong to no transaction : bill.png"}));
        QCOMPARE(list->currentItem()->text(0), QString("114.png"));

        // A transaction without a number is given one first; one that
        // another transaction holds is named, and kept.
        pick = 1;
        list->setCurrentItem(list->topLevelItem(2)->child(0));
        auto asked = WhenModal([](QWidget* w) {
            auto* number = dynamic_cast<CReceiptNumberDlg*>(w);
            if (number == nullptr) {
                return false;
            }
            QTest::keyClicks(number->GetDlgItem(CReceiptNumberDlg::IDC_NUMBER), "114");
            QTest::mouseClick(number->GetDlgItem(IDOK), Qt::LeftButton);
            return true;
        });
        // Both watchers must be waiting before the click, as the number dialog and the warning
        // after it come up within that one click.
        auto warned = AnswerNextMessageBox(QMessageBox::Ok);
        QTest::mouseClick(Item(dlg, CReceiptsDlg::IDC_GIVE), Qt::LeftButton);
        QVERIFY(*asked);
        QVERIFY(warned->seen);
        QVERIFY2(warned->text.contains("The receipt number 114 is already used by "
                                       "Transportation, 03/01/94"),
                 qPrintable(warned->text));
        // 114.png exists by now, so bill.png becomes 114-2.png. Files are matched by number alone,
        // and with both transactions holding 114 each of them lists both files.
        QCOMPARE(Listed(dlg), QStringList({"Transportation 114: 114.png, 114-2.png",
                                           "Hotel 114: 114.png, 114-2.png"}));
    }));
    QCOMPARE(trip.List(Category::Hotel).front()->m_receipt, std::string("114"));
    QVERIFY(trip.IsModified());
}

void ReceiptsTest::theDialogSaysWhatIsWrongAndOpensOnlyWhatPrints() {
    CAppFixture app;
    CKelvoraDoc& trip = Trip(app);
    FillTrip(trip);
    // Two transactions with one number, which the dialog has to report below.
    trip.List(Category::Hotel).front()->m_receipt = "114";
    QVERIFY(app.App().GetDocManager().DoSave(trip, app.PathIn("t.kvr").toStdString()));
    const auto note = [](CReceiptsDlg& dlg) {
        return qobject_cast<QLabel*>(dlg.GetDlgItem(CReceiptsDlg::IDC_FOLDER))->text();
    };
    // No folder, and no file listed: the columns still fit their headings.
    QVERIFY(WithReceiptsDialog(app, [&](CReceiptsDlg& dlg) {
        // A missing folder is told in the dialog's own note, with its full path, so the user can
        // see where the receipts were expected.
        QVERIFY2(note(dlg).contains("looked for the receipts in " + app.PathIn("t.receipts") +
                                    ", which is missing"),
                 qPrintable(note(dlg)));
        QHeaderView* header = dlg.List()->header();
        // The last column is left out; the others must be at least as wide as their heading drawn
        // in the header's font.
        for (int i = 0; i < header->count() - 1; ++i) {
            const QString heading = dlg.List()->headerItem()->text(i);
            QVERIFY2(header->sectionSize(i) >= header->fontMetrics().horizontalAdvance(heading),
                     qPrintable(heading));
        }
    }));

    QVERIFY(QDir(app.Dir()).mkdir("t.receipts"));
    // Three files that match number 114 by name and must still not open: one of the wrong type,
    // one with a picture's name but a script inside, and one that links to a file outside the
    // folder.
    QVERIFY(WriteFileBytes(app.PathIn("t.receipts/114.desktop"), "[Desktop Entry]\nExec=true\n"));
    QVERIFY(WriteFileBytes(app.PathIn("t.receipts/114-2.png"), "#!/bin/sh\n"));
    QVERIFY(WriteFileBytes(app.PathIn("secret.txt"), "secret"));
    QVERIFY(QFile::link(app.PathIn("secret.txt"), app.PathIn("t.receipts/114-3.png")));
    QVERIFY(WithReceiptsDialog(app, [&](CReceiptsDlg& dlg) {
        std::vector<std::string> opened;
        dlg.m_openFile = [&](const std::string& p) {
            // Would bring up a message of its own if it were called; the empty list checked at the
            // end shows that it never was.
            opened.push_back(p);
            return false;
        };
        QVERIFY2(note(dlg).contains("Receipt number 114 is held by Transportation, 03/01/94 and "
                                    "Hotel, 03/02/94"),
                 qPrintable(note(dlg)));
        QVERIFY2(note(dlg).contains("114-3.png leads out of the receipt folder"),
                 qPrintable(note(dlg)));
        // The link is kept apart under its own heading although its name fits 114, so it does not
        // count as a receipt of either transaction.
        QCOMPARE(Listed(dlg),
                 QStringList({"Transportation 114: 114.desktop, 114-2.png",
                              "Hotel 114: 114.desktop, 114-2.png",
                              "Links that lead out of the receipt folder (not receipts) : "
                              "114-3.png"}));
        QTreeWidget* list = dlg.List();
        const struct {
            QTreeWidgetItem* item;
            const char* says;
        } refused[] = {
            {list->topLevelItem(0)->child(0), "114.desktop is not a picture or PDF file"},
            {list->topLevelItem(0)->child(1), "114-2.png cannot be read as a picture"},
        };
        for (const auto& r : refused) {
            list->setCurrentItem(r.item);
            const ShownMessage shown = ExpectMessage(
                [&] { QTest::mouseClick(Item(dlg, CReceiptsDlg::IDC_OPEN), Qt::LeftButton); });
            QVERIFY2(shown.text.find(r.says) != std::string::npos, shown.text.c_str());
        }
        list->setCurrentItem(list->topLevelItem(2)->child(0));
        QVERIFY(!Item(dlg, CReceiptsDlg::IDC_OPEN)->isEnabled());
        // With the button off, Enter in the list could still reach the file; it has to answer with
        // a message instead.
        const ShownMessage link = ExpectMessage([&] { QTest::keyClick(list, Qt::Key_Return); });
        QVERIFY2(link.text.find("does not open it") != std::string::npos, link.text.c_str());
        QVERIFY(opened.empty());
    }));

    // An opener that cannot start says so.
    WritePng(app.PathIn("t.receipts/114-4.png"));
    QVERIFY(WithReceiptsDialog(app, [&](CReceiptsDlg& dlg) {
        dlg.m_openFile = [](const std::string&) { return false; };
        QTreeWidget* list = dlg.List();
        // Child 2 because 114.desktop and 114-2.png come first, while the link 114-3.png is listed
        // under its own heading.
        list->setCurrentItem(list->topLevelItem(0)->child(2));
        QCOMPARE(list->currentItem()->text(0), QString("114-4.png"));
        const ShownMessage shown = ExpectMessage([&] { QTest::keyClick(list, Qt::Key_Return); });
        QVERIFY2(shown.text.find("No program could be found to show 114-4.png") !=
                     std::string::npos,
                 shown.text.c_str());
    }));
}

void ReceiptsTest::saveAsOverATripLeavesOnlyTheNewTripsReceipts() {
    CAppFixture app;
    CKelvoraDoc& trip = Trip(app);
    FillTrip(trip);
    CDocManager& docs = app.App().GetDocManager();
    QVERIFY(docs.DoSave(trip, app.PathIn("tokyo.kvr").toStdString()));
    QVERIFY(QDir(app.Dir()).mkdir("tokyo.receipts"));
    WritePng(app.PathIn("tokyo.receipts/114.png"));
    // Another trip, with receipts of its own under the same numbers.
    QVERIFY(WriteFileBytes(app.PathIn("osaka.kvr"), "another trip"));
    QVERIFY(QDir(app.Dir()).mkdir("osaka.receipts"));
    QVERIFY(WriteFileBytes(app.PathIn("osaka.receipts/114.png"), "osaka's own"));
    QVERIFY(WriteFileBytes(app.PathIn("osaka.receipts/7.png"), "osaka's own"));

    QVERIFY(docs.DoSave(trip, app.PathIn("osaka.kvr").toStdString()));
    // Hidden entries are listed too, so anything the copying left behind would also make this
    // fail.
    QCOMPARE(QDir(app.PathIn("osaka.receipts"))
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList({"114.png"}));
    QFile copied(app.PathIn("osaka.receipts/114.png"));
    QFile original(app.PathIn("tokyo.receipts/114.png"));
    QVERIFY(copied.open(QIODevice::ReadOnly) && original.open(QIODevice::ReadOnly));
    // Both trips had a 114.png, so the name alone proves nothing; the bytes show that the picture
    // is the one from tokyo.
    QCOMPARE(copied.readAll(), original.readAll());
    // The replaced trip's receipts are in the trash, not lost.
    const QString trash =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash/files";
    // 7.png belonged only to the replaced trip, so finding it here shows that the old receipts
    // were moved to the trash and not simply overwritten.
    QVERIFY2(QFile::exists(trash + "/7.png"), qPrintable(trash));

    // Where there is no trash, the user is asked once, and No keeps them.
    QVERIFY(WriteFileBytes(app.PathIn("kyoto.kvr"), "a third trip"));
    QVERIFY(QDir(app.Dir()).mkdir("kyoto.receipts"));
    QVERIFY(WriteFileBytes(app.PathIn("kyoto.receipts/114.png"), "kyoto's own"));
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    // Puts the variable back on every way out, also when a failed check returns early; later tests
    // in this process need the usual trash.
    const auto restore = qScopeGuard([&] { qputenv("XDG_DATA_HOME", dataHome); });
    // The data folder is placed below kyoto.kvr, which is a file. No folder can be made there, so
    // moving to the trash is bound to fail.
    qputenv("XDG_DATA_HOME", app.PathIn("kyoto.kvr/share").toUtf8());
    const auto answers = AnswerMessageBoxes({QMessageBox::No, QMessageBox::Ok});
    QVERIFY(docs.DoSave(trip, app.PathIn("kyoto.kvr").toStdString()));
    // The first box is the question, answered No; the second tells what that means for the folder.
    QVERIFY(answers[0]->seen && answers[1]->seen);
    QCOMPARE(answers[0]->text, QString("The receipts of the trip replaced (114.png) cannot be "
                                       "moved to the trash: delete permanently?"));
    QVERIFY2(answers[1]->text.contains("still holds receipts of the trip it replaced"),
             qPrintable(answers[1]->text));
    QFile kept(app.PathIn("kyoto.receipts/114.png"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // After No the old receipt wins: the trip's own 114.png is not written over it.
    QCOMPARE(kept.readAll(), QByteArray("kyoto's own"));
}
void ReceiptsTest::aTripNeverSavedIsSavedBeforeAttaching() {
    CAppFixture app;
    CKelvoraDoc& trip = Trip(app);
    FillTrip(trip);
    WritePng(app.PathIn("scan.png"));
    QVERIFY(WithReceiptsDialog(app, [&](CReceiptsDlg& dlg) {
        // The file to attach is fixed from the start, so the only thing that can stop the first
        // attempt is declining to save.
        dlg.m_chooseFile = [&](QWidget*) {
            return std::optional<std::string>(app.PathIn("scan.png").toStdString());
        };
        dlg.List()->setCurrentItem(dlg.List()->topLevelItem(0));
        // Declining the save attaches nothing.
        auto no = AnswerNextMessageBox(QMessageBox::No);
        QTest::mouseClick(Item(dlg, CReceiptsDlg::IDC_ATTACH), Qt::LeftButton);
        QVERIFY(no->seen);
        QCOMPARE(Listed(dlg), QStringList({"Transportation 114: ", "Hotel : "}));

        auto yes = AnswerNextMessageBox(QMessageBox::Yes);
        // The question and the file dialog follow each other within the one click, so both answers
        // are set up before it.
        auto saved = AcceptNextFileDialog(app.PathIn("new.kvr"));
        QTest::mouseClick(Item(dlg, CReceiptsDlg::IDC_ATTACH), Qt::LeftButton);
        QVERIFY(yes->seen);
        QVERIFY(*saved);
        QCOMPARE(Listed(dlg), QStringList({"Transportation 114: 114.png", "Hotel : "}));
    }));
    // The folder takes its name from the file chosen a moment ago, new.kvr.
    QVERIFY(QFile::exists(app.PathIn("new.receipts/114.png")));
    // The taxi had its number already, so attaching changed nothing in the trip after it was
    // saved.
    QVERIFY(!trip.IsModified());
}

void ReceiptsTest::theTrashIsMadeWhereTheDesktopKeepsIt() {
    // A desktop account that has never trashed anything has no data folder
    // yet; the trash is made in it, never in the folder the program runs in.
    CAppFixture app;
    // An empty folder to run in, so that a trash made by a relative path would show up there.
    QVERIFY(QDir(app.Dir()).mkpath("run"));
    QVERIFY(QDir(app.Dir()).mkpath("t.receipts"));
    WritePng(app.PathIn("t.receipts/114.png"));
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    const QString before = QDir::currentPath();
    const auto restore = qScopeGuard([&] {
        qputenv("XDG_DATA_HOME", dataHome);
        QDir::setCurrent(before);
    });
    // Neither fresh nor fresh/share exists yet, so the whole path has to be made along with the
    // trash.
    qputenv("XDG_DATA_HOME", app.PathIn("fresh/share").toUtf8());
    QVERIFY(QDir::setCurrent(app.PathIn("run")));

    CReceiptsDlg dlg(Trip(app));
    // The dialog is never shown. Its own trash function is called directly, not a replacement as
    // in the removal tests.
    QVERIFY(dlg.m_moveToTrash(app.PathIn("t.receipts/114.png").toStdString()));
    QVERIFY(!QFile::exists(app.PathIn("t.receipts/114.png")));
    QVERIFY(QFile::exists(app.PathIn("fresh/share/Trash/files/114.png")));
    // The desktop's trash keeps a .trashinfo file for each trashed file; without it a file manager
    // could not put the file back.
    QVERIFY(QFile::exists(app.PathIn("fresh/share/Trash/info/114.png.trashinfo")));
    QCOMPARE(QDir(app.PathIn("run")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList());
}

void ReceiptsTest::thePrintDialogLeavesTheReceiptsOutByItsOwnKey() {
    CAppFixture app;
    CKelvoraDoc& trip = Trip(app);
    FillTrip(trip);
    QVERIFY(app.App().GetDocManager().DoSave(trip, app.PathIn("tokyo.kvr").toStdString()));
    QVERIFY(QDir(app.Dir()).mkdir("tokyo.receipts"));
    WritePng(app.PathIn("tokyo.receipts/114.png"));
    // Print to File writes tokyo.pdf into the folder last printed into.
    AppPrinter().setOutputFileName(app.PathIn("last.pdf"));
    // The printer object is shared by the whole program, so its file name is cleared on every way
    // out and later tests do not inherit it.
    const auto forget = qScopeGuard([] { AppPrinter().setOutputFileName(QString()); });

    QStringList shared;
    bool offered = false;
    bool toggled = false;
    bool stayed = false;
    // The last page the range boxes offer, with the receipts and without.
    int lastWith = 0;
    int lastWithout = 0;
    auto answered = WhenModal([&](QWidget* w) {
        auto* dialog = qobject_cast<QDialog*>(w);
        auto* tabs = dialog != nullptr ? dialog->findChild<QTabWidget*>() : nullptr;
        // Recognises the print dialog by its tabs; other modal windows are declined and the
        // watcher goes on waiting.
        if (tabs == nullptr) {
            return false;
        }
        QCheckBox* box = nullptr;
        for (auto* b : dialog->findChildren<QCheckBox*>()) {
            // Compared without its ampersand, so the access key may change without breaking the
            // search.
            if (QString(b->text()).remove('&') == "Print receipts") {
                box = b;
            }
        }
        if (box == nullptr) {
            // Closes the dialog even though the test has failed, so that the print command
            // returns; offered stays false and reports it.
            dialog->reject();
            return true;
        }
        // The options, where the check box is, shown and the window active
        // so that access keys work.
        for (auto* button : dialog->findChildren<QPushButton*>()) {
            if (button->text() == "&Options >>") {
                button->click();
            }
        }
        // Controls on a tab that is not showing are not visible, and SharedAccessKeys() would pass
        // over them.
        tabs->setCurrentWidget(box->parentWidget());
        dialog->activateWindow();
        // Access keys reach only the active window, so nothing is tried unless the window has
        // become active.
        if (QTest::qWaitForWindowActive(dialog)) {
            offered = box->isChecked() && box->isEnabled();
            lastWith = dialog->findChild<QSpinBox*>("to")->maximum();
            shared = SharedAccessKeys(*dialog);
            const QChar key = AccessKey(box->text());
            // Pressed only when no other control answers the same key, because a shared key does
            // not click the box reliably.
            if (shared.isEmpty() && key.isLetter()) {
                QTest::keyClick(QApplication::focusWidget(), key.toLatin1(), Qt::AltModifier);
                // An access key clicks its button the way a mouse would, in a moment.
                toggled = QTest::qWaitFor([box] { return !box->isChecked(); }, 2000);
                // Another window on top would mean that the key also set off something else.
                stayed = QApplication::activeModalWidget() == dialog;
                lastWithout = dialog->findChild<QSpinBox*>("to")->maximum();
            }
        }
        // Clears away such a window, so that OK below is pressed on the print dialog itself and
        // the command can end.
        if (QApplication::activeModalWidget() != dialog) {
            QApplication::activeModalWidget()->close();
        }
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        return true;
    });
    app.Command(ID_FILE_PRINT);
    QVERIFY(*answered);
    QVERIFY(offered);
    QVERIFY2(shared.isEmpty(), qPrintable(shared.join(", ")));
    QVERIFY(toggled);
    QVERIFY(stayed);
    // The report alone: one page, no receipt after it.
    QCOMPARE(PdfPageCount(app.PathIn("tokyo.pdf")), 1);
    // One page of report and one of receipt make 2; with the box cleared the range offered shrinks
    // to 1 while the dialog is still open.
    QCOMPARE(lastWith, 2);
    QCOMPARE(lastWithout, 1);

    // The next print offers the receipts again, and their page with them.
    int lastOffered = 0;
    auto again = WhenModal([&](QWidget* w) {
        auto* dialog = qobject_cast<QDialog*>(w);
        auto* to = dialog != nullptr ? dialog->findChild<QSpinBox*>("to") : nullptr;
        if (to == nullptr) {
            return false;
        }
        // This time the dialog is only looked at and then cancelled. A 2 here means that leaving
        // the receipts out held for one print only.
        lastOffered = to->maximum();
        dialog->reject();
        return true;
    });
    app.Command(ID_FILE_PRINT);
    QVERIFY(*again);
    QCOMPARE(lastOffered, 2);
}

// File > Print to File places a PDF receipt's pages as they are, also when
// the range printed starts past the report: the file's pages are not the
// printout's.
void ReceiptsTest::printToFileKeepsAPdfReceiptsText() {
    CAppFixture app;
    CKelvoraDoc& trip = Trip(app);
    FillTrip(trip);
    QVERIFY(app.App().GetDocManager().DoSave(trip, app.PathIn("tokyo.kvr").toStdString()));
    QVERIFY(QDir(app.Dir()).mkdir("tokyo.receipts"));
    WriteTwoPagePdf(app.PathIn("tokyo.receipts/114.pdf"));
    const auto forget = qScopeGuard([] { AppPrinter().setOutputFileName(QString()); });

    // QPdfWriter's text joins "fi" into one glyph.
    const struct {
        int from;
        int pages;
    } ranges[] = {{0, 3}, {3, 1}};
    for (const auto& range : ranges) {
        // Each range gets a file of its own, so a result left by the first cannot pass for the
        // second.
        AppPrinter().setOutputFileName(app.PathIn(QString("from-%1.pdf").arg(range.from)));
        auto answered = WhenModal([&](QWidget* w) {
            auto* dialog = qobject_cast<QDialog*>(w);
            auto* from = dialog != nullptr ? dialog->findChild<QSpinBox*>("from") : nullptr;
            if (from == nullptr) {
                return false;
            }
            if (range.from == 0) {
                dialog->findChild<QAbstractButton*>("printAll")->click();
            } else {
                dialog->findChild<QAbstractButton*>("printRange")->click();
                // The same page in both boxes prints just that one: page 1 is the report, so page
                // 3 is the receipt's second page, and the PDF made has a single page.
                from->setValue(range.from);
                dialog->findChild<QSpinBox*>("to")->setValue(range.from);
            }
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            return true;
        });
        app.Command(ID_FILE_PRINT);
        QVERIFY(*answered);
        // The file the dialog was left with.
        const QString printed = AppPrinter().outputFileName();
        // The whole printout has three pages, one of report and two of receipt.
        QCOMPARE(PdfPageCount(printed), range.pages);
        const QString text = PdfText(printed);
        QVERIFY2(text.contains("second page"), qPrintable(text));
        // The receipt's first page may appear only when everything was printed; in the one-page
        // range its text would mean that the wrong page was taken.
        QCOMPARE(text.contains("rst page"), range.from == 0);
    }
}

void ReceiptsTest::longFileNamesLeaveTheColumnsInSight() {
    CAppFixture app;
    CKelvoraDoc& trip = Trip(app);
    FillTrip(trip);
    // Long enough to push the other columns out of sight if the first one simply grew with its
    // content, yet still short enough for a file name on common file systems.
    const std::string number(120, 'N');
    trip.List(Category::Hotel).front()->m_receipt = number;
    SaveWithReceipts(app, trip, {number + ".png", std::string(150, 'x') + ".png"});

    QVERIFY(WithReceiptsDialog(app, [&](CReceiptsDlg& dlg) {
        QTreeWidget* list = dlg.List();
        // Both long names must be listed, one under the hotel and one under the heading, or the
        // check of the column would say nothing.
        QCOMPARE(list->topLevelItem(1)->childCount(), 1);
        QCOMPARE(list->topLevelItem(2)->childCount(), 1);
        // The last column, the currency, starts within the list's visible part.
        QVERIFY2(list->header()->sectionViewportPosition(4) < list->viewport()->width(),
                 qPrintable(QString::number(list->header()->sectionViewportPosition(4))));
    }));
}

void ReceiptsTest::aNewReceiptNumberInTheEditorTakesItsFilesAlong() {
    CAppFixture app;
    CKelvoraDoc& trip = Trip(app);
    FillTrip(trip);
    trip.List(Category::Hotel).front()->m_receipt = "H-7";
    SaveWithReceipts(app, trip, {"114.png", "114-2.png", "H-7.png"});

    QVERIFY(DriveDialog(
        [&] { app.Command(ID_DATA_TRANSPORT); },
        [&](CDialog& d) {
            // Enter takes the offer: Yes is the default.
            TypeInto(d, CTaxiDlg::IDC_RECEIPT, "115");
            QString asked;
            // The question comes up inside the click on Save, so the watcher has to be waiting
            // before it.
            auto renamed = WhenModal([&](QWidget* w) {
                auto* box = qobject_cast<QMessageBox*>(w);
                if (box == nullptr) {
                    return false;
                }
                asked = box->text();
                QTest::keyClick(box, Qt::Key_Return);
                return true;
            });
            Click(d, IDC_EDITOR_SAVE);
            QVERIFY(*renamed);
            QCOMPARE(asked, QString("The receipt files 114.png, 114-2.png carry the old receipt "
                                    "number 114. Rename them to 115?"));

            // A number another record holds: the editor says whose, keeps it,
            // and the files stay where No leaves them.
            TypeInto(d, CTaxiDlg::IDC_RECEIPT, "H-7");
            // Saving now brings two boxes in this order: the notice that Hotel holds the number,
            // then the offer to rename, which is declined.
            const auto answers = AnswerMessageBoxes({QMessageBox::Ok, QMessageBox::No});
            Click(d, IDC_EDITOR_SAVE);
            QVERIFY(answers[0]->seen && answers[1]->seen);
            QVERIFY2(answers[0]->text.contains("The receipt number H-7 is already used by Hotel, "
                                               "03/02/94"),
                     qPrintable(answers[0]->text));
            QVERIFY(answers[1]->text.contains("Rename them to H-7?"));
            Click(d, IDC_EDITOR_DONE);
        }));
    // The number was kept although another record has it; declining the offer held back only the
    // files.
    QCOMPARE(trip.List(Category::Transportation).front()->m_receipt, std::string("H-7"));
    QStringList files = QDir(app.PathIn("t.receipts")).entryList(QDir::Files);
    // The first save renamed both files, suffix included: 114-2.png became 115-2.png. It sorts
    // before 115.png because '-' comes before '.'.
    QCOMPARE(files, QStringList({"115-2.png", "115.png", "H-7.png"}));
}

void ReceiptsTest::aViewerThatFailsIsReported() {
    CAppFixture app;
    QVERIFY(QDir(app.Dir()).mkpath("bin"));
    // Plays the desktop's opener: it starts normally, prints a reason and ends with an exit code
    // other than 0.
    QVERIFY(WriteFileBytes(app.PathIn("bin/xdg-open"),
                           "#!/bin/sh\necho \"no viewer for image/png\"\nexit 3\n"));
    // Without the execute permission the search through PATH would pass over it and find the real
    // opener.
    QVERIFY(QFile::setPermissions(app.PathIn("bin/xdg-open"),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QByteArray path = qgetenv("PATH");
    const auto restore = qScopeGuard([&] { qputenv("PATH", path); });
    // The test's folder goes in front, so its xdg-open is found first while other programs can
    // still be found.
    qputenv("PATH", app.PathIn("bin").toUtf8() + ":" + path);
    WritePng(app.PathIn("114.png"));

    CReceiptsDlg dlg(Trip(app));
    auto told = AnswerNextMessageBox(QMessageBox::Ok);
    // True means only that the opener was started. Its failure is known later, when it exits, so a
    // caller cannot learn of it from this result.
    QVERIFY(dlg.m_openFile(app.PathIn("114.png").toStdString()));
    // Runs the event loop until the message has come up and been answered; the exit of the opener
    // is noticed only while events are handled.
    QTRY_VERIFY(told->seen);
    QCOMPARE(told->text, QString("The desktop could not show 114.png (no viewer for image/png)."));
}

QTEST_MAIN(ReceiptsTest)
#include "gui_receipts.moc"
