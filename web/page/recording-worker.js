// Checks a recording off the page's main thread, as `alienball-sim --verify`
// does, with the recordings' reader (alienball-reader.wasm): the page keeps
// painting and playing meanwhile. Takes { file, name }; says
// { progress } as it reads (the share of the work done, 0 to 1), then
// { status, message, commands }: --verify's status and its one line, and
// unless the file does not read (status 2), its commands as bytes for the
// game's module.
import create_reader_module from "./alienball-reader.js";

// The reader's functions (web/reader/main.cpp).
const reader = create_reader_module().then((module) => ({
    module,
    check: module.cwrap("recording_check", "number", ["string"]),
    status: module.cwrap("verdict_status", "number", ["number"]),
    message: module.cwrap("verdict_message", "string", ["number"]),
    free_verdict: module.cwrap("verdict_free", null, ["number"]),
    commands: module.cwrap("recording_commands", "number", []),
    bytes_data: module.cwrap("bytes_data", "number", ["number"]),
    bytes_size: module.cwrap("bytes_size", "number", ["number"]),
    free_bytes: module.cwrap("bytes_free", null, ["number"]),
}));

// The file a slice at a time, as the reader asks for it (read_slice); a
// leading UTF-8 byte-order mark (as Windows' Notepad saves a file) is not
// part of the text.
class FileSlices {
    constructor(file, on_progress) {
        this.file = file;
        this.on_progress = on_progress;
        this.slices = new FileReaderSync();
        const start = new Uint8Array(this.slices.readAsArrayBuffer(file.slice(0, 3)));
        this.at = start.length === 3 && start[0] === 0xef && start[1] === 0xbb && start[2] === 0xbf ? 3 : 0;
    }

    read(bytes) {
        if (this.at >= this.file.size)
            return 0;
        const slice = new Uint8Array(this.slices.readAsArrayBuffer(this.file.slice(this.at, this.at + bytes.length)));
        bytes.set(slice);
        this.at += slice.length;
        this.on_progress(this.at / this.file.size);
        return slice.length;
    }
}

function check({ module, check, status, message, free_verdict }, file, name) {
    const slices = new FileSlices(file, (share) => postMessage({ progress: share * 0.8 }));
    module.read_slice = (bytes) => slices.read(bytes);
    const verdict = check(name);
    const result = { status: status(verdict), message: message(verdict) };
    free_verdict(verdict);
    return result;
}

// The check replays the whole session; reading the commands again is the
// quicker part.
function commands({ module, commands, bytes_data, bytes_size, free_bytes }, file) {
    const slices = new FileSlices(file, (share) => postMessage({ progress: 0.8 + share * 0.2 }));
    module.read_slice = (bytes) => slices.read(bytes);
    const bytes = commands();
    const data = bytes_data(bytes);
    const copy = module.HEAPU8.slice(data, data + bytes_size(bytes));
    free_bytes(bytes);
    return copy;
}

self.addEventListener("message", async ({ data: { file, name } }) => {
    try {
        const functions = await reader;
        const verdict = check(functions, file, name);
        if (verdict.status === 2) {
            postMessage(verdict);
            return;
        }
        const bytes = commands(functions, file);
        postMessage({ ...verdict, commands: bytes }, [bytes.buffer]);
    } catch (error) {
        // The reader did not load (no network, and no copy kept yet), or
        // stopped: the page refuses the file and the game goes on.
        postMessage({ status: 2, message: `the recordings' reader failed (${error?.message ?? error})` });
    }
});
