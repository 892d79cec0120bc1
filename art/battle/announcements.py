"""What a battle announces over the whole screen: its goal, its outcome, a boss, and the dark between two waves."""

from artkit.draw import INK, RED, SKY, WHITE, YELLOW
from artkit.effects import Effect, spark

from art.effects.screen import edge_pulse

# What a stage's script calls out, as "call_<key>".
CALLS = {"march": ("Push on to the right!", YELLOW), "escort": ("Protect the freshman!", YELLOW),
         "survival": ("Hold out until the bell!", YELLOW), "race": ("Beat the clock!", YELLOW),
         "healer": ("Stop the singer first!", YELLOW), "encore": ("Nobody asked for an encore", SKY),
         "blocked": ("Bruno blocks the kitchen door!", SKY), "ambush": ("Behind you!", RED),
         "lieutenant": ("Here comes their leader!", RED), "boss": ("Here comes the boss!", RED)}


def build(art):
    win = Effect("end_win01", 2.0).banner("VICTORY!", YELLOW)
    art.effect(win.burst(spark(WHITE, 22), 14, 460, start=0.25, end=1.1).burst(spark(YELLOW, 16), 12, 340, start=0.5, end=1.4))
    art.effect(Effect("end_lose01", 2.2).banner("DEFEAT", SKY))
    art.effect(Effect("wave_fadeout01", 2.5).veil(INK, (0, 0), (0.8, 1), (1.7, 1), (2.5, 0)))

    for key, (words, colour) in CALLS.items():
        art.effect(Effect(f"call_{key}", 3).banner(words, colour, size=40, at=(0, -190)))

    warning = edge_pulse("warning_action", RED, 1.5, 1)
    art.effect(warning.banner("WARNING", RED, size=70, at=(0, -170)), loop=True)
