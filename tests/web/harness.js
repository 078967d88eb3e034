// What every browser test needs: the page's folder served on 127.0.0.1, and
// Debian's chromium, headless, with a fresh profile and nothing that reaches
// out to the network.
import { createServer } from "node:http";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { extname, join, normalize } from "node:path";
import { after, before } from "node:test";
import puppeteer from "puppeteer-core";

const content_types = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript",
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
    ".png": "image/png",
};

// Serves `folder` and counts the bytes it sends. Resolves to the server,
// its base address and the byte count so far.
export async function serve(folder) {
    const served = { bytes: 0, files: [] };
    const server = createServer((request, response) => {
        const path = normalize(decodeURIComponent(new URL(request.url, "http://x").pathname));
        const file = join(folder, path === "/" ? "index.html" : path);
        let body;
        try {
            body = readFileSync(file);
        } catch {
            response.writeHead(404).end();
            return;
        }
        served.bytes += body.length;
        served.files.push(path);
        response.writeHead(200, { "Content-Type": content_types[extname(file)] ?? "application/octet-stream",
            "Cache-Control": "no-store" });
        response.end(body);
    });
    await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
    const { port } = server.address();
    return { server, served, url: `http://127.0.0.1:${port}/` };
}

// `screen`, if given, is the screen the browser runs on: { width, height,
// ratio } in CSS pixels and device pixels per CSS pixel. The ratio is then
// the browser's own, as on a real screen, not an emulation that lays the page
// out at 1 and magnifies it; its pages keep the window's size.
export async function launch_browser(screen = null) {
    const profile = mkdtempSync(join(tmpdir(), "alienball-chromium-"));
    const on_screen = screen ? [`--force-device-scale-factor=${screen.ratio}`,
        `--window-size=${screen.width},${screen.height}`] : [];
    const browser = await puppeteer.launch({
        executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
        headless: true,
        userDataDir: profile,
        defaultViewport: screen ? null : undefined,
        args: ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--disable-background-timer-throttling", "--disable-renderer-backgrounding",
            "--disable-backgrounding-occluded-windows", ...on_screen],
    });
    const close = async () => {
        await browser.close();
        rmSync(profile, { recursive: true, force: true });
    };
    return { browser, close, profile };
}

// The page's folder: the web build's site/, or the one named by ALIENBALL_SITE.
export const site_folder = process.env.ALIENBALL_SITE
    ?? new URL("../../build-web/site/", import.meta.url).pathname;

// For a file of tests: the page's folder served and a browser started before
// its tests, both closed after them. The fields are set once they have started.
export function page_and_browser() {
    const under_test = { browser: null, server: null, url: "" };
    before(async () => {
        ({ server: under_test.server, url: under_test.url } = await serve(site_folder));
        under_test.browser = await launch_browser();
    });
    after(async () => {
        await under_test.browser?.close();
        under_test.server?.close();
    });
    return under_test;
}
