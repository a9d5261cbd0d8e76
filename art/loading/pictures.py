"""The loading screen's pictures: three sunny places (a flower meadow under a rainbow, a park by
a pond, a beach), the "wait a moment" tags and the paw prints in three colours. The places are
pale and soft, with a light band across the middle where the paw prints run."""
import math

from kit import palette
from kit.shapes import part, flat, fluff, gloss, shadow, circle_path, ellipse_path, rounded_box, stroke, dots, star, heart, n

W, H = 1792, 768
PRINT = {"pink": "#ff7fa8", "green": "#5cc46a", "blue": "#4aa8f0"}


def sky(top, low, sun=(300, 110)):
    sx, sy = sun
    return (f'<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset=".6" stop-color="{low}"/></linearGradient><rect width="{W}" height="{H}" fill="url(#sky)"/>'
            f'<radialGradient id="sun"><stop offset="0" stop-color="#fff8c8"/><stop offset="1" stop-color="#fff3a0" stop-opacity="0"/></radialGradient>'
            f'<circle cx="{sx}" cy="{sy}" r="160" fill="url(#sun)"/><circle cx="{sx}" cy="{sy}" r="54" fill="#ffe680"/>'
            f'<circle cx="{sx - 10}" cy="{sy - 10}" r="40" fill="#fff2b0"/>')


def cloud(cx, cy, s, tint="#ffffff"):
    pts = [(-90, 10), (-70, -22), (-30, -40), (10, -46), (50, -30), (86, -8), (92, 18), (-80, 22)]
    return part(fluff([(cx + x * s, cy + y * s) for x, y in pts], 40 * s, 0.4), tint, "#e8f4fc", "#bcd8ec", width=3, off=(-6 * s, -8 * s))


def flower(x, y, colour, s=1.0):
    petals = "".join(f'<circle cx="{n(x + 9 * s * math.cos(a))}" cy="{n(y + 9 * s * math.sin(a))}" r="{n(7 * s)}" fill="{colour}"/>'
                     for a in (i * math.tau / 5 - 1.57 for i in range(5)))
    return (stroke(f"M{n(x)} {n(y + 6 * s)}V{n(y + 30 * s)}", "#6cbf4a", 4 * s) + petals
            + f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(5 * s)}" fill="#ffd34e"/>')


def scatter(count, x0, x1, y0, y1, seed):
    """Points spread evenly but not in rows (the same every build)."""
    out, v = [], seed
    for i in range(count):
        v = (v * 1103515245 + 12345) % 2 ** 31
        jx = (v % 1000) / 1000
        v = (v * 1103515245 + 12345) % 2 ** 31
        jy = (v % 1000) / 1000
        out.append((x0 + (i + jx) * (x1 - x0) / count, y0 + jy * (y1 - y0)))
    return sorted(out, key=lambda p: p[1])


def butterfly(x, y, colour):
    wing = f'<ellipse cx="{x - 9}" cy="{y - 4}" rx="10" ry="8" fill="{colour}"/><ellipse cx="{x + 9}" cy="{y - 4}" rx="10" ry="8" fill="{colour}"/>'
    return wing + f'<ellipse cx="{x - 6}" cy="{y + 7}" rx="6" ry="5" fill="{colour}"/><ellipse cx="{x + 6}" cy="{y + 7}" rx="6" ry="5" fill="{colour}"/>' + stroke(f"M{x} {y - 8}V{y + 10}", "#6b4a5a", 3)


def bush(x, y, s, tone):
    d = fluff([(x - 70 * s, y), (x - 60 * s, y - 50 * s), (x, y - 80 * s), (x + 60 * s, y - 50 * s), (x + 70 * s, y)], 34 * s, 0.45)
    return part(d, tone, palette.shade(tone, 0.1), palette.mix(palette.line(tone), tone, 0.4),
                gloss(x - 24 * s, y - 50 * s, 14 * s, 7 * s, 0.35), width=3, off=(-8 * s, -8 * s))


def band(colour, y0=440, y1=600):
    """The soft path across the screen where the paw prints run."""
    return flat(f"M0 {y0 + 20}C400 {y0 - 10} 1300 {y0 - 10} {W} {y0 + 20}V{y1}C1300 {y1 + 20} 400 {y1 + 20} 0 {y1}Z", colour)


