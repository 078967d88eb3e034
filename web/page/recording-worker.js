"use strict";
// Checks a recording off the page's main thread, as `alienball-sim --verify`
// does, with the recordings' reader (alienball-reader.wasm): the page keeps
// painting and playing meanwhile. Takes { file, name }; says
// { progress } as it reads (the share of the work done, 0 to 1), then
// { status, message, commands }: --verify's status and its one line, and
// unless the file does not read (status 2), its commands as bytes for the
// game's module.
importScripts("alienball-reader.js");

const reader = AlienballReader();

// The file a slice at a time, as the reader asks for it; a leading UTF-8
// byte-order mark (as Windows' Notepad saves a file) is not part of the text.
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

self.addEventListener("message", async ({ data: { file, name } }) => {
    try {
        const module = await reader;
        // The check replays the whole session; reading the commands again
        // is the quicker part.
        const verdict = module.check_recording(new FileSlices(file, (share) => postMessage({ progress: share * 0.8 })),
            name);
        if (verdict.status === 2) {
            postMessage(verdict);
            return;
        }
        const commands = module.commands(new FileSlices(file, (share) => postMessage({ progress: 0.8 + share * 0.2 })));
        postMessage({ ...verdict, commands }, [commands.buffer]);
    } catch (error) {
        // The reader did not load (no network, and no copy kept yet), or
        // stopped: the page refuses the file and the game goes on.
        postMessage({ status: 2, message: `the recordings' reader failed (${error?.message ?? error})` });
    }
});
