"""Every picture of the digging game's beach, by file: the backdrop, the three gems, the three
dunes (drawn twice their shown size: the game shows them at half scale), the score bar and its
counters, the clock, the minus-five sign, the time-up clock and the particles' grain."""
from kit import render
from kit.shapes import part, flat, gloss, circle_path, ellipse_path, rounded_box, star, stroke, fluff, polygon, shadow, at, dots

ROOT = "game/p006_gamedig"
BACKGROUND = f"{ROOT}/background.png"
DIA, RED, BAG = f"{ROOT}/gemstone/dia.png", f"{ROOT}/gemstone/red.png", f"{ROOT}/gemstone/bag.png"
DUNES = [f"{ROOT}/sanddune/sanddune{i:02d}.png" for i in (1, 2, 3)]
BAR = f"{ROOT}/ui/bar.png"
ICON_BG = {"dia": f"{ROOT}/ui/dia_bg.png", "red": f"{ROOT}/ui/red_bg.png", "bag": f"{ROOT}/ui/bag_bg.png"}
CLOCK_BAR = f"{ROOT}/ui/clock_bar.png"
CLOCK_MINUS = f"{ROOT}/clock-5.png"
TIMES_UP = f"{ROOT}/timesup.png"
GRAIN = "particles/P006_grain.png"
MARKER = f"{ROOT}/marker.png"

W, H = 1363, 768
# The backdrop is wider than the design area, for the widest screens.
X0, BW = -214.5, 1792
X1 = X0 + BW
SAND, SAND_SHADE, SAND_LINE = "#ffe3a3", "#f6c978", "#c98f3e"

# picture: (box in its own units, pixels a unit)
BOXES = {
    BACKGROUND: ((X0, 0, BW, H), 1.0),
    DIA: ((-48, -48, 96, 96), 1.0),
    RED: ((-48, -48, 96, 96), 1.0),
    BAG: ((-52, -56, 104, 108), 1.0),
    DUNES[0]: ((-140, -70, 280, 140), 1.0),
    DUNES[1]: ((-130, -80, 260, 120), 1.0),
    DUNES[2]: ((-170, -90, 340, 170), 0.6),   # shown at full scale once dug
    BAR: ((-190, -40, 380, 80), 1.0),
    ICON_BG["dia"]: ((-34, -34, 68, 68), 1.0),
    ICON_BG["red"]: ((-34, -34, 68, 68), 1.0),
    ICON_BG["bag"]: ((-34, -34, 68, 68), 1.0),
    CLOCK_BAR: ((-100, -40, 200, 80), 1.0),
    CLOCK_MINUS: ((-70, -40, 140, 80), 1.0),
    TIMES_UP: ((-170, -170, 340, 340), 1.0),
    GRAIN: ((-10, -10, 20, 20), 1.0),
    MARKER: ((-8, -8, 16, 16), 1.0),
}


def size_of(path):
    (x, y, w, h), k = BOXES[path]
    return round(w * k), round(h * k)


def _palm(x, y, s, flip=1):
    trunk = part(f"M{x - 14 * s} {y}C{x - 10 * s} {y - 120 * s} {x + 10 * flip * s} {y - 230 * s} {x + 40 * flip * s} {y - 300 * s}"
                 f"L{x + 62 * flip * s} {y - 292 * s}C{x + 34 * flip * s} {y - 220 * s} {x + 16 * s} {y - 120 * s} {x + 16 * s} {y}Z",
                 "#c98b52", "#a86d3b", "#7b4a22", width=5, off=(-6, -4))
    rings = "".join(stroke(f"M{x - 12 * s + i * 4 * flip * s} {y - 40 * s * i}q14 -6 28 0", "#8d5a2e", 3, opacity=0.6) for i in range(1, 7))
    cx, cy = x + 50 * flip * s, y - 300 * s
    leaves = ""
    for ang in (-160, -120, -70, -20, 25, 70):
        leaves += at(cx, cy, part("M0 0C40 -40 120 -40 170 10C120 -6 60 0 0 14Z", "#6cc65a", "#4ea743", "#2f7a32", width=5, off=(-4, -6)),
                     s, ang if flip > 0 else 180 - ang)
    coconuts = "".join(part(circle_path(cx + dx * s, cy + 14 * s, 14 * s), "#8d5a2e", "#6e431f", "#4a2a12", width=4, off=(-3, -4))
                       for dx in (-12, 10))
    return trunk + rings + leaves + coconuts


