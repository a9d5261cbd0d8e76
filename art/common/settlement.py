"""The end-of-game gold popup that the race, the digging game and the jumping game share.

Each of those games calls `add_settlement(parent, icons)` while building its scene file; that puts
the popup's layer "settlement" under `parent` (the scene file's root). The tally's code binds to
it by these names:

    settlement            layer of the design size, anchored at its centre (it grows in from 0)
      act_layer           full-screen layer, first child, so every other widget lies above it
      board               the cream board behind the rows (a picture, no code reads it)
      stage_01 ...        one layer a result row, in child order, each holding exactly
                          icon, rank_num, line, coin, coin_num
      bar_all             the totals: "01" plain, "02" with the "double" button; each has an
                          "icon" holding the label "total"
      back                the round button that closes the offer

The pictures are drawn once here, under game/common/settlement/, by `pictures(out)`; the row
icons are chosen by each game from ICONS (or passed as paths of its own, with their sizes).
"""
import os

from kit import render, palette
from kit import scenefile as sf
from kit.shapes import part, rounded_box, gloss, star, circle_path, stroke, dots, polygon, at, fluff

ROOT = "game/common/settlement"
W, H = 1363, 768
FONT = "fonts/system.ttf"
COIN = "game/common/gold.png"
COIN_SIZE = (68, 68)

BOARD, BOARD_SIZE = f"{ROOT}/board.png", (800, 600)
LINE, LINE_SIZE = f"{ROOT}/line.png", (170, 20)
PLATE, PLATE_SIZE = f"{ROOT}/total.png", (260, 96)
DOUBLE, DOUBLE_SIZE = f"{ROOT}/double.png", (168, 104)
BACK, BACK_SIZE = f"{ROOT}/back.png", (104, 104)
ICON_SIZE = (92, 92)
# Row pictures by meaning; a game picks the ones whose meaning its rows have.
ICONS = {name: f"{ROOT}/icon_{name}.png" for name in ("rank", "time", "hit", "bone", "star", "step")}

CENTRE = (W / 2, 396)
ROW_TOP, ROW_BOTTOM = 560, 318       # centres of the first and last row at most
ROW_STEP = 92
TOTAL_Y = 205
# Row columns (x in the popup's space): icon, number, dotted line, coin, gold.
COLUMNS = (402, 528, 675, 820, 940)
LABEL_OUTLINE = ((133, 70, 22), 4)

BROWN, CREAM, GOLD = "#a9773f", "#fff4e2", "#ffd34e"


# --- Pictures ---

def _board():
    w, h = BOARD_SIZE
    body = part(rounded_box(-w / 2 + 10, -h / 2 + 30, w - 20, h - 40, 56), CREAM, "#f4dfc0", "#a9773f",
                f'<path d="{rounded_box(-w / 2 + 40, -h / 2 + 70, w - 80, h - 200, 36)}" fill="#fdebd0"/>', width=8, off=(-10, -14))
    # a garland of little flags along the top and a star badge: the popup is a celebration
    flags = "".join(part(polygon([(x - 22, -h / 2 + 40), (x + 22, -h / 2 + 40), (x, -h / 2 + 78)]), c, None, None, width=3)
                    for x, c in zip(range(-300, 320, 60), palette.BRIGHT * 2))
    cord = stroke(f"M{-w / 2 + 30} {-h / 2 + 40}H{w / 2 - 30}", "#a9773f", 4)
    badge = part(star(0, -h / 2 + 40, 46), GOLD, "#f7b733", "#b9791d", gloss(-12, -h / 2 + 26, 10, 6, 0.6), width=5, off=(-3, -7))
    return body + cord + flags + badge


