// SPDX-License-Identifier: GPL-3.0-or-later
// Narrow screens: the window scales down to the width of the page. It is as
// wide as its client area or its menu bar (some 200 pixels), so a page wider
// than both with room to spare needs no measuring, which would lay the page
// out at once rather than when the browser next draws it.
import { panels } from './layout.js';
import { shownPanel } from './panels.js';

const ROOMY = 480;
const windowBox = document.getElementById('window');
const frame = document.getElementById('frame');

export function fit() {
    const shown = shownPanel();
    const needed = Math.max(shown ? panels.get(shown).client.w : 0, ROOMY) + 40;
    windowBox.style.transform = '';
    if (window.matchMedia(`(min-width: ${needed}px)`).matches) {
        frame.style.width = '';
        frame.style.height = '';
        return;
    }
    const width = windowBox.offsetWidth;
    const height = windowBox.offsetHeight;
    const room = document.documentElement.clientWidth;
    const scale = Math.min(1, room / width);
    if (scale < 1) windowBox.style.transform = `scale(${scale})`;
    frame.style.width = `${Math.floor(width * scale)}px`;
    frame.style.height = `${Math.ceil(height * scale)}px`;
}
window.addEventListener('resize', fit);
