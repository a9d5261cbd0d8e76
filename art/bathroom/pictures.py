"""Every picture of the bathroom, by file: the backdrop, the tub, the tools, the gels and
perfumes with their icons, the foam, the bubbles, the flea window for each dog and the textures
of the particles. Each entry is SVG markup (y down, centred on the origin unless its box says
otherwise) and the box it is rendered in."""
import os

from kit import render, palette
from kit.shapes import part, flat, rounded_box, gloss, shadow, stroke, circle_path, ellipse_path, fluff, heart, star
from kit import shapes
from care import propbox

ROOT = "game/P002_wash"
BOX_BLUE = "#7cc7f2"
BACKGROUND = f"{ROOT}/background.png"
BOX_DOWN, BOX_UP, BOX_BACK = f"{ROOT}/box/box_down.png", f"{ROOT}/box/box_up.png", f"{ROOT}/box/box_back.png"
TILE, BADGE = f"{ROOT}/box/tile.png", f"{ROOT}/box/badge.png"
TUB_BACK, TUB_FRONT, TUB_BACK_AUTHORED = f"{ROOT}/bathtub02.png", f"{ROOT}/bathtub01.png", f"{ROOT}/bathtub03.png"
SHOWER, BALL, BRUSH, DRIER, TOWEL = (f"{ROOT}/prop/water.png", f"{ROOT}/prop/washball.png", f"{ROOT}/prop/brush.png",
                                     f"{ROOT}/prop/drier.png", f"{ROOT}/prop/towel.png")
BUBBLE, TUB_BUBBLE, FOAM = f"{ROOT}/bubble.png", f"{ROOT}/tubbubble.png", f"{ROOT}/foam.png"
FLEA_ICON, COUNTER = f"{ROOT}/flea_icon.png", f"{ROOT}/counter.png"
DROP, SPARK, MIST, PUFF, WIND = ("particles/P002_drop.png", "particles/P002_spark.png", "particles/P002_mist.png",
                                 "particles/P002_puff.png", "particles/P002_wind.png")

GELS = ["#ff7eb0", "#7fd0ff", "#9be36a", "#ffc84a", "#c59bff", "#ff9a6a"]
PERFUMES = ["#ff8fc8", "#8ed8ff", "#b6f07a", "#ffd166", "#c8a2ff", "#ff9f80"]
# The fur behind the fleas, one a dog: shiba, poodle, husky, brown, beagle, spotted.
FURS = [("#f6b35c", "#fbd39a"), ("#fbf1ea", "#ffffff"), ("#a9b6c8", "#d6dee9"), ("#c58a5a", "#e0b68c"),
        ("#eea860", "#fff1dc"), ("#f4f4f8", "#ffffff")]
WINDOW_W, WINDOW_H = 420, 300


def gel(n):
    return f"{ROOT}/prop/bathfoam/bathfoam{n:02d}.png"


def gel_icon(n):
    return f"{ROOT}/prop/bathfoam/ico{n:02d}.png"


def gift_icon(n):
    """The gel as a prize: the gift box and the dog show's popup show it."""
    return f"{ROOT}/prop/bathfoam/icon/{n}.png"


def blob(n):
    return f"{ROOT}/prop/pop/pop{n:02d}.png"


def perfume_icon(n):
    return f"{ROOT}/prop/perfume/ico{n:02d}.png"


def window(n):
    return f"{ROOT}/pipup_back{n:02d}.png"


# --- The backdrop ---

LEFT, WIDTH, H = -214.5, 1792, 768
FLOOR = 560


