#pragma once

#include "model/rates/reference_rates.h"
#include "platform/dialog/dialog.h"

#include <functional>
#include <string>
#include <vector>

// Where Download fetches the day's euro reference rates from.
inline constexpr const char* kDailyReferenceRatesAddress =
    "https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml";

// What a download gave: the file, or why there is none.
struct RatesDownload {
    std::vector<std::uint8_t> bytes;
    std::string failure; // empty when the file came
};
using RatesDownloader = std::function<RatesDownload(const std::string& address)>;

// Reference Rates, 173 (from Names/Rates): reads a file of euro reference
// rates, or downloads the daily one when the user asks, for the day given.
class CReferenceRatesDlg : public CDialog {
    Q_OBJECT
public:
    enum : int { IDD = 173, IDC_DAY = 1331, IDC_FROM_FILE = 1332, IDC_DOWNLOAD = 1333 };

    // day: the trip's first travel day, as mm/dd/yy, or "" when it has none.
    explicit CReferenceRatesDlg(std::string day, QWidget* parent = nullptr);

    // The program's downloader fetches the address with a plain request, so
    // nothing of the trip leaves the computer; tests put their own in its
    // place. Returns the one it replaces.
    static RatesDownloader SetDownloader(RatesDownloader downloader);

    // Once the dialog ended with OK: the rates read and the day they are for.
    ReferenceRates m_rates;
    CalendarDate m_day;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void OnFromFile();
    void OnDownload();
    // Reads the day box; says what is wrong with it when it holds no day.
    bool ReadDay();
    // Takes the rates when they read, else says why; "where" names the file.
    void Take(const std::vector<std::uint8_t>& bytes, const std::string& where);

    std::string m_dayText;
};
