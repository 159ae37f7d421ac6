#include "dialogs/per_diem_dlg.h"

#include "dialogs/per_diem_tables.h"
#include "model/file/read_file.h"
#include "platform/base/command_ids.h"
#include "platform/dialog/ddx.h"
#include "platform/dialog/file_dialogs.h"
#include "platform/dialog/message_box.h"
#include "platform/doc/file_messages.h"

#include <QComboBox>
#include <QFileInfo>
#include <algorithm>
#include <sstream>

namespace {

// A rate table has a row a country: a few kilobytes.
constexpr std::uint64_t kLargestTable = std::uint64_t{16} << 20;

DlgTemplate PerDiemTemplate() {
    using D = CPerDiemDlg;
    return {D::IDD,
            "Add Per Diem",
            250,
            166,
            8,
            "MS Sans Serif",
            true,
            {
                Label("Rate &table", 6, 9, 52),
                ComboList(D::IDC_TABLE, 62, 7, 126, 80, {}),
                Button(D::IDC_BROWSE, "&Browse...", 194, 7, 50, 14),
                Label("&Country", 6, 27, 52),
                ComboList(D::IDC_COUNTRY, 62, 25, 126, 90, {}),
                Label("&Departure", 6, 47, 52),
                Label("(mm/dd/yy hh:mm)", 130, 47),
                EditBox(D::IDC_DEPART, 62, 45, 64, 13),
                Label("&Return", 6, 65, 52),
                Label("(mm/dd/yy hh:mm)", 130, 65),
                EditBox(D::IDC_RETURN, 62, 63, 64, 13),
                // The heading describes the first of the boxes it heads.
                Label("Brea&kfast", 6, 101, 52),
                Label("The days a meal was provided, as mm/dd/yy separated by commas:", 6, 86),
                EditBox(D::IDC_BREAKFAST, 62, 99, 182, 13),
                Label("&Lunch", 6, 119, 52),
                EditBox(D::IDC_LUNCH, 62, 117, 182, 13),
                Label("Di&nner", 6, 137, 52),
                EditBox(D::IDC_DINNER, 62, 135, 182, 13),
                Button(IDOK, "OK", 138, 152, 50, 14, kTabStop | kDefault),
                Button(IDCANCEL, "Cancel", 194, 152),
            }};
}

std::string FileName(const std::string& path) {
    return QFileInfo(QString::fromStdString(path)).fileName().toStdString();
}

// The days of a box, or the first item that is not one.
std::vector<CalendarDate> Days(const std::string& text, std::string& bad) {
    std::vector<CalendarDate> days;
    std::istringstream items(text);
    for (std::string item; std::getline(items, item, ',');) {
        if (item.find_first_not_of(" \t") == std::string::npos) {
            continue;
        }
        std::optional<CalendarDate> day = ParseDate(item, DateFormat::MonthDayShortYear);
        if (!day) {
            day = ParseDate(item, DateFormat::MonthDayYear);
        }
        if (!day) {
            bad = item;
            return {};
        }
        days.push_back(*day);
    }
    return days;
}

} // namespace

CPerDiemDlg::CPerDiemDlg(QWidget* parent) : CDialog(PerDiemTemplate(), parent) {
    OnCommand(IDC_BROWSE, [this] { OnBrowse(); });
}

bool CPerDiemDlg::OnInitDialog() {
    connect(GetDlgItemAs<QComboBox>(IDC_TABLE), &QComboBox::activated, this,
            [this](int index) { OnTable(index); });
    const std::string last = LastPerDiemTable();
    const bool focus = CDialog::OnInitDialog();
    FillTables(last);
    return focus;
}

void CPerDiemDlg::FillTables(const std::string& chosen) {
    m_tablePaths = ShippedPerDiemTables();
    if (!chosen.empty() &&
        std::find(m_tablePaths.begin(), m_tablePaths.end(), chosen) == m_tablePaths.end()) {
        m_tablePaths.insert(m_tablePaths.begin(), chosen);
    }
    auto* list = GetDlgItemAs<QComboBox>(IDC_TABLE);
    list->clear();
    for (const std::string& path : m_tablePaths) {
        list->addItem(QString::fromStdString(FileName(path)));
        list->setItemData(list->count() - 1, QString::fromStdString(path), Qt::ToolTipRole);
    }
    const auto at = std::find(m_tablePaths.begin(), m_tablePaths.end(), chosen);
    const int index = at == m_tablePaths.end() ? 0 : static_cast<int>(at - m_tablePaths.begin());
    if (!m_tablePaths.empty()) {
        list->setCurrentIndex(index);
        OnTable(index);
    }
}

