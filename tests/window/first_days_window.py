#!/usr/bin/env python3
"""Plays a newcomer's first minutes in the real game, in a real window on a display of its own, with an empty data
folder and by real mouse and key events: the terms, a sign-in and a nickname typed on the keyboard, the city's
tutorial into the school, then the screens of the school's bottom bar and of a member of staff, each closed again by
Escape, and a quit through the game's own question. A second start on the same data folder must sign in as the same
student and go straight to the school.

Usage: first_days_window.py GAME

The game tells where it is by its debug lines (CORVANE_DEBUG): the scene that runs, the lobby's view, and each popup
that is shown or hidden, by the numbers of the registry. Screenshots go to the shots folder beside the game's bin
folder, as window_*.png."""

import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import time
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from real_window import (ACCEPT_DATA, ACCEPT_TERMS, CONTINUE, PATIENCE, QUIT_OK, SIZE, Failure, Screen,  # noqa: E402
                         _is_paper, wait_until)

REGISTRY = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "registry")
NAME = "Robin"
MIDDLE = (640, 360)
# Where things stand in a 1280x720 frame.
SIGN_IN = (640, 357)
START = (867, 652)
# A point of the start button beside its word.
START_FACE = (770, 640)
NAME_FIELD = (640, 347)
SKIP_INTRO = (1180, 50)
SCHOOL = (1208, 650)
CLAIM = (373, 138)
HUD = {"Management": (144, 660), "Post": (323, 660), "Summons": (503, 660), "Shop": (593, 660),
       "Guild": (54, 660)}
ARENA = (955, 650)
FREE_SUMMON = (603, 318)
SUMMONED_CARD = (640, 465)
STAFF = (815, 420)
RESEARCH = (820, 300)
# A point inside the message boxes' cream panel, which the title's scenery never has there.
BOX = (400, 500)
# The nickname in the school's top bar, the same from one start to the next.
NAME_AREA = (88, 6, 200, 34)
# The tutorial's battle takes its time, under the sanitizers even more.
BATTLE = 150


def registry(file, macro):
    """Name to number, from one of the registry's X-macro lists."""
    text = open(os.path.join(REGISTRY, file), encoding="utf-8").read()
    block = text[text.index(f"#define {macro}"):]
    block = block[:block.index("\n\n")]
    return {name: int(number) for name, number in re.findall(r"X\((\w+), (-?\d+)", block)}


def enumerators(file, enum):
    text = open(os.path.join(REGISTRY, file), encoding="utf-8").read()
    block = text[text.index(f"enum class {enum}"):]
    block = block[:block.index("};")]
    return {name: int(number) for name, number in re.findall(r"(\w+) = (-?\d+)", block)}


POPUPS = registry("popup_id.h", "CORVANE_POPUP_IDS")
VIEWS = registry("popup_id.h", "CORVANE_LOBBY_VIEWS")
SCENES = enumerators("scene_type.h", "SceneType")


