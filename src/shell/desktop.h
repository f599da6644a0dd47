// SPDX-License-Identifier: GPL-3.0-or-later
// The two commands that reach outside the program: the desktop's calculator
// and the help document.
#pragma once

#include <functional>

#include <QObject>
#include <QString>
#include <QStringList>

namespace zentory::shell {

// The calculator programs looked for on PATH, in order.
QStringList calculator_candidates();

// The desktop's calculator program, or an empty string when there is none.
QString find_calculator();

// Starts the calculator as a separate process, without a shell and without
// waiting for it. Returns whether it started.
bool start_calculator();

// What find_calculator() looks for, in words for a message: the programs'
// names and where they are looked for.
QString calculator_search_description();

// Where the help document is looked for, in order: beside the executable,
// then the installed data folders.
QStringList help_document_dirs();

// "Readme.html" in the first of the folders that has it; empty when none has.
QString help_document_path(const QStringList& dirs = help_document_dirs());

// Opens the help document with the desktop's viewer for its type. Returns
// whether a document was found and handed over.
//
// With `failed`, a failure of the desktop is reported to it, with the
// document's path: at once when no opener can be started, or within a few
// seconds when the opener (xdg-open) ends with an error because nothing is
// installed that opens the document. `context` ends the watch when it is
// destroyed. Without `failed` the document is handed to the desktop and
// left to it.
bool open_help_document(const QStringList& dirs = help_document_dirs(),
                        const std::function<void(const QString& path)>& failed = {},
                        QObject* context = nullptr);

// How many openers started with `failed` have not ended yet.
int watched_openers();

}  // namespace zentory::shell
