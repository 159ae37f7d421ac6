#include "platform/print/print_dialog.h"

#include "platform/print/print_loop.h"
#include "platform/print/print_setup_dialog.h"
#include "platform/print/printable.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QPageLayout>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <algorithm>
#include <vector>

namespace {

// The view's own choices get a tab of the dialog's options.
std::vector<QCheckBox*> AddOptionTab(QPrintDialog& dialog, const CPrintInfo& info) {
    std::vector<QCheckBox*> boxes;
    if (info.m_options.empty()) {
        return boxes;
    }
    auto* tab = new QWidget;
    tab->setWindowTitle(QStringLiteral("Kelvora"));
    auto* layout = new QVBoxLayout(tab);
    for (const CPrintOption& option : info.m_options) {
        auto* box = new QCheckBox(QString::fromStdString(option.label), tab);
        box->setChecked(option.checked);
        box->setEnabled(option.enabled);
        layout->addWidget(box);
        boxes.push_back(box);
    }
    layout->addStretch();
    dialog.setOptionTabs({tab});
    return boxes;
}

// The print dialog's Properties: a page set-up of their own that starts at the
// printer's default paper whatever the session has set up, and that the
// dialog writes into the printer whether or not the user confirmed it. The
// watch shows the session's paper and orientation there when they open, and
// tells whether the user confirmed them.
class CPropertiesWatch : public QObject {
public:
    CPropertiesWatch(QPrintDialog& dialog, const QPageLayout& setUp) : m_setUp(setUp) {
        dialog.installEventFilter(this);
    }

    // Whether the Properties now in the dialog were confirmed with OK.
    bool Confirmed() const { return !m_confirmed.isNull(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Properties is a dialog of the print dialog's, made anew for each
        // printer chosen; it is complete once it is polished to be shown.
        if (event->type() == QEvent::ChildPolished) {
            auto* child = qobject_cast<QDialog*>(static_cast<QChildEvent*>(event)->child());
            auto* papers = child != nullptr
                               ? child->findChild<QComboBox*>(QStringLiteral("pageSizeCombo"))
                               : nullptr;
            if (papers != nullptr && !m_seen.contains(child)) {
                m_seen.append(child);
                ShowSetUp(*child, *papers);
                connect(child, &QDialog::accepted, this, [this, child] { m_confirmed = child; });
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void ShowSetUp(QDialog& properties, QComboBox& papers) const {
        SelectPaper(papers, m_setUp.pageSize());
        const bool landscape = m_setUp.orientation() == QPageLayout::Landscape;
        if (auto* button = properties.findChild<QRadioButton*>(
                landscape ? QStringLiteral("landscape") : QStringLiteral("portrait"))) {
            button->click();
        }
    }

    QPageLayout m_setUp;
    QList<QPointer<QDialog>> m_seen;
    QPointer<QDialog> m_confirmed;
};

// The range boxes run to the printout's new last page; a range that ran to
// the end still does.
void OfferPages(QPrintDialog& dialog, unsigned pages) {
    const int last = static_cast<int>(pages);
    dialog.setMinMax(1, last);
    auto* from = dialog.findChild<QSpinBox*>(QStringLiteral("from"));
    auto* to = dialog.findChild<QSpinBox*>(QStringLiteral("to"));
    if (from == nullptr || to == nullptr) {
        return;
    }
    const bool toTheEnd = to->value() == to->maximum();
    from->setMaximum(last);
    to->setMaximum(last);
    if (toTheEnd) {
        to->setValue(last);
    }
}

} // namespace

bool RunPrintDialog(CPrintable& view, CPrintInfo& info, QPrinter& printer, QWidget* parent) {
    const unsigned pages = std::max(CountPrintedPages(view, printer), 1u);
    printer.setPageRanges(QPageRanges());
    // The range boxes show the whole printout, all pages chosen.
    printer.setFromTo(1, static_cast<int>(pages));
    printer.setPrintRange(QPrinter::AllPages);
    printer.setCopyCount(1);
    const QPageLayout setUp = printer.pageLayout();
    // Print to File suggests a PDF named after the trip, in the folder of the
    // last one; a name the user gave for this same trip stays.
    if (const QString title = QString::fromStdString(view.PrintTitle());
        !title.isEmpty() && title != printer.docName()) {
        if (const QString last = printer.outputFileName(); !last.isEmpty()) {
            printer.setOutputFileName(
                QFileInfo(last).dir().filePath(QFileInfo(title).completeBaseName() + ".pdf"));
        }
        printer.setDocName(title);
    }

    QPrintDialog dialog(&printer, parent);
    // Choosing its printer may give the printer that printer's own paper and
    // margins: the session's go back before Properties can start from them.
    printer.setPageLayout(setUp);
    dialog.setMinMax(1, static_cast<int>(pages));
    // The print server's own page list refuses every entry with this version
    // of the dialog; the range boxes beside it do the same work.
    for (const char* name : {"pagesRadioButton", "pagesLineEdit"}) {
        if (auto* w = dialog.findChild<QWidget*>(QString::fromLatin1(name))) {
            w->hide();
        }
    }
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        auto* note = new QLabel(QString::fromUtf8(kNoPrinterNote), &dialog);
        note->setObjectName(QStringLiteral("noPrinterNote"));
        note->setWordWrap(true);
        if (auto* column = qobject_cast<QBoxLayout*>(dialog.layout())) {
            column->insertWidget(0, note);
        }
    }
    // The dialog ends by writing the printer's default paper into the printer
    // unless the user confirmed other paper under Properties: only that
    // replaces the set-up.
    const CPropertiesWatch properties(dialog, setUp);
    const std::vector<QCheckBox*> boxes = AddOptionTab(dialog, info);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (const std::function<void(bool)>& apply = info.m_options[i].apply) {
            QObject::connect(boxes[i], &QCheckBox::toggled, &dialog, [&, apply](bool on) {
                apply(on);
                OfferPages(dialog, std::max(CountPrintedPages(view, printer), 1u));
            });
        }
    }
    if (dialog.exec() != QDialog::Accepted) {
        printer.setPageLayout(setUp);
        return false;
    }
    if (!properties.Confirmed()) {
        printer.setPageLayout(setUp);
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        info.m_options[i].checked = boxes[i]->isChecked();
    }
    return true;
}
