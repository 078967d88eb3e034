// The recording in the page: saved as it stands by every way a link is
// followed, ending with the state at that moment; hours of play that never
// stop the page; a module that stops said in words; and recordings opened
// in the page and replayed as the desktop's --replay does.
import { describe, test } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

import { page_and_browser } from "./harness.js";
import { advance, canvas_origin, drop_file, front_window, notice, open_game, play_until_game_over, recorded_states, recording,
    start_game, verify } from "./session.js";

const shared = page_and_browser();

// The browser's downloads, each named by the browser's own id in a folder
// of their own: `next()` waits for the next one to finish and gives the name
// the page suggested and the text it holds.
async function watch_downloads() {
    const folder = mkdtempSync(join(tmpdir(), "alienball-downloads-"));
    const cdp = await shared.browser.browser.target().createCDPSession();
    const names = new Map();
    const finished = [];
    let waiting = null;
    cdp.on("Browser.downloadWillBegin", (event) => names.set(event.guid, event.suggestedFilename));
    cdp.on("Browser.downloadProgress", (event) => {
        if (event.state !== "completed")
            return;
        finished.push({ name: names.get(event.guid), text: readFileSync(join(folder, event.guid), "utf8") });
        waiting?.();
    });
    await cdp.send("Browser.setDownloadBehavior", { behavior: "allowAndName", downloadPath: folder, eventsEnabled: true });
    return {
        async next() {
            while (finished.length === 0)
                await new Promise((resolve) => { waiting = resolve; });
            return finished.shift();
        },
        async close() {
            await cdp.send("Browser.setDownloadBehavior", { behavior: "default" });
            await cdp.detach();
            rmSync(folder, { recursive: true, force: true });
        },
    };
}

async function downloaded_recording(downloads) {
    const { name, text } = await downloads.next();
    assert.equal(name, "alienball-session.txt");
    return text;
}

// Each way a player follows "Save recording" that a test can take: a click
// and a middle-click download it; "Save link as…" saves what the link's
// address holds once its context menu has opened.
const ways_to_save = [
    ["a click", async (page, downloads) => {
        await page.click("#save-recording");
        return downloaded_recording(downloads);
    }],
    ["a middle-click", async (page, downloads) => {
        await page.click("#save-recording", { button: "middle" });
        return downloaded_recording(downloads);
    }],
    ["Save link as…", async (page) => {
        await page.click("#save-recording", { button: "right" });
        return page.$eval("#save-recording", async (link) => (await fetch(link.href)).text());
    }],
];

// The program time the page's clock shows.
function clock(page) {
    return page.evaluate(() => window.test_clock);
}

