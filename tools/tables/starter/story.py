"""The campaign's story scenes and tutorials, as a screenplay: each line is "key: words" or "key emotion: words"."""

import textwrap

from table import json_files

from . import cast

STAGING = dict(scaleTime=0.15, inScale=0.85, outScale=1, shakeTime=0.3, shakeX=14, shakeCount=4)
LINE_LENGTH, LINES = 72, 3
LEFT, RIGHT = 0, 2
SHAKING = ("angry", "shock")

SCENES = {
    "Opening_1": """
        jun happy: New school, new me. No fights this time. I promised Mum.
        punk angry: Gate toll! One pudding a head, by order of Knuckles.
        jun: I only have the one. It has my name on it.
        mina angry: Rule 12: no tolls. Rule 13: no fighting on school grounds!
        punk: The gate's not on school grounds.
        mina happy: So it isn't. I measured. Get them, new kid.""",
    "Lockers": """
        jun sad: They took my pudding while I was punching them.
        hana happy: That's a grade two snack injury. Hold still, this will only sting a lot.
        slugger: And we've got your indoor shoes. All the left ones.
        jun angry: What do you even DO with those?""",
    "Hallway": """
        pip: Air reconnaissance reports pudding at the far end of the hallway.
        mina: Your air reconnaissance is my maths homework.
        pip happy: And it flew beautifully. Run!
        mina angry: No running in the hallway! Advance briskly!""",
    "Classroom": """
        bouncer: This freshman's not on the list.
        jun: He looks exactly like you, Pip.
        pip sad: My little brother. He's been looking for Class 1-C since April.
        mina shock: This IS Class 1-C. Nobody lets him out of their sight!""",
    "Stairwell": """
        prefect: Halt. Do you have a permit for these stairs?
        mina angry: There's no such thing. I know all 412 rules.
        prefect happy: Rule 413. I wrote it this morning. In pencil.
        mina shock: In PENCIL? Jun, hold my glasses. No, give them back, I need them.""",
    "Cafeteria": """
        gossip happy: Did you hear? Knuckles has cornered the pudding market. The queue is ours now.
        bruno angry: I have stood in this queue since second period.
        jun: The hatch opens at the bell. Can we hold on that long?
        bruno: Nobody. Cuts. In.""",
    "MusicRoom": """
        punk happy: You're just in time for our new song. It's called "Give Us Your Pudding".
        hana shock: Is somebody hurt? I heard screaming.
        punk sad: That was the chorus.""",
    "Gym": """
        merin angry: I've got volleyball in here in a hundred seconds. Whoever is still standing does laps.
        slugger shock: Laps? Nobody said anything about laps!
        jun: Quick. It's kinder if we knock them out.""",
    "BackYard": """
        slinger: You'll never find Knuckles. He's certainly not on the roof.
        jun: Is he on the roof?
        slinger shock: Who talked?!""",
    "Boss_1": """
        knuckles angry: Three hundred puddings, new kid, and you climb all this way for one?
        jun angry: It has my name on it.
        knuckles sad: You think I like this? I'm lactose intolerant! They all go to the Regent.
        mina shock: The Regent? The head of all schools?
        knuckles angry: I've said too much. Now I have to hit you until you forget it.""",

    "Opening_2": """
        mina: Knuckles says that the pudding left by the number 9 bus.
        jun: Then so do we. Does anybody have change?""",
    "Boss_2": """
        vex: I have foreseen your defeat with my cursed eye.
        hana happy: That's a stye. I have drops for it.
        vex angry: It is CURSED!""",
    "Opening_3": """
        pip: The trail of little plastic spoons leads down to the river.
        mina angry: Theft I can forgive. But this is littering.""",
    "Boss_3": """
        moose: None shall cross Moose's bridge.
        jun: There's another one just over there.
        moose sad: Moose asked for that one too. There was a waiting list.""",
    "Opening_4": """
        hana: They are smuggling the puddings out in baseball gloves.
        bruno sad: At room temperature. The monsters.""",
    "Boss_4": """
        knuckles happy: I've been training, new kid. I have a whole new move.
        jun: Is it the other fist?
        knuckles angry: Who keeps TELLING him things?""",
    "Opening_5": """
        mina: The pudding express leaves at 17:04. These are professionals, so I hope that you have all trained.
        pip happy: Trained. At a station. Good one.""",
    "Boss_5": """
        vex: This train calls at Darkness, Despair and Sunset Park.
        jun: Three for Sunset Park, and a child.
        pip angry: We are the same AGE!""",
    "Opening_6": """
        hana happy: What a lovely evening. Roses, ducks, forty delinquents in a hedge.
        punk shock: I told you to breathe in, Gary!""",
    "Boss_6": """
        moose happy: Moose has found inner peace. Moose feeds the ducks now.
        mina: With stolen pudding?
        moose angry: Moose has lost inner peace.""",
    "Opening_7": """
        pip: Container 88 is marked "Definitely Not Pudding".
        jun sad: Another dead end.
        mina: Jun, we need to talk about your marks.""",
    "Boss_7": """
        knuckles: Third time lucky. I've used up both fists, so this one's a surprise for me too.
        hana happy: I've kept your usual bed free.""",
    "Opening_8": """
        fizz shock: They're melting them down! Ten thousand puddings go in, and ONE comes out.
        bruno: How big is the one?
        mina angry: Bruno, remember whose side you are on.""",
    "Boss_8": """
        vex happy: Too late! The Great Pudding has set. Behold how it wobbles!
        jun angry: Is mine in there?
        vex: The one with the name on? No. He has kept that one aside.""",
    "Opening_9": """
        momo happy: A FESTIVAL! WE SHOULD SNEAK IN QUIETLY!
        slugger: We can hear you. The next town can hear you.""",
    "Boss_9": """
        moose: Moose has the key to the Academy. You will never guess where Moose hides it.
        pip: It's on your headband.
        moose angry: Moose hates the clever little one.""",
    "Opening_10": """
        prefect: Welcome to Regent Academy. Kindly wipe your feet before you are thrashed.
        mina sad: Look at this place. Their rule book has a second volume.""",
    "Boss_10": """
        regent: Every pudding in the city is mine. Yet this one I could not bring myself to eat.
        jun: Because it has my name on it.
        regent sad: And a little heart. "Have a nice first day. Love, Mum." Nobody ever wrote on mine.
        jun happy: You could have just asked for half.
        regent angry: HALF? En garde!""",
}

