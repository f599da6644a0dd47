// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the page itself shows, in one place: the texts of the page's
// frame, its notes and messages, and the caption of its own command.
// Captions, menu items, notes on links and the working come from the core. A
// text is a whole sentence with named placeholders ("{field}"). No DOM here:
// the build writes the frame's texts into the page (web/inline.mjs).
//
// The texts are English; xgettext extracts them (keywords N_ and NC_) into
// the message template with the core's, and the build translates them with
// the same catalogs, through the core, into each language's view of the page
// (web/languages.mjs). The page then uses that language's texts
// (useMessages).
const N_ = (text) => ({ text });
const NC_ = (context, text) => ({ context, text });
const MESSAGES = {
    // The page's frame, written in when the page is built.
    // TRANSLATORS: the web page's description, for search engines and links.
    pageDescription: N_('Sixteen calculators for school mathematics and physics, and the periodic table. Works offline.'),
    // TRANSLATORS: the web page's description when it is installed as an app.
    appDescription: N_('Sixteen calculators for school mathematics and physics, and the periodic table.'),
    // TRANSLATORS: the web page's selector of how numbers are written.
    numberFormat: N_('Number format'),
    // TRANSLATORS: the web page's selector of the language of its texts.
    language: N_('Language'),
    // TRANSLATORS: your language's name, written in your language, as the web
    // page's language selector lists it ("Deutsch", "Español", "日本語").
    languageName: NC_('the name of this language, in itself', 'English'),
    workingRegion: N_('Working of the last Enter'),
    diagramRegion: N_('Diagram of the last Enter'),
    noScript: N_('Zentory\'s calculators need JavaScript.'),
    // TRANSLATORS: the accessible name of the web page's menu bar.
    menuBar: N_('Menu'),
    // TRANSLATORS: a button that closes a note on the web page.
    closeNote: N_('Close'),
    // Messages.
    coreFailed: N_('The calculators could not be loaded. Reload the page to try again.'),
    // TRANSLATORS: the web page could not load the texts of the language
    // chosen (for example while offline); {language} is that language's name.
    languageFailed: N_('The texts in {language} could not be loaded, so the page stays in English. Reload the page to try again.'),
    periodicTable: N_('Periodic table of the elements, coloured by block'),
    noCalculation: N_('This panel has no calculation.'),
    beforeEnter: N_('Type the values you know and press Enter: the working of each Enter shows here.'),
    // The working's first line and its box's title, as the window has them.
    enterIn: N_('Enter in {quantity} ({field})'),
    workingOf: N_('Working: {panel}'),
    downloadDiagram: N_('Download the diagram (SVG)'),
    // TRANSLATORS: the web page's first number format: the browser's own, for
    // its language {language} (a code such as "de-DE"), shown by {sample}.
    browserFormat: N_('Browser\'s language ({language}): {sample}'),
    // The page's own command, and what it says.
    // TRANSLATORS: a command of the web page's Tools menu; "&" marks its
    // access key.
    copyLinkCommand: N_('Copy &link to this problem'),
    linkCopied: N_('The link to this problem is on the clipboard: {link}'),
    copyByHand: N_('Copy the link to this problem from here:'),
};

// The texts in the language in use, by id; English where null.
let translated = null;

// The page's texts from now on: the translations by id (a language's view,
// web/languages.mjs), or English for null.
export function useMessages(texts) {
    translated = texts;
}

// Every message's English text and context, by id, for translating them.
export function englishMessages() {
    return MESSAGES;
}

// The text of a message in the language in use, its placeholders filled
// from `values`.
export function message(id, values = {}) {
    const english = MESSAGES[id];
    if (english === undefined) throw new Error(`no message ${id}`);
    const text = translated?.[id] ?? english.text;
    return text.replace(/\{(\w+)\}/g, (whole, name) => (name in values ? String(values[name]) : whole));
}
