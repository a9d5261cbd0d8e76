"""Twelve glasses designs, head space: the eyes at (-104, 2) and (104, 2)."""
from kit import palette
from kit.shapes import part, star, heart, circle_path, ellipse_path, rounded_box, stroke, gloss, n, mirror, polygon, smooth

E = 104


def _pair(lens_path_fn, frame, tint, tint_opacity=0.28, width=12, bridge="M-42 -10Q0 -34 42 -10"):
    out = stroke(bridge, palette.line(frame), width + 6) + stroke(bridge, frame, width)
    for x in (-E, E):
        d = lens_path_fn(x)
        out += f'<path d="{d}" fill="{tint}" opacity="{tint_opacity}"/>'
        out += stroke(d, palette.line(frame), width + 6) + stroke(d, frame, width)
        out += gloss(x - 28, -26, 16, 8, 0.55, -30)
    # arms towards the ears
    out += stroke("M-176 -6L-232 -20", palette.line(frame), width + 4) + stroke("M176 -6L232 -20", palette.line(frame), width + 4)
    out += stroke("M-176 -6L-232 -20", frame, width - 2) + stroke("M176 -6L232 -20", frame, width - 2)
    return out


def round_(c, t):
    return _pair(lambda x: circle_path(x, 2, 72), c, t)


def hearts(c, t):
    return _pair(lambda x: heart(x, 8, 190), c, t, 0.35)


def stars(c, t):
    return _pair(lambda x: star(x, 8, 94, 0.62, round_tips=True), c, t, 0.35)


def aviator(c, t):
    return _pair(lambda x: smooth([(x - 70, -40), (x + 70, -40), (x + 62, 30), (x + 10, 70), (x - 50, 55)] if x > 0 else
                                  [(x + 70, -40), (x - 70, -40), (x - 62, 30), (x - 10, 70), (x + 50, 55)]), c, t, 0.45, 8,
                 "M-40 -36Q0 -44 40 -36")


def square(c, t):
    return _pair(lambda x: rounded_box(x - 74, -62, 148, 128, 26), c, t, 0.25, 16)


def cat_eye(c, t):
    def lens(x):
        s = 1 if x > 0 else -1
        return smooth([(x - s * 66, -8), (x - s * 30, -46), (x + s * 82, -64), (x + s * 66, 10), (x + s * 20, 56), (x - s * 40, 50)])
    return _pair(lens, c, t, 0.3, 12)


def shades(c, t):
    return _pair(lambda x: smooth([(x - 74, -44), (x + 74, -44), (x + 66, 30), (x, 60), (x - 66, 30)]), c, "#2a1f3a", 0.72, 12,
                 "M-40 -30H40")


def flowers(c, t):
    def lens(x):
        pts = []
        import math
        for i in range(40):
            a = i / 40 * 2 * math.pi
            r = 70 + 9 * math.cos(6 * a)
            pts.append((x + r * math.cos(a), 2 + r * math.sin(a)))
        return smooth(pts)
    return _pair(lens, c, t, 0.3, 12)


def goggles(c, t):
    strap = stroke("M-250 -6H250", palette.line(c), 36) + stroke("M-250 -6H250", c, 26)
    return strap + _pair(lambda x: ellipse_path(x, 2, 76, 66), "#f2f4f8", t, 0.45, 16)


def hexagon(c, t):
    import math
    return _pair(lambda x: polygon([(x + 76 * math.cos(math.radians(a)), 2 + 72 * math.sin(math.radians(a))) for a in range(0, 360, 60)]), c, t, 0.3, 12)


def visor(c, t):
    d = "M-200 -50Q0 -90 200 -50Q214 40 150 62Q60 70 0 40Q-60 70 -150 62Q-214 40 -200 -50Z"
    return (f'<path d="{d}" fill="{t}" opacity=".5"/>' + stroke(d, palette.line(c), 20) + stroke(d, c, 12)
            + gloss(-120, -36, 50, 10, 0.55, -5) + gloss(90, -40, 30, 8, 0.45, -5))


def half_moon(c, t):
    return _pair(lambda x: f"M{x - 72} 0Q{x - 72} 64 {x} 64Q{x + 72} 64 {x + 72} 0Z", c, t, 0.25, 10, "M-40 0Q0 -16 40 0")


DESIGNS = [round_, hearts, stars, aviator, square, cat_eye, shades, flowers, goggles, hexagon, visor, half_moon]
COLOURS = [("#ff6f91", "#ffd1de"), ("#ff4f86", "#ff9fc0"), ("#ffc83d", "#fff1a8"), ("#d9a64a", "#6fa8ff"),
           ("#3a86ff", "#bfe3ff"), ("#b05cd6", "#e9c8ff"), ("#2e2a3a", "#000"), ("#ff9f43", "#fff0b3"),
           ("#4fd1c5", "#9ef0ff"), ("#5fb842", "#d7ffc2"), ("#ff5a5a", "#ffb36b"), ("#8a5a3c", "#fff4e2"),
           ("#63c7f7", "#c8f0ff"), ("#a77bf3", "#ffc2f0"), ("#44c08a", "#c8ffe6"), ("#c0c6d6", "#ffb3c6"),
           ("#ff9fc0", "#ffe3f3"), ("#f2f4f8", "#000"), ("#f178c8", "#ffe3f3"), ("#ff5a5a", "#bfe3ff"),
           ("#ffd34e", "#ffc2d4"), ("#6c8cff", "#c8f0ff"), ("#2e3a59", "#a7e8ff"), ("#e0a526", "#fff6d8")]


def glasses(item):
    c, t = COLOURS[item - 1]
    return DESIGNS[(item - 1) % 12](c, t)
