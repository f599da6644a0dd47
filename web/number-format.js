// SPDX-License-Identifier: GPL-3.0-or-later
// The separators the browser's language uses, and a few others to choose
// from; the choice is kept in this browser only. Intl's first use loads the
// browser's locale data, some tens of milliseconds, so the selector is filled
// once the page has loaded; an Enter before that settles the format first.
import { withCore } from './engine.js';
import { message } from './messages.js';

const FORMAT_KEY = 'zentory.numberFormat';

function browserFormat() {
    const parts = new Intl.NumberFormat(navigator.language).formatToParts(1234567.5);
    return {
        decimal: parts.find((x) => x.type === 'decimal')?.value ?? '.',
        group: parts.find((x) => x.type === 'group')?.value ?? '',
    };
}

const FORMATS = [
    { id: 'browser' },
    { id: 'point-comma', decimal: '.', group: ',' },
    { id: 'comma-point', decimal: ',', group: '.' },
    { id: 'comma-space', decimal: ',', group: '\u00a0' },
    { id: 'point-apostrophe', decimal: '.', group: '\u2019' },
];

function sample(format) {
    return `1${format.group}234${format.group}567${format.decimal}5`;
}

const formatSelect = document.getElementById('number-format');
let formatSettled = false;

export function settleNumberFormat() {
    if (formatSettled) return;
    formatSettled = true;
    Object.assign(FORMATS[0], browserFormat());
    for (const format of FORMATS) {
        const option = document.createElement('option');
        option.value = format.id;
        option.textContent = format.id === 'browser'
            ? message('browserFormat', { language: navigator.language, sample: sample(format) })
            : sample(format);
        formatSelect.append(option);
    }
    let chosen = 'browser';
    try {
        chosen = localStorage.getItem(FORMAT_KEY) ?? 'browser';
    } catch {
        // Storage may be switched off; the browser's language serves.
    }
    if (!FORMATS.some((f) => f.id === chosen)) chosen = 'browser';
    formatSelect.value = chosen;
    applyNumberFormat();
    formatSelect.addEventListener('change', () => {
        applyNumberFormat();
        try {
            localStorage.setItem(FORMAT_KEY, formatSelect.value);
        } catch {
            // Not remembered, but in force for this visit.
        }
    });
}

function applyNumberFormat() {
    const format = FORMATS.find((f) => f.id === formatSelect.value);
    withCore((c) => c.setFormat(format.decimal, format.group));
}
