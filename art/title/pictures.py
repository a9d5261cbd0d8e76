"""The title's pictures: a sunny garden with the dogs' house, the start button, the privacy tag,
the more-games button and the notice ribbon. Markup is in SVG units (y down)."""
import math

from kit import palette
from kit.shapes import part, flat, fluff, gloss, shadow, circle_path, ellipse_path, rounded_box, stroke, dots, star, heart, n, at, polygon

W, H = 1792, 768   # the background bleeds past the 1363-wide scene on both sides
SKY_TOP, SKY_LOW = "#8ed8fb", "#e4f7ff"


def cloud(cx, cy, s):
    pts = [(-90, 10), (-70, -22), (-30, -40), (10, -46), (50, -30), (86, -8), (92, 18), (-80, 22)]
    d = fluff([(cx + x * s, cy + y * s) for x, y in pts], 40 * s, 0.4)
    return flat(d, "#ffffff") + flat(fluff([(cx + x * s, cy + (y + 10) * s) for x, y in pts[4:] + [(70, 24)]], 40 * s, 0.4), "#eef8ff")


def flower(x, y, colour, s=1.0):
    petals = "".join(f'<circle cx="{n(x + 9 * s * math.cos(a))}" cy="{n(y + 9 * s * math.sin(a))}" r="{n(7 * s)}" fill="{colour}"/>'
                     for a in (i * math.tau / 5 - 1.57 for i in range(5)))
    return (stroke(f"M{n(x)} {n(y + 6 * s)}V{n(y + 34 * s)}", "#6cbf4a", 4 * s) + petals
            + f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(5 * s)}" fill="#ffd34e"/>')


def tree(x, y, s, tone="#9ee07a"):
    crown = fluff([(x - 90 * s, y - 150 * s), (x - 40 * s, y - 230 * s), (x + 50 * s, y - 230 * s), (x + 100 * s, y - 150 * s),
                   (x + 60 * s, y - 90 * s), (x - 60 * s, y - 90 * s)], 46 * s, 0.45)
    return (shadow(x, y, 80 * s, 14 * s, 0.12) + flat(rounded_box(x - 14 * s, y - 120 * s, 28 * s, 120 * s, 10 * s), "#d9a877")
            + flat(crown, tone) + flat(fluff([(x - 50 * s, y - 180 * s), (x - 10 * s, y - 215 * s), (x + 30 * s, y - 200 * s), (x - 20 * s, y - 165 * s)], 30 * s, 0.4), palette.light(tone, 0.08)))


def dog_house(x, y, s):
    """The dogs' house, a red roof and a bone sign: where the dogs live."""
    wall = part(f"M{n(x - 120 * s)} {n(y)}V{n(y - 150 * s)}L{n(x)} {n(y - 250 * s)}L{n(x + 120 * s)} {n(y - 150 * s)}V{n(y)}Z",
                "#ffe3b8", "#f6cd95", "#c08a52", width=4, off=(-10, -6))
    door = flat(f"M{n(x - 50 * s)} {n(y)}V{n(y - 70 * s)}A{n(50 * s)} {n(50 * s)} 0 0 1 {n(x + 50 * s)} {n(y - 70 * s)}V{n(y)}Z", "#8a5a3c")
    roof = part(f"M{n(x - 150 * s)} {n(y - 140 * s)}L{n(x)} {n(y - 275 * s)}L{n(x + 150 * s)} {n(y - 140 * s)}L{n(x + 130 * s)} {n(y - 120 * s)}"
                f"L{n(x)} {n(y - 240 * s)}L{n(x - 130 * s)} {n(y - 120 * s)}Z", "#ff8a8a", "#f06b6b", "#b84a4a", width=4, off=(-6, -6))
    bone = part(f"M{n(x - 34 * s)} {n(y - 168 * s)}a10 10 0 1 1 10 -14h48a10 10 0 1 1 10 14a10 10 0 1 1 -10 14h-48a10 10 0 1 1 -10 -14Z",
                "#ffffff", "#f1e6d8", "#c08a52", width=3, off=(-2, -2))
    return shadow(x, y, 150 * s, 16 * s, 0.14) + wall + door + roof + bone


