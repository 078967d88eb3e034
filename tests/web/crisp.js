// Whether the screen shows a canvas's own pixels: the browser's screenshot of
// the viewport, one image pixel for each device pixel (a browser started on a
// screen of that ratio, launch_browser), against what the canvas holds.
// Returns how many of the canvas's pixels differ on screen, of how many.
import { start_game } from "./session.js";

export async function pixels_differing_on_screen(page, id) {
    const seen = await page.evaluate((canvas_id) => {
        alienball.frame();
        const canvas = document.getElementById(canvas_id);
        // The window's buttons are the page's own, over the canvas.
        for (const button of canvas.parentElement.querySelectorAll("button"))
            button.style.visibility = "hidden";
        const box = canvas.getBoundingClientRect();
        return { ratio: devicePixelRatio, left: box.left, top: box.top };
    }, id);
    const cdp = await page.createCDPSession();
    const { data } = await cdp.send("Page.captureScreenshot", { format: "png" });
    await cdp.detach();
    return page.evaluate(async (png, canvas_id, at) => {
        const bytes = Uint8Array.from(atob(png), (character) => character.charCodeAt(0));
        const bitmap = await createImageBitmap(new Blob([bytes], { type: "image/png" }),
            { colorSpaceConversion: "none", premultiplyAlpha: "none" });
        const shot = new OffscreenCanvas(bitmap.width, bitmap.height).getContext("2d", { willReadFrequently: true });
        shot.drawImage(bitmap, 0, 0);
        const canvas = document.getElementById(canvas_id);
        for (const button of canvas.parentElement.querySelectorAll("button"))
            button.style.visibility = "";
        const on_screen = shot.getImageData(Math.round(at.left * at.ratio), Math.round(at.top * at.ratio), canvas.width,
            canvas.height).data;
        const own = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
        let differing = 0;
        for (let index = 0; index < own.length; index += 4)
            if (own[index] !== on_screen[index] || own[index + 1] !== on_screen[index + 1]
                    || own[index + 2] !== on_screen[index + 2])
                ++differing;
        return { differing, pixels: own.length / 4 };
    }, data, id, seen);
}

// A page of the game on a screen of `ratio` device pixels per CSS pixel, its
// viewport `width` × `height` CSS pixels, a touch screen if `touch`: the
// browser's own ratio (launch_browser's screen), with the clock held as
// open_game holds it.
export async function open_game_on_screen(browser, url, { width, height, touch }) {
    const page = await browser.newPage();
    const cdp = await page.createCDPSession();
    // A scale factor of 0 keeps the browser's own.
    await cdp.send("Emulation.setDeviceMetricsOverride", { width, height, deviceScaleFactor: 0, mobile: touch });
    if (touch)
        await cdp.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 5 });
    await start_game(page, url);
    return page;
}
