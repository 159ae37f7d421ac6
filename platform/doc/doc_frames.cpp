/*
 * Collects a document's frames by way of its observers and captions them from its title; captions
 * change just when UpdateFrameTitles is called.
 */
#include "platform/doc/doc_frames.h"

#include "model/trip/document.h"
#include "platform/doc/doc_frame.h"
#include "platform/doc/doc_shell.h"
#include "platform/doc/view.h"

#include <QString>

std::vector<CDocFrame*> FramesOf(const CDocument& doc) {
    std::vector<CDocFrame*> frames;
    for (CDocObserver* observer : doc.GetViews()) {
        // An observer that is no CView, or a view without a parent frame, adds nothing, so the
        // list can be empty.
        if (auto* view = dynamic_cast<CView*>(observer)) {
            if (CDocFrame* frame = view->GetParentFrame()) {
                frames.push_back(frame);
            }
        }
    }
    return frames;
}

void UpdateFrameTitles(const CDocument& doc) {
    const auto frames = FramesOf(doc);
    const QString title = QString::fromStdString(doc.GetTitle());
    for (std::size_t i = 0; i < frames.size(); ++i) {
        frames[i]->SetFrameTitle(frames.size() > 1 ? title + ':' + QString::number(i + 1) : title);
    }
    if (CDocShell* shell = GetDocShell()) {
        shell->TitlesChanged();
    }
}
