"""The home map's scene file, game/json/P032_main.json: the scrolled village with its nine
buildings, the screen controls over it, the suggestion window, the dog panel, the sign-in board
and the layer for flying things.

Scene space: 1363 x 768, y up. The map strip is WIDTH wide; the buildings stand in two rows, and
their layers' rectangles are where a tap enters them.
"""
from kit import scenefile as sf
from kit.scenefile import layer
import buildings
import pieces
import village

W, H = 1363, 768
FONT = "fonts/system.ttf"
MAP = "game/P032_main"
SCENERY = f"{MAP}/scenery"
BACKDROP = f"{MAP}/village"

# building number: (layer name, tap rectangle (x, y, w, h), skeleton origin in the layer, skeleton scale)
FRONT_Y, BACK_Y = 50, 345
BUILDINGS = {
    9: ("room_Layer", (200, FRONT_Y, 290, 290), (145, 14), 1.0),
    1: ("food_Layer", (440, BACK_Y, 290, 300), (145, 14), 0.92),
    2: ("wash_Layer", (640, FRONT_Y, 290, 290), (134, 14), 0.86),
    3: ("makeup_Layer", (960, BACK_Y, 250, 300), (125, 14), 0.9),
    4: ("dress_Layer", (1120, FRONT_Y, 260, 290), (124, 14), 0.9),
    8: ("show_Layer", (1400, BACK_Y, 310, 360), (155, 60), 0.82),
    5: ("gamerun_Layer", (1560, FRONT_Y, 350, 290), (175, 20), 0.9),
    6: ("gamedig_Layer", (1900, BACK_Y, 330, 250), (175, 14), 0.95),
    7: ("gamejump_Layer", (2070, FRONT_Y, 560, 290), (280, 20), 1.0),
}
BACK_ROW = [1, 3, 8, 6]
FRONT_ROW = [9, 2, 4, 5, 7]


class Spine(sf.Node):
    ctype = "ZQSpineObjectData"

    def __init__(self, name, file, x=0, y=0, animation="", skin="", loop=True, **kw):
        super().__init__(name, x, y, JsonFile={"Type": "Normal", "Path": file}, Skin=skin, Animation=animation,
                         AutoPlay=bool(animation), Loop=loop, **kw)


class Label(sf.Node):
    ctype = "TextObjectData"

    def __init__(self, name, text, x=0, y=0, size=30, colour=(255, 255, 255), outline=(160, 90, 40), box=None, **kw):
        extra = dict(LabelText=text, FontSize=size, FontResource={"Type": "Normal", "Path": FONT},
                     CColor={"R": colour[0], "G": colour[1], "B": colour[2]},
                     HorizontalAlignmentType="HT_Center", VerticalAlignmentType="VT_Center")
        if outline:
            extra.update(OutlineEnabled=True, OutlineColor={"R": outline[0], "G": outline[1], "B": outline[2]}, OutlineSize=3)
        if box:
            extra.update(IsCustomSize=True)
        super().__init__(name, x, y, size=box or (0, 0), **extra, **kw)


def sprite(name, image, x, y, anchor=(0.5, 0.5), scale=1, **kw):
    return sf.Sprite(name, image, x, y, anchor=anchor, scale=(scale, scale), **kw)


def thing(name, kind, x, y, scale=1):
    """A piece of scenery standing with its foot at (x, y)."""
    return sprite(name, f"{SCENERY}/{kind}.png", x, y, village.foot(kind), scale)


def building_layer(number):
    name, (x, y, w, h), (sx, sy), s = BUILDINGS[number]
    file = buildings.BUILDINGS[number][0]
    node = layer(name, x, y, (w, h))
    if number == 8:
        still = f"{MAP}/architecture_show.png"
        node.add(sprite("architecture", still, sx, sy, pieces.anchor_of(still), s))
    node.add(Spine("room", f"game/skeleton/P032_main/{file}/{file}.json", sx, sy, "aniIdle01", scale=(s, s), anchor=(0, 0)))
    if number == 8:
        node.add(sprite("_lock", f"{MAP}/lock.png", sx, sy + 66))
        bw, bh = pieces.size_of(f"{MAP}/star_bar_off.png")
        star = layer("star", sx, 26, (bw, bh), anchor=(0.5, 0.5))
        star.add(sprite("frame", f"{MAP}/star_bar_off.png", bw / 2, bh / 2),
                 Label("star_num", "0/3", bw / 2 + 26, bh / 2 - 1, 30, (255, 255, 255), (185, 121, 29)))
        node.add(star)
    return node


