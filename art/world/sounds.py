"""The gatehouse's signals: an enemy is on the way, or a friend's delivery."""

from artkit.sound import Sound


def build(art):
    art.sound("sound/100003_work_1.ogg", Sound().run("A5 E5 A5 E5 A5 E5", step=0.14))
    art.sound("sound/100003_work_2.ogg", Sound().run("E6 C6", step=0.22, ring=0.6, timbre="bell"))