def _backdrop():
    s = (f'<rect x="{LEFT}" width="{WIDTH}" height="{FLOOR}" fill="#d9f1fb"/>')
    # square wall tiles, pale with a soft grout
    s += "".join(f'<path d="M{x} 0V{FLOOR}" stroke="#c3e6f5" stroke-width="3"/>' for x in range(-200, 1600, 72))
    s += "".join(f'<path d="M{LEFT} {y}H{LEFT + WIDTH}" stroke="#c3e6f5" stroke-width="3"/>' for y in range(40, FLOOR, 72))
    s += f'<rect x="{LEFT}" y="300" width="{WIDTH}" height="26" fill="#9ed8f0"/><rect x="{LEFT}" y="304" width="{WIDTH}" height="6" fill="#fff" opacity=".5"/>'
    s += f'<rect x="{LEFT}" y="{FLOOR}" width="{WIDTH}" height="{H - FLOOR}" fill="#f3e9f7"/>'
    s += "".join(f'<path d="M{681 + i * 110} {FLOOR}L{681 + i * 190} {H}" stroke="#e3d3ec" stroke-width="3"/>' for i in range(-14, 15))
    s += "".join(f'<path d="M{LEFT} {y}H{LEFT + WIDTH}" stroke="#e3d3ec" stroke-width="3"/>' for y in (612, 682))
    s += f'<rect x="{LEFT}" y="{FLOOR - 8}" width="{WIDTH}" height="12" fill="#c7b2d6"/>'
    # a round mirror, a towel rail with a striped towel, a little shelf with bottles and a duck
    mirror = (part(circle_path(0, 0, 110), "#bfe9ff", "#a6dcf7", "#5aa7cf",
                   '<path d="M-60 -40L-20 -80M-50 10L30 -70" stroke="#fff" stroke-width="14" stroke-linecap="round" opacity=".6"/>', 12, (0, 0)))
    s += shapes.at(190, 175, mirror)
    rail = f'<rect x="950" y="150" width="260" height="14" rx="7" fill="#d0d6e2"/><circle cx="950" cy="157" r="12" fill="#b6bfcf"/><circle cx="1210" cy="157" r="12" fill="#b6bfcf"/>'
    towel = part("M990 150H1170V320Q1080 336 990 320Z", "#ffb3c8", "#f48fac", "#d2708f",
                 "".join(f'<rect x="990" y="{y}" width="180" height="12" fill="#fff" opacity=".55"/>' for y in (250, 276)), 5, (-10, 0))
    s += rail + towel
    shelf = f'<rect x="420" y="214" width="240" height="16" rx="6" fill="#f7d7a8"/><rect x="420" y="226" width="240" height="8" fill="#e2b67f"/>'
    bottles = "".join(part(rounded_box(x, 214 - h, 34, h, 10), c, None, None, gloss(x + 10, 214 - h + 14, 5, 10, .5), 4, (-6, 0))
                      for x, h, c in ((440, 70, "#ff9ec4"), (484, 52, "#8ed8ff"), (528, 84, "#b6f07a")))
    duck = (part(ellipse_path(620, 196, 26, 18), "#ffd84d", "#f5b92e", "#c98c1d", width=4, off=(-5, -4))
            + part(circle_path(604, 174, 14), "#ffd84d", "#f5b92e", "#c98c1d", width=4, off=(-3, -3))
            + '<path d="M588 176L576 180L588 184Z" fill="#ff9440"/><circle cx="602" cy="170" r="3" fill="#5a3a1a"/>')
    s += shelf + bottles + duck
    plant = (shadow(1330, 600, 50, 9, .12) + part("M1300 540H1360L1350 600H1310Z", "#8fd0ff", "#6fb5e8", "#3f7fb2", width=3, off=(-8, 0))
             + "".join(part(f"M1330 540Q{1330 + dx * .4} {540 - h * .6} {1330 + dx} {540 - h}Q{1330 + dx * .9} {540 - h * .4} 1330 540Z",
                            "#7fcf6a", "#5fb04f", "#3f8a3a", width=3, off=(-8, 0)) for dx, h in ((-46, 80), (-16, 110), (20, 100), (48, 70))))
    s += plant
    # a round-topped window with the sky outside and a little frilled curtain
    arch = "M700 270V120Q700 40 800 40Q900 40 900 120V270Z"
    view = ('<linearGradient id="bath_sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#9fdcff"/>'
            '<stop offset="1" stop-color="#e6f7ff"/></linearGradient>'
            f'<path d="{arch}" fill="url(#bath_sky)"/>'
            + flat(fluff([(730, 150), (750, 128), (786, 126), (806, 142), (790, 160), (742, 162)], 16, 0.45), "#ffffff")
            + flat("M700 270V232Q760 206 820 226Q870 240 900 228V270Z", "#bfe9a8")
            + '<path d="M800 40V270M700 160H900" stroke="#ffffff" stroke-width="10"/>')
    window = (part(arch, "#ffffff", "#e6eef5", "#8fb3cf", view, 6, (0, 0))
              + part(rounded_box(686, 266, 228, 18, 8), "#ffffff", "#e3ebf3", "#8fb3cf", width=4, off=(-4, -4))
              + part("M696 48Q760 40 904 48V86Q870 104 840 86Q800 104 760 86Q730 104 696 86Z", "#ffd0dc", "#f7b3c6", "#d2708f",
                     gloss(740, 58, 30, 4, 0.6), 4, (-4, -6)))
    s += window
    # a basket of rolled towels on the floor at the left
    rolls = "".join(part(ellipse_path(x, 520, 30, 24), c, None, None,
                         f'<path d="M{x} 520m-4 0a4 4 0 1 1 8 0a9 9 0 1 1 -18 0a15 14 0 1 1 30 0" fill="none" stroke="#ffffff" stroke-width="4" opacity=".7"/>',
                         4, (-4, -4))
                    for x, c in ((60, "#a6dcf7"), (116, "#ffd0dc"), (168, "#c9f0b0")))
    basket = (shadow(110, 626, 96, 12, .14) + rolls
              + part("M20 540H200L186 622Q110 636 34 622Z", "#f0c98f", "#ddb071", "#b0813f",
                     "".join(f'<path d="M{x} 540L{x + 6} 630" stroke="#ddb071" stroke-width="4"/>' for x in range(40, 200, 26))
                     + '<path d="M24 570H196M28 600H192" stroke="#ddb071" stroke-width="4"/>', 4, (-8, 0)))
    s += basket
    mat = part(ellipse_path(600, 668, 330, 62), "#bfe7c8", "#a5d8b2", "#7cb98e",
               f'<path d="{ellipse_path(600, 668, 290, 44)}" fill="none" stroke="#fff" stroke-width="5" stroke-dasharray="18 14"/>', 4, (0, -6))
    s += mat
    return s


