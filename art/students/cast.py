"""Everyone who is drawn on the student rig, by the key that the tables use in file names."""

from dataclasses import replace

from artkit.draw import BLUE, GREEN, NAVY, ORANGE, PINK, PURPLE, RED, TEAL, WOOD, YELLOW

from .look import BIG, BROWN, CLOTH_WHITE, DEEP, FAIR, MEDIUM, SLIM, SMALL, TAN, Look

BLAZER = "#334a8f"
RIVAL_GREY = "#858b9e"
BLACK = "#3f4460"
CHESTNUT = "#8a5636"
BLOND = "#f7d264"
SILVER = "#dfe6f5"
VIOLET = "#a071e0"
LEATHER = "#6b4630"
SHADOW = "#39405c"


def girl(*traits, extras="", **more):
    return Look(*traits, **{"legs": "skirt", "legs_colour": NAVY, "shoes": LEATHER, **more}, extras=f"lashes {extras}")


def rival(look):
    return replace(look, extras=f"{look.extras} armband")


FIGHTERS = {
    "jun": Look(MEDIUM, "spiky", BLACK, "open_jacket", BLAZER, eyes="sharp", iris="#c9552e", extras="plaster tape"),
    "mina": girl(SLIM, "bob", CHESTNUT, "blazer", BLAZER, "ruler", accent=BLUE, skin=FAIR, legs_colour="#5d74b8",
                 extras="glasses"),
    "pip": Look(SMALL, "tuft", "#ec8438", "hoodie", YELLOW, "plane", accent=YELLOW, legs="shorts", skin=FAIR,
                iris=GREEN, extras="freckles"),
    "hana": girl(SMALL, "twin_tails", "#f79cc0", "cardigan", CLOTH_WHITE, "first_aid", accent=YELLOW, skin=FAIR,
                 iris="#c2477f"),
    "bruno": Look(BIG, "buzz", "#5e3d2b", "tracksuit", RED, "tray", legs_colour="#c23a3a", skin=BROWN),
    "theo": Look(SLIM, "messy", "#58b368", "shirt", CLOTH_WHITE, "mop", accent=BLUE, eyes="sleepy", skin=TAN,
                 extras="headband"),
    "roxy": girl(MEDIUM, "ponytail", "#e0503c", "jersey", CLOTH_WHITE, "bat", legs="shorts", shoes=RED, eyes="sharp",
                 iris=TEAL, extras="cap"),
    "ace": Look(SLIM, "parting", BLOND, "polo", CLOTH_WHITE, "racket", accent=BLUE, legs="shorts", legs_colour=BLUE,
                iris=BLUE, eyes="sharp"),
    "momo": girl(SMALL, "buns", ORANGE, "cheer_top", BLUE, "megaphone", accent=BLUE, legs_colour=CLOTH_WHITE,
                 shoes="#ffffff", skin=BROWN),
    "otto": Look(BIG, "bowl", BLACK, "vest", "#d9a233", "tome", accent=YELLOW, eyes="sleepy", shoes=LEATHER, skin=FAIR,
                 extras="glasses"),
    "kaede": girl(SLIM, "long_ponytail", "#34488c", "gi", "#5658b8", "sword", accent=BLUE, legs="hakama",
                  legs_colour=BLACK, eyes="sharp", iris=PURPLE, skin=FAIR),
    "fizz": Look(SLIM, "wild", "#eef0f6", "coat", CLOTH_WHITE, "flask", accent=YELLOW, iris=GREEN, shoes=LEATHER,
                 skin=DEEP, extras="goggles"),
    "riff": girl(MEDIUM, "mohawk", PURPLE, "open_jacket", BLACK, "guitar", legs="trousers", legs_colour="#8c2f45",
                 shoes=BLACK, eyes="sharp", iris=PINK, skin=TAN),
    "goro": Look(BIG, "pompadour", BLACK, "coat", BLACK, eyes="sharp", shoes=LEATHER, skin=TAN, legs_colour="#4a4f6b"),
    "yuki": girl(SLIM, "long", SILVER, "blazer", CLOTH_WHITE, "umbrella", accent=BLUE, legs_colour="#7fb6ec",
                 eyes="sleepy", iris="#49b8ea", skin=FAIR, extras="hair_clip"),
    "sol": girl(MEDIUM, "curls", "#f7bd3f", "smock", "#f3e3bd", "brush", accent=YELLOW, legs_colour="#a23b48",
                hat_colour="#a23b48", iris=TEAL, skin=TAN, extras="beret"),
}

ENEMIES = {key: rival(look) for key, look in {
    "punk": Look(MEDIUM, "spiky", "#f2e3a0", "open_jacket", RIVAL_GREY, accent=BLUE, eyes="sharp", skin=TAN,
                 shoes=BLACK),
    "slugger": Look(MEDIUM, "buzz", BLACK, "jersey", RIVAL_GREY, "bat", eyes="sharp", hat_colour=PURPLE, shoes=BLACK,
                    extras="cap mask"),
    "slinger": Look(SMALL, "fringe", BLACK, "hoodie", RIVAL_GREY, "slingshot", accent=YELLOW, eyes="sleepy",
                    legs="shorts", iris=PURPLE, skin=FAIR),
    "bouncer": Look(BIG, "bald", BLACK, "tracksuit", RIVAL_GREY, eyes="sharp", skin=TAN, shoes=BLACK,
                    extras="sunglasses"),
    "prefect": Look(SLIM, "slick", "#4d4668", "blazer", RIVAL_GREY, "ruler", accent=BLUE, eyes="sharp", skin=FAIR,
                    shoes=BLACK, extras="glasses"),
    "gossip": girl(SLIM, "twin_tails", VIOLET, "blazer", RIVAL_GREY, "megaphone", accent=YELLOW, legs_colour="#5b4390",
                   eyes="sharp", iris=PINK),
}.items()}