class Game:
    """The game's process, and the lines it has printed so far."""

    def __init__(self, binary, screen, data_dir):
        env = dict(screen.env, CORVANE_DEBUG="1")
        self.process = subprocess.Popen([binary, "--data-dir", data_dir, "--size", f"{SIZE[0]}x{SIZE[1]}"], env=env,
                                        stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        self.lines = []
        self.lock = threading.Lock()
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        for raw in self.process.stdout:
            with self.lock:
                self.lines.append(raw.decode(errors="replace").rstrip("\n"))

    def mark(self):
        with self.lock:
            return len(self.lines)

    def said(self, line, since=0):
        with self.lock:
            return line in self.lines[since:]

    def wait_for(self, line, since=0, limit=PATIENCE):
        wait_until(f'"{line}"', lambda: self.said(line, since) or self.process.poll() is not None, limit)
        if not self.said(line, since):
            raise Failure(f'the game ended before "{line}":\n{self.output()}')

    def output(self):
        with self.lock:
            return "\n".join(self.lines[-40:])

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


def scene(name):
    return f"debug: scene: {SCENES[name]}"


def view(name):
    return f"debug: lobby view: {VIEWS[name]}"


def shown(name):
    return f"debug: popup shown: {POPUPS[name]}"


def hidden(name):
    return f"debug: popup hidden: {POPUPS[name]}"


class Shots:
    def __init__(self, screen, folder):
        self.screen, self.folder = screen, folder
        os.makedirs(folder, exist_ok=True)

    def take(self, name):
        picture = wait_until("a screenshot", self.screen.capture)
        rows = []
        for y in range(picture.height):
            rows.append(b"".join(bytes(picture.at(x, y)) for x in range(picture.width)))
        _write_png(os.path.join(self.folder, f"window_{name}.png"), picture.width, picture.height, rows)
        return picture


def _write_png(path, width, height, rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    raw = b"".join(b"\0" + row for row in rows)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                  chunk(b"IDAT", zlib.compress(raw, 3)) + chunk(b"IEND", b""))


def area(picture, box):
    left, top, right, bottom = box
    return [picture.at(x, y) for y in range(top, bottom) for x in range(left, right)]


def click_until(screen, point, done, what, limit=PATIENCE, every=2.0):
    """Clicks there, and again now and then, until it is done: a click during an animation may fall on nothing."""
    end = time.monotonic() + limit
    while time.monotonic() < end:
        screen.click(point)
        step_end = time.monotonic() + every
        while time.monotonic() < step_end:
            if done():
                return
            time.sleep(0.2)
    raise Failure(f"clicked {limit} s for {what}")


def open_and_close(game, screen, shots, point, popup, name):
    since = game.mark()
    click_until(screen, point, lambda: game.said(shown(popup), since), f"the {name}")
    time.sleep(1.0)
    shots.take(name)
    since = game.mark()
    screen.key("Escape")
    game.wait_for(hidden(popup), since)
    time.sleep(0.5)


def sign_up(game, screen, shots):
    terms = wait_until("the terms", lambda: (shot := screen.capture()) and _is_paper(shot.at(640, 380)) and shot,
                       limit=2 * PATIENCE)
    del terms
    shots.take("1_terms")
    for point in (ACCEPT_TERMS, ACCEPT_DATA, CONTINUE):
        screen.click(point)
    game.wait_for(scene("Login"), limit=2 * PATIENCE)
    click_until(screen, MIDDLE, lambda: (shot := screen.capture()) and _is_paper(shot.at(*BOX)), "the welcome box")
    shots.take("2_welcome")
    click_until(screen, SIGN_IN, lambda: (shot := screen.capture()) and not _is_paper(shot.at(*BOX)), "a sign-in")
    time.sleep(1.0)
    click_until(screen, START, lambda: (shot := screen.capture()) and _is_paper(shot.at(*BOX)), "the nickname")
    screen.click(NAME_FIELD)
    screen.run("xdotool", "type", "--delay", "60", NAME)
    time.sleep(0.5)
    shots.take("3_nickname")
    since = game.mark()
    screen.key("Return")
    game.wait_for(view("TutoWorld"), since, 2 * PATIENCE)


def play_tutorial(game, screen, shots):
    since = game.mark()
    time.sleep(1.0)
    shots.take("4_intro")
    click_until(screen, SKIP_INTRO, lambda: game.said(scene("BattlePlay"), since), "the tutorial's battle", 2 * PATIENCE,
                every=3.0)
    time.sleep(3.0)
    shots.take("5_battle")
    since = game.mark()
    game.wait_for(scene("Lobby"), since, BATTLE)
    game.wait_for(view("TutoWorld"), since)
    time.sleep(2.0)
    shots.take("6_after_battle")
    click_until(screen, SCHOOL, lambda: game.said(view("School"), since), "the school", every=3.0)
    time.sleep(2.0)
    return shots.take("7_school")


def visit_the_school(game, screen, shots):
    # Before the first reward is claimed, as a curious newcomer would.
    open_and_close(game, screen, shots, HUD["Management"], "Management", "8_cards")
    screen.click(CLAIM)
    time.sleep(2.0)
    shots.take("9_claimed")
    summon_for_free(game, screen, shots)
    for popup, number in (("Shop", 11), ("Post", 12), ("Guild", 13)):
        open_and_close(game, screen, shots, HUD[popup], popup, f"{number}_{popup.lower()}")
    visit_the_student_council(game, screen, shots)
    # The arena opens at a higher level: its button says so in a message box.
    click_until(screen, ARENA, lambda: (shot := screen.capture()) and _is_paper(shot.at(*BOX)), "the arena's answer")
    shots.take("16_arena_closed")
    screen.key("Escape")
    wait_until("the message box to close", lambda: (shot := screen.capture()) and not _is_paper(shot.at(*BOX)))


def summon_for_free(game, screen, shots):
    since = game.mark()
    click_until(screen, HUD["Summons"], lambda: game.said(shown("Summons"), since), "the summons")
    time.sleep(1.0)
    shots.take("10_summons")
    since = game.mark()
    click_until(screen, FREE_SUMMON, lambda: game.said(shown("SummonsDirection"), since), "a free summon")
    time.sleep(1.5)
    screen.click(SUMMONED_CARD)
    time.sleep(1.5)
    shots.take("10_summoned")
    since = game.mark()
    screen.key("Escape")
    game.wait_for(hidden("SummonsDirection"), since)
    game.wait_for(shown("Summons"), since)
    time.sleep(0.5)
    shots.take("10_summons_again")
    screen.key("Escape")
    game.wait_for(hidden("Summons"), since)
    time.sleep(0.5)


def visit_the_student_council(game, screen, shots):
    since = game.mark()
    click_until(screen, STAFF, lambda: game.said(shown("SchoolNpcButton"), since), "the staff's ring")
    time.sleep(1.0)
    shots.take("14_ring")
    open_and_close(game, screen, shots, RESEARCH, "SchoolPresident", "15_research")


def quit_by_question(game, screen):
    screen.key("Escape")
    wait_until("the question whether to quit", lambda: (shot := screen.capture()) and _is_paper(shot.at(640, 380)))
    screen.click(QUIT_OK)
    code = game.process.wait(timeout=PATIENCE)
    if code != 0:
        raise Failure(f"the game ended with {code}:\n{game.output()}")


def come_back(game, screen, shots):
    game.wait_for(scene("Login"), limit=2 * PATIENCE)
    if game.said(shown("Management")):
        raise Failure("the second start showed a popup before the lobby")
    click_until(screen, MIDDLE, lambda: (shot := screen.capture()) and _is_yellow(shot.at(*START_FACE)), "the start button")
    since = game.mark()
    click_until(screen, START, lambda: game.said(scene("Lobby"), since), "the lobby", 2 * PATIENCE, every=4.0)
    game.wait_for(view("School"), since)
    if game.said(view("TutoWorld"), since):
        raise Failure("the second start played the tutorial again")
    # The shop greets the player once each launch.
    game.wait_for(shown("Shop"), since)
    time.sleep(1.0)
    shots.take("17_greeting")
    screen.key("Escape")
    game.wait_for(hidden("Shop"), since)
    time.sleep(1.0)
    return shots.take("18_back")


def _is_yellow(colour):
    red, green, blue = colour
    return red > 220 and 170 < green < 230 and blue < 120


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    for tool in ("Xvfb", "xdotool", "xwd"):
        if not shutil.which(tool):
            sys.exit(f"{tool} is missing; scripts/test installs it")
    binary = sys.argv[1]
    folder = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(binary))), "shots")
    data_dir = tempfile.mkdtemp(prefix="corvane-window-")
    screen = Screen()
    shots = Shots(screen, folder)
    game = None
    try:
        started = time.monotonic()
        game = Game(binary, screen, data_dir)
        sign_up(game, screen, shots)
        print(f"signed up at {time.monotonic() - started:.1f} s", flush=True)
        school = play_tutorial(game, screen, shots)
        print(f"in the school at {time.monotonic() - started:.1f} s", flush=True)
        visit_the_school(game, screen, shots)
        quit_by_question(game, screen)
        print(f"quit at {time.monotonic() - started:.1f} s", flush=True)
        game = Game(binary, screen, data_dir)
        back = come_back(game, screen, shots)
        if area(school, NAME_AREA) != area(back, NAME_AREA):
            raise Failure("the second start signed in as another student")
        quit_by_question(game, screen)
        print(f"Played the first minutes in a real window and came back in {time.monotonic() - started:.1f} s.")
    except (Failure, subprocess.TimeoutExpired) as problem:
        output = game.output() if game else ""
        sys.exit(f"RealWindowFirstDays: {problem}\n{output}")
    finally:
        if game:
            game.stop()
        screen.close()
        shutil.rmtree(data_dir, ignore_errors=True)


if __name__ == "__main__":
    main()
