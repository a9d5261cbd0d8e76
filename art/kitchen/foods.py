"""The ten foods of the kitchen, each drawn once in its own SVG space (y down, about 130 units
across, centred on the origin) and cut into the pieces the scene file places:

- foods 1 to 6 are one piece, the part the dog bites;
- foods 7 to 10 have a part the dog bites and a leftover it leaves (bone, stick, rind, husk),
  which is thrown away when the rest is eaten.

Every piece is rendered at one pixel a unit into its own box; the box's centre is where the
piece's sprite stands in the food layer (in scene space: x, -y). `grip` is the point that sits
under the finger while the food is carried; it lies below the bitten part, so the finger never
hides the bite, and on the leftover for the two-piece foods.
"""
from kit import palette
from kit.shapes import part, fluff, circle_path, ellipse_path, rounded_box, stroke, dots, gloss, polygon, n, smooth
from kit import shapes


def at(x, y, s, markup, rotate=0):
    """markup moved to (x, y), scaled by s and turned by `rotate` degrees."""
    return shapes.at(x, y, markup, s, rotate)

ROOT = "game/P001_food"
ICON_SIZE = 104


def _bone_path():
    return ("M-34 -13H34C34 -46 76 -42 72 -14Q70 -4 62 0Q70 4 72 14C76 42 34 46 34 13H-34C-34 46 -76 42 -72 14"
            "Q-70 4 -62 0Q-70 -4 -72 -14C-76 -42 -34 -46 -34 -13Z")


def biscuit():
    """A baked bone-shaped dog biscuit with docker holes."""
    holes = dots([(-40, -4), (-20, 4), (0, -4), (20, 4), (40, -4)], 4.2, "#b97a3c", 0.8)
    body = part(_bone_path(), "#f2c27e", "#dca15d", "#8f5a2b", holes + gloss(-30, -26, 22, 6, 0.45), width=5, off=(-3, -8))
    return at(0, 0, 0.86, body, rotate=-32)


def donut():
    icing = fluff([(0, -50), (50, -22), (44, 14), (0, 26), (-44, 14), (-50, -22)], 30)
    sprinkles = "".join(stroke(d, c, 5) for d, c in (
        ("M-34 -14l8 -6", "#fff"), ("M22 -28l9 3", "#6fd3ff"), ("M28 6l8 -5", "#ffe066"),
        ("M-22 10l9 3", "#8fdc5e"), ("M-10 -33l8 -2", "#fff"), ("M8 14l8 4", "#a77bf3"), ("M36 -18l4 8", "#fff")))
    ring = ellipse_path(0, 0, 52, 46)
    body = part(ring, "#f3bd74", "#d9964d", "#94502a",
                f'<path d="{icing}" fill="#ff8fb5"/><path d="{icing}" fill="#ff6fa0" transform="translate(3 5)" opacity=".35"/>'
                + sprinkles + gloss(-22, -30, 18, 6, 0.5), 5, (-3, -7))
    hole = '<ellipse cy="-7" rx="15" ry="10" fill="#fff" stroke="#94502a" stroke-width="4"/>'
    # the hole is painted white, not cut: the picture stays one solid piece for the bites
    return at(0, 4, 1.18, body + hole)


def cupcake():
    cup = part("M-38 2H38L28 48H-28Z", "#7fd6d0", "#52b4b6", "#2f7c86",
               '<path d="M-18 2l4 46M0 2v46M18 2l-4 46" stroke="#52b4b6" stroke-width="4"/>', 5, (-6, 0))
    cream = part(fluff([(-42, 0), (-28, -28), (0, -40), (28, -28), (42, 0), (0, 8)], 32), "#fffaf0", "#f6dcc4", "#b0805a",
                 dots([(-20, -14), (12, -24), (22, -6), (-4, -4)], 2.6, "#ff8fb5"), 5, (-3, -6))
    cherry = ('<path d="M2 -58Q8 -72 18 -76" fill="none" stroke="#5d8a3a" stroke-width="4" stroke-linecap="round"/>'
              '<circle cy="-50" r="12" fill="#f5486a" stroke="#a02844" stroke-width="4"/><circle cx="-4" cy="-54" r="3.5" fill="#fff"/>')
    return at(0, 12, 1.0, cup + cream + cherry)


