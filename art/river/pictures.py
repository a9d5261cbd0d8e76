"""The river course's pictures: stones, save stones, shadows, masks, sticks, the belt, the slide,
the start dock, the end stone, the banks, the water and the hints. SVG y runs down."""
from kit import palette
from kit.shapes import part, flat, gloss, shadow, ellipse_path, rounded_box, stroke, dots, polygon, fluff, circle_path, at, star

ROOT = "game/P007_gamejump"
LEVEL = f"{ROOT}/level"

STONE_W, STONE_H = 163, 263
BANK_SIZE = (900, 1200)
SLIDE_SIZE = (1200, 700)
SLIDE_START = (-116.5, 66.5)   # where the dog starts sliding, from the slide's centre
TALL_H = 343
WATER = "#7fd3f0"
WATER_DEEP = "#5dbde6"
STONE = "#c9b8a6"
MOSS = "#8fdc5e"


def _column(h, top_fill, side_fill, lit=False, pipe=False):
    """A round stepping-stone column: its top centred 66 below the picture's top, its foot in the
    water 30 above the picture's bottom."""
    cx, cy, rx, ry = 82, 68, 70, 32
    foot = h - 30
    side = (f"M{cx - rx} {cy}C{cx - rx} {cy + 40} {cx - rx - 4} {foot - 30} {cx - rx + 2} {foot}"
            f"Q{cx} {foot + 26} {cx + rx - 2} {foot}C{cx + rx + 4} {foot - 30} {cx + rx} {cy + 40} {cx + rx} {cy}Z")
    bands = "".join(stroke(f"M{cx - rx + 6} {y}Q{cx} {y + 22} {cx + rx - 6} {y}", palette.shade(side_fill, 0.08), 4, opacity=0.6)
                    for y in range(cy + 50, foot - 10, 46))
    water = (f'<path d="M{cx - rx - 8} {foot - 6}Q{cx} {foot + 30} {cx + rx + 8} {foot - 6}L{cx + rx + 8} {h}L{cx - rx - 8} {h}Z"'
             f' fill="{WATER}" opacity=".55"/>')
    top_inner = gloss(cx - 22, cy - 12, 26, 8, 0.5)
    if lit:
        top_inner += f'<ellipse cx="{cx}" cy="{cy}" rx="{rx - 16}" ry="{ry - 9}" fill="#fff6a8" opacity=".55"/>'
    if pipe:
        top_inner += flat(ellipse_path(cx + 18, cy + 4, 16, 7), "#7aa4c4", "#4d6f8c", 3)
    top = part(ellipse_path(cx, cy, rx, ry), top_fill, inner=top_inner, width=6, off=(-6, -8))
    moss = fluff([(cx - rx + 4, cy + 6), (cx - 30, cy + 24), (cx + 10, cy + 30), (cx + 52, cy + 20), (cx + rx - 2, cy + 8),
                  (cx + rx - 6, cy + 18), (cx + 20, cy + 42), (cx - 40, cy + 36)], 14, 0.35)
    wet = stroke(f"M{cx - rx + 2} {foot - 14}Q{cx} {foot + 8} {cx + rx - 2} {foot - 14}", "#ffffff", 4, opacity=0.7)
    return (part(side, side_fill, width=6, off=(-10, 0), inner=bands)
            + flat(moss, MOSS if not lit else "#b8f070", palette.line(MOSS), 3) + top + wet)


def stone(lit=False, pipe=False):
    top = "#fff1c9" if lit else ("#d7e4ec" if pipe else "#e6d8c6")
    return _column(STONE_H, top, "#b8a48f" if not pipe else "#9fb4c4", lit, pipe), (0, 0, STONE_W, STONE_H)


def tall_stone(lit=False):
    return _column(TALL_H, "#fff1c9" if lit else "#e2cfd9", "#b49aa8", lit), (0, 0, STONE_W, TALL_H)