# --- Tub, tools and props ---

def _tub_front():
    d = "M-258 -92H258Q262 -60 246 -10Q220 88 120 100H-120Q-220 88 -246 -10Q-262 -60 -258 -92Z"
    rim = part(rounded_box(-268, -104, 536, 30, 15), "#ffffff", "#e3eef7", "#7aa6c9", width=5, off=(0, -6))
    feet = "".join(part(rounded_box(x, 88, 40, 26, 10), "#ffd166", "#f2b13c", "#b97e1c", width=4, off=(-4, -4)) for x in (-190, 150))
    body = part(d, "#ffffff", "#dbe9f5", "#7aa6c9", gloss(-150, -50, 60, 14, .8) + '<path d="M-230 20Q0 70 230 20" stroke="#bcd7ec" stroke-width="8" fill="none"/>', 6, (-22, -16))
    return feet + body + rim, (-272, -110, 544, 230)


def _tub_back():
    d = "M-250 -46Q0 -86 250 -46V40H-250Z"
    water = '<path d="M-236 6Q0 -30 236 6V40H-236Z" fill="#aee3fb"/>'
    return part(d, "#e9f3fb", "#d2e4f2", "#7aa6c9", water, 5, (0, 0)), (-256, -70, 512, 116)


def _shower():
    head = part(rounded_box(-70, 20, 110, 50, 25), "#d7e0ea", "#b9c6d4", "#6d7f93",
                "".join(f'<circle cx="{x}" cy="64" r="4" fill="#6d7f93"/>' for x in range(-55, 35, 14)), 5, (-6, -6))
    handle = part("M20 30Q60 0 80 -40L96 -30Q78 18 40 50Z", "#ffb3c8", "#f48fac", "#c86b8c", gloss(70, -24, 4, 10, .6), 5, (-4, -4))
    hose = stroke("M88 -36Q110 -70 86 -80", "#b9c6d4", 10)
    return hose + handle + head, (-85, -85, 190, 170)


