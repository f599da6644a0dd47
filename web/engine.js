// SPDX-License-Identifier: GPL-3.0-or-later
// The computation core. The first view is written into the page when it is
// built (web/inline.mjs), so the menus and the first panel come up without the
// core; the core is fetched once the page has loaded, so that it does not hold
// up the first panel's pictures, or at once when a link needs it. Until it is
// ready, whatever needs it waits for it, in order.
import { loadCore, loadDrawing } from './core.js';
import { useLanguageIn } from './languages.js';
import { showLoadFailure } from './notes.js';

let core = null;
let loading = null;
let drawingModule = null;

export const pageLoaded = new Promise((resolve) => {
    if (document.readyState === 'complete') resolve();
    else window.addEventListener('load', () => resolve(), { once: true });
});

// Starts loading the core, once; the promise of it.
export function startCore() {
    if (!loading) {
        // A link had it fetched as the page began (index.html).
        // In a language other than English, the core writes in it once its
        // catalog is here.
        loading = loadCore(window.zentoryModule ?? fetch('zentory.wasm')).then((loaded) =>
            useLanguageIn(loaded).then(() => loaded)).then((loaded) => {
            core = loaded;
            performance.mark('zentory-core');
            return loaded;
        });
        loading.catch(showLoadFailure);
    }
    return loading;
}

// Runs the action once the diagram module is attached to the core: it is
// fetched the first time a diagram is shown, and only then, as most visits
// show none. The core hands it the catalog in use as it attaches, and every
// one it is given later.
export function withDrawing(ready, action) {
    drawingModule ??= loadDrawing(fetch('zentory-diagram.wasm')).then((d) => ready.attachDrawing(d));
    drawingModule.then(action, () => {});
}

// The core once it is ready, or null.
export function loadedCore() {
    return core;
}

// Runs the action with the core: at once when it is ready, else once it is.
export function withCore(action) {
    if (core) action(core);
    else startCore().then(action, () => {});
}
