// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QString>

#include "panels/panel.h"

namespace zentory::shell {

// Each picture is decoded once, on first use, and shared by every panel that
// shows it. On a screen whose device pixel ratio is above 1 the picture drawn
// at twice the size is used: it carries a device pixel ratio of 2, so it
// covers the same place as the 1x one, sharply.
const QPixmap& picture(panels::Asset asset, qreal device_pixel_ratio = 1.0);

// What a picture shows, for screen readers: a short name, and a description
// where there is more to say (the periodic table's lists the elements period
// by period).
QString picture_name(panels::Asset asset);
QString picture_description(panels::Asset asset);

}  // namespace zentory::shell