def save_stone(lit=False):
    """A stone with a paw flag: where a fallen dog comes back."""
    col = _column(STONE_H, "#fff3c4" if lit else "#ffe2a8", "#d8a86a", lit)
    flag_colour = "#ff6f91" if not lit else "#8fdc5e"
    pole = stroke("M112 70V8", "#8a5a3a", 6)
    flag = part("M112 10L150 22L112 36Z", flag_colour, width=4, off=(-3, -3))
    paw = dots([(70, 64), (80, 58), (92, 58), (102, 64)], 5, "#c98757") + flat(ellipse_path(86, 74, 12, 7), "#c98757")
    return col + paw + pole + flag, (0, 0, STONE_W, STONE_H)


def stone_shadow():
    return (f'<filter id="b"><feGaussianBlur stdDeviation="7"/></filter>'
            f'<ellipse cx="95" cy="34" rx="70" ry="18" fill="#2b6f99" opacity=".35" filter="url(#b)"/>'), (0, 0, 180, 70)


def mask(height, top):
    """Opaque from `top` (picture y) down: what lies under the water line."""
    return f'<rect x="0" y="{top}" width="{STONE_W}" height="{height - top}" fill="#000"/>', (0, 0, STONE_W, height)


def stick(colour):
    """A drifting log that lies along the sweep direction, upper left to lower right (526 x 405)."""
    d = "M10 300C0 340 40 410 90 396L500 210C540 190 530 100 480 74C460 62 440 60 420 70L40 250C20 262 14 280 10 300Z"
    rings = (flat(ellipse_path(470, 130, 42, 54), palette.mix(colour, "#fff", 0.35), palette.line(colour), 5)
             + flat(ellipse_path(470, 130, 24, 32), palette.mix(colour, "#fff", 0.15)) + flat(ellipse_path(470, 130, 8, 11), palette.shade(colour)))
    grain = "".join(stroke(f"M{60 + i * 70} {300 - i * 32}l{150} {-68}", palette.shade(colour, 0.1), 5, opacity=0.7) for i in range(5))
    leaf = part("M180 220C170 180 200 160 230 170C226 200 210 220 180 220Z", "#8fdc5e", width=4, off=(-3, -3))
    return (shadow(270, 330, 230, 40, 0.15) + part(d, colour, inner=grain, width=7, off=(-8, -12)) + rings + leaf), (0, 0, 526, 405)


def start_dock():
    """The wooden dock the dog starts from."""
    planks = "".join(part(rounded_box(20 + i * 52, 60 + i * 10, 50, 150, 12), c, width=5, off=(-5, -6))
                     for i, c in enumerate(["#d9a066", "#cf935a", "#d9a066", "#cf935a", "#d9a066"]))
    posts = "".join(part(rounded_box(x, 170, 26, 90, 10), "#9a6a45", width=5) for x in (34, 150, 250))
    return shadow(150, 250, 140, 18, 0.2) + posts + planks, (0, 0, 300, 280)


def end_stone():
    """The big goal island with its flags (200 x 300; the dog stands at (81, 50) from the top)."""
    top = part(ellipse_path(100, 70, 94, 44), "#fff1c9", inner=gloss(70, 56, 30, 9, 0.6) + star(100, 74, 22, round_tips=True).replace("<path", '<path fill="#ffd34e"'), width=6)
    side = part("M6 70C6 150 10 230 20 262Q100 300 180 262C190 230 194 150 194 70Z", "#c9a27a", width=6, off=(-10, 0))
    grass = flat(fluff([(8, 78), (50, 104), (100, 112), (150, 104), (192, 78), (186, 96), (100, 130), (14, 96)], 16, 0.4), MOSS, palette.line(MOSS), 3)
    flags = "".join(stroke(f"M{x} 70V{y}", "#8a5a3a", 5) + part(f"M{x} {y}L{x + 34} {y + 12}L{x} {y + 24}Z", c, width=4, off=(-3, -3))
                    for x, y, c in ((24, 6, "#ff6f91"), (176, 10, "#63c7f7")))
    return side + grass + top + flags, (0, 0, 200, 300)


