"""The salon's scene file, game/json/P003_makeup.json.

Scene space: 1363 x 768, y up. From back to front: the salon, the dog's layer, the tools' layer
(comb and eyelash brush, parked off the right edge until their step slides them in), the hair
machine (its hood over the dog, the style list down the right edge), the colour disk and its
brush, the three prop boxes (parked until opened over the closed box) and the wish bubble.

Animations played "with offset" are shifted by the screen's extra width: they move only what
stands by the right edge (the style list, the closed box). The hood's ways up and down belong to
animations played without an offset ("pet_01", "makerDown", "makerDup", "colorIn").
"""
import os

from kit import scenefile as sf
from kit.scenefile import layer
from care import propbox
from dogs.breeds import BREEDS
import pictures as P

W, H = 1363, 768
BLEED = (1792 - W) / 2
DOG = "game/skeleton/dog/dog01.json"

PET_END, PET_START = (650, 28), (-420, 28)
PET_SCALE = 0.9
HEAD_TOP = (640, 470)           # where the hood sits on the dog's head
HOOD_WAIT, HOOD_DOWN, HOOD_OUT = (640, 780), (640, 640), (640, 1300)
TOOL_HOME, TOOL_OFF = (1070, 345), (1790, 345)   # parked beyond the widest screen
STYLE_X, STYLE_OFF = 1000, 1560
STYLE_SIZE = (150, 768)
STYLE_STEP = 128
DISK, DISK_OFF = (300, 440), (-260, 440)
BRUSH, BRUSH_OFF = (1070, 330), (1560, 330)
BOX_POS, BOX_START = (1130, 150), (1760, 150)
BAR_PARK = (3000, 400)
TRAY_Y = -290
LID_CLOSED_Y = TRAY_Y + 79
SCROLL_POS = (-65, -240)
SCROLL_SIZE = (130, 400)
ITEM, ITEM_STEP = 112, 128
RATER = (180, 440)

FRAMES = {
    "Intro": (0, 40), "combIn": (50, 80), "pet_01": (90, 130), "hairStyleIn": (140, 170),
    "hairStyleout": (180, 210), "makerDown": (220, 240), "makerDup": (250, 280), "colorIn": (290, 320),
    "colorout": (330, 355), "brushIn": (360, 385), "brushout": (390, 415), "eyelashIn": (420, 450),
    "boxIn": (460, 485), "boxout": (490, 515),
}


class Particle(sf.Node):
    ctype = "ParticleObjectData"

    def __init__(self, name, file, x=0, y=0, **kw):
        super().__init__(name, x, y, FileData={"Type": "Normal", "Path": file, "Plist": ""},
                         BlendFunc={"Src": 1, "Dst": 771}, **kw)


def sprite(name, image, x=0, y=0, anchor=(0.5, 0.5), **kw):
    return sf.Sprite(name, image, x, y, anchor=anchor, size=P.size_of(image), **kw)


def tool(name, image, grip, tip, rotation=0):
    t = sprite(name, image, *TOOL_OFF, rotation=rotation)
    w, h = P.size_of(image)
    t.add(layer("collision", tip[0] + w / 2 - 40, tip[1] + h / 2 - 20, (80, 40)), sf.Node("adsorbent", grip[0] + w / 2, grip[1] + h / 2))
    return t


def prop_layer():
    p = layer("prop_layer", 0, 0, (W, H))
    # the comb is held by its spine; its teeth (the collision box) comb just below the finger
    comb = tool("comb", P.COMB, (0, 12), (0, -16))
    # the brush's tip is up and to the left of the grip
    brush = tool("eyelash", P.EYELASH, (30, -40), (-50, 70))
    return p.add(comb, brush)


