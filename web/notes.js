// SPDX-License-Identifier: GPL-3.0-or-later
// One note above the window, read out by screen readers when it changes: what
// a link left out, or where the link to a problem is. A new note replaces the
// one before; Close takes it away.
import { message } from './messages.js';

const note = document.getElementById('note');

export function hideNote() {
    note.replaceChildren();
}

// Shows a note; with `link`, the link follows in a field, selected for copying.
export function showNote(text, { link } = {}) {
    hideNote();
    if (!text) return;
    const paragraph = document.createElement('p');
    paragraph.id = 'note-text';
    paragraph.textContent = text;
    const close = document.createElement('button');
    close.type = 'button';
    close.textContent = message('closeNote');
    close.addEventListener('click', () => {
        hideNote();
        document.getElementById('client').focus({ preventScroll: true });
    });
    note.append(paragraph);
    if (link !== undefined) {
        const field = document.createElement('input');
        field.type = 'text';
        field.readOnly = true;
        field.value = link;
        field.setAttribute('aria-labelledby', 'note-text');
        note.append(field);
        field.focus();
        field.select();
    }
    note.append(close);
}

// What the page cannot do without a file that did not arrive: said once, in
// the client area.
export function showLoadFailure(error) {
    console.error(error);
    if (document.getElementById('status')) return;
    const status = document.createElement('p');
    status.id = 'status';
    status.setAttribute('role', 'alert');
    status.textContent = message('coreFailed');
    document.getElementById('client').prepend(status);
}
