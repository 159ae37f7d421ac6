#pragma once

#include <vector>

class CDocFrame;
class CDocument;

// The frames showing doc, in the order of its views.
std::vector<CDocFrame*> FramesOf(const CDocument& doc);
// Frame captions ("Kvr1", or "Kvr1:1", "Kvr1:2" with several windows) and
// the main frame's title.
void UpdateFrameTitles(const CDocument& doc);