def style_button(n, top):
    b = layer(f"hairstyle_button{n:02d}", (STYLE_SIZE[0] - ITEM - 8) / 2, top - ITEM - 8, (ITEM + 8, ITEM + 8))
    c = (ITEM + 8) / 2
    return b.add(sprite("button_a", P.BTN_A, c, c), sprite("ico", P.hairstyle_icon(n), c, c, tag=n),
                 sprite("fever", P.FEVER, ITEM - 4, ITEM - 4, scale=(0.7, 0.7)))


def hairstyle_layer():
    hl = layer("hairstyle_layer", 0, 0, (W, H))
    hood = sprite("hairmakerbg", P.HOOD, *HOOD_OUT)
    plist = layer("plist", *HEAD_TOP)
    plist.add(Particle("bubbles", "particles/P003_machine01.plist"), Particle("sparks", "particles/P003_machine02.plist", 0, 40))
    maker = layer("hairmaker", STYLE_OFF, 0, STYLE_SIZE)
    inner = 12 * STYLE_STEP + 16
    scroll = sf.ScrollView("ScrollView", 0, 0, STYLE_SIZE, (STYLE_SIZE[0], inner), TouchEnable=True)
    # items hang from the viewport's top
    for n in range(1, 13):
        scroll.add(style_button(n, STYLE_SIZE[1] - 8 - (n - 1) * STYLE_STEP))
    maker.add(sprite("rail", P.BOX_BACK, STYLE_SIZE[0] / 2, H / 2, scale=(0.9, 1.8)), scroll)
    return hl.add(hood, plist, maker), hood, maker


def haircolor_layer():
    hc = layer("haircolor_layer", 0, 0, (W, H))
    disk = layer("disk_layer", *DISK_OFF)
    disk.add(sprite("tray", P.TRAY, 0, 0), sprite("pointer", P.POINTER, 0, 146))
    bl = layer("colorbrush_layer", *BRUSH_OFF, (200, 220), anchor=(0.5, 0.5))
    bl.add(sprite("colorbrush", P.brush_file(1), 100, 110),
           layer("collision", 30, 175, (30, 30)), sf.Node("adsorbent", 125, 70))
    return hc.add(disk, bl), disk, bl


def item(n, top, icon, eyes=False):
    it = layer((f"cooleyes{n:02d}" if eyes else f"item{n:02d}"), (SCROLL_SIZE[0] - ITEM) / 2, top - ITEM, (ITEM, ITEM), tag=n)
    it.add(sprite("tile", P.TILE, ITEM / 2, ITEM / 2), sprite("ico", icon(n), ITEM / 2, ITEM / 2, tag=n),
           sf.Node("node", ITEM / 2, ITEM / 2), sprite("fever", P.FEVER, ITEM - 14, ITEM - 14, scale=(0.7, 0.7)))
    if eyes:
        it.add(sprite("cabinetbg", P.CABINET_BG, ITEM / 2, ITEM / 2, visible=False))
    return it


def prop_box(name, icon, eyes=False):
    bar = layer(name, *BAR_PARK, visible=False)
    inner = 12 * ITEM_STEP - (ITEM_STEP - ITEM)
    scroll = sf.ScrollView("ScrollView__Bar", *SCROLL_POS, SCROLL_SIZE, (SCROLL_SIZE[0], inner), TouchEnable=True)
    top = SCROLL_SIZE[1] - 8
    for n in range(1, 13):
        scroll.add(item(n, top - (n - 1) * ITEM_STEP, icon, eyes))
    back_y = (TRAY_Y + 195) / 2 + 8
    bar.add(sprite("box_back", P.BOX_BACK, 0, back_y, scale=(1, 1.12)), scroll,
            sprite("box_down", P.BOX_DOWN, 0, TRAY_Y), sprite("box_up", P.BOX_UP, 0, LID_CLOSED_Y))
    return bar


def closed_box():
    w, h = propbox.TRAY_W, propbox.TRAY_H + 79 + propbox.LID_H / 2 - propbox.TRAY_H / 2
    box = layer("box", *BOX_START, (w, h), anchor=(0.5, propbox.TRAY_H / 2 / h))
    return box.add(sprite("down", P.BOX_DOWN, w / 2, propbox.TRAY_H / 2),
                   sprite("up", P.BOX_UP, w / 2, propbox.TRAY_H / 2 + 79))


