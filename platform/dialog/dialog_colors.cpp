/*
 * Builds a fresh palette by value on each request from two file-wide colours, so changing those
 * colours affects only palettes requested afterwards and a dialog already holding one keeps its
 * look.
 */
#include "platform/dialog/dialog_colors.h"

#include <QApplication>

namespace {

QColor g_background(192, 192, 192);
QColor g_text(Qt::black);

} // namespace

void SetDialogColors(const QColor& background, const QColor& text) {
    g_background = background;
    g_text = text;
}

QPalette DialogPalette() {
    // Bevels and the other derived colours follow from the background; a
    // selection looks as on the rest of the desktop.
    const QPalette desktop = QApplication::palette();
    // This constructor fills all three colour groups, so it has to come before the setColor calls
    // that replace single roles.
    QPalette p(g_background, g_background);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::WindowText, g_text);
        p.setColor(group, QPalette::ButtonText, g_text);
        p.setColor(group, QPalette::Text, g_text);
        p.setColor(group, QPalette::Base, Qt::white);
        p.setColor(group, QPalette::AlternateBase, QColor(240, 240, 240));
        p.setColor(group, QPalette::ToolTipBase, QColor(255, 255, 220));
        p.setColor(group, QPalette::ToolTipText, Qt::black);
        p.setColor(group, QPalette::PlaceholderText, QColor(128, 128, 128));
        p.setColor(group, QPalette::Highlight, desktop.color(group, QPalette::Highlight));
        p.setColor(group, QPalette::HighlightedText,
                   desktop.color(group, QPalette::HighlightedText));
        p.setColor(group, QPalette::Link, QColor(0, 0, 255));
    }
    const QColor greyed(128, 128, 128);
    // The loop above leaves Disabled out; its text would otherwise keep colours derived from the
    // background.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        p.setColor(QPalette::Disabled, role, greyed);
    }
    // A disabled box takes the dialog's background instead of white.
    p.setColor(QPalette::Disabled, QPalette::Base, g_background);
    return p;
}
