"""The jumping game's scene file game/json/P007_gamejump.json.

The course layer "stake" sits at the origin, unscaled: stone n stands at (200 n + 150, 100 n + 100)
and the dog stands 66.5 above a stone's centre (its marker at (85, 198) in the stone). The scene
file holds the templates that the code places along the course (save stone, sticks, pipe), the
three course ends, the banks and the aiming gauge."""
import os

from kit import scenefile as sf
from common import settlement
import levels
import pictures as P

SCENE = "game/json/P007_gamejump.json"
W, H = 1363, 768
L = P.LEVEL
UNIT_A = (0.8944, -0.4472)          # the sticks' sweep, down and right
STONE1 = (350, 200)
MARK1 = (353.5, 266.5)              # where the dog stands on stone 1

# Slide picture: 1200 x 700, centred on the slide node; the dog starts sliding 10 right and 60 below
# "slideBeginPos1".
SLIDE_SIZE = P.SLIDE_SIZE
SLIDE_START = P.SLIDE_START         # the slide's first path point, from the slide's centre
UP_BANK = [(180 + 513.929 * i, 430 + 257.455 * i) for i in range(3)]
DOWN_BANK = [(560 + 488.8463 * i, -40 + 244.4575 * i) for i in range(3)]


def _sprite(name, image, size, x, y, **kw):
    return sf.Sprite(name, f"{image}", x, y, size=size, **kw)


def scene():
    s = sf.Scene("P007_gamejump", W, H)
    root = s.root
    root.add(_sprite("water", f"{L}/water.png", (1800, 1100), W / 2, H / 2))
    root.add(_sprite("BG8_1", f"{L}/wave.png", (700, 80), -300, 120, opacity=200))
    for i, (x, y) in enumerate(UP_BANK):
        root.add(_sprite(f"bglu{i + 1}", f"{L}/bank_up.png", P.BANK_SIZE, x, y))
    for i, (x, y) in enumerate(DOWN_BANK):
        root.add(_sprite(f"bgrd{i + 1}", f"{L}/bank_down.png", P.BANK_SIZE, x, y))
    root.add(sf.Layer("active", -(1792 - W) / 2, -(1024 - H) / 2, anchor=(0, 0), size=(1792, 1024)))
    for name, (x, y) in (("stick_start1", (0, 0)), ("stick_end1", (200, -100)), ("stick_start2", (0, 0)), ("stick_end2", (-200, 100))):
        root.add(sf.Layer(name, x, y, anchor=(0, 0), size=(0, 0)))

    stake = sf.Layer("stake", 0, 0, anchor=(0, 0), size=(0, 0))
    stake.add(_sprite("start", f"{L}/start.png", (300, 280), 300, 205))
    stake.add(sf.Skeleton("pipeline1_anm", "game/skeleton/P007_gamejump/conduit/conduit.json", 180, 185, animation="aniIdle"))
    # the slide and its front rail, with the points the dog slides from and into
    slide = _sprite("slide1", f"{L}/slide.png", SLIDE_SIZE, 0, 0, visible=False)
    sx, sy = SLIDE_SIZE[0] / 2 + SLIDE_START[0] - 10, SLIDE_SIZE[1] / 2 + SLIDE_START[1] + 60
    slide.add(sf.Node("slideBeginPos1", sx, sy, anchor=(0, 0)))
    ex, ey = levels.SLIDE[-1][0]
    slide.add(sf.Layer("slideEndArea1", SLIDE_SIZE[0] / 2 + SLIDE_START[0] + ex - 60, SLIDE_SIZE[1] / 2 + SLIDE_START[1] + ey - 50,
                       anchor=(0, 0), size=(120, 100)))
    stake.add(slide)
    stake.add(_sprite("slideB_28", f"{L}/slideB.png", SLIDE_SIZE, 0, 0, visible=False))
    # the conveyor: its belt runs in this layer from (-190, -80) up to (538, 284)
    belt = sf.Layer("convery1", 0, 0, anchor=(0, 0), size=(0, 0), visible=False)
    belt.add(_sprite("converyb", f"{L}/conveyor_bed.png", (900, 520), 174, 102))
    belt.add(sf.Node("container1", -248, -124, anchor=(0, 0)))   # its marker (130, 80) is the landing spot
    belt.add(_sprite("converya", f"{L}/conveyora1.png", (150, 120), 560, 296))
    belt.add(sf.Layer("beginJumpErea", -460, -260, anchor=(0, 0), size=(60, 60)))
    belt.add(sf.Layer("beyondErear", -250, -120, anchor=(0, 0), size=(70, 60)))
    belt.add(sf.Layer("endJumpErea", 320, 160, anchor=(0, 0), size=(160, 110)))
    stake.add(belt)
    root.add(stake)

    root.add(_sprite("save1", f"{L}/save1.png", (P.STONE_W, P.STONE_H), *STONE1))
    p1 = (MARK1[0] - 400 * UNIT_A[0], MARK1[1] - 400 * UNIT_A[1])
    p2 = (MARK1[0] + 400 * UNIT_A[0], MARK1[1] + 400 * UNIT_A[1])
    root.add(_sprite("stick1", f"{L}/stick1.png", (526, 405), *p1))
    root.add(_sprite("stick2", f"{L}/stick2.png", (526, 405), *p2))
    root.add(_sprite("endStepa", f"{L}/endStepa.png", (200, 300), -500, -500))
    bar = sf.Node("cannon_bar", 0, 0, anchor=(0, 0), visible=False)
    bar.add(_sprite("frame", f"{P.ROOT}/ui/bar1.png", (100, 330), 10.46, 2.82 + 25))
    bar.add(sf.Node("bar1", 10.46, 2.82, anchor=(0, 0)))
    root.add(bar)
    settlement.add_settlement(root, ["time", "hit"])
    return s


def write(out):
    scene().write(os.path.join(out, SCENE))
