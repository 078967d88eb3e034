"""What starts the real game for the end-to-end tests: one game process
after another, each in a folder of its own, all stopped at the end. The
X11 leg starts build/alienball with it; the Windows leg starts alienball.exe
under Wine, with its own program, arguments and environment."""

import pathlib
import subprocess

from game_process import GameProcess


class GameStarter:
    """Starts PROGRAM in FOLDER with ENV, and stops every game it started."""

    def __init__(self, program, env, desktop, folder):
        self.program = str(program)
        self.env = env
        self.desktop = desktop
        self.folder = pathlib.Path(folder)
        self.games = []

    def arguments(self, args):
        """The command line after the program, from a test's ARGS."""
        return [str(arg) for arg in args]

    def environment(self, env):
        """The game's environment, with a test's ENV over the session's."""
        return {**self.env, **(env or {})}

    def __call__(self, *args, env=None, stdin=subprocess.DEVNULL, stderr=None):
        self.desktop.park_pointer()
        folder = self.folder / f"game{len(self.games)}"
        folder.mkdir()
        game = GameProcess(self.program, self.arguments(args), self.environment(env), str(folder), stdin=stdin,
                           stderr=stderr)
        self.games.append(game)
        return game

    def stop_all(self):
        for game in self.games:
            game.stop()
            if game.stderr:
                print(f"--- {' '.join(game.args)}: standard error\n{game.stderr}")
