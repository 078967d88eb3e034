// Fingers on an emulated touch screen, through the browser's own touch input:
// each call gives the fingers down after it, by id, in CSS pixels.
export async function touch_screen(page) {
    const cdp = await page.createCDPSession();
    const down = new Map();
    const send = (type) => cdp.send("Input.dispatchTouchEvent",
        { type, touchPoints: [...down].map(([id, [x, y]]) => ({ id, x, y })) });
    return {
        async press(id, x, y) {
            down.set(id, [x, y]);
            await send("touchStart");
        },
        async move(id, x, y) {
            down.set(id, [x, y]);
            await send("touchMove");
        },
        // A finger lifted while others stay is the one missing from a move.
        async release(id) {
            down.delete(id);
            await send(down.size > 0 ? "touchMove" : "touchEnd");
        },
        detach: () => cdp.detach(),
    };
}

// The middle of an element, in CSS pixels of the viewport.
export async function middle_of(page, selector) {
    return page.$eval(selector, (element) => {
        const box = element.getBoundingClientRect();
        return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
    });
}

// Plays until the game-over window shows, by touch: "Faster" held, and a
// finger tapping at the game window's right edge, out of the ball's way.
export async function play_until_game_over_by_touch(page, fingers) {
    await fingers.press(10, ...Object.values(await middle_of(page, "#faster")));
    const canvas = await page.$eval("#Form1", (element) => element.getBoundingClientRect().toJSON());
    const y = canvas.top + canvas.height / 2;
    let x = canvas.right - 2;
    for (let step = 0; step < 4000 && !(await page.evaluate(() => alienball.shown.at(-1)?.is_dialog)); ++step) {
        x = x === canvas.right - 2 ? canvas.right - 3 : canvas.right - 2;
        await fingers.press(1, x, y);
        await fingers.release(1);
        await page.evaluate(() => {
            for (let frame = 0; frame < 5; ++frame) {
                window.test_clock += 10;
                alienball.frame();
            }
        });
    }
    await fingers.release(10);
}
