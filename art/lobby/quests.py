"""The student who hands out the quests."""

from artkit.effects import Effect

from art.students.cast import STAFF
from art.students.moves import Moves, breathing, cycle
from art.students.portraits import SCALE, SECONDS


def build(art):
    moves = Moves(STAFF["penny"], resolution=SCALE)
    rig = moves.rig
    rig.skeleton.bones["root"].update(scaleX=SCALE, scaleY=SCALE)
    idle = Effect("ui_illust_post_npc_idle", SECONDS, rig.skeleton)
    moves.blink(rig.animate(idle.name, cycle(SECONDS, breathing(moves.ease.but(far=(38, 55)), 0.4))), 1.9)
    art.effect(idle, loop=True)
