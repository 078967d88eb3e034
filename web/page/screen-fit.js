"use strict";
// Fits the game on a screen smaller than its window: where the start-up
// window (and the speed controls, when they are shown) does not fit the
// viewport, every window of the game is scaled down by one factor, kept in
// the CSS variable --fit that their sizes are written in. Where it fits,
// the factor is 1 and the page is drawn as the design is, one CSS pixel for
// each. A rotation or a resize fits the page again, with the game going on;
// the next animation frame paints the windows at their new size (Page.frame).
class ScreenFit {
    constructor() {
        this.scale = 1;
        this.window = null;
        window.addEventListener("resize", () => this.update());
    }

    // The window to fit: its frame element and its design size in CSS pixels.
    fit_window(frame, width, height) {
        this.window = { frame, width, height };
        this.update();
    }

    // The room the window has: the viewport (as laid out, so a pinch zoom,
    // which only magnifies it, changes nothing) less the page's margins, the
    // window's border and whatever stands beside or below it.
    room() {
        const body = getComputedStyle(document.body);
        const frame = getComputedStyle(this.window.frame);
        const play = document.getElementById("play");
        const controls = document.getElementById("speed");
        let width = document.documentElement.clientWidth - parseFloat(body.marginLeft) - parseFloat(body.marginRight)
            - parseFloat(frame.borderLeftWidth) - parseFloat(frame.borderRightWidth);
        let height = document.documentElement.clientHeight - parseFloat(body.marginTop)
            - parseFloat(body.marginBottom) - parseFloat(frame.borderTopWidth) - parseFloat(frame.borderBottomWidth);
        if (!controls.hidden) {
            const layout = getComputedStyle(play);
            if (layout.flexDirection === "row")
                width -= controls.offsetWidth + parseFloat(layout.columnGap);
            else
                height -= controls.offsetHeight + parseFloat(layout.rowGap);
        }
        return { width, height };
    }

    update() {
        if (!this.window)
            return;
        const room = this.room();
        const ratio = window.devicePixelRatio || 1;
        let scale = Math.min(1, room.width / this.window.width, room.height / this.window.height);
        // A whole number of device pixels across, so the canvas's backing
        // store meets the screen's pixels one for one along each row.
        if (scale < 1)
            scale = Math.max(1, Math.floor(this.window.width * scale * ratio)) / (this.window.width * ratio);
        if (scale === this.scale)
            return;
        this.scale = scale;
        document.documentElement.style.setProperty("--fit", String(scale));
    }
}
