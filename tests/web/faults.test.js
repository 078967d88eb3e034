// Faults a player found on the page, in desktop browsers as on phones: the
// keyboard's focus, a held key, the game-over window's focus and its hold on
// the page, drags from outside the game, the mouse's back and forward
// buttons, a browser without <dialog> or pointer capture, and the screen
// kept awake.
import { describe, test } from "node:test";
import assert from "node:assert/strict";

import { page_and_browser } from "./harness.js";
import { advance, canvas_origin, open_game, play_until_game_over, press_keypad_digit, recorded_states, recording,
    verify } from "./session.js";

const under_test = page_and_browser();

function mouse_moves(script) {
    return script.split("\n").filter((line) => line.startsWith("mousemove "));
}

async function keypad_steps(page) {
    await advance(page, 1100);
    return recorded_states(await recording(page)).at(-1).Padle.Left;
}

describe("the keyboard", () => {
    test("the game window has the focus at start", async () => {
        const page = await open_game(under_test.browser.browser, under_test.url);
        assert.equal(await page.evaluate(() => document.activeElement.id), "Form1");
        await page.close();
    });

    // Somewhere the player clicks, after which a click on the game window
    // must bring keypad 4 / 6 back to the game.
    const elsewhere = [
        ["\"Save recording\"", (page) => page.click("#save-recording")],
        ["the page beside the game", (page) => page.mouse.click(740, 600)],
    ];
    for (const [name, click] of elsewhere) {
        test(`after a click on ${name}, a click on the game window gives keypad 6 back to the game`, async () => {
            const page = await open_game(under_test.browser.browser, under_test.url);
            await click(page);
            const origin = await canvas_origin(page, "Form1");
            await page.mouse.click(origin.x + 300, origin.y + 50);
            assert.equal(await page.evaluate(() => document.activeElement.id), "Form1");
            await press_keypad_digit(page, 6);
            // The paddle's centre follows the click, then steps half its width.
            assert.equal(await keypad_steps(page), Math.fround(300 * 15) - 607.5 + 607.5);
            await page.close();
        });
    }

    // The page's own controls, used without touching the game window
    // afterwards: the window in front has the keyboard again.
    const page_controls = [
        ["a click on \"Save recording\"", (page) => page.click("#save-recording")],
        ["the file picker cancelled", async (page) => {
            const [chooser] = await Promise.all([page.waitForFileChooser(), page.click("#choose-recording")]);
            await chooser.cancel();
        }],
        ["a notice dismissed", async (page) => {
            await page.evaluate(() => alienball.notify("A notice."));
            await page.click("#dismiss-notice");
            assert.equal(await page.$eval("#notice", (notice) => notice.hidden), true);
        }],
    ];
    for (const [name, act] of page_controls) {
        test(`after ${name}, keypad 6 steers the paddle`, async () => {
            const page = await open_game(under_test.browser.browser, under_test.url);
            await act(page);
            await page.waitForFunction(() => document.activeElement.id === "Form1");
            await press_keypad_digit(page, 6);
            assert.equal(await keypad_steps(page), 5040 + 607.5);
            await page.close();
        });
    }

    test("after a recording is picked, the keys reach the game once its replay has ended", async () => {
        const page = await open_game(under_test.browser.browser, under_test.url);
        const [chooser] = await Promise.all([page.waitForFileChooser(), page.click("#choose-recording")]);
        await chooser.accept([new URL("desktop-recording.txt", import.meta.url).pathname]);
        await page.waitForFunction(() => document.getElementById("notice").textContent.startsWith("Replaying"));
        await page.waitForFunction(() => document.activeElement.id === "Form1");
        await page.close();
    });

    test("\"Open recording\" is reached with Tab and opens the file picker with Enter", async () => {
        const page = await open_game(under_test.browser.browser, under_test.url);
        // From the game window: "Save recording", then "Open recording".
        await page.keyboard.press("Tab");
        await page.keyboard.press("Tab");
        assert.equal(await page.evaluate(() => document.activeElement.textContent), "Open recording");
        // The browser's picker caught before the key is pressed (a key is
        // quicker than puppeteer's own catching).
        const cdp = await page.createCDPSession();
        await cdp.send("Page.enable");
        await cdp.send("Page.setInterceptFileChooserDialog", { enabled: true });
        const opened = new Promise((resolve, reject) => {
            cdp.once("Page.fileChooserOpened", resolve);
            setTimeout(() => reject(new Error("no file picker opened in 30 s")), 30000).unref();
        });
        await page.keyboard.press("Enter");
        assert.equal((await opened).mode, "selectSingle");
        await cdp.detach();
        await page.close();
    });

    test("the game window shows a focus ring while it has the keyboard, and the tab names the game", async () => {
        const page = await open_game(under_test.browser.browser, under_test.url);
        await page.keyboard.press("Tab");
        await page.keyboard.down("Shift");
        await page.keyboard.press("Tab");
        await page.keyboard.up("Shift");
        const ring = await page.$eval("#Form1", (canvas) => ({ focused: canvas.matches(":focus-visible"),
            style: getComputedStyle(canvas).outlineStyle, width: parseFloat(getComputedStyle(canvas).outlineWidth) }));
        assert.deepEqual(ring, { focused: true, style: "solid", width: 2 });
        assert.equal(await page.title(), "alienball");
        await play_until_game_over(page);
        assert.equal(await page.title(), "alienball");
        await page.close();
    });

    test("a held key repeats for the game", async () => {
        const page = await open_game(under_test.browser.browser, under_test.url);
        const cdp = await page.createCDPSession();
        const key = { key: "6", code: "Numpad6", windowsVirtualKeyCode: 102, location: 3, text: "6" };
        await cdp.send("Input.dispatchKeyEvent", { type: "keyDown", ...key });
        await cdp.send("Input.dispatchKeyEvent", { type: "keyDown", autoRepeat: true, ...key });
        await cdp.send("Input.dispatchKeyEvent", { type: "keyUp", ...key });
        await cdp.detach();
        assert.equal(await keypad_steps(page), 5040 + 2 * 607.5);
        await page.close();
    });
});

