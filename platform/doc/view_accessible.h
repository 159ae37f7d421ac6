#pragma once

// A view that exposes its drawn text (CView::ExposeDrawnText) is a document to
// screen readers: its text is the lines its drawing puts out, in order, and
// each line is a child with its place in the window. Nothing is read from the
// drawing until an assistive technology asks. Installed once, by the first
// such view.
void InstallViewAccessibility();
