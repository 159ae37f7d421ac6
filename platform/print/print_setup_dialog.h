#pragma once

#include <QDialog>

class QComboBox;
class QPageSize;
class QPrinter;
class QRadioButton;

// File > Print Setup: the printer, the paper and its orientation for every
// print and preview of the session. The paper list is the chosen printer's;
// the margins stay as they are.
class CPrintSetupDialog : public QDialog {
    Q_OBJECT
public:
    CPrintSetupDialog(QPrinter& printer, QWidget* parent = nullptr);

    // Takes the choices into the printer.
    void accept() override;

private:
    void FillPaperSizes();

    QPrinter& m_printer;
    QComboBox* m_printers;
    QComboBox* m_papers;
    QRadioButton* m_portrait;
    QRadioButton* m_landscape;
};

// Chooses size in a list of papers whose items hold QPageSizes. A printer may
// list one sheet under several names (ANSI A and US Letter): the standard
// name of the size comes first. Nothing changes when no item is that size.
void SelectPaper(QComboBox& papers, const QPageSize& size);

// The note a dialog shows when there is no printer to offer.
inline constexpr const char* kNoPrinterNote =
    "No printer is available: Kelvora can only print into a PDF file.";
