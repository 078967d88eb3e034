// The session's recording as the game hands it over, piece by piece, each
// ending after a dump. It is kept here rather than in the module's memory:
// a long game costs the module nothing, and a module that stops leaves the
// recording up to its last piece. Pieces gather into blobs, so a file of the
// recording refers to them instead of copying them.
export class Recording {
    constructor(on_stopped) {
        this.on_stopped = on_stopped;
        // About three hours of a pointer moving at 144 Hz over the game, more
        // than ten with nobody playing.
        this.limit_bytes = 64 * 1024 * 1024;
        this.reset();
    }

    reset() {
        this.blobs = [];
        this.pieces = [];
        this.bytes = 0;
    }

    // Takes the game's next piece, unless it would pass the limit.
    add(piece) {
        if (this.bytes + piece.length > this.limit_bytes)
            return false;
        this.pieces.push(piece);
        this.bytes += piece.length;
        if (this.pieces.length >= 256) {
            this.blobs.push(new Blob(this.pieces));
            this.pieces = [];
        }
        return true;
    }

    // The game stopped recording (the piece that passed the limit was
    // refused); the game goes on.
    stopped() {
        this.on_stopped(`it reached the page's limit of ${this.limit_bytes / 1048576} MiB`);
    }

    // The file as it stands; none before the first piece.
    file() {
        if (this.bytes === 0)
            return null;
        return new Blob([...this.blobs, ...this.pieces], { type: "text/plain" });
    }
}
