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
