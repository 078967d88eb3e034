// The page around the game: lays out the game's windows (the start-up window
// in the page, every other one as a dialog over it), passes the player's
// mouse and keys to the window they are aimed at, runs the animation frames
// that drive the game's clock and painting, and offers the session's
// recording and a new game. The game itself is alienball.wasm, whose module
// (alienball.js, which the build writes) calls the Page it is given as
// PageBridge.cpp says.
import create_game_module from "./alienball.js";
import { CanvasPainter } from "./canvas-painter.js";
import { design_fonts } from "./design-fonts.js";
import { Recording } from "./recording.js";
import { RecordingOpening } from "./recording-opening.js";
import { ReplayControls } from "./replay-controls.js";
import { ScreenAwake } from "./screen-awake.js";
import { ScreenFit } from "./screen-fit.js";
import { TouchControls } from "./touch-controls.js";

// A picture's pixels as the page keeps them, as the game names them: by the
// address of the JPEG bytes the game carries, and side 0 for the JPEG as the
// browser decoded it or the side of the game's own drawing of it.
function picture_key(jpeg, side) {
    return jpeg + ":" + side;
}

// The bytes a data: address holds.
function base64_bytes(address) {
    return Uint8Array.from(atob(address.slice(address.indexOf(",") + 1)), (character) => character.charCodeAt(0));
}

function same_bytes(one, other) {
    return one.length === other.length && one.every((byte, at) => byte === other[at]);
}

// A message about a file for one line of the page: no control characters
// (a hostile file may hold any), cut short.
function printable(text, limit = 200) {
    const line = String(text).replace(/[\p{Cc}\p{Cf}\u2028\u2029]/gu, "\uFFFD");
    return line.length > limit ? line.slice(0, limit - 1) + "\u2026" : line;
}

// A length of the design in CSS pixels, as the page lays it out: scaled by its
// window's fit (ScreenFit), so every window follows a new fit without a reload.
function fitted(pixels) {
    return `calc(${pixels}px * var(--fit))`;
}

// Resolves in a task of its own, as soon as the browser can run it.
function next_task() {
    return new Promise((resolve) => window.scheduler?.postTask
        ? scheduler.postTask(resolve, { priority: "user-blocking" }) : setTimeout(resolve));
}

class Page {
    constructor() {
        // The game's module, once it is ready (start).
        this.module = null;
        this.game = 0;
        // The game's windows by handle, and the shown ones, the front one last.
        this.windows = new Map();
        this.shown = [];
        this.buttons = new Map();
        // The pictures the game shows (see picture_key), kept for the page's
        // life: a new game, or a return to a ratio, finds them ready.
        this.pictures = new Map();
        // The JPEGs the game carries, by key, until the browser has decoded them.
        this.undecoded = new Map();
        this.painter = new CanvasPainter({
            resized: (canvas, ratio) => this.fit.painted(canvas, ratio),
            described: (id, reading) => this.window_text(id, reading),
            picture: (jpeg, side) => this.picture(jpeg, side),
        });
        this.first_frame = false;
        this.recording = new Recording((why) => this.notify("The recording stopped: " + why
            + ". The game goes on; Save recording keeps what was recorded."));
        // Whether the module has stopped for good (an abort, an exception).
        this.module_ready = false;
        this.stopped = false;
        this.replaying = false;
        // A recording being read before it replays (RecordingOpening).
        this.opening = null;
        // Resolves once the first game has started (first_game), or the
        // module has stopped: a recording opened meanwhile waits for it.
        this.first_game_started = new Promise((resolve) => {
            this.first_game_done = resolve;
        });
        this.replay_controls = new ReplayControls({
            on_stop: () => this.new_game(),
            on_speed: (speed) => this.replay_speed(speed),
        });
        this.fit = new ScreenFit();
        this.touch = new TouchControls(() => this.fit.set_touch(true));
        this.awake = new ScreenAwake();
        document.getElementById("new-game").addEventListener("click", () => this.new_game());
        this.keep_save_link_current(document.getElementById("save-recording"));
        this.offer_opening_recordings();
        this.give_the_keyboard_back();
        this.watch_for_a_stopped_module();
        document.addEventListener("keydown", (event) => this.key_down(event));
        this.listen_to_pointers();
        // A hidden page gets no animation frames; its backlog is delivered as
        // soon as it shows again, by the game's own rule for a late wake-up.
        document.addEventListener("visibilitychange", () => this.frame());
    }

