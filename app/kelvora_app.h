#pragma once

#include "app/kelvora_trip_host.h"
#include "platform/frame/multi_doc_template.h"
#include "platform/frame/win_app.h"

// The program's application object.
class CKelvoraApp : public CWinApp {
public:
    CKelvoraApp();

    bool InitInstance() override;

    // The three kinds of trip window; the template list owns them.
    CMultiDocTemplate* m_pReportTemplate = nullptr;
    CMultiDocTemplate* m_pRowTemplate = nullptr;
    CMultiDocTemplate* m_pProjectTemplate = nullptr;

private:
    void OnAppAbout();
    // A template of this program's trips, shown by the views makeView makes.
    CMultiDocTemplate* TripTemplate(unsigned id, CDocTemplate::ViewFactory makeView);

    CKelvoraTripHost m_tripHost;
};
