// scripts/serve-web as a real host serves the page: the files the build
// versions by their content kept for good, everything else asked again each
// time and answered "not modified" while it is unchanged.
import { test } from "node:test";
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { readFileSync } from "node:fs";
import { createServer } from "node:net";
import { join } from "node:path";

import { site_folder } from "./harness.js";

const serve_web = new URL("../../scripts/serve-web", import.meta.url).pathname;

async function free_port() {
    const server = createServer();
    await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
    const { port } = server.address();
    await new Promise((resolve) => server.close(resolve));
    return port;
}

test("versioned files are kept a year, the page and its service worker are asked again", async (t) => {
    const port = await free_port();
    const server = spawn(serve_web, [String(port)], { stdio: ["ignore", "pipe", "inherit"] });
    t.after(() => server.kill());
    await new Promise((resolve) => server.stdout.once("data", resolve));
    const base = `http://127.0.0.1:${port}/`;
    const index = readFileSync(join(site_folder, "index.html"), "utf8");
    const versioned = [...index.matchAll(/(?:src|href)="([^"]+\?v=[0-9a-f]+)"/g)].map((match) => match[1]);
    assert.deepEqual(versioned.map((address) => address.split("?")[0]).sort(),
        ["alienball.wasm", "page.js"]);
    for (const address of versioned) {
        const response = await fetch(base + address);
        assert.equal(response.status, 200, address);
        assert.equal(response.headers.get("cache-control"), "public, max-age=31536000, immutable", address);
    }
    for (const address of ["", "service-worker.js", "alienball.webmanifest", "icon-192.png"]) {
        const response = await fetch(base + address);
        assert.equal(response.status, 200, address);
        assert.equal(response.headers.get("cache-control"), "no-cache", address);
        const tag = response.headers.get("etag");
        const modified = response.headers.get("last-modified");
        const again = await fetch(base + address,
            { headers: tag ? { "If-None-Match": tag } : { "If-Modified-Since": modified } });
        assert.equal(again.status, 304, address);
    }
});
