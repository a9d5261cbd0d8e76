"""The beach's scene file, game/json/p006_gamedig.json.

Scene space: 1363 x 768, y up. From back to front: the beach, the layout markers (hidden; their
names say what lies buried there), the props' layer, the dog's layer "petly" (the dog's stand-in
"pet" and the sooty dog "black"), the particles' layer, the sand that blows while the gems are
buried, the clock, the counters, the minus-five sign and the time-up clock, and the tally.

The scene's animations are played shifted toward the top right on other screen shapes, so the
dog runs in from the right and everything that must be seen stays within the 4:3 middle
(x 200 to 1160).
"""
import os

from kit import scenefile as sf
from kit.scenefile import layer
from common.settlement import add_settlement, ICONS
import pictures as P

W, H = 1363, 768
FONT = "fonts/system.ttf"
BLACK = "game/skeleton/P006_gamedig/black/black.json"
DOG_SCALE = 0.36

# (marker name, x, y): two rows of dunes across the sand, gems and bombs mixed
MARKERS = [
    ("dia01", 300, 420), ("boom01", 500, 440), ("red01", 700, 410), ("bag01", 900, 435),
    ("red02", 400, 250), ("bag02", 610, 230), ("boom02", 820, 255), ("dia02", 1030, 240),
    ("bag03", 260, 110), ("boom03", 1100, 110),
]
PET_END = (1000, 96)
PET_START = (1560, 96)
FRAMES_PET = (0, 90)
FRAMES_TIMESUP = (100, 130)
TIMESUP_POS = (681.5, 400)


class Particle(sf.Node):
    ctype = "ParticleObjectData"

    def __init__(self, name, file, x, y, **kw):
        super().__init__(name, x, y, FileData={"Type": "Normal", "Path": file, "Plist": ""}, **kw)


def sprite(name, image, x=0, y=0, anchor=(0.5, 0.5), **kw):
    return sf.Sprite(name, image, x, y, anchor=anchor, size=P.size_of(image), **kw)


def label(name, text, x, y, size=34, colour=(255, 255, 255), outline=((150, 88, 30), 4)):
    return sf.Text(name, text, x, y, font=FONT, size=size, colour=colour, outline=outline)


def counters():
    """The score bar: one counter a gem kind, each with its icon and its count."""
    ui = layer("ui", 930, 712)
    ui.add(sprite("bar", P.BAR, 0, 0))
    for i, kind in enumerate(("dia", "red", "bag")):
        c = layer(f"ui_{kind}", -120 + i * 120, 0)
        c.add(sprite(f"{kind}_bg", P.ICON_BG[kind], -22, 0), label("fnt", "0", 30, 0))
        ui.add(c)
    return ui


def clock():
    box = layer("all__layer", 420, 712)
    return box.add(sprite("clock_bar", P.CLOCK_BAR, 0, 0), label("fnt", "120", 22, 0, size=36))


def scene():
    s = sf.Scene("p006_gamedig", W, H)
    layout = layer("distribution01")
    for name, x, y in MARKERS:
        layout.add(sprite(name, P.MARKER, x, y, visible=False))
    pet = layer("petly", *PET_START)
    pet.add(sf.Node("pet", 0, 0, scale=(DOG_SCALE, DOG_SCALE)),
            sf.Skeleton("black", BLACK, 0, 0, "", "", autoplay=False, anchor=(0, 0), scale=(DOG_SCALE, DOG_SCALE),
                        visible=False))
    sand = layer("plist_Layer")
    for i, (x, y) in enumerate(((260, 330), (560, 160), (820, 380), (1080, 190))):
        sand.add(Particle(f"sand{i + 1:02d}", "particles/P006_sand.plist", x, y))
    timesup = sprite("timesup", P.TIMES_UP, *TIMESUP_POS, visible=False)
    s.root.add(sprite("background", P.BACKGROUND, W / 2, H / 2), layout, layer("prop"), pet, layer("particle"), sand,
               clock(), counters(), sprite("clock-5", P.CLOCK_MINUS, 0, 0, visible=False), timesup)
    add_settlement(s.root, ["time", (P.ICON_BG["dia"], P.size_of(P.ICON_BG["dia"])),
                            (P.ICON_BG["red"], P.size_of(P.ICON_BG["red"])), (P.ICON_BG["bag"], P.size_of(P.ICON_BG["bag"]))])
    # the dog runs in from the right edge to the sand
    s.animate(pet, "Position", [(FRAMES_PET[0], PET_START), (FRAMES_PET[1], PET_END)])
    s.range("pet", *FRAMES_PET)
    # the time-up clock pops in over the sand
    # (frame 0 of a track is applied at load: the clock waits hidden)
    s.animate(timesup, "VisibleForFrame", [(0, False), (FRAMES_TIMESUP[0], True), (FRAMES_TIMESUP[1], True)])
    s.animate(timesup, "Scale", [(0, (1, 1)), (FRAMES_TIMESUP[0], (0.2, 0.2)), (FRAMES_TIMESUP[0] + 14, (1.15, 1.15)),
                                 (FRAMES_TIMESUP[1], (1, 1))])
    s.range("timesup", *FRAMES_TIMESUP)
    return s


def write(out):
    scene().write(os.path.join(out, "game/json/p006_gamedig.json"))