def pizza():
    slice_ = "M-50 -44Q0 -62 50 -44L6 58Q0 64 -6 58Z"
    toppings = ("".join(part(circle_path(x, y, r), "#e8483f", "#c4302c", "#8a2020", width=3)
                          for x, y, r in ((-18, -20, 11), (18, -12, 10), (0, 18, 9), (2, -42, 8)))
                + "".join(stroke(f"M{x} {y}l7 -4", "#5fb842", 5) for x, y in ((-30, -36), (26, -34), (-8, 0), (10, 34))))
    cheese = part(slice_, "#ffd34e", "#f7b733", "#b9791d", toppings, 5, (-6, -8))
    crust = part("M-56 -46Q0 -66 56 -46Q58 -36 50 -30Q0 -48 -50 -30Q-58 -36 -56 -46Z", "#e9a45a", "#cf8440", "#8f5025",
                 gloss(-20, -52, 16, 3, 0.5), 5, (-2, -4))
    return at(0, -2, 0.98, cheese + crust)


def burger():
    bun_top = part("M-56 -6Q-58 -54 0 -56Q58 -54 56 -6Z", "#f0a24e", "#d7843a", "#8f4f22",
                   dots([(-28, -34), (-6, -44), (18, -36), (32, -22), (-34, -16), (6, -24)], 3.2, "#fff4d6") + gloss(-22, -42, 18, 6, 0.5),
                   5, (-3, -6))
    lettuce = part("M-60 -6Q-50 8 -40 -2Q-30 10 -20 -2Q-10 10 0 -2Q10 10 20 -2Q30 10 40 -2Q50 8 60 -6L58 6H-58Z",
                   "#8fdc5e", "#69bf45", "#37782b", width=4)
    cheese = part("M-54 4H54L40 20L30 10L16 24L2 10H-54Z", "#ffd34e", "#f7b733", "#b9791d", width=4)
    patty = part(rounded_box(-54, 8, 108, 24, 12), "#8a4b2a", "#6d3720", "#45210f",
                 stroke("M-36 18h10M-8 22h12M22 16h10", "#a86440", 4), 5, (-2, -4))
    bun_low = part("M-52 30H52Q52 52 30 54H-30Q-52 52 -52 30Z", "#f0a24e", "#d7843a", "#8f4f22", width=5)
    return at(0, 2, 1.0, bun_low + patty + cheese + lettuce + bun_top)


def apple():
    body = part("M0 -30C-24 -52 -60 -34 -56 2C-52 38 -26 60 0 48C26 60 52 38 56 2C60 -34 24 -52 0 -30Z",
                "#ff5a5a", "#e03c44", "#8a1f2c", gloss(-26, -22, 12, 18, 0.5, -20), 5, (-5, -8))
    stem = stroke("M0 -30Q2 -46 8 -54", "#7a4a2a", 7)
    leaf = part("M6 -46Q24 -66 44 -58Q34 -38 6 -46Z", "#8fdc5e", "#69bf45", "#37782b", stroke("M10 -47Q26 -54 38 -56", "#69bf45", 2.5), 4)
    return at(0, 6, 1.08, body + stem + leaf)


# Two-piece foods: (bitten part, leftover) in one space, so the pieces fit together.

def drumstick():
    bone = (part("M6 10L44 48", "#fffaf0", width=0) +
            stroke("M4 8L44 48", "#8a6a56", 20) + stroke("M4 8L44 48", "#fffaf0", 12)
            + part(circle_path(44, 58, 11), "#fffaf0", "#eadfcc", "#8a6a56", width=4)
            + part(circle_path(55, 46, 11), "#fffaf0", "#eadfcc", "#8a6a56", width=4))
    meat = part(fluff([(-46, -38), (-10, -60), (30, -40), (36, -6), (14, 22), (-24, 20), (-52, -8)], 22, 0.35),
                "#eb9a45", "#c9742f", "#7a3a16",
                stroke("M-30 -30q12 -8 24 -4M-8 -6q12 -6 22 2M-34 0q8 -4 16 0", "#f0a85e", 5) + gloss(-24, -42, 16, 6, 0.45),
                5, (-4, -7))
    return meat, bone


def skewer():
    stick = stroke("M0 -66V70", "#8f5a2b", 12) + stroke("M0 -66V70", "#e2b07a", 6)
    chunks = (part(rounded_box(-26, -56, 52, 30, 10), "#a0542e", "#82401f", "#4e220f", stroke("M-14 -44h10M6 -40h8", "#c07446", 4), 4)
              + part(rounded_box(-24, -24, 48, 24, 9), "#ff5a5a", "#e03c44", "#8a1f2c", gloss(-10, -18, 10, 3, 0.5), 4)
              + part(rounded_box(-26, 2, 52, 30, 10), "#a0542e", "#82401f", "#4e220f", stroke("M-12 12h10M6 18h8", "#c07446", 4), 4)
              + part(rounded_box(-22, 34, 44, 20, 8), "#8fdc5e", "#69bf45", "#37782b", width=4))
    return chunks, stick