    // Finding the labels' fonts at the size they are drawn, and their
    // boxes, is the first text's slowest step (a millisecond a font, four
    // times that on a slow phone); done in a task of its own, the first
    // paint's is that much shorter. The build writes the fonts
    // (design_fonts) from the game's own design, in CSS pixels; the game
    // draws them `ratio` times as large, and places a label's first line by
    // its font's box (CanvasPainter.draw_text).
    static warm_up_fonts(ratio) {
        const context = document.createElement("canvas").getContext("2d");
        for (const font of design_fonts) {
            context.font = `${parseFloat(font) * ratio}px ${font.slice(font.indexOf(" ") + 1)}`;
            context.measureText("Hg");
            context.fillText("0123456789 Lives :", 0, 0);
        }
    }

    // The browser decodes the pictures the game carries before the game
    // starts (it cannot decode while the game waits); the game decides where
    // these pixels show and where its own drawing does (PagePictures).
    async decode_pictures() {
        this.module._pictures_to_decode();
        const early = await Page.early_picture();
        await Promise.all([...this.undecoded].map(async ([jpeg, bytes]) => {
            // The picture index.html loaded serves if its bytes are the
            // game's; the canvas decodes it at once, where the browser's
            // decoder takes a thread and task hops on a busy page.
            const source = early && same_bytes(base64_bytes(early.src), bytes) ? early
                : await createImageBitmap(new Blob([bytes], { type: "image/jpeg" }),
                    { colorSpaceConversion: "none", premultiplyAlpha: "none" });
            const image = document.createElement("canvas");
            image.width = source.naturalWidth ?? source.width;
            image.height = source.naturalHeight ?? source.height;
            // A canvas kept in memory, not on the graphics card: the pixels
            // stay those of the browser's decoder, which the browser test
            // checks.
            image.getContext("2d", { willReadFrequently: true }).drawImage(source, 0, 0);
            this.pictures.set(picture_key(jpeg, 0), image);
        }));
        this.undecoded.clear();
    }

    // The alien's picture as index.html's script loaded it while the module
    // compiled, or null when the browser could not load it.
    static early_picture() {
        const picture = window.alienball_picture;
        return new Promise((resolve) => {
            if (!picture || picture.complete) {
                resolve(picture?.naturalWidth > 0 ? picture : null);
                return;
            }
            picture.addEventListener("load", () => resolve(picture));
            picture.addEventListener("error", () => resolve(null));
        });
    }

    async start(module) {
        this.module = module;
        // The module's start (its instantiation and the runtime's) has had
        // its task; the pictures are drawn in the next.
        await next_task();
        // A picture the browser cannot decode is the game's start-up error,
        // which the game reports when it looks for the pixels.
        await this.decode_pictures().catch(() => {});
        this.touch.use_button_codes(this.module);
        this.module_ready = true;
        // The pictures have had their task.
        await next_task();
        // Start-up in tasks, each short on a slow phone: the game's objects,
        // Form1 shown, the recording started; the game's pictures at the
        // screen's ratio with Form1's canvas sized and placed on device
        // pixels and its display list made once; the labels' fonts found at
        // that ratio; the ticks due since Form1 showed (their handlers'
        // first run); and its first paint, which comes before the browser
        // renders the page without it (as after a timer or on an animation
        // frame it would not), where the browser can say so.
        await this.first_game();
        this.first_game_done();
        const ahead_of_the_first_paint = [
            () => {
                this.module._game_prepare_pictures(this.game, this.drawing_ratio());
                this.module._game_prepare_paints(this.game);
            },
            () => Page.warm_up_fonts(this.drawing_ratio()),
            () => this.module._game_catch_up(this.game),
        ];
        for (const step of ahead_of_the_first_paint) {
            await next_task();
            if (this.game && !this.stopped)
                step();
        }
        await next_task();
        this.frame();
        const loop = () => {
            this.frame();
            requestAnimationFrame(loop);
        };
        requestAnimationFrame(loop);
        // The files are kept for play without a network once the game runs.
        navigator.serviceWorker?.register("service-worker.js").catch(() => {});
    }

