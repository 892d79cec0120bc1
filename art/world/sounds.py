"""Signals: an enemy or a delivery on the way, the call to a muster, recruits falling in, and setting out to fight."""

from artkit.sound import Sound


def build(art):
    art.sound("sound/100003_work_1.ogg", Sound().run("A5 E5 A5 E5 A5 E5", step=0.14))
    art.sound("sound/100003_work_2.ogg", Sound().run("E6 C6", step=0.22, ring=0.6, timbre="bell"))
    art.sound("sound/100007_work_1.ogg", Sound().run("G4 C5 E5 G5 E5 G5", step=0.11, timbre="square"))
    art.sound("sound/100010_work_1.ogg", Sound().tone("A6", 0.12).tone("A6", 0.35, at=0.17))
    art.sound("sound/Button_world_battle.ogg", Sound().noise("C4", 0.1).run("D4 D4 A4 D5", step=0.09, timbre="square"))
    art.sound("sound/Button_battle_start.ogg", Sound().run("E5 E5 E5", step=0.13, ring=0.7, timbre="bell"))
