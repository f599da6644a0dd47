// SPDX-License-Identifier: GPL-3.0-or-later
// The number format of a language: its decimal and group separators and the
// digit zero of its script. The browser's Intl knows it, but its first use
// loads the browser's locale data, which takes some hundred milliseconds and
// more on a slow machine; so the build reads every language's format with
// node's Intl (the same locale data) into a small table written into the
// page, and the page asks Intl itself only for a language the table lacks.
// No DOM here: the build runs it too (web/inline.mjs).

// Separators and digits as Intl writes numbers in a language: for Arabic or
// Persian, the digits of their own script, as the desktop writes them for
// the same language. Self-contained: a worker runs it too.
export function readFormat(language) {
    const numbers = new Intl.NumberFormat(language);
    const parts = numbers.formatToParts(1234567.5);
    return {
        decimal: parts.find((x) => x.type === 'decimal')?.value ?? '.',
        group: parts.find((x) => x.type === 'group')?.value ?? '',
        zero: new Intl.NumberFormat(language, { useGrouping: false }).format(0),
    };
}

// The table: every format, as its three characters joined by '|', with the
// languages that write it, space-separated. A language with regions is
// listed alone with its usual format and with each region whose format
// differs ("de" and "de-CH").
export function buildFormatTable() {
    const codes = (type, letters) => {
        const names = new Intl.DisplayNames('en', { type, fallback: 'none' });
        const out = [];
        for (const a of letters) for (const b of letters) if (names.of(a + b)) out.push(a + b);
        return out;
    };
    const key = (f) => `${f.decimal}|${f.group}|${f.zero}`;
    const languages = codes('language', 'abcdefghijklmnopqrstuvwxyz')
        .filter((l) => Intl.NumberFormat.supportedLocalesOf(l).length > 0);
    const regions = [...codes('region', 'ABCDEFGHIJKLMNOPQRSTUVWXYZ'), '419', '150'];
    const table = {};
    const add = (f, tag) => {
        table[key(f)] = table[key(f)] ? `${table[key(f)]} ${tag}` : tag;
    };
    for (const language of languages) {
        const usual = key(readFormat(language));
        add(readFormat(language), language);
        for (const region of regions) {
            const tag = `${language}-${region}`;
            if (new Intl.NumberFormat(tag).resolvedOptions().locale !== tag) continue;
            const f = readFormat(tag);
            if (key(f) !== usual) add(f, tag);
        }
    }
    return table;
}

let byLanguage = null;

// The format of a language tag ("de-CH") from the table: its own, or its
// language's ("de"); null for a language the table lacks.
export function tableFormat(table, language) {
    if (!byLanguage) {
        byLanguage = new Map();
        for (const [k, tags] of Object.entries(table)) {
            const [decimal, group, zero] = k.split('|');
            for (const tag of tags.split(' ')) byLanguage.set(tag, { decimal, group, zero });
        }
    }
    const parts = String(language).split('-');
    const region = parts.slice(1).find((p) => /^(?:[A-Za-z]{2}|\d{3})$/.test(p));
    return (region && byLanguage.get(`${parts[0].toLowerCase()}-${region.toUpperCase()}`))
        ?? byLanguage.get(parts[0].toLowerCase()) ?? null;
}
