// The mouse buttons for a touch screen. On the desktop the left button held
// during a move speeds the ball up and the right one slows it down; a finger
// has no buttons, so "Faster" and "Slower" stand for them: while one is held,
// each move of another finger over the game carries its button. They show
// where the primary pointer is coarse, or once a touch has been seen.
export class TouchControls {
    // `shown` is called when the controls appear, as they take room.
    constructor(shown) {
        this.shown = shown;
        this.group = document.getElementById("speed");
        // The pointers holding each control, by its id.
        this.holders = new Map();
        for (const id of ["faster", "slower"])
            this.listen_to_control(document.getElementById(id), id);
        // The game's codes of the mouse buttons, which the module hands over
        // before the game starts (use_button_codes).
        this.codes = new Map();
        this.mouse_buttons = 0;
        const coarse = window.matchMedia("(pointer: coarse)");
        if (coarse.matches)
            this.show();
        coarse.addEventListener("change", () => coarse.matches && this.show());
        window.addEventListener("pointerdown", (event) => event.pointerType === "touch" && this.show(),
            { capture: true, passive: true });
    }

    listen_to_control(control, id) {
        const holders = new Set();
        this.holders.set(id, holders);
        const release = (event) => {
            holders.delete(event.pointerId);
            control.setAttribute("aria-pressed", String(holders.size > 0));
        };
        control.addEventListener("pointerdown", (event) => {
            // The game window keeps the keyboard's focus.
            event.preventDefault();
            holders.add(event.pointerId);
            control.setAttribute("aria-pressed", "true");
        });
        for (const type of ["pointerup", "pointercancel", "lostpointercapture"])
            control.addEventListener(type, release);
        control.addEventListener("contextmenu", (event) => event.preventDefault());
    }

    // "Faster" stands for the primary button, "Slower" for the secondary;
    // a mouse's buttons beyond the game's three are left out.
    use_button_codes(module) {
        const primary = module._primary_button_code();
        const secondary = module._secondary_button_code();
        this.codes = new Map([["faster", primary], ["slower", secondary]]);
        this.mouse_buttons = primary | secondary | module._middle_button_code();
    }

    show() {
        if (!this.group.hidden)
            return;
        this.group.hidden = false;
        this.shown();
    }

    // The button state a move of this pointer gives the game: a mouse's own
    // buttons; for a finger or a pen, the controls held (both is 3, which
    // does neither, as both mouse buttons do).
    buttons(event) {
        if (event.pointerType === "mouse")
            return event.buttons & this.mouse_buttons;
        let state = 0;
        for (const [id, holders] of this.holders)
            if (holders.size > 0)
                state |= this.codes.get(id);
        return state;
    }
}