    new_game() {
        // A module that stopped cannot be trusted again: a new page loads a
        // new one.
        if (this.stopped) {
            location.reload();
            return;
        }
        this.start_game(() => this.module._game_create());
        this.notify("");
    }

    // The page's first game, made in a task for each step. It is the
    // page's game (this.game) only once its recording has started: until
    // then no input and no frame reaches it, so the recording's state at
    // time 0 is the game's first.
    async first_game() {
        this.end_game();
        const game = this.module._game_create_in_steps();
        const steps = [() => this.module._game_show_startup_window(game),
            () => this.module._game_start_recording(game)];
        for (const step of steps) {
            if (!game)
                break;
            await next_task();
            if (this.stopped)
                return;
            step();
        }
        this.game_started(game);
    }

    start_game(create) {
        this.end_game();
        this.game_started(create());
    }

    end_game() {
        if (this.game)
            this.module._game_destroy(this.game);
        this.replay_ended();
        this.recording.reset();
        this.game = 0;
        document.getElementById("ended").hidden = true;
    }

    game_started(game) {
        this.game = game;
        // An address from the start, so the link can be reached and
        // followed; the state at time 0 is the recording's own first dump.
        this.refresh_save_link(document.getElementById("save-recording"), this.recording.file());
    }

    frame() {
        if (!this.game)
            return;
        // A zoom, a move to another screen or a new fit changes the device
        // pixels of a design pixel; the windows are painted again at them.
        // A zoom need not resize the viewport.
        if ((window.devicePixelRatio || 1) !== this.fit.ratio)
            this.fit.update();
        if (this.fit.changes !== this.painted_fit) {
            this.painted_fit = this.fit.changes;
            this.module._game_repaint(this.game);
        }
        // The first paint after the game starts is the page's first frame.
        if (this.module._game_frame(this.game) && !this.first_frame) {
            this.first_frame = true;
            performance.mark("alienball-first-frame");
        }
        if (this.replaying && this.game && !this.module._game_replaying(this.game)) {
            this.replay_ended();
            this.notify("The replay has ended: the game is yours.");
        }
    }

    // The device pixels a CSS pixel of a window's design takes: the game
    // window's unless another is named.
    drawing_ratio(name = null) {
        const win = name === null ? this.fit.game_window()
            : [...this.windows.values()].find((shown) => shown.name === name);
        return win ? this.fit.drawing_ratio(win) : window.devicePixelRatio || 1;
    }

    // A canvas was painted at a new size: the page sizes it to match.
    canvas_painted(canvas, ratio) {
        this.fit.painted(canvas, ratio);
    }

    // A line under the game about the recording or a replay; empty hides it.
    notify(message) {
        const notice = document.getElementById("notice");
        notice.textContent = message;
        notice.hidden = message === "";
    }

    // ---- The recording --------------------------------------------------------

    // The recording as a file, as it stands now: up to the game's present
    // millisecond, its last state included. None before the game has
    // recorded anything.
    recording_file() {
        if (this.game && !this.stopped) {
            this.frame();
            this.module._game_recording_dump_now(this.game);
        }
        return this.recording.file();
    }

    // The same as text (the browser tests read it).
    recording_text() {
        return this.recording_file()?.text() ?? "";
    }

    // The link's address is the recording as it stands whenever the player
    // may be about to follow it: any button pressed on it (a middle-click
    // opens it at once), its context menu ("Save link as…"), a click or
    // Enter. Without a recording it has no address, so it never offers the
    // page itself.
    keep_save_link_current(link) {
        for (const type of ["pointerdown", "contextmenu", "click"])
            link.addEventListener(type, () => this.refresh_save_link(link));
    }

