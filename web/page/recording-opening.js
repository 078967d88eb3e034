// A recording being opened. One that is empty or is no recording of the
// game at all (a plain script of the driver's commands among them) is
// refused at once. Any other is read and checked whole in a worker, as
// `alienball-sim --verify` checks it, by the recordings' reader, which then
// hands over its commands; they go to the game's module a piece at a time
// between frames. The page keeps painting and the game being played goes on
// until the replay can start. `result` resolves to { script, diverges } (the
// module's script for game_replay_create, and --verify's line where the
// replay leaves the recording, or ""), to { refusal } (why it cannot be
// replayed), or to {} once cancelled.
const recording_header = "# alienball recording format ";
const byte_order_mark = [0xef, 0xbb, 0xbf];

export class RecordingOpening {
    // `on_progress` hears the share of the work done, 0 to 1.
    constructor(module, file, name, on_progress) {
        this.module = module;
        this.file = file;
        this.name = name;
        this.on_progress = on_progress;
        this.cancelled = false;
        this.worker = null;
        this.result = this.open();
    }

    // Drops the file: another was opened, or the page starts anew.
    cancel() {
        this.cancelled = true;
        this.worker?.terminate();
    }

    async open() {
        const refusal = await this.header_refusal();
        if (this.cancelled)
            return {};
        if (refusal)
            return { refusal };
        const verdict = await this.check();
        this.worker?.terminate();
        if (this.cancelled)
            return {};
        if (verdict.status === 2)
            return { refusal: verdict.message };
        const script = this.module._script_create();
        if (!(await this.hand_over(verdict.commands, script)) || this.cancelled) {
            this.module._script_destroy(script);
            return this.cancelled ? {} : { refusal: "the page has not the memory to replay it" };
        }
        return { script, diverges: verdict.status === 1 ? verdict.message : "" };
    }

    // Why the file is no recording, from its first line; none if it may be.
    // A leading UTF-8 byte-order mark (as Windows' Notepad saves a file) is
    // not part of the text.
    async header_refusal() {
        let head = new Uint8Array(await this.file.slice(0, 256).arrayBuffer());
        if (byte_order_mark.every((byte, at) => head[at] === byte))
            head = head.subarray(byte_order_mark.length);
        if (head.length === 0)
            return "the file is empty.";
        const first_line = new TextDecoder().decode(head).split("\n")[0];
        if (!first_line.startsWith(recording_header))
            return "it is not a recording of alienball: its first line does not begin "
                + `"${recording_header.trim()}".`;
        return null;
    }

    // --verify's status and line, and the commands, from the worker.
    check() {
        return new Promise((resolve) => {
            try {
                this.worker = new Worker("recording-worker.js", { type: "module" });
            } catch (error) {
                resolve({ status: 2, message: `the recordings' reader did not start (${error?.message ?? error})` });
                return;
            }
            this.worker.addEventListener("message", ({ data }) => {
                if ("progress" in data)
                    this.on_progress(data.progress);
                else
                    resolve(data);
            });
            this.worker.addEventListener("error", (event) => {
                event.preventDefault();
                resolve({ status: 2, message: `the recordings' reader failed (${event.message})` });
            });
            this.worker.postMessage({ file: this.file, name: this.name });
        });
    }

    // The commands to the module's script, a piece at a time, the page
    // painting between two tasks of a few milliseconds of the browser's wall
    // clock. False when the module has not the memory.
    async hand_over(commands, script) {
        const piece_bytes = 64 * 1024;
        let task_start = Date.now();
        for (let at = 0; at < commands.length && !this.cancelled; at += piece_bytes) {
            const piece = commands.subarray(at, at + piece_bytes);
            if (!this.module.ccall("script_add", "boolean", ["number", "array", "number"], [script, piece, piece.length]))
                return false;
            if (Date.now() - task_start >= 4) {
                await new Promise((resolve) => setTimeout(resolve));
                task_start = Date.now();
            }
        }
        return true;
    }
}
