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

// Where the help document is looked for, in order: beside the executable,
// then the installed data folders.
QStringList help_document_dirs();

// "Readme.html" in the first of the folders that has it; empty when none has.
QString help_document_path(const QStringList& dirs = help_document_dirs());

// Opens the help document with the desktop's viewer for its type. Returns
// whether a document was found and handed over.
bool open_help_document(const QStringList& dirs = help_document_dirs());

}  // namespace zentory::shell