def _line():
    w, h = LINE_SIZE
    return dots([(x, 0) for x in range(-w // 2 + 10, w // 2 - 4, 20)], 5, "#d7b98f")


def _plate():
    w, h = PLATE_SIZE
    return part(rounded_box(-w / 2 + 6, -h / 2 + 6, w - 12, h - 12, 38), "#ffb347", "#f08c2a", "#9a5318",
                gloss(-40, -h / 2 + 22, 70, 9, 0.45), width=6, off=(0, -8))


def _double():
    w, h = DOUBLE_SIZE
    screen = part(rounded_box(-w / 2 + 6, -h / 2 + 6, w - 12, h - 12, 26), "#ff6f91", None, None,
                  gloss(-30, -h / 2 + 20, 44, 8, 0.45), width=6, off=(0, -8))
    play = '<path d="M-56 -22L-20 0L-56 22Z" fill="#fff" stroke="#fff" stroke-width="8" stroke-linejoin="round"/>'
    coins = "".join(at(x, y, part(circle_path(0, 0, 20), GOLD, "#f7b733", "#b9791d",
                                  part(star(0, 1, 10), "#fff2a8", "#ffe27a", "#c98a1d", width=2), width=4, off=(-2, -3)))
                    for x, y in ((22, 8), (44, -10)))
    return screen + play + coins


def _back():
    r = BACK_SIZE[0] / 2 - 6
    tick = "<path d='M-22 0L-6 16L24 -16' fill='none' stroke='#fff' stroke-width='12' stroke-linecap='round' stroke-linejoin='round'/>"
    return part(circle_path(0, 0, r), "#8fdc5e", None, None, gloss(-8, -r * 0.64, r * 0.56, r * 0.22), width=5, off=(0, -r * 0.18)) + tick


def _disc(colour, inner):
    return part(circle_path(0, 0, 40), colour, None, None, gloss(-10, -26, 18, 7, 0.45) + inner, width=5, off=(0, -6))


def _icon(name):
    if name == "rank":      # a gold cup
        cup = (part("M-22 -26H22Q22 4 0 8Q-22 4 -22 -26Z", GOLD, "#f7b733", "#b9791d", gloss(-9, -16, 5, 8, 0.6), width=4)
               + part("M-6 8H6V18H-6Z", GOLD, "#f7b733", "#b9791d", width=3)
               + part(rounded_box(-16, 17, 32, 10, 3), "#c98757", None, None, width=3)
               + stroke("M-22 -20Q-34 -18 -24 -4M22 -20Q34 -18 24 -4", "#b9791d", 4))
        return _disc("#6c8cff", cup)
    if name == "time":      # a clock face
        face = (part(circle_path(0, 0, 27), "#ffffff", "#eef3ff", "#2e5f9e", width=4)
                + stroke("M0 0V-17M0 0L12 8", "#2e5f9e", 5) + dots([(0, 0)], 4, "#ff5a5a"))
        return _disc("#63c7f7", face)
    if name == "hit":       # a bump: the barrier with a crack
        bar = (part(rounded_box(-28, -14, 56, 16, 5), "#ff5a5a", None, None, "".join(f'<rect x="{x}" y="-14" width="10" height="16" fill="#fff"/>' for x in (-16, 4)), width=3)
               + stroke("M-20 2V22M20 2V22", "#7a4a36", 6) + stroke("M-4 -24L4 -16L-2 -10", "#fff", 4))
        return _disc("#ff9f43", bar)
    if name == "bone":
        bone = part("M-20 -6H20A8 8 0 1 1 24 -18A8 8 0 1 1 30 -2A8 8 0 1 1 24 14A8 8 0 1 1 20 6H-20A8 8 0 1 1 -24 14A8 8 0 1 1 -30 -2A8 8 0 1 1 -24 -18A8 8 0 1 1 -20 -6Z",
                    "#fff4e2", "#efdcc0", "#a9773f", width=4)
        return _disc("#c98757", bone)
    if name == "star":
        return _disc("#a77bf3", part(star(0, 2, 26), GOLD, "#f7b733", "#b9791d", gloss(-7, -8, 6, 4, 0.6), width=4))
    # "step": a stepping stone over water
    stone = (stroke("M-30 16Q-20 10 -10 16T10 16T30 16", "#ffffff", 4)
             + part(fluff([(-24, 4), (-12, -12), (12, -14), (26, 2), (0, 10)], 0), "#c0c6d6", None, None, width=4))
    return _disc("#4fd1c5", stone)


PICTURES = [(BOARD, _board, BOARD_SIZE), (LINE, _line, LINE_SIZE), (PLATE, _plate, PLATE_SIZE),
            (DOUBLE, _double, DOUBLE_SIZE), (BACK, _back, BACK_SIZE)] + [
    (path, (lambda name=name: _icon(name)), ICON_SIZE) for name, path in ICONS.items()]


def draw(out, path):
    for p, fn, (w, h) in PICTURES:
        if p == path:
            render.save_png(render.render(fn(), (-w / 2, -h / 2, w, h)), os.path.join(out, p))
            return
    raise KeyError(path)


def add_tasks(part_):
    """Adds one build task a picture to an art part (the common part builds them)."""
    for p, _, _ in PICTURES:
        part_.add(draw, p, outputs=[p], deps=[os.path.abspath(__file__)])


# --- The layer ---

def _sprite(name, image, size, x, y, **kw):
    return sf.Sprite(name, image, x, y, anchor=(0.5, 0.5), size=size, **kw)


def _label(name, text, x, y, size=40, colour=(255, 255, 255)):
    return sf.Text(name, text, x, y, font=FONT, size=size, colour=colour, outline=LABEL_OUTLINE)


def _row(n, y, icon, icon_size):
    row = sf.Layer(f"stage_{n:02d}", 0, y, anchor=(0, 0), size=(0, 0))
    ix, nx, lx, cx, gx = COLUMNS
    return row.add(_sprite("icon", icon, icon_size, ix, 0),
                   _label("rank_num", "0", nx, 0, 44, (255, 246, 216)),
                   _sprite("line", LINE, LINE_SIZE, lx, 0),
                   _sprite("coin", COIN, COIN_SIZE, cx, 0),
                   _label("coin_num", "0", gx, 0, 40))


def _total(name, x, with_double):
    variant = sf.Layer(name, 0, TOTAL_Y, anchor=(0, 0), size=(0, 0))
    pw, ph = PLATE_SIZE
    icon = _sprite("icon", PLATE, PLATE_SIZE, x, 0)
    icon.add(_sprite("coin", COIN, COIN_SIZE, 48, ph / 2),
             _label("total", "0", pw / 2 + 34, ph / 2, 46))
    variant.add(icon)
    if with_double:
        variant.add(_sprite("double", DOUBLE, DOUBLE_SIZE, x + pw / 2 + DOUBLE_SIZE[0] / 2 + 30, 0))
    return variant


def add_settlement(parent, icons, name="settlement"):
    """Adds the popup's layer to `parent` (a node of the scene file's root) and returns it.
    `icons` lists one row picture per row, in order: a key of ICONS, or (path, (w, h))."""
    rows = [(ICONS[i], ICON_SIZE) if isinstance(i, str) else i for i in icons]
    layer = sf.Layer(name, *CENTRE, anchor=(0.5, 0.5), size=(W, H))
    # wide enough for the widest screen, so a tap anywhere makes the count quick
    layer.add(sf.Layer("act_layer", -(1792 - W) / 2, -(1024 - H) / 2, anchor=(0, 0), size=(1792, 1024)))
    layer.add(_sprite("board", BOARD, BOARD_SIZE, W / 2, H / 2 + 8))
    step = min(ROW_STEP, (ROW_TOP - ROW_BOTTOM) / max(1, len(rows) - 1))
    middle = (ROW_TOP + ROW_BOTTOM) / 2
    first = middle + step * (len(rows) - 1) / 2
    for i, (icon, size) in enumerate(rows):
        layer.add(_row(i + 1, first - i * step, icon, size))
    bar = sf.Layer("bar_all", 0, 0, anchor=(0, 0), size=(0, 0))
    bar.add(_total("01", W / 2, False), _total("02", W / 2 - (DOUBLE_SIZE[0] + 30) / 2, True))
    layer.add(bar)
    layer.add(_sprite("back", BACK, BACK_SIZE, W / 2 + BOARD_SIZE[0] / 2 - 40, H / 2 + BOARD_SIZE[1] / 2 - 70))
    parent.add(layer)
    return layer


# --- A check the games' asset tests share ---

def check(testcase, root, rows):
    """Asserts that the scene file root `root` (a dict) holds a popup of `rows` rows that the tally
    can bind to."""
    kids = {c["Name"]: c for c in root.get("Children", [])}
    testcase.assertIn("settlement", kids)
    pop = kids["settlement"]
    kinds = [c["Name"] for c in pop["Children"]]
    testcase.assertEqual(kinds[0], "act_layer")
    stages = [c for c in pop["Children"] if "stage" in c["Name"]]
    testcase.assertEqual(len(stages), rows)
    for s in stages:
        names = [c["Name"] for c in s["Children"]]
        testcase.assertEqual(names, ["icon", "rank_num", "line", "coin", "coin_num"])
    bar = {c["Name"]: c for c in pop["Children"]}["bar_all"]
    variants = {c["Name"]: c for c in bar["Children"]}
    testcase.assertEqual(list(variants), ["01", "02"])
    doubles = [v for v in variants.values() if any(c["Name"] == "double" for c in v["Children"])]
    testcase.assertEqual(len(doubles), 1)
    for v in variants.values():
        icon = {c["Name"]: c for c in v["Children"]}["icon"]
        testcase.assertIn("total", [c["Name"] for c in icon["Children"]])
    testcase.assertIn("back", kinds)
