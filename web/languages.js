// SPDX-License-Identifier: GPL-3.0-or-later
// The language of the page: the one the page began in (chosen before the
// page is read, from the choice kept in this browser or the browser's
// languages; index.html), or the one chosen under the window, kept in this
// browser. English is the page as built. Every other language has one file
// beside the page (lang/LANG.js, which sets window.zentoryView; written by
// web/languages.mjs, read by web/translations.js): every message of its
// catalog once, from which the page takes its own texts and the panels'
// layout, and the core its catalog for the working and every note. It is
// fetched when the language is first used; that of the language the page
// begins in is read with the page (index.html), and its first view shown in
// it at once.
import { loadedCore } from './engine.js';
import { fitCaptions } from './fit.js';
import { startLayout, translateLayoutsWith, useLayout } from './layout.js';
import { menuMarkup, pageMenu, panelMarkup, workingBefore, workingTitle } from './markup.js';
import { bindMenuEntries } from './menus.js';
import { message, useMessages } from './messages.js';
import { showNote } from './notes.js';
import { relabelNumberFormats } from './number-format.js';
import { rebuildPanels } from './panels.js';
import { catalogBytes, translatedLayout } from './translations.js';
import { showWorking } from './working.js';

const LANGUAGE_KEY = 'zentory.language';
const languageSelect = document.getElementById('language');

// The page's language: "" for English.
let pageLanguageCode = window.zentoryLanguage ?? '';
// The page's help document in that language.
let helpDocument = 'Readme.html';
// The language the core writes in.
let coreLanguage = '';
// Each language's file once fetched (its window.zentoryView), by code.
const languageFiles = new Map();
// The English layout, as fetched; the page uses it in the page's language.
let englishLayout = null;
translateLayoutsWith((layout) => {
    englishLayout = layout;
    const language = languageFiles.get(pageLanguageCode);
    return language ? translatedLayout(layout, language) : layout;
});

// The page's language, "" for English.
export function pageLanguage() {
    return pageLanguageCode;
}

// The help document in the page's language, or the English one.
export function helpPage() {
    return helpDocument;
}

// A language's file: its script sets window.zentoryView.
function languageFile(code) {
    if (languageFiles.has(code)) return Promise.resolve(languageFiles.get(code));
    return new Promise((resolve, reject) => {
        const script = document.createElement('script');
        script.src = `lang/${code}.js`;
        script.onload = () => {
            script.remove();
            if (window.zentoryView?.language !== code) {
                reject(new Error(`lang/${code}.js: no texts`));
                return;
            }
            languageFiles.set(code, window.zentoryView);
            resolve(window.zentoryView);
        };
        script.onerror = () => {
            script.remove();
            reject(new Error(`lang/${code}.js could not be loaded`));
        };
        document.head.append(script);
    });
}

// The page's own texts in a language, by id (English for one it lacks).
function pageMessages(language) {
    return Object.fromEntries(Object.entries(language.messages).map(([id, at]) => [id, language.texts[at]]));
}

// The selector's options come with the page as a template, and join the
// selector once the page shows (or the one of the language the page begins
// in, at once): laid out with the first view, their names in Arabic,
// Devanagari and Chinese letters would have the browser find and load those
// scripts' fonts before the page first shows.
export function addLanguageOptions(only = null) {
    const template = document.getElementById('language-options');
    if (!template) return;
    const value = languageSelect.value;
    for (const option of [...template.content.children]) {
        if (only === null || option.value === only) languageSelect.append(option);
    }
    if (only === null) {
        // In the template's order, whichever came first.
        const order = [...languageSelect.options].sort((a, b) =>
            (a.value !== 'en') - (b.value !== 'en') || a.dataset.order - b.dataset.order);
        languageSelect.append(...order);
        languageSelect.value = value;
        template.remove();
    }
}

function languageName(code) {
    addLanguageOptions();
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
    const file = code ? languageFile(code) : Promise.resolve(null);
    return file.then((language) => {
        if (code !== pageLanguageCode) return useLanguageIn(core);
        if (!core.useCatalog(code, language ? catalogBytes(language) : new Uint8Array(0))) {
            throw new Error(`lang/${code}.js holds no catalog`);
        }
        coreLanguage = code;
        return undefined;
    }).catch((error) => cannotLoad(code, error));
}

