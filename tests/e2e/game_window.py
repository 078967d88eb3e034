"""The real game's window as a player meets it: the game process, its
Form1 on the desktop, and what a player can do to it and see of it."""

import time

import screen
from xsession import wait_until


class GameWindow:
    def __init__(self, process, desktop, design):
        self.process = process
        self.desktop = desktop
        self.design = design
        self.form1 = process.window(desktop, "Form1")
        assert self.form1, (f"no window named Form1 appeared (the game "
                            f"{'still runs' if process.alive else f'ended with status {process.returncode}'}); "
                            f"its output:\n{process.stderr}")
        self.client = desktop.client(self.form1)
        self.form2 = None

    def refresh_client(self):
        self.client = self.desktop.client(self.form1)
        return self.client

    def shot(self):
        return self.desktop.shot(self.client)

    def paused_shot(self):
        with self.process.paused():
            return self.shot()

    def painted_shot(self, timeout=15):
        """The first picture that shows the paddle, taken with the game
        paused, or None."""
        def shot_with_paddle():
            shot = self.paused_shot()
            return shot if screen.paddle(shot, self.design) else None
        return wait_until(shot_with_paddle, timeout)

    def paddle(self):
        """The paddle's centre and width on the screen now, or None."""
        return screen.paddle(self.shot(), self.design)

    def paddle_settles_at(self, x, timeout=3):
        """Waits for the paddle's centre to be within a pixel of client pixel
        X; returns the last paddle seen (centre and width, None: no paddle)."""
        seen = [None]

        def there():
            seen[0] = self.paddle()
            return seen[0] is not None and abs(seen[0][0] - x) <= 1
        wait_until(there, timeout)
        return seen[0]

    def pointer_to(self, x, y):
        self.desktop.pointer_to_client(self.client, x, y)

    def make_room_on_the_left(self):
        """Room for the pointer left of the window, if the window manager
        placed it too close to the screen's edge."""
        self.desktop.make_room(self.form1)
        self.refresh_client()

    def lose_every_life(self, timeout=60, drag_timeout=20):
        """With the left button held the pointer leaves the window to the
        left; the window keeps the pointer while the button is down, so the
        paddle follows it out of the playfield, where the ball cannot meet
        it. Each move there takes 5 ms off the ball's step, down to 1 ms,
        and runs the game-over test. A drag that brings no game over within
        DRAG_TIMEOUT is let go and made again (under Wine on a busy machine
        a window now and then misses the press that starts it), until
        TIMEOUT. Returns the game-over window's id (also kept as form2), or
        None."""
        self.make_room_on_the_left()
        deadline = time.monotonic() + timeout
        while not self.form2 and time.monotonic() < deadline:
            self.form2 = self.drag_out_of_the_window(min(drag_timeout, deadline - time.monotonic()))
        return self.form2

    def drag_out_of_the_window(self, timeout):
        """One drag out of the window with the left button, moving on until
        the game-over window opens or TIMEOUT; its id, or None."""
        self.pointer_to(330, 300)
        self.desktop.button_down(1)
        try:
            self.pointer_to(-200, 300)
            step = 0

            def moved_to_game_over():
                nonlocal step
                step += 1
                self.pointer_to(-200 - step % 20, 300)
                return self.desktop.window_id("Form2", self.process.pid)
            return wait_until(moved_to_game_over, timeout, interval=0.02)
        finally:
            self.desktop.button_up(1)
