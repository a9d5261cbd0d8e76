"""The park's pictures: four depths of scenery that tile along the track, the three running
lanes, the start and finish, the mud, the star's shadow, and the race's progress bar and clock.
Each entry of PICTURES is (file, (width, height), drawing); drawings use SVG units, y down, with
the origin at the picture's top left."""
import math

from kit import palette
from kit.shapes import part, flat, fluff, gloss, rounded_box, circle_path, ellipse_path, stroke, dots, star, polygon

ROOT = "game/P005_gamerun"
TILE = 1024
# lane feet heights in scene space (y up) and the top of the track picture
FEET = (433, 280, 126)
TRACK_H = 520
# The sky is drawn for the whole screen's height, but the track, which is opaque, covers all of
# it below its top: only the strip above (and a few points under) is kept and drawn.
SKY_DRAWN_H = 768
SKY_H = SKY_DRAWN_H - TRACK_H + 8

SKIES = [f"{ROOT}/park/sky{i}.png" for i in (1, 2)]
TREES = [f"{ROOT}/park/trees{i}.png" for i in (1, 2)]
BUSHES = [f"{ROOT}/park/bushes{i}.png" for i in (1, 2)]
TRACK = [f"{ROOT}/park/track{i}.png" for i in (1, 2)]
START, FINISH = f"{ROOT}/park/start_line.png", f"{ROOT}/park/finish_line.png"
POST_BACK, POST_FRONT = f"{ROOT}/park/post_01.png", f"{ROOT}/park/post_02.png"
MIRE = f"{ROOT}/race/mire.png"
SHADOW = f"{ROOT}/shadow.png"
BAR, BAR_FLAG = f"{ROOT}/bar/progress.png", f"{ROOT}/bar/flag.png"
SIGN = f"{ROOT}/bar/sign.png"
CLOCK = f"{ROOT}/bar/clock.png"

SIZES = {SKIES[0]: (TILE, SKY_H), SKIES[1]: (TILE, SKY_H), TREES[0]: (TILE, 380), TREES[1]: (TILE, 380), BUSHES[0]: (TILE, 230),
         BUSHES[1]: (TILE, 230), TRACK[0]: (TILE, TRACK_H), TRACK[1]: (TILE, TRACK_H),
         START: (90, 420), FINISH: (110, 420), POST_BACK: (60, 240), POST_FRONT: (150, 330),
         MIRE: (150, 56), SHADOW: (100, 34), BAR: (640, 56), BAR_FLAG: (60, 70), SIGN: (80, 92),
         CLOCK: (230, 76), "game/P032_main/head_icon/01.png": (104, 104)}


def size_of(path):
    return SIZES[path]


def _lane_y(i):
    """Centre of lane i's running strip, in the track picture's space (y down). The strip runs
    from 30 below the feet to 70 above them: what stands in a lane stands on its back half."""
    return TRACK_H - FEET[i] - 20


def sky(with_sun):
    w, h = TILE, SKY_DRAWN_H  # the picture keeps the top SKY_H rows
    grad = ('<linearGradient id="s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#9fdcff"/>'
            '<stop offset=".7" stop-color="#dff4ff"/><stop offset="1" stop-color="#f4fbff"/></linearGradient>')
    clouds = "".join(flat(fluff([(x - 70, y + 10), (x - 40, y - 20), (x + 20, y - 26), (x + 70, y), (x + 40, y + 18), (x - 40, y + 20)], 34, 0.42), "#ffffff")
                     for x, y in (((150, 110), (420, 60), (850, 150)) if with_sun else ((250, 80), (640, 150), (900, 60))))
    hills = (flat(f"M0 {h}V420Q160 330 330 400T700 380T{w} 410V{h}Z", "#bfe6b0")
             + flat(f"M0 {h}V470Q240 400 470 460T{w} 450V{h}Z", "#a8dc98"))
    sun = f'<circle cx="600" cy="70" r="44" fill="#fff3b0"/><circle cx="600" cy="70" r="64" fill="#fff3b0" opacity=".35"/>' if with_sun else ""
    return grad + f'<rect width="{w}" height="{h}" fill="url(#s)"/>' + sun + clouds + hills


def _tree(x, base, height, fill, kind):
    trunk = part(rounded_box(x - 9, base - height * 0.4, 18, height * 0.4 + 4, 6), "#b38457", "#96693f", "#7a5434", width=3, off=(-5, 0))
    if kind == 0:
        crown = fluff([(x - 60, base - height * 0.38), (x - 56, base - height * 0.8), (x, base - height), (x + 58, base - height * 0.8), (x + 62, base - height * 0.38)], 30, 0.45)
        fruit = dots([(x - 22, base - height * 0.6), (x + 20, base - height * 0.72), (x + 8, base - height * 0.48)], 5, "#ff8a7a")
    else:
        crown = smooth_peak(x, base, height)
        fruit = ""
    leaf = part(crown, fill, palette.shade(fill, 0.14), palette.line(fill), fruit + gloss(x - 18, base - height * 0.74, 16, 8, 0.35), width=3, off=(-10, -8))
    return f'<ellipse cx="{x + 4}" cy="{base}" rx="46" ry="9" fill="{palette.SHADOW}" opacity=".14"/>' + trunk + leaf