def _ball():
    return (part(fluff([(-50, -30), (-20, -52), (25, -50), (56, -20), (52, 28), (20, 50), (-30, 48), (-58, 12)], 26, .42),
                 "#ffe27a", "#f5c94a", "#c9942a",
                 "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#f2c54a"/>' for x, y, r in ((-20, -10, 7), (18, 14, 9), (26, -22, 5), (-16, 26, 6))) + gloss(-24, -30, 16, 8, .7),
                 6, (-8, -8)), (-66, -60, 132, 120))


def _brush():
    handle = part(rounded_box(-10, -14, 100, 28, 14), "#c99465", "#ad7a4e", "#7a5232", gloss(30, -6, 26, 4, .5), 5, (-4, -4))
    head = part(ellipse_path(-50, -10, 48, 34), "#ff9ec4", "#f27aa8", "#c2527f", gloss(-66, -28, 16, 6, .7), 5, (-6, -6))
    bristles = "".join(f'<path d="M{x} 20V40" stroke="#fff4d8" stroke-width="7" stroke-linecap="round"/>' for x in range(-84, -10, 12))
    return bristles + head + handle, (-100, -75, 200, 150)


def _drier():
    body = part("M-90 -40Q-90 -70 -40 -70H40Q80 -70 80 -30Q80 10 40 10H-40Q-90 10 -90 -20Z", "#8ed8ff", "#6cbde9", "#3b83b2",
                gloss(-30, -52, 40, 8, .7) + '<circle cx="40" cy="-30" r="22" fill="#5aa9d9"/><circle cx="40" cy="-30" r="10" fill="#e8f7ff"/>', 6, (-8, -8))
    nozzle = part(rounded_box(-100, -52, 24, 44, 8), "#6cbde9", "#4fa3d3", "#3b83b2", width=5, off=(-3, -3))
    handle = part("M10 6H50L42 80Q30 88 18 80Z", "#ffd166", "#f2b13c", "#b97e1c", gloss(24, 24, 4, 14, .6), 5, (-4, -4))
    return handle + body + nozzle, (-106, -80, 200, 170)


def _towel():
    body = part(rounded_box(-80, -40, 160, 80, 24), "#ffb3c8", "#f48fac", "#d2708f",
                "".join(f'<rect x="-80" y="{y}" width="160" height="10" fill="#fff" opacity=".55"/>' for y in (-8, 12)), 5, (-10, -8))
    return shadow(0, 42, 80, 10, .15) + body, (-90, -50, 180, 110)


def _bubble(r=34):
    return (f'<circle r="{r - 3}" fill="#dff6ff" opacity=".55"/>'
            f'<circle r="{r - 3}" fill="none" stroke="#8fd3f5" stroke-width="4"/>'
            f'<path d="M{-r * .5} {-r * .2}A{r * .55} {r * .55} 0 0 1 {-r * .1} {-r * .6}" stroke="#fff" stroke-width="6" stroke-linecap="round" fill="none"/>'
            f'<circle cx="{r * .35}" cy="{r * .35}" r="{r * .12}" fill="#fff" opacity=".8"/>'), (-r, -r, 2 * r, 2 * r)


def _foam():
    cells = "".join(part(circle_path(x, y, r), "#ffffff", "#e6f4ff", "#9cc6e6", width=3, off=(-2, -3))
                    for x, y, r in ((-14, 6, 16), (12, 8, 14), (0, -10, 15), (20, -8, 9), (-24, -10, 8)))
    return cells, (-36, -30, 72, 60)