// The page's frame in a language (null for English): its direction, its own
// texts and the menu bar.
function applyFrame(language, menu) {
    useMessages(language ? pageMessages(language) : null);
    helpDocument = language?.help ?? 'Readme.html';
    const html = document.documentElement;
    html.lang = language ? language.language.replace('_', '-') : 'en';
    html.dir = language?.rightToLeft ? 'rtl' : 'ltr';
    document.querySelector('meta[name="description"]').content = message('pageDescription');
    // The manifest, for installing the page, once the page has loaded.
    const manifest = () => {
        document.querySelector('link[rel="manifest"]').href =
            language ? `lang/${language.language}.webmanifest` : 'manifest.webmanifest';
    };
    if (document.readyState === 'complete') manifest();
    else window.addEventListener('load', manifest, { once: true });
    document.getElementById('menus').setAttribute('aria-label', message('menuBar'));
    document.getElementById('diagram').setAttribute('aria-label', message('diagramRegion'));
    document.getElementById('working-text').setAttribute('aria-label', message('workingRegion'));
    document.querySelector('label[for="number-format"]').textContent = message('numberFormat');
    document.querySelector('label[for="language"]').textContent = message('language');
    document.getElementById('menubar').innerHTML = menuMarkup(pageMenu(menu));
    relabelNumberFormats();
}

// Before the page starts: the first view (the menu bar and the About panel)
// in the language the page began in, whose file was read with the page, as
// the build wrote it in English; English where the file could not be had.
// The rest of the layout comes as it does in English, and is translated then.
export function startInLanguage() {
    const code = pageLanguageCode;
    const language = window.zentoryView;
    if (language?.language === code) {
        languageFiles.set(code, language);
        const first = translatedLayout(language.first, language, language.firstSlots);
        const about = first.panels[0];
        applyFrame(language, first.menu);
        const client = document.getElementById('client');
        client.querySelector(`#${about.name}`).outerHTML = panelMarkup(about, first.menu, { hidden: false });
        fitCaptions(client.querySelector(`#${about.name}`), about, first.captionFloorPercent);
        document.querySelector('#working summary').textContent = message('workingOf', { panel: workingTitle(about, first.menu) });
        document.getElementById('working-text').textContent = workingBefore(about);
    } else {
        pageLanguageCode = '';
        document.documentElement.lang = 'en';
        document.documentElement.dir = 'ltr';
        cannotLoad(code, new Error(`lang/${code}.js could not be loaded`));
    }
    addLanguageOptions(pageLanguageCode);
    languageSelect.value = pageLanguageCode || 'en';
    document.documentElement.classList.remove('translating');
}

// The user chooses another language: the page takes it at once, with the
// fields as they are, and the working of their last Enter in it; the choice
// is kept in this browser.
function changeLanguage() {
    const code = languageSelect.value === 'en' ? '' : languageSelect.value;
    try {
        localStorage.setItem(LANGUAGE_KEY, code || 'en');
    } catch {
        // Not remembered, but in force for this visit.
    }
    Promise.all([code ? languageFile(code) : null, startLayout()]).then(([language]) => {
        if ((languageSelect.value === 'en' ? '' : languageSelect.value) !== code) return;
        pageLanguageCode = code;
        const layout = language ? translatedLayout(englishLayout, language) : englishLayout;
        applyFrame(language, layout.menu);
        useLayout(layout);
        bindMenuEntries();
        rebuildPanels();
        showWorking();
        const core = loadedCore();
        if (core) useLanguageIn(core).then(showWorking);
    }, (error) => {
        languageSelect.value = pageLanguageCode || 'en';
        cannotLoad(code, error);
    });
}

languageSelect.addEventListener('change', changeLanguage);

// The language the page is in is kept offline with the page: its file, read
// before a service worker kept the page (or by an earlier one, whose files
// go with it), is asked for again through the one that takes the page over,
// which keeps whatever of lang/ passes through it.
if ('serviceWorker' in navigator) {
    navigator.serviceWorker.addEventListener('controllerchange', () => {
        if (pageLanguageCode) fetch(`lang/${pageLanguageCode}.js`).catch(() => {});
    });
}