MOVE, TARGET, SKILL = 0, 1, 2
FIRST_SKILL_BUTTON = 9011

# The command that is awaited, the effect that shows how and where, and what is said before and after. The last line
# before the wait is said again when a touch gives no order.
LESSONS = {
    "Move": (MOVE, "ui_icon_tutodrag", [-220, -60, 0, ""],
             "mina: First, posture. Drag Jun to an empty spot on the ground: press on him, slide your finger "
             "away and let go.",
             "mina happy: Good. Left alone, everyone fights whoever is nearest. Here they come!"),
    "Target": (TARGET, "ui_icon_tutodrag_onto", [400, -60, 0, ""],
               "pip: That one throws chalk from the back row. That's MY row! Drag one of us onto him: press on a "
               "fighter, slide onto him and let go.",
               """pip happy: Target locked!
                  mina: And mind the colours: red beats blue, blue beats yellow, and yellow beats red."""),
    "Skill": (SKILL, "ui_icon_tutofinger", [FIRST_SKILL_BUTTON, 0, 0, "uiTag"],
              "hana: That's a lot of patients at once. Tap a glowing skill button, down by our portraits.",
              """hana happy: Lovely! Skills come back after a rest. You can also drag one onto the field to aim it.
                 mina: Or switch on AUTO, and we will use them ourselves."""),
}


def steps(screenplay):
    """Our side stands on the left and the rivals on the right. Among ourselves, two speakers face each other."""
    lines = []
    for line in screenplay.strip().splitlines():
        cue, words = line.strip().split(": ", 1)
        key, _, emotion = cue.partition(" ")
        lines.append((cast.by_key(key), emotion, words))
    has_rival = any(who not in cast.FIGHTERS for who, _, _ in lines)

    portraits, slot = ["", "", ""], RIGHT
    for who, emotion, words in lines:
        portrait = f"talk_{who.key}"
        if portrait in portraits:
            slot = portraits.index(portrait)
        elif has_rival:
            slot = LEFT if who in cast.FIGHTERS else RIGHT
        else:
            slot = LEFT if slot == RIGHT else RIGHT
        portraits[slot] = portrait
        dialogue = textwrap.wrap(words, LINE_LENGTH)
        if len(dialogue) > LINES:
            raise ValueError(f"too long for the speech box: {words}")
        speaks = [index == slot for index in range(len(portraits))]
        yield dict(charImg=list(portraits), charDirection=[True, True, False], charInOut=speaks,
                   charEmotion=[emotion if on else "" for on in speaks],
                   charShake=[on and emotion in SHAKING for on in speaks], mainName=who.name, dialogue=dialogue)


@json_files
def story():
    for name, screenplay in SCENES.items():
        yield f"stagedata/Scenario/{name}.json", STAGING | dict(scene=list(steps(screenplay)))
    for name, (command, effect, focus, before, after) in LESSONS.items():
        yield f"jsondata/StageTuto/{name}.json", STAGING | dict(
            CheckEvent=command, Effect=[effect, *focus], scene=list(steps(before)),
            scene_2=list(steps(after)))