def background():
    g = (f'<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{SKY_TOP}"/>'
         f'<stop offset=".62" stop-color="{SKY_LOW}"/></linearGradient>'
         '<radialGradient id="sun"><stop offset="0" stop-color="#fff7c2"/><stop offset=".45" stop-color="#ffe98a" stop-opacity=".7"/>'
         '<stop offset="1" stop-color="#ffe98a" stop-opacity="0"/></radialGradient>')
    out = g + f'<rect width="{W}" height="{H}" fill="url(#sky)"/>'
    # the sun with soft rays, top left of the play area
    out += '<circle cx="330" cy="120" r="190" fill="url(#sun)"/>'
    out += "".join(f'<path d="M330 120L{n(330 + 420 * math.cos(a - 0.07))} {n(120 + 420 * math.sin(a - 0.07))}'
                   f'L{n(330 + 420 * math.cos(a + 0.07))} {n(120 + 420 * math.sin(a + 0.07))}Z" fill="#fff6c8" opacity=".35"/>'
                   for a in (i * math.tau / 14 for i in range(14)))
    out += '<circle cx="330" cy="120" r="62" fill="#ffe37a"/><circle cx="318" cy="108" r="46" fill="#fff0a8"/>'
    for cx, cy, s in ((120, 210, 0.9), (760, 90, 0.75), (1180, 180, 1.0), (1600, 100, 0.8), (520, 250, 0.5)):
        out += cloud(cx, cy, s)
    # hills far and near
    out += flat("M0 420C200 330 420 350 600 400C800 330 1050 310 1260 390C1450 330 1650 350 1792 400V768H0Z", "#c9efb0")
    out += flat("M0 466C260 406 520 416 760 466C1000 416 1300 406 1792 466V768H0Z", "#b4e694")
    out += tree(180, 484, 0.9) + tree(1600, 490, 1.0, "#93d872") + tree(1440, 466, 0.6, "#a8e58a") + tree(330, 466, 0.55, "#a8e58a")
    out += dog_house(1440, 510, 0.74)
    # the fence behind the lawn
    fence = "".join(flat(f"M{x} 536V474l12 -12l12 12V536Z", "#fffaf0", "#e0c9a8", 2) for x in range(-10, W, 40))
    out += fence + flat(f"M-10 486H{W + 10}V496H-10ZM-10 512H{W + 10}V522H-10Z", "#fffaf0", "#e0c9a8", 2)
    # the lawn the dogs stand on
    out += flat(f"M0 536C400 520 1400 520 {W} 536V{H}H0Z", "#a5e07f")
    out += flat(f"M0 610C500 590 1300 590 {W} 610V{H}H0Z", "#9ad873")
    # a path from the house to the front
    out += flat("M1400 534C1300 590 1060 660 1030 768H1230C1230 690 1380 620 1480 534Z", "#f6e2bd")
    for i, (x, y) in enumerate(((80, 650), (140, 700), (260, 672), (420, 720), (560, 690), (1060, 730), (1400, 700),
                                (1520, 660), (1660, 720), (1730, 660), (640, 740), (320, 745))):
        out += flower(x, y, ["#ff8fb1", "#ffffff", "#ffb86b", "#c7a4ff", "#ff8fb1", "#ffffff"][i % 6], 0.9)
    for x, y in ((200, 610), (700, 630), (900, 700), (1250, 740), (1500, 620), (40, 720)):
        out += stroke(f"M{x} {y}q4 -14 2 -20M{x + 6} {y}q4 -12 10 -16M{x - 6} {y}q-4 -12 -10 -14", "#7fc45a", 3)
    return out


def start_button():
    """The big round play button: a green disc with a white triangle and a golden rim."""
    rim = part(circle_path(0, 0, 96), "#ffd34e", "#f7b733", "#b9791d", width=6, off=(-4, -8))
    disc = part(circle_path(0, 0, 80), "#7fd451", "#5cb838", "#2f7a23", gloss(-14, -52, 44, 16, 0.55), width=5, off=(0, -12))
    tri = ('<path d="M-24 -40L44 0L-24 40Z" fill="#ffffff" stroke="#ffffff" stroke-width="16" stroke-linejoin="round"/>'
           '<path d="M-24 -40L44 0L-24 40Z" fill="none" stroke="#e6f7da" stroke-width="3" stroke-linejoin="round" transform="translate(2 3)" opacity=".6"/>')
    sparks = "".join(part(star(x, y, r, 0.45), "#fff6b0", "#ffe27a", "#c98a1d", width=2.5, off=(-1, -1))
                     for x, y, r in ((-84, -70, 14), (86, -64, 11), (78, 78, 9)))
    return shadow(0, 100, 80, 12, 0.18) + rim + disc + tri + sparks


def privacy_tag():
    """The pill behind the privacy link's words: a small shield with a tick on a soft white tag."""
    pill = part(rounded_box(-110, -24, 220, 48, 24), "#ffffff", "#eaf4fb", "#7aa6c8", width=3, off=(-2, -3))
    shield = part("M-96 -14Q-86 -12 -80 -18Q-74 -12 -64 -14V0Q-64 12 -80 18Q-96 12 -96 0Z", "#8fd3ff", None, None, width=2.5)
    tick = stroke("M-87 -1L-81 5L-72 -6", "#ffffff", 3.5)
    return pill + shield + tick


def more_button():
    """More games: four bright tiles on a white round button."""
    base = part(circle_path(0, 0, 40), "#ffffff", "#e6eef8", "#6d7fa8", gloss(-6, -26, 20, 7, 0.8), width=4, off=(0, -6))
    tiles = "".join(part(rounded_box(x, y, 22, 22, 6), c, None, None, width=2.5)
                    for (x, y), c in zip(((-25, -25), (3, -25), (-25, 3), (3, 3)), ("#ff6f91", "#63c7f7", "#8fdc5e", "#ffd34e")))
    return base + tiles
