/*
 * Gets euro reference rates for a given day, either from a file the user picks or by download, and
 * hands them to the caller through the dialog's members. Both ways first read the day, then obtain
 * raw bytes, and meet in Take, which parses them and closes the dialog with IDOK. On any failure a
 * message is shown and the dialog stays open with its earlier rates, so the user can try the other
 * way. The downloader is a replaceable function shared by all instances.
 */
#include "dialogs/reference_rates_dlg.h"

#include "model/file/read_file.h"
#include "platform/base/command_ids.h"
#include "platform/dialog/ddx.h"
#include "platform/dialog/file_dialogs.h"
#include "platform/dialog/message_box.h"
#include "platform/doc/file_messages.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

// The daily file is a few kilobytes, the 90-day one some tens; the full
// history in CSV a few megabytes.
constexpr std::uint64_t kLargestRatesFile = std::uint64_t{64} << 20;
// Limits how long the transfer may stand still, not its whole length: a slow download that keeps
// delivering bytes goes on.
constexpr int kDownloadTimeoutMs = 30000;

// Turns Qt's asynchronous request into a call that returns when the reply has finished. Either
// failure holds the reason or bytes holds the content.
RatesDownload Download(const std::string& address) {
    QNetworkAccessManager network;
    QNetworkRequest request(QUrl(QString::fromStdString(address)));
    request.setTransferTimeout(kDownloadTimeoutMs);
    // Redirects are followed, but not from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = network.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The size is watched while data arrives, so an oversized reply is cut off at 64 MiB and not
    // first collected whole. Aborting also finishes the reply with an error, which ends the loop
    // below and is reported as a failure.
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received) {
        if (received > static_cast<qint64>(kLargestRatesFile)) {
            reply->abort();
        }
    });
    // Network events and repaints go on, but clicks and keys are held back, so the dialog cannot
    // be closed or a second download started from inside this one.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    RatesDownload result;
    if (reply->error() != QNetworkReply::NoError) {
        result.failure = reply->errorString().toStdString();
    } else {
        const QByteArray bytes = reply->readAll();
        result.bytes.assign(bytes.begin(), bytes.end());
    }
    reply->deleteLater();
    return result;
}

// Returned by reference so that SetDownloader can replace the function in place; it starts out as
// Download.
RatesDownloader& Downloader() {
    static RatesDownloader downloader = Download;
    return downloader;
}

DlgTemplate ReferenceTemplate() {
    using D = CReferenceRatesDlg;
    // The same constant that OnDownload fetches from, so the address the user reads is the one
    // contacted.
    const std::string address = kDailyReferenceRatesAddress;
    return {D::IDD,
            "Reference Rates",
            260,
            128,
            8,
            "MS Sans Serif",
            true,
            {
                Label("Rates for the &day", 6, 33, 64),
                Label("(mm/dd/yy)", 120, 33),
                EditBox(D::IDC_DAY, 72, 31, 44, 13),
                // Above the day's box, but no label of it.
                Label("The euro foreign exchange reference rates set every rate of the trip", 6, 6),
                Label("whose currency they have, restated against the base currency.", 6, 15),
                Label("From the daily or 90-day XML file, or the CSV or its zip file:", 6, 53),
                Button(D::IDC_FROM_FILE, "From &File...", 204, 50, 50, 14),
                Label("Or the day's rates, downloaded from", 6, 73),
                Label(address, 6, 82),
                Label("(nothing about the trip is sent):", 6, 91),
                Button(D::IDC_DOWNLOAD, "Do&wnload", 204, 86, 50, 14),
                Button(IDCANCEL, "Cancel", 204, 108),
            }};
}

std::string FileName(const std::string& path) {
    return QFileInfo(QString::fromStdString(path)).fileName().toStdString();
}

} // namespace

CReferenceRatesDlg::CReferenceRatesDlg(std::string day, QWidget* parent)
    : CDialog(ReferenceTemplate(), parent), m_dayText(std::move(day)) {
    OnCommand(IDC_FROM_FILE, [this] { OnFromFile(); });
    OnCommand(IDC_DOWNLOAD, [this] { OnDownload(); });
}

// Returns the downloader used until now, so the caller can put it back later. The change holds for
// every dialog from then on.
RatesDownloader CReferenceRatesDlg::SetDownloader(RatesDownloader downloader) {
    return std::exchange(Downloader(), std::move(downloader));
}

void CReferenceRatesDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_DAY, m_dayText);
}

// Tries the short-year form first and then MonthDayYear. m_day changes only when one of them fits;
// otherwise the focus returns to the box with the user's text still in it.
bool CReferenceRatesDlg::ReadDay() {
    if (!UpdateData(true)) {
        return false;
    }
    std::optional<CalendarDate> day = ParseDate(m_dayText, DateFormat::MonthDayShortYear);
    if (!day) {
        day = ParseDate(m_dayText, DateFormat::MonthDayYear);
    }
    if (!day) {
        MessageBox(this,
                   "Write the day the rates are for as mm/dd/yy, as in 03/02/26: usually the "
                   "trip's first day.",
                   "Kelvora", MsgIcon::Exclamation);
        GotoDlgCtrl(GetDlgItem(IDC_DAY));
        return false;
    }
    m_day = *day;
    return true;
}

// The result is held in a local until it proves free of problems, so unreadable content never
// replaces m_rates. The day must have been read before, since success closes the dialog at once.
void CReferenceRatesDlg::Take(const std::vector<std::uint8_t>& bytes, const std::string& where) {
    ReferenceRates rates = ReadReferenceRates(bytes);
    if (!rates.problem.empty()) {
        MessageBox(this,
                   where + " holds no euro reference rates: " + rates.problem +
                       ". The rates are as they were.",
                   "Kelvora", MsgIcon::Exclamation);
        return;
    }
    m_rates = std::move(rates);
    EndDialog(IDOK);
}

void CReferenceRatesDlg::OnFromFile() {
    // The day is checked before the file prompt, so nobody picks a file only to be told that the
    // date is wrong.
    if (!ReadDay()) {
        return;
    }
    const std::optional<std::string> path = PromptFileOpen(
        this, {"Reference Rates", ".xml", {"*.xml", "*.csv", "*.zip"}}, "Reference Rates");
    if (!path) {
        return;
    }
    std::vector<std::uint8_t> bytes;
    // The size limit is the same as for downloads. A file that cannot be read gets its own message
    // here and does not reach Take.
    if (const FileResult read = ReadRegularFile(*path, kLargestRatesFile, bytes); !read) {
        MessageBox(this, OpenFailureMessage(read, *path), "Kelvora", MsgIcon::Exclamation);
        return;
    }
    Take(bytes, FileName(*path));
}

void CReferenceRatesDlg::OnDownload() {
    if (!ReadDay()) {
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const RatesDownload download = Downloader()(kDailyReferenceRatesAddress);
    // Restored before any message box opens, which would otherwise appear under the wait cursor.
    QApplication::restoreOverrideCursor();
    // Success is told by the empty failure text, not by the number of bytes; whether the content
    // makes sense is left to Take.
    if (!download.failure.empty()) {
        MessageBox(this,
                   std::string("The rates could not be downloaded from ") +
                       kDailyReferenceRatesAddress + ": " + download.failure +
                       ". The rates are as they were.",
                   "Kelvora", MsgIcon::Exclamation);
        return;
    }
    Take(download.bytes, "The downloaded file");
}
