#pragma once

#include "platform/dialog/dialog_template.h"

#include <QString>
#include <vector>

class QWidget;

// What screen readers learn about a dialog's controls.

// Ties each input control to the labels standing directly before it in the
// template: they become its buddies; the one with an access key names it (the
// first one when none has), the others describe it; a control with a name of its own in the
// template takes that name, and its labels only describe it. widgets[i] is the control made for
// controls[i].
void TieLabels(const std::vector<DlgControl>& controls, const std::vector<QWidget*>& widgets);

// A label's text as a screen reader says it: without the "&" that marks its
// Alt key ("&&" stands for one "&").
QString WithoutMnemonic(const QString& text);
// Whether a text marks an Alt key with "&".
bool HasMnemonic(const QString& text);

// Combo boxes of the program's dialogs, and others the program gives a name,
// are named by their labels, as every other control is, rather than by the
// item they show; the item is their value. Installed once, before the first
// dialog is made.
void InstallDialogAccessibility();