def _umbrella(x, y):
    pole = stroke(f"M{x} {y}L{x + 30} {y - 250}", "#f2f2f2", 10) + stroke(f"M{x} {y}L{x + 30} {y - 250}", "#9aa3b5", 3, opacity=0.6)
    canopy = f"M{x - 150} {y - 210}Q{x + 30} {y - 360} {x + 210} {y - 210}Z"
    stripes = "".join(f'<path d="M{x + 30} {y - 292}L{x - 150 + i * 72} {y - 210}L{x - 114 + i * 72} {y - 210}Z" fill="#ffffff"/>'
                      for i in range(0, 5, 2))
    return pole + part(canopy, "#ff6f91", "#e84f78", "#b8325a", stripes, width=6, off=(-6, -10))


def _shell(x, y, s, colour):
    d = f"M{x} {y + 18 * s}C{x - 30 * s} {y + 10 * s} {x - 30 * s} {y - 24 * s} {x} {y - 22 * s}C{x + 30 * s} {y - 24 * s} {x + 30 * s} {y + 10 * s} {x} {y + 18 * s}Z"
    ribs = "".join(stroke(f"M{x} {y + 16 * s}L{x + dx * s} {y - 18 * s}", "#ffffff", 2.5, opacity=0.8) for dx in (-16, -8, 0, 8, 16))
    return part(d, colour, None, None, ribs, width=3, off=(-3, -4))


def _starfish(x, y, s, rot):
    return at(x, y, part(star(0, 0, 26, 0.45, 5, 0, True), "#ff9a5a", "#f0783a", "#b84f20",
                         dots([(0, 0), (0, -12), (11, -4), (7, 10), (-7, 10), (-11, -4)], 2.4, "#ffe0c2"), width=3, off=(-3, -4)), s, rot)


def background():
    sky = ('<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#7fd4f7"/>'
           '<stop offset="1" stop-color="#c9efff"/></linearGradient>'
           '<linearGradient id="sea" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#35b6e8"/>'
           '<stop offset="1" stop-color="#6fd7f2"/></linearGradient>'
           '<linearGradient id="sand" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffe9b5"/>'
           '<stop offset="1" stop-color="#ffd98c"/></linearGradient></defs>'
           f'<rect x="{X0}" y="0" width="{BW}" height="{H}" fill="url(#sky)"/>')
    sun = (f'<circle cx="1180" cy="70" r="70" fill="#fff3a6" opacity=".6"/>'
           + part(circle_path(1180, 70, 48), "#ffe066", "#ffd23f", "#f0a500", width=4, off=(-4, -6)))
    clouds = "".join(part(fluff([(cx - 70, cy), (cx - 40, cy - 30), (cx + 10, cy - 38), (cx + 60, cy - 18), (cx + 70, cy + 8),
                                 (cx - 60, cy + 14)], 30, 0.45), "#ffffff", "#eaf6ff", "#9cc9e6", width=4, off=(-4, -6))
                     for cx, cy in ((220, 60), (620, 40), (930, 90)))
    sea = f'<path d="M{X0} 150Q{X0 + 448} 130 {X0 + 896} 150T{X1} 150V260H{X0}Z" fill="url(#sea)"/>'
    waves = "".join(stroke(f"M{x} {y}q20 -10 40 0t40 0", "#ffffff", 4, opacity=0.7) for x, y in
                    ((120, 190), (420, 175), (760, 200), (1040, 180), (1250, 210), (300, 230), (900, 235)))
    boat = (part("M820 150L900 150L888 166L832 166Z", "#ff6f61", "#e4534b", "#a8342f", width=3, off=(-2, -3))
            + part("M860 148L860 100L896 142Z", "#ffffff", "#e8eef5", "#8fa3b8", width=3, off=(-2, -3)))
    foam = (f'<path d="M{X0} 262Q{X0 + 120} 242 {X0 + 240} 260' + "".join(f"T{X0 + 240 * (i + 2)} {256 + 6 * (i % 2)}" for i in range(7))
            + f'V290H{X0}Z" fill="#ffffff" opacity=".85"/>')
    beach = f'<path d="M{X0} 272Q{X0 + 448} 250 {X0 + 896} 270T{X1} 266V{H}H{X0}Z" fill="url(#sand)"/>'
    ripples = "".join(stroke(f"M{x} {y}q40 -12 80 0", SAND_SHADE, 4, opacity=0.55) for x, y in
                      ((90, 400), (330, 340), (560, 560), (880, 380), (1150, 520), (1240, 330), (200, 640), (700, 700), (1010, 660)))
    props = (_palm(-120, 470, 0.9) + _palm(1480, 470, 0.85, -1) + _palm(70, 430, 1.0) + _palm(1300, 420, 0.95, -1) + _umbrella(1230, 700)
             + shadow(1240, 700, 120, 20, 0.18))
    towel = part(rounded_box(1100, 600, 120, 150, 16), "#8ed1ff", "#69b6ee", "#3b7fb8",
                 "".join(f'<rect x="1100" y="{600 + i * 30}" width="120" height="14" fill="#ffffff" opacity=".8"/>' for i in range(5)),
                 width=4, off=(-4, -6))
    bits = (_shell(160, 700, 1.0, "#ffc2d1") + _shell(1000, 320, 0.8, "#ffd6a5") + _shell(420, 300, 0.7, "#e2d4ff")
            + _starfish(300, 720, 1.0, 20) + _starfish(1180, 310, 0.8, -15))
    bucket = (part("M40 640L96 640L88 720L48 720Z", "#ffd23f", "#f2b705", "#b97f00", width=4, off=(-3, -4))
              + stroke("M42 642Q68 600 94 642", "#b97f00", 4)
              + part("M96 706L150 690L156 700L100 716Z", "#ff6f91", "#e84f78", "#b8325a", width=3, off=(-2, -3)))
    return sky + sun + clouds + sea + waves + boat + foam + beach + ripples + towel + props + bits + bucket


