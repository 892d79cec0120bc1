"""Packs drawings into one texture page."""

import re

from .draw import Drawing

PADDING = 2
MAX_SIDE = 4096


def pack(drawings, extrude=False):
    """Gives the page and each name's (x, y, width, height) on it, from the top left.

    With `extrude`, the edge pixels of each drawing are repeated around it, so that a stretched frame keeps a
    solid edge.
    """
    sizes = {name: (drawing.width, drawing.height) for name, drawing in drawings.items()}
    widest = max((width for width, _ in sizes.values()), default=0) + 2 * PADDING
    layouts = [_shelves(sizes, width) for width in range(max(widest, 64), MAX_SIDE + 1, 64)]
    layouts = [layout for layout in layouts if layout[1] <= MAX_SIDE]
    if not layouts:
        raise ValueError(f"the drawings do not fit on one {MAX_SIDE}x{MAX_SIDE} page")
    width, height, places = min(layouts, key=lambda layout: layout[0] + layout[1])
    cells = [_cell(f"cell{index}", drawings[name], place, extrude)
             for index, (name, place) in enumerate(places.items())]
    return Drawing(width, height, cells), places


def _shelves(sizes, page_width):
    """Fills rows from left to right, tallest drawings first."""
    places = {}
    x = y = bottom = 0
    right = 1
    for name, (width, height) in sorted(sizes.items(), key=lambda item: (-item[1][1], item[0])):
        if x + width + 2 * PADDING > page_width:
            x, y = 0, bottom
        places[name] = (x + PADDING, y + PADDING, width, height)
        x += width + 2 * PADDING
        right = max(right, x)
        bottom = max(bottom, y + height + 2 * PADDING)
    return right, max(bottom, 1), places


def _cell(identifier, drawing, place, extrude):
    x, y, width, height = place
    markup = re.sub(r'(\bid="|url\(#|href="#)', rf"\1{identifier}-", drawing.document())
    cell = f'<g transform="translate({x} {y})"><g id="{identifier}">{markup}</g>'
    if extrude:
        # Each strip is a window onto an edge: (where it goes, what it shows, its size).
        strips = [(-1, 0, 0, 0, 1, height), (width, 0, width - 1, 0, 1, height),
                  (0, -1, 0, 0, width, 1), (0, height, 0, height - 1, width, 1)]
        for to_x, to_y, from_x, from_y, w, h in strips:
            cell += (f'<svg x="{to_x}" y="{to_y}" width="{w}" height="{h}" viewBox="{from_x} {from_y} {w} {h}">'
                     f'<use href="#{identifier}"/></svg>')
    return cell + "</g>"