    refresh_save_link(link, file = this.recording_file()) {
        const old = link.getAttribute("href");
        if (file)
            link.href = URL.createObjectURL(file);
        else
            link.removeAttribute("href");
        // A download may still be reading the old address.
        if (old?.startsWith("blob:"))
            setTimeout(() => URL.revokeObjectURL(old), 60 * 1000);
    }

    // ---- A recording replayed ---------------------------------------------------

    offer_opening_recordings() {
        const picker = document.getElementById("open-recording");
        // The file input is never laid out (its own button and text, in
        // the system's font, were half the page's first layout); a button
        // of the page's opens its picker.
        document.getElementById("choose-recording").addEventListener("click", () => picker.click());
        picker.addEventListener("change", () => {
            if (picker.files.length > 0)
                this.open_recording(picker.files[0]);
            picker.value = "";
        });
        document.addEventListener("dragover", (event) => {
            if (event.dataTransfer.types.includes("Files"))
                event.preventDefault();
        });
        document.addEventListener("drop", (event) => {
            if (event.dataTransfer.files.length === 0)
                return;
            event.preventDefault();
            this.open_recording(event.dataTransfer.files[0]);
        });
    }

    // Replays a recording as the desktop's --replay does, once it is read
    // and checked; the game being played goes on meanwhile, and goes on if
    // the file is not one the game can replay.
    async open_recording(file) {
        const name = printable(file.name, 80);
        // What the page opens: the recordings it makes, and the desktop's of
        // as long.
        const limit = this.recording.limit_bytes;
        if (file.size > limit) {
            this.notify(`Cannot open ${name}: it is ${Math.ceil(file.size / 1048576)} MiB, and the page opens `
                + `recordings of up to ${limit / 1048576} MiB.`);
            return;
        }
        this.opening?.cancel();
        this.opening = null;
        // A file dropped while the page starts is read once the game's
        // module (which takes the script) and the first game are there.
        await this.first_game_started;
        if (this.stopped)
            return;
        // One opened before this one, while it waited, gives way to it.
        this.opening?.cancel();
        const opening = this.opening = new RecordingOpening(this.module, file, name,
            (share) => this.replay_controls.progress(share));
        this.notify(`Reading ${name}…`);
        this.replay_controls.progress(0);
        const { script, diverges, refusal } = await opening.result;
        if (opening !== this.opening)
            return;
        this.opening = null;
        this.replay_controls.progress(null);
        if (this.stopped)
            return;
        if (refusal) {
            this.notify(printable(`Cannot open ${name}: ${refusal}`));
            return;
        }
        this.start_game(() => this.module._game_replay_create(script));
        if (!this.game)
            return;
        this.replaying = true;
        this.module._game_replay_speed(this.game, this.replay_controls.speed);
        this.replay_controls.show(true);
        // --verify's line names the file; the notice has named it already.
        const where = diverges.startsWith(name + ", ") ? diverges.slice(name.length + 2) : diverges;
        this.notify(diverges
            ? printable(`Replaying ${name}, which diverges at ${where}. `
                + "Your mouse and keys reach the game when it ends.", 400)
            : `Replaying ${name}: your mouse and keys reach the game when it ends.`);
    }

    // The speed stays chosen for the next replay. The player's keys reach
    // the game only when the replay ends, and the controls then hide, which
    // leaves the keyboard to the game.
    replay_speed(speed) {
        if (this.replaying && this.game)
            this.module._game_replay_speed(this.game, speed);
    }

    replay_ended() {
        this.replaying = false;
        this.replay_controls.show(false);
    }

    // ---- A module that stopped ------------------------------------------------------

    // An abort (out of memory, a failed check) or an exception that nothing
    // caught leaves the module's state unknown: the page stops calling it,
    // says so, and offers a new game in a new page. The recording so far
    // lives outside the module and can still be saved.
    watch_for_a_stopped_module() {
        window.addEventListener("error", (event) => this.module_stopped(event.error ?? event.message));
        window.addEventListener("unhandledrejection", (event) => this.module_stopped(event.reason));
    }

