// SPDX-License-Identifier: GPL-3.0-or-later
// What the address says. Its part after '#' names the panel shown (#Picture5)
// or holds a problem: a panel with numbers for some of its fields, and maybe
// an Enter (#Picture9&ap3a=7&ap3b=5&ap3x=70&enter=ap3a). The core reads such
// a link and writes one for the panel shown, in the same form as the desktop
// program and zentory-cli. Showing a panel from the menu adds it to the
// history: Back and Forward move between the panels shown and refill nothing.
import { startCore, withCore } from './engine.js';
import { pageLayout, panelLayout, startLayout, withLayout } from './layout.js';
import { message } from './messages.js';
import { hideNote, showNote } from './notes.js';
import { settleNumberFormat, withNumberFormat } from './number-format.js';
import { prepare, sendFields, shownPanel, showPanel, startupLayout, takeFields } from './panels.js';
import { showWorking } from './working.js';

// The address the page has last answered, so that the events of one change
// of address (popstate and hashchange) show it once.
let answered = null;

function show(name) {
    if (name === pageLayout().about) startupLayout();
    else showPanel(name);
}

// Marks the history entry with the panel it shows.
function remember(name) {
    history.replaceState({ zentoryPanel: name }, '', location.href);
    answered = location.href;
}

// A fragment that is just a panel's name needs no core to show.
function panelNamed(fragment) {
    return fragment === '' ? pageLayout().about : panelLayout(fragment)?.name;
}

// Opens the link in the address: its panel, its numbers in the fields, its
// Enter, and a note on what was left out. Resolves once it is shown.
function openLink() {
    const href = location.href;
    // The module, the number format the numbers are shown in and the layout
    // the panel is built from, all on their way at once.
    return Promise.all([startCore(), settleNumberFormat(), startLayout()]).then(([core]) =>
        withNumberFormat(core, () => {
            if (location.href !== href) return;
            sendFields(core);
            const { panel, note } = core.openLink(href);
            show(panel);
            takeFields(core, panel);
            showWorking();
            showNote(note);
            remember(panel);
        }), () => {});
}

// The page as the address asks at start: the About panel it comes with, or
// another panel once the layout is here, or a link once the core is ready
// (both are fetched at once for it). Resolves once the panel is shown.
export function showFromStart() {
    // An address that names a panel is shown again as it is on Back and
    // Forward; only a link's entry is marked, so that it is not opened again.
    answered = location.href;
    const fragment = location.hash.slice(1);
    if (fragment === '' || fragment === shownPanel()) return Promise.resolve();
    // A fragment that is no panel's name is a link: the module is compiled and
    // the number format read while the layout is on its way.
    if (!/^\w+$/.test(fragment)) {
        startCore().catch(() => {});
        settleNumberFormat();
    }
    return startLayout().then(() => {
        const name = panelNamed(fragment);
        if (!name) {
            // The panel a link names first, built while the module comes.
            prepare(fragment.split('&')[0]);
            return openLink();
        }
        showPanel(name);
        return undefined;
    }, () => {});
}

// The address changed: Back or Forward to a panel shown before, or a new
// link followed or typed.
function answer() {
    if (location.href === answered) return;
    if (!pageLayout()) {
        withLayout(answer);
        return;
    }
    const known = history.state?.zentoryPanel;
    if (known && panelLayout(known)) {
        answered = location.href;
        show(known);
        return;
    }
    hideNote();
    const name = panelNamed(location.hash.slice(1));
    if (name) {
        show(name);
        remember(name);
    } else {
        answered = location.href;
        openLink();
    }
}
window.addEventListener('popstate', answer);
window.addEventListener('hashchange', answer);

export function showFromMenu(name, rule = true) {
    if (shownPanel() !== name) {
        history.pushState({ zentoryPanel: name }, '', `#${name}`);
        answered = location.href;
    }
    showPanel(name, { rule });
}

// Tools › Copy link to this problem: the link to the panel shown with the
// numbers in its fields, on the clipboard, or in a field to copy by hand
// where the browser refuses.
export function copyLink() {
    withCore((core) => withNumberFormat(core, () => {
        const panel = shownPanel();
        sendFields(core, panel);
        const link = location.href.split('#')[0] + core.link(panel);
        const byHand = () => showNote(message('copyByHand'), { link });
        if (!navigator.clipboard?.writeText) {
            byHand();
            return;
        }
        navigator.clipboard.writeText(link).then(() => showNote(message('linkCopied', { link })), byHand);
    }));
}