def map_layer():
    width = village.WIDTH
    scale_layer = layer("scale_layer", 0, 0, (width, H))
    backdrop = layer("backdrop", 0, 0, (width, H))
    for i in range(village.TILE_COUNT):
        backdrop.add(sprite(f"bg_{i + 1:02d}", f"{BACKDROP}/bg_{i + 1:02d}.png", -village.BLEED + i * village.TILE, 0, (0, 0)))
    clouds = layer("clouds", 0, 0, (width, H))
    for i, (x, y, s) in enumerate(((520, 690, 0.8), (1180, 716, 0.6), (1900, 680, 0.9), (2560, 708, 0.7))):
        clouds.add(sprite(f"cloud_{i + 1}", f"{SCENERY}/cloud.png", x, y, scale=s))
    back = layer("scenery_back", 0, 0, (width, H))
    gy = H - village.BACK_GROUND + 24
    for i, (kind, x, s) in enumerate((("tree_pine", 320, 0.9), ("tree_round", 850, 0.85), ("tree_peach", 1300, 0.8), ("tree_pine", 1800, 0.8),
                                      ("tree_round", 2310, 0.9), ("tree_pine", 2480, 0.75), ("tree_peach", 2650, 0.9), ("bush", 2390, 0.8))):
        back.add(thing(f"back_{i + 1:02d}", kind, x, gy, s))
    arch = layer("architecture_layer", 0, 0, (width, H))
    arch.add(thing("tree", "tree_peach", 2560, gy - 30, 1.0))
    for number in BACK_ROW:
        arch.add(building_layer(number))
    mid = layer("scenery_mid", 0, 0, (width, H))
    for i, (kind, x, y) in enumerate((("fence", 560, 300), ("bush", 940, 330), ("flowers_pink", 1440, 330), ("bush", 2000, 318),
                                      ("fence", 2260, 330), ("flowers_sky", 300, 350), ("bush", 1230, 330))):
        mid.add(thing(f"mid_{i + 1:02d}", kind, x, y))
    arch.add(mid)
    for number in FRONT_ROW:
        arch.add(building_layer(number))
    front = layer("scenery_front", 0, 0, (width, H))
    for i, (kind, x, y, s) in enumerate((("tree_round", 70, 24, 1.1), ("flowers_pink", 560, 8, 1), ("flowers_sky", 1010, 10, 1),
                                         ("flowers_pink", 1460, 6, 1), ("flowers_sky", 1960, 8, 1), ("tree_pine", 2730, 24, 1.1),
                                         ("bush", 2700, 6, 1))):
        front.add(thing(f"front_{i + 1:02d}", kind, x, y, s))
    return scale_layer.add(backdrop, clouds, back, arch, front)


def ui_layer():
    ui = layer("ui_layer", 0, 0, (W, H))
    rate = Spine("rategift", "game/skeleton/P032_main/rategift/rategift.json", 250, 470, "aniIdle", anchor=(0, 0))
    rate.add(sprite("close", f"{MAP}/rate/close.png", 52, 112), sprite("box", f"{MAP}/rate/box.png", 0, 60))
    gw, gh = pieces.size_of(f"{MAP}/ui/gold_bg.png")
    gold = layer("gold_layer", W - 20 - gw / 2, H - 20 - gh / 2, (gw, gh), anchor=(0.5, 0.5))
    gold.add(sprite("bg", f"{MAP}/ui/gold_bg.png", gw / 2, gh / 2), sprite("gold", "game/common/gold.png", 42, gh / 2),
             Label("number", "0", gw / 2 + 30, gh / 2, 34, (255, 255, 255), (130, 80, 20)))
    fw, fh = pieces.size_of(f"{MAP}/ui/head_frame.png")
    select = sprite("selectbutton", f"{MAP}/ui/head_frame.png", W - 20 - fw / 1.5, H - 20 - 1.38 * fh)
    select.add(sprite("head", f"{MAP}/head_icon/01.png", fw / 2, fh / 2))
    back = sprite("backButton", "game/common/back.png", 20 + 56, H - 20 - 56)
    return ui.add(rate, gold, select, back)


