// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the page itself shows, in one place: the texts of the page's
// frame, its notes and messages, and the caption of its own command.
// Captions, menu items, notes on links and the working come from the core. A
// text is a whole sentence with named placeholders ("{field}"). No DOM here:
// the build writes the frame's texts into the page (web/inline.mjs).
const MESSAGES = {
    // The page's frame, written in when the page is built.
    pageDescription: 'Sixteen calculators for school mathematics and physics, and the periodic table. Works offline.',
    numberFormat: 'Number format',
    workingRegion: 'Working of the last Enter',
    diagramRegion: 'Diagram of the last Enter',
    noScript: 'Zentory\'s calculators need JavaScript.',
    menuBar: 'Menu',
    closeNote: 'Close',
    // Messages.
    coreFailed: 'The calculators could not be loaded. Reload the page to try again.',
    periodicTable: 'Periodic table of the elements, coloured by block',
    noCalculation: 'This panel has no calculation.',
    beforeEnter: 'Type the values you know and press Enter: the working of each Enter shows here.',
    enterIn: 'Enter in {label} ({field})',
    workingOf: 'Working: {title}',
    downloadDiagram: 'Download the diagram (SVG)',
    browserFormat: 'Browser\'s language ({language}): {sample}',
    // The page's own command, and what it says.
    copyLinkCommand: 'Copy &link to this problem',
    linkCopied: 'The link to this problem is on the clipboard: {link}',
    copyByHand: 'Copy the link to this problem from here:',
};

// The text of a message, its placeholders filled from `values`.
export function message(id, values = {}) {
    const text = MESSAGES[id];
    if (text === undefined) throw new Error(`no message ${id}`);
    return text.replace(/\{(\w+)\}/g, (whole, name) => (name in values ? String(values[name]) : whole));
}
