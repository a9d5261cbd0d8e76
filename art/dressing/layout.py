"""The dressing room's scene file, game/json/P004_dress.json: the room, the dog's layer with the
placeholder "pet" and the four drop zones over the dog, four wardrobe shelves that slide in from
the right, the options bar with a tab per shelf, the progress bar, the wish button and the
layer for dragged copies.

Scene space: 1363 x 768, y up; 60 frames a second. Animations (start, end):
pet01 0-30, pet02 40-60, pet03 70-90 (the dog's layer), optionsBar01 100-124 and optionsBar02
130-154 (the tab column), then for shelf d: cabinet_layer0d_1 and _2, 50 frames apart from 160.
Every track keys one node only inside its own ranges, so no foreign track spans a range.
"""
import os

from kit import scenefile as sf
from kit.scenefile import layer
import pictures

W, H = 1363, 768
SCENE = "game/json/P004_dress.json"
DRESS = pictures.DRESS
ICON = 112
BLEED = (1792 - W) / 2
ZONES = ("head", "glasses", "body", "foot")
TAB_ITEM = {1: 3, 2: 1, 3: 2, 4: 1}      # the wearable each tab shows
PET = (560, 86)
PET_SCALE = 0.72
SHIFT = -130                               # the dog steps aside while a shelf is open
# Shut, the shelves and the tab column wait beyond the widest screen (1792 wide).
SHELF_OPEN, SHELF_SHUT = 945, W + 350
BAR_IN, BAR_OUT = 1128, W + 300
ITEM_H, VIEW = 130, (200, 460)
SLIDE = 20                                  # frames of a slide: 0.33 s


def tab_icon(category):
    return f"{DRESS}/optionsBar/ico{category:02d}.png"


def size_of(path):
    view = pictures.PICTURES[path][1]
    return round(view[2]), round(view[3])


def sprite(name, image, x, y, anchor=(0.5, 0.5), **kw):
    size = kw.pop("size", None) or size_of(image)
    return sf.Sprite(name, image, x, y, size=size, anchor=anchor, **kw)


def zone_boxes():
    """(centre x, centre y, w, h) of each drop zone in the dog's layer, over a dog at PET."""
    x, y, s = PET[0] - 10 * PET_SCALE, PET[1], PET_SCALE
    k = s / 0.85                            # the zones were sized on a dog at 0.85
    boxes = {"head": (560, 300, 150), "glasses": (405, 300, 80), "body": (185, 360, 190), "foot": (20, 420, 80)}
    return {name: (x, y + dy * s, w * k, h * k) for name, (dy, w, h) in boxes.items()}


def pet_layer():
    p = layer("pet_layer", 0, 0, (W, H))
    p.add(sf.Node("pet", PET[0], PET[1], anchor=(0, 0), scale=(PET_SCALE, PET_SCALE)))
    for name, (x, y, w, h) in zone_boxes().items():
        z = layer(name, x, y, (w, h), anchor=(0.5, 0.5))
        z.add(sprite("pos", f"{DRESS}/pos.png", w / 2, h + 30, visible=False))
        p.add(z)
    return p


def cabinet(d):
    sw, sh = size_of(f"{DRESS}/cabinet.png")
    c = layer(f"cabinet_layer{d:02d}", SHELF_SHUT, H / 2, (sw, sh), anchor=(0.5, 0.5))
    c.add(sprite("bg", f"{DRESS}/cabinet.png", sw / 2, sh / 2))
    vx, vy = (sw - VIEW[0]) / 2, (sh - VIEW[1]) / 2 - 6
    sv = sf.ScrollView("ScrollView", vx, vy, VIEW, (VIEW[0], 24 * ITEM_H))
    for k in range(1, 25):
        it = layer(f"cabinet_{k:02d}", 0, VIEW[1] - k * ITEM_H, (VIEW[0], ITEM_H))
        it.add(sprite("ico", f"{DRESS}/ico/suit{d:02d}/suit_{k:02d}.png", VIEW[0] / 2, ITEM_H / 2, size=(ICON, ICON)),
               sf.Node("node", VIEW[0] / 2, ITEM_H / 2, anchor=(0, 0)),
               sprite("fever", f"{DRESS}/fever.png", VIEW[0] - 30, ITEM_H - 28, visible=False))
        sv.add(it)
    c.add(sv,
          sprite("arrow01", f"{DRESS}/arrow.png", sw / 2, sh - 18),
          sprite("arrow02", f"{DRESS}/arrow.png", sw / 2, 18, rotation=180))
    return c