    module_stopped(reason) {
        if (this.stopped)
            return;
        this.stopped = true;
        this.first_game_done();
        this.opening?.cancel();
        this.opening = null;
        this.replay_controls.progress(null);
        this.replay_ended();
        this.game = 0;
        for (const win of this.windows.values())
            win.frame.remove();
        this.windows.clear();
        this.shown = [];
        this.notify("");
        const why = printable(reason?.message ?? reason);
        document.getElementById("ended-message").textContent = !this.module_ready
            ? `The game could not start: the page's program did not load (${why}).`
            : `The game stopped: the page's program failed (${why}). `
                + (this.recording.bytes > 0 ? "Save recording keeps what was recorded up to then." : "");
        document.getElementById("ended").hidden = false;
        document.getElementById("new-game").focus();
    }

    // ---- What the game tells the page ----------------------------------------

    window_created(handle, name, caption, width, height) {
        const is_startup = this.windows.size === 0;
        const frame = document.createElement(is_startup ? "div" : "dialog");
        frame.className = "window hidden";
        const canvas = document.createElement("canvas");
        canvas.id = name;
        // The window's texts as text, for screen readers (window_text).
        const text = document.createElement("p");
        text.className = "window-text";
        text.id = name + "-text";
        frame.append(canvas, text);
        const win = { handle, name, caption, frame, canvas, width, height, is_dialog: !is_startup, visible: false,
            pressed: new Set() };
        this.windows.set(handle, win);
        this.listen_to_mouse(win);
        if (win.is_dialog) {
            frame.classList.add("dialog");
            frame.setAttribute("aria-labelledby", text.id);
            canvas.setAttribute("aria-hidden", "true");
            document.body.append(frame);
            // Escape, or the browser, closing the dialog is the player using
            // the window's close control.
            frame.addEventListener("close", () => {
                if (win.visible)
                    this.module._window_close(handle);
            });
        } else {
            // The game window takes the keyboard, as the desktop's does.
            canvas.tabIndex = 0;
            document.getElementById("screen").append(frame);
        }
        this.fit.fit_window(win);
    }

    window_text(name, text) {
        const element = document.getElementById(name + "-text");
        if (element)
            element.textContent = text;
    }

    button_created(window_handle, handle, name, caption, x, y, width, height, families, size) {
        const win = this.windows.get(window_handle);
        const button = document.createElement("button");
        button.type = "button";
        button.id = win.name + "-" + name;
        button.textContent = caption;
        Object.assign(button.style, { left: fitted(x), top: fitted(y), width: fitted(width), height: fitted(height),
            fontFamily: families });
        button.style.setProperty("--font-size", `${size}px`);
        button.autofocus = true;
        button.addEventListener("click", () => this.module._button_click(handle));
        win.frame.append(button);
        win.default_button = button;
        this.buttons.set(handle, button);
    }

    button_caption(handle, caption) {
        this.buttons.get(handle).textContent = caption;
    }

    window_shown(handle) {
        const win = this.windows.get(handle);
        win.visible = true;
        win.frame.classList.remove("hidden");
        // Not modal: "Save recording" stays in reach while the game-over
        // window is up. A browser without <dialog> shows it as a positioned
        // window all the same.
        if (win.is_dialog && typeof win.frame.show === "function" && !win.frame.open)
            win.frame.show();
        this.fit.place(win);
        this.focus_window(win);
        if (!win.is_dialog)
            this.awake.hold(true);
        this.shown = this.shown.filter((shown) => shown !== win).concat([win]);
    }

    window_hidden(handle) {
        const win = this.windows.get(handle);
        if (!win)
            return;
        win.visible = false;
        win.frame.classList.add("hidden");
        if (win.is_dialog && win.frame.open)
            win.frame.close();
        if (!win.is_dialog)
            this.awake.hold(false);
        this.shown = this.shown.filter((shown) => shown !== win);
    }

    window_destroyed(handle) {
        const win = this.windows.get(handle);
        for (const [button_handle, button] of this.buttons)
            if (win.frame.contains(button))
                this.buttons.delete(button_handle);
        win.visible = false;
        if (!win.is_dialog)
            this.awake.hold(false);
        this.fit.forget_window(win);
        win.frame.remove();
        this.windows.delete(handle);
        this.shown = this.shown.filter((shown) => shown !== win);
    }

