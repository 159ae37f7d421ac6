#include "platform/print/print_setup_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The sizes offered when there is no printer to ask.
QList<QPageSize> CommonSizes() {
    return {QPageSize(QPageSize::Letter), QPageSize(QPageSize::Legal), QPageSize(QPageSize::A4),
            QPageSize(QPageSize::A5)};
}

} // namespace

CPrintSetupDialog::CPrintSetupDialog(QPrinter& printer, QWidget* parent)
    : QDialog(parent), m_printer(printer) {
    setWindowTitle(tr("Print Setup"));
    setObjectName(QStringLiteral("printSetup"));

    m_printers = new QComboBox(this);
    m_printers->setObjectName(QStringLiteral("setupPrinter"));
    const QStringList names = QPrinterInfo::availablePrinterNames();
    const QString defaultName = QPrinterInfo::defaultPrinterName();
    for (const QString& name : names) {
        m_printers->addItem(name == defaultName ? name + tr(" (default printer)") : name, name);
    }
    m_printers->setCurrentIndex(std::max(m_printers->findData(printer.printerName()), 0));
    m_printers->setEnabled(!names.isEmpty());

    m_papers = new QComboBox(this);
    m_papers->setObjectName(QStringLiteral("setupPaper"));
    m_portrait = new QRadioButton(tr("P&ortrait"), this);
    m_portrait->setObjectName(QStringLiteral("setupPortrait"));
    m_landscape = new QRadioButton(tr("&Landscape"), this);
    m_landscape->setObjectName(QStringLiteral("setupLandscape"));
    (printer.pageLayout().orientation() == QPageLayout::Landscape ? m_landscape : m_portrait)
        ->setChecked(true);

    auto* form = new QFormLayout;
    auto* printerLabel = new QLabel(tr("&Printer:"), this);
    printerLabel->setBuddy(m_printers);
    form->addRow(printerLabel, m_printers);
    if (names.isEmpty()) {
        auto* note = new QLabel(QString::fromUtf8(kNoPrinterNote), this);
        note->setObjectName(QStringLiteral("noPrinterNote"));
        note->setWordWrap(true);
        form->addRow(note);
    }
    auto* paperLabel = new QLabel(tr("Paper &size:"), this);
    paperLabel->setBuddy(m_papers);
    form->addRow(paperLabel, m_papers);
    auto* orientation = new QHBoxLayout;
    orientation->addWidget(m_portrait);
    orientation->addWidget(m_landscape);
    orientation->addStretch();
    form->addRow(tr("Orientation:"), orientation);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addWidget(buttons);

    FillPaperSizes();
    SelectPaper(*m_papers, printer.pageLayout().pageSize());
    connect(m_printers, &QComboBox::currentIndexChanged, this, [this] {
        const QPageSize chosen = m_papers->currentData().value<QPageSize>();
        FillPaperSizes();
        SelectPaper(*m_papers, chosen);
    });
}

void CPrintSetupDialog::FillPaperSizes() {
    m_papers->clear();
    QList<QPageSize> sizes;
    if (const QString name = m_printers->currentData().toString(); !name.isEmpty()) {
        sizes = QPrinterInfo::printerInfo(name).supportedPageSizes();
    }
    if (sizes.isEmpty()) {
        sizes = CommonSizes();
    }
    for (const QPageSize& size : sizes) {
        m_papers->addItem(size.name(), QVariant::fromValue(size));
    }
}

void SelectPaper(QComboBox& papers, const QPageSize& size) {
    const QString standard = QPageSize(size.id()).key();
    int equivalent = -1;
    for (int i = 0; i < papers.count(); ++i) {
        const QVariant data = papers.itemData(i);
        if (!data.canConvert<QPageSize>()) {
            continue;
        }
        const QPageSize listed = data.value<QPageSize>();
        if (listed.isEquivalentTo(size) && listed.key() == standard) {
            papers.setCurrentIndex(i);
            return;
        }
        if (equivalent < 0 && listed.isEquivalentTo(size)) {
            equivalent = i;
        }
    }
    if (equivalent >= 0) {
        papers.setCurrentIndex(equivalent);
    }
}

void CPrintSetupDialog::accept() {
    const QString name = m_printers->currentData().toString();
    QPageLayout layout = m_printer.pageLayout();
    if (!name.isEmpty() && name != m_printer.printerName()) {
        m_printer.setPrinterName(name);
    }
    if (m_papers->currentIndex() >= 0) {
        layout.setPageSize(m_papers->currentData().value<QPageSize>(), layout.margins());
    }
    layout.setOrientation(m_landscape->isChecked() ? QPageLayout::Landscape
                                                   : QPageLayout::Portrait);
    m_printer.setPageLayout(layout);
    QDialog::accept();
}
