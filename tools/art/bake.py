#!/usr/bin/env python3
"""Bakes assets/art into PNG files and an index of their sizes. Usage: bake.py SOURCE TARGET

NAME.svg gives the picture NAME. Its width and height are its size in canvas units. On its root element:
  data-slice="LEFT TOP RIGHT BOTTOM"  borders that keep their size when the picture is stretched
  data-tones="all" or "green red"     gives NAME_green and so on, with {top}, {bottom}, {edge} and {tone} filled in
  data-density="0.5"                  pixels per unit, when not 1
Every picture can use the gradients url(#green) and so on, url(#steel), and the filters url(#soft) and url(#drop).

Each line "NAME EMOJI" of a file *.emoji gives the picture NAME in that file's folder.

A file *.shapes is a JSON object of solid shapes by name. A shape is all that lies within "radius" (0.25 unless given)
of its skeleton, in world units:
  "lines": [[[X, Y], ...], ...]   open lines; a line of one point gives a disc
  "arcs": [[RADIUS, FROM, TO]]    lines around the origin, in degrees
  "fill": [[X, Y], ...]           a filled outline
  "lengths": [MIN, MAX]           the skeleton, 1 wide, is stretched to any length between these
Each gives NAME_TONE for every tone and NAME_shadow. The skeletons, with the centres of their pictures, go to a JSON
file of the same name, from which the game makes colliders that match the pictures.
"""
import hashlib
import json
import math
import re
import struct
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

# The same tones as in src/Game/Look/Theme.cpp: top, bottom, edge.
TONES = {
    "green": ("#8be04a", "#4cb122", "#2f7d14"),
    "orange": ("#ffd04a", "#ff9d1c", "#c4650a"),
    "blue": ("#62c8ff", "#2b8fe8", "#1a5fb0"),
    "red": ("#ff7d73", "#e8433f", "#a82428"),
    "violet": ("#b68cff", "#8455e6", "#5632a8"),
    "teal": ("#5fe3cf", "#1fb5a6", "#127d78"),
    "pink": ("#ffa3d7", "#f065b0", "#b03a7e"),
    "grey": ("#cfcadb", "#9e97b3", "#6b6482"),
}
ART_UNITS = 200  # In one world unit.
SHAPE_MARGIN = 16
ARC_STEP_DEGREES = 10
GRADIENTS = {name: colours[:2] for name, colours in TONES.items()} | {"steel": ("#f7f9ff", "#98a3bd")}
SHARED = (
    "<defs>"
    + "".join(
        f'<linearGradient id="{name}" x2="0" y2="1"><stop stop-color="{top}"/>'
        f'<stop offset="1" stop-color="{bottom}"/></linearGradient>'
        for name, (top, bottom) in GRADIENTS.items()
    )
    + '<filter id="soft" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="3"/></filter>'
    + '<filter id="drop" x="-30%" y="-30%" width="160%" height="160%">'
    + '<feGaussianBlur in="SourceAlpha" stdDeviation="2.5"/><feOffset dy="4"/>'
    + '<feColorMatrix values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 .04  0 0 0 .35 0"/>'
    + '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter></defs>'
)


def svg_jobs(name, text):
    """Yields (name, command, input, density, slice) for each picture of one SVG file."""
    root = re.search(r"<svg\b[^>]*>", text)
    attributes = dict(re.findall(r'data-(\w+)="([^"]*)"', root[0]))
    text = text[: root.end()] + SHARED + text[root.end() :]
    density = attributes.get("density", "1")
    borders = [float(border) for border in attributes.get("slice", "0 0 0 0").split()]
    tones = attributes.get("tones", "").replace("all", " ".join(TONES)).split()
    for tone in tones or [None]:
        variant = text
        if tone:
            for key, value in zip(("top", "bottom", "edge", "tone"), (*TONES[tone], tone)):
                variant = variant.replace("{" + key + "}", value)
        command = ["rsvg-convert", "--zoom", density, "-o"]
        yield f"{name}_{tone}" if tone else name, command, variant, float(density), borders


def emoji_jobs(folder, text):
    for line in text.splitlines():
        if line.strip() and not line.startswith("#"):
            name, emoji = line.split()
            command = ["pango-view", "-q", "--background=transparent", "--margin=0", "--pixels"]
            command += ["--font=Noto Color Emoji 109", "/dev/stdin", "-o"]
            yield (folder / name).as_posix(), command, emoji, 1, [0, 0, 0, 0]


