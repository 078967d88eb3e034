// The page on phones and tablets, in Chromium's emulation of a touch screen:
// the game fitted to the screen, a finger moving the paddle, "Faster" and
// "Slower" standing for the mouse buttons, and a rotation mid-game.
import { describe, test } from "node:test";
import assert from "node:assert/strict";
import { join } from "node:path";

import { check_formation, saucer_at_ratio } from "./formation.js";
import { page_and_browser } from "./harness.js";
import {
    advance, front_window, open_game, read_canvas, recorded_states, recording, twips_per_pixel, verify,
} from "./session.js";
import { middle_of, play_until_game_over_by_touch, touch_screen } from "./touch.js";

const design = { width: 659, height: 489 };

// Phones and tablets as Chromium emulates them: [name, width, height, ratio].
const screens = [
    ["a phone in portrait", 412, 915, 2.625],
    ["a phone in landscape", 915, 412, 2.625],
    ["a small tablet in portrait", 600, 960, 2],
    ["a tablet in landscape", 1024, 768, 1.5],
    ["a small phone in portrait", 360, 640, 3],
    ["a small phone in landscape", 640, 360, 3],
    ["a long phone in landscape", 844, 390, 3],
    ["a large tablet in portrait", 1024, 1366, 2],
];

function touch_viewport(width, height) {
    return { width, height, isMobile: true, hasTouch: true, isLandscape: width > height };
}

// Where everything is, in CSS pixels of the viewport.
async function layout(page) {
    return page.evaluate(() => {
        const box = (selector) => document.querySelector(selector).getBoundingClientRect().toJSON();
        return {
            viewport: { width: document.documentElement.clientWidth, height: document.documentElement.clientHeight },
            scroll_width: document.documentElement.scrollWidth,
            frame: box("#screen .window"),
            canvas: box("#Form1"),
            faster: box("#faster"),
            slower: box("#slower"),
            links: [box("#save-recording"), box("#choose-recording")],
            names: [...document.querySelectorAll("#speed button")].map((button) => button.textContent),
            controls_shown: !document.getElementById("speed").hidden,
            scale: alienball.fit.scale,
            drawing_ratio: alienball.drawing_ratio(),
        };
    });
}

function assert_on_screen(box, viewport, what) {
    assert.ok(box.left >= 0 && box.top >= 0 && box.right <= viewport.width && box.bottom <= viewport.height,
        `${what} ${JSON.stringify(box)} off the ${viewport.width} × ${viewport.height} viewport`);
}

// Saves the session by a finger's tap on "Save recording": the text of the
// file the link then offers.
async function save_by_tap(page) {
    // In landscape the link is below the game, a scroll away.
    await page.$eval("#save-recording", (element) => element.scrollIntoView({ block: "center" }));
    const link = await middle_of(page, "#save-recording");
    const fingers = await touch_screen(page);
    await fingers.press(5, link.x, link.y);
    await fingers.release(5);
    await fingers.detach();
    await page.waitForFunction(() => document.getElementById("save-recording").href.startsWith("blob:"));
    return page.$eval("#save-recording", async (element) => (await fetch(element.href)).text());
}

function moves(script) {
    return script.split("\n").filter((line) => line.startsWith("mousemove "))
        .map((line) => line.split(" ").slice(1).map(Number));
}

function ball_intervals(script) {
    const timers = recorded_states(script).at(-1).Timers;
    return ["tmrLeft", "tmrRight", "tmrUp", "tmrDown"].map((timer) => timers[timer].Interval);
}

const under_test = page_and_browser();

