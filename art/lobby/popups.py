"""The market's storeroom and stars, and the medals of the rankings."""

from artkit.draw import BLUE, ORANGE, RED, YELLOW, Drawing, circle, group, polygon, rect, shade, star, text, tint

WOOD = "#b98550"
MEDALS = (YELLOW, "#cfd6e4", "#d98f56")
WIDE = 1920


def medal(place, colour):
    return Drawing.centred(72, 72, polygon([(-22, 33), (22, 33), (0, -6)], RED), circle(0, -8, 25, colour),
                           text(str(place), 0, -8, 30))


def storeroom():
    """Shelves of crates, dimmed so that the stalls stand out. As wide as a wide window, whose sides show more shelves;
    a 1280 window sees the middle."""
    shapes = [rect(-WIDE // 2, -320, WIDE, 640, shade(WOOD, 0.6), ink=0)]
    for shelf, y in enumerate((-300, -90, 120)):
        for crate in range(-3, 12):
            colour = shade((WOOD, ORANGE, BLUE, RED)[(crate + 2 * shelf) % 4], 0.55)
            height = 90 + 25 * ((crate * 5 + shelf) % 3)
            shapes.append(group(rect(0, 0, 118, height, colour, 6), rect(34, height - 44, 50, 24, tint(colour, 0.15), ink=0),
                                at=(-625 + 141 * crate, y + 16)))
        shapes.append(rect(-WIDE // 2 - 10, y, WIDE + 20, 18, shade(WOOD, 0.4)))
    return Drawing.centred(WIDE, 640, *shapes)


def build(art):
    frames = {f"ui_arena_icon_rank_{place}.png": medal(place, colour) for place, colour in enumerate(MEDALS, 1)}
    frames["market_star.png"] = Drawing.centred(40, 40, star(0, -1, 17, YELLOW))
    art.sheet("Img/ui/lobby_popups.plist", frames)
    art.picture("Img/ui/lobbybg/ui_board_storage_0.png", storeroom())
