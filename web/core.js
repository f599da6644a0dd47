// SPDX-License-Identifier: GPL-3.0-or-later
// Loads the computation core, zentory.wasm, and wraps its C API (see
// src/web/web_api.h) in a small class. Used by the page and, under node, by
// the tests. The module imports three WASI functions, supplied here: writing
// to standard output or error (shown on the console), closing and seeking.

const encoder = new TextEncoder();
const decoder = new TextDecoder();

const ESPIPE = 70;  // WASI's "invalid seek": there are no files to seek in

function wasiImports(memory) {
    return {
        fd_write(fd, iovs, iovsCount, written) {
            const view = new DataView(memory().buffer);
            let text = '';
            let total = 0;
            for (let i = 0; i < iovsCount; i++) {
                const base = view.getUint32(iovs + 8 * i, true);
                const length = view.getUint32(iovs + 8 * i + 4, true);
                text += decoder.decode(new Uint8Array(memory().buffer, base, length));
                total += length;
            }
            (fd === 2 ? console.error : console.log)(text.replace(/\n$/, ''));
            view.setUint32(written, total, true);
            return 0;
        },
        fd_close() { return 0; },
        fd_seek() { return ESPIPE; },
    };
}

// Strings into a module's input buffer: [pointer, length] for each,
// flattened.
function put(x, strings) {
    const bytes = strings.map((s) => encoder.encode(s));
    const total = bytes.reduce((n, b) => n + b.length, 0);
    let at = x.zt_input(total);
    const memory = new Uint8Array(x.memory.buffer);
    const args = [];
    for (const b of bytes) {
        memory.set(b, at);
        args.push(at, b.length);
        at += b.length;
    }
    return args;
}

function output(x, length) {
    if (length < 0) return null;
    return decoder.decode(new Uint8Array(x.memory.buffer, x.zt_output(), length));
}

// Both modules write their texts in the language of the catalog they were
// given last: its name and bytes into the input buffer. False when the bytes
// are no catalog, and the language stays.
function useCatalogIn(x, language, bytes) {
    const name = encoder.encode(language);
    const base = x.zt_input(name.length + bytes.length);
    // The memory as it is after zt_input, which may have grown it.
    const memory = new Uint8Array(x.memory.buffer);
    memory.set(name, base);
    memory.set(bytes, base + name.length);
    return x.zt_use_catalog(base, name.length, base + name.length, bytes.length) === 0;
}

export class Core {
    #x;
    #format = null;  // the arguments of the last setFormat or changeFormat
    #catalog = null;  // the arguments of the last useCatalog that took
    #drawing = null;
    #fieldNames = null;

    constructor(exports) {
        this.#x = exports;
    }

    #put(...strings) {
        return put(this.#x, strings);
    }

    #output(length) {
        return output(this.#x, length);
    }

