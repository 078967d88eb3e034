// Loads the page and the floor page alternately in fresh browser tabs with
// the cache off, and reports, for each, the median time from navigation
// start to the "alienball-first-frame" mark (the first frame drawn on the
// canvas) and the bytes served by then; then the page again as its service
// worker serves it from its copy (an installed app, or a reload), and the
// bytes of every file the page and an install load. Exits 1 if a target is
// missed.
//   node bench/web_measure.mjs PAGE_FOLDER FLOOR_FOLDER RUNS
import { readdirSync, statSync } from "node:fs";
import { join } from "node:path";

import { launch_browser, serve } from "../tests/web/harness.js";

const [page_folder, floor_folder, runs_text] = process.argv.slice(2);
const runs = Number(runs_text);
const first_frame_limit = 1.2;
const bytes_limit = 400 * 1024;
// What a cold load fetches before its first frame.
const load_bytes_limit = 160 * 1024;

// A phone's network, as Lighthouse's mobile preset has it: 150 ms a round
// trip, 1.6 Mbit/s down, 750 kbit/s up.
const phone_network = { latency: 150, download: 1.6e6 / 8, upload: 750e3 / 8 };

// A cold load: no HTTP cache and no service worker. `from_worker` lets the
// page's worker, once installed, answer instead; `network` slows the
// network down to a phone's.
async function load_once(browser, site, { from_worker = false, network = null } = {}) {
    const tab = await browser.newPage();
    await tab.setCacheEnabled(false);
    await tab.setBypassServiceWorker(!from_worker);
    await tab.emulateNetworkConditions(network);
    const before = site.served.bytes;
    await tab.goto(site.url);
    await tab.waitForFunction(() => performance.getEntriesByName("alienball-first-frame").length > 0);
    const first_frame = await tab.evaluate(() => performance.getEntriesByName("alienball-first-frame")[0].startTime);
    await tab.close();
    return { first_frame, bytes: site.served.bytes - before };
}

function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.floor(sorted.length / 2)];
}

const page_site = await serve(page_folder);
const floor_site = await serve(floor_folder);
const browser = await launch_browser();
const results = { page: [], floor: [], worker: [], "page, phone network": [], "worker, phone network": [] };
try {
    // One load each to warm the browser itself, not counted; the first
    // lets the page's worker install its copy.
    const installing = await browser.browser.newPage();
    await installing.goto(page_site.url);
    await installing.evaluate(() => navigator.serviceWorker.ready);
    await installing.close();
    await load_once(browser.browser, page_site);
    await load_once(browser.browser, floor_site);
    for (let run = 0; run < runs; ++run) {
        results.page.push(await load_once(browser.browser, page_site));
        results.floor.push(await load_once(browser.browser, floor_site));
        results.worker.push(await load_once(browser.browser, page_site, { from_worker: true }));
        results["page, phone network"].push(await load_once(browser.browser, page_site, { network: phone_network }));
        results["worker, phone network"].push(await load_once(browser.browser, page_site,
            { from_worker: true, network: phone_network }));
    }
} finally {
    await browser.close();
    page_site.server.close();
    floor_site.server.close();
}

const report = {};
for (const [name, loads] of Object.entries(results)) {
    const times = loads.map((load) => load.first_frame);
    report[name] = { median: median(times), min: Math.min(...times), max: Math.max(...times), bytes: loads[0].bytes };
    console.log(`${name.padEnd(21)} first frame ${report[name].median.toFixed(1)} ms median of ${runs}`
        + ` (${report[name].min.toFixed(1)} to ${report[name].max.toFixed(1)}), ${report[name].bytes} bytes`);
}
const ratio = report.page.median / report.floor.median;
const time_ok = ratio <= first_frame_limit;
const worker_ratio = report.worker.median / report.page.median;
const phone_worker_ratio = report["worker, phone network"].median / report["page, phone network"].median;
// A cold load's network is a phone's; on the loopback it costs nothing, and
// the worker's start-up and its cache's reads are all there is to compare.
const worker_ok = phone_worker_ratio <= 1;
// Everything the page, its installing and its worker can load.
const site_bytes = readdirSync(page_folder).reduce((sum, name) => sum + statSync(join(page_folder, name)).size, 0);
const bytes_ok = site_bytes < bytes_limit;
const load_bytes_ok = report.page.bytes <= load_bytes_limit;
console.log(`first frame / floor: ${ratio.toFixed(2)}x (target <= ${first_frame_limit}x) ${time_ok ? "PASS" : "MISS"}`);
console.log(`from the worker's copy / cold: ${phone_worker_ratio.toFixed(2)}x on a phone's network (target <= 1)`
    + ` ${worker_ok ? "PASS" : "MISS"}; ${worker_ratio.toFixed(2)}x on the loopback`);
console.log(`every file of the page: ${(site_bytes / 1024).toFixed(1)} KB (target < 400 KB) ${bytes_ok ? "PASS" : "MISS"}`);
console.log(`one cold load before its first frame: ${(report.page.bytes / 1024).toFixed(1)} KB (target <= 160 KB) `
    + `${load_bytes_ok ? "PASS" : "MISS"}`);
process.exit(time_ok && worker_ok && bytes_ok && load_bytes_ok ? 0 : 1);
