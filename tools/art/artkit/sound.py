"""The sound kit: effects from a few tones, and looping music from lines of notes.

    click = Sound().tone("C6", 0.05).tone("G6", 0.08, at=0.04)
    thud = Sound().tone(180, 0.15, to=50, timbre="sine").noise(2500, 0.08, to=400)
    tune = Music(tempo=120, bars=2).play("C5 - E5 . G5 - - - | F5 E5 D5 . C5 - - -").drums("k.h.s.h.")

A pitch is hertz or a note name such as "A4", "F#3" or "Bb5". The timbres are sine, triangle, square, saw and bell.
`decay` says how far a tone dies away over its length: 0 not at all, 5 almost to silence.
"""

import re

from . import synth

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
STEPS_PER_BAR = 8


def hertz(pitch):
    if not isinstance(pitch, str):
        return pitch
    note = re.fullmatch(r"([A-G])([#b]?)(\d)", pitch)
    if not note:
        raise ValueError(f"{pitch} is no note")
    from_a4 = SEMITONES[note[1]] + {"#": 1, "b": -1, "": 0}[note[2]] + 12 * int(note[3]) - 57
    return 440 * 2 ** (from_a4 / 12)


class Sound:
    """A mix of tones, scaled so that its loudest moment is `peak` (1 is the most that a file can hold)."""

    def __init__(self, peak=0.6):
        self.peak = peak
        self.loop_seconds = None
        self._tones = []

    def tone(self, pitch, seconds, at=0, to=None, timbre="triangle", volume=1, attack=0.003, decay=4):
        """A tone that starts `at` a time, and glides `to` another pitch if one is given."""
        self._tones.append((at, volume, seconds, timbre, hertz(pitch), hertz(to or pitch), attack, decay))
        return self

    def noise(self, pitch, seconds, **options):
        """A hiss around a pitch: low for a rumble, gliding for a whoosh."""
        return self.tone(pitch, seconds, timbre="noise", **options)

    def run(self, notes, step, ring=0.25, at=0, **options):
        """Notes one after another, `step` seconds apart, each sounding for `ring`: a jingle."""
        for index, note in enumerate(notes.split()):
            self.tone(note, ring, at + index * step, **options)
        return self

    def job(self):
        return synth.ogg, self._tones, self.loop_seconds, self.peak


class Music(Sound):
    """A seamless loop of bars in four-four time, written in eighth notes. `swing` delays every second one."""

    def __init__(self, tempo, bars, swing=0, peak=0.8):
        super().__init__(peak)
        self._step_seconds = 30 / tempo
        self._steps = bars * STEPS_PER_BAR
        self._swing = swing
        self.loop_seconds = self._steps * self._step_seconds

    def play(self, score, timbre="square", volume=1, decay=2, echo=0):
        """A line, repeated to fill the loop: notes, chords as "C4+E4", "-" to hold, "." to rest, "|" for a bar."""
        steps = self._fill([bar.split() for bar in score.split("|")])
        for first, step in enumerate(steps):
            if step in "-.":
                continue
            end = first + 1
            while end < len(steps) and steps[end] == "-":
                end += 1
            start, seconds = self._time(first), (self._time(end) - self._time(first)) * 0.95
            for note in step.split("+"):
                self.tone(note, seconds, start, timbre=timbre, volume=volume, decay=decay)
                if echo:
                    self.tone(note, seconds, self._time(first + 2), timbre="sine", volume=volume * echo, decay=decay)
        return self

    def drums(self, pattern, volume=1):
        """A letter for each step: k kick, s snare, h hi-hat, "." rest, "|" between bars."""
        for index, letter in enumerate(self._fill([list(bar.strip()) for bar in pattern.split("|")])):
            at = self._time(index)
            if letter == "k":
                self.tone(150, 0.14, at, to=42, timbre="sine", volume=volume * 1.6, decay=3)
            elif letter == "s":
                self.noise(3000, 0.13, at=at, volume=volume * 0.8).tone(220, 0.07, at, to=150, volume=volume * 0.6)
            elif letter == "h":
                self.noise(11000, 0.04, at=at, volume=volume * 0.35)
            elif letter != ".":
                raise ValueError(f"{letter} is no drum")
        return self

    def _fill(self, bars):
        for bar in bars:
            if len(bar) != STEPS_PER_BAR:
                raise ValueError(f"the bar {' '.join(bar)} does not have {STEPS_PER_BAR} steps")
        steps = [step for bar in bars for step in bar]
        return [steps[index % len(steps)] for index in range(self._steps)]

    def _time(self, step):
        return (step + self._swing * (step % 2)) * self._step_seconds
