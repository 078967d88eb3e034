"""One run of the real game on an X session, with its output in files."""

import contextlib
import os
import signal
import subprocess

from xsession import wait_until


class GameProcess:
    """build/alienball started with extra ARGS; stdout and stderr go to files
    in FOLDER, readable while it runs and after it ends. Its standard input
    is empty unless STDIN names another (a terminal's file descriptor), and
    its standard error goes elsewhere when STDERR names where (the file then
    stays empty)."""

    def __init__(self, program, args, env, folder, stdin=subprocess.DEVNULL, stderr=None):
        self.args = [program, *args]
        self._stdout_path = os.path.join(folder, "stdout")
        self._stderr_path = os.path.join(folder, "stderr")
        with open(self._stdout_path, "w") as stdout, open(self._stderr_path, "w") as stderr_file:
            self.process = subprocess.Popen(self.args, env=env, stdin=stdin,
                                            stdout=stdout, stderr=stderr_file if stderr is None else stderr)

    @property
    def pid(self):
        return self.process.pid

    @property
    def alive(self):
        return self.process.poll() is None

    @property
    def returncode(self):
        """The exit status, None while it runs."""
        return self.process.poll()

    @property
    def stdout(self):
        with open(self._stdout_path) as out:
            return out.read()

    @property
    def stderr(self):
        with open(self._stderr_path) as err:
            return err.read()

    def wait_exit(self, timeout):
        """Waits for the game to end by itself; its exit status, or None if it
        still runs after TIMEOUT seconds."""
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            return None

    def stays_alive(self, seconds):
        """True if the game has not ended SECONDS from now."""
        return self.wait_exit(seconds) is None

    @contextlib.contextmanager
    def paused(self):
        """The game stopped, so that what is on the screen holds still."""
        self.process.send_signal(signal.SIGSTOP)
        try:
            yield
        finally:
            self.process.send_signal(signal.SIGCONT)

    def stop(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGCONT)
            self.process.terminate()
            if self.wait_exit(5) is None:
                self.process.kill()
                self.process.wait()

    def window(self, desktop, name, timeout=30):
        """The id of the game's visible window NAME once it shows, None if it
        does not within TIMEOUT seconds or the game ends first."""
        # The look that found it is the answer: on Wayland a look at the
        # screen can miss a window that a moment before was there.
        found = wait_until(lambda: desktop.window_id(name, self.pid) or not self.alive, timeout)
        return found if isinstance(found, str) else None
