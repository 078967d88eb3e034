// Fits each window of the game on the screen, and puts its canvas on whole
// device pixels.
//
// The game window is scaled down where it does not fit the viewport beside
// (or above) the page's own controls; on a touch screen it also grows to
// fill the room it has. A dialog (the game-over window) is shown alone, over
// the game, and is fitted by its own size: never smaller than the room lets
// it be, never larger than the game window is drawn. Where the game fits a
// desktop's window the factor is 1 and the page is drawn as the design is,
// one CSS pixel for each.
//
// Each window's factor is the CSS variable --fit on its frame, which the
// sizes of its buttons are written in; its canvas is as many device pixels
// as the game draws (the backing store), its CSS size that divided by the
// device pixel ratio, and its top-left corner is moved to the nearest device
// pixel: the browser then shows the canvas's pixels as they are, without
// resampling. A ResizeObserver watches the device pixels the canvas takes
// (devicePixelContentBoxSize) and places it again should they ever differ.
//
// A rotation, a resize or a zoom fits every window again, with the game going
// on; `changes` counts the fits, and the next animation frame paints the
// windows at their new size (Page.frame).
export class ScreenFit {
    constructor() {
        this.windows = [];
        this.changes = 0;
        // On a touch screen the game grows to fill the screen; set by the
        // touch controls, which know.
        this.touch = false;
        this.observer = typeof ResizeObserver === "function"
            ? new ResizeObserver((entries) => this.check_device_pixels(entries)) : null;
        window.addEventListener("resize", () => this.update());
    }

    // A window to fit: `win` has its frame element, its canvas and its design
    // size in CSS pixels; the fit keeps its factor in `win.scale`.
    fit_window(win) {
        win.scale = 1;
        win.offset = { x: 0, y: 0 };
        this.windows.push(win);
        try {
            this.observer?.observe(win.canvas, { box: "device-pixel-content-box" });
        } catch {
            // A browser that cannot tell device pixels: the canvas is placed
            // by its layout alone.
            this.observer?.observe(win.canvas);
        }
        this.update();
    }

    forget_window(win) {
        this.observer?.unobserve(win.canvas);
        this.windows = this.windows.filter((fitted) => fitted !== win);
    }

    set_touch(touch) {
        document.documentElement.classList.toggle("touch", touch);
        if (touch !== this.touch) {
            this.touch = touch;
            this.update();
        }
    }

    // The room the game window has: the viewport (as laid out, so a pinch
    // zoom, which only magnifies it, changes nothing) less the page's
    // margins, the window's border, and the controls beside it or below it.
    room(win) {
        const body = getComputedStyle(document.body);
        const frame = getComputedStyle(win.frame);
        let width = document.documentElement.clientWidth - parseFloat(body.marginLeft) - parseFloat(body.marginRight)
            - parseFloat(frame.borderLeftWidth) - parseFloat(frame.borderRightWidth);
        let height = document.documentElement.clientHeight - parseFloat(body.marginTop)
            - parseFloat(body.marginBottom) - parseFloat(frame.borderTopWidth) - parseFloat(frame.borderBottomWidth);
        const layout = getComputedStyle(document.getElementById("play"));
        const side = document.getElementById("side");
        if (layout.flexDirection === "row") {
            width -= side.offsetWidth + parseFloat(layout.columnGap);
        } else {
            // Below the game: the speed controls and the page's links; a
            // notice under them may scroll.
            height -= parseFloat(layout.rowGap);
            for (const part of side.querySelectorAll(":scope > .keeps-room"))
                if (!part.hidden)
                    height -= part.offsetHeight + parseFloat(getComputedStyle(side).rowGap);
        }
        return { width, height };
    }

    // A dialog's room: the viewport less a little margin and its border.
    dialog_room(win) {
        const frame = getComputedStyle(win.frame);
        const margin = 2 * 8;
        return {
            width: document.documentElement.clientWidth - margin - parseFloat(frame.borderLeftWidth)
                - parseFloat(frame.borderRightWidth),
            height: document.documentElement.clientHeight - margin - parseFloat(frame.borderTopWidth)
                - parseFloat(frame.borderBottomWidth),
        };
    }

    // The factor for a window of `width` × `height` in `room`, at most
    // `largest`: a whole number of device pixels across, so the canvas's
    // backing store meets the screen's pixels one for one along each row.
    static factor(width, height, room, largest) {
        const ratio = window.devicePixelRatio || 1;
        const scale = Math.min(largest, room.width / width, room.height / height);
        if (scale === 1)
            return 1;
        return Math.max(1, Math.floor(width * scale * ratio)) / (width * ratio);
    }

