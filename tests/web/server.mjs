// SPDX-License-Identifier: GPL-3.0-or-later
// A static file server on 127.0.0.1 for the web tests and benchmarks: serves
// one folder, and records every path asked for.
import fs from 'node:fs/promises';
import http from 'node:http';
import path from 'node:path';

const TYPES = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.wasm': 'application/wasm',
    '.json': 'application/json',
    '.webmanifest': 'application/manifest+json',
    '.jpg': 'image/jpeg',
    '.gif': 'image/gif',
    '.png': 'image/png',
    '.svg': 'image/svg+xml',
};

export async function serve(root, port = 0) {
    const requests = [];
    const server = http.createServer(async (req, res) => {
        const url = new URL(req.url, 'http://127.0.0.1');
        requests.push(url.pathname);
        let file = path.join(root, decodeURIComponent(url.pathname));
        if (!file.startsWith(path.resolve(root))) {
            res.writeHead(403).end();
            return;
        }
        if (url.pathname.endsWith('/')) file = path.join(file, 'index.html');
        try {
            const body = await fs.readFile(file);
            res.writeHead(200, {
                'Content-Type': TYPES[path.extname(file)] ?? 'application/octet-stream',
                'Cache-Control': 'no-cache',
            });
            res.end(body);
        } catch {
            res.writeHead(404).end();
        }
    });
    await new Promise((resolve) => server.listen(port, '127.0.0.1', resolve));
    return {
        url: `http://127.0.0.1:${server.address().port}/`,
        requests,
        close: () => new Promise((resolve) => {
            server.close(resolve);
            server.closeAllConnections();
        }),
    };
}