def smooth_peak(x, base, height):
    """A fir: three soft tiers to a point."""
    return (f"M{x} {base - height}C{x + 10} {base - height * 0.82} {x + 28} {base - height * 0.66} {x + 40} {base - height * 0.6}"
            f"C{x + 30} {base - height * 0.58} {x + 32} {base - height * 0.5} {x + 46} {base - height * 0.4}"
            f"C{x + 36} {base - height * 0.36} {x + 40} {base - height * 0.3} {x + 50} {base - height * 0.26}"
            f"Q{x} {base - height * 0.18} {x - 50} {base - height * 0.26}"
            f"C{x - 40} {base - height * 0.3} {x - 36} {base - height * 0.36} {x - 46} {base - height * 0.4}"
            f"C{x - 32} {base - height * 0.5} {x - 30} {base - height * 0.58} {x - 40} {base - height * 0.6}"
            f"C{x - 28} {base - height * 0.66} {x - 10} {base - height * 0.82} {x} {base - height}Z")


def trees(variant):
    w, h = SIZES[TREES[0]]
    out = flat(f"M0 {h}V300Q260 270 520 300T{w} 296V{h}Z", "#9bd58a")
    greens = ["#7cc46e", "#8fd07a", "#69b563", "#9ad98a"]
    # every crown stays inside the tile, so the tiles meet without a cut tree
    spots = [(82, 0), (205, 1), (330, 0), (470, 0), (600, 1), (730, 0), (840, 1), (940, 0)] if variant == 1 else \
        [(90, 1), (230, 0), (370, 0), (510, 1), (650, 0), (790, 0), (935, 1)]
    for i, (x, kind) in enumerate(spots):
        out += _tree(x, 318, 200 + 50 * ((i * 7 + variant) % 3), greens[(i + variant) % 4], kind)
    return out


def bushes(variant):
    w, h = SIZES[BUSHES[0]]
    fence = "".join(flat(rounded_box(x, 70, 14, 110, 5), "#fff4e2", "#d7b98f", 2) for x in range(8, w, 64))
    rails = flat(rounded_box(0, 96, w, 12, 5), "#fff4e2", "#d7b98f", 2) + flat(rounded_box(0, 140, w, 12, 5), "#fff4e2", "#d7b98f", 2)
    out = fence + rails
    for i in range(8):
        x = 80 + i * 120 + (20 if variant == 2 else 0)
        g = ["#86cc74", "#78c069"][i % 2]
        out += part(fluff([(x - 60, 200), (x - 50, 150), (x, 128), (x + 55, 150), (x + 64, 200)], 26, 0.45), g, palette.shade(g, 0.12),
                    palette.line(g), gloss(x - 20, 150, 12, 6, 0.3), width=3, off=(-8, -6))
    flowers = [(60 + i * 97 + variant * 30, 176 + (i % 3) * 8) for i in range(10)]
    for j, (x, y) in enumerate(flowers):
        c = palette.BRIGHT[(j * 3 + variant) % len(palette.BRIGHT)]
        out += dots([(x + 6 * math.cos(a), y + 6 * math.sin(a)) for a in (0, 1.26, 2.51, 3.77, 5.03)], 5, c) + dots([(x, y)], 4, "#fff4b0")
    out += flat(f"M0 {h}V206Q512 190 {w} 206V{h}Z", "#8fdc5e")
    return out


def track(variant):
    w, h = SIZES[TRACK[0]]
    out = flat(f"M0 0H{w}V{h}H0Z", "#8fdc5e")
    out += flat(f"M0 0Q256 12 512 4T{w} 6V0Z", "#7fcf52")
    for i in range(3):
        y = _lane_y(i)
        out += flat(rounded_box(-20, y - 50, w + 40, 100, 30), "#f3c98f")
        out += flat(rounded_box(-20, y - 46, w + 40, 16, 8), "#f8d9a8")
        out += flat(rounded_box(-20, y + 28, w + 40, 22, 10), "#e5b274")
        out += "".join(stroke(f"M{x} {y - 8}q10 -4 20 0", "#e2ad6e", 3) for x in range(90 + variant * 50 + i * 37, w, 210))
        out += stroke(f"M0 {y - 52}H{w}", "#ffffff", 5, opacity=0.85) + stroke(f"M0 {y + 52}H{w}", "#ffffff", 5, opacity=0.85)
        out += dots([(x, y + (x * 7 % 20) - 10) for x in range(40 + variant * 30, w, 170)], 3, "#d9a564")
    # grass tufts and flowers on the strips between lanes
    for k in range(14):
        x = (k * 79 + variant * 41) % w
        y = [(_lane_y(0) + _lane_y(1)) / 2 + 8, (_lane_y(1) + _lane_y(2)) / 2 + 8, _lane_y(2) + 80][k % 3]
        out += stroke(f"M{x - 8} {y}l4 -12M{x} {y}v-14M{x + 8} {y}l-4 -12", "#5fb244", 3)
        if k % 2 == variant - 1:
            c = palette.BRIGHT[(k + variant) % len(palette.BRIGHT)]
            out += dots([(x + 18, y - 6)], 5, c) + dots([(x + 18, y - 6)], 2, "#fff4b0")
    return out