def rater_layer():
    r = layer("rater_layer", *RATER, (220, 330))
    s = sf.Sprite("saying", "game/P004_dress/saying.png", 130, 210, anchor=(0.5, 0.5), size=(196, 206))
    s.add(sprite("icon", P.hairstyle_icon(1), 98, 119, scale=(0.9, 0.9)))
    r.add(sf.Sprite("rater", "game/P004_dress/rater.png", 62, 62, anchor=(0.5, 0.5), size=(104, 104)), s)
    return r


def scene():
    s = sf.Scene("P003_makeup", W, H)
    pets = layer("pet_layer", *PET_START, (0, 0), scale=(PET_SCALE, PET_SCALE))
    pets.add(sf.Node("pet", 0, 0))
    props = prop_layer()
    comb, brush = props.children
    hl, hood, maker = hairstyle_layer()
    hc, disk, bl = haircolor_layer()
    box = closed_box()
    s.root.add(sprite("bg", P.BG, -BLEED, 0, anchor=(0, 0)), pets, props, hl, hc, box,
               prop_box("facedrawBar", P.facedraw_icon), prop_box("cooleyesBar", P.cooleye, eyes=True),
               prop_box("decorationBar", P.decoration_icon), rater_layer())
    f = FRAMES
    s.animate(pets, "Position", [(f["Intro"][0], PET_START), (30, (PET_END[0] + 20, PET_END[1])), (f["Intro"][1], PET_END),
                                 (f["pet_01"][0], PET_END), (110, (PET_END[0], PET_END[1] + 14)), (f["pet_01"][1], PET_END)])
    s.animate(comb, "Position", [(f["combIn"][0], TOOL_OFF), (72, (TOOL_HOME[0] - 16, TOOL_HOME[1])), (f["combIn"][1], TOOL_HOME)])
    s.animate(hood, "Position", [(f["pet_01"][0], HOOD_OUT), (f["pet_01"][1], HOOD_WAIT),
                                 (f["makerDown"][0], HOOD_WAIT), (f["makerDown"][1], HOOD_DOWN),
                                 (f["makerDup"][0], HOOD_DOWN), (f["makerDup"][1], HOOD_WAIT),
                                 (f["colorIn"][0], HOOD_WAIT), (f["colorIn"][1], HOOD_OUT)])
    s.animate(maker, "Position", [(f["hairStyleIn"][0], (STYLE_OFF, 0)), (f["hairStyleIn"][1], (STYLE_X, 0)),
                                  (f["hairStyleout"][0], (STYLE_X, 0)), (f["hairStyleout"][1], (STYLE_OFF, 0))])
    s.animate(disk, "Position", [(f["colorIn"][0], DISK_OFF), (f["colorIn"][1], DISK),
                                 (f["colorout"][0], DISK), (f["colorout"][1], DISK_OFF)])
    s.animate(bl, "Position", [(f["brushIn"][0], BRUSH_OFF), (f["brushIn"][1], BRUSH),
                               (f["brushout"][0], BRUSH), (f["brushout"][1], BRUSH_OFF)])
    s.animate(brush, "Position", [(f["eyelashIn"][0], TOOL_OFF), (f["eyelashIn"][1], TOOL_HOME)])
    s.animate(box, "Position", [(f["boxIn"][0], BOX_START), (480, (BOX_POS[0] - 14, BOX_POS[1])), (f["boxIn"][1], BOX_POS),
                                (f["boxout"][0], BOX_POS), (f["boxout"][1], BOX_START)])
    for name, (a, b) in FRAMES.items():
        s.range(name, a, b)
    return s


def write(out):
    scene().write(os.path.join(out, "game/json/P003_makeup.json"))
