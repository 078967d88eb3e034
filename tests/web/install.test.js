// The page as an app: a manifest and icons that make it installable, and a
// service worker that keeps its files, so that a reload without a network
// plays, and a new build replaces them all at once.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { appendFileSync, cpSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

import { drawn_saucer } from "./formation.js";
import { launch_browser, serve, site_folder } from "./harness.js";
import { advance, drop_text, notice, open_game, recorded_states, recording } from "./session.js";

const worker_writer = new URL("../../web/generate/make_service_worker.mjs", import.meta.url).pathname;
const worker_template = new URL("../../web/page/service-worker.js", import.meta.url).pathname;

// The page's files in a folder of its own, so a test can rebuild or remove
// them, served on a server of its own.
async function own_site() {
    const folder = mkdtempSync(join(tmpdir(), "alienball-site-"));
    cpSync(site_folder, folder, { recursive: true });
    const site = await serve(folder);
    const stop = () => {
        site.server.closeAllConnections();
        site.server.close();
    };
    return { folder, ...site, stop, remove: () => rmSync(folder, { recursive: true, force: true }) };
}

// The files the built worker keeps.
function cached_files(folder) {
    const worker = readFileSync(join(folder, "service-worker.js"), "utf8");
    return [...worker.matchAll(/^\s*\["([^"]+)",/gm)].map((match) => match[1]);
}

function open_page(url) {
    return open_game(browser.browser, url);
}

// Waits until the page's worker is active, and returns the caches then.
async function worker_ready(page) {
    return page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        return caches.keys();
    });
}

let browser;

before(async () => {
    browser = await launch_browser();
});

after(async () => {
    await browser?.close();
});

describe("installing", () => {
    test("the manifest names the app, and Chromium finds nothing that keeps it from being installed", async () => {
        const site = await own_site();
        const page = await open_page(site.url);
        await worker_ready(page);
        const cdp = await page.createCDPSession();
        const { errors, data } = await cdp.send("Page.getAppManifest");
        assert.deepEqual(errors, []);
        const manifest = JSON.parse(data);
        assert.equal(manifest.display, "standalone");
        assert.deepEqual(manifest.icons.map((icon) => icon.sizes), ["192x192", "512x512"]);
        const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
        assert.deepEqual(installabilityErrors, []);
        await cdp.detach();
        await page.close();
        site.stop();
        site.remove();
    });

    // [icon, the saucer's side in it]: the largest whole multiple of 30 that fits.
    for (const [size, side] of [[192, 180], [512, 510]]) {
        test(`the ${size}-pixel icon is the saucer drawn at ${side}, centred on a transparent square`, async () => {
            const site = await own_site();
            const page = await open_page(site.url);
            const rgba = await page.evaluate(async (file) => {
                const bitmap = await createImageBitmap(await (await fetch(file)).blob(),
                    { colorSpaceConversion: "none", premultiplyAlpha: "none" });
                const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
                const context = canvas.getContext("2d");
                context.drawImage(bitmap, 0, 0);
                return [...context.getImageData(0, 0, bitmap.width, bitmap.height).data];
            }, `icon-${size}.png`);
            assert.equal(rgba.length, size * size * 4);
            const saucer = drawn_saucer(side);
            const offset = Math.floor((size - side) / 2);
            for (let y = 0; y < size; ++y) {
                for (let x = 0; x < size; ++x) {
                    const inside = x >= offset && y >= offset && x < offset + side && y < offset + side;
                    const at = ((y - offset) * side + x - offset) * 3;
                    const expected = inside ? [...saucer.subarray(at, at + 3), 255] : [0, 0, 0, 0];
                    const actual = rgba.slice((y * size + x) * 4, (y * size + x) * 4 + 4);
                    if (actual.join() !== expected.join())
                        assert.deepEqual(actual, expected, `pixel ${x}, ${y}`);
                }
            }
            await page.close();
            site.stop();
            site.remove();
        });
    }
});

describe("offline", () => {
    test("after a first visit, a reload with no server plays from the worker's copy", async () => {
        const site = await own_site();
        const page = await open_page(site.url);
        const names = await worker_ready(page);
        assert.equal(names.length, 1);
        const kept = await page.evaluate(async (name) =>
            (await (await caches.open(name)).keys()).map((request) => new URL(request.url).pathname), names[0]);
        assert.deepEqual(kept.sort(), cached_files(site.folder).map((file) => "/" + file.replace(/^\.\//, "")).sort());
        site.stop();
        await page.reload();
        await page.waitForFunction(() => window.alienball?.game);
        assert.equal(await page.evaluate(() => navigator.serviceWorker.controller !== null), true);
        await page.mouse.move(300, 300);
        await advance(page, 1100);
        const state = recorded_states(await recording(page)).at(-1);
        assert.ok(state.t >= 1000);
        // A recording opens too: the recordings' reader and its worker come
        // from the copy.
        const desktop = readFileSync(new URL("desktop-recording.txt", import.meta.url), "utf8");
        await drop_text(page, "desktop.txt", desktop);
        await page.waitForFunction(() => /^(Replaying|Cannot)/.test(document.getElementById("notice").textContent));
        assert.equal(await notice(page), "Replaying desktop.txt: your mouse and keys reach the game when it ends.");
        await page.close();
        site.remove();
    });

    test("a new build replaces the whole copy, once no page of the old one is open", async () => {
        const site = await own_site();
        const first = await open_page(site.url);
        const [old_cache] = await worker_ready(first);
        await first.close();
        // A new build: one file changed, and the worker written anew.
        appendFileSync(join(site.folder, "page.js"), "\n// the new build\n");
        execFileSync(process.execPath, [worker_writer, worker_template, site.folder, ...cached_files(site.folder)
            .filter((file) => file !== "./")]);
        // A page open meanwhile still has the old build, whole.
        const during = await open_page(site.url);
        const during_script = await during.evaluate(async () => (await fetch("page.js")).text());
        assert.doesNotMatch(during_script, /the new build/);
        // The new worker has its copy and waits for the old build's pages.
        await during.waitForFunction(async () => (await navigator.serviceWorker.getRegistration()).waiting !== null,
            { polling: 100 });
        await during.close();
        const after_update = await open_page(site.url);
        await after_update.waitForFunction(async (old) => {
            const names = await caches.keys();
            return names.length === 1 && names[0] !== old && navigator.serviceWorker.controller !== null;
        }, { polling: 100 }, old_cache);
        await after_update.reload();
        await after_update.waitForFunction(() => window.alienball?.game);
        const script = await after_update.evaluate(async () => (await fetch("page.js")).text());
        assert.match(script, /the new build/);
        await after_update.close();
        site.stop();
        site.remove();
    });
});
