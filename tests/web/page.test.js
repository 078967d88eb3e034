// The page in a real browser: Debian's chromium, headless, against the page
// served on 127.0.0.1. The browser's clock is held still and moved by each
// test, so what the page shows is exact.
import { describe, test } from "node:test";
import assert from "node:assert/strict";
import { createHash } from "node:crypto";
import { mkdtempSync, readFileSync, readdirSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

import { alien_pixels, alien_side, black, button_face, check_formation, drawn_saucer } from "./formation.js";
import { page_and_browser, site_folder } from "./harness.js";
import {
    advance, canvas_origin, front_window, open_game, play_until_game_over, press_keypad_digit, read_canvas,
    recorded_states,
    recording, replay, start_game, twips_per_pixel, verify,
} from "./session.js";

// The hash of assets/alien.jpg, which the desktop's reference pixels were
// decoded from (formation.js).
const alien_jpeg_sha256 = "ecd9eee12d03476ee319c5431c1943aedcf6666dcd69e412ee1b4ba1265f4551";

// What the desktop shows in an alien's box at each device pixel ratio: at 1
// the JPEG, decoded; at any other the drawing at 30 × ratio pixels, rounded.
const saucers = [[1, alien_side, () => alien_pixels], [1.25, 38, drawn_saucer], [1.5, 45, drawn_saucer],
    [2, 60, drawn_saucer]];

const under_test = page_and_browser();

describe("the formation", () => {
    test("the page carries the picture the reference pixels were decoded from", () => {
        const jpeg = readFileSync(new URL("../../assets/alien.jpg", import.meta.url));
        assert.equal(createHash("sha256").update(jpeg).digest("hex"), alien_jpeg_sha256);
    });

    for (const [ratio, side, pixels_at] of saucers) {
        test(`every alien in its place, sunken box and saucer pixel for pixel, at devicePixelRatio ${ratio}`,
            async () => {
                const saucer = { side, pixels: pixels_at(side) };
                assert.equal(saucer.pixels.length, side * side * 3);
                const page = await open_game(under_test.browser.browser, under_test.url, ratio);
                const canvas = await read_canvas(page, "Form1");
                assert.equal(canvas.width, Math.round(659 * ratio));
                assert.equal(canvas.height, Math.round(489 * ratio));
                check_formation(canvas, ratio, saucer, 0);
                // A step of 100 twips puts the boxes two thirds of a pixel on.
                await advance(page, 200);
                check_formation(await read_canvas(page, "Form1"), ratio, saucer, 100);
                await page.close();
            });
    }

    test("a zoom to another devicePixelRatio paints the window again at the new one", async () => {
        const page = await open_game(under_test.browser.browser, under_test.url, 1);
        await page.setViewport({ width: 760, height: 620, deviceScaleFactor: 2 });
        await page.waitForFunction(() => window.devicePixelRatio === 2);
        await advance(page, 0);
        const canvas = await read_canvas(page, "Form1");
        assert.deepEqual([canvas.width, canvas.height], [1318, 978]);
        // Alien 0's outer shadow at twice the coordinates.
        assert.deepEqual(canvas.at(2 * 24 + 10, 2 * 24), [0x80, 0x80, 0x80]);
        // The saucers drawn anew at 60 pixels, not the JPEG's doubled.
        check_formation(canvas, 2, { side: 60, pixels: drawn_saucer(60) }, 0);
        await page.close();
    });

    // A frame paints only the areas that changed; what the canvas then shows
    // must be what painting the whole window shows.
    const phone = { width: 412, height: 915, isMobile: true, hasTouch: true };
    for (const [ratio, screen] of [[1, {}], [1.25, {}], [2.625, phone]]) {
        test(`at ${ratio}${screen.width ? " on a phone" : ""}, a game painted only where it changed is the game `
            + "painted whole", async () => {
                const page = await open_game(under_test.browser.browser, under_test.url, ratio, screen);
                const origin = await canvas_origin(page, "Form1");
                await page.mouse.move(origin.x + 300, origin.y + 300);
                await page.mouse.down({ button: "left" });
                for (let step = 0; step < 30; ++step) {
                    await page.mouse.move(origin.x + 100 + step * 13, origin.y + 300);
                    await advance(page, 37);
                    const painted = await read_canvas(page, "Form1");
                    await page.evaluate(() => alienball.module._game_repaint(alienball.game));
                    const whole = await read_canvas(page, "Form1");
                    let differing = 0;
                    for (let y = 0; y < whole.height; ++y)
                        for (let x = 0; x < whole.width; ++x)
                            if (whole.at(x, y).join() !== painted.at(x, y).join())
                                ++differing;
                    assert.equal(differing, 0, `after ${(step + 1) * 37} ms`);
                }
                await page.mouse.up({ button: "left" });
                await page.close();
            });
    }

    test("the formation marches right a step every 200 ms", async () => {
        const page = await open_game(under_test.browser.browser, under_test.url);
        await advance(page, 199);
        const before_step = await read_canvas(page, "Form1");
        await advance(page, 1);
        const after_step = await read_canvas(page, "Form1");
        // The outer shadow of alien 0's box, before and after a step of 100 twips.
        const y = 360 / twips_per_pixel;
        assert.deepEqual(before_step.at(24, y), [0x80, 0x80, 0x80]);
        assert.deepEqual(after_step.at(24, y), button_face);
        assert.deepEqual(after_step.at(Math.round(24 + 100 / twips_per_pixel), y), [0x80, 0x80, 0x80]);
        await page.close();
    });
});

// The paddle's top edge is at 6480 twips and it is 255 high: its middle row.
const paddle_row = Math.round((6480 + 127) / twips_per_pixel);

describe("the paddle", () => {
    test("its centre follows the mouse, in twips with the fraction kept", async () => {
        const page = await open_game(under_test.browser.browser, under_test.url);
        const origin = await canvas_origin(page, "Form1");
        await page.mouse.move(origin.x + 200.5, origin.y + 300.25);
        await advance(page, 0);
        const canvas = await read_canvas(page, "Form1");
        assert.deepEqual(canvas.at(200, paddle_row), black);
        assert.deepEqual(canvas.at(Math.round((5040 + 607) / twips_per_pixel), paddle_row), button_face);
        await advance(page, 1100);
        const script = await recording(page);
        assert.match(script, /^mousemove 0 0 3007.5 4503.75$/m);
        // floor(3007.5) less half the paddle's 1215 twips.
        assert.equal(recorded_states(script).at(-1).Padle.Left, 2399.5);
        await page.close();
    });

    const keys = [
        ["keypad 4 with NumLock on", (page) => press_keypad_digit(page, 4), 100, -1],
        ["keypad 6 with NumLock on", (page) => press_keypad_digit(page, 6), 102, 1],
        ["keypad 4 with NumLock off", (page) => page.keyboard.press("Numpad4"), 37, 0],
        ["keypad 6 with NumLock off", (page) => page.keyboard.press("Numpad6"), 39, 0],
    ];
    for (const [name, press, code, step] of keys) {
        test(`${name} is key code ${code} and moves the paddle ${step} half widths`, async () => {
            const page = await open_game(under_test.browser.browser, under_test.url);
            await press(page);
            await advance(page, 0);
            const canvas = await read_canvas(page, "Form1");
            // From 5040 twips, 1215 wide: a step moves its centre 607.5 twips.
            const centre = (5040 + 607.5 + step * 607.5) / twips_per_pixel;
            assert.deepEqual(canvas.at(Math.round(centre), paddle_row), black);
            if (step !== 0)
                assert.deepEqual(canvas.at(Math.round(centre - step * 45), paddle_row), button_face);
            await advance(page, 1100);
            const script = await recording(page);
            assert.match(script, new RegExp(`^keydown ${code} 0$`, "m"));
            assert.equal(recorded_states(script).at(-1).Padle.Left, 5040 + step * 607.5);
            await page.close();
        });
    }

    // The page passes the browser's name for each key; the game makes the
    // desktop's codes: letters, shifted digits, the keypad's operators apart
    // from the main keyboard's, punctuation, function keys.
    test("typed keys reach the game with the desktop's key codes", async () => {
        const page = await open_game(under_test.browser.browser, under_test.url);
        await page.keyboard.press("KeyA");
        await page.keyboard.down("Shift");
        await page.keyboard.press("Digit1");
        await page.keyboard.press("Digit8");
        await page.keyboard.up("Shift");
        for (const key of ["Minus", "NumpadAdd", "NumpadMultiply", "Backquote", "F2"])
            await page.keyboard.press(key);
        await advance(page, 1100);
        const keys = (await recording(page)).split("\n").filter((line) => line.startsWith("keydown"));
        assert.deepEqual(keys, ["keydown 65 0", "keydown 16 1", "keydown 49 1", "keydown 56 1", "keydown 189 0",
            "keydown 107 0", "keydown 106 0", "keydown 192 0", "keydown 113 0"]);
        await page.close();
    });
});

describe("the mouse buttons", () => {
    for (const [button, state, interval] of [["left", 1, 1], ["right", 2, 21], [null, 0, 11]]) {
        test(`two moves with ${button ?? "no"} button held make the ball's timers ${interval} ms`, async () => {
            const page = await open_game(under_test.browser.browser, under_test.url);
            const origin = await canvas_origin(page, "Form1");
            await page.mouse.move(origin.x + 100, origin.y + 100);
            if (button)
                await page.mouse.down({ button });
            await page.mouse.move(origin.x + 101, origin.y + 100);
            await page.mouse.move(origin.x + 102, origin.y + 100);
            if (button)
                await page.mouse.up({ button });
            await advance(page, 1100);
            const script = await recording(page);
            assert.equal((script.match(new RegExp(`^mousemove ${state} `, "gm")) ?? []).length, button ? 2 : 3);
            const state_now = recorded_states(script).at(-1);
            for (const timer of ["tmrLeft", "tmrRight", "tmrUp", "tmrDown"])
                assert.equal(state_now.Timers[timer].Interval, interval, timer);
            assert.equal(verify(script).status, 0);
            await page.close();
        });
    }

    test("the left button makes the ball on the canvas move as fast as the driver says", async () => {
        const page = await open_game(under_test.browser.browser, under_test.url);
        const origin = await canvas_origin(page, "Form1");
        await page.mouse.move(origin.x + 600, origin.y + 100);
        await page.mouse.down({ button: "left" });
        await page.mouse.move(origin.x + 601, origin.y + 100);
        await page.mouse.move(origin.x + 602, origin.y + 100);
        await page.mouse.up({ button: "left" });
        await advance(page, 8);
        // The moves came at 0 ms: eight ticks of 1 ms since, each 100 twips
        // left and down.
        const canvas = await read_canvas(page, "Form1");
        const centre_x = Math.round((5760 - 800 + 125) / twips_per_pixel);
        const centre_y = Math.round((6000 + 800 + 125) / twips_per_pixel);
        assert.deepEqual(canvas.at(centre_x, centre_y), [0x80, 0x80, 0x80]);
        assert.deepEqual(canvas.at(Math.round((5760 + 125) / twips_per_pixel), Math.round((6000 + 125) / twips_per_pixel)),
            button_face);
        await advance(page, 1092);
        const script = await recording(page);
        assert.equal(recorded_states(script).at(-1).Timers.tmrLeft.Interval, 1);
        assert.equal(verify(script).status, 0);
        await page.close();
    });

    test("while a button is held the moves outside the canvas still arrive, and only then", async () => {
        const page = await open_game(under_test.browser.browser, under_test.url);
        const origin = await canvas_origin(page, "Form1");
        await page.mouse.move(origin.x + 600, origin.y + 100);
        await page.mouse.down({ button: "left" });
        await page.mouse.move(origin.x + 720, origin.y + 100);
        await page.mouse.up({ button: "left" });
        await page.mouse.move(origin.x + 730, origin.y + 100);
        await advance(page, 1100);
        const moves = (await recording(page)).split("\n").filter((line) => line.startsWith("mousemove"));
        assert.deepEqual(moves, ["mousemove 0 0 9000 1500", "mousemove 1 0 10800 1500"]);
        await page.close();
    });

    for (const [modifiers, shift] of [[["Shift"], 1], [["Control"], 2], [["Alt"], 4], [["Shift", "Control", "Alt"], 7]]) {
        test(`${modifiers.join(" + ")} held is shift state ${shift} on a move and a key`, async () => {
            const page = await open_game(under_test.browser.browser, under_test.url);
            const origin = await canvas_origin(page, "Form1");
            for (const modifier of modifiers)
                await page.keyboard.down(modifier);
            await page.mouse.move(origin.x + 100, origin.y + 100);
            await press_keypad_digit(page, 6, modifiers);
            for (const modifier of modifiers.reverse())
                await page.keyboard.up(modifier);
            await advance(page, 1100);
            const script = await recording(page);
            assert.match(script, new RegExp(`^mousemove 0 ${shift} 1500 1500$`, "m"));
            assert.match(script, new RegExp(`^keydown 102 ${shift}$`, "m"));
            await page.close();
        });
    }

    test("no context menu over the game", async () => {
        const page = await open_game(under_test.browser.browser, under_test.url);
        const prevented = await page.evaluate(() => {
            const event = new MouseEvent("contextmenu", { bubbles: true, cancelable: true });
            return !document.getElementById("Form1").dispatchEvent(event);
        });
        assert.equal(prevented, true);
        await page.close();
    });
});

describe("game over", () => {
    test("the dialog shows GAME OVER, the kills and the wave, with END holding the focus", async () => {
        const page = await open_game(under_test.browser.browser, under_test.url);
        const counters = await page.evaluate(() => document.getElementById("Form1").getAttribute("aria-label"));
        await play_until_game_over(page);
        const state = await page.evaluate(() => ({
            open: document.getElementById("Form2").closest("dialog").open,
            text: document.getElementById("Form2").getAttribute("aria-label"),
            focused: document.activeElement.textContent,
            game_shown: !document.getElementById("Form1").closest(".window").classList.contains("hidden"),
            game_text: document.getElementById("Form1").getAttribute("aria-label"),
        }));
        assert.equal(await front_window(page), "Form2");
        assert.equal(state.open, true);
        assert.equal(state.focused, "END");
        assert.equal(state.game_shown, false);
        // Kill, wave, TheDead, "Lives :", Lives on the game window; Label4
        // (the wave), Kills, "Wave", "Kills", "GAME OVER" on the dialog.
        const [kills, wave] = state.game_text.split(" ");
        assert.equal(state.text, `${wave} ${kills} Wave Kills GAME OVER`);
        assert.notEqual(counters, state.game_text);
        // The game goes on behind the dialog; the dialog keeps its numbers.
        await advance(page, 1100);
        const script = await recording(page);
        const state_now = recorded_states(script).at(-1);
        assert.deepEqual(state_now.Form2, { Visible: -1, Kills: kills, Label4: wave });
        assert.ok(Number(state_now.Captions.Lives) < 0);
        assert.equal(verify(script).status, 0);
        await page.close();
    });

    const endings = [
        ["Enter", (page) => page.keyboard.press("Enter"), "click EXIT"],
        ["Space", (page) => page.keyboard.press("Space"), "click EXIT"],
        ["a click", (page) => page.click("#Form2-EXIT"), "click EXIT"],
        ["Escape", (page) => page.keyboard.press("Escape"), "close Form2"],
    ];
    for (const [name, act, command] of endings) {
        test(`${name} on the dialog ends the program, and the page offers a new game`, async () => {
            const page = await open_game(under_test.browser.browser, under_test.url);
            await play_until_game_over(page);
            await act(page);
            await page.waitForFunction(() => !document.getElementById("ended").hidden);
            assert.equal(await page.$eval("#ended-message", (element) => element.textContent), "The game has ended.");
            assert.equal(await page.$eval("#Form2", (canvas) => canvas.closest("dialog").open), false);
            const script = await recording(page);
            const lines = script.trim().split("\n");
            assert.equal(lines.at(-2), command);
            assert.match(lines.at(-1), /^#= \{"end":"end","t":\d+\}$/);
            const verified = verify(script);
            assert.equal(verified.status, 0, verified.output);
            await page.click("#new-game");
            await page.waitForFunction(() => alienball.shown.at(-1)?.name === "Form1");
            assert.equal(await page.$eval("#ended", (element) => element.hidden), true);
            await page.close();
        });
    }
});

describe("start-up", () => {
    test("a picture the browser cannot decode stops the game with a plain message", async () => {
        const page = await under_test.browser.browser.newPage();
        // Both ways the page has the browser decode a JPEG fail: an image
        // loaded from its bytes, and createImageBitmap.
        await page.evaluateOnNewDocument(() => {
            window.createImageBitmap = () => Promise.reject(new DOMException("broken", "InvalidStateError"));
            const source = Object.getOwnPropertyDescriptor(HTMLImageElement.prototype, "src");
            Object.defineProperty(HTMLImageElement.prototype, "src", {
                ...source,
                set() {
                    source.set.call(this, "data:image/jpeg;base64,/9j/AAAA");
                },
            });
        });
        await page.goto(under_test.url);
        await page.waitForFunction(() => !document.getElementById("ended").hidden);
        assert.equal(await page.$eval("#ended-message", (element) => element.textContent),
            "The game stopped with an error: cannot decode the JPEG picture: the browser could not decode it");
        assert.equal(await page.$("#Form1"), null);
        await page.close();
    });

    // index.html loads the alien's picture while the module compiles; a
    // picture there that is not the game's own (here its quantization
    // changed) is not shown: the page decodes the game's.
    test("the game shows its own picture, not another one in index.html", async () => {
        const page = await under_test.browser.browser.newPage();
        await page.setBypassServiceWorker(true);
        await page.setViewport({ width: 760, height: 620, deviceScaleFactor: 1 });
        await page.setRequestInterception(true);
        page.on("request", (request) => {
            if (new URL(request.url()).pathname !== "/") {
                request.continue();
                return;
            }
            const index = readFileSync(join(site_folder, "index.html"), "utf8")
                .replace(/data:image\/jpeg;base64,([^"]*)/, (address, base64) => {
                    const jpeg = Buffer.from(base64, "base64");
                    // The first value of the first quantization table.
                    assert.deepEqual([...jpeg.subarray(20, 22)], [0xff, 0xdb]);
                    jpeg[25] += 16;
                    return "data:image/jpeg;base64," + jpeg.toString("base64");
                });
            request.respond({ status: 200, contentType: "text/html; charset=utf-8", body: index });
        });
        await start_game(page, under_test.url);
        check_formation(await read_canvas(page, "Form1"), 1, { side: alien_side, pixels: alien_pixels }, 0);
        await page.close();
    });

    // A server that does not know the module's type: the browser will not
    // compile it as it arrives, and the page compiles it from its bytes.
    test("a module served as application/octet-stream still starts the game", async () => {
        const page = await under_test.browser.browser.newPage();
        await page.setBypassServiceWorker(true);
        await page.setRequestInterception(true);
        page.on("request", (request) => {
            const path = new URL(request.url()).pathname;
            if (!path.endsWith(".wasm")) {
                request.continue();
                return;
            }
            request.respond({ status: 200, contentType: "application/octet-stream",
                body: readFileSync(join(site_folder, path)) });
        });
        await page.goto(under_test.url);
        await page.waitForFunction(() => performance.getEntriesByName("alienball-first-frame").length > 0
            || !document.getElementById("ended").hidden);
        assert.equal(await page.$eval("#ended", (ended) => ended.hidden), true,
            await page.$eval("#ended-message", (message) => message.textContent));
        await page.close();
    });

    // The first game is made over several tasks; a player's moves and keys
    // in between (the game window is on the page by then) must not reach
    // it, or the recording's first state would not be the game's first.
    test("input while the game starts does not reach it: the recording starts with the game's first state",
        async () => {
            const first_state = async (disturbed) => {
                const page = await under_test.browser.browser.newPage();
                await page.setViewport({ width: 760, height: 620, deviceScaleFactor: 1 });
                await page.evaluateOnNewDocument((poke) => {
                    window.pokes_at_form1 = 0;
                    if (!poke)
                        return;
                    // Before every task the page's start-up posts, a move over
                    // the game window and a key, once the window is there.
                    const post = scheduler.postTask.bind(scheduler);
                    scheduler.postTask = (task, options) => post(() => {
                        const canvas = document.getElementById("Form1");
                        if (canvas && !window.alienball?.game) {
                            ++window.pokes_at_form1;
                            const box = canvas.getBoundingClientRect();
                            canvas.dispatchEvent(new PointerEvent("pointermove", { bubbles: true,
                                pointerType: "mouse", button: -1, clientX: box.left + 40, clientY: box.top + 300 }));
                            canvas.dispatchEvent(new KeyboardEvent("keydown", { bubbles: true, key: "4",
                                code: "Numpad4" }));
                        }
                        return task();
                    }, options);
                }, disturbed);
                await start_game(page, under_test.url);
                const pokes = await page.evaluate(() => window.pokes_at_form1);
                const script = await recording(page);
                await page.close();
                return { pokes, script };
            };
            const quiet = await first_state(false);
            const disturbed = await first_state(true);
            assert.ok(disturbed.pokes > 0, "no input came while the game was starting");
            assert.deepEqual(recorded_states(disturbed.script)[0], recorded_states(quiet.script)[0]);
            assert.deepEqual(disturbed.script.split("\n").filter((line) => /^(mousemove|keydown)/.test(line)), []);
        });
});

describe("recording", () => {
    test("a session played in the page and saved from its link replays exactly in the driver", async () => {
        const page = await open_game(under_test.browser.browser, under_test.url, 1.5);
        const downloads = mkdtempSync(join(tmpdir(), "alienball-downloads-"));
        const cdp = await page.createCDPSession();
        await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads });
        const origin = await canvas_origin(page, "Form1");
        for (let step = 0; step < 40; ++step) {
            await page.mouse.move(origin.x + 200 + step * 7.25, origin.y + 420.5);
            await advance(page, 37);
            if (step % 10 === 3)
                await page.keyboard.press(step % 20 === 3 ? "Numpad4" : "Numpad6");
        }
        if (process.env.ALIENBALL_SCREENSHOTS)
            await page.screenshot({ path: join(process.env.ALIENBALL_SCREENSHOTS, "web.png") });
        // A page that was hidden gets its backlog in one late frame: the
        // program's rule turns it into one leap.
        await page.evaluate(() => {
            window.test_clock += 5000;
            alienball.frame();
        });
        await play_until_game_over(page);
        await page.keyboard.press("Enter");
        await page.waitForFunction(() => !document.getElementById("ended").hidden);
        await page.click("#save-recording");
        let files = [];
        for (let wait = 0; wait < 100 && files.length === 0; ++wait) {
            await new Promise((resolve) => setTimeout(resolve, 50));
            files = readdirSync(downloads).filter((name) => !name.endsWith(".crdownload"));
        }
        assert.deepEqual(files, ["alienball-session.txt"]);
        const script = readFileSync(join(downloads, files[0]), "utf8");
        rmSync(downloads, { recursive: true, force: true });
        assert.match(script, /^jump \d+$/m);
        // A dump at least once a second of the session, then the end.
        const states = recorded_states(script);
        assert.ok(states.length >= 6, `${states.length} states`);
        assert.equal(states.at(-1).end, "end");
        const { status, output } = verify(script);
        assert.equal(status, 0, output);
        // Replayed, the driver prints what the page recorded, line for line.
        assert.equal(replay(script.split("\n").filter((line) => !line.startsWith("#= ")).join("\n")).length,
            states.length);
        await page.close();
    });
});
