// A recording replayed in the page as the player controls it: stopped for a
// new game, watched at 1x, 4x or as fast as the page can, a long wait
// skipped rather than waited for; checked as `alienball-sim --verify`
// checks it, a diverging line named; and a large one read while the page
// keeps painting.
import { describe, test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";

import { page_and_browser } from "./harness.js";
import { advance, canvas_origin, drop_text, front_window, notice, open_game, recorded_states, recording, replay,
    verify } from "./session.js";

const shared = page_and_browser();

const desktop_recording = readFileSync(new URL("desktop-recording.txt", import.meta.url), "utf8");
const header = "# alienball recording format 1, a test\n";

// Drops `text` on the page as a file and waits until it replays.
async function replay_file(page, name, text) {
    await drop_text(page, name, text);
    await page.waitForFunction(() => document.getElementById("notice").textContent.startsWith("Replaying"),
        { timeout: 120000 });
}

// An hour of play with no input, a second of `advance` and its state at a
// time, the states as the driver prints them.
function hour_recording() {
    const second = "advance 1000\ndump\n";
    const states = replay(second.repeat(3600));
    return header + states.map((state) => `${second}#= ${state}\n`).join("");
}

function replaying(page) {
    return page.evaluate(() => alienball.replaying);
}

async function choose_speed(page, label) {
    const choice = await page.evaluateHandle((text) => [...document.querySelectorAll("#replay-speed label")]
        .find((element) => element.textContent.trim() === text).querySelector("input"), label);
    await choice.click();
}

describe("a replay the player controls", () => {
    test("an hour's `jump` is skipped, not waited for, and its states are the driver's", async () => {
        const page = await open_game(shared.browser.browser, shared.url);
        const script = "jump 3600000\ndump\n";
        const driver = replay(script);
        await replay_file(page, "hour.txt", `${header}${script}#= ${driver[0]}\n`);
        // The page's clock stands still: only the skip can end the replay.
        await page.waitForFunction(() => !alienball.replaying, { timeout: 120000 });
        const states = recorded_states(await recording(page));
        // Tick for tick as the driver plays the same script.
        assert.deepEqual(states.find((state) => state.t === 3600000), JSON.parse(driver[0]));
        await page.close();
    });

    test("Stop in a replay of an hour's `advance` starts a new game that the player plays", async () => {
        const page = await open_game(shared.browser.browser, shared.url);
        // An hour as the recorder writes it, a second at a time; the page's
        // clock stands still, so the replay is still under way when Stop is
        // pressed.
        await replay_file(page, "hour.txt", hour_recording());
        assert.equal(await page.$eval("#replay", (bar) => bar.hidden), false);
        await page.click("#replay-stop");
        assert.equal(await replaying(page), false);
        assert.equal(await page.$eval("#replay", (bar) => bar.hidden), true);
        assert.equal(await notice(page), "");
        assert.equal(await front_window(page), "Form1");
        // The player's mouse reaches the new game, whose recording starts
        // afresh.
        const origin = await canvas_origin(page, "Form1");
        await page.mouse.move(origin.x + 100, origin.y + 300);
        await advance(page, 1200);
        const script = await recording(page);
        assert.match(script, /^mousemove 0 0 1500 4500$/m);
        const states = recorded_states(script);
        assert.equal(states[0].t, 0);
        assert.equal(states.at(-1).Padle.Left, 1500 - 607.5);
        const verified = verify(script);
        assert.equal(verified.status, 0, verified.output);
        await page.close();
    });

    // The desktop's recording ends its game at 7150 ms: the page's clock
    // that it takes at each speed.
    for (const [speed, clock_ms] of [["4×", 7150 / 4 + 10], ["As fast as possible", 0]]) {
        test(`at ${speed} the desktop's recording replays in ${clock_ms} ms, state for state`, async () => {
            const page = await open_game(shared.browser.browser, shared.url);
            await replay_file(page, "desktop.txt", desktop_recording);
            await choose_speed(page, speed);
            await advance(page, clock_ms);
            await page.waitForFunction(() => !document.getElementById("ended").hidden, { timeout: 60000 });
            const states = (script) => script.split("\n").filter((line) => line.startsWith("#= "));
            assert.deepEqual(states(await recording(page)), states(desktop_recording));
            await page.close();
        });
    }
});

describe("a recording checked as --verify checks it", () => {
    test("a `#=` line altered: the notice names its line as --verify does, and the replay goes on", async () => {
        const page = await open_game(shared.browser.browser, shared.url);
        const altered = desktop_recording.replace('"Kill":"6"', '"Kill":"7"');
        const verified = verify(altered);
        assert.equal(verified.status, 1, verified.output);
        // --verify: "FILE, line 10: Captions.Kill is ..."
        const where = verified.output.trim().replace(/^.*?, (line \d+: )/, "$1");
        assert.match(where, /^line 10: Captions\.Kill is "7" in the recording, "6" in the replay$/);
        await replay_file(page, "altered.txt", altered);
        assert.equal(await notice(page), `Replaying altered.txt, which diverges at ${where}. `
            + "Your mouse and keys reach the game when it ends.");
        assert.equal(await replaying(page), true);
        await page.close();
    });

    test("a leading UTF-8 byte-order mark is skipped", async () => {
        const page = await open_game(shared.browser.browser, shared.url);
        await replay_file(page, "notepad.txt", "\ufeff" + desktop_recording);
        assert.equal(await notice(page), "Replaying notepad.txt: your mouse and keys reach the game when it ends.");
        await advance(page, 8000);
        await page.waitForFunction(() => !document.getElementById("ended").hidden);
        await page.close();
    });
});

// A recording of about 50 MB: the pointer moving at 60 Hz for hours, a
// state every second, the states as the driver prints them.
function large_recording() {
    const seconds = 13500;
    const moves = [];
    for (let second = 0; second < seconds; ++second) {
        const lines = [];
        for (let frame = 0; frame < 60; ++frame)
            lines.push(`mousemove 0 0 ${3000 + ((second * 60 + frame) % 300) * 15} 4500`, "advance 16");
        lines.push("advance 40", "dump");
        moves.push(lines.join("\n"));
    }
    const states = replay(moves.join("\n") + "\n");
    return header + moves.map((lines, second) => `${lines}\n#= ${states[second]}\n`).join("");
}

describe("a large recording", () => {
    test("50 MB are read with a progress bar while the page keeps painting, then replayed", async () => {
        const text = large_recording();
        assert.ok(text.length >= 50e6, `${text.length} bytes`);
        const page = await open_game(shared.browser.browser, shared.url);
        await page.evaluate(() => {
            // Each animation frame while the file is read: when it came and
            // how far the bar had got.
            window.frames_while_reading = [];
            const look = () => {
                const bar = document.getElementById("reading");
                if (!bar.hidden)
                    window.frames_while_reading.push([Date.now(), bar.value]);
                if (!alienball.replaying)
                    requestAnimationFrame(look);
            };
            requestAnimationFrame(look);
        });
        await drop_text(page, "large.txt", text);
        await page.waitForFunction(() => alienball.replaying, { timeout: 300000, polling: 500 });
        assert.equal(await notice(page), "Replaying large.txt: your mouse and keys reach the game when it ends.");
        const frames = await page.evaluate(() => window.frames_while_reading);
        const shares = new Set(frames.map(([, share]) => share).filter((share) => share > 0 && share < 1));
        assert.ok(shares.size >= 5, `the bar moved ${shares.size} times`);
        const longest = Math.max(...frames.slice(1).map(([at], i) => at - frames[i][0]));
        assert.ok(longest < 3000, `the longest time without a frame was ${longest} ms`);
        await page.close();
    });
});