    // False for a field no panel has.
    setText(field, text) {
        return this.#x.zt_set_text(...this.#put(field, text)) === 0;
    }
    // The key-press event of a field; 13 is Enter. False for an unknown field.
    press(field, keyCode) {
        return this.#x.zt_press(...this.#put(field), keyCode) === 0;
    }
    // Null for an unknown field.
    text(field) {
        return this.#output(this.#x.zt_text(...this.#put(field)));
    }
    // A panel's field texts in Tab order; null for an unknown panel.
    panelTexts(panel) {
        const json = this.#output(this.#x.zt_panel_texts(...this.#put(panel)));
        return json === null ? null : JSON.parse(json);
    }
    // The working of a panel's last Enter: {field, lines, steps, notes}; null
    // for an unknown panel.
    working(panel) {
        const json = this.#output(this.#x.zt_working(...this.#put(panel)));
        return json === null ? null : JSON.parse(json);
    }
    // The diagram of a panel's last Enter: {svg, description, reason, draws}; null
    // for an unknown panel. The picture is width × height pixels, or the
    // usual size without them. The diagrams are drawn by a module of their
    // own (zentory-diagram.wasm, loadDrawing), which must be attached first:
    // it is given the panel's texts, the number format and whether the panel
    // has had an Enter, and draws them as this module would.
    diagram(panel, width = 0, height = 0) {
        const working = this.working(panel);
        if (working === null) return null;
        if (!this.#drawing) throw new Error('no diagram module attached');
        this.#fieldNames ??= new Map(this.#drawing.layout().panels.map((p) => [p.name, p.fields.map((f) => f.name)]));
        return this.#drawing.draw(panel, this.#fieldNames.get(panel), this.panelTexts(panel), this.#format,
            working.field >= 0, width, height);
    }
    // The diagram module writes its texts in the language in use: it is
    // given the catalog now and with every useCatalog from now on.
    attachDrawing(drawing) {
        if (this.#catalog && !drawing.useCatalog(...this.#catalog)) throw new Error('the diagram module took no catalog');
        this.#drawing = drawing;
    }
    hasDrawing() {
        return this.#drawing !== null;
    }
    reset() {
        this.#x.zt_reset();
    }
    // The number format: decimal and group separators, and the digit zero of
    // the script results are written in.
    setFormat(decimal, group, zero = '0') {
        this.#format = [decimal, group, zero];
        this.#x.zt_set_format(...this.#put(decimal, group), zero.codePointAt(0));
    }
    // The user changes the number format: the fields' numbers are written
    // again in the new one.
    changeFormat(decimal, group, zero = '0') {
        this.#format = [decimal, group, zero];
        this.#x.zt_change_format(...this.#put(decimal, group), zero.codePointAt(0));
    }
    // Opens a link (the address, or the part after '#'): {panel, note}.
    openLink(link) {
        return JSON.parse(this.#output(this.#x.zt_open_link(...this.#put(link))));
    }
    // The link to a panel with its fields' numbers, "#Picture9&ap3a=7"; null
    // for an unknown panel.
    link(panel) {
        return this.#output(this.#x.zt_link(...this.#put(panel)));
    }
    // Every text from now on in `language` ("es", "pt_BR"), from its
    // catalog's bytes (the .mo format); English for "". False when the bytes
    // are no catalog, and the language stays.
    useCatalog(language, bytes) {
        if (!useCatalogIn(this.#x, language, bytes)) return false;
        this.#catalog = [language, bytes];
        if (this.#drawing && !this.#drawing.useCatalog(language, bytes)) throw new Error('the diagram module took no catalog');
        return true;
    }
    // A text in the language in use, in its context (none for "").
    translate(context, text) {
        return this.#output(this.#x.zt_translate(...this.#put(context, text)));
    }
}

// The diagram module: draws a panel from the texts and the number format it
// is given, and exports the layout, in the language of the catalog it was
// given last.
class Drawing {
    #x;

    constructor(exports) {
        this.#x = exports;
    }

    draw(panel, names, texts, format, entered, width, height) {
        if (format) this.#x.zt_set_format(...put(this.#x, format.slice(0, 2)), format[2].codePointAt(0));
        names.forEach((name, i) => this.#x.zt_set_text(...put(this.#x, [name, texts[i]])));
        this.#x.zt_set_entered(...put(this.#x, [panel]), entered ? 1 : 0);
        const json = output(this.#x, this.#x.zt_diagram(...put(this.#x, [panel]), width, height));
        return json === null ? null : JSON.parse(json);
    }
    // Every panel's layout and the menu tree (src/web/layout_export.h), which
    // the build writes beside the page.
    layout() {
        return JSON.parse(output(this.#x, this.#x.zt_layout()));
    }
    // As Core's.
    useCatalog(language, bytes) {
        return useCatalogIn(this.#x, language, bytes);
    }
    translate(context, text) {
        return output(this.#x, this.#x.zt_translate(...put(this.#x, [context, text])));
    }
}

// The diagram module, from the same sources as loadCore's.
export async function loadDrawing(source) {
    return new Drawing(await instantiate(source));
}

// `source` is the module's bytes, a fetch() promise for them, or a promise
// of the module compiled.
export async function loadCore(source) {
    return new Core(await instantiate(source));
}

// The module's exports, started.
async function instantiate(source) {
    let exports = null;
    const imports = { wasi_snapshot_preview1: wasiImports(() => exports.memory) };
    let result;
    if (source instanceof ArrayBuffer || ArrayBuffer.isView(source)) {
        result = await WebAssembly.instantiate(source, imports);
    } else if ((source = await source) instanceof WebAssembly.Module) {
        // Compiled already, while the page was read.
        result = { instance: await WebAssembly.instantiate(source, imports) };
    } else {
        const response = source;
        if (!response.ok) throw new Error(`${response.url.split('/').pop() || 'zentory.wasm'}: ${response.status}`);
        try {
            result = await WebAssembly.instantiateStreaming(response.clone(), imports);
        } catch {
            // A server that does not send application/wasm.
            result = await WebAssembly.instantiate(await response.arrayBuffer(), imports);
        }
    }
    exports = result.instance.exports;
    exports._initialize();
    return exports;
}