def watermelon():
    rind = part("M-62 -24Q0 -10 62 -24Q60 46 0 50Q-60 46 -62 -24Z", "#5fb842", "#44963a", "#275d22",
                stroke("M-48 24Q0 46 48 24", "#8fdc5e", 4), 5, (0, -6))
    rind += '<path d="M-56 -22Q0 -8 56 -22Q50 40 0 44Q-50 40 -56 -22Z" fill="#eaf8c8"/>'
    flesh = part("M-54 -22Q0 -8 54 -22Q48 34 0 38Q-48 34 -54 -22Z", "#ff5a6e", "#e8405a", "#9a2436",
                 "".join(f'<ellipse cx="{x}" cy="{y}" rx="3" ry="5" fill="#3a2230" transform="rotate({r} {x} {y})"/>'
                         for x, y, r in ((-30, -6, -20), (-10, 4, -8), (10, 4, 8), (30, -6, 20), (-18, 18, -12), (18, 18, 12), (0, 24, 0)))
                 + '<path d="M-52 -20Q0 -6 52 -20" fill="none" stroke="#fff4f0" stroke-width="5"/>', 4, (0, 5))
    return flesh, rind


def corn():
    kernels = "".join(f'<ellipse cx="{x}" cy="{y}" rx="6" ry="5" fill="#ffe066" stroke="#d9a521" stroke-width="1.6"/>'
                      for y in range(-54, 34, 10) for x in ((-16, -4, 8, 20) if y % 20 else (-22, -10, 2, 14, 26)))
    cob = part("M0 -66C28 -66 34 -30 30 10C28 36 -28 36 -30 10C-34 -30 -28 -66 0 -66Z", "#ffd34e", "#f7b733", "#b9791d",
               kernels + gloss(-12, -40, 7, 16, 0.5), 5, (-4, -6))
    husk = (part("M-8 20Q-40 30 -42 66Q-16 58 4 44Z", "#8fdc5e", "#69bf45", "#37782b", width=4)
            + part("M8 20Q40 30 42 66Q16 58 -4 44Z", "#7ccf4e", "#5fb842", "#37782b", width=4)
            + part("M-10 30Q0 50 10 30L6 68H-6Z", "#a5e08a", "#8fdc5e", "#37782b", width=4))
    return cob, husk


SINGLE = {1: biscuit, 2: donut, 3: cupcake, 4: pizza, 5: burger, 6: apple}
DOUBLE = {7: drumstick, 8: skewer, 9: watermelon, 10: corn}
NAMES = {1: "biscuit", 2: "donut", 3: "cupcake", 4: "pizza", 5: "burger", 6: "apple",
         7: "drumstick", 8: "skewer", 9: "watermelon", 10: "corn"}

# Pixel boxes (x, y, w, h) in each food's own space: the full picture of the bitten part, the
# leftover's, and the grip.
BITTEN_BOX = {n: (-66, -66, 132, 132) for n in SINGLE}
BITTEN_BOX.update({7: (-64, -66, 108, 96), 8: (-32, -60, 64, 118), 9: (-69, -33, 138, 82), 10: (-48, -90, 96, 140)})
LEFT_BOX = {7: (-10, -4, 80, 80), 8: (-10, -72, 20, 148), 9: (-79, -37, 158, 102), 10: (-60, 17, 120, 76)}
GRIP = {n: (0, 40) for n in SINGLE}
GRIP.update({7: (44, 52), 8: (0, 64), 9: (0, 48), 10: (0, 72)})
# The flat foods are drawn larger, so that the brush needs more than one bite for them too.
SCALE = {9: 1.15, 10: 1.25}


def bitten_path(n):
    if n in SINGLE:
        return f"{ROOT}/food/type01/type01_{n:02d}.png"
    return f"{ROOT}/food/type02/type{n:02d}.png"


def leftover_path(n):
    return f"{ROOT}/food/type02/type{n:02d}_02.png"


def icon_path(n):
    return f"{ROOT}/icon/food{n:02d}.png"


def gift_icon_path(n):
    """The food as a prize: the gift box, the map's deliveries and the dog show show it."""
    return f"{ROOT}/food/ico/type_ico{n:02d}.png"


def markup(n):
    """(bitten, leftover) markup of food n; the leftover is '' for one-piece foods."""
    if n in SINGLE:
        return SINGLE[n](), ""
    bitten, left = DOUBLE[n]()
    s = SCALE.get(n, 1)
    return at(0, 0, s, bitten), at(0, 0, s, left)


def whole(n):
    """The whole food, leftover under the bitten part."""
    bitten, left = markup(n)
    return left + bitten


def centre(box):
    x, y, w, h = box
    return x + w / 2, y + h / 2
