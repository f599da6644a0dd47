// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of a keyboard by where they stand rather than by what they type:
// with a Russian or Arabic layout active, the key that types "s" on a US
// layout types "ы" or "س", and a menu's access letter "S" is still reached
// through it, as desktop programs do.
#pragma once

#include <QChar>
#include <QString>

class QKeyEvent;

namespace zentory::shell {

// The letter, in lower case, that the key of this event types on a US
// layout, from the key's code as X11 and Wayland give it (xkb's keycodes:
// the kernel's key numbers plus 8); a null QChar for any other key, or an
// event carrying no key code.
QChar us_letter(const QKeyEvent& event);

// The access letter of a menu caption ("&Subjects": 's'), in lower case; a
// null QChar when it has none ("&&" stands for "&").
QChar access_letter(const QString& caption);

}  // namespace zentory::shell