def dia():
    d = "M-40 -14L-22 -36H22L40 -14L0 40Z"
    facets = (flat("M-40 -14H40L0 40Z", "#3aa0ff") + flat("M-22 -36L-10 -14H10L22 -36Z", "#bfe6ff")
              + stroke("M-40 -14H40M-10 -14L0 40L10 -14M-22 -36L-10 -14M22 -36L10 -14", "#ffffff", 2, opacity=0.6))
    return part(d, "#7cc8ff", "#4aa6f2", "#1f5fa8", facets + gloss(-16, -24, 8, 4, 0.9, -20), width=5, off=(-4, -6))


def red():
    d = "M0 -40L34 -20V20L0 40L-34 20V-20Z"
    facets = (flat("M0 -22L18 -10V10L0 22L-18 10V-10Z", "#ff4d6d")
              + stroke("M0 -40V-22M34 -20L18 -10M34 20L18 10M0 40V22M-34 20L-18 10M-34 -20L-18 -10", "#ffffff", 2, opacity=0.6))
    return part(d, "#ff7a93", "#e84a6a", "#a61d3c", facets + gloss(-10, -20, 8, 5, 0.9, -30), width=5, off=(-4, -6))


def bag():
    sack = "M-34 -6C-48 20 -40 46 0 46C40 46 48 20 34 -6C26 -20 14 -24 14 -30H-14C-14 -24 -26 -20 -34 -6Z"
    neck = part(rounded_box(-20, -40, 40, 14, 6), "#c98b52", "#a86d3b", "#6b4220", width=4, off=(-2, -3))
    coin = part(circle_path(0, 14, 14), "#ffd23f", "#f2b705", "#b97f00",
                stroke("M-4 6V22M4 6V22", "#b97f00", 3), width=3, off=(-2, -3))
    coins = "".join(part(circle_path(x, y, 10), "#ffe066", "#f2b705", "#b97f00", width=3, off=(-2, -2)) for x, y in ((-20, -46), (16, -50)))
    return coins + part(sack, "#d9a066", "#bf8248", "#7b4a22", gloss(-18, 4, 8, 12, 0.5), width=5, off=(-5, -6)) + neck + coin


def dune(kind):
    if kind == 1:   # the front dune, over the buried prop
        d = "M-130 40C-110 4 -60 -26 0 -28C60 -26 110 4 130 40C90 58 -90 58 -130 40Z"
        inner = "".join(stroke(f"M{x} {y}q20 -8 40 0", SAND_LINE, 4, opacity=0.35) for x, y in ((-70, 20), (10, 0), (40, 30)))
        return part(d, SAND, SAND_SHADE, SAND_LINE, inner + gloss(-40, -10, 30, 7, 0.5, -8), width=6, off=(-12, -12))
    if kind == 2:   # the back dune, behind it
        d = "M-120 30C-100 -6 -50 -40 0 -42C50 -40 100 -6 120 30Z"
        return part(d, "#ffd98c", "#f2c06a", SAND_LINE, "", width=6, off=(-10, -14))
    # the opened dune: a dug hole with sand thrown up around it
    pile = ("M-160 50C-150 10 -110 -40 -70 -50C-40 -80 -10 -84 10 -70C40 -86 90 -70 110 -40"
            "C140 -30 160 10 160 50C100 72 -100 72 -160 50Z")
    hole = part(ellipse_path(0, 20, 92, 34), "#b07a3a", "#8d5a2e", "#6b4220", "", width=5, off=(0, 8))
    rim = stroke("M-92 20Q0 -20 92 20", "#ffe9b5", 8, opacity=0.9)
    clods = "".join(part(circle_path(x, y, r), SAND, SAND_SHADE, SAND_LINE, width=4, off=(-3, -4)) for x, y, r in
                    ((-140, 46, 16), (138, 40, 18), (-100, -42, 12), (90, -48, 10)))
    return part(pile, SAND, SAND_SHADE, SAND_LINE, gloss(-60, -40, 26, 8, 0.5, -15), width=6, off=(-12, -16)) + hole + rim + clods


