// SPDX-License-Identifier: GPL-3.0-or-later
// The computation core. The page's script and the layout are written into the
// page when it is built (web/inline.mjs), so the menus and the first panel
// come up without the core. The core is fetched once the page has loaded, so
// that it does not hold up the first panel's pictures; until it is ready,
// whatever needs it waits for it, in order.
import { message } from './messages.js';

let core = null;
export const pageLoaded = new Promise((resolve) => {
    if (document.readyState === 'complete') resolve();
    else window.addEventListener('load', () => resolve(), { once: true });
});
export const coreReady = pageLoaded
    .then(() => import('./core.js'))
    .then(({ loadCore }) => loadCore(fetch('zentory.wasm')))
    .then((loaded) => {
        core = loaded;
        performance.mark('zentory-core');
        return loaded;
    });
coreReady.catch((error) => {
    console.error(error);
    const status = document.createElement('p');
    status.id = 'status';
    status.setAttribute('role', 'alert');
    status.textContent = message('coreFailed');
    document.getElementById('client').prepend(status);
});

// The core once it is ready, or null.
export function loadedCore() {
    return core;
}

export function withCore(action) {
    if (core) action(core);
    else coreReady.then(action, () => {});
}
