// SPDX-License-Identifier: GPL-3.0-or-later
// The language of the page: the one the page began in (chosen before the
// page is read, from the choice kept in this browser or the browser's
// languages; index.html), or the one chosen under the window, kept in this
// browser. English is the page as built. Every other language has, beside
// the page, its view (lang/LANG.js, which sets window.zentoryView: the page's
// own texts and the panels' layout in that language, which the build writes
// with the core and the language's catalog, web/languages.mjs) and its
// catalog for the core (lang/LANG.mo), which writes the working and every
// note in it. Each is fetched when the language is first used; the view of
// the language the page begins in is read with the page (index.html).
import { loadedCore } from './engine.js';
import { useLayout } from './layout.js';
import { menuMarkup, pageMenu } from './markup.js';
import { bindMenuEntries } from './menus.js';
import { message, useMessages } from './messages.js';
import { showNote } from './notes.js';
import { relabelNumberFormats } from './number-format.js';
import { rebuildPanels } from './panels.js';
import { showWorking } from './working.js';

const LANGUAGE_KEY = 'zentory.language';
const languageSelect = document.getElementById('language');

// The page's language: "" for English.
let pageLanguageCode = window.zentoryLanguage ?? '';
// The page's help document in that language.
let helpDocument = 'Readme.html';
// The language the core writes in, and its catalog on its way.
let coreLanguage = '';
const catalogs = new Map();
let englishLayout = null;

// The page's language, "" for English.
export function pageLanguage() {
    return pageLanguageCode;
}

// The help document in the page's language, or the English one.
export function helpPage() {
    return helpDocument;
}

function fetchJson(file) {
    return fetch(file).then((response) => {
        if (!response.ok) throw new Error(`${file}: ${response.status}`);
        return response.json();
    });
}

// A language's view: its script sets window.zentoryView.
function languageView(code) {
    if (!code) {
        englishLayout ??= fetchJson('layout.json');
        return englishLayout.then((layout) => ({ language: '', messages: null, layout, help: 'Readme.html' }));
    }
    return new Promise((resolve, reject) => {
        const script = document.createElement('script');
        script.src = `lang/${code}.js`;
        script.onload = () => {
            script.remove();
            if (window.zentoryView?.language === code) resolve(window.zentoryView);
            else reject(new Error(`lang/${code}.js: no view`));
        };
        script.onerror = () => {
            script.remove();
            reject(new Error(`lang/${code}.js could not be loaded`));
        };
        document.head.append(script);
    });
}

function catalogOf(code) {
    if (!catalogs.has(code)) {
        const bytes = fetch(`lang/${code}.mo`).then((response) => {
            if (!response.ok) throw new Error(`lang/${code}.mo: ${response.status}`);
            return response.arrayBuffer();
        });
        bytes.catch(() => catalogs.delete(code));
        catalogs.set(code, bytes);
    }
    return catalogs.get(code);
}

function languageName(code) {
    return [...languageSelect.options].find((o) => o.value === code)?.textContent ?? code;
}

function cannotLoad(code, error) {
    console.warn(error);
    showNote(message('languageFailed', { language: languageName(code) }));
}

// The core writes in the page's language: its catalog is fetched the first
// time. Nothing to do for English, which the core starts in. Resolves once
// the core writes in it, or in English where its catalog cannot be had.
export function useLanguageIn(core) {
    const code = pageLanguageCode;
    if (code === coreLanguage) return Promise.resolve();
    const bytes = code ? catalogOf(code) : Promise.resolve(new ArrayBuffer(0));
    return bytes.then((b) => {
        if (code !== pageLanguageCode) return useLanguageIn(core);
        if (!core.useCatalog(code, new Uint8Array(b))) throw new Error(`lang/${code}.mo is no catalog`);
        coreLanguage = code;
        return undefined;
    }).catch((error) => cannotLoad(code, error));
}

// The page's frame in the view's language: its direction, its own texts, the
// menu bar and the layout every panel is built from.
function applyView(view) {
    useMessages(view.messages);
    useLayout(view.layout);
    helpDocument = view.help;
    const html = document.documentElement;
    html.lang = view.language ? view.language.replace('_', '-') : 'en';
    html.dir = view.layout.rightToLeft ? 'rtl' : 'ltr';
    document.querySelector('meta[name="description"]').content = message('pageDescription');
    document.querySelector('link[rel="manifest"]').href =
        view.language ? `lang/${view.language}.webmanifest` : 'manifest.webmanifest';
    document.getElementById('menus').setAttribute('aria-label', message('menuBar'));
    document.getElementById('diagram').setAttribute('aria-label', message('diagramRegion'));
    document.getElementById('working-text').setAttribute('aria-label', message('workingRegion'));
    document.querySelector('label[for="number-format"]').textContent = message('numberFormat');
    document.querySelector('label[for="language"]').textContent = message('language');
    document.getElementById('menubar').innerHTML = menuMarkup(pageMenu(view.layout.menu));
    bindMenuEntries();
    rebuildPanels();
    relabelNumberFormats();
    showWorking();
}

// Before the page starts: the first view in the language the page began in,
// whose view was read with the page; English where it could not be had.
export function startInLanguage() {
    const code = pageLanguageCode;
    const view = window.zentoryView;
    if (view?.language === code) {
        applyView(view);
    } else {
        pageLanguageCode = '';
        document.documentElement.lang = 'en';
        document.documentElement.dir = 'ltr';
        cannotLoad(code, new Error(`lang/${code}.js could not be loaded`));
    }
    languageSelect.value = pageLanguageCode || 'en';
    document.documentElement.classList.remove('translating');
}

// The user chooses another language: the page takes it at once, with the
// fields as they are; the choice is kept in this browser.
function changeLanguage() {
    const code = languageSelect.value === 'en' ? '' : languageSelect.value;
    try {
        localStorage.setItem(LANGUAGE_KEY, code || 'en');
    } catch {
        // Not remembered, but in force for this visit.
    }
    languageView(code).then((view) => {
        if ((languageSelect.value === 'en' ? '' : languageSelect.value) !== code) return;
        pageLanguageCode = code;
        applyView(view);
        const core = loadedCore();
        if (core) useLanguageIn(core).then(showWorking);
    }, (error) => {
        languageSelect.value = pageLanguageCode || 'en';
        cannotLoad(code, error);
    });
}

languageSelect.addEventListener('change', changeLanguage);
