#!/usr/bin/env python3
"""Starts the real game in a real window on a display of its own, with an empty data folder, and plays its first
seconds by real mouse and key events: the terms, the title, and a quit through the game's own question.

Usage: real_window.py GAME

Xvfb, xdotool and xwd (from x11-apps) must be installed; scripts/packages.txt lists them. Whatever this starts, it
stops again, also when a step fails."""

import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time

SIZE = (1280, 720)
# Where the terms' two boxes, their Continue button and the quit question's OK button stand in a 1280x720 frame.
ACCEPT_TERMS = (143, 518)
ACCEPT_DATA = (669, 518)
CONTINUE = (1025, 606)
QUIT_OK = (755, 460)
# The game is slow to start on a software renderer, under the sanitizers or beside a full test run even more.
PATIENCE = 60


class Failure(Exception):
    pass


def wait_until(what, condition, limit=PATIENCE):
    end = time.monotonic() + limit
    while time.monotonic() < end:
        value = condition()
        if value:
            return value
        time.sleep(0.2)
    raise Failure(f"waited {limit} s for {what}")


class Screen:
    """A display of our own, found by Xvfb itself, so that several of these may run at once."""

    def __init__(self):
        read, write = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", f"{SIZE[0]}x{SIZE[1]}x24", "-nolisten", "tcp"],
            pass_fds=[write], stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as answer:
            number = answer.readline().strip()
        if not number:
            self.close()
            raise Failure("Xvfb did not start")
        self.env = dict(os.environ, DISPLAY=f":{number}")
        self.env.pop("SDL_VIDEODRIVER", None)

    def run(self, *command):
        return subprocess.run(command, env=self.env, capture_output=True, check=False, timeout=PATIENCE)

    def click(self, point):
        self.run("xdotool", "mousemove", str(point[0]), str(point[1]), "sleep", "0.1", "click", "1", "sleep", "0.3")

    def key(self, name):
        self.run("xdotool", "key", name)

    def capture(self):
        """The screen as rows of (red, green, blue) bytes, or None while it cannot be read."""
        shot = self.run("xwd", "-root", "-silent")
        data = shot.stdout
        if shot.returncode != 0 or len(data) < 100:
            return None
        header = struct.unpack(">25I", data[:100])
        size, width, height, order, bytes_per_line, colours = (header[0], header[4], header[5], header[7], header[12],
                                                                header[19])
        start = size + colours * 12
        pixels = []
        for y in range(height):
            line = data[start + y * bytes_per_line:start + y * bytes_per_line + width * 4]
            pixels.append(line)
        return Picture(width, height, pixels, big_endian=order == 1)

    def close(self):
        self.server.terminate()
        try:
            self.server.wait(timeout=5)
        except subprocess.TimeoutExpired:
            self.server.kill()
            self.server.wait()


class Picture:
    def __init__(self, width, height, lines, big_endian):
        self.width, self.height, self.lines, self.big_endian = width, height, lines, big_endian

    def at(self, x, y):
        pixel = self.lines[y][4 * x:4 * x + 4]
        return (pixel[1], pixel[2], pixel[3]) if self.big_endian else (pixel[2], pixel[1], pixel[0])

    def samples(self, step=16):
        return [self.at(x, y) for y in range(0, self.height, step) for x in range(0, self.width, step)]

    def colours(self):
        return len(set(self.samples()))

    def differs_from(self, other, share=0.2):
        """Whether that share of the sampled points has another colour."""
        mine, theirs = self.samples(), other.samples()
        changed = sum(1 for a, b in zip(mine, theirs) if max(abs(p - q) for p, q in zip(a, b)) > 24)
        return changed > share * len(mine)


def play(game, screen, data_dir):
    process = subprocess.Popen([game, "--data-dir", data_dir, "--size", f"{SIZE[0]}x{SIZE[1]}"], env=screen.env,
                               stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    try:
        blank = screen.capture()
        wait_until("the window", lambda: screen.run("xdotool", "search", "--name", "^Corvane$").returncode == 0)

        def drawn():
            shot = screen.capture()
            return shot if shot and shot.colours() > 12 and shot.differs_from(blank) else None

        first = wait_until("a first frame", drawn)
        # The logos make way for the terms; a frame that moves again shows that the game goes on drawing.
        wait_until("frames that move", lambda: (shot := screen.capture()) and shot.differs_from(first, 0.05))
        terms = wait_until("the terms", lambda: (shot := screen.capture()) and _is_paper(shot.at(640, 380)) and shot)
        for point in (ACCEPT_TERMS, ACCEPT_DATA, CONTINUE):
            screen.click(point)
        wait_until("the title", lambda: (shot := screen.capture()) and not _is_paper(shot.at(640, 380))
                   and shot.differs_from(terms))

        ask_to_quit(screen)
        screen.click(QUIT_OK)
        code = process.wait(timeout=PATIENCE)
        output = process.stdout.read().decode(errors="replace")
        if code != 0:
            raise Failure(f"the game ended with {code}:\n{output}")
        # Without a sound card the game says so once and stays silent; it does not try a device that is not there.
        complaints = [line for line in output.splitlines() if line.startswith("ALSA lib")]
        if complaints:
            raise Failure("the sound library complained at start-up:\n" + "\n".join(complaints))
        if not os.path.exists(os.path.join(data_dir, "settings.json")):
            raise Failure("the game kept no settings in its data folder")
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()


def ask_to_quit(screen, limit=PATIENCE, every=6.0):
    """Presses Escape until the quit question shows. A title still busy with its first frames may miss one key, and a
    key pressed again only after a wait with no question cannot close the question it asked for."""
    end = time.monotonic() + limit
    while time.monotonic() < end:
        screen.key("Escape")
        try:
            return wait_until("the question whether to quit",
                              lambda: (shot := screen.capture()) and _is_paper(shot.at(640, 380)),
                              min(every, max(0.2, end - time.monotonic())))
        except Failure:
            continue
    raise Failure(f"waited {limit} s for the question whether to quit")


def _is_paper(colour):
    """The cream of the panels on which the terms and message boxes stand."""
    red, green, blue = colour
    return red > 225 and green > 220 and 195 < blue < 235


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    for tool in ("Xvfb", "xdotool", "xwd"):
        if not shutil.which(tool):
            sys.exit(f"{tool} is missing; scripts/test installs it")
    data_dir = tempfile.mkdtemp(prefix="corvane-window-")
    screen = Screen()
    try:
        started = time.monotonic()
        play(sys.argv[1], screen, data_dir)
        print(f"The game drew its title in a real window and quit cleanly in {time.monotonic() - started:.1f} s.")
    except (Failure, subprocess.TimeoutExpired) as problem:
        sys.exit(f"RealWindow: {problem}")
    finally:
        screen.close()
        shutil.rmtree(data_dir, ignore_errors=True)


if __name__ == "__main__":
    main()
