#!/usr/bin/env python3
"""Synthesises the scores in assets/sounds into WAV files and an index of their lengths. Usage: bake.py SOURCE TARGET

A file *.score holds any number of sounds:

    sound coin peak=0.5                 # scaled so that its loudest sample is this; loop=SECONDS wraps its tail round
      bell at=0 every=0.07 for=0.3 gain=1 : B5 E6

Each indented line plays its notes on one voice, `every` seconds apart, each lasting `for`; times=N repeats the line.
A note is a name (C4, F#5), a glide (C4>G5), a chord (C4+E4+G4) or a rest (-). The voices are listed in VOICES.
"""
import functools
import hashlib
import json
import math
import random
import re
import sys
import wave
from array import array
from operator import add
from pathlib import Path

RATE = 32000
RELEASE_SECONDS = 0.012

# Attack in seconds, and partials as (frequency ratio, level, decay per note length). No partials means noise, with
# the note as its cut-off: "noise" dies away and "swish" swells.
VOICES = {
    "sine": (0.004, [(1, 1, 3)]),
    "pluck": (0.003, [(1, 1, 5), (2, 0.4, 8), (3, 0.18, 12), (4, 0.06, 16)]),
    "marimba": (0.002, [(1, 1, 5), (4, 0.22, 18), (9.2, 0.04, 40)]),
    "bell": (0.002, [(1, 1, 4.5), (2, 0.3, 6), (3.01, 0.14, 9), (5.4, 0.05, 14)]),
    "wood": (0.001, [(1, 1, 8), (2.57, 0.5, 14), (4.1, 0.25, 22)]),
    "metal": (0.001, [(1, 1, 7), (1.51, 0.6, 9), (2.76, 0.5, 11), (4.07, 0.3, 15)]),
    "horn": (0.025, [(1, 1, 1.5), (2, 0.5, 2), (3, 0.3, 2.5), (4, 0.14, 3), (5, 0.06, 4)]),
    "bass": (0.008, [(1, 1, 3), (2, 0.3, 5)]),
    "pad": (0.35, [(1, 1, 2.2), (1.004, 0.7, 2.2), (2, 0.12, 3)]),
    "noise": (0.002, []),
    "swish": (None, []),
}


def frequency(note):
    letter, sharp, octave = re.fullmatch(r"([A-G])(#?)(\d)", note).groups()
    return 440 * 2 ** (("C D EF G A B".index(letter) + len(sharp) - 9) / 12 + int(octave) - 4)


@functools.cache
def play(voice, note, seconds):
    attack, partials = VOICES[voice]
    start, end = frequency(note.split(">")[0]), frequency(note.split(">")[-1])
    count, phase, filtered, noise = int(seconds * RATE), 0.0, 0.0, random.Random(note)
    partials = [partial for partial in partials if partial[0] * max(start, end) < RATE / 2]
    samples = []
    for index in range(count):
        progress = index / count
        step = 2 * math.pi * start * (end / start) ** progress / RATE
        phase += step
        if partials:
            value = sum(level * math.sin(ratio * phase) * math.exp(-fade * progress) for ratio, level, fade in partials)
        else:
            filtered += min(step, 1) * (noise.uniform(-1, 1) - filtered)
            shape = math.exp(-5 * progress) if attack else math.sin(math.pi * progress) ** 2
            value = filtered * shape / math.sqrt(min(step, 1))
        onset = min(1, index / (attack * RATE)) if attack else 1
        samples.append(value * onset * min(1, (count - index) / (RELEASE_SECONDS * RATE)))
    return samples


def settings(words):
    return {key: float(value) for key, value in (word.split("=") for word in words)}


def render(header, lines):
    mix = []
    for line in lines:
        (voice, *words), notes = (part.split() for part in line.split(":"))
        part = {"at": 0, "every": 0, "gain": 1, "times": 1} | settings(words)
        for beat, chord in enumerate(notes * int(part["times"])):
            for note in chord.split("+") if chord != "-" else []:
                samples = play(voice, note, part["for"])
                first = round((part["at"] + beat * part["every"]) * RATE)
                last = first + len(samples)
                mix += [0.0] * (last - len(mix))
                mix[first:last] = map(add, mix[first:last], map(float(part["gain"]).__mul__, samples))
    if "loop" in header:
        length = round(header["loop"] * RATE)
        mix += [0.0] * (2 * length - len(mix))
        mix = list(map(add, mix[:length], mix[length:]))
    scale = min(header.get("peak", 0.5), 0.95) * 32767 / max(map(abs, mix))
    return array("h", (round(sample * scale) for sample in mix))


def bake(target, text):
    header, *lines = text.strip().splitlines()
    name, *words = header.split()
    sound, stamp = target / f"{name}.wav", target / ".stamps" / name
    digest = hashlib.sha256(text.encode() + Path(__file__).read_bytes()).hexdigest()
    if not (sound.exists() and stamp.exists() and stamp.read_text() == digest):
        samples = render(settings(words), [line for line in lines if line.strip()])
        with wave.open(str(sound), "wb") as file:
            file.setparams((1, 2, RATE, 0, "NONE", ""))
            file.writeframes(samples.tobytes())
        stamp.write_text(digest)
    with wave.open(str(sound)) as file:
        return name, file.getnframes() / RATE


def main(source, target):
    (target / ".stamps").mkdir(parents=True, exist_ok=True)
    index = {}
    for path in sorted(source.rglob("*.score")):
        for text in re.split(r"^sound ", re.sub(r"(^|\s)#.*", "", path.read_text(), flags=re.M), flags=re.M)[1:]:
            try:
                index.update([bake(target, text)])
            except (AttributeError, KeyError, ValueError) as error:
                sys.exit(f"{path}: sound {text.split()[0]}: cannot read it ({error!r})")
    (target / "index.json").write_text(json.dumps(index))


if __name__ == "__main__":
    main(Path(sys.argv[1]), Path(sys.argv[2]))
