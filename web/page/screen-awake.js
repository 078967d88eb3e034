// Keeps the screen on while the game window is shown (a phone would dim and
// lock it, as no key is pressed while the paddle follows a finger). Where
// the browser has no Screen Wake Lock, or refuses it, the game plays on.
export class ScreenAwake {
    constructor() {
        this.wanted = false;
        this.lock = null;
        this.requesting = false;
        // The browser lets the lock go when the page is hidden.
        document.addEventListener("visibilitychange", () => this.request());
    }

    hold(wanted) {
        this.wanted = wanted;
        if (wanted)
            this.request();
        else
            this.release();
    }

    async request() {
        if (!this.wanted || this.lock || this.requesting || document.visibilityState !== "visible"
            || !navigator.wakeLock)
            return;
        this.requesting = true;
        try {
            this.lock = await navigator.wakeLock.request("screen");
            this.lock.addEventListener("release", () => { this.lock = null; });
            if (!this.wanted)
                this.release();
        } catch {
            this.lock = null;
        } finally {
            this.requesting = false;
        }
    }

    release() {
        this.lock?.release().catch(() => {});
        this.lock = null;
    }
}
