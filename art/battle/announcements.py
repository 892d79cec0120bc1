"""What a battle announces over the whole screen: its outcome, a boss, and the dark between two waves."""

from artkit.draw import INK, RED, SKY, WHITE, YELLOW
from artkit.effects import Effect, spark

from art.effects.screen import edge_pulse


def build(art):
    win = Effect("end_win01", 2.0).banner("VICTORY!", YELLOW)
    art.effect(win.burst(spark(WHITE, 22), 14, 460, start=0.25, end=1.1).burst(spark(YELLOW, 16), 12, 340, start=0.5, end=1.4))
    art.effect(Effect("end_lose01", 2.2).banner("DEFEAT", SKY))
    art.effect(Effect("wave_fadeout01", 2.5).veil(INK, (0, 0), (0.8, 1), (1.7, 1), (2.5, 0)))

    warning = edge_pulse("warning_action", RED, 1.5, 1)
    art.effect(warning.banner("WARNING", RED, size=70, at=(0, -170)), loop=True)