describe("the game-over window", () => {
    test("a held Enter ends the game, and its repeat does not start a new one", async () => {
        const page = await open_game(under_test.browser.browser, under_test.url);
        await play_until_game_over(page);
        const cdp = await page.createCDPSession();
        const enter = { key: "Enter", code: "Enter", windowsVirtualKeyCode: 13, text: "\r" };
        await cdp.send("Input.dispatchKeyEvent", { type: "keyDown", ...enter });
        for (let repeat = 0; repeat < 3; ++repeat)
            await cdp.send("Input.dispatchKeyEvent", { type: "keyDown", autoRepeat: true, ...enter });
        await cdp.send("Input.dispatchKeyEvent", { type: "keyUp", ...enter });
        await cdp.detach();
        assert.equal(await page.$eval("#ended", (element) => element.hidden), false);
        assert.equal(await page.evaluate(() => document.activeElement.id), "new-game");
        const script = await recording(page);
        assert.equal(script.trim().split("\n").at(-2), "click EXIT");
        assert.equal(verify(script).status, 0);
        await page.close();
    });

    test("a click beside it leaves END the focus, and Enter ends the game", async () => {
        const page = await open_game(under_test.browser.browser, under_test.url);
        await play_until_game_over(page);
        await page.mouse.click(5, 5);
        await page.mouse.click(740, 600);
        assert.equal(await page.evaluate(() => document.activeElement.id), "Form2-EXIT");
        await page.keyboard.press("Enter");
        await page.waitForFunction(() => !document.getElementById("ended").hidden);
        assert.equal((await recording(page)).trim().split("\n").at(-2), "click EXIT");
        await page.close();
    });

    test("after \"Save recording\", END has the keyboard: Enter ends the game and saves nothing more", async () => {
        const page = await open_game(under_test.browser.browser, under_test.url);
        await play_until_game_over(page);
        await page.click("#save-recording");
        await page.waitForFunction(() => document.activeElement.id === "Form2-EXIT");
        await page.evaluate(() => {
            window.saves = 0;
            document.getElementById("save-recording").addEventListener("click", () => ++window.saves);
        });
        await page.keyboard.press("Enter");
        await page.waitForFunction(() => !document.getElementById("ended").hidden);
        assert.equal(await page.evaluate(() => window.saves), 0);
        assert.equal((await recording(page)).trim().split("\n").at(-2), "click EXIT");
        await page.close();
    });

    test("\"Save recording\" stays in reach while it is open, and it reads as text", async () => {
        const page = await open_game(under_test.browser.browser, under_test.url);
        await play_until_game_over(page);
        await page.click("#save-recording");
        const saved = await page.$eval("#save-recording", (link) => link.href.startsWith("blob:"));
        assert.equal(saved, true);
        assert.equal(await page.$eval("#Form2", (canvas) => canvas.closest("dialog").open), true);
        // GAME OVER, then each counter after its name.
        await advance(page, 1100);
        const state = recorded_states(await recording(page)).at(-1);
        const text = await page.$eval("#Form2-text", (element) => element.textContent);
        assert.equal(text, `GAME OVER Kills ${state.Form2.Kills} Wave ${state.Form2.Label4}`);
        const dialog = await page.$eval("dialog", (element) => element.getAttribute("aria-labelledby"));
        assert.equal(dialog, "Form2-text");
        await page.close();
    });
});

