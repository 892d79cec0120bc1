"""The market's storeroom and stars, and the medals of the rankings."""

from artkit.draw import BLUE, ORANGE, RED, YELLOW, Drawing, circle, group, polygon, rect, shade, star, text, tint

WOOD = "#b98550"
MEDALS = (YELLOW, "#cfd6e4", "#d98f56")


def medal(place, colour):
    return Drawing.centred(72, 72, polygon([(-22, 33), (22, 33), (0, -6)], RED), circle(0, -8, 25, colour),
                           text(str(place), 0, -8, 30))


def storeroom():
    """Shelves of crates, dimmed so that the stalls stand out."""
    shapes = [rect(-640, -316, 1280, 632, shade(WOOD, 0.6), ink=0)]
    for shelf, y in enumerate((-300, -90, 120)):
        for crate in range(9):
            colour = shade((WOOD, ORANGE, BLUE, RED)[(crate + 2 * shelf) % 4], 0.55)
            height = 90 + 25 * ((crate * 5 + shelf) % 3)
            shapes.append(group(rect(0, 0, 118, height, colour, 6), rect(34, height - 44, 50, 24, tint(colour, 0.15), ink=0),
                                at=(-625 + 141 * crate, y + 16)))
        shapes.append(rect(-650, y, 1300, 18, shade(WOOD, 0.4)))
    return Drawing.centred(1280, 632, *shapes)


def build(art):
    frames = {f"ui_arena_icon_rank_{place}.png": medal(place, colour) for place, colour in enumerate(MEDALS, 1)}
    frames["market_star.png"] = Drawing.centred(40, 40, star(0, -1, 17, YELLOW))
    art.sheet("Img/ui/lobby_popups.plist", frames)
    art.picture("Img/ui/lobbybg/ui_board_storage_0.png", storeroom())
