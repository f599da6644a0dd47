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

export class Core {
    #x;

    constructor(exports) {
        this.#x = exports;
    }

    // Copies strings into the module's input buffer; returns [pointer, length]
    // for each, flattened.
    #put(...strings) {
        const bytes = strings.map((s) => encoder.encode(s));
        const total = bytes.reduce((n, b) => n + b.length, 0);
        let at = this.#x.zt_input(total);
        const memory = new Uint8Array(this.#x.memory.buffer);
        const args = [];
        for (const b of bytes) {
            memory.set(b, at);
            args.push(at, b.length);
            at += b.length;
        }
        return args;
    }

    #output(length) {
        if (length < 0) return null;
        return decoder.decode(new Uint8Array(this.#x.memory.buffer, this.#x.zt_output(), length));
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
    // usual size without them.
    diagram(panel, width = 0, height = 0) {
        const json = this.#output(this.#x.zt_diagram(...this.#put(panel), width, height));
        return json === null ? null : JSON.parse(json);
    }
    reset() {
        this.#x.zt_reset();
    }
    // The number format: decimal and group separators, and the digit zero of
    // the script results are written in.
    setFormat(decimal, group, zero = '0') {
        this.#x.zt_set_format(...this.#put(decimal, group), zero.codePointAt(0));
    }
    // The user changes the number format: the fields' numbers are written
    // again in the new one.
    changeFormat(decimal, group, zero = '0') {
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
    // The layout in the language in use.
    layout() {
        return JSON.parse(this.#output(this.#x.zt_layout()));
    }
    // Every text from now on in `language` ("es", "pt_BR"), from its
    // catalog's bytes (the .mo format); English for "". False when the bytes
    // are no catalog, and the language stays.
    useCatalog(language, bytes) {
        const name = encoder.encode(language);
        const base = this.#x.zt_input(name.length + bytes.length);
        // The memory as it is after zt_input, which may have grown it.
        const memory = new Uint8Array(this.#x.memory.buffer);
        memory.set(name, base);
        memory.set(bytes, base + name.length);
        return this.#x.zt_use_catalog(base, name.length, base + name.length, bytes.length) === 0;
    }
    // A text in the language in use, in its context (none for "").
    translate(context, text) {
        return this.#output(this.#x.zt_translate(...this.#put(context, text)));
    }
}

// `source` is the module's bytes, a fetch() promise for them, or a promise
// of the module compiled.
export async function loadCore(source) {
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
        if (!response.ok) throw new Error(`zentory.wasm: ${response.status}`);
        try {
            result = await WebAssembly.instantiateStreaming(response.clone(), imports);
        } catch {
            // A server that does not send application/wasm.
            result = await WebAssembly.instantiate(await response.arrayBuffer(), imports);
        }
    }
    exports = result.instance.exports;
    exports._initialize();
    return new Core(exports);
}
