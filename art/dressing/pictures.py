"""The dressing room's pictures: the room behind the dog, the wardrobe shelf and its arrows, the
tabs of the options bar with their four icons (a hat, glasses, a shirt and a shoe), the progress
bar, the wish mark, the wish button and its bubble, and the arrow that points at a drop zone.
Each entry of PICTURES is path: (markup, view box (x, y, w, h)); one pixel a unit."""
from kit import palette
from kit.shapes import part, star, heart, circle_path, ellipse_path, rounded_box, stroke, dots, gloss, shadow, at, mirror, n
from common.pictures import round_button

DRESS = "game/P004_dress"
PINK, ORANGE, YELLOW, GREEN, TEAL, SKY, BLUE, PURPLE, MAGENTA, RED, MINT, ROSE = palette.BRIGHT
SHELF = (230, 560)
TAB = (124, 112)
BAR = (380, 44)


def P(d, fill, inner="", w=5, off=(-5, -7), line=None, shade=None):
    return part(d, fill, shade, line, inner, width=w, off=off)


def box(x0, y0, x1, y1, r=12):
    return rounded_box(x0, y0, x1 - x0, y1 - y0, r)


def room():
    """A boutique corner: lilac wall with hanging lamps, a stage rug for the dog, a tall mirror."""
    w, h = 1792, 768
    out = f'<rect width="{w}" height="{h}" fill="#f4e8ff"/>'
    out += "".join(f'<rect x="{x}" y="0" width="56" height="{h}" fill="#ecdcff"/>' for x in range(0, w, 112))
    out += f'<rect y="{h - 250}" width="{w}" height="250" fill="#ffd9e6"/><rect y="{h - 254}" width="{w}" height="14" fill="#fff"/>'
    out += "".join(f'<rect x="{x}" y="{h - 240}" width="4" height="240" fill="#f7c4d6"/>' for x in range(60, w, 180))
    for x in (420, 860, 1300):
        out += stroke(f"M{x} 0V90", "#c9a6e8", 4) + at(x, 110, P("M-40 20L-26 -20H26L40 20Z", "#fff1a8", w=4, off=(0, -3), line="#b9791d"))
        out += f'<ellipse cx="{x}" cy="150" rx="90" ry="30" fill="#fff7c8" opacity="0.5"/>'
    mirror_ = at(1470, 330, P(ellipse_path(0, 0, 120, 200), "#f7d26e", P(ellipse_path(0, 0, 96, 176), "#e8f7ff",
                 stroke("M-40 -80L10 -130M-50 -30L30 -110", "#fff", 14, 0.9), w=4, off=(0, 0)), line=palette.GOLD_LINE))
    rug = at(690, h - 120, P(ellipse_path(0, 0, 300, 70), "#ff8fb5", P(ellipse_path(0, -4, 250, 52), "#ffc1d6", w=0, off=(0, 0)), w=5, off=(0, -6)))
    stars = "".join(at(x, y, f'<path d="{star(0, 0, 14, 0.45, 4)}" fill="#fff" opacity="0.8"/>') for x, y in ((300, 260), (620, 200), (1010, 300), (1180, 180)))
    return out + mirror_ + rug + stars