describe("the mouse", () => {
    test("a drag begun outside the game window does not reach it", async () => {
        const page = await open_game(under_test.browser.browser, under_test.url);
        const origin = await canvas_origin(page, "Form1");
        await page.mouse.move(origin.x + 100, origin.y + 520);
        await page.mouse.down({ button: "left" });
        for (const y of [400, 300, 200])
            await page.mouse.move(origin.x + 100, origin.y + y);
        await page.mouse.up({ button: "left" });
        await page.mouse.move(origin.x + 110, origin.y + 200);
        await advance(page, 1100);
        const script = await recording(page);
        assert.deepEqual(mouse_moves(script), ["mousemove 0 0 1650 3000"]);
        assert.equal(recorded_states(script).at(-1).Timers.tmrLeft.Interval, 11);
        await page.close();
    });

    for (const button of ["back", "forward"]) {
        test(`the ${button} button over the game window stays on the page`, async () => {
            const page = await under_test.browser.browser.newPage();
            await page.goto(under_test.url + "?before");
            await page.goto(under_test.url + "?after");
            if (button === "forward")
                await page.goBack();
            await page.waitForFunction(() => window.alienball?.game);
            const here = page.url();
            await page.evaluate(() => {
                window.kept = true;
                window.addEventListener("pointerup", (event) => { window.prevented = event.defaultPrevented; });
            });
            const origin = await canvas_origin(page, "Form1");
            await page.mouse.click(origin.x + 100, origin.y + 100, { button });
            assert.equal(await page.evaluate(() => window.prevented), true);
            assert.equal(page.url(), here);
            assert.equal(await page.evaluate(() => window.kept), true);
            await page.close();
        });
    }
});

describe("older browsers", () => {
    test("without <dialog> and pointer capture the game plays to its end", async () => {
        const page = await under_test.browser.browser.newPage();
        await page.setViewport({ width: 760, height: 620 });
        await page.evaluateOnNewDocument(() => {
            window.test_clock = 0;
            performance.now = () => window.test_clock;
            delete HTMLDialogElement.prototype.show;
            delete HTMLDialogElement.prototype.showModal;
            delete Element.prototype.setPointerCapture;
        });
        await page.goto(under_test.url);
        await page.waitForFunction(() => window.alienball?.game);
        // The held button's moves outside the window still arrive.
        await play_until_game_over(page);
        const shown = await page.$eval("#Form2", (canvas) => {
            const box = canvas.getBoundingClientRect();
            return box.width > 0 && box.height > 0 && document.elementFromPoint(box.left + 5, box.top + 5) === canvas;
        });
        assert.equal(shown, true);
        assert.equal(await page.evaluate(() => document.activeElement.id), "Form2-EXIT");
        await page.keyboard.press("Enter");
        await page.waitForFunction(() => !document.getElementById("ended").hidden);
        assert.equal(verify(await recording(page)).status, 0);
        await page.close();
    });
});

describe("the screen", () => {
    test("stays awake while the game window is shown, and may sleep once the game is over", async () => {
        const page = await under_test.browser.browser.newPage();
        await page.evaluateOnNewDocument(() => {
            window.test_clock = 0;
            performance.now = () => window.test_clock;
            window.wake_lock = [];
            Object.defineProperty(navigator, "wakeLock", { value: {
                async request(type) {
                    window.wake_lock.push("request " + type);
                    const lock = new EventTarget();
                    lock.release = async () => window.wake_lock.push("release");
                    return lock;
                },
            } });
        });
        await page.goto(under_test.url);
        await page.waitForFunction(() => window.wake_lock.length === 1);
        assert.deepEqual(await page.evaluate(() => window.wake_lock), ["request screen"]);
        await play_until_game_over(page);
        assert.deepEqual(await page.evaluate(() => window.wake_lock), ["request screen", "release"]);
        await page.close();
    });
});