void CPerDiemDlg::OnTable(int index) {
    m_table = {};
    auto* countries = GetDlgItemAs<QComboBox>(IDC_COUNTRY);
    countries->clear();
    if (index < 0 || static_cast<std::size_t>(index) >= m_tablePaths.size()) {
        return;
    }
    const std::string& path = m_tablePaths[static_cast<std::size_t>(index)];
    std::vector<std::uint8_t> bytes;
    if (const FileResult read = ReadRegularFile(path, kLargestTable, bytes); !read) {
        MessageBox(this, OpenFailureMessage(read, path), "Kelvora", MsgIcon::Exclamation);
        return;
    }
    PerDiemTable table = ReadPerDiemTable(bytes);
    if (!table.problem.empty()) {
        MessageBox(this, FileName(path) + " is not a per-diem rate table: " + table.problem + ".",
                   "Kelvora", MsgIcon::Exclamation);
        return;
    }
    m_table = std::move(table);
    for (const PerDiemRate& rate : m_table.rates) {
        countries->addItem(QString::fromStdString(rate.country));
    }
    countries->setCurrentIndex(0);
}

void CPerDiemDlg::OnBrowse() {
    const std::optional<std::string> path =
        PromptFileOpen(this, {"CSV Files", ".csv"}, "Per-Diem Rate Table");
    if (!path) {
        return;
    }
    FillTables(*path);
    // Offered first next time only when it is a table.
    if (!m_table.rates.empty()) {
        SaveLastPerDiemTable(*path);
    }
}

void CPerDiemDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_DEPART, m_depart);
    DDX_Text(pDX, IDC_RETURN, m_return);
    DDX_Text(pDX, IDC_BREAKFAST, m_breakfasts);
    DDX_Text(pDX, IDC_LUNCH, m_lunches);
    DDX_Text(pDX, IDC_DINNER, m_dinners);
}

void CPerDiemDlg::OnOK() {
    if (!UpdateData(true)) {
        return;
    }
    const auto refuse = [this](int box, const std::string& message) {
        MessageBox(this, message, "Kelvora", MsgIcon::Exclamation);
        GotoDlgCtrl(GetDlgItem(box));
    };
    const PerDiemRate* rate =
        m_table.Find(GetDlgItemAs<QComboBox>(IDC_COUNTRY)->currentText().toStdString());
    if (rate == nullptr) {
        refuse(IDC_TABLE, "Choose a rate table and a country.");
        return;
    }
    const std::optional<TravelTime> depart = ParseTravelTime(m_depart);
    if (!depart) {
        refuse(IDC_DEPART, "Write the departure as mm/dd/yy hh:mm, as in 03/02/26 08:00.");
        return;
    }
    const std::optional<TravelTime> back = ParseTravelTime(m_return);
    if (!back) {
        refuse(IDC_RETURN, "Write the return as mm/dd/yy hh:mm, as in 03/04/26 18:30.");
        return;
    }
    PerDiemClaim claim{*depart, *back, {}, {}, {}};
    const std::array<std::tuple<int, const std::string*, std::vector<CalendarDate>*>, 3> meals = {
        {{IDC_BREAKFAST, &m_breakfasts, &claim.breakfasts},
         {IDC_LUNCH, &m_lunches, &claim.lunches},
         {IDC_DINNER, &m_dinners, &claim.dinners}}};
    for (const auto& [box, text, days] : meals) {
        std::string bad;
        *days = Days(*text, bad);
        if (!bad.empty()) {
            refuse(box, "\"" + bad +
                            "\" is not a day: write the days as mm/dd/yy, separated by "
                            "commas.");
            return;
        }
    }
    if (const std::string problem = PerDiemClaimProblem(claim); !problem.empty()) {
        refuse(problem.starts_with("The return") ? IDC_RETURN : IDC_BREAKFAST, problem);
        return;
    }
    m_rate = *rate;
    m_claim = std::move(claim);
    EndDialog(IDOK);
}
