// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>

#include "panels/panel.h"

namespace zentory::shell {

// Each picture is decoded once, on first use, and shared by every panel that
// shows it.
const QPixmap& picture(panels::Asset asset);

}  // namespace zentory::shell