def meadow():
    out = sky("#9fdcff", "#fff0f6", (1480, 110))
    # a rainbow over the hills
    for i, c in enumerate(("#ffb3c7", "#ffd1a1", "#fff0a0", "#c7f0a8", "#b3e0ff", "#d6c4ff")):
        r = 560 - i * 26
        out += f'<path d="M{896 - r} 470A{r} {r} 0 0 1 {896 + r} 470" fill="none" stroke="{c}" stroke-width="27" opacity=".8"/>'
    for cx, cy, s in ((180, 160, 0.9), (620, 90, 0.6), (1150, 150, 0.8), (1700, 220, 0.7)):
        out += cloud(cx, cy, s)
    out += flat("M0 430C300 360 600 380 900 420C1200 370 1500 360 1792 420V768H0Z", "#d5f2bd")
    out += flat("M0 470C400 430 1400 430 1792 470V768H0Z", "#bfe9a0")
    out += band("#f9ecd6")
    out += bush(90, 700, 1.2, "#a8e08a") + bush(1720, 690, 1.1, "#a8e08a") + bush(1560, 760, 0.9, "#9bd87c")
    for i, (x, y) in enumerate(scatter(34, 0, W, 630, 750, 7)):
        out += flower(x, y, ["#ff8fb1", "#ffffff", "#ffb86b", "#c7a4ff"][i % 4], 0.8 + (i % 3) * 0.14)
    for i, (x, y) in enumerate(scatter(16, 0, W, 405, 440, 3)):
        out += flower(x, y, ["#ffb3c7", "#ffffff"][i % 2], 0.5)
    out += butterfly(420, 330, "#ffb3c7") + butterfly(1320, 300, "#c7b3ff")
    return out


def park():
    out = sky("#8fd8f5", "#effbe8", (260, 120))
    for cx, cy, s in ((560, 120, 0.8), (1000, 70, 0.6), (1450, 150, 0.9)):
        out += cloud(cx, cy, s)
    out += flat("M0 400C300 330 700 350 1000 390C1300 340 1600 340 1792 380V768H0Z", "#cdeeb5")
    # trees on the far side
    for x, s, tone in ((120, 1.0, "#a6e28a"), (380, 0.7, "#b8e99e"), (1350, 0.8, "#a6e28a"), (1640, 1.1, "#9ad87c")):
        crown = fluff([(x - 90 * s, 300), (x - 50 * s, 300 - 110 * s), (x + 50 * s, 300 - 110 * s), (x + 90 * s, 300), (x, 330)], 44 * s, 0.45)
        out += (shadow(x, 412, 60 * s, 10, 0.12)
                + part(rounded_box(x - 12 * s, 300, 24 * s, 110, 8), "#d9a877", "#c48f5f", "#a8794f", width=3, off=(-6, 0))
                + part(crown, tone, palette.shade(tone, 0.1), palette.mix(palette.line(tone), tone, 0.4),
                       gloss(x - 36 * s, 250 - 40 * s, 20 * s, 10 * s, 0.35) + dots([(x - 30 * s, 270), (x + 26 * s, 250), (x + 4 * s, 290)], 7 * s, "#ffb0a8"),
                       width=3, off=(-12, -10)))
    out += flat("M0 440C400 410 1400 410 1792 440V768H0Z", "#bde6a0")
    # the pond with ducks' ripples and lily pads
    out += flat(ellipse_path(1100, 694, 372, 78), "#f3e3c0", "#dcc49a", 3)
    out += flat(ellipse_path(1100, 690, 360, 70), "#a9e1fb", "#7fc3e6", 3) + flat(ellipse_path(1080, 680, 300, 50), "#c4ecff")
    for x, y in ((960, 690), (1210, 700), (1100, 670)):
        out += (flat(ellipse_path(x, y, 34, 12), "#8fd46b", "#6cb84e", 2) + flat(f"M{x} {y}L{x + 34} {y - 3}L{x + 34} {y + 4}Z", "#c4ecff")
                + stroke(f"M{x - 60} {y + 20}q30 -8 60 0", "#ffffff", 3, 0.7))
    out += dots([(1000, 676)], 7, "#ff9fc0") + dots([(1000, 676)], 3, "#ffe680")
    for x in (770, 800, 1400, 1428):     # reeds at the pond's ends
        out += stroke(f"M{x} 700q4 -40 -2 -70", "#6cbf4a", 4) + flat(rounded_box(x - 7, 622, 10, 24, 5), "#b07a4c", "#8a5a34", 2)
    out += band("#f6ead2")
    out += bush(200, 660, 0.9, "#9fdc7f") + bush(520, 740, 1.1, "#a8e18a") + bush(1680, 700, 1.0, "#9fdc7f")
    # a bench and a ball: a park for dogs
    out += (shadow(600, 428, 96, 8, 0.14)
            + part("M536 396h12v30h-12zM652 396h12v30h-12z", "#c98757", "#b07444", "#8a5a34", width=3, off=(-3, 0))
            + part(rounded_box(520, 352, 160, 16, 6), "#e0a77a", "#c98757", "#a8734a", width=3, off=(-4, -4))
            + part(rounded_box(520, 380, 160, 16, 6), "#e0a77a", "#c98757", "#a8734a", width=3, off=(-4, -4)))
    out += shadow(334, 742, 26, 6, 0.16) + part(circle_path(330, 720, 22), "#ff8a8a", "#f06a6a", "#c04a4a",
                                              stroke("M312 714q18 -14 36 0", "#ffffff", 5) + gloss(322, 710, 6, 4, 0.7), width=3, off=(-4, -4))
    # a dog house at the far edge of the park
    out += (shadow(1190, 432, 90, 10, 0.14)
            + part("M1120 430V360H1260V430Z", "#ffe3b8", "#f5cf98", "#c99a62", part("M1168 430V392Q1190 370 1212 392V430Z", "#a2714c", None, "#7a5434", width=3, off=(-3, -3)), width=3, off=(-8, 0))
            + part("M1104 366L1190 300L1276 366Z", "#ff8fa3", "#f06f88", "#c04f68", gloss(1158, 336, 18, 5, 0.4, -35), width=3, off=(-6, -6))
            + part(heart(1190, 346, 26), "#ffffff", None, "#c04f68", width=2, off=(-1, -2)))
    for i, (x, y) in enumerate(scatter(14, 0, W, 640, 750, 11)):
        if not 720 < x < 1480:
            out += flower(x, y, ["#ffffff", "#ffd34e", "#ff8fb1"][i % 3], 0.8)
    out += butterfly(840, 330, "#ffd34e")
    return out


