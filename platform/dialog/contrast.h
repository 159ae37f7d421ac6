#pragma once

#include <QColor>

class QPalette;

// How far two colours stand apart for the eye, as accessibility guidelines
// measure it: from 1 (the same) to 21 (black on white). Text wants 4.5, the
// marks around controls 3.
double ContrastRatio(const QColor& a, const QColor& b);
// The background darkened (for light text) or lightened (for dark text) just
// enough that text on it reaches ratio; the background itself when it does.
QColor WithContrast(const QColor& background, const QColor& text, double ratio);
// The colour of the frame around the control with the keyboard focus: the
// desktop's highlight where it stands out of the dialog's background by 3:1,
// else the dialog's text colour.
QColor FocusFrameColor(const QPalette& palette);
