// Whether the screen shows a canvas's own pixels: the browser's screenshot of
// the viewport, one image pixel for each device pixel, against what the
// canvas holds. Returns how many of the canvas's pixels differ on screen.
export async function pixels_differing_on_screen(page, id) {
    const seen = await page.evaluate((canvas_id) => {
        Module.page.frame();
        const box = document.getElementById(canvas_id).getBoundingClientRect();
        return { width: innerWidth, height: innerHeight, ratio: devicePixelRatio, left: box.left, top: box.top };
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
        const left = at.left * at.ratio;
        const top = at.top * at.ratio;
        const on_screen = shot.getImageData(Math.round(left), Math.round(top), canvas.width, canvas.height).data;
        const own = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
        let differing = 0; const xs = []; const ys = [];
        for (let index = 0; index < own.length; index += 4)
            if (own[index] !== on_screen[index] || own[index + 1] !== on_screen[index + 1]
                    || own[index + 2] !== on_screen[index + 2])
                { ++differing; xs.push((index / 4) % canvas.width); ys.push(Math.floor(index / 4 / canvas.width)); }
        const dpcb = await new Promise((resolve) => { const o = new ResizeObserver((e) => { resolve(e[0].devicePixelContentBoxSize[0]); o.disconnect(); }); o.observe(canvas, { box: "device-pixel-content-box" }); });
        return { shot: [bitmap.width, bitmap.height], bbox: differing ? [Math.min(...xs.slice(0, 50000)), Math.max(...xs.slice(0, 50000)), Math.min(...ys.slice(0, 50000)), Math.max(...ys.slice(0, 50000))] : null, dpcb: [dpcb.inlineSize, dpcb.blockSize], style: canvas.style.width, differing, pixels: own.length / 4, left, top, width: canvas.width, height: canvas.height };
    }, data, id, seen);
}
