// What a frame of play costs the page's main thread: the canvas calls it
// makes and the time it takes, frame by frame, while only the ball moves
// (no input, the formation between its steps), on a phone's screen (412 ×
// 915 at 2.625, the game fitted) and a desktop's (760 × 620 at 1). The
// page's clock is held and moved 16 ms a frame, as at 60 Hz; each frame's
// time is that of Page.frame() on the real clock, which a page reads only to
// a tenth of a millisecond or so: the mean of the frames tells more than any
// one. Prints the canvas calls' median and 90th percentile, and the time's
// mean and 90th percentile; SITE... are page folders, measured alternately
// (the page before a change beside the page after it).
//   node bench/web_frames.mjs FRAMES SITE...
import { launch_browser, serve } from "../tests/web/harness.js";

const [frames_text, ...folders] = process.argv.slice(2);
const frames = Number(frames_text);
const screens = [
    ["phone 412 x 915 @2.625", { width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true }],
    ["desktop 760 x 620 @1", { width: 760, height: 620, deviceScaleFactor: 1 }],
];
const counted = ["fillRect", "drawImage", "fillText", "measureText", "fill", "stroke", "ellipse", "putImageData"];

async function measure(browser, url, viewport) {
    const page = await browser.newPage();
    await page.setViewport(viewport);
    await page.evaluateOnNewDocument((names) => {
        const real_now = performance.now.bind(performance);
        window.real_now = real_now;
        window.test_clock = 0;
        performance.now = () => window.test_clock;
        window.canvas_calls = 0;
        for (const name of names) {
            const original = CanvasRenderingContext2D.prototype[name];
            CanvasRenderingContext2D.prototype[name] = function (...args) {
                ++window.canvas_calls;
                return original.apply(this, args);
            };
        }
    }, counted);
    await page.goto(url);
    await page.waitForFunction(() => window.alienball?.game);
    const result = await page.evaluate((count) => {
        const samples = [];
        for (let frame = 0; frame < count; ++frame) {
            window.test_clock += 16;
            // The formation steps every 200 ms: those frames are not the ball's alone.
            const steps = Math.floor(window.test_clock / 200) !== Math.floor((window.test_clock - 16) / 200);
            const calls = window.canvas_calls;
            const from = window.real_now();
            alienball.frame();
            const time = window.real_now() - from;
            if (!steps)
                samples.push({ calls: window.canvas_calls - calls, time });
        }
        return samples;
    }, frames);
    await page.close();
    return result;
}

function percentile(values, share) {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * share))];
}

function mean(values) {
    return values.reduce((sum, value) => sum + value, 0) / values.length;
}

const sites = await Promise.all(folders.map((folder) => serve(folder)));
const browser = await launch_browser();
try {
    for (const [name, viewport] of screens) {
        const results = folders.map(() => []);
        // Alternately, three rounds, so a busy moment weighs on each alike.
        for (let round = 0; round < 3; ++round)
            for (const [index, site] of sites.entries())
                results[index].push(...await measure(browser.browser, site.url, viewport));
        for (const [index, samples] of results.entries()) {
            const calls = samples.map((sample) => sample.calls);
            const times = samples.map((sample) => sample.time);
            console.log(`${name}, ${folders[index]}: canvas calls a frame ${percentile(calls, 0.5)} median, `
                + `${percentile(calls, 0.9)} at the 90th percentile; main thread ${mean(times).toFixed(3)} ms `
                + `mean, ${percentile(times, 0.9).toFixed(3)} ms at the 90th (${samples.length} frames)`);
        }
    }
} finally {
    await browser.close();
    for (const site of sites)
        site.server.close();
}
