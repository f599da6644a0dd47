// SPDX-License-Identifier: GPL-3.0-or-later
// The panels' layout and the menu tree, which the core exports and the build
// writes into the page (web/inline.mjs). The first view is written into the
// page as markup, so the layout is read only once something else is shown.
let parsed = null;
let byName = null;

export function pageLayout() {
    if (!parsed) {
        parsed = JSON.parse(document.getElementById('layout').textContent);
        byName = new Map(parsed.panels.map((p) => [p.name, p]));
    }
    return parsed;
}

// A panel's layout by its name, or undefined.
export function panelLayout(name) {
    pageLayout();
    return byName.get(name);
}