    program_ended(failed, message) {
        // One message at a time: the replay's notice is over with the game.
        if (this.replaying) {
            this.replay_ended();
            this.notify("");
        }
        document.getElementById("ended-message").textContent = failed
            ? "The game stopped with an error: " + message
            : "The game has ended.";
        document.getElementById("ended").hidden = false;
        this.awake.hold(false);
        document.getElementById("new-game").focus();
    }

    // ---- The pictures the game shows ------------------------------------------

    // A picture the game carries, as JPEG bytes, for decode_pictures.
    picture_to_decode(jpeg, bytes) {
        this.undecoded.set(jpeg, bytes);
    }

    // The side of the decoded JPEG, or 0 when the browser could not decode it.
    decoded_side(jpeg) {
        return this.pictures.get(picture_key(jpeg, 0))?.width ?? 0;
    }

    has_picture(jpeg, side) {
        return this.pictures.has(picture_key(jpeg, side));
    }

    // The game's drawing of a picture at `side` pixels: 8-bit RGB, rows
    // from the top (a view of the module's memory, read at once).
    picture_drawn(jpeg, side, pixels) {
        const data = new ImageData(side, side);
        const rgba = data.data;
        for (let pixel = 0; pixel < side * side; ++pixel) {
            rgba[pixel * 4] = pixels[pixel * 3];
            rgba[pixel * 4 + 1] = pixels[pixel * 3 + 1];
            rgba[pixel * 4 + 2] = pixels[pixel * 3 + 2];
            rgba[pixel * 4 + 3] = 255;
        }
        const image = document.createElement("canvas");
        image.width = side;
        image.height = side;
        image.getContext("2d").putImageData(data, 0, 0);
        this.pictures.set(picture_key(jpeg, side), image);
    }

    // A canvas with the picture's pixels, one for each of its own.
    picture(jpeg, side) {
        return this.pictures.get(picture_key(jpeg, side));
    }

    // ---- What the player does --------------------------------------------------

    // The game window takes the keyboard's focus whenever it is shown,
    // clicked or touched; a dialog gives it to its button (END).
    focus_window(win) {
        (win.is_dialog ? win.default_button : win.canvas)?.focus({ preventScroll: true });
    }

    // The front window, if the game shows one.
    focus_front_window() {
        const front = this.shown[this.shown.length - 1];
        if (front)
            this.focus_window(front);
    }

    // The page's own controls lend the keyboard to no one: once the player
    // has saved the recording, picked a file or given up picking one, the
    // window in front (the game, or END at game over) has it again, so the
    // keypad steers and Enter presses END rather than saving once more.
    give_the_keyboard_back() {
        const give_back = () => setTimeout(() => this.focus_front_window());
        document.getElementById("save-recording").addEventListener("click", give_back);
        const picker = document.getElementById("open-recording");
        picker.addEventListener("change", give_back);
        picker.addEventListener("cancel", give_back);
        document.getElementById("dismiss-notice").addEventListener("click", () => {
            this.notify("");
            this.focus_front_window();
        });
    }

    listen_to_mouse(win) {
        const canvas = win.canvas;
        canvas.addEventListener("contextmenu", (event) => event.preventDefault());
        canvas.addEventListener("pointerdown", (event) => {
            this.focus_window(win);
            win.pressed.add(event.pointerId);
            // While a button is held the canvas keeps the pointer, so moves
            // outside it still arrive, as on the desktop.
            try {
                canvas.setPointerCapture?.(event.pointerId);
            } catch {
                // Moves outside the canvas then come through the page's own
                // listener (listen_to_pointers).
            }
            event.preventDefault();
            // A finger or a pen put down on the window moves the paddle there.
            if (event.pointerType !== "mouse")
                this.pointer_moved(win, event);
        });
        canvas.addEventListener("pointermove", (event) => {
            // A button pressed or released while another is held arrives as a
            // move on the same spot; the desktop has no move for it.
            if (event.button === -1)
                this.pointer_moved(win, event);
        });
        // The mouse's back and forward buttons would leave the page mid-game
        // when they are released.
        canvas.addEventListener("pointerup", (event) => {
            if (event.button === 3 || event.button === 4)
                event.preventDefault();
        });
    }

