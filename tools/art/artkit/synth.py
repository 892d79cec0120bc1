"""Turns the tones of a sound into an Ogg Vorbis file. Editing this module renders every sound again."""

import functools
import math
import random
from array import array

from .render import run_tool

RATE = 32000
RELEASE = 0.012  # Every tone fades for this long at its end, or it would click.
TABLE_SIZE = 2048

# The strength of each harmonic. Few of them, so that high notes do not fold back as noise.
TIMBRES = {
    "sine": [1],
    "triangle": [1, 0, -1 / 9, 0, 1 / 25],
    "square": [1, 0, 1 / 3, 0, 1 / 5, 0, 1 / 7],
    "saw": [1 / harmonic for harmonic in range(1, 9)],
    "bell": [1, 0.25, 0, 0.35, 0, 0, 0.08],
}


def ogg(tones, loop_seconds, peak):
    """Mixes the tones and scales them to `peak`. In a loop, what rings past the end sounds at the start."""
    seconds = loop_seconds or max(start + length for start, _, length, *_ in tones) + RELEASE
    mixed = [0.0] * round(seconds * RATE)
    for start, volume, *shape in tones:
        for index, value in enumerate(_samples(*shape), round(start * RATE)):
            mixed[index % len(mixed)] += volume * value
    gain = peak / max(map(abs, mixed))
    raw = ["-t", "raw", "-e", "floating-point", "-b", "32", "-r", str(RATE), "-c", "1", "-"]
    return run_tool(["sox", "-R", *raw, "-t", "ogg", "-C", "4", "-"],
                    array("f", (gain * value for value in mixed)).tobytes())


@functools.cache
def _samples(length, timbre, first_hertz, last_hertz, attack, decay):
    count = round(length * RATE)
    pitches = [first_hertz * (last_hertz / first_hertz) ** (index / count) for index in range(count)]
    wave = _noise(pitches) if timbre == "noise" else _oscillate(_table(timbre), pitches)
    return [value * min(1, index / (attack * RATE + 1),
                        (count - index) / (RELEASE * RATE)) * math.exp(-decay * index / count)
            for index, value in enumerate(wave)]


@functools.cache
def _table(timbre):
    return [sum(strength * math.sin(2 * math.pi * harmonic * index / TABLE_SIZE)
                for harmonic, strength in enumerate(TIMBRES[timbre], 1)) for index in range(TABLE_SIZE)]


def _oscillate(table, pitches):
    phase = 0
    for hertz in pitches:
        yield table[int(phase * TABLE_SIZE)]
        phase = (phase + hertz / RATE) % 1


def _noise(pitches):
    """A band of noise around the pitch, about as loud at any pitch: one smoothing of white noise less another."""
    chance = random.Random(0)
    smooth = smoother = 0
    for hertz in pitches:
        weight = 1 - math.exp(-2 * math.pi * hertz / RATE)
        smooth += weight * (chance.uniform(-1, 1) - smooth)
        smoother += weight / 2 * (smooth - smoother)
        yield 2 * (smooth - smoother) / math.sqrt(weight)
