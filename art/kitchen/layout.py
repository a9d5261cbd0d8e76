"""The kitchen's scene file, game/json/P001_food.json.

Scene space: 1363 x 768, y up. From back to front: the kitchen, the dog's layer (it runs in from
the left to the rug), the closed food box (slid in from the right by "foodBar01"), the open box
("foodBar", parked off screen until the box opens over the closed one), the ten food layers
(hidden and parked far from the mouth until a food is pulled out) and the progress bar.

The open box, in its own space (origin on the box's centre line): the tray at (0, TRAY_Y), the
lid closed at TRAY_Y + 79 and open at (10, 265), and between them the clipped column of food
items, authored exactly where it rests when open, (-65, -173), since its clip is fixed at load.
"""
import os

from kit import scenefile as sf
from kit.scenefile import layer
from care import propbox
import foods
import pictures as P

W, H = 1363, 768
FONT = "fonts/system.ttf"
DOG = "game/skeleton/dog/dog01.json"

PET_END = (681.5, 88)          # where the dog's layer comes to rest
PET_START = (-420, 88)         # off the left edge even on the widest screens
BOX_POS = (1160, 150)          # the closed box's centre when it has slid in
BOX_START = (1760, 150)        # off the right edge before it slides in
BAR_POS = (681.5, 716)
PARK = (-300, -300)            # where food layers wait, far from the mouth

TRAY_Y = -200
LID_CLOSED_Y = TRAY_Y + 79
LID_OPEN = (10, 265)
SCROLL_POS = (-65, -173)
SCROLL_SIZE = (130, 408)
ITEM, ITEM_STEP = 112, 130
FOODBAR_PARK = (3000, 350)     # the open box's layer before it is placed over the closed box
FRAMES_IN, FRAMES_OUT = (0, 30), (40, 70)


def sprite(name, image, x=0, y=0, anchor=(0.5, 0.5), **kw):
    return sf.Sprite(name, image, x, y, anchor=anchor, size=P.size_of(image), **kw)


def label(name, text, x, y, size=22):
    return sf.Text(name, text, x, y, font=FONT, size=size, colour=(255, 255, 255), outline=((168, 40, 60), 3))


def item(n, top):
    """Food item n (1-based) with its top edge at `top` in the scroller's space."""
    it = layer(f"item{n:02d}", (SCROLL_SIZE[0] - ITEM) / 2, top - ITEM, (ITEM, ITEM), tag=n)
    badge = layer("number_bar", ITEM - 20, ITEM - 20, (0, 0))
    badge.add(sprite("badge", P.BADGE), label("number", "99", 0, 1))
    return it.add(sprite("tile", P.TILE, ITEM / 2, ITEM / 2),
                  sprite("ico", foods.icon_path(n), ITEM / 2, ITEM / 2, tag=n),
                  sf.Node("node", ITEM / 2, ITEM / 2),
                  badge)


def food_box():
    bar = layer("foodBar", *FOODBAR_PARK)
    scroll = sf.ScrollView("ScrollView__Bar", *SCROLL_POS, SCROLL_SIZE, (SCROLL_SIZE[0], 10 * ITEM_STEP - (ITEM_STEP - ITEM)),
                           TouchEnable=True)
    top = SCROLL_SIZE[1] - 8
    for n in range(1, 11):
        scroll.add(item(n, top - (n - 1) * ITEM_STEP))
    back_y = (TRAY_Y + LID_OPEN[1]) / 2 + 8
    bar.add(sprite("box_back", P.BOX_BACK, 0, back_y), scroll,
            sprite("box_down", P.BOX_DOWN, 0, TRAY_Y), sprite("box_up", P.BOX_UP, 0, LID_CLOSED_Y))
    return bar


def closed_box():
    w, h = propbox.TRAY_W, propbox.TRAY_H + 79 + propbox.LID_H / 2 - propbox.TRAY_H / 2
    box = layer("box", *BOX_START, (w, h), anchor=(0.5, propbox.TRAY_H / 2 / h))
    return box.add(sprite("down", P.BOX_DOWN, w / 2, propbox.TRAY_H / 2),
                   sprite("up", P.BOX_UP, w / 2, propbox.TRAY_H / 2 + 79))


def food_layers():
    food = layer("food", 0, 0, (0, 0))
    for n in range(1, 11):
        fl = layer(f"food_layer{n:02d}", *PARK, (0, 0), visible=False)
        gx, gy = foods.GRIP[n]
        fl.add(sf.Node("node", gx, -gy))
        if n in foods.SINGLE:
            cx, cy = foods.centre(foods.BITTEN_BOX[n])
            fl.add(sprite("food", foods.bitten_path(n), cx, -cy))
        else:
            lx, ly = foods.centre(foods.LEFT_BOX[n])
            cx, cy = foods.centre(foods.BITTEN_BOX[n])
            fl.add(sprite("food02", foods.leftover_path(n), lx, -ly), sprite("food01", foods.bitten_path(n), cx, -cy))
        food.add(fl)
    return food


def progress_bar():
    bar = layer("bar", *BAR_POS, (0, 0))
    return bar.add(sprite("bar01", P.BAR_FRAME), sprite("bar02", P.BAR_FILL),
                   sprite("icon", P.BAR_STAR, P.BAR_W / 2 + 2, 2))


def scene():
    s = sf.Scene("P001_food", W, H)
    pet_layer = layer("pet_layer", *PET_START, (0, 0))
    pet_layer.add(sf.Skeleton("pet", DOG, 0, 0, "aniHunger", "dog01", anchor=(0, 0), scale=(0.5, 0.5)))
    box = closed_box()
    s.root.add(sprite("background", P.BACKGROUND, W / 2, H / 2), pet_layer, box, food_box(), food_layers(), progress_bar())
    # the closed box slides in from the right edge (played shifted by the screen's extra width),
    # and back out again
    s.animate(box, "Position", [(FRAMES_IN[0], BOX_START), (22, (BOX_POS[0] - 14, BOX_POS[1])), (FRAMES_IN[1], BOX_POS),
                                (FRAMES_OUT[0], BOX_POS), (FRAMES_OUT[1], BOX_START)])
    s.range("foodBar01", *FRAMES_IN)
    s.range("foodBar02", *FRAMES_OUT)
    return s


def write(out):
    scene().write(os.path.join(out, "game/json/P001_food.json"))