    // The game window's factor.
    get scale() {
        return this.game_window()?.scale ?? 1;
    }

    game_window() {
        return this.windows.find((win) => !win.is_dialog);
    }

    update() {
        const game = this.game_window();
        let changed = false;
        if (game) {
            const room = this.room(game);
            const largest = this.touch ? Infinity : 1;
            changed = this.set_scale(game, ScreenFit.factor(game.width, game.height, room, largest)) || changed;
        }
        const game_scale = game?.scale ?? 1;
        for (const win of this.windows.filter((shown) => shown.is_dialog))
            changed = this.set_scale(win, ScreenFit.factor(win.width, win.height, this.dialog_room(win),
                Math.max(1, game_scale))) || changed;
        const ratio = window.devicePixelRatio || 1;
        if (ratio !== this.ratio) {
            this.ratio = ratio;
            changed = true;
        }
        if (changed)
            ++this.changes;
        for (const win of this.windows)
            this.place(win);
    }

    set_scale(win, scale) {
        if (scale === win.scale)
            return false;
        win.scale = scale;
        win.frame.style.setProperty("--fit", String(scale));
        return true;
    }

    // The device pixels a CSS pixel of the window's design takes.
    drawing_ratio(win) {
        return win.scale * (window.devicePixelRatio || 1);
    }

    // The canvas sized to its backing store (or, before the first paint, to
    // what the game will paint) and moved to the nearest device pixel.
    place(win) {
        const ratio = window.devicePixelRatio || 1;
        const canvas = win.canvas;
        const painted = canvas.dataset.ratio === String(this.drawing_ratio(win));
        const device_width = painted ? canvas.width : Math.round(win.width * this.drawing_ratio(win));
        const device_height = painted ? canvas.height : Math.round(win.height * this.drawing_ratio(win));
        canvas.style.width = `${device_width / ratio}px`;
        canvas.style.height = `${device_height / ratio}px`;
        if (win.is_dialog)
            this.centre(win, device_width / ratio, device_height / ratio);
        if (win.frame.classList.contains("hidden"))
            return;
        const box = canvas.getBoundingClientRect();
        const x = box.left + window.scrollX;
        const y = box.top + window.scrollY;
        const shift_x = Math.round(x * ratio) / ratio - x;
        const shift_y = Math.round(y * ratio) / ratio - y;
        if (Math.abs(shift_x) * ratio < 1 / 128 && Math.abs(shift_y) * ratio < 1 / 128)
            return;
        win.offset = { x: win.offset.x + shift_x, y: win.offset.y + shift_y };
        this.move(win);
    }

    // A dialog in the middle of the viewport.
    centre(win, width, height) {
        const frame = getComputedStyle(win.frame);
        const outer_width = width + parseFloat(frame.borderLeftWidth) + parseFloat(frame.borderRightWidth);
        const outer_height = height + parseFloat(frame.borderTopWidth) + parseFloat(frame.borderBottomWidth);
        win.centred = {
            x: Math.max(0, (document.documentElement.clientWidth - outer_width) / 2),
            y: Math.max(0, (document.documentElement.clientHeight - outer_height) / 2),
        };
        win.offset = { x: 0, y: 0 };
        this.move(win);
    }

    move(win) {
        const base = win.centred ?? { x: 0, y: 0 };
        win.frame.style.left = `${base.x + win.offset.x}px`;
        win.frame.style.top = `${base.y + win.offset.y}px`;
    }

    // The page paints a window at a new size: its CSS size follows.
    painted(canvas, ratio) {
        canvas.dataset.ratio = String(ratio);
        const win = this.windows.find((fitted) => fitted.canvas === canvas);
        if (win)
            this.place(win);
    }

    // The browser's own count of the device pixels each canvas takes: where
    // it is not the backing store's size, the canvas is placed again.
    check_device_pixels(entries) {
        for (const entry of entries) {
            const size = entry.devicePixelContentBoxSize?.[0];
            const win = this.windows.find((fitted) => fitted.canvas === entry.target);
            if (!size || !win || win.frame.classList.contains("hidden"))
                continue;
            if (size.inlineSize !== win.canvas.width || size.blockSize !== win.canvas.height)
                this.place(win);
        }
    }
}
