// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar: the window's menus, which the build writes into the page from
// the core's menu tree (web/markup.js), with the page's own command; the
// keyboard and the mouse as the window answers them.
import { helpPage } from './languages.js';
import { copyLink, showFromMenu } from './links.js';
import { reset } from './panels.js';
import { openWorking } from './working.js';

const COMMANDS = {
    panel: (panel) => showFromMenu(panel),
    about: (panel) => showFromMenu(panel, false),
    reset: () => reset(),
    help: () => window.open(helpPage(), '_blank', 'noopener'),
    working: () => openWorking(),
    link: () => copyLink(),
};

const menubar = document.getElementById('menubar');
let returnFocus = null;

function itemsOf(list) {
    return [...list.children].map((li) => li.firstElementChild);
}
function submenuOf(entry) {
    return entry.getAttribute('aria-haspopup') ? entry.nextElementSibling : null;
}
function listOf(entry) {
    return entry.parentElement.parentElement;
}
function onBar(entry) {
    return listOf(entry) === menubar;
}
function parentEntry(entry) {
    const list = listOf(entry);
    return list === menubar ? null : list.previousElementSibling;
}
function topEntry(entry) {
    while (!onBar(entry)) entry = parentEntry(entry);
    return entry;
}

function openMenu(entry) {
    for (const sibling of itemsOf(listOf(entry))) if (sibling !== entry) closeMenu(sibling);
    const sub = submenuOf(entry);
    if (!sub) return;
    sub.style.display = 'block';
    entry.setAttribute('aria-expanded', 'true');
}
function closeMenu(entry) {
    const sub = submenuOf(entry);
    if (!sub || entry.getAttribute('aria-expanded') !== 'true') return;
    for (const child of itemsOf(sub)) closeMenu(child);
    sub.style.display = '';
    entry.setAttribute('aria-expanded', 'false');
}
function closeAll() {
    for (const entry of itemsOf(menubar)) closeMenu(entry);
}
function anyOpen() {
    return itemsOf(menubar).some((e) => e.getAttribute('aria-expanded') === 'true');
}

// One item of the bar is in the Tab order: the one last used.
function focusEntry(entry) {
    if (onBar(entry)) {
        for (const e of itemsOf(menubar)) e.tabIndex = e === entry ? 0 : -1;
    }
    entry.focus();
}

function openAndEnter(entry, last = false) {
    openMenu(entry);
    const items = itemsOf(submenuOf(entry));
    focusEntry(last ? items[items.length - 1] : items[0]);
}

function leaveMenus() {
    closeAll();
    const target = returnFocus && document.contains(returnFocus) ? returnFocus : document.getElementById('client');
    returnFocus = null;
    target.focus({ preventScroll: true });
}

function activate(entry) {
    if (submenuOf(entry)) {
        openAndEnter(entry);
        return;
    }
    leaveMenus();
    entry.zentoryCommand();
}

function step(entry, by) {
    const items = itemsOf(listOf(entry));
    return items[(items.indexOf(entry) + by + items.length) % items.length];
}

function moveOnBar(entry, by) {
    const next = step(topEntry(entry), by);
    const wasOpen = anyOpen();
    closeAll();
    if (wasOpen) openAndEnter(next);
    else focusEntry(next);
}

function byAccessKey(entry, key) {
    return itemsOf(listOf(entry)).find((e) => e.dataset.key === key.toLowerCase());
}