def bank(lower):
    """One piece of a river bank: a band of grass with flowers whose shore runs at 1 : 2; the pieces
    repeat along the shore, so each is cut at the same slant on both sides."""
    w, h = BANK_SIZE
    top_shore, low_shore = h / 2 + 100, h / 2 - 100
    if not lower:
        # shore at picture y = h / 2 + 100 - 0.5 (x - w / 2), grass above it
        shore = [(x, top_shore - 0.5 * (x - w / 2)) for x in range(-20, w + 40, 40)]
        pts = shore + [(w + 20, -40), (-20, -40)]
        edge_pts = [(x, y + 6) for x, y in shore]
    else:
        shore = [(x, low_shore - 0.5 * (x - w / 2)) for x in range(-20, w + 40, 40)]
        pts = shore + [(w + 20, h + 40), (-20, h + 40)]
        edge_pts = [(x, y - 6) for x, y in shore]
    wob = [(x, y + (6 if i % 2 else -6)) for i, (x, y) in enumerate(pts[:len(shore)])] + pts[len(shore):]
    d = "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in wob) + "Z"
    sand = stroke("M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in edge_pts), "#f3dfa8", 22, opacity=0.9)
    flowers = ""
    import random
    rnd = random.Random(7 if lower else 3)
    for _ in range(30):
        x = rnd.uniform(20, w - 20)
        y0 = (top_shore if not lower else low_shore) - 0.5 * (x - w / 2)
        y = y0 - rnd.uniform(40, 700) if not lower else y0 + rnd.uniform(40, 700)
        if not (0 < y < h):
            continue
        c = rnd.choice(["#ff6f91", "#ffd34e", "#ffffff", "#a77bf3"])
        flowers += "".join(flat(circle_path(x + dx, y + dy, 6), c, palette.line(c), 2) for dx, dy in ((0, -7), (7, 0), (0, 7), (-7, 0))) + flat(circle_path(x, y, 4), "#ffb347")
    tufts = ""
    for _ in range(36):
        x = rnd.uniform(0, w)
        y0 = (top_shore if not lower else low_shore) - 0.5 * (x - w / 2)
        y = y0 - rnd.uniform(30, 700) if not lower else y0 + rnd.uniform(30, 700)
        tufts += stroke(f"M{x - 8} {y}q4 -16 8 -18M{x} {y}q0 -18 2 -22M{x + 8} {y}q-2 -14 -6 -18", "#5fb842", 3)
    body = flat(d, "#a6e36f") + flat(d, "#94d65f", None).replace("<path", '<path transform="translate(0 10)" opacity=".5"')
    shore_y = lambda x: (top_shore if not lower else low_shore) - 0.5 * (x - w / 2)
    inland = -1 if not lower else 1
    dressing = ""
    # pebbles and reeds along the water's edge
    for x in (150, 430, 700):
        y = shore_y(x) + inland * 26
        dressing += part(ellipse_path(x, y, 22, 13), "#d9d3c7", "#bdb5a6", "#8f877a", gloss(x - 8, y - 5, 7, 3, 0.6), width=3, off=(-4, -4))
        dressing += part(ellipse_path(x + 26, y + 6, 13, 9), "#e6e0d4", "#c9c1b2", "#8f877a", width=3, off=(-3, -3))
    for x in (290, 590):
        y = shore_y(x) + inland * 30
        dressing += "".join(stroke(f"M{x + dx} {y}q{dx * 0.3} -40 {dx * 0.6} -{60 + abs(dx)}", "#5fb842", 5) for dx in (-12, -4, 4, 12))
        dressing += part(rounded_box(x - 4, y - 78, 9, 26, 4), "#a8663a", "#8a4f2a", "#5e3319", width=2, off=(-2, -2))
    # bushes and little trees further in, kept clear of the cut edges so the pieces still join
    for x, off_in, r in ((200, 240, 46), (640, 300, 40), (420, 520, 52)):
        y = shore_y(x) + inland * off_in
        if 60 < y < h - 60:
            bush = fluff([(x - r, y), (x - r * 0.7, y - r * 0.8), (x, y - r), (x + r * 0.7, y - r * 0.8), (x + r, y), (x, y + r * 0.3)], r * 0.55, 0.35)
            dressing += shadow(x, y + r * 0.3, r * 1.1, 10, 0.2) + part(bush, "#7fd16a", "#5fb84a", "#3f8a34",
                                                                         dots([(x - r * 0.3, y - r * 0.4), (x + r * 0.35, y - r * 0.2)], 5, "#ff8fb0"), width=3, off=(-6, -8))
    for x, off_in in ((760, 470), (90, 620)):
        y = shore_y(x) + inland * off_in
        if 160 < y < h - 40:
            crown = fluff([(x - 56, y - 90), (x - 40, y - 160), (x, y - 180), (x + 40, y - 160), (x + 56, y - 90), (x, y - 70)], 34, 0.35)
            dressing += (shadow(x, y, 60, 12, 0.2) + part(rounded_box(x - 10, y - 90, 20, 92, 8), "#b57a4c", "#96603a", "#5e3a22", width=3, off=(-4, 0))
                         + part(crown, "#8fdc6a", "#6cc04e", "#3f8a34", gloss(x - 22, y - 150, 14, 8, 0.4) + dots([(x - 20, y - 120), (x + 18, y - 140), (x + 6, y - 100)], 6, "#ff6f61"),
                                width=3, off=(-8, -10)))
    return sand + body + tufts + flowers + dressing, (0, 0, w, h)


def water():
    w, h = 1800, 1100
    grad = (f'<linearGradient id="w" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#a9e6f7"/>'
            f'<stop offset="1" stop-color="{WATER}"/></linearGradient><rect width="{w}" height="{h}" fill="url(#w)"/>')
    import random
    rnd = random.Random(11)
    waves = "".join(stroke(f"M{x} {y}q14 -8 28 0t28 0", "#ffffff", 4, opacity=0.45)
                    for x, y in ((rnd.uniform(0, w), rnd.uniform(0, h)) for _ in range(70)))
    return grad + waves, (0, 0, w, h)


def wave_strip():
    w, h = 700, 80
    crest = "".join(stroke(f"M{x} {40 + (i % 3) * 8}q20 -14 40 0t40 0t40 0", "#ffffff", 5, opacity=0.7)
                    for i, x in enumerate(range(10, w - 130, 90)))
    return crest, (0, 0, w, h)


def belt_bed():
    """The conveyor's frame along the belt line, from its foot (picture 40, 440) up to (860, 30)."""
    d = "M10 420L830 10C860 0 890 30 870 60L90 480C60 500 0 470 10 420Z"
    rails = stroke("M40 400L840 0", "#6b7a8f", 10) + stroke("M80 470L880 70", "#6b7a8f", 10)
    bolts = dots([(60 + i * 100, 390 - i * 50) for i in range(8)] + [(100 + i * 100, 460 - i * 50) for i in range(8)], 5, "#eef3f8")
    sheen = stroke("M30 420L850 10", "#e2eaf3", 6, opacity=0.8)
    legs = "".join(f'<ellipse cx="{x + 14}" cy="{y + 82}" rx="26" ry="7" fill="{palette.SHADOW}" opacity=".18"/>'
                   + part(rounded_box(x, y, 22, 80, 8), "#8b9bb0", "#6f7f96", "#4a5568", gloss(x + 7, y + 20, 3, 12, 0.5), width=4, off=(-5, 0))
                   + part(rounded_box(x - 8, y + 70, 38, 14, 6), "#6c8cff", "#4f6fe6", "#2c3f99", width=3, off=(-2, -2))
                   for x, y in ((120, 440), (440, 280), (760, 120)))
    return legs + part(d, "#c3cfdd", "#9fafc4", "#56647a", rails + sheen + bolts, width=6, off=(-8, -10)), (0, 0, 900, 520)


def belt_tile():
    """One slat of the belt, across the belt line."""
    d = "M14 74L70 18C78 10 92 14 92 26L36 82C28 90 10 86 14 74Z"
    return part(d, "#ffb347", "#f0953a", "#a4531f", gloss(50, 40, 18, 5, 0.55, -45) + stroke("M30 70L80 22", "#ffd08a", 4), width=5, off=(-5, -6)), (0, 0, 106, 100)


def belt_top():
    """The roller cover at the belt's upper end, drawn over the dog."""
    d = "M10 60C10 30 40 10 70 20L130 50C150 60 150 90 130 100L70 110C40 116 10 90 10 60Z"
    return part(d, "#6c8cff", "#4f6fe6", "#2c3f99", gloss(50, 40, 20, 8, 0.55) + dots([(36, 70), (104, 84)], 6, "#ffd34e"), width=6, off=(-10, -10)), (0, 0, 150, 120)


def slide(front=False):
    """A water slide from the last stone to the end island: the chute follows the dog's path, which
    starts at SLIDE_START from the picture's centre (1200 x 700)."""
    import levels
    w, h = SLIDE_SIZE
    pts = [(w / 2 + SLIDE_START[0] + x, h / 2 - SLIDE_START[1] - y + 14) for x, y in levels.bezier_points(levels.SLIDE)]
    d = "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in pts)
    if front:
        lip = "M" + " L".join(f"{x:.1f} {y + 16:.1f}" for x, y in pts)
        return stroke(lip, "#a83a5b", 16) + stroke(lip, "#ff8fa3", 9) + stroke(lip, "#ffffff", 3, opacity=0.6), (0, 0, w, h)
    shade = "M" + " L".join(f"{x + 4:.1f} {y + 8:.1f}" for x, y in pts)
    water_line = "M" + " L".join(f"{x:.1f} {y - 4:.1f}" for x, y in pts)
    chute = (stroke(d, "#a83a5b", 62) + stroke(shade, "#e8668a", 50) + stroke(d, "#ff8fa3", 44)
             + stroke(water_line, "#8fdcff", 22, opacity=0.9) + stroke(water_line, "#ffffff", 4, opacity=0.8, dash="30 46")
             + stroke("M" + " L".join(f"{x:.1f} {y - 20:.1f}" for x, y in pts), "#ffd0da", 6, opacity=0.9))
    legs = ""
    for x, y in (pts[len(pts) // 5], pts[len(pts) // 2], pts[4 * len(pts) // 5]):
        top, bottom = y + 24, h - 8
        bands = "".join(flat(f"M{x - 12} {yy}h24v14h-24Z", "#ffffff") for yy in range(int(top) + 20, int(bottom) - 10, 44))
        legs += (f'<ellipse cx="{x + 4}" cy="{bottom}" rx="26" ry="7" fill="{palette.SHADOW}" opacity=".18"/>'
                 + part(rounded_box(x - 11, top, 22, bottom - top, 9), "#8fdc5e", "#6cc04e", "#3f8a34",
                        f'<g opacity=".55">{bands}</g>' + gloss(x - 5, top + 40, 3, 20, 0.5), width=4, off=(-6, 0))
                 + part(ellipse_path(x, top, 16, 8), "#ffd34e", "#f2b632", "#b9791d", width=3, off=(-2, -2)))
    return legs + chute, (0, 0, w, h)


def hand():
    d = ("M-14 0C-22 30 -20 70 -18 96C-40 100 -52 130 -40 160C-20 200 40 210 70 180C92 150 90 110 76 92"
         "C78 76 64 66 52 72C52 58 38 50 26 58C26 42 12 36 0 44L2 8C2 -8 -12 -10 -14 0Z")
    return part(d, "#ffe0c2", "#f5c39a", "#a9663a", gloss(-6, 20, 4, 12, 0.5), width=6, off=(-6, -6)), (-60, -20, 160, 240)


def hint():
    """The opening hint: a finger over a ring that pulses, meaning "tap"."""
    ring = (f'<circle cx="0" cy="0" r="56" fill="#fff" opacity=".35"/>'
            f'<circle cx="0" cy="0" r="56" fill="none" stroke="#fff" stroke-width="8"/><circle cx="0" cy="0" r="56" fill="none" stroke="#63c7f7" stroke-width="3"/>')
    markup, _ = hand()
    return ring + at(6, 0, markup), (-90, -90, 220, 300)


def aim_frame():
    """The cannon's power gauge: a capsule with the best third at the top."""
    d = rounded_box(-34, -130, 68, 260, 34)
    best = f'<rect x="-24" y="-118" width="48" height="76" rx="18" fill="#8fdc5e" opacity=".5"/>'
    return part(d, "#fff4e2", inner=best, width=7, off=(-4, -4)) + star(0, -156, 22, round_tips=True).replace("<path", '<path fill="#ffd34e" stroke="#a9773f" stroke-width="4"'), (-50, -190, 100, 330)


def aim_fill():
    grad = ('<linearGradient id="g" x1="0" x2="1"><stop offset="0" stop-color="#ff6f91"/><stop offset=".5" stop-color="#ffd34e"/>'
            '<stop offset="1" stop-color="#8fdc5e"/></linearGradient>')
    return grad + '<rect x="0" y="0" width="360" height="60" rx="28" fill="url(#g)"/>', (0, 0, 360, 60)


PICTURES = {
    f"{LEVEL}/stepa.png": lambda: stone(),
    f"{LEVEL}/stepb.png": lambda: stone(lit=True),
    f"{LEVEL}/stepd.png": lambda: stone(pipe=True),
    f"{LEVEL}/stepdlight.png": lambda: stone(lit=True, pipe=True),
    f"{LEVEL}/stepc.png": lambda: tall_stone(),
    f"{LEVEL}/stepclight.png": lambda: tall_stone(lit=True),
    f"{LEVEL}/stepcmask.png": lambda: mask(500, 138),
    f"{LEVEL}/stepaMesh.png": lambda: mask(400, 126),
    f"{LEVEL}/stepS.png": stone_shadow,
    f"{LEVEL}/save1.png": lambda: save_stone(),
    f"{LEVEL}/save2.png": lambda: save_stone(lit=True),
    f"{LEVEL}/stick1.png": lambda: stick("#c98757"),
    f"{LEVEL}/stick2.png": lambda: stick("#b58ad0"),
    f"{LEVEL}/start.png": start_dock,
    f"{LEVEL}/endStepa.png": end_stone,
    f"{LEVEL}/bank_up.png": lambda: bank(False),
    f"{LEVEL}/bank_down.png": lambda: bank(True),
    f"{LEVEL}/water.png": water,
    f"{LEVEL}/wave.png": wave_strip,
    f"{LEVEL}/conveyorb.png": belt_tile,
    f"{LEVEL}/conveyora1.png": belt_top,
    f"{LEVEL}/conveyor_bed.png": belt_bed,
    f"{LEVEL}/slide.png": lambda: slide(),
    f"{LEVEL}/slideB.png": lambda: slide(front=True),
    f"{ROOT}/hand02.png": hand,
    f"{ROOT}/hint1.png": hint,
    f"{ROOT}/ui/bar1.png": aim_frame,
    f"{ROOT}/ui/bar2.png": aim_fill,
}
