// A page of the game under test: the browser's clock held still and moved
// only by the test, so every tick is where the test puts it, and the
// canvases read back as pixels.
import { execFileSync, spawnSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

export const twips_per_pixel = 15;
// One animation frame; a test moves the clock in steps no longer than the
// game's stale-backlog limit, as a running page does.
const frame_ms = 10;

// `screen` overrides the viewport: a phone's size, isMobile, hasTouch.
export async function open_game(browser, url, device_pixel_ratio = 1, screen = {}) {
    const page = await browser.newPage();
    await page.setViewport({ width: 760, height: 620, deviceScaleFactor: device_pixel_ratio, ...screen });
    await start_game(page, url);
    return page;
}

// Loads the game in `page`, its clock held, and waits for it to start.
export async function start_game(page, url) {
    await page.evaluateOnNewDocument(() => {
        window.test_clock = 0;
        performance.now = () => window.test_clock;
    });
    await page.goto(url);
    await page.waitForFunction(() => window.alienball?.game);
}

// Lets `ms` milliseconds of program time pass, one animation frame at a time.
export async function advance(page, ms) {
    await page.evaluate((span, step) => {
        const until = window.test_clock + span;
        do {
            window.test_clock = Math.min(until, window.test_clock + step);
            alienball.frame();
        } while (window.test_clock < until);
    }, ms, frame_ms);
}

// The canvas's device pixels: { width, height, at(x, y) -> [r, g, b] }.
export async function read_canvas(page, id) {
    const { width, height, base64 } = await page.evaluate((canvas_id) => {
        alienball.frame();
        const canvas = document.getElementById(canvas_id);
        const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
        let binary = "";
        for (let start = 0; start < data.length; start += 0x8000)
            binary += String.fromCharCode.apply(null, data.subarray(start, start + 0x8000));
        return { width: canvas.width, height: canvas.height, base64: btoa(binary) };
    }, id);
    const data = Buffer.from(base64, "base64");
    return {
        width, height,
        at(x, y) {
            const index = (y * width + x) * 4;
            return [data[index], data[index + 1], data[index + 2]];
        },
    };
}

// Where a point of the canvas is on the page, for the mouse.
export async function canvas_origin(page, id) {
    return page.evaluate((canvas_id) => {
        const box = document.getElementById(canvas_id).getBoundingClientRect();
        return { x: box.left, y: box.top };
    }, id);
}

const driver = process.env.ALIENBALL_SIM ?? new URL("../../build/alienball-sim", import.meta.url).pathname;

// The session recorded so far. The recorder hands over whole pieces, each
// ending with a dump of the state the game had then (at least one a second
// of program time, and one before anything that may end the program).
export async function recording(page) {
    return page.evaluate(() => alienball.recording_text());
}

// The states the game itself recorded: the JSON after each `#= `.
export function recorded_states(script) {
    return script.split("\n").filter((line) => line.startsWith("#= ")).map((line) => JSON.parse(line.slice(3)));
}

// `alienball-sim --verify` on a recording: { status, output }.
export function verify(script) {
    const folder = mkdtempSync(join(tmpdir(), "alienball-recording-"));
    const file = join(folder, "session.txt");
    writeFileSync(file, script);
    const result = spawnSync(driver, ["--verify", file], { encoding: "utf8" });
    rmSync(folder, { recursive: true, force: true });
    return { status: result.status, output: result.stdout + result.stderr };
}

// Replays a script in the headless driver and returns the lines it prints.
export function replay(script) {
    let output;
    try {
        // Hours of states are tens of megabytes.
        output = execFileSync(driver, [], { input: script, encoding: "utf8", maxBuffer: 256 * 1048576 });
    } catch (error) {
        output = error.stdout;
    }
    return output.trim().split("\n").filter((line) => line !== "");
}

// The name of the game's window in front ("Form1", "Form2"), or "" once the
// program has ended.
export async function front_window(page) {
    return page.evaluate(() => alienball.shown.at(-1)?.name ?? "");
}

// Plays until the game-over window shows: the left button held (so the ball
// runs at its fastest) and the pointer far right of the window (so the
// paddle is out of the ball's way); the held button keeps the pointer's
// moves coming from outside the canvas.
export async function play_until_game_over(page) {
    const origin = await canvas_origin(page, "Form1");
    await page.mouse.move(origin.x + 600, origin.y + 300);
    await page.mouse.down({ button: "left" });
    let x = origin.x + 700;
    for (let step = 0; step < 4000 && (await front_window(page)) !== "Form2"; ++step) {
        x = x === origin.x + 700 ? origin.x + 701 : origin.x + 700;
        await page.mouse.move(x, origin.y + 300);
        await advance(page, 50);
    }
    await page.mouse.up({ button: "left" });
}

// A keypad digit with NumLock on, as a keyboard sends it (puppeteer's own
// keyboard knows the keypad only with NumLock off).
// `held` names the modifier keys held down meanwhile.
export async function press_keypad_digit(page, digit, held = []) {
    const cdp = await page.createCDPSession();
    const modifier_bits = { Alt: 1, Control: 2, Meta: 4, Shift: 8 };
    const modifiers = held.reduce((bits, name) => bits | modifier_bits[name], 0);
    const key = { key: String(digit), code: `Numpad${digit}`, windowsVirtualKeyCode: 96 + digit, location: 3, modifiers };
    await cdp.send("Input.dispatchKeyEvent", { type: "keyDown", text: String(digit), ...key });
    await cdp.send("Input.dispatchKeyEvent", { type: "keyUp", ...key });
    await cdp.detach();
}

// The notice under the game.
export function notice(page) {
    return page.$eval("#notice", (element) => (element.hidden ? "" : element.textContent));
}

// Drops a file on the page: `first_line` (text), then what `make` (run in
// the page) gives.
export async function drop_file(page, name, make, first_line = "") {
    await page.evaluate(async (file_name, source, head) => {
        const transfer = new DataTransfer();
        const parts = [head, await (0, eval)(`(${source})`)()].filter((part) => part !== "");
        transfer.items.add(new File(parts, file_name, { type: "text/plain" }));
        document.body.dispatchEvent(new DragEvent("drop", { dataTransfer: transfer, bubbles: true, cancelable: true }));
    }, name, make.toString(), first_line);
}

// Drops a file of `text` on the page.
export async function drop_text(page, name, text) {
    await page.evaluate((file_name, content) => {
        const transfer = new DataTransfer();
        transfer.items.add(new File([content], file_name, { type: "text/plain" }));
        document.body.dispatchEvent(new DragEvent("drop", { dataTransfer: transfer, bubbles: true, cancelable: true }));
    }, name, text);
}
