"""The bathroom's scene file, game/json/P002_wash.json.

Scene space: 1363 x 768, y up. From back to front: the bathroom ("bg"), the dog's layer (the dog,
its foam dots and the three perfume spots), the flea window, the tools' layer (tub, shower, bath
ball, brush, blower; all parked off screen until their timeline brings them in), the towel, the
closed box, the gel box, the perfume box, the perfume pictures, the flea counter and the places
the soap bubbles rise to.

Where the code relies on this layout:
- the dog stands at the pet layer's origin at scale 0.5; its foam dots are relative to it in the
  layer's units, and it can rise 280 without leaving the screen;
- the shower is held at y >= 635, so its "collision" reaches 450 down to the dog's wet slots;
- the ball's rub area (75 x 67 at (30, 27)) and the brush's bristles (100 x 70 at (-12, 64)) are
  fixed in the code: both tools stay at scale 1 and are drawn around those areas;
- the flea window is centred at (685, 285), the point the code measures a flea's reach from;
- every item's "node" sits on its icon's position.
"""
import os

from kit import scenefile as sf
from kit.scenefile import layer
import pictures as P

W, H = 1363, 768
FONT = "fonts/system.ttf"
DOG = "game/skeleton/dog/dog01.json"

PET = (600, 120)
PET_START = (-420, 120)
WINDOW = (685, 285)
BOX_POS, BOX_START = (1160, 150), (1760, 150)
TRAY_Y, LID_OPEN = -200, (10, 265)
SCROLL_POS, SCROLL_SIZE = (-65, -173), (130, 408)
ITEM, ITEM_STEP = 112, 130
BAR_PARK = (3000, 350)

SHOWER_START, SHOWER_REST = (1490, 1165), (1020, 650)
BALL_START, BALL_REST = (1700, 430), (820, 430)
BRUSH_START, BRUSH_REST = (1700, 430), (1060, 430)
DRIER_START, DRIER_REST = (1700, 430), (1080, 440)
TOWEL_START, TOWEL_REST = (-300, 110), (330, 110)
TUB_START = (PET[0], -420)

# Foam dots in the pet layer's units, from the dog's origin.
HEAD_DOTS = [(-85, 250), (-45, 268), (0, 275), (45, 268), (85, 250), (-65, 300), (-22, 312), (22, 312),
             (65, 300), (-40, 336), (0, 344), (40, 336)]
BODY_DOTS = [(-30, 60), (10, 45), (55, 50), (100, 62), (-20, 100), (25, 95), (70, 100), (110, 110),
             (35, 130), (80, 135)]
# Perfume spots: the head, the back and the tail, and the arrows that point at them from the right.
SPOTS = [((-70, 230), (120, 90)), ((0, 90), (110, 80)), ((90, 110), (90, 80))]
ARROWS = [(70, 275), (130, 130), (200, 150)]

FRAMES = {"intro": (0, 40), "headIn": (50, 80), "ballIn": (90, 115), "boxIn": (125, 155), "boxOut": (165, 195),
          "brushIn": (205, 229), "towelIn": (240, 265), "drierIn": (275, 300), "BathIn": (310, 340),
          "BathOut": (350, 375)}
# Where the soap bubbles come to rest: over the bathroom, clear of the corners' buttons.
POP_PLACES = [(330, 560), (470, 610), (610, 575), (750, 615), (890, 560), (1030, 600), (400, 440),
              (540, 480), (680, 455), (820, 470), (960, 440), (470, 340), (900, 330)]


def sprite(name, image, x=0, y=0, anchor=(0.5, 0.5), **kw):
    return sf.Sprite(name, image, x, y, anchor=anchor, size=P.size_of(image), **kw)


def label(name, text, x, y, size=22, colour=(255, 255, 255), outline=((40, 110, 168), 3)):
    return sf.Text(name, text, x, y, font=FONT, size=size, colour=colour, outline=outline)


