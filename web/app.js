// SPDX-License-Identifier: GPL-3.0-or-later
// The page: the window's menus and panels from the layout the core exports,
// each panel's computation run in the core when Enter is pressed in one of its
// fields, links to problems, and the chosen number format. Each concern has a
// module of its own; the build writes them all into the page, with the menu
// bar and the first view as markup (web/inline.mjs).
import { pageLoaded, startCore } from './engine.js';
import { addLanguageOptions, startInLanguage } from './languages.js';
import { startLayout } from './layout.js';
import { showFromStart } from './links.js';
import { startMenuBar } from './menus.js';
import { settleNumberFormat } from './number-format.js';
import { finishStart, shownPanel, view } from './panels.js';
import { fit } from './sizing.js';

// The first field of the panel shown takes the focus, unless the user has
// put it somewhere already.
function focusFirstField() {
    const client = document.getElementById('client');
    if (document.activeElement !== document.body && document.activeElement !== client) return;
    (view(shownPanel()).inputs[0] ?? client).focus({ preventScroll: true });
}

// The page at work: its menus, the panel the address asks for, and what
// comes once the page has loaded.
function start() {
    startMenuBar();
    fit();
    // The panel the address asks for; a link waits for the core, which it loads
    // at once.
    showFromStart().then(() => {
        document.documentElement.classList.remove('elsewhere');
        performance.mark('zentory-ready');
        finishStart();
        if (document.readyState === 'complete') focusFirstField();
    });
    // Once the page has loaded, in a task of its own after the load event: the
    // first panel's first field takes the focus (a focus before the page is drawn
    // would make the browser lay it out at once, and may not be taken); the
    // language selector gets its options (languages.js); the number format is
    // settled; the layout and the core are loaded; and the
    // service worker is registered, which keeps the page for offline use, so that
    // its downloads never compete with the first visit's.
    pageLoaded.then(() => new Promise((resolve) => setTimeout(resolve, 0))).then(() => {
        addLanguageOptions();
        focusFirstField();
        setTimeout(settleNumberFormat, 0);
        if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => {});
        // Marked for the tests once every panel shows and Enter computes at once.
        Promise.all([startCore(), startLayout()]).then(() => {
            document.documentElement.dataset.ready = 'true';
        }, () => {});
    });
}
// In another language, the first view takes it first (its view was read
// with the page, index.html).
if (window.zentoryLanguage) startInLanguage();
start();