describe("saving", () => {
    for (const [way, save] of ways_to_save) {
        test(`${way} on Save recording gives the recording as it stands, its last state at that moment`, async () => {
            const page = await open_game(shared.browser.browser, shared.url);
            const downloads = await watch_downloads();
            const origin = await canvas_origin(page, "Form1");
            for (const [x, at] of [[100, 1400], [300, 2600]]) {
                await advance(page, at - (await clock(page)));
                await page.mouse.move(origin.x + x, origin.y + 300);
                // After the last move, time goes on to a moment between dumps.
                await advance(page, 250);
                const script = await save(page, downloads);
                const lines = script.trimEnd().split("\n");
                assert.equal(lines.at(-2), "dump");
                const last = recorded_states(script).at(-1);
                assert.equal(last.t, at + 250);
                // The paddle's centre under the pointer: x pixels, less half
                // its 1215 twips.
                assert.equal(last.Padle.Left, x * 15 - 607.5);
                assert.match(script, new RegExp(`^mousemove 0 0 ${x * 15} 4500$`, "m"));
                const verified = verify(script);
                assert.equal(verified.status, 0, verified.output);
            }
            await downloads.close();
            await page.close();
        });
    }

    test("a recording saved as the game-over window appears ends with that window in its last state", async () => {
        const page = await open_game(shared.browser.browser, shared.url);
        const downloads = await watch_downloads();
        await play_until_game_over(page);
        // The game-over window is not modal: the link is in reach while it is
        // up, and the player clicks it.
        await page.click("#save-recording");
        const script = await downloaded_recording(downloads);
        await downloads.close();
        const last = recorded_states(script).at(-1);
        assert.equal(last.t, await clock(page));
        assert.equal(last.Form2.Visible, -1);
        assert.equal(last.Form1.Visible, 0);
        const verified = verify(script);
        assert.equal(verified.status, 0, verified.output);
        // The recording goes on from what was saved, the saved moment's state
        // included.
        await advance(page, 3000);
        const later = await recording(page);
        assert.ok(later.startsWith(script), "the recording that goes on begins with the saved one");
        assert.ok(recorded_states(later).at(-1).t > last.t);
        assert.equal(verify(later).status, 0);
        await page.close();
    });

    test("a module that never arrives is said in words, and the link offers no file at all", async () => {
        const page = await shared.browser.browser.newPage();
        // A first visit: no copy kept by the service worker of an earlier one.
        await page.setBypassServiceWorker(true);
        await page.setRequestInterception(true);
        page.on("request", (request) => (new URL(request.url()).pathname.endsWith(".wasm") ? request.abort()
            : request.continue()));
        await page.goto(shared.url);
        await page.waitForFunction(() => !document.getElementById("ended").hidden);
        assert.match(await page.$eval("#ended-message", (element) => element.textContent),
            /^The game could not start: the page's program did not load \(.+\)\.$/);
        // Not the page itself in the recording's place.
        assert.equal(await page.$eval("#save-recording", (link) => link.hasAttribute("href")), false);
        await page.close();
    });
});

// Plays `minutes` of program time in frames of 50 ms, the pointer moving
// `hz` times a second (none for 0) over whatever is under it, as the
// browser delivers a move: the game while it shows, the game-over dialog
// after. Returns the module's memory in bytes at the end.
async function play(page, minutes, hz) {
    const origin = await canvas_origin(page, "Form1");
    let memory = 0;
    for (let done = 0; done < minutes; done += 10) {
        memory = await page.evaluate((span, rate, left, top) => {
            const frame = 50;
            const until = window.test_clock + span * 60000;
            let move = Math.ceil(window.test_clock * rate / 1000);
            const y = top + 300;
            while (window.test_clock < until) {
                const next = window.test_clock + frame;
                // What is under the pointer changes only on a frame.
                const under = rate > 0 ? document.elementFromPoint(left + 300, y) : null;
                for (let at = Math.ceil(move * 1000 / rate); under && at <= next; at = Math.ceil(++move * 1000 / rate)) {
                    window.test_clock = at;
                    under.dispatchEvent(new PointerEvent("pointermove",
                        { clientX: left + 50 + (move % 500), clientY: y, button: -1, buttons: 0, bubbles: true }));
                }
                window.test_clock = next;
                alienball.frame();
            }
            return alienball.module.HEAPU8.length;
        }, Math.min(10, minutes - done), hz, origin.x, origin.y);
    }
    return memory;
}

describe("hours of play", () => {
    for (const [name, hz] of [["the pointer moving at 144 Hz", 144], ["no input at all", 0]]) {
        test(`three hours with ${name}: the page still plays, and saving gives the whole recording`, async () => {
            const page = await open_game(shared.browser.browser, shared.url);
            const memory = await play(page, 180, hz);
            // The recording lives outside the module: its memory stays as it
            // started.
            assert.ok(memory <= 16 * 1048576, `${memory} bytes`);
            assert.equal(await page.evaluate(() => alienball.stopped), false);
            assert.equal(await page.$eval("#notice", (notice) => notice.hidden), true);
            const script = await recording(page);
            const states = recorded_states(script);
            assert.equal(states.at(-1).t, 180 * 60000);
            // A dump a second, every second.
            assert.ok(states.length > 180 * 60, `${states.length} states`);
            const verified = verify(script);
            assert.equal(verified.status, 0, verified.output);
            // The game still answers: END on the game-over dialog, or the
            // formation's next step.
            if (await front_window(page) === "Form2") {
                await page.keyboard.press("Enter");
                await page.waitForFunction(() => !document.getElementById("ended").hidden);
            } else {
                const step = states.at(-1).Alien[0].Left;
                await advance(page, 200);
                assert.notEqual(recorded_states(await recording(page)).at(-1).Alien[0].Left, step);
            }
            await page.close();
        });
    }

    test("past its limit the recording stops with a notice, the game goes on, and what there is verifies", async () => {
        const page = await open_game(shared.browser.browser, shared.url);
        await page.evaluate(() => {
            alienball.recording.limit_bytes = 256 * 1024;
        });
        await play(page, 2, 144);
        const notice = await page.$eval("#notice", (element) => element.hidden ? "" : element.textContent);
        assert.equal(notice, "The recording stopped: it reached the page's limit of 0.25 MiB. The game goes on; "
            + "Save recording keeps what was recorded.");
        const script = await recording(page);
        assert.ok(Buffer.byteLength(script) <= 256 * 1024);
        assert.ok(recorded_states(script).at(-1).t < 2 * 60000);
        const verified = verify(script);
        assert.equal(verified.status, 0, verified.output);
        // The game itself goes on.
        const front = await front_window(page);
        assert.ok(front === "Form1" || front === "Form2", front);
        assert.equal(await page.evaluate(() => alienball.stopped), false);
        await page.close();
    });
});

describe("a module that stops", () => {
    // An abort (as emscripten's out-of-memory ends a module), and an
    // exception that passes through the module from a page function it
    // calls; both on the page's own animation frames or timers.
    const failures = [
        ["an abort", () => setTimeout(() => alienball.module.abort("OOM")), "OOM"],
        ["an exception through the module", () => {
            alienball.recording.add = alienball.recording.add.bind(null);
            window.test_clock += 1500;
        }, "Cannot read properties of null (reading 'bytes')"],
    ];
    for (const [name, fail, why] of failures) {
        test(`${name} is said in words, the recording so far can be saved, and New game starts afresh`, async () => {
            const page = await open_game(shared.browser.browser, shared.url);
            await advance(page, 2500);
            // Reading it puts the state now in the recording, as a save does.
            const before = await recording(page);
            await page.evaluate(fail);
            await page.waitForFunction(() => !document.getElementById("ended").hidden);
            assert.equal(await page.$eval("#ended-message", (element) => element.textContent),
                `The game stopped: the page's program failed (${why}). `
                + "Save recording keeps what was recorded up to then.");
            assert.equal(await page.$("#Form1"), null);
            // The link offers the recording up to its last piece, never the
            // page itself.
            await page.click("#save-recording", { button: "right" });
            const saved = await page.$eval("#save-recording", async (link) => (await fetch(link.href)).text());
            assert.ok(saved.startsWith("# alienball"), saved.slice(0, 40));
            assert.deepEqual(recorded_states(saved), recorded_states(before));
            const verified = verify(saved);
            assert.equal(verified.status, 0, verified.output);
            await Promise.all([page.waitForNavigation(), page.click("#new-game")]);
            await page.waitForFunction(() => window.alienball?.game);
            assert.equal(await front_window(page), "Form1");
            await page.close();
        });
    }
});

const desktop_recording = new URL("desktop-recording.txt", import.meta.url).pathname;

describe("Open recording", () => {
    test("a desktop recording opened with the file picker replays, and saved again holds the same states", async () => {
        const page = await open_game(shared.browser.browser, shared.url);
        await advance(page, 700);
        const picker = await page.$("#open-recording");
        await picker.uploadFile(desktop_recording);
        await page.waitForFunction(() => document.getElementById("notice").textContent.startsWith("Replaying"));
        assert.equal(await notice(page),
            "Replaying desktop-recording.txt: your mouse and keys reach the game when it ends.");
        // The player's input is held back meanwhile.
        const origin = await canvas_origin(page, "Form1");
        await page.mouse.move(origin.x + 333, origin.y + 222);
        await advance(page, 8000);
        await page.waitForFunction(() => !document.getElementById("ended").hidden);
        // One message at a time: the game's end, not the replay's.
        assert.equal(await notice(page), "");
        const desktop = readFileSync(desktop_recording, "utf8");
        const saved = await recording(page);
        const states = (script) => script.split("\n").filter((line) => line.startsWith("#= "));
        assert.deepEqual(states(saved), states(desktop));
        assert.doesNotMatch(saved, /^mousemove 0 0 4995 3330$/m);
        const verified = verify(saved);
        assert.equal(verified.status, 0, verified.output);
        await page.close();
    });

    test("a recording dropped on the page replays, then the game is the player's", async () => {
        const page = await open_game(shared.browser.browser, shared.url);
        await drop_file(page, "moves.txt", async () =>
            "# alienball recording format 1, a few moves\nadvance 120\nmousemove 0 0 3000 4500\nadvance 800\nkeydown 102 0\nadvance 30\n");
        await page.waitForFunction(() => document.getElementById("notice").textContent.startsWith("Replaying"));
        await advance(page, 1100);
        assert.equal(await notice(page), "The replay has ended: the game is yours.");
        const origin = await canvas_origin(page, "Form1");
        await page.mouse.move(origin.x + 100, origin.y + 300);
        await advance(page, 500);
        const script = await recording(page);
        const moves = script.split("\n").filter((line) => /^(mousemove|keydown)/.test(line));
        assert.deepEqual(moves, ["mousemove 0 0 3000 4500", "keydown 102 0", "mousemove 0 0 1500 4500"]);
        assert.equal(recorded_states(script).at(-1).Padle.Left, 1500 - 607.5);
        const verified = verify(script);
        assert.equal(verified.status, 0, verified.output);
        await page.close();
    });

    // The page's objects, and so its listener for dropped files, come a few
    // tasks before the game's module, which takes a replay's script.
    test("a recording dropped before the game's module has started replays once the game has", async () => {
        const page = await shared.browser.browser.newPage();
        await page.setViewport({ width: 760, height: 620, deviceScaleFactor: 1 });
        await page.evaluateOnNewDocument(() => {
            const post = scheduler.postTask.bind(scheduler);
            scheduler.postTask = (task, options) => post(() => {
                if (window.alienball && !window.alienball.module && !window.dropped_early) {
                    window.dropped_early = true;
                    const transfer = new DataTransfer();
                    transfer.items.add(new File(["# alienball recording format 1, a move\nadvance 120\n"
                        + "mousemove 0 0 3000 4500\nadvance 800\n"], "early.txt", { type: "text/plain" }));
                    document.body.dispatchEvent(new DragEvent("drop", { dataTransfer: transfer, bubbles: true,
                        cancelable: true }));
                }
                return task();
            }, options);
        });
        await start_game(page, shared.url);
        await page.waitForFunction(() => document.getElementById("notice").textContent.startsWith("Replaying")
            || !document.getElementById("ended").hidden);
        assert.equal(await page.evaluate(() => window.dropped_early), true);
        assert.equal(await notice(page), "Replaying early.txt: your mouse and keys reach the game when it ends.");
        await advance(page, 1000);
        assert.equal(await notice(page), "The replay has ended: the game is yours.");
        assert.equal(recorded_states(await recording(page)).at(-1).Padle.Left, 3000 - 607.5);
        await page.close();
    });

    // Files that are not recordings, and recordings with a line that does not
    // read (after a recording's first line, so that the reader meets it):
    // each refused with one printable line, while the game being played goes
    // on.
    const not_recordings = [
        ["random bytes", async () => {
            let seed = 12345;
            return Uint8Array.from({ length: 4096 }, () => (seed = (seed * 1103515245 + 12345) >>> 0) >>> 24);
        }],
        ["an empty file", async () => "", "Cannot open an empty file.txt: the file is empty."],
        ["a byte-order mark alone", async () => "\ufeff", "Cannot open a byte-order mark alone.txt: the file is empty."],
        ["a plain driver script", async () => "advance 10\ndump\n", "Cannot open a plain driver script.txt: it is not "
            + "a recording of alienball: its first line does not begin \"# alienball recording format\"."],
        ["a file larger than the page opens", async () => new Uint8Array(65 * 1024 * 1024)],
        // The desktop's own sentence, word for word.
        ["an unknown format version", async () => "# alienball recording format 2, alienball 9.9\nadvance 10\n",
            "Cannot open an unknown format version.txt: script error, line 1: this is a recording of format 2, "
                + "and this alienball reads recordings of format 1 only"],
    ];
    const bad_lines = [
        ["a NUL byte", async () => "advance 10\n\0dump\n"],
        ["bytes that are not UTF-8", async () => Uint8Array.from([0x6d, 0x6f, 0x76, 0x65, 0xff, 0xfe, 0x0a])],
        ["a number out of range", async () => "mousemove 0 0 1e999999 0\n"],
        ["a number past the largest float", async () => "mousemove 0 0 1" + "0".repeat(39) + " 0\n"],
        ["terminal escapes", async () => "\x1b]0;owned\x07\x1b[2J\x1b[31m\n"],
        ["a line of 50 MB", async () => "a".repeat(50 * 1000 * 1000)],
        ["100,000 nested brackets", async () => "dump\n#= " + "[".repeat(100000) + "\n"],
        ["an unterminated string", async () => "dump\n#= {\"t\": \"0\n"],
        // No recorder waits an hour without a state.
        ["an hour's advance", async () => "advance 3600000\ndump\n"],
        ["a duplicate key", async () => "dump\n#= {\"t\":999999,\"t\":0}\n"],
    ];
    const hostile = [...not_recordings.map(([name, make, expected]) => [name, make, expected, ""]),
        ...bad_lines.map(([name, make]) => [name, make, undefined, "# alienball recording format 1, hostile\n"])];
    for (const [name, make, expected, first_line] of hostile) {
        test(`${name}: one printable line, and the game goes on`, async () => {
            const page = await open_game(shared.browser.browser, shared.url);
            await advance(page, 500);
            await drop_file(page, `${name}.txt`, make, first_line);
            await page.waitForFunction(() => document.getElementById("notice").textContent.startsWith("Cannot"));
            const message = await notice(page);
            assert.match(message, new RegExp(`^Cannot open ${name}\\.txt: `));
            assert.match(message, /^[^\p{Cc}\p{Cf}]{1,200}$/u, message);
            if (expected)
                assert.equal(message, expected);
            await advance(page, 1000);
            assert.equal(await front_window(page), "Form1");
            const states = recorded_states(await recording(page));
            assert.equal(states.at(-1).t, 1500);
            await page.close();
        });
    }
});