def _checks(x, top, bottom, cols, size):
    out = ""
    rows = int((bottom - top) // size)
    for r in range(rows):
        for c in range(cols):
            if (r + c) % 2 == 0:
                out += f'<rect x="{x + c * size}" y="{top + r * size}" width="{size}" height="{size}" fill="#3a3a58"/>'
    return out


def line(finish):
    w, h = SIZES[FINISH if finish else START]
    base = flat(polygon([(20, 0), (w, 0), (w - 20, h), (0, h)]), "#ffffff")
    if finish:
        return base + "".join(f'<g transform="skewX(-2.7)">{_checks(26 + 0, 0, h, 4, 21)}</g>' for _ in (0,))
    return base + stroke(f"M{w / 2 + 10} 0L{w / 2 - 10} {h}", "#ff6f91", 8)


def post(front):
    w, h = SIZES[POST_FRONT if front else POST_BACK]
    pole = part(rounded_box(w / 2 - 9 if not front else 12, 20, 18, h - 24, 8), "#fff4e2", None, "#a9773f", width=4)
    if not front:
        return pole + part(circle_path(w / 2, 18, 14), "#ffd34e", None, None, width=4)
    flag = part(f"M30 28H{w - 6}Q{w - 20} 80 {w - 6} 132H30Z", "#ffffff", "#e8e8f2", "#3a3a58",
                _checks(30, 28, 136, 6, 18), width=5, off=(0, -4))
    return pole + flag + part(circle_path(21, 20, 15), "#ffd34e", None, None, gloss(16, 14, 5, 3, 0.6), width=4)


def mire():
    w, h = SIZES[MIRE]
    d = fluff([(10, 30), (30, 10), (75, 6), (120, 10), (142, 28), (120, 48), (70, 50), (24, 46)], 30, 0.25)
    return part(d, "#9a6a3e", "#7d5230", "#5a3820", f'<ellipse cx="60" cy="22" rx="34" ry="7" fill="#b98754"/>', width=4, off=(-4, -4))


def shadow():
    w, h = SIZES[SHADOW]
    return (f'<radialGradient id="g"><stop offset="0" stop-color="{palette.SHADOW}" stop-opacity=".45"/>'
            f'<stop offset="1" stop-color="{palette.SHADOW}" stop-opacity="0"/></radialGradient>'
            f'<ellipse cx="{w / 2}" cy="{h / 2}" rx="{w / 2}" ry="{h / 2}" fill="url(#g)"/>')


def bar():
    w, h = SIZES[BAR]
    return (part(rounded_box(4, 10, w - 8, h - 20, 18), "#fff4e2", "#f0dcc0", "#a9773f", width=5, off=(0, -4))
            + flat(rounded_box(16, 22, w - 32, h - 44, 6), "#f3c98f"))


def bar_flag():
    w, h = SIZES[BAR_FLAG]
    return (stroke(f"M14 6V{h - 4}", "#7a4a36", 5)
            + part(f"M16 8H{w - 6}L{w - 16} 24L{w - 6} 40H16Z", "#ffffff", None, "#3a3a58", _checks(16, 8, 42, 5, 9), width=3))


def sign():
    w, h = SIZES[SIGN]
    return (part(f"M{w / 2} {h - 2}L{w / 2 - 14} {h - 24}H{w / 2 + 14}Z", "#ffffff", None, "#a9773f", width=3)
            + part(circle_path(w / 2, 40, 37), "#ffffff", "#f2e6dc", "#a9773f", width=4))


def clock():
    w, h = SIZES[CLOCK]
    return (part(rounded_box(6, 6, w - 12, h - 12, 30), "#63c7f7", None, None, gloss(80, 20, 60, 6, 0.4), width=5, off=(0, -5))
            + part(circle_path(38, h / 2, 24), "#ffffff", "#eef3ff", "#2e5f9e", stroke(f"M38 {h / 2}V{h / 2 - 15}M38 {h / 2}L48 {h / 2 + 6}", "#2e5f9e", 4), width=4)
            + dots([(140, h / 2 - 9), (140, h / 2 + 9)], 4, "#ffffff"))


PICTURES = [(SKIES[0], lambda: sky(True)), (SKIES[1], lambda: sky(False)), (TREES[0], lambda: trees(1)), (TREES[1], lambda: trees(2)),
            (BUSHES[0], lambda: bushes(1)), (BUSHES[1], lambda: bushes(2)),
            (TRACK[0], lambda: track(1)), (TRACK[1], lambda: track(2)),
            (START, lambda: line(False)), (FINISH, lambda: line(True)),
            (POST_BACK, lambda: post(False)), (POST_FRONT, lambda: post(True)),
            (MIRE, mire), (SHADOW, shadow), (BAR, bar), (BAR_FLAG, bar_flag), (SIGN, sign), (CLOCK, clock)]