def prompt():
    w, h = pieces.size_of(f"{MAP}/prompt/window.png")
    ox, oy = 310, 200      # the window's drawing origin in its picture (from the lower left)
    p = layer("prompt", W / 2, H / 2 - 20, (w, h), anchor=(0.5, 0.5))
    p.add(sprite("window", f"{MAP}/prompt/window.png", 0, 0, (0, 0)),
          Label("text", "", ox, oy + 50, 34, (120, 70, 50), None, box=(460, 180)),
          layer("text_limited", ox, oy + 50, (460, 180), anchor=(0.5, 0.5)),
          sprite("buttonNo", f"{MAP}/prompt/no.png", ox - 120, oy - 118),
          sprite("buttonYes", "game/common/complete.png", ox + 120, oy - 118))
    return p


def reward_layer():
    w, h = pieces.size_of(f"{MAP}/sign/board.png")
    ox, oy = 480, 260
    r = layer("reward_layer", W / 2, H / 2 - 10, (w, h), anchor=(0.5, 0.5))
    r.add(sprite("board", f"{MAP}/sign/board.png", 0, 0, (0, 0)))
    spots = [(-345, 110), (-115, 110), (115, 110), (345, 110), (-300, -120), (-70, -120), (240, -120)]
    for day, (x, y) in enumerate(spots, 1):
        big = day == 7
        cw, ch = (300, 200) if big else (190, 200)
        c = layer(f"day{day:02d}", ox + x, oy + y, (cw, ch), anchor=(0.5, 0.5))
        ico = "game/common/reward.png" if big else f"{MAP}/sign/coins_{1 + (day - 1) // 2}.png"
        c.add(sprite("cell", f"{MAP}/sign/cell_big.png" if big else f"{MAP}/sign/cell.png", cw / 2, ch / 2),
              Label("day", f"{day}", cw / 2, ch - 28, 28, (255, 255, 255), (196, 122, 58)),
              sprite("ico", ico, cw / 2, ch / 2 + 4),
              Label("glod", "0", cw / 2, 30, 30, (255, 232, 120), (150, 90, 20)),
              sprite("get", f"{MAP}/sign/get.png", cw / 2 + 40, ch / 2 - 4, scale=0.8))
        r.add(c)
    return r


def dog_select():
    d = layer("dog_select", 0, 0, (W, H))
    d.add(sprite("panel", f"{MAP}/select/panel.png", W / 2, 320))
    for dog in range(1, 7):
        x = W / 2 + (dog - 3.5) * 160
        slot = layer(f"dog_{dog}", x, 130, (150, 400), anchor=(0.5, 0))
        room = "small_room_1" if dog == 1 else "small_room_0"
        button = "button" if dog == 1 else "button_off"
        # Only the dog's place: the game builds the rig there while the panel is open, so that
        # neither the preload nor the map holds six rigs' pictures for a closed panel.
        slot.add(sprite("room", f"{MAP}/select/{room}.png", 75, 230),
                 Spine("dog", f"game/skeleton/dog/dog{dog:02d}.json", 75, 112, "aniIdle", f"dog{dog:02d}", scale=(0.26, 0.26), anchor=(0, 0),
                       LayoutOnly=True),
                 sprite("button", f"{MAP}/select/{button}.png", 75, 50))
        d.add(slot)
    return d


def scene():
    s = sf.Scene("P032_main", W, H)
    s.root.add(map_layer(), ui_layer(), prompt(), dog_select(), reward_layer(), layer("action_layer", 0, 0, (W, H)))
    return s


def write(out):
    import os
    scene().write(os.path.join(out, "game/json/P032_main.json"))


def images():
    """Every picture the scene file names that this part draws."""
    return sorted(set(pieces.PICTURES) | {f"{SCENERY}/{k}.png" for k in village.FURNITURE}
                  | {f"{BACKDROP}/bg_{i + 1:02d}.png" for i in range(village.TILE_COUNT)})