BOSSES = {
    "knuckles": Look(BIG, "pompadour", ORANGE, "coat", "#6c46ad", accent=BLUE, eyes="sharp", shoes=BLACK,
                     extras="scar tape"),
    "vex": girl(SLIM, "flowing", "#c22f4d", "blazer", "#6c46ad", "umbrella", accent=YELLOW, legs_colour=BLACK,
                shoes=BLACK, eyes="sharp", iris=YELLOW, skin=FAIR, extras="eye_patch"),
    "moose": Look(BIG, "mullet", CHESTNUT, "jersey", "#7d55c2", "bat", eyes="sharp", skin=TAN,
                  extras="headband plaster"),
    "regent": Look(MEDIUM, "flowing", "#f1f1f7", "coat", BLACK, "sword", accent=BLUE, eyes="sharp", iris=RED, skin=FAIR,
                   shoes=BLACK, extras="sash"),
}

CLUBS = {
    "boxer": Look(MEDIUM, "buzz", BLACK, "tracksuit", RED, eyes="sharp", skin=TAN, extras="gloves"),
    "fencer": Look(SLIM, "short_ponytail", BLACK, "gi", BLUE, "sword", accent=BLUE, legs="hakama", legs_colour=NAVY,
                   eyes="sharp"),
    "pitcher": Look(SMALL, "fringe", CHESTNUT, "jersey", YELLOW, "ball", accent=ORANGE, legs_colour=CLOTH_WHITE,
                    hat_colour="#e0a21f", extras="cap"),
}
TIER_EXTRAS = {1: "", 2: "headband", 3: "headband cape scar"}
SOLDIERS = {f"{club}{tier}": replace(look, extras=f"{look.extras} {extras}")
            for club, look in CLUBS.items() for tier, extras in TIER_EXTRAS.items()}

STAFF = {
    "zel": girl(SLIM, "long", BLACK, "blazer", BLAZER, "book", iris=PURPLE, skin=FAIR, extras="glasses sash"),
    "nurse": girl(MEDIUM, "bun", "#b5573a", "coat", CLOTH_WHITE, "first_aid", accent=PINK, legs_colour=PINK, iris=GREEN,
                  extras="nurse_cap"),
    "bellturi": Look(BIG, "buzz", "#a8adbd", "apron", WOOD, "carton", accent=TEAL, eyes="sleepy", shoes=LEATHER,
                     skin=BROWN),
    "rok": Look(BIG, "buzz", BLACK, "blazer", BLACK, "megaphone", eyes="sharp", hat_colour=BLACK, shoes=BLACK,
                skin=DEEP, extras="peaked_cap"),
    "merin": girl(MEDIUM, "ponytail", TEAL, "tracksuit", GREEN, "sword", accent=ORANGE, legs="trousers",
                  legs_colour="#3a8f4b", shoes="#ffffff", eyes="sharp", skin=TAN, extras="headband"),
    "tamborund": Look(BIG, "spiky", CHESTNUT, "apron", ORANGE, "hammer", accent=BLUE, legs_colour=ORANGE, shoes=LEATHER,
                      extras="goggles"),
    "penny": girl(SMALL, "bob", BLOND, "vest", GREEN, "clipboard", accent=GREEN, iris=BLUE, skin=FAIR,
                  extras="freckles hair_clip"),
    "pello": Look(SLIM, "parting", "#5a9be8", "coat", NAVY, "flag", iris=BLUE, shoes=BLACK, extras="peaked_cap"),
    "sorenna": girl(SLIM, "flowing", VIOLET, "shawl", "#43356b", "gem", accent=PINK, legs_colour="#43356b",
                    eyes="sleepy", iris=YELLOW, skin=BROWN),
    "tuvelin": Look(BIG, "buzz", "#4a342b", "apron", CLOTH_WHITE, "ladle", shoes=BLACK, extras="chef_hat moustache"),
    "sarge": Look(MEDIUM, "crew", BLACK, "open_jacket", "#74803f", "flag", accent=ORANGE, eyes="sharp", shoes=BLACK,
                  skin=BROWN, legs_colour="#565e38"),
}

STRANGER = {
    "stranger": Look(MEDIUM, "fringe", SHADOW, "plain", SHADOW, accent=SHADOW, legs_colour=SHADOW, shoes=SHADOW,
                     skin=SHADOW, extras="faceless"),
}

COMBATANTS = FIGHTERS | ENEMIES | BOSSES | SOLDIERS
CAST = COMBATANTS | STAFF | STRANGER
SPEAKERS = FIGHTERS | ENEMIES | BOSSES | STAFF
