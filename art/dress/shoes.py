"""Twelve pairs of shoes, drawn on a paw whose sole is at (x, y), dog space."""
from kit import palette
from kit.shapes import part, star, heart, circle_path, ellipse_path, rounded_box, stroke, dots, gloss, n


def _boot(x, y, height):
    return (f"M{x - 50} {y - height}C{x - 50} {y - 40} {x - 74} {y - 30} {x - 70} {y - 8}Q{x - 70} {y + 6} {x - 50} {y + 6}"
            f"H{x + 40}Q{x + 58} {y + 6} {x + 56} {y - 14}C{x + 56} {y - 40} {x + 50} {y - 60} {x + 48} {y - height}Z")


def _sole(x, y, c, h=12):
    return part(rounded_box(x - 74, y - 4, 132, h, h / 2), c, None, None, width=5)


def shoe(item, x, y, far=False):
    designs = [sneaker, rain_boot, ballet, hiker, sandal, bunny, cowboy, skate, high_top, sock, clog, sparkle]
    c, c2 = COLOURS[item - 1]
    if far:
        c, c2 = palette.shade(c, 0.08), palette.shade(c2, 0.08)
    return designs[(item - 1) % 12](x, y, c, c2)


def sneaker(x, y, c, c2):
    return part(_boot(x, y, 50), c, None, None, stroke(f"M{x - 30} {y - 36}l20 8M{x - 24} {y - 46}l20 8", "#fff", 6)
                + f'<path d="M{x + 10} {y - 30}q20 -6 40 4v20h-40z" fill="{c2}"/>') + _sole(x, y, "#ffffff")


def rain_boot(x, y, c, c2):
    return part(_boot(x, y, 92), c, None, None, gloss(x - 20, y - 60, 10, 22, 0.4)) + _sole(x, y, palette.shade(c, 0.2), 14)


def ballet(x, y, c, c2):
    return (part(_boot(x, y, 30), c, None, None) + stroke(f"M{x - 60} {y - 40}Q{x} {y - 54} {x + 50} {y - 40}", c2, 8)
            + part(heart(x - 10, y - 30, 40), c2, None, None, width=4))


def hiker(x, y, c, c2):
    laces = "".join(stroke(f"M{x - 34} {yy}h40", c2, 6) for yy in range(y - 70, y - 20, 16))
    return part(_boot(x, y, 80), c, None, None, laces) + _sole(x, y, "#5a3a2a", 16)


def sandal(x, y, c, c2):
    return (stroke(f"M{x - 60} {y - 30}Q{x} {y - 46} {x + 52} {y - 30}", c, 16) + stroke(f"M{x - 40} {y - 60}Q{x} {y - 70} {x + 40} {y - 60}", c, 12)
            + part(circle_path(x - 4, y - 38, 14), c2, None, None, width=4) + _sole(x, y, c, 14))


def bunny(x, y, c, c2):
    ears = (part(f"M{x - 30} {y - 48}C{x - 50} {y - 100} {x - 20} {y - 110} {x - 12} {y - 50}Z", c, None, None, width=5)
            + part(f"M{x + 4} {y - 50}C{x + 4} {y - 110} {x + 34} {y - 100} {x + 20} {y - 46}Z", c, None, None, width=5))
    return ears + part(_boot(x, y, 54), c, None, None, f'<circle cx="{x - 20}" cy="{y - 30}" r="6" fill="#3a2230"/><circle cx="{x + 12}" cy="{y - 30}" r="6" fill="#3a2230"/><ellipse cx="{x - 4}" cy="{y - 18}" rx="8" ry="5" fill="{c2}"/>')


def cowboy(x, y, c, c2):
    return part(_boot(x, y, 96), c, None, None, f'<path d="{star(x, y - 60, 14)}" fill="{c2}"/>' + stroke(f"M{x - 50} {y - 84}Q{x} {y - 74} {x + 48} {y - 84}", c2, 6)) + _sole(x, y, "#5a3a2a", 12)


def skate(x, y, c, c2):
    wheels = "".join(part(circle_path(wx, y + 20, 14), c2, None, None, width=4) for wx in (x - 44, x + 30))
    return wheels + part(_boot(x, y, 70), c, None, None, stroke(f"M{x - 30} {y - 56}h40M{x - 30} {y - 40}h40", "#fff", 6)) + _sole(x, y, "#ffffff", 10)


def high_top(x, y, c, c2):
    return part(_boot(x, y, 76), c, None, None, part(star(x + 10, y - 44, 18), "#fff", None, None, width=3) + stroke(f"M{x - 50} {y - 70}h100", c2, 10)) + _sole(x, y, "#fff", 14)


def sock(x, y, c, c2):
    stripes = "".join(f'<rect x="{x - 80}" y="{yy}" width="160" height="12" fill="{c2}"/>' for yy in range(y - 96, y, 24))
    return part(_boot(x, y, 100), c, None, None, stripes)


def clog(x, y, c, c2):
    return part(f"M{x - 72} {y + 4}C{x - 80} {y - 60} {x + 60} {y - 60} {x + 58} {y + 4}Z", c, None, None,
                dots([(x - 30, y - 26), (x, y - 36), (x + 30, y - 26)], 7, c2)) + _sole(x, y, palette.shade(c, 0.2), 12)


def sparkle(x, y, c, c2):
    return part(_boot(x, y, 44), c, None, None, "".join(f'<path d="{star(sx, sy, 8, 0.35, 4)}" fill="#fff"/>' for sx, sy in ((x - 30, y - 30), (x + 10, y - 20), (x + 30, y - 40)))
                + gloss(x - 30, y - 40, 14, 6, 0.5)) + part(rounded_box(x + 20, y - 6, 30, 18, 6), c2, None, None, width=4)


COLOURS = [("#ff5a5a", "#ffffff"), ("#ffd34e", "#ffffff"), ("#ff9fc0", "#ff4f86"), ("#a0673a", "#ff5a5a"),
           ("#63c7f7", "#ffd34e"), ("#ffffff", "#ff9fc0"), ("#c98757", "#ffd34e"), ("#b05cd6", "#ffd34e"),
           ("#3a86ff", "#ff5a5a"), ("#ffffff", "#ff6f91"), ("#ff9f43", "#ffffff"), ("#f178c8", "#ffd34e"),
           ("#2e2a3a", "#4fd1c5"), ("#4fd1c5", "#ffffff"), ("#ffd1e3", "#a77bf3"), ("#6a5a4c", "#ffd34e"),
           ("#ff6f91", "#ffffff"), ("#c8d3e8", "#ff9fc0"), ("#2e2a3a", "#ff4f86"), ("#44c08a", "#fff6d8"),
           ("#ffd34e", "#3a86ff"), ("#8fdc5e", "#ffffff"), ("#fff6d8", "#ff9f43"), ("#6c8cff", "#ffffff")]