    // What every window needs from the page's own pointer events: a press
    // ends wherever it is released; and where the browser cannot capture the
    // pointer, the moves outside the canvas of a press that began on it.
    listen_to_pointers() {
        const released = (event) => {
            for (const win of this.windows.values())
                win.pressed.delete(event.pointerId);
        };
        window.addEventListener("pointerup", released, true);
        window.addEventListener("pointercancel", released, true);
        if (typeof Element.prototype.setPointerCapture !== "function") {
            window.addEventListener("pointermove", (event) => {
                for (const win of this.windows.values())
                    if (win.pressed.has(event.pointerId) && event.target !== win.canvas && event.button === -1)
                        this.pointer_moved(win, event);
            });
        }
        // A click beside the game-over window leaves END the focus, as on the
        // desktop, so Enter still ends the game.
        document.addEventListener("mousedown", (event) => {
            const front = this.shown[this.shown.length - 1];
            if (front?.is_dialog && !event.target.closest("button, a")) {
                event.preventDefault();
                this.focus_window(front);
            }
        }, true);
    }

    // A move as the desktop's window gets it: at the design's pixel a mouse
    // would be over at that spot, whatever the fit. A mouse reports its buttons, and a drag reaches only the
    // window its press began on; a finger or a pen is a move with the
    // touch controls' buttons (TouchControls), while it is over the window.
    pointer_moved(win, event) {
        if (!this.game)
            return;
        const canvas = win.canvas;
        const buttons = this.touch.buttons(event);
        const box = canvas.getBoundingClientRect();
        const x = event.clientX - box.left;
        const y = event.clientY - box.top;
        if (event.pointerType === "mouse" ? buttons !== 0 && !win.pressed.has(event.pointerId)
                : x < 0 || y < 0 || x >= box.width || y >= box.height)
            return;
        const scale = win.scale;
        this.module._window_mouse_move(win.handle, buttons, event.shiftKey, event.ctrlKey, event.altKey,
            x / scale, y / scale);
    }

    key_down(event) {
        if (!this.game)
            return;
        const front = this.shown[this.shown.length - 1];
        const target = event.target;
        const to_game = front && !front.is_dialog
            && (target === front.canvas || target === document.body || target === document.documentElement);
        // A held key repeats for the game, as on the desktop, but presses no
        // button: a held Enter that ended the game must not start the next.
        if (event.repeat && !to_game) {
            event.preventDefault();
            return;
        }
        // Escape is the game-over window's close control.
        if (front?.is_dialog && event.key === "Escape") {
            event.preventDefault();
            this.module._window_close(front.handle);
            return;
        }
        // A dialog's keys go to its button, as its window has no key preview.
        if (!to_game)
            return;
        // The game makes its key code from the browser's name for the key.
        this.module.ccall("window_key_down", null, ["number", "string", "boolean", "boolean", "boolean", "boolean"],
            [front.handle, event.key, event.code.startsWith("Numpad"), event.shiftKey, event.ctrlKey, event.altKey]);
        if (event.key === " " || event.key.startsWith("Arrow") || event.code.startsWith("Numpad"))
            event.preventDefault();
    }
}

// The page starts in tasks of its own, each short on a slow phone: this
// script's (the document's parsing ends in it, and the browser may lay the
// page out there for the first time), the page's objects, the game's module
// created, and its instance with the runtime's start.
await next_task();
const page = new Page();
// The page by name, for the browser's console and the browser tests.
window.alienball = page;
await next_task();
create_game_module({
    page,
    // The module as index.html's own script compiles it while it arrives.
    instantiateWasm(imports, received) {
        window.alienball_wasm.then(async (compiled) => {
            await next_task();
            received(await WebAssembly.instantiate(compiled, imports));
        }).catch((error) => page.module_stopped(error));
        return {};
    },
    // An abort (out of memory, a failed check) stops the module for good.
    onAbort: (what) => page.module_stopped(what),
}).then((module) => page.start(module), (error) => page.module_stopped(error));
