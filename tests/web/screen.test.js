// The game's windows on whole device pixels: at the ratios desktops and
// phones use, the screen shows the canvas's pixels unchanged, in the
// browser's own rendering at that ratio (not an emulation that lays the page
// out at 1 and magnifies it).
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";

import { open_game_on_screen, pixels_differing_on_screen } from "./crisp.js";
import { launch_browser, serve, site_folder } from "./harness.js";
import { advance, front_window, play_until_game_over } from "./session.js";
import { play_until_game_over_by_touch, touch_screen } from "./touch.js";

// [device pixel ratio, [name, width, height, touch screen]...]
const screens = [
    [1.1, [["a laptop", 1366, 768, false], ["a desktop window in portrait", 700, 900, false]]],
    [1.25, [["a desktop", 1920, 1080, false], ["a small desktop window", 520, 400, false]]],
    [1.75, [["a desktop", 1280, 800, false], ["a phone", 412, 823, true]]],
    [2.625, [["a phone in portrait", 412, 915, true], ["a phone in landscape", 915, 412, true]]],
    [3, [["a small phone in portrait", 360, 640, true], ["a small phone in landscape", 640, 360, true],
        ["a long phone in landscape", 844, 390, true]]],
];

describe("whole device pixels", () => {
    for (const [ratio, devices] of screens) {
        describe(`at ${ratio}`, () => {
            let site;
            let browser;
            before(async () => {
                site = await serve(site_folder);
                browser = await launch_browser({ width: 800, height: 800, ratio });
            });
            after(async () => {
                await browser?.close();
                site?.server.close();
            });
            for (const [name, width, height, touch] of devices) {
                test(`on ${name} (${width} × ${height}) the screen shows every pixel of the game window as drawn`,
                    async () => {
                        const page = await open_game_on_screen(browser.browser, site.url, { width, height, touch });
                        assert.equal(await page.evaluate(() => Math.fround(devicePixelRatio)), Math.fround(ratio));
                        await advance(page, 250);
                        const game = await pixels_differing_on_screen(page, "Form1");
                        assert.equal(game.differing, 0, `${game.differing} of ${game.pixels} pixels differ`);
                        await page.close();
                    });
            }
        });
    }

    test("the game-over window too, on a phone at 2.625 and a desktop at 1.25", async () => {
        const site = await serve(site_folder);
        for (const [ratio, width, height, touch] of [[2.625, 412, 915, true], [1.25, 1920, 1080, false]]) {
            const browser = await launch_browser({ width: 800, height: 800, ratio });
            const page = await open_game_on_screen(browser.browser, site.url, { width, height, touch });
            if (touch) {
                const fingers = await touch_screen(page);
                await play_until_game_over_by_touch(page, fingers);
                await fingers.detach();
            } else {
                await play_until_game_over(page);
            }
            assert.equal(await front_window(page), "Form2");
            const dialog = await pixels_differing_on_screen(page, "Form2");
            assert.equal(dialog.differing, 0, `at ${ratio}: ${dialog.differing} of ${dialog.pixels} pixels differ`);
            await browser.close();
        }
        site.server.close();
    });
});