describe("the game fitted to the screen", () => {
    for (const [name, width, height, ratio] of screens) {
        test(`on ${name} (${width} × ${height} at ${ratio}) the window fills the screen, it and every control `
            + "wholly on screen, and the formation exact at the fitted ratio", async () => {
            const page = await open_game(under_test.browser.browser, under_test.url, ratio, touch_viewport(width, height));
            const seen = await layout(page);
            assert.ok(seen.scroll_width <= seen.viewport.width, `scrolls sideways: ${seen.scroll_width}`);
            assert_on_screen(seen.frame, seen.viewport, "the game window");
            assert.equal(seen.controls_shown, true);
            assert.deepEqual(seen.names, ["Faster", "Slower"]);
            for (const control of [seen.faster, seen.slower]) {
                assert_on_screen(control, seen.viewport, "a speed control");
                assert.ok(control.width >= 48 && control.height >= 48, JSON.stringify(control));
            }
            // "Save recording" and "Open recording" in reach without scrolling the game away.
            for (const link of seen.links)
                assert_on_screen(link, seen.viewport, "a link of the page");
            // Grown or shrunk until the window and its controls meet the
            // viewport's margin on one side: nothing left in a corner.
            const right = Math.max(seen.frame.right, seen.faster.right, seen.slower.right,
                ...seen.links.map((link) => link.right));
            const bottom = Math.max(seen.frame.bottom, seen.faster.bottom, seen.slower.bottom,
                ...seen.links.map((link) => link.bottom));
            const margin = Math.min(seen.frame.left, seen.frame.top) + 1;
            assert.ok(seen.viewport.width - right <= margin || seen.viewport.height - bottom <= margin,
                `${right}, ${bottom} leaves room in the ${seen.viewport.width} × ${seen.viewport.height} viewport`);
            assert.equal(seen.drawing_ratio, seen.scale * ratio);
            // The canvas keeps the window's shape, at the device pixels of its size.
            assert.ok(Math.abs(seen.canvas.width / seen.canvas.height - design.width / design.height) < 0.01);
            const canvas = await read_canvas(page, "Form1");
            assert.equal(canvas.width, Math.round(design.width * seen.drawing_ratio));
            assert.equal(canvas.height, Math.round(design.height * seen.drawing_ratio));
            check_formation(canvas, seen.drawing_ratio, saucer_at_ratio(seen.drawing_ratio), 0);
            await advance(page, 200);
            check_formation(await read_canvas(page, "Form1"), seen.drawing_ratio, saucer_at_ratio(seen.drawing_ratio),
                100);
            await page.close();
        });
    }

    test("on a desktop with a mouse the controls stay hidden and the window 1 : 1", async () => {
        const page = await open_game(under_test.browser.browser, under_test.url);
        const seen = await layout(page);
        assert.equal(seen.controls_shown, false);
        assert.equal(seen.scale, 1);
        assert.equal(seen.canvas.width, design.width);
        await page.close();
    });

    test("a small desktop window scales the game, and the mouse still gives the twips of its spot", async () => {
        const page = await open_game(under_test.browser.browser, under_test.url, 1, { width: 500, height: 700 });
        const seen = await layout(page);
        assert.equal(seen.controls_shown, false);
        assert.ok(seen.scale < 1 && seen.scroll_width <= seen.viewport.width);
        await page.mouse.move(seen.canvas.left + 200, seen.canvas.top + 100);
        await advance(page, 1100);
        const [button, shift, x, y] = moves(await recording(page))[0];
        assert.deepEqual([button, shift], [0, 0]);
        assert.equal(Math.fround(x), Math.fround(200 / seen.scale * twips_per_pixel));
        assert.equal(Math.fround(y), Math.fround(100 / seen.scale * twips_per_pixel));
        await page.close();
    });

    test("a rotation mid-game fits the window again and the game goes on", async () => {
        const page = await open_game(under_test.browser.browser, under_test.url, 2.625, touch_viewport(412, 915));
        const fingers = await touch_screen(page);
        const portrait = await layout(page);
        await fingers.press(0, portrait.canvas.left + 100, portrait.canvas.top + 150);
        await fingers.move(0, portrait.canvas.left + 140, portrait.canvas.top + 150);
        await fingers.release(0);
        await advance(page, 1500);
        if (process.env.ALIENBALL_SCREENSHOTS)
            await page.screenshot({ path: join(process.env.ALIENBALL_SCREENSHOTS, "web-phone.png") });
        const game = await page.evaluate(() => alienball.game);
        await page.setViewport({ ...touch_viewport(915, 412), deviceScaleFactor: 2.625 });
        await page.waitForFunction((scale) => alienball.fit.scale !== scale, {}, portrait.scale);
        await advance(page, 1500);
        const landscape = await layout(page);
        assert.equal(await page.evaluate(() => alienball.game), game);
        assert_on_screen(landscape.frame, landscape.viewport, "the game window");
        const canvas = await read_canvas(page, "Form1");
        assert.equal(canvas.width, Math.round(design.width * landscape.drawing_ratio));
        // The paddle follows a finger by the new scale.
        await fingers.press(0, landscape.canvas.left + 200, landscape.canvas.top + 150);
        await fingers.release(0);
        await fingers.detach();
        await advance(page, 1100);
        const script = await recording(page);
        const states = recorded_states(script);
        assert.ok(states.at(-1).t >= 4000, `${states.at(-1).t}`);
        assert.equal(states.at(-1).Padle.Left, Math.floor(Math.fround(200 / landscape.scale * twips_per_pixel)) - 607.5);
        // One session, the rotation in it, saved by a tap on the link, that
        // the driver replays exactly.
        const saved = await save_by_tap(page);
        assert.equal(saved, script);
        const verified = verify(saved);
        assert.equal(verified.status, 0, verified.output);
        await page.close();
    });

    // The game-over window is shown alone: fitted by its own size, with a
    // button a finger can hit and captions a player can read.
    for (const [name, width, height, ratio] of [["a small phone", 360, 640, 3], ["a phone", 412, 915, 2.625]]) {
        test(`on ${name} (${width} × ${height} at ${ratio}) a game played by touch ends with a readable `
            + "game-over window wholly on screen, and a tap on END ends it", async () => {
            const page = await open_game(under_test.browser.browser, under_test.url, ratio, touch_viewport(width, height));
            const game = await layout(page);
            const fingers = await touch_screen(page);
            await play_until_game_over_by_touch(page, fingers);
            const seen = await page.evaluate(() => {
                const box = (selector) => document.querySelector(selector).getBoundingClientRect().toJSON();
                const dialog = [...alienball.windows.values()].find((win) => win.name === "Form2");
                return { viewport: { width: document.documentElement.clientWidth, height: document.documentElement.clientHeight },
                    dialog: box("dialog"), canvas: box("#Form2"), end: box("#Form2-EXIT"), scale: dialog.scale,
                    end_font: parseFloat(getComputedStyle(document.getElementById("Form2-EXIT")).fontSize),
                    width: document.getElementById("Form2").width, ratio: alienball.drawing_ratio("Form2") };
            });
            assert.equal(await front_window(page), "Form2");
            assert_on_screen(seen.dialog, seen.viewport, "the game-over window");
            assert_on_screen(seen.end, seen.viewport, "END");
            assert.ok(seen.end.height >= 44, `END is ${seen.end.height} CSS px high`);
            assert.ok(seen.end_font >= 12, `END's caption is ${seen.end_font} CSS px`);
            // Its labels ("Kills", "Wave", the numbers: 18 points, 24 CSS
            // pixels by design) drawn at 12 CSS px or more.
            assert.ok(24 * seen.scale >= 12 && seen.scale > game.scale, `${seen.scale} against ${game.scale}`);
            assert.equal(seen.width, Math.round(416 * seen.ratio));
            assert.equal(seen.ratio, seen.scale * ratio);
            const end = await middle_of(page, "#Form2-EXIT");
            await fingers.press(2, end.x, end.y);
            await fingers.release(2);
            await fingers.detach();
            await page.waitForFunction(() => !document.getElementById("ended").hidden);
            const script = await recording(page);
            assert.equal(script.trim().split("\n").at(-2), "click EXIT");
            assert.equal(verify(script).status, 0);
            await page.close();
        });
    }
});