def _bottle(colour, n):
    """A squeezy gel bottle with a flip cap; its label shows a little picture."""
    cap = part(rounded_box(-22, -78, 44, 26, 8), "#ffffff", "#e6e6ee", "#8a8aa0", width=4, off=(-3, -3))
    body = part("M-34 -52H34Q44 10 34 70Q0 80 -34 70Q-44 10 -34 -52Z", colour, None, None,
                gloss(-18, -28, 6, 20, .6) + f'<circle cy="14" r="20" fill="#fff" opacity=".85"/>'
                + [f'<path d="{heart(0, 14, 24)}" fill="{colour}"/>', f'<path d="{star(0, 16, 18)}" fill="{colour}"/>',
                   f'<circle cy="14" r="10" fill="{colour}"/>', f'<path d="M-10 24L0 2L10 24Z" fill="{colour}"/>',
                   f'<path d="M-12 14H12M0 2V26" stroke="{colour}" stroke-width="7" stroke-linecap="round"/>',
                   f'<path d="{ellipse_path(0, 14, 13, 8)}" fill="{colour}"/>'][n - 1], 6, (-8, -6))
    return cap + body, (-50, -84, 100, 168)


def _blob(colour):
    return (part(fluff([(-30, -10), (-10, -28), (18, -24), (32, -2), (20, 22), (-14, 24)], 18, .4), palette.light(colour, .1),
                 colour, palette.line(colour), gloss(-8, -14, 8, 4, .7), 4, (-4, -4)), (-44, -40, 88, 80))


def _perfume_icon(colour, n):
    """The perfume bottle as its box icon (the rig draws it in the hand)."""
    from rigs import perfume_bottle
    return perfume_bottle(colour, n), (-50, -104, 100, 108)


def _fit(markup, box, size):
    x, y, w, h = box
    s = (size - 12) / max(w, h)
    return f'<g transform="translate({size / 2} {size / 2}) scale({s:.4f}) translate({-(x + w / 2)} {-(y + h / 2)})">{markup}</g>'


def _window(fur, light, spots=False):
    """A close look at the dog's coat, framed like a magnifier's lens: the fleas crawl in it."""
    w, h = WINDOW_W - 16, WINDOW_H - 16
    box = rounded_box(-w / 2, -h / 2, w, h, 48)
    strand = palette.shade(fur, 0.06)
    inside = f'<path d="{box}" fill="{fur}"/>'
    strands = "".join(f'<path d="M{x + (y // 52) % 2 * 20} {y}q12 -18 0 -34" stroke="{strand}" stroke-width="6" '
                      f'stroke-linecap="round" fill="none" opacity=".7"/>'
                      for x in range(-190, 200, 40) for y in range(-100, 160, 52))
    glints = "".join(f'<path d="M{x} {y}q8 -12 0 -24" stroke="{light}" stroke-width="5" stroke-linecap="round" fill="none"/>'
                     for x, y in ((-150, -60), (-60, 30), (40, -80), (130, 40), (-110, 100), (90, 110)))
    patches = "".join(f'<path d="{ellipse_path(x, y, rx, ry)}" fill="#7d8796" opacity=".8"/>'
                      for x, y, rx, ry in ((-120, -40, 34, 26), (90, 60, 40, 30), (20, -90, 22, 18))) if spots else ""
    lens = f'<path d="M{-w / 2 + 30} {-h / 2 + 40}Q{-w / 2 + 40} {-h / 2 + 20} {-w / 2 + 80} {-h / 2 + 18}" stroke="#fff" stroke-width="12" stroke-linecap="round" fill="none" opacity=".8"/>'
    frame = f'<path d="{box}" fill="none" stroke="{BOX_BLUE}" stroke-width="14"/>'
    edge = f'<path d="{rounded_box(-w / 2 - 7, -h / 2 - 7, w + 14, h + 14, 54)}" fill="none" stroke="#3b83b2" stroke-width="4"/>'
    return inside + patches + strands + glints + lens + frame + edge, (-WINDOW_W / 2, -WINDOW_H / 2, WINDOW_W, WINDOW_H)