def item(n, top, icon):
    it = layer(f"item{n:02d}", (SCROLL_SIZE[0] - ITEM) / 2, top - ITEM, (ITEM, ITEM), tag=n)
    badge = layer("number_bar", ITEM - 20, ITEM - 20, (0, 0))
    badge.add(sprite("badge", P.BADGE), label("number", "99", 0, 1, outline=((168, 40, 60), 3)))
    return it.add(sprite("tile", P.TILE, ITEM / 2, ITEM / 2), sprite("ico", icon, ITEM / 2, ITEM / 2, tag=n),
                  sf.Node("node", ITEM / 2, ITEM / 2), badge)


def prop_box(name, icon):
    bar = layer(name, *BAR_PARK)
    scroll = sf.ScrollView("ScrollView__Bar", *SCROLL_POS, SCROLL_SIZE, (SCROLL_SIZE[0], 6 * ITEM_STEP - (ITEM_STEP - ITEM)),
                           TouchEnable=True)
    top = SCROLL_SIZE[1] - 8
    for n in range(1, 7):
        scroll.add(item(n, top - (n - 1) * ITEM_STEP, icon(n)))
    back_y = (TRAY_Y + LID_OPEN[1]) / 2 + 8
    return bar.add(sprite("box_back", P.BOX_BACK, 0, back_y), scroll, sprite("box_down", P.BOX_DOWN, 0, TRAY_Y),
                   sprite("box_up", P.BOX_UP, *LID_OPEN))


def closed_box():
    from care import propbox
    w, h = propbox.TRAY_W, propbox.TRAY_H + 79 + propbox.LID_H / 2 - propbox.TRAY_H / 2
    box = layer("box", *BOX_START, (w, h), anchor=(0.5, propbox.TRAY_H / 2 / h))
    return box.add(sprite("down", P.BOX_DOWN, w / 2, propbox.TRAY_H / 2),
                   sprite("up", P.BOX_UP, w / 2, propbox.TRAY_H / 2 + 79))


def pet_layer():
    pl = layer("pet_layer", *PET_START)
    pl.add(sf.Skeleton("pet", DOG, 0, 0, "aniIdle", "dog01", anchor=(0, 0), scale=(0.5, 0.5)))
    pl.add(sf.Node("foam_head").add(*[sprite(f"foam{i + 1:02d}", P.FOAM, x, y) for i, (x, y) in enumerate(HEAD_DOTS)]))
    pl.add(sf.Node("foam_body").add(*[sprite(f"foam{i + 1:02d}", P.FOAM, x, y) for i, (x, y) in enumerate(BODY_DOTS)]))
    spots = sf.Node("perfumer")
    for i, ((x, y), size) in enumerate(SPOTS):
        spots.add(layer(f"arrow{i + 1}", x, y, size))
    for i, (x, y) in enumerate(ARROWS):
        spots.add(sf.Node(f"arrow{i + 1:02d}", x, y))
    return pl.add(spots)


def tool(name, image, at, children):
    return sprite(name, image, *at).add(*children)


def props():
    pl = layer("prop_layer", 0, 0)
    back = sf.Node("bath_bac", 0, 85).add(sprite("bath", P.TUB_BACK_AUTHORED),
                                            *[sprite(f"bubble_{i + 1:02d}", P.TUB_BUBBLE, -230 + i * 20, 18 + (i % 3) * 12)
                                              for i in range(24)])
    front = layer("bath_fro", 0, -5).add(sprite("front", P.TUB_FRONT),
                                         *[sprite(f"bubble_{i + 1:02d}", P.TUB_BUBBLE, -225 + i * 50, 92 + (i % 2) * 10)
                                           for i in range(10)])
    tub = sf.Node("bathtub_layer", *TUB_START).add(back, front)
    sw, sh = P.size_of(P.SHOWER)
    shower = tool("water", P.SHOWER, SHOWER_START, [sf.Node("adsorbent", 120, 95), sf.Node("particle_nd", 70, 12),
                                                     layer("collision", 10, -440, (130, 450))])
    bw, bh = P.size_of(P.BALL)
    ball = tool("washball", P.BALL, BALL_START, [sf.Node("adsorbent", bw / 2, bh / 2)])
    brush = tool("brush", P.BRUSH, BRUSH_START, [sf.Node("adsorbent", 150, 75)])
    drier = tool("drier", P.DRIER, DRIER_START, [sf.Node("adsorbent", 140, 20), sf.Node("particle_nd", 4, 110),
                                                 layer("collision", -300, 30, (310, 170))])
    return pl.add(tub, shower, ball, brush, drier)