describe("touch", () => {
    test("a one-finger drag moves the paddle with no button held, and leaves the ball's speed alone", async () => {
        const page = await open_game(under_test.browser.browser, under_test.url, 2.625, touch_viewport(412, 915));
        const fingers = await touch_screen(page);
        const seen = await layout(page);
        const at = (x) => [seen.canvas.left + x, seen.canvas.top + 200];
        await fingers.press(1, ...at(100));
        for (const x of [120, 140, 160])
            await fingers.move(1, ...at(x));
        await fingers.release(1);
        await fingers.detach();
        await advance(page, 1100);
        const script = await recording(page);
        const recorded = moves(script);
        assert.deepEqual(recorded.map(([button]) => button), [0, 0, 0, 0]);
        // The recording writes each single-precision value in its shortest form.
        assert.deepEqual(recorded.map(([, , x]) => Math.fround(x)),
            [100, 120, 140, 160].map((x) => Math.fround(x / seen.scale * twips_per_pixel)));
        assert.deepEqual(ball_intervals(script), [11, 11, 11, 11]);
        assert.equal(verify(script).status, 0);
        await page.close();
    });

    // [controls held, the button state of each move, the intervals after two moves]
    const holds = [[["faster"], 1, 1], [["slower"], 2, 21], [["faster", "slower"], 3, 11], [[], 0, 11]];
    for (const [held, state, interval] of holds) {
        test(`${held.join(" and ") || "nothing"} held while another finger drags: moves with button ${state}, `
            + `the ball's timers ${interval} ms`, async () => {
            const page = await open_game(under_test.browser.browser, under_test.url, 2.625, touch_viewport(412, 915));
            const fingers = await touch_screen(page);
            const seen = await layout(page);
            for (const [index, control] of held.entries())
                await fingers.press(10 + index, ...Object.values(await middle_of(page, `#${control}`)));
            // Holding a control without moving does nothing.
            await advance(page, 100);
            assert.equal(moves(await recording(page)).length, 0);
            await fingers.press(1, seen.canvas.left + 100, seen.canvas.top + 200);
            await fingers.move(1, seen.canvas.left + 130, seen.canvas.top + 200);
            await fingers.release(1);
            for (const index of held.keys())
                await fingers.release(10 + index);
            // Released, a drag is a plain move again.
            await fingers.press(1, seen.canvas.left + 150, seen.canvas.top + 200);
            await fingers.release(1);
            await fingers.detach();
            await advance(page, 1100);
            const script = await recording(page);
            assert.deepEqual(moves(script).map(([button]) => button), [state, state, 0]);
            assert.deepEqual(ball_intervals(script), [interval, interval, interval, interval]);
            assert.equal(verify(script).status, 0);
            await page.close();
        });
    }

    test("a touch on the game window neither scrolls nor zooms the page", async () => {
        const page = await open_game(under_test.browser.browser, under_test.url, 2.625, touch_viewport(412, 915));
        const actions = await page.$eval("#Form1", (canvas) => getComputedStyle(canvas).touchAction);
        assert.equal(actions, "none");
        // The browser's own zoom stays outside the game window.
        const viewport = await page.$eval("meta[name=viewport]", (meta) => meta.content);
        assert.doesNotMatch(viewport, /user-scalable\s*=\s*no|maximum-scale/);
        await page.close();
    });
});
