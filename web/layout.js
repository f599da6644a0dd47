// SPDX-License-Identifier: GPL-3.0-or-later
// The panels' layout and the menu tree, which the core exports and the build
// writes beside the page (layout.json, web/inline.mjs). The first view is in
// the page as markup, so the layout is fetched once the page has loaded, or at
// once when the address asks for another panel; whatever needs it before then
// waits for it, in order.
import { showLoadFailure } from './notes.js';

let layoutData = null;
let byName = null;
let fetching = null;
// What the page makes of the layout fetched, in English: the page's language
// puts its texts in (languages.js).
let translateFetched = (data) => data;

// The layout fetched goes through `translation` before it is used.
export function translateLayoutsWith(translation) {
    translateFetched = translation;
}

// Starts fetching the layout, once; the promise of it.
export function startLayout() {
    // The address asked for another panel: it is on its way (index.html).
    fetching ??= (window.zentoryLayout ?? fetch('layout.json'))
        .then((response) => {
            if (!response.ok) throw new Error(`layout.json: ${response.status}`);
            return response.json();
        })
        .then((data) => {
            if (!layoutData) useLayout(translateFetched(data));
            return layoutData;
        });
    fetching.catch(showLoadFailure);
    return fetching;
}

// The layout in another language, from that language's view of the page
// (languages.js): it takes the place of the one fetched.
export function useLayout(data) {
    layoutData = data;
    byName = new Map(data.panels.map((p) => [p.name, p]));
    fetching ??= Promise.resolve(data);
}

// The layout once it is here, or null.
export function pageLayout() {
    return layoutData;
}

// A panel's layout by its name; undefined for a name no panel has, or
// before the layout is here.
export function panelLayout(name) {
    return byName?.get(name);
}

// Runs the action with the layout: at once when it is here, else once it is.
export function withLayout(action) {
    if (layoutData) action(layoutData);
    else startLayout().then(action, () => {});
}
