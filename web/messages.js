// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the page itself shows, in one place: its notes, messages and the
// names of its own commands. Captions, menu items and the working come from
// the core. A text is a whole sentence with named placeholders ("{field}").
const MESSAGES = {
    coreFailed: 'The calculators could not be loaded. Reload the page to try again.',
    periodicTable: 'Periodic table of the elements, coloured by block',
    noCalculation: 'This panel has no calculation.',
    beforeEnter: 'Type the values you know and press Enter: the working of each Enter shows here.',
    enterIn: 'Enter in {label} ({field})',
    workingOf: 'Working: {title}',
    browserFormat: 'Browser\'s language ({language}): {sample}',
};

// The text of a message, its placeholders filled from `values`.
export function message(id, values = {}) {
    return MESSAGES[id].replace(/\{(\w+)\}/g, (whole, name) => (name in values ? String(values[name]) : whole));
}
