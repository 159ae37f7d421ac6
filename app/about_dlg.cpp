#include "app/about_dlg.h"

#include "app/licence_text.h"
#include "model/version.h"
#include "platform/base/command_ids.h"
#include "platform/base/translations.h"
#include "platform/dialog/controls.h"

#include <QLabel>
#include <QRegularExpression>
#include <cups/cups.h>
#include <unicode/uversion.h>

namespace {

DlgControl WithId(DlgControl control, int id) {
    control.id = id;
    return control;
}

DlgTemplate AboutTemplate() {
    DlgTemplate t;
    t.id = 100;
    t.caption = TranslateUtf8("CAboutDlg", "About Kelvora");
    t.cx = 250;
    t.cy = 98;
    t.pointSize = 8;
    t.controls = {
        ProgramIcon(11, 17),
        Label(Translate("CAboutDlg", "Kelvora Version %1")
                  .arg(QString::fromUtf8(kKelvoraShortVersion.data(),
                                         static_cast<qsizetype>(kKelvoraShortVersion.size())))
                  .toStdString(),
              40, 10, 130),
        Label(Translate("CAboutDlg", "Release %1")
                  .arg(QString::fromUtf8(kKelvoraVersion.data(),
                                         static_cast<qsizetype>(kKelvoraVersion.size())))
                  .toStdString(),
              40, 21, 130),
        Label(TranslateUtf8("CAboutDlg", "Copyright \u00a9 2026 Kelvora developers"), 40, 32, 130),
        Label(TranslateUtf8("CAboutDlg", "Free software under the MIT License."), 40, 43, 130),
        WithId(Label(std::string(kKelvoraHomePage), 40, 57, 150), CAboutDlg::IDC_HOME_PAGE),
        WithId(Label(LibraryVersions(), 40, 75, 200), CAboutDlg::IDC_LIBRARIES),
        Button(IDOK, TranslateUtf8("CAboutDlg", "OK"), 196, 6, 46, 14, kTabStop | kDefault),
        Button(CAboutDlg::IDC_LICENCE, TranslateUtf8("CAboutDlg", "&License..."), 196, 24, 46, 14),
    };
    return t;
}

DlgTemplate LicenceTemplate() {
    DlgTemplate t;
    t.id = 101;
    t.caption = TranslateUtf8("CLicenceDlg", "Kelvora License");
    t.cx = 280;
    t.cy = 200;
    t.pointSize = 8;
    t.controls = {
        Named(EditBox(CLicenceDlg::IDC_TEXT, 7, 7, 266, 166, kTabStop | kMultiLine | kVScroll),
              TranslateUtf8("CLicenceDlg", "MIT License")),
        Button(IDOK, TranslateUtf8("CLicenceDlg", "OK"), 223, 179, 50, 14, kTabStop | kDefault),
    };
    return t;
}

} // namespace

std::string LibraryVersions() {
    UVersionInfo icu;
    u_getVersion(icu);
    char icuText[U_MAX_VERSION_STRING_LENGTH] = {};
    u_versionToString(icu, icuText);
    return "Qt " + std::string(qVersion()) + ", ICU " + icuText + ", CUPS " +
           std::to_string(CUPS_VERSION_MAJOR) + "." + std::to_string(CUPS_VERSION_MINOR) + "." +
           std::to_string(CUPS_VERSION_PATCH);
}

CAboutDlg::CAboutDlg(QWidget* parent) : CDialog(AboutTemplate(), parent) {
    OnCommand(IDC_LICENCE, [this] {
        CLicenceDlg licence(this);
        licence.DoModal();
    });
}

bool CAboutDlg::OnInitDialog() {
    if (auto* home = GetDlgItemAs<QLabel>(IDC_HOME_PAGE)) {
        const QString address = QString::fromUtf8(kKelvoraHomePage.data(),
                                                  static_cast<qsizetype>(kKelvoraHomePage.size()));
        home->setTextFormat(Qt::RichText);
        home->setText("<a href=\"" + address.toHtmlEscaped() + "\">" + address.toHtmlEscaped() +
                      "</a>");
        home->setOpenExternalLinks(true);
        home->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    }
    return CDialog::OnInitDialog();
}

CLicenceDlg::CLicenceDlg(QWidget* parent) : CDialog(LicenceTemplate(), parent) {}

bool CLicenceDlg::OnInitDialog() {
    if (auto* text = GetDlgItemAs<CMultiLineEdit>(IDC_TEXT)) {
        // The file's lines are wrapped for a terminal; the box wraps each
        // paragraph to its own width.
        QString licence = QString::fromUtf8(kLicenceText);
        licence.replace(QRegularExpression("([^\\n])\\n(?=[^\\n])"), "\\1 ");
        text->setPlainText(licence);
        text->setReadOnly(true);
    }
    CDialog::OnInitDialog();
    // The reader scrolls the text; Enter closes it.
    if (QWidget* ok = GetDlgItem(IDOK)) {
        ok->setFocus();
    }
    return false;
}
