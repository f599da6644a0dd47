// SPDX-License-Identifier: GPL-3.0-or-later
// The fragment names the panel shown: #Picture5. Showing a panel from the
// menu adds it to the history, so Back returns to the panel before.
import { layout, panels } from './layout.js';
import { shownPanel, showPanel, startupLayout } from './panels.js';

export function showFromMenu(name, rule = true) {
    if (shownPanel() !== name) history.pushState(null, '', `#${name}`);
    showPanel(name, { rule });
}
export function showFromLocation() {
    const name = decodeURIComponent(location.hash.slice(1));
    if (name === layout.about || !panels.has(name)) startupLayout();
    else showPanel(name);
}
window.addEventListener('popstate', showFromLocation);
window.addEventListener('hashchange', showFromLocation);
