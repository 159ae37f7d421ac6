#include "platform/print/print_dialog.h"

#include "platform/print/print_loop.h"
#include "platform/print/printable.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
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

} // namespace

bool RunPrintDialog(CPrintable& view, CPrintInfo& info, QPrinter& printer, QWidget* parent) {
    const unsigned pages = std::max(CountPrintedPages(view, printer), 1u);
    printer.setPageRanges(QPageRanges());
    // The range boxes show the whole printout, all pages chosen.
    printer.setFromTo(1, static_cast<int>(pages));
    printer.setPrintRange(QPrinter::AllPages);
    printer.setCopyCount(1);
    const QPageLayout setUp = printer.pageLayout();

    QPrintDialog dialog(&printer, parent);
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
    // Opening the dialog sets the printer's own default paper; only what the
    // user chooses under Properties replaces the set-up.
    bool propertiesOpened = false;
    if (auto* properties = dialog.findChild<QPushButton*>(QStringLiteral("properties"))) {
        QObject::connect(properties, &QPushButton::clicked, &dialog,
                         [&propertiesOpened] { propertiesOpened = true; });
    }
    const std::vector<QCheckBox*> boxes = AddOptionTab(dialog, info);
    if (dialog.exec() != QDialog::Accepted) {
        printer.setPageLayout(setUp);
        return false;
    }
    if (!propertiesOpened) {
        printer.setPageLayout(setUp);
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        info.m_options[i].checked = boxes[i]->isChecked();
    }
    return true;
}
