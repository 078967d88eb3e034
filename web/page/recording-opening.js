"use strict";
// A recording being opened. One that is empty or is no recording of the
// game at all (a plain script of the driver's commands among them) is
// refused at once. Any other is checked whole in a worker, as
// `alienball-sim --verify` checks it, while its commands go to the module a
// slice at a time between frames: the page keeps painting and the game being
// played goes on until the replay can start. `result` resolves to
// { script, diverges } (the module's script for game_replay_create, and
// --verify's line where the replay leaves the recording, or ""), to
// { refusal } (why it cannot be replayed), or to {} once cancelled.
const recording_header = "# alienball recording format ";
const byte_order_mark = [0xef, 0xbb, 0xbf];

function starts_with_byte_order_mark(bytes) {
    return byte_order_mark.every((byte, at) => bytes[at] === byte);
}

class RecordingOpening {
    // `on_progress` hears the share of the work done, 0 to 1.
    constructor(module, file, name, on_progress) {
        this.module = module;
        this.file = file;
        this.name = name;
        this.on_progress = on_progress;
        this.shares = { checked: 0, read: 0 };
        this.cancelled = false;
        this.refused = false;
        this.worker = null;
        this.script = 0;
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
        this.script = this.module._script_create();
        try {
            const [verdict, unread] = await Promise.all([this.check(), this.read()]);
            if (this.cancelled)
                return {};
            if (verdict.status === 2)
                return { refusal: verdict.message };
            if (unread)
                return { refusal: unread };
            const script = this.script;
            this.script = 0;
            return { script, diverges: verdict.status === 1 ? verdict.message : "" };
        } finally {
            this.worker?.terminate();
            if (this.script)
                this.module._script_destroy(this.script);
        }
    }

    // Why the file is no recording, from its first line; none if it may be.
    async header_refusal() {
        let head = new Uint8Array(await this.file.slice(0, 256).arrayBuffer());
        if (starts_with_byte_order_mark(head))
            head = head.subarray(byte_order_mark.length);
        if (head.length === 0)
            return "the file is empty.";
        const first_line = new TextDecoder().decode(head).split("\n")[0];
        if (!first_line.startsWith(recording_header))
            return "it is not a recording of alienball: its first line does not begin "
                + `"${recording_header.trim()}".`;
        return null;
    }

    // --verify's status and line, from the worker.
    check() {
        return new Promise((resolve) => {
            const settle = (verdict) => {
                this.refused = verdict.status === 2;
                resolve(verdict);
            };
            try {
                this.worker = new Worker("recording-worker.js");
            } catch (error) {
                settle({ status: 2, message: `the recordings' reader did not start (${error?.message ?? error})` });
                return;
            }
            this.worker.addEventListener("message", ({ data }) => {
                if ("progress" in data) {
                    this.shares.checked = data.progress;
                    this.report();
                } else {
                    settle(data);
                }
            });
            this.worker.addEventListener("error", (event) => {
                event.preventDefault();
                settle({ status: 2, message: `the recordings' reader failed (${event.message})` });
            });
            this.worker.postMessage({ file: this.file, name: this.name });
        });
    }

    // Hands the module the file's commands, whole lines a slice at a time;
    // stops early once the worker has refused the file. Returns why the
    // module could not read them, or null.
    async read() {
        const slice_bytes = 256 * 1024;
        const size = this.file.size;
        let carried = new Uint8Array(0);
        for (let at = 0; at < size && !this.cancelled && !this.refused;) {
            let bytes = new Uint8Array(await this.file.slice(at, at + slice_bytes).arrayBuffer());
            const first = at === 0;
            at += bytes.length;
            if (this.cancelled || bytes.length === 0)
                break;
            if (first && starts_with_byte_order_mark(bytes))
                bytes = bytes.subarray(byte_order_mark.length);
            const text = new Uint8Array(carried.length + bytes.length);
            text.set(carried);
            text.set(bytes, carried.length);
            const end = at >= size ? text.length : text.lastIndexOf(0x0a) + 1;
            carried = text.slice(end);
            // The worker says which line is too long.
            if (carried.length > 2 * 1048576)
                return "a line is longer than 1 MiB";
            const problem = this.add(text.subarray(0, end));
            if (problem)
                return problem;
            this.shares.read = at / size;
            this.report();
        }
        return null;
    }

    // Whole lines to the module's script: why they do not read, or null.
    add(lines) {
        const text = this.module._malloc(Math.max(lines.length, 1));
        this.module.HEAPU8.set(lines, text);
        const problem = this.module._script_add(this.script, text, lines.length);
        this.module._free(text);
        if (!problem)
            return null;
        const why = this.module.UTF8ToString(problem);
        this.module._free(problem);
        return why;
    }

    report() {
        this.on_progress((this.shares.checked + this.shares.read) / 2);
    }
}
