// SPDX-License-Identifier: GPL-3.0-or-later
// The diagram of the shown panel's last Enter, above its working: the core's
// own SVG (from the diagram module, zentory-diagram.wasm), drawn only while
// the working is open, and a link that downloads the same bytes. The SVG is
// parsed as an SVG document, never as HTML, and shown only when it is one;
// the core escapes every text in it.
import { withDrawing } from './engine.js';
import { message } from './messages.js';

const diagramFigure = document.getElementById('diagram');
const diagramPicture = document.getElementById('diagram-picture');
const diagramReason = document.getElementById('diagram-reason');
const diagramLink = document.getElementById('diagram-download');
let diagramUrl = null;
let wanted = null;

function forgetDiagram() {
    if (diagramUrl) URL.revokeObjectURL(diagramUrl);
    diagramUrl = null;
    diagramLink.hidden = true;
    diagramLink.removeAttribute('href');
}

// The root <svg> of the core's text, or null for anything else.
function diagramSvg(text) {
    const doc = new DOMParser().parseFromString(text, 'image/svg+xml');
    const root = doc.documentElement;
    if (doc.querySelector('parsererror') || root.namespaceURI !== 'http://www.w3.org/2000/svg'
        || root.localName !== 'svg') return null;
    return document.importNode(root, true);
}

// Shows the diagram of the panel `name` as the core gives it, or why there is
// none; nothing for a panel without a diagram.
export function showDiagram(core, name) {
    // The diagrams have a module of their own, fetched the first time one is
    // shown; the latest panel asked for is drawn once it is here.
    wanted = name;
    if (core && !core.hasDrawing()) {
        withDrawing(core, () => showDiagram(core, wanted));
        return;
    }
    // As wide as the working, in the proportions of the usual picture; the
    // core makes a narrow one no smaller than it can label.
    const width = Math.round(diagramFigure.parentElement.clientWidth - 16);
    const d = width > 0 ? core?.diagram(name, width, Math.round(width * 0.75)) : core?.diagram(name);
    forgetDiagram();
    diagramPicture.replaceChildren();
    if (!d || !d.draws) {
        diagramFigure.hidden = true;
        return;
    }
    diagramFigure.hidden = false;
    const svg = d.svg ? diagramSvg(d.svg) : null;
    diagramReason.textContent = svg ? '' : d.reason;
    diagramReason.hidden = !!svg;
    if (!svg) return;
    diagramPicture.append(svg);
    diagramUrl = URL.createObjectURL(new Blob([d.svg], { type: 'image/svg+xml' }));
    diagramLink.href = diagramUrl;
    diagramLink.download = `${svg.querySelector('title')?.textContent || name}.svg`;
    diagramLink.textContent = message('downloadDiagram');
    diagramLink.hidden = false;
}
