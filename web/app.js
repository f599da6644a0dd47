// SPDX-License-Identifier: GPL-3.0-or-later
// The page: the menu bar and every panel built from the layout the core
// exports, each panel's computation run in the core when Enter is pressed in
// one of its fields, and the chosen number format. Each concern has a module
// of its own; the build writes them all into the page (web/inline.mjs).
import { coreReady, pageLoaded } from './engine.js';
import { showFromLocation } from './links.js';
import { buildMenuBar } from './menus.js';
import { settleNumberFormat } from './number-format.js';
import { finishStart, shownPanel, startupLayout, view } from './panels.js';

buildMenuBar();
document.getElementById('status').remove();
if (location.hash.length > 1) showFromLocation();
else startupLayout();
performance.mark('zentory-ready');
finishStart();
// Once the page has loaded: the first panel's first field takes the focus,
// unless the user has put it somewhere already (a focus before the page is
// drawn would make the browser lay it out at once, and may not be taken); the
// number format is settled; and the service worker is registered, which keeps
// the page for offline use, so that its downloads never compete with the
// first visit's.
pageLoaded.then(() => {
    if (document.activeElement === document.body) {
        (view(shownPanel()).inputs[0] ?? document.getElementById('client')).focus({ preventScroll: true });
    }
    setTimeout(settleNumberFormat, 0);
    if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => {});
});
// Marked for the tests once Enter computes at once.
coreReady.then(() => {
    document.documentElement.dataset.ready = 'true';
});