def skeleton(shape):
    """The shape with its arcs as lines, and the centre and half size of the box around its points."""
    lines = list(shape.get("lines", []))
    for radius, start, end in shape.get("arcs", []):
        steps = math.ceil(abs(end - start) / ARC_STEP_DEGREES)
        angles = [math.radians(start + (end - start) * step / steps) for step in range(steps + 1)]
        lines.append([[round(radius * f(angle), 4) for f in (math.cos, math.sin)] for angle in angles])
    if "fill" in shape:
        lines.append(shape["fill"] + shape["fill"][:1])
    spans = [(min(values), max(values)) for values in zip(*(point for line in lines for point in line))]
    centre, half = [(low + high) / 2 for low, high in spans], [(high - low) / 2 for low, high in spans]
    return {"radius": 0.25} | shape | {"lines": lines, "centre": centre, "half": half}


def shape_jobs(name, shape):
    radius = shape["radius"] * ART_UNITS
    width, height = (2 * math.ceil(half * ART_UNITS + radius + SHAPE_MARGIN) for half in shape["half"])
    left, top = shape["centre"][0] * ART_UNITS - width / 2, -shape["centre"][1] * ART_UNITS - height / 2
    path = "".join(
        "M" + "L".join(f"{x * ART_UNITS:.2f} {-y * ART_UNITS:.2f}" for x, y in line + line[-1:])
        for line in shape["lines"]
    )
    box = f'x="{left}" y="{top}" width="{width}" height="{height}"'

    def solid(colour, inset=0, down=0, more=""):
        return (
            f'<path d="{path}" fill="{colour if "fill" in shape else "none"}" stroke="{colour}" {more}'
            f' stroke-width="{2 * (radius - inset)}" stroke-linecap="round" stroke-linejoin="round"'
            f' transform="translate(0 {down})"/>'
        )

    def picture(options, *parts):
        border = width / 2 - 20 if "lengths" in shape else 0
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" {options}'
            f' viewBox="{left} {top} {width} {height}" data-slice="{border} 0 {border} 0">'
            f'<filter id="blur" filterUnits="userSpaceOnUse" {box}><feGaussianBlur stdDeviation="6"/></filter>'
            f'{"".join(parts)}</svg>'
        )

    def mask(name, *parts):
        return f'<mask id="{name}" maskUnits="userSpaceOnUse" {box}>{"".join(parts)}</mask>'

    blurred = 'filter="url(#blur)"'
    block = picture(
        'data-tones="all"',
        mask("face", solid("#fff", 5)),
        mask("gloss", solid("#fff", 13), solid("#000", 11, 11)),
        solid("{edge}"),
        solid("{bottom}", 5),
        f'<g mask="url(#face)" opacity=".8">{solid("{top}", 12, -13, blurred)}</g>',
        f'<rect {box} fill="#fff" opacity=".5" mask="url(#gloss)"/>',
    )
    yield from svg_jobs(name, block)
    shadow = picture('data-density="0.5"', f'<g opacity=".42">{solid("#2a1030", 1, 0, blurred)}</g>')
    yield from svg_jobs(f"{name}_shadow", shadow)


def bake(target, name, command, source, density, borders):
    picture, stamp = target / f"{name}.png", target / ".stamps" / name.replace("/", ".")
    digest = hashlib.sha256(repr((command, source)).encode()).hexdigest()
    if not (picture.exists() and stamp.exists() and stamp.read_text() == digest):
        picture.parent.mkdir(parents=True, exist_ok=True)
        if subprocess.run([*command, picture], input=source.encode(), env={"LC_ALL": "C.UTF-8"}).returncode:
            sys.exit(f"cannot bake the picture {name}")
        stamp.write_text(digest)
    width, height = struct.unpack(">II", picture.read_bytes()[16:24])
    return name, [width / density, height / density, *borders]


def main(source, target):
    jobs = []
    for path in sorted(source.rglob("*")):
        relative = path.relative_to(source)
        if path.suffix == ".svg":
            jobs += svg_jobs(relative.with_suffix("").as_posix(), path.read_text(encoding="utf-8"))
        elif path.suffix == ".emoji":
            jobs += emoji_jobs(relative.parent, path.read_text(encoding="utf-8"))
        elif path.suffix == ".shapes":
            shapes = {name: skeleton(shape) for name, shape in json.loads(path.read_text(encoding="utf-8")).items()}
            for name, shape in shapes.items():
                jobs += shape_jobs((relative.parent / name).as_posix(), shape)
            (target / relative.parent).mkdir(parents=True, exist_ok=True)
            (target / relative.with_suffix(".json")).write_text(json.dumps(shapes))
    (target / ".stamps").mkdir(parents=True, exist_ok=True)
    with ThreadPoolExecutor() as pool:
        index = dict(pool.map(lambda job: bake(target, *job), {job[0]: job for job in jobs}.values()))
    (target / "index.json").write_text(json.dumps(index))


if __name__ == "__main__":
    main(Path(sys.argv[1]), Path(sys.argv[2]))
