// SPDX-License-Identifier: GPL-3.0-or-later
#include "panels/panel_fixture.h"
