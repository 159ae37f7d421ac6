#pragma once

#include "platform/doc/doc_template.h"

class CMDIChildWnd;

// A template whose documents show in MDI child frames inside the main
// frame's workspace, several documents at once.
class CMultiDocTemplate : public CDocTemplate {
public:
    using CDocTemplate::CDocTemplate;

    // A new child frame with a new view of doc, hidden until its initial
    // update. other, when given, is the frame it copies its size from.
    CMDIChildWnd* CreateNewFrame(CDocument* doc, CMDIChildWnd* other);
    CDocFrame* CreateDocFrame(CDocument* doc, CDocFrame* other) override;
};
