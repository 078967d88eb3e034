// The controls of a recording being opened or replayed: a bar that shows how
// much of the file has been read, Stop (a new game, the player's input back)
// and the replay's speed (the recorded pace, four times it, or as fast as
// the page can). The page tells them what happens; they tell the page what
// the player chose.
export class ReplayControls {
    constructor({ on_stop, on_speed }) {
        this.bar = document.getElementById("replay");
        this.reading = document.getElementById("reading");
        this.speeds = [...document.querySelectorAll("input[name=replay-speed]")];
        document.getElementById("replay-stop").addEventListener("click", () => on_stop());
        for (const choice of this.speeds)
            choice.addEventListener("change", () => on_speed(this.speed));
    }

    // Times the recorded pace, or 0 for as fast as the page can.
    get speed() {
        return Number(this.speeds.find((choice) => choice.checked)?.value ?? 1);
    }

    // Shown while a recording replays.
    show(replaying) {
        this.bar.hidden = !replaying;
    }

    // The share of the file read so far, or null when nothing is being read.
    progress(share) {
        this.reading.hidden = share === null;
        if (share !== null)
            this.reading.value = share;
    }
}