def perfume_pictures():
    pl = sf.Node("perfumer_Layer", 0, 0)
    for n in range(1, 7):
        per = layer(f"per_{n:02d}", 200 + n * 120, 700, (0, 0), scale=(0.9, 0.9))
        per.add(sf.Node("collision", 0, 0), sf.Node("shot", 0, 0), sf.Node("items", 0, 0), sf.Node("offset", 0, 0))
        pl.add(per)
    return pl


def scene():
    s = sf.Scene("P002_wash", W, H)
    pet = pet_layer()
    popup = layer("popup__layer", *WINDOW).add(sprite("pipup_back", P.window(1)))
    pl = props()
    tub, shower, ball, brush, drier = pl.children
    towel = sprite("towel", P.TOWEL, *TOWEL_START)
    box = closed_box()
    counter = sf.Node("xianshi", WINDOW[0], WINDOW[1] + 185).add(
        sprite("counter", P.COUNTER), sprite("flea", P.FLEA_ICON, -40, 0),
        label("Text01", "", 0, 0), label("Text02", "10", 26, 0, 34, (90, 60, 40), ((255, 255, 255), 3)))
    pops = sf.Node("pop_layer").add(*[sf.Node(f"pop_pos{i + 1:02d}", x, y) for i, (x, y) in enumerate(POP_PLACES)])
    s.root.add(sprite("bg", P.BACKGROUND, W / 2, H / 2), pet, popup, pl, towel, box,
               prop_box("bathfoamBar", P.gel_icon), prop_box("perfumerBar", P.perfume_icon), perfume_pictures(),
               counter, pops)

    def move(node, name, start, end, overshoot=None):
        a, b = FRAMES[name]
        keys = [(a, start)]
        if overshoot:
            keys.append((a + (b - a) * 0.7, overshoot))
        keys.append((b, end))
        s.animate(node, "Position", keys)

    a, b = FRAMES["intro"]
    s.animate(pet, "Position", [(a, PET_START), (a + 14, (PET[0] - 520, PET[1] + 30)), (a + 26, (PET[0] - 200, PET[1])),
                                (a + 34, (PET[0] + 14, PET[1] + 12)), (b, PET)])
    move(shower, "headIn", SHOWER_START, SHOWER_REST, (SHOWER_REST[0] - 14, SHOWER_REST[1] - 10))
    move(ball, "ballIn", BALL_START, BALL_REST, (BALL_REST[0] - 20, BALL_REST[1]))
    a, b = FRAMES["boxIn"]
    c, d = FRAMES["boxOut"]
    s.animate(box, "Position", [(a, BOX_START), (a + 22, (BOX_POS[0] - 14, BOX_POS[1])), (b, BOX_POS),
                                (c, BOX_POS), (d, BOX_START)])
    move(brush, "brushIn", BRUSH_START, BRUSH_REST, (BRUSH_REST[0] - 16, BRUSH_REST[1]))
    move(towel, "towelIn", TOWEL_START, TOWEL_REST, (TOWEL_REST[0] + 12, TOWEL_REST[1]))
    move(drier, "drierIn", DRIER_START, DRIER_REST, (DRIER_REST[0] - 16, DRIER_REST[1]))
    move(tub, "BathIn", TUB_START, PET, (PET[0], PET[1] + 16))
    # the tub leaves by shrinking away: its place stays, so the wide screens' shift does not move it
    a, b = FRAMES["BathOut"]
    s.animate(tub, "Scale", [(a, (1, 1)), (a + 8, (1.06, 1.06)), (b, (0, 0))])
    for name, (a, b) in FRAMES.items():
        s.range(name, a, b)
    return s


def write(out):
    scene().write(os.path.join(out, "game/json/P002_wash.json"))