def options_bar():
    tw, th = size_of(f"{DRESS}/optionsBar/tap_0.png")
    bar = layer("optionsBar", BAR_OUT, H / 2 - 20, (tw + 8, 4 * 128), anchor=(0.5, 0.5))
    for d in range(1, 5):
        t = layer(f"cabinet{d:02d}", 4, 4 * 128 - d * 128 + 8, (tw, th))
        t.add(sprite("cabinetbg", f"{DRESS}/optionsBar/tap_0.png", tw / 2, th / 2),
              sprite("ico", tab_icon(d), tw / 2, th / 2 + 2, size=(84, 84)),
              sf.Node("node", tw / 2, th / 2, anchor=(0, 0)))
        bar.add(t)
    return bar


def progress_bar():
    fw, fh = size_of(f"{DRESS}/bar_bg.png")
    b = layer("bar", PET[0], H - 30 - fh / 2, (fw, fh), anchor=(0.5, 0.5))
    b.add(sprite("frame", f"{DRESS}/bar_bg.png", fw / 2, fh / 2),
          sprite("bar", f"{DRESS}/bar.png", fw / 2, fh / 2),
          sprite("icon", f"{DRESS}/star.png", fw - 6, fh / 2))
    return b


def rater_layer():
    r = layer("rater_layer", 20, 20, (220, 330))
    s = sprite("saying", f"{DRESS}/saying.png", 130, 210)
    sw, sh = size_of(f"{DRESS}/saying.png")
    s.add(sprite("icon", f"{DRESS}/ico/suit01/suit_03.png", sw / 2, sh / 2 + 16, size=(ICON, ICON), scale=(0.9, 0.9)))
    r.add(sprite("rater", f"{DRESS}/rater.png", 62, 62), s)
    return r


def scene():
    s = sf.Scene("P004_dress", W, H)
    pets = pet_layer()
    cabinets = [cabinet(d) for d in range(1, 5)]
    bar = options_bar()
    s.root.add(sprite("bg", f"{DRESS}/bg.png", -BLEED, 0, anchor=(0, 0)), pets, *cabinets, bar, progress_bar(),
               rater_layer(), layer("prop_layer", 0, 0, (W, H)))
    # the dog walks in from the left, steps aside for an open shelf and comes back
    s.animate(pets, "Position", [(0, (-700, 0)), (30, (0, 0)), (40, (0, 0)), (60, (SHIFT, 0)), (70, (SHIFT, 0)), (90, (0, 0))])
    s.range("pet01", 0, 30)
    s.range("pet02", 40, 60)
    s.range("pet03", 70, 90)
    y = bar.pos[1]
    s.animate(bar, "Position", [(100, (BAR_OUT, y)), (124, (BAR_IN, y)), (130, (BAR_IN, y)), (154, (BAR_OUT, y))])
    s.range("optionsBar01", 100, 124)
    s.range("optionsBar02", 130, 154)
    for d, c in enumerate(cabinets, 1):
        a = 160 + (d - 1) * 50
        s.animate(c, "Position", [(a, (SHELF_SHUT, H / 2)), (a + SLIDE, (SHELF_OPEN, H / 2)),
                                  (a + 25, (SHELF_OPEN, H / 2)), (a + 25 + SLIDE, (SHELF_SHUT, H / 2))])
        s.range(f"cabinet_layer{d:02d}_1", a, a + SLIDE)
        s.range(f"cabinet_layer{d:02d}_2", a + 25, a + 25 + SLIDE)
    return s


def write(out):
    scene().write(os.path.join(out, SCENE))