def shelf():
    w, h = SHELF
    body = P(box(-w / 2, -h / 2, w / 2, h / 2, 30), "#fff6ea", "", w=7, off=(0, -10), shade="#ffe2c4", line="#c47a3a")
    top = P(box(-w / 2 - 6, -h / 2 - 10, w / 2 + 6, -h / 2 + 26, 16), "#f0a868", gloss(-40, -h / 2, 40, 5), w=5, off=(0, -5))
    rails = "".join(f'<rect x="{-w / 2 + 14}" y="{y}" width="{w - 28}" height="6" rx="3" fill="#f3d6b2"/>' for y in range(-h // 2 + 110, h // 2 - 20, 130))
    return body + rails + top


def arrow():
    d = "M0 -30L36 12Q40 22 30 22H-30Q-40 22 -36 12Z"
    return P(d, YELLOW, gloss(-6, -6, 12, 4, 0.5), w=5, off=(-3, -5), line=palette.GOLD_LINE)


def tab(selected):
    w, h = TAB
    c = PINK if selected else "#ffd0de"
    return P(box(-w / 2 + 4, -h / 2 + 4, w / 2 - 4, h / 2 - 4, 28), c, gloss(-20, -h / 2 + 18, 28, 6), w=5, off=(0, -8), line=palette.PINK_LINE)


def bar_frame():
    w, h = BAR
    return P(box(-w / 2 - 10, -h / 2 - 10, w / 2 + 10, h / 2 + 10, h / 2 + 10), "#ffffff", P(box(-w / 2, -h / 2, w / 2, h / 2, h / 2), "#f3e2f8", w=0, off=(0, 0)),
             w=5, off=(0, -6), line="#a86ab8")


def bar_fill():
    w, h = BAR
    return P(box(-w / 2, -h / 2, w / 2, h / 2, h / 2), PINK, gloss(-w / 4, -h / 4, w / 3, 5, 0.5) + "".join(f'<circle cx="{x}" cy="0" r="6" fill="#fff" opacity="0.4"/>' for x in range(-w // 2 + 30, w // 2, 50)), w=0, off=(0, -8))


def bar_star():
    return P(star(0, 0, 38, 0.5, round_tips=True), YELLOW, gloss(-8, -14, 8, 4), w=5, off=(-3, -5), line=palette.GOLD_LINE)


def fever():
    """The mark of the item the dog wishes for: a heart with a sparkle."""
    return P(heart(0, 4, 52), RED, gloss(-8, -8, 7, 4), w=4, off=(-2, -3)) + f'<path d="{star(16, -16, 9, 0.4, 4)}" fill="#fff"/>'


def rater():
    """The wish button: a thought cloud with a heart."""
    return round_button(PURPLE, f"<path d='{heart(0, 4, 50)}'/>", 46)


def saying():
    d = "M-90 -70Q-90 -96 -64 -96H64Q90 -96 90 -70V40Q90 66 64 66H-10L-40 96L-40 66H-64Q-90 66 -90 40Z"
    return P(d, "#ffffff", "", w=6, off=(0, -8), shade="#f1e6ff", line="#8a5ab8")


def pos_arrow():
    """Points down at a drop zone while an item is dragged."""
    d = "M-16 -40H16V0H34L0 40L-34 0H-16Z"
    return P(d, GREEN, gloss(-4, -28, 5, 8, 0.5), w=5, off=(-3, -5))


PICTURES = {
    f"{DRESS}/bg.png": (room(), (0, 0, 1792, 768)),
    f"{DRESS}/cabinet.png": (shelf(), (-SHELF[0] / 2 - 10, -SHELF[1] / 2 - 14, SHELF[0] + 20, SHELF[1] + 28)),
    f"{DRESS}/arrow.png": (arrow(), (-42, -36, 84, 64)),
    f"{DRESS}/optionsBar/tap_0.png": (tab(False), (-TAB[0] / 2, -TAB[1] / 2, TAB[0], TAB[1])),
    f"{DRESS}/optionsBar/tap_1.png": (tab(True), (-TAB[0] / 2, -TAB[1] / 2, TAB[0], TAB[1])),
    f"{DRESS}/bar_bg.png": (bar_frame(), (-BAR[0] / 2 - 14, -BAR[1] / 2 - 14, BAR[0] + 28, BAR[1] + 28)),
    f"{DRESS}/bar.png": (bar_fill(), (-BAR[0] / 2, -BAR[1] / 2, BAR[0], BAR[1])),
    f"{DRESS}/star.png": (bar_star(), (-44, -44, 88, 88)),
    f"{DRESS}/fever.png": (fever(), (-32, -30, 64, 60)),
    f"{DRESS}/rater.png": (rater(), (-52, -52, 104, 104)),
    f"{DRESS}/saying.png": (saying(), (-98, -104, 196, 206)),
    f"{DRESS}/pos.png": (pos_arrow(), (-40, -46, 80, 92)),
}
