#include "app/kelvora_app.h"

#include "app/about_dlg.h"
#include "app/main_frame.h"
#include "dialogs/trip_commands.h"
#include "model/trip/kelvora_doc.h"
#include "platform/base/command_ids.h"
#include "platform/base/resource_registry.h"
#include "resources/install_resources.h"
#include "resources/resource_ids.h"
#include "views/kelvora_view.h"
#include "views/project_view.h"
#include "views/row_view.h"

#include <QApplication>
#include <QScreen>

CKelvoraApp::CKelvoraApp() {
    OnCommand(ID_APP_ABOUT, [this] { OnAppAbout(); });
    OnCommand(ID_FILE_NEW, [this] { OnFileNew(); });
    OnCommand(ID_FILE_OPEN, [this] { OnFileOpen(); });
    OnCommand(ID_FILE_PRINT_SETUP, [this] { OnFilePrintSetup(); });
}

CMultiDocTemplate* CKelvoraApp::TripTemplate(unsigned id, CDocTemplate::ViewFactory makeView) {
    auto makeTrip = [this]() -> std::unique_ptr<CDocument> {
        auto trip = std::make_unique<CKelvoraDoc>();
        trip->SetHost(&m_tripHost);
        return trip;
    };
    auto* tmpl = new CMultiDocTemplate(id, LoadResourceString(id), makeTrip, std::move(makeView));
    tmpl->SetDocCommandFactory([](CDocument& doc) -> std::unique_ptr<CCmdTarget> {
        return std::make_unique<CTripCommands>(static_cast<CKelvoraDoc&>(doc));
    });
    return tmpl;
}

bool CKelvoraApp::InitInstance() {
    InstallResources();
    QApplication::setWindowIcon(LoadResourceIcon(IDI_KELVORA));

    SetDialogBkColor();
    LoadStdProfileSettings();

    m_pReportTemplate = TripTemplate(IDR_KVRTYPE, CreateKelvoraView);
    AddDocTemplate(m_pReportTemplate);
    m_pRowTemplate = TripTemplate(IDR_ROWTYPE, CreateRowView);
    AddDocTemplate(m_pRowTemplate);
    m_pProjectTemplate = TripTemplate(IDR_PROJECTTYPE, CreateProjectView);
    AddDocTemplate(m_pProjectTemplate);

    auto* frame = new CMainFrame({m_pReportTemplate, m_pRowTemplate, m_pProjectTemplate});
    frame->resize(frame->screen()->availableSize() * 4 / 5);
    if (!frame->LoadFrame(IDR_MAINFRAME)) {
        delete frame;
        return false;
    }
    SetMainWnd(frame);
    frame->show();

    ProcessShellCommand();
    return true;
}

void CKelvoraApp::OnAppAbout() {
    CAboutDlg dialog(GetMainWnd());
    dialog.DoModal();
}