def _counter():
    return part(rounded_box(-80, -32, 160, 64, 32), "#ffffff", "#e6f2fb", "#6fa9d1", width=5, off=(0, -5)), (-84, -36, 168, 72)


def _flea_icon():
    from rigs import flea_body
    return flea_body("#8a5a3a"), (-40, -34, 80, 68)


TEXTURES = {
    DROP: (f'<path d="M0 -14Q10 0 8 6A8 8 0 0 1 -8 6Q-10 0 0 -14Z" fill="#fff"/>', (-12, -16, 24, 32)),
    SPARK: (f'<path d="{star(0, 0, 14, .45)}" fill="#fff"/>', (-16, -16, 32, 32)),
    MIST: ('<radialGradient id="m"><stop stop-color="#fff"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient><circle r="16" fill="url(#m)"/>', (-16, -16, 32, 32)),
    PUFF: (f'<path d="{fluff([(-10, -6), (0, -12), (10, -6), (10, 8), (-8, 10)], 8, .35)}" fill="#fff"/>', (-16, -16, 32, 32)),
    WIND: ('<path d="M-14 -4Q0 -10 14 -4M-14 6Q0 0 14 6" stroke="#fff" stroke-width="4" stroke-linecap="round" fill="none"/>', (-16, -12, 32, 24)),
}


def markup_of(path):
    fixed = {
        BOX_DOWN: lambda: propbox.tray(BOX_BLUE, '<path d="M-20 -6Q0 -30 20 -6A20 20 0 0 1 -20 -6Z" fill="#fff"/><circle cx="26" cy="-18" r="7" fill="#fff"/><circle cx="-28" cy="-22" r="5" fill="#fff"/>'),
        BOX_UP: lambda: propbox.lid(BOX_BLUE), BOX_BACK: lambda: propbox.panel(BOX_BLUE),
        TILE: lambda: propbox.tile(BOX_BLUE), BADGE: lambda: propbox.badge(),
        TUB_FRONT: _tub_front, TUB_BACK: _tub_back, TUB_BACK_AUTHORED: _tub_back, SHOWER: _shower, BALL: _ball,
        BRUSH: _brush, DRIER: _drier, TOWEL: _towel, BUBBLE: lambda: _bubble(38), TUB_BUBBLE: lambda: _bubble(22),
        FOAM: _foam, COUNTER: _counter, FLEA_ICON: _flea_icon,
    }
    if path in fixed:
        return fixed[path]()
    if path in TEXTURES:
        return TEXTURES[path]
    for n in range(1, 7):
        if path == gel(n):
            return _bottle(GELS[n - 1], n)
        if path in (gel_icon(n), gift_icon(n)):
            m, b = _bottle(GELS[n - 1], n)
            return _fit(m, b, 100), (0, 0, 100, 100)
        if path == blob(n):
            return _blob(GELS[n - 1])
        if path == perfume_icon(n):
            m, b = _perfume_icon(PERFUMES[n - 1], n)
            return _fit(m, b, 100), (0, 0, 100, 100)
        if path == window(n):
            return _window(*FURS[n - 1], spots=n == 6)
    raise KeyError(path)


PICTURES = ([BACKGROUND, BOX_DOWN, BOX_UP, BOX_BACK, TILE, BADGE, TUB_FRONT, TUB_BACK, TUB_BACK_AUTHORED, SHOWER, BALL, BRUSH,
             DRIER, TOWEL, BUBBLE, TUB_BUBBLE, FOAM, COUNTER, FLEA_ICON] + list(TEXTURES)
            + [f(n) for f in (gel, gel_icon, gift_icon, blob, perfume_icon, window) for n in range(1, 7)])


def size_of(path):
    if path == BACKGROUND:
        return WIDTH, H
    box = markup_of(path)[1]
    return round(box[2]), round(box[3])


def draw(out, path):
    if path == BACKGROUND:
        img = render.render(_backdrop(), (LEFT, 0, WIDTH, H))
    else:
        markup, box = markup_of(path)
        img = render.render(markup, box)
    render.save_png(img, os.path.join(out, path))
