// SPDX-License-Identifier: GPL-3.0-or-later
// The number format: the separators and digits of the browser's language, or
// one of a few others, chosen under the window and kept in this browser only.
// A change of format rewrites the fields' numbers in the new one (the core
// does, as it writes them).
import { withCore } from './engine.js';
import { readFormat, tableFormat } from './locale-format.js';
import { message } from './messages.js';
import { sendFields, takeFields } from './panels.js';
import { showWorking } from './working.js';

const FORMAT_KEY = 'zentory.numberFormat';

// The formats of the browser's languages, read at build time (web/inline.mjs).
const LANGUAGE_FORMATS = {/* the build writes the table here */};

// The format of the browser's language: from the table at once, else from
// Intl. A worker of its own reads it there, so that the page's thread never
// waits for Intl's locale data; where no worker can start, the page reads it
// itself.
function readBrowserFormat() {
    const language = navigator.language;
    const known = tableFormat(LANGUAGE_FORMATS, language);
    if (known) return Promise.resolve(known);
    return new Promise((resolve) => {
        let worker;
        const here = () => {
            worker?.terminate();
            resolve(readFormat(language));
        };
        try {
            const code = `onmessage = (e) => postMessage((${readFormat})(e.data));`;
            worker = new Worker(URL.createObjectURL(new Blob([code], { type: 'text/javascript' })));
        } catch {
            here();
            return;
        }
        worker.onmessage = (event) => {
            worker.terminate();
            resolve(event.data);
        };
        worker.onerror = here;
        worker.postMessage(language);
    });
}

const FORMATS = [
    { id: 'browser' },
    { id: 'point-comma', decimal: '.', group: ',' },
    { id: 'comma-point', decimal: ',', group: '.' },
    { id: 'comma-space', decimal: ',', group: '\u00a0' },
    { id: 'point-apostrophe', decimal: '.', group: '\u2019' },
];

// 1234567.5 in a format, in its digits.
function sample(format) {
    const zero = format.zero ? format.zero.codePointAt(0) : 48;
    return `1${format.group}234${format.group}567${format.decimal}5`
        .replace(/\d/g, (d) => String.fromCodePoint(zero + Number(d)));
}

const formatSelect = document.getElementById('number-format');
let settling = null;
let inForce = null;  // the format the fields' numbers are written in
let given = null;  // the format the core has

function chosenFormat() {
    return FORMATS.find((f) => f.id === formatSelect.value);
}

function give(core, format) {
    if (given === format) return;
    core.setFormat(format.decimal, format.group, format.zero);
    given = format;
}

// Settles the format once: the browser's is read, the selector filled and
// the choice kept in this browser taken. The promise of it.
export function settleNumberFormat() {
    settling ??= readBrowserFormat().then((browser) => {
        Object.assign(FORMATS[0], browser);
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
        inForce = chosenFormat();
        formatSelect.addEventListener('change', () => {
            changeNumberFormat();
            try {
                localStorage.setItem(FORMAT_KEY, formatSelect.value);
            } catch {
                // Not remembered, but in force for this visit.
            }
        });
    });
    return settling;
}

// The browser's format is named in the page's language.
export function relabelNumberFormats() {
    const option = formatSelect.querySelector('option[value="browser"]');
    if (option) option.textContent = message('browserFormat', { language: navigator.language, sample: sample(FORMATS[0]) });
}

// Runs the action with the core holding the format in force: at once when
// the format is settled, else once it is.
export function withNumberFormat(core, action) {
    if (inForce) {
        give(core, inForce);
        action();
    } else {
        settleNumberFormat().then(() => withNumberFormat(core, action));
    }
}

// The fields' texts go to the core, which writes their numbers again in the
// new format, and come back.
function changeNumberFormat() {
    const from = inForce;
    const to = chosenFormat();
    inForce = to;
    withCore((c) => {
        give(c, from);
        sendFields(c);
        c.changeFormat(to.decimal, to.group, to.zero);
        given = to;
        takeFields(c);
        showWorking();
    });
}
