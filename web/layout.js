// SPDX-License-Identifier: GPL-3.0-or-later
// The panels' layout and the menu tree, which the core exports and the build
// writes into the page (web/inline.mjs), and what the page reads from them.
export const layout = JSON.parse(document.getElementById('layout').textContent);
export const panels = new Map(layout.panels.map((p) => [p.name, p]));

// Captions mark their access key with '&': the caption without it, and the key.
export function accessKey(caption) {
    const at = caption.indexOf('&');
    return at < 0 || at + 1 >= caption.length ? '' : caption[at + 1].toLowerCase();
}
export function plainCaption(caption) {
    return caption.replace('&', '');
}

export function menuCaptionOf(panelName) {
    const search = (items) => {
        for (const item of items) {
            if (item.panel === panelName) return item.caption;
            const found = item.items && search(item.items);
            if (found) return found;
        }
        return null;
    };
    return search(layout.menu) ?? panelName;
}
