#include "dialogs/category_words_dlg.h"

#include "platform/base/command_ids.h"
#include "platform/dialog/ddx.h"
#include "platform/gdi/cp1252_qt.h"

#include <QPlainTextEdit>

namespace {

constexpr int kBoxIds[] = {CCategoryWordsDlg::IDC_TRANSPORT_WORDS,
                           CCategoryWordsDlg::IDC_HOTEL_WORDS, CCategoryWordsDlg::IDC_MEALS_WORDS,
                           CCategoryWordsDlg::IDC_ENTERTAINMENT_WORDS};

// Room for three lines of words; more scroll.
DlgControl WordsBox(int id, int y) {
    return EditBox(id, 80, y, 214, 28, kTabStop | kMultiLine | kVScroll);
}

DlgTemplate WordsTemplate() {
    using D = CCategoryWordsDlg;
    return {
        D::IDD,
        QT_TRANSLATE_NOOP("CCategoryWordsDlg", "Category Words"),
        300,
        190,
        8,
        "MS Sans Serif",
        true,
        {
            Label(QT_TRANSLATE_NOOP(
                      "CCategoryWordsDlg",
                      "A statement line goes to the first category that has a word of its"),
                  6, 6),
            Label(QT_TRANSLATE_NOOP(
                      "CCategoryWordsDlg",
                      "description; \"taxi*\" stands for every word that begins with taxi. Lines"),
                  6, 15),
            Label(
                QT_TRANSLATE_NOOP(
                    "CCategoryWordsDlg",
                    "that no word matches are other costs. Separate the words by commas or lines."),
                6, 24),
            Label(QT_TRANSLATE_NOOP("CCategoryWordsDlg", "&Transport"), 6, 42),
            WordsBox(D::IDC_TRANSPORT_WORDS, 40),
            Label(QT_TRANSLATE_NOOP("CCategoryWordsDlg", "&Hotel"), 6, 74),
            WordsBox(D::IDC_HOTEL_WORDS, 72),
            Label(QT_TRANSLATE_NOOP("CCategoryWordsDlg", "&Meals"), 6, 106),
            WordsBox(D::IDC_MEALS_WORDS, 104),
            Label(QT_TRANSLATE_NOOP("CCategoryWordsDlg", "&Bus. Entertain."), 6, 138),
            WordsBox(D::IDC_ENTERTAINMENT_WORDS, 136),
            Button(IDOK, QT_TRANSLATE_NOOP("CDialog", "OK"), 134, 170, 50, 14, kTabStop | kDefault),
            Button(IDCANCEL, QT_TRANSLATE_NOOP("CDialog", "Cancel"), 189, 170),
            Button(D::IDC_DEFAULTS, QT_TRANSLATE_NOOP("CCategoryWordsDlg", "De&faults"), 244, 170),
        }};
}

} // namespace

CCategoryWordsDlg::CCategoryWordsDlg(CategoryRules rules, QWidget* parent)
    : CDialog(WordsTemplate(), parent), m_rules(std::move(rules)) {
    OnCommand(IDC_DEFAULTS, [this] {
        const CategoryRules defaults = CategoryRules::Defaults();
        for (std::size_t i = 0; i < std::size(kBoxIds); ++i) {
            if (auto* box = GetDlgItemAs<QPlainTextEdit>(kBoxIds[i])) {
                box->setPlainText(QString::fromStdString(
                    JoinWords(defaults.Words(CategoryRules::kCategories[i]))));
            }
        }
    });
}

bool CCategoryWordsDlg::OnInitDialog() {
    for (std::size_t i = 0; i < m_texts.size(); ++i) {
        m_texts[i] = Cp1252FromQString(
            QString::fromStdString(JoinWords(m_rules.Words(CategoryRules::kCategories[i]))));
    }
    return CDialog::OnInitDialog();
}

void CCategoryWordsDlg::DoDataExchange(CDataExchange* pDX) {
    for (std::size_t i = 0; i < m_texts.size(); ++i) {
        DDX_Text(pDX, kBoxIds[i], m_texts[i]);
    }
}

void CCategoryWordsDlg::OnOK() {
    if (!UpdateData(true)) {
        return;
    }
    for (std::size_t i = 0; i < m_texts.size(); ++i) {
        m_rules.Words(CategoryRules::kCategories[i]) =
            SplitWords(QStringFromCp1252(m_texts[i]).toStdString());
    }
    EndDialog(IDOK);
}