function onMenuKey(event) {
    const entry = event.target.closest('[role="menuitem"]');
    if (!entry || event.ctrlKey || event.metaKey) return;
    const bar = onBar(entry);
    let handled = true;
    // Right to left, the bar runs from the right and submenus open leftwards.
    let key = event.key;
    if (document.documentElement.dir === 'rtl' && (key === 'ArrowLeft' || key === 'ArrowRight')) {
        key = key === 'ArrowLeft' ? 'ArrowRight' : 'ArrowLeft';
    }
    switch (key) {
    case 'ArrowRight':
        if (!bar && submenuOf(entry)) openAndEnter(entry);
        else moveOnBar(entry, 1);
        break;
    case 'ArrowLeft':
        if (!bar && !onBar(parentEntry(entry))) {
            const parent = parentEntry(entry);
            closeMenu(parent);
            focusEntry(parent);
        } else {
            moveOnBar(entry, -1);
        }
        break;
    case 'ArrowDown':
        if (bar) openAndEnter(entry);
        else focusEntry(step(entry, 1));
        break;
    case 'ArrowUp':
        if (bar) openAndEnter(entry, true);
        else focusEntry(step(entry, -1));
        break;
    case 'Home':
    case 'End': {
        const items = itemsOf(listOf(entry));
        focusEntry(event.key === 'Home' ? items[0] : items[items.length - 1]);
        break;
    }
    case 'Enter':
    case ' ':
        activate(entry);
        break;
    case 'Escape':
        if (bar) {
            leaveMenus();
        } else {
            const parent = parentEntry(entry);
            closeMenu(parent);
            focusEntry(parent);
        }
        break;
    case 'Tab':
        closeAll();
        handled = false;
        break;
    default: {
        const match = event.key.length === 1 && !event.altKey && byAccessKey(entry, event.key);
        if (match) activate(match);
        else handled = false;
    }
    }
    if (handled) {
        event.preventDefault();
        event.stopPropagation();
    }
}

// The items of the menu bar carry out their commands: those it has now, once
// each (the bar is written again in another language).
export function bindMenuEntries() {
    for (const entry of menubar.querySelectorAll('[role="menuitem"]')) {
        const command = COMMANDS[entry.dataset.command];
        if (!command || entry.zentoryCommand) continue;
        entry.addEventListener('click', () => activate(entry));
        entry.zentoryCommand = () => command(entry.dataset.panel);
    }
}

export function startMenuBar() {
    bindMenuEntries();
    menubar.addEventListener('keydown', onMenuKey);
    menubar.addEventListener('focusin', (event) => {
        if (!menubar.contains(event.relatedTarget) && event.relatedTarget) {
            returnFocus = event.relatedTarget;
        }
    });
    menubar.addEventListener('click', (event) => {
        const entry = event.target.closest('[role="menuitem"]');
        if (!entry || !onBar(entry)) return;
        if (entry.getAttribute('aria-expanded') === 'true') {
            closeMenu(entry);
            focusEntry(entry);
        } else {
            openMenu(entry);
            focusEntry(entry);
        }
    });
    menubar.addEventListener('mouseover', (event) => {
        const entry = event.target.closest('[role="menuitem"]');
        if (!entry) return;
        if (onBar(entry)) {
            if (anyOpen() && entry.getAttribute('aria-expanded') !== 'true') {
                closeAll();
                openMenu(entry);
                focusEntry(entry);
            }
            return;
        }
        focusEntry(entry);
        if (submenuOf(entry)) openMenu(entry);
        else for (const sibling of itemsOf(listOf(entry))) closeMenu(sibling);
    });
    document.addEventListener('pointerdown', (event) => {
        if (!menubar.contains(event.target)) closeAll();
    });
    // Alt and an access key opens a menu of the bar; F10 reaches the bar.
    document.addEventListener('keydown', (event) => {
        if (event.key === 'F10' && !event.altKey && !event.ctrlKey && !event.shiftKey) {
            event.preventDefault();
            focusEntry(itemsOf(menubar)[0]);
            return;
        }
        if (!event.altKey || event.ctrlKey || event.metaKey || event.key.length !== 1) return;
        const entry = itemsOf(menubar).find((e) => e.dataset.key === event.key.toLowerCase());
        if (!entry) return;
        event.preventDefault();
        if (!menubar.contains(document.activeElement)) returnFocus = document.activeElement;
        closeAll();
        openAndEnter(entry);
    });
}
