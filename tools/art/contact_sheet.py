#!/usr/bin/env python3
"""Lays built pictures, and the frames of built sheets, out on one labelled PNG to look at."""

import argparse
import base64
import plistlib
import re
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from artkit import draw, render

PAGE_WIDTH = 1600
LABEL_HEIGHT = 20
MARGIN = 8


def embed(path, attributes=""):
    kind = "jpeg" if path.suffix == ".jpg" else "png"
    return f'<image {attributes} href="data:image/{kind};base64,{base64.b64encode(path.read_bytes()).decode()}"/>'


def cells_of(path, identifier, side):
    """Gives shared definitions, and (label, markup that fills a square of `side`) for each picture of a file."""
    if path.suffix != ".plist":
        return "", [(path.name, embed(path, f'width="{side}" height="{side}"'))]
    sheet = plistlib.loads(path.read_bytes())
    texture = embed(path.with_name(sheet["metadata"]["textureFileName"]), f'id="{identifier}"')
    cells = []
    for name, entry in sheet["frames"].items():
        x, y, width, height = map(int, re.findall(r"\d+", entry["frame"]))
        fit = min(1, side / width, side / height)
        cells.append((name, f'<svg x="{(side - width * fit) // 2}" y="{(side - height * fit) // 2}" '
                            f'width="{width * fit}" height="{height * fit}" viewBox="{x} {y} {width} {height}">'
                            f'<use href="#{identifier}"/></svg>'))
    return f"<defs>{texture}</defs>", cells


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("files", type=Path, nargs="+", help=".png, .jpg and .plist files")
    parser.add_argument("-o", "--out", type=Path, default=Path("build/contact_sheet.png"))
    parser.add_argument("--cell", type=int, default=144, help="side of each picture's square")
    parser.add_argument("--background", default="#7f8aa3")
    options = parser.parse_args()

    shapes, cells = [], []
    for index, path in enumerate(options.files):
        definitions, found = cells_of(path, f"sheet{index}", options.cell)
        shapes.append(definitions)
        cells += found
    step_x, step_y = options.cell + MARGIN, options.cell + LABEL_HEIGHT + MARGIN
    columns = max(1, min(len(cells), PAGE_WIDTH // step_x))
    for index, (label, markup) in enumerate(cells):
        caption = draw.text(Path(label).stem, options.cell / 2, options.cell + LABEL_HEIGHT / 2, 11, ink=1.5)
        shapes.append(draw.group(markup, caption,
                                 at=(MARGIN + index % columns * step_x, MARGIN + index // columns * step_y)))
    width, height = MARGIN + columns * step_x, MARGIN + -(-len(cells) // columns) * step_y
    page = draw.Drawing(width, height, draw.rect(0, 0, width, height, options.background, ink=0), shapes)
    options.out.parent.mkdir(parents=True, exist_ok=True)
    options.out.write_bytes(render.png(page.document()))
    print(options.out)


if __name__ == "__main__":
    main()
