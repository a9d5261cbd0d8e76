"""Twelve outfits: a body piece (slot "dress", dog space) and three sleeves (legs)."""
from kit import palette
from kit.shapes import part, fluff, star, heart, circle_path, ellipse_path, rounded_box, stroke, dots, gloss, n, mirror, smooth, uid

# The garment follows the body, a little larger; the neck hides under the head.
BODY = [(-140, -320), (0, -372), (150, -336), (272, -282), (298, -170), (214, -96), (40, -86), (-124, -150), (-150, -240)]


def _pattern(kind, c, c2):
    if kind == "stripes":
        return "".join(f'<rect x="-200" y="{y}" width="560" height="22" fill="{c2}"/>' for y in range(-380, -60, 48))
    if kind == "dots":
        return dots([(x + (20 if (y // 60) % 2 else 0), y) for x in range(-160, 320, 60) for y in range(-380, -60, 60)], 13, c2)
    if kind == "hearts":
        return "".join(f'<path d="{heart(x, y, 40)}" fill="{c2}"/>' for x in range(-140, 320, 90) for y in range(-350, -80, 90))
    if kind == "stars":
        return "".join(f'<path d="{star(x, y, 18)}" fill="{c2}"/>' for x in range(-150, 320, 80) for y in range(-360, -80, 80))
    if kind == "flowers":
        out = ""
        for i, x in enumerate(range(-150, 320, 95)):
            for j, y in enumerate(range(-350, -80, 85)):
                cx = x + (40 if j % 2 else 0)
                out += "".join(f'<ellipse cx="{cx}" cy="{y - 13}" rx="9" ry="13" fill="{c2}" transform="rotate({a} {cx} {y})"/>' for a in range(0, 360, 72))
                out += f'<circle cx="{cx}" cy="{y}" r="7" fill="#ffd34e"/>'
        return out
    if kind == "knit":
        return "".join(f'<path d="M-170 {y}' + " l15 16 l15 -16" * 17 + f'" fill="none" stroke="{c2}" stroke-width="6"/>'
                       for y in range(-330, -90, 60))
    return ""


def garment(c, c2, kind, extra=""):
    d = fluff(BODY, 0)
    return part(d, c, None, None, _pattern(kind, c, c2) + extra)


def t_shirt(c, c2):
    return garment(c, c2, "", part(star(30, -230, 62), c2, None, None, width=6))


def sailor(c, c2):
    collar = part("M-140 -320L-60 -200L0 -260L60 -200L150 -330Q0 -300 -140 -320Z", "#2e5f9e", None, None, stroke("M-120 -305L-56 -215L0 -275L56 -215L130 -315", "#fff", 6), width=6)
    return garment(c, c2, "stripes", collar + part("M-30 -230L0 -200L30 -230L0 -160Z", "#ff5a5a", None, None, width=5))


def tutu(c, c2):
    skirt = fluff([(-150, -180), (0, -200), (300, -200), (340, -120), (280, -60), (0, -50), (-170, -90)], 40, 0.35)
    return garment(c, c2, "", "") + part(skirt, c2, None, None, dots([(x, -120) for x in range(-120, 300, 70)], 9, "#fff", 0.8))


def raincoat(c, c2):
    buttons = "".join(part(circle_path(-10, y, 14), c2, None, None, width=4) for y in (-290, -230, -170))
    return garment(c, c2, "", stroke("M10 -360V-95", palette.line(c), 7) + buttons + gloss(-60, -300, 40, 80, 0.25, 20))


def hoodie(c, c2):
    pocket = part(rounded_box(-60, -190, 180, 80, 30), palette.shade(c, 0.05), None, None, width=6)
    return garment(c, c2, "", pocket + stroke("M-60 -330Q-40 -260 -50 -230M40 -330Q20 -260 30 -230", c2, 8))


def cape(c, c2):
    cape_d = "M-150 -330Q80 -380 300 -290Q360 -150 330 -60Q160 -40 40 -70Q-60 -200 -150 -330Z"
    return (part(cape_d, c2, None, None) + garment(c, c2, "", part("M-10 -300L60 -260L30 -180L-50 -180L-80 -260Z", "#ffd34e", None, None,
                                                                     f'<path d="{star(-10, -235, 30)}" fill="{c}"/>', width=6)))


def polka(c, c2):
    return garment(c, c2, "dots", stroke("M-150 -150Q60 -110 300 -170", "#fff", 14))


def sweater(c, c2):
    return garment(c, c2, "knit", part(heart(20, -230, 120), c2, None, None, width=6))


def overalls(c, c2):
    bib = part("M-80 -290H120V-100H-80Z", c2, None, None, part(rounded_box(-20, -250, 80, 50, 10), palette.shade(c2, 0.05), None, None, width=4), width=6)
    straps = stroke("M-80 -285L-120 -340M120 -285L150 -340", c2, 24)
    return garment("#fff8e6", c, "stripes", straps + bib + dots([(-70, -280), (110, -280)], 10, "#ffd34e"))


def tuxedo(c, c2):
    shirt = part("M-60 -330L0 -160L60 -330Z", "#ffffff", "#e6e9f2", "#7d8094", dots([(0, -270), (0, -220)], 7, "#2e2a3a"), width=5)
    bowtie = part("M0 -300L-50 -330L-50 -270ZM0 -300L50 -330L50 -270Z", c2, None, None, width=5) + part(circle_path(0, -300, 12), c2, None, None, width=4)
    return garment(c, c2, "", shirt + bowtie)


def hawaii(c, c2):
    return garment(c, c2, "flowers", stroke("M10 -360V-95", palette.line(c), 6))


def princess(c, c2):
    sparkle = "".join(f'<path d="{star(x, y, 14, 0.35, 4)}" fill="#fff"/>' for x, y in ((-60, -200), (80, -280), (200, -170), (40, -140), (240, -250)))
    return garment(c, c2, "", part("M-140 -200Q80 -150 300 -210L300 -180Q80 -120 -140 -170Z", c2, None, None, width=5) + sparkle)


DESIGNS = [t_shirt, sailor, tutu, raincoat, hoodie, cape, polka, sweater, overalls, tuxedo, hawaii, princess]
COLOURS = [("#63c7f7", "#ffd34e"), ("#ffffff", "#6fa8ff"), ("#ff9fc0", "#ffd1e3"), ("#ffd34e", "#ff6f91"),
           ("#8fdc5e", "#ffffff"), ("#3a86ff", "#ff5a5a"), ("#ff6f91", "#ffffff"), ("#a77bf3", "#ffd1e3"),
           ("#6fa8ff", "#ff9f43"), ("#2e2a3a", "#ff4f86"), ("#4fd1c5", "#ff7fa8"), ("#ffc2f0", "#b05cd6"),
           ("#ff5a5a", "#ffffff"), ("#ffe3f3", "#ff4f86"), ("#c8f5a0", "#ffffff"), ("#ff9f43", "#2e5f9e"),
           ("#f178c8", "#ffffff"), ("#ff9f43", "#8a3ffc"), ("#ffd34e", "#63c7f7"), ("#ff9f43", "#fff6d8"),
           ("#ff5a5a", "#6fa8ff"), ("#fff", "#ff6f91"), ("#ffd34e", "#ff9f43"), ("#bfe3ff", "#ffd34e")]


def colours(item):
    return COLOURS[item - 1]


def dress(item):
    c, c2 = colours(item)
    return DESIGNS[(item - 1) % 12](c, c2)


def sleeve(item, x, y):
    """A sleeve over the upper leg whose sole is at (x, y)."""
    c, c2 = colours(item)
    design = (item - 1) % 12
    top, bottom = y - 168, y - 66
    d = f"M{x - 52} {top}L{x - 50} {bottom}Q{x} {bottom + 14} {x + 54} {bottom}L{x + 56} {top}Z"
    if design == 8:      # overalls: trousers in the main colour
        c, c2 = c, "#fff8e6"
    if design == 9:      # tuxedo trousers stay dark
        c2 = palette.shade(c)
    inner = ""
    if design in (1, 8):
        inner = "".join(f'<rect x="{x - 60}" y="{yy}" width="120" height="14" fill="{c2}"/>' for yy in range(top, bottom, 30))
    elif design in (6,):
        inner = dots([(x - 20, top + 40), (x + 22, top + 70)], 11, c2)
    elif design in (2, 11):
        inner = dots([(x - 18, top + 30), (x + 20, top + 62)], 8, "#fff", 0.8)
    cuff = stroke(f"M{x - 50} {bottom - 4}Q{x} {bottom + 10} {x + 54} {bottom - 4}", c2, 14)
    return part(d, c, None, None, inner + cuff, off=(-10, 0))
