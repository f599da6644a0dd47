// SPDX-License-Identifier: GPL-3.0-or-later
// Narrow screens. The window is never scaled down, so that the browser's zoom
// enlarges its text as it does the rest of the page: a panel wider than the
// page scrolls inside the window. On a phone a narrower panel grows to the
// width the page has, at most to twice its size. A page wider than a phone
// needs no measuring, which would lay the page out at once rather than when
// the browser next draws it.
const PHONE = 600;
const LARGEST = 2;
const clientArea = document.getElementById('client');
const windowBox = document.getElementById('window');

export function fit() {
    clientArea.style.zoom = '';
    if (!window.matchMedia(`(max-width: ${PHONE}px)`).matches) return;
    const width = parseFloat(clientArea.style.width);
    const frame = windowBox.offsetWidth - windowBox.clientWidth;
    const room = document.documentElement.clientWidth - frame;
    const scale = Math.min(LARGEST, Math.floor((100 * room) / width) / 100);
    if (scale > 1) clientArea.style.zoom = String(scale);
}
window.addEventListener('resize', fit);
