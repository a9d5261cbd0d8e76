"""The room's scene file, game/json/P009_room.json: the wall ("bg" with bg01, bg02), the floor,
the layer of props, the marker "pet" where the dog stands, the particle layer, the gift bar
("slide_layer"), the layer for held copies and the tips window ("popup").

Scene space: 1363 x 768, y up. The code moves the bar to the visible origin, so its children are
laid out from the screen's left edge; its height sets the line below which a dropped prop is
thrown away (0.3 x the bar's height).
"""
import os

from kit import scenefile as sf
from kit.scenefile import layer
import pieces
import props

W, H = 1363, 768
SCENE = "game/json/P009_room.json"
ROOM, BAR, ITEMS = pieces.ROOM, pieces.BAR, "game/P009_room/items"
FONT = "fonts/system.ttf"
BLEED = (1792 - W) / 2
COUNTS = {1: 8, 2: 8, 3: 8, 4: 6, 5: 20}
SLIDE_H = 250          # the bar layer: panel, tabs and button
ITEM_W, ITEM_H = 116, 134
SCROLL_X, SCROLL_Y = 80, 8
PET = (960, 210)


def size_of(path):
    view = pieces.PICTURES[path][1]
    return round(view[2]), round(view[3])


def sprite(name, image, x, y, size, anchor=(0.5, 0.5), **kw):
    return sf.Sprite(name, image, x, y, size=size, anchor=anchor, **kw)


def wall():
    bg = layer("bg", 0, 0, (W, H))
    for tile in (1, 2):
        bg.add(sprite(f"bg{tile:02d}", f"{ROOM}/bg/bg_{tile:02d}.png", -BLEED + (tile - 1) * props.TILE_W, 0,
                      (props.TILE_W, props.WALL_H), anchor=(0, 0)))
    return bg


def item(page, j):
    it = layer(f"item_{j:02d}", (j - 1) * ITEM_W, 0, (ITEM_W, ITEM_H))
    it.add(sprite("icon", f"{ITEMS}/{props.PAGE_NAMES[page]}/Icon/{j:02d}.png", ITEM_W / 2, ITEM_H / 2, (props.ICON, props.ICON)),
           sprite("new", f"{BAR}/new.png", ITEM_W - 26, ITEM_H - 30, size_of(f"{BAR}/new.png"), visible=False))
    return it


def slide_layer():
    s = layer("slide_layer", 0, 0, (W, SLIDE_H))
    bar = layer("bar", 0, 0, (W, pieces.BAR_H))
    bar.add(sprite("bg", f"{BAR}/bar_bg.png", -BLEED - 100, 0, (1792, pieces.BAR_H), anchor=(0, 0)))
    s.add(bar)
    for page in range(1, 6):
        count = COUNTS[page]
        sv = sf.ScrollView(f"items_{page:02d}", SCROLL_X, SCROLL_Y, (W - 2 * SCROLL_X, ITEM_H), (count * ITEM_W, ITEM_H),
                           "Horizontal")
        for j in range(1, count + 1):
            sv.add(item(page, j))
        s.add(sv)
    aw = size_of(f"{BAR}/left.png")
    s.add(sprite("left", f"{BAR}/left.png", 30 + aw[0] / 2, SCROLL_Y + ITEM_H / 2, aw),
          sprite("right", f"{BAR}/right.png", W - 30 - aw[0] / 2, SCROLL_Y + ITEM_H / 2, aw))
    tabs = layer("button_Layer", 0, pieces.BAR_H, (W, SLIDE_H - pieces.BAR_H))
    tw, th = size_of(f"{BAR}/sign/01_0.png")
    for page in range(1, 6):
        pic = f"{BAR}/sign/{page:02d}_{1 if page == 1 else 0}.png"
        t = sprite(f"button_{page:02d}", pic, 200 + (page - 1) * 122, th / 2 - 26, (tw, th))
        t.add(sprite("new", f"{BAR}/new.png", tw - 16, th - 14, size_of(f"{BAR}/new.png"), visible=False))
        tabs.add(t)
    s.add(tabs)
    hw, hh = size_of(f"{BAR}/updown.png")
    ud = sprite("UpDown", f"{BAR}/updown.png", 76, pieces.BAR_H + hh / 2 - 26, (hw, hh))
    ud.add(sprite("icon", f"{BAR}/down.png", hw / 2, hh / 2 + 2, size_of(f"{BAR}/down.png")))
    s.add(ud)
    return s


class Label(sf.Node):
    ctype = "TextObjectData"

    def __init__(self, name, text, x, y, size, colour, box):
        super().__init__(name, x, y, size=box, LabelText=text, FontSize=size, FontResource={"Type": "Normal", "Path": FONT},
                         CColor={"R": colour[0], "G": colour[1], "B": colour[2]}, IsCustomSize=True,
                         HorizontalAlignmentType="HT_Center", VerticalAlignmentType="VT_Center")


def popup():
    w, h = size_of(f"{ROOM}/popup/window.png")
    p = layer("popup", W / 2, H / 2 + 30, (w, h), anchor=(0.5, 0.5))
    cx, cy = w / 2, h / 2 - 30          # the card's centre in the layer (the ribbon sticks out on top)
    p.add(sprite("window", f"{ROOM}/popup/window.png", cx, h / 2, (w, h)),
          sprite("picture", f"{ROOM}/popup/picture.png", cx, cy + 85, size_of(f"{ROOM}/popup/picture.png")),
          Label("text", "", cx, cy - 75, 30, (120, 70, 50), (500, 90)),
          layer("text_limited", cx, cy - 75, (500, 90), anchor=(0.5, 0.5)),
          sprite("back", f"{ROOM}/popup/no.png", cx - 130, cy - 170, (104, 104)),
          sprite("ok", "game/common/complete.png", cx + 130, cy - 170, (112, 112)))
    return p


def scene():
    s = sf.Scene("P009_room", W, H)
    s.root.add(wall(),
               sprite("floor", f"{ROOM}/floor.png", -BLEED, 0, (1792, pieces.FLOOR_H), anchor=(0, 0)),
               layer("propLayer", 0, 0, (W, H)),
               sf.Node("pet", PET[0], PET[1], anchor=(0, 0)),
               layer("particleLayer", 0, 0, (W, H)),
               slide_layer(),
               layer("cloneNodeLayer", 0, 0, (W, H)),
               popup())
    return s


def write(out):
    scene().write(os.path.join(out, SCENE))
