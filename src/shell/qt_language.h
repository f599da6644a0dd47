// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's side of the language in use (i18n::language()): Qt's own texts, such
// as a field's context menu and the standard buttons, from Qt's translations,
// and the direction of the menus and window chrome.
#pragma once

class QCoreApplication;

namespace zentory::shell {

// Loads Qt's translation of the language in use, when there is one, and
// sets the application's layout direction right to left for a language
// written that way. English leaves Qt as it is (and -reverse working).
void use_language_in_qt(QCoreApplication& app);

// Removes what use_language_in_qt installed, for the tests.
void drop_language_in_qt(QCoreApplication& app);

}  // namespace zentory::shell