def beach():
    out = sky("#7fd0fb", "#e8f8ff", (1500, 130))
    for cx, cy, s in ((220, 120, 0.8), (760, 180, 0.6), (1180, 90, 0.7)):
        out += cloud(cx, cy, s)
    # the sea with soft waves, then the sand
    out += flat(f"M0 300H{W}V470H0Z", "#8fdcf7")
    for y, o in ((330, 0.5), (370, 0.4), (410, 0.35)):
        out += stroke("M0 {0}".format(y) + "".join(f"q45 -12 90 0t90 0" for _ in range(10)), "#ffffff", 4, o)
    out += flat("M1500 300c20 -30 60 -30 80 0z", "#ffffff")   # a far sail
    out += flat("M1540 300l0 -60l30 50z", "#ff9fb8")
    out += flat(f"M0 450C300 430 600 440 900 455C1200 440 1500 430 {W} 450V{H}H0Z", "#ffeec9")
    out += flat(f"M0 470C300 458 600 462 900 474C1200 462 1500 456 {W} 470", "#ffffff", None, 0)
    out += band("#fff6e0", 470, 610)
    # shells, a starfish, a bucket and a beach ball
    out += part(star(300, 690, 30, 0.5, 5, 10, True), "#ffb07a", None, None, dots([(300, 690)], 4, "#ffffff"), width=3, off=(-2, -3))
    out += part("M1400 700c-30 0 -40 -40 0 -50c40 10 30 50 0 50z", "#ffc9d6", None, None, stroke("M1400 700V655M1388 698l-8 -38M1412 698l8 -38", "#e89bb0", 2), width=3)
    out += part("M600 640h70l-10 70h-50z", "#63c7f7", None, None, width=3) + stroke("M606 640q29 -40 58 0", "#3f7fb5", 4)
    out += part(circle_path(1640, 660, 42), "#ffffff", "#e8eef8", "#8a8fb8",
                '<path d="M1598 660a42 42 0 0 1 84 0z" fill="#ff6f91"/><path d="M1620 624a42 42 0 0 1 40 0l-20 36z" fill="#ffd34e"/>', width=3)
    for x, y in ((820, 720), (960, 680), (1120, 740), (140, 740), (460, 700)):
        out += part(f"M{x} {y}c-12 0 -16 -14 0 -18c16 4 12 18 0 18z", "#fff0e0", None, "#d8b48a", width=2)
    return out


PLACES = [meadow, park, beach]


def waiting_tag(colour):
    """A tag that says "one moment" without words: a bone and three dots that light in turn."""
    pill = part(rounded_box(-150, -40, 300, 80, 40), "#ffffff", "#f2eef6", palette.mix(palette.line(colour), colour, 0.35), width=5, off=(-3, -5))
    bone = part("M-104 -10a11 11 0 1 1 12 -12h36a11 11 0 1 1 12 12v20a11 11 0 1 1 -12 12h-36a11 11 0 1 1 -12 -12z",
                "#fff6e6", "#f1dfc5", "#b9895a", gloss(-76, -12, 12, 4, 0.8), width=4)
    spots = "".join(part(circle_path(x, 0, r), colour, None, None, gloss(x - r / 3, -r / 3, r / 3, r / 4, 0.7), width=3)
                    for x, r in ((10, 11), (56, 14), (108, 17)))
    return pill + bone + spots


def paw_print(colour):
    line = palette.line(colour)
    toes = [(-17, -13, 7.5), (-6, -22, 8), (7, -22, 8), (18, -13, 7.5)]
    return (part("M-16 10C-20 -2 -8 -8 0 -8C8 -8 20 -2 16 10C13 18 -13 18 -16 10Z", colour, None, line, width=3, off=(-1.5, -2))
            + "".join(part(circle_path(x, y, r), colour, None, line, width=3, off=(-1, -1.5)) for x, y, r in toes))
