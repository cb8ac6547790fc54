#pragma once
// What assistive tools hear as the name of a group box. Qt names any widget
// inside a group box after that box's title, a box within a box included, so
// a radio group inside a captioned box took its parent's caption and an
// uncaptioned box the caption of the box around it. Here every group box is
// named by its own caption as shown, and has no name when it has none.

#include <QString>

namespace tavrune {

// The caption as the user reads it: a single "&" only marks the letter of an
// Alt shortcut, "&&" stands for one "&".
QString withoutMnemonic(const QString& caption);

// Installs the naming for every group box of the process; a second call does
// nothing. Must come before an assistive tool first asks for a box.
void installGroupBoxNames();

}  // namespace tavrune