def bar():
    return part(rounded_box(-184, -34, 368, 68, 34), "#ffffff", "#ffe8c2", "#c98f3e", width=6, off=(0, -5))


def icon_bg(kind):
    colour = {"dia": "#d6efff", "red": "#ffe0e6", "bag": "#ffefd2"}[kind]
    line = {"dia": "#4aa6f2", "red": "#e84a6a", "bag": "#bf8248"}[kind]
    inner = {"dia": at(0, 2, dia(), 0.55), "red": at(0, 2, red(), 0.55), "bag": at(0, 4, bag(), 0.5)}[kind]
    return part(circle_path(0, 0, 30), colour, None, line, "", width=5, off=(-3, -5)) + inner


def clock_face(cx, cy, r, hand_angle=40):
    bells = "".join(part(circle_path(cx + dx * r, cy - 0.86 * r, 0.3 * r), "#ff6f61", "#e4534b", "#a8342f", width=4, off=(-2, -3))
                    for dx in (-0.62, 0.62))
    face = part(circle_path(cx, cy, r), "#ff6f61", "#e4534b", "#a8342f",
                part(circle_path(cx, cy, r * 0.78), "#ffffff", "#f0f0f4", "#c9c9d6", width=3, off=(-2, -3)), width=5, off=(-3, -5))
    ticks = "".join(stroke(f"M{cx + 0.62 * r * dx} {cy + 0.62 * r * dy}L{cx + 0.7 * r * dx} {cy + 0.7 * r * dy}", "#8f8fa3", 3)
                    for dx, dy in ((0, -1), (1, 0), (0, 1), (-1, 0)))
    hands = (stroke(f"M{cx} {cy}L{cx} {cy - 0.5 * r}", "#4a4a5e", max(3, r * 0.1))
             + at(cx, cy, stroke(f"M0 0L0 {-0.6 * r}", "#e4534b", max(2, r * 0.06)), 1, hand_angle)
             + f'<circle cx="{cx}" cy="{cy}" r="{max(3, r * 0.08)}" fill="#4a4a5e"/>')
    return bells + face + ticks + hands


def clock_bar():
    return (part(rounded_box(-92, -30, 184, 60, 30), "#ffffff", "#ffe8c2", "#c98f3e", width=6, off=(0, -5))
            + clock_face(-60, 2, 26))


def clock_minus():
    # a little clock and a red "-5": the bomb cost five seconds
    minus = (stroke("M6 0H28", "#ffffff", 14) + stroke("M6 0H28", "#e4534b", 8)
             + f'<text x="50" y="14" font-family="sans-serif" font-weight="bold" font-size="40" text-anchor="middle" fill="#e4534b" '
               f'stroke="#ffffff" stroke-width="6" paint-order="stroke">5</text>')
    return clock_face(-34, 4, 26, -60) + minus


def times_up():
    rays = "".join(at(0, 0, f'<path d="M-14 -120L14 -120L0 -160Z" fill="#ffd23f"/>', 1, a) for a in range(0, 360, 30))
    burst = part(star(0, 0, 140, 0.78, 14, 0, True), "#fff3a6", "#ffe066", "#f0a500", width=5, off=(-6, -8))
    face = clock_face(0, 10, 92, 0)
    return rays + burst + face


def grain():
    return f'<circle r="8" fill="#ffffff"/>'


def marker():
    return f'<circle r="6" fill="#ff00ff"/>'


DRAW = {
    BACKGROUND: background, DIA: dia, RED: red, BAG: bag,
    DUNES[0]: lambda: dune(1), DUNES[1]: lambda: dune(2), DUNES[2]: lambda: dune(3),
    BAR: bar, ICON_BG["dia"]: lambda: icon_bg("dia"), ICON_BG["red"]: lambda: icon_bg("red"),
    ICON_BG["bag"]: lambda: icon_bg("bag"), CLOCK_BAR: clock_bar, CLOCK_MINUS: clock_minus,
    TIMES_UP: times_up, GRAIN: grain, MARKER: marker,
}
PICTURES = list(DRAW)


def draw(out, path):
    import os
    (x, y, w, h), k = BOXES[path]
    img = render.render(DRAW[path](), (x, y, w, h), k)
    if path == BACKGROUND:
        img = img.convert("RGB").convert("RGBA")
    render.save_png(img, os.path.join(out, path))
