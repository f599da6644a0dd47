// SPDX-License-Identifier: GPL-3.0-or-later
// The two commands that reach outside the program: the desktop's calculator
// and the help document.
#pragma once

#include <QString>
#include <QStringList>

namespace zentory::shell {

// The calculator programs looked for on PATH, in order.
QStringList calculator_candidates();

// The desktop's calculator program, or an empty string when there is none.
QString find_calculator();

// Starts the calculator as a separate process, without a shell and without
// waiting for it. Returns whether it started; failure is silent.
bool start_calculator();

// "Readme.html" beside the executable, else in the installed data folder;
// empty when neither exists.
QString help_document_path();

// Opens the help document with the desktop's viewer for its type. Returns
// whether a document was found and handed over.
bool open_help_document();

}  // namespace zentory::shell
