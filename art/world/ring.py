"""The icons of the commands in the ring on a tapped tile of the city map, and the back street's face."""

from artkit.draw import BLUE, GREEN, INK, NAVY, ORANGE, PURPLE, RED, YELLOW, circle, group

from art.hud.buttons import envelope, speech
from art.icons import glyphs as g
from art.icons.glyphs import badged, icon, tile

PIXELS = 64


def back_arrow():
    return group(g.arrow(ORANGE), rotate=-90)


COMMANDS = {
    "savepoint": g.flag(YELLOW),
    "sherepoint": badged(speech(), g.pin(RED)),
    "move": badged(g.schoolhouse(), g.arrow(GREEN)),
    "golobby": g.schoolhouse(),
    "profile": g.person(NAVY),
    "post": envelope(),
    "tranceport": badged(g.crate(), g.arrow(BLUE)),
    "attack": g.crossed_swords(),
    "assemble": badged(g.team(), g.megaphone()),
    "recon": g.binoculars(),
    "gather": g.pickaxe(),
    "return": back_arrow(),
}


def build(art):
    frames = {f"ui_ring_icon_{name}.png": icon(PIXELS, shapes) for name, shapes in COMMANDS.items()}
    # Lies over the reconnaissance button while it cools down; as large as the button.
    frames["ui_ring_button_black.png"] = icon(88, circle(0, 0, 48, INK, ink=0))
    frames["worldmap_icon_alley.png"] = icon(128, tile(PURPLE, group(g.bat(), rotate=-30)))
    art.sheet("Img/ui/world_ring.plist", frames)
