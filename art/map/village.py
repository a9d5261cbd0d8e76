"""The village the buildings stand in: a pale sky, rolling hills, a meadow with sandy paths, and
the furniture scattered over it (trees, bushes, flowers, fences, clouds). The backdrop is cut into
opaque tiles; the furniture is transparent pictures placed by the scene layout.

Drawing space: x from the map's left edge, y down from the top, 768 high.
"""
import math
import os

from PIL import Image

from kit import render
from kit.shapes import part, fluff, smooth, circle_path, ellipse_path, rounded_box, stroke, gloss, shadow, n, at

WIDTH = 2800          # the map's content width
BLEED = 100           # backdrop drawn beyond both ends, seen while the map is pulled past them
HEIGHT = 768
TILE = 1000
BACK_GROUND = 409     # where the back row of buildings stands (drawing y)
FRONT_GROUND = 704    # and the front row


def _hills(y, amp, colour, seed, wave=380):
    pts = [(x, y + amp * math.sin(x / wave + seed) + amp * 0.45 * math.sin(x / (wave * 0.43) + seed * 2))
           for x in range(-BLEED - 40, WIDTH + BLEED + 60, 40)]
    d = "M" + " ".join(f"{n(x)} {n(v)}" for x, v in pts) + f" L{WIDTH + BLEED + 60} {HEIGHT}L{-BLEED - 40} {HEIGHT}Z"
    return f'<path d="{d}" fill="{colour}"/>'


def _cloud(cx, cy, s, opacity=1.0):
    d = fluff([(cx - 90 * s, cy + 10 * s), (cx - 50 * s, cy - 30 * s), (cx + 10 * s, cy - 46 * s), (cx + 70 * s, cy - 24 * s),
               (cx + 96 * s, cy + 12 * s), (cx + 20 * s, cy + 26 * s), (cx - 50 * s, cy + 24 * s)], 48 * s, 0.42)
    return f'<path d="{d}" fill="#ffffff" opacity="{n(opacity)}"/>'


def backdrop():
    sky = ('<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#a9e2fb"/>'
           '<stop offset=".55" stop-color="#dff5ff"/><stop offset="1" stop-color="#f4fbff"/></linearGradient>'
           f'<rect x="{-BLEED}" y="0" width="{WIDTH + 2 * BLEED}" height="{HEIGHT}" fill="url(#sky)"/>')
    sun = ('<radialGradient id="sun"><stop offset="0" stop-color="#fff6c4"/><stop offset=".45" stop-color="#fff2b0" stop-opacity=".8"/>'
           '<stop offset="1" stop-color="#fff2b0" stop-opacity="0"/></radialGradient>'
           '<circle cx="260" cy="90" r="150" fill="url(#sun)"/><circle cx="260" cy="90" r="52" fill="#ffe98a"/>')
    far_clouds = "".join(_cloud(x, y, s, 0.7) for x, y, s in ((620, 150, 0.6), (1500, 110, 0.5), (2350, 160, 0.55), (2750, 90, 0.4)))
    hills = (_hills(300, 26, "#d9f1c4", 0.4, 300) + _hills(336, 22, "#c8ecab", 2.1, 260)
             + "".join(_tree_far(x, y) for x, y in ((140, 318), (980, 326), (1330, 318), (2040, 330), (2560, 320), (1780, 322)))
             + _hills(372, 14, "#bfe79c", 4.0, 220))
    meadow = f'<rect x="{-BLEED}" y="390" width="{WIDTH + 2 * BLEED}" height="{HEIGHT - 390}" fill="#c6eca0"/>'
    meadow += _hills(520, 10, "#bde796", 1.3, 200)
    # the lane along the front row and the paths up to the back row
    lane = ("M-120 690C200 650 420 700 700 680C1000 660 1200 700 1500 686C1800 672 2050 700 2300 684C2500 672 2700 690 2920 676"
            "L2920 742C2700 756 2500 736 2300 750C2050 766 1800 738 1500 752C1200 766 1000 726 700 746C420 766 200 716 -120 756Z")
    paths = [lane] + [
        f"M{x - 26} {BACK_GROUND}C{x - 30} 520 {x + dx - 40} 600 {x + dx - 40} 700L{x + dx + 40} 700C{x + dx + 40} 600 {x + 30} 520 {x + 26} {BACK_GROUND}Z"
        for x, dx in ((585, 60), (1085, -40), (1555, 40), (2065, -60))]
    ground = "".join(f'<path d="{d}" fill="#fbe7bd" stroke="#f1d49a" stroke-width="3"/>' for d in paths)
    pebbles = "".join(f'<ellipse cx="{x}" cy="{y}" rx="7" ry="4" fill="#efd3a0"/>' for x, y in
                      [(90 + 263 * i % 2700, 700 + (i * 37) % 40) for i in range(40)])
    grass = "".join(stroke(f"M{x} {y}l-6 -14M{x} {y}l0 -18M{x} {y}l6 -14", "#9fd877", 3)
                    for x, y in [((i * 173) % 2800, 430 + (i * 97) % 320) for i in range(70)]
                    if not 660 < y < 760)
    pond = (f'<path d="{smooth([(1210, 560), (1270, 540), (1340, 552), (1360, 580), (1300, 600), (1230, 592)])}" fill="#bfe6f7" stroke="#9fd2ea" stroke-width="3"/>'
            + stroke("M1250 570q14 -5 28 0M1300 582q12 -4 24 0", "#ffffff", 3))
    return sky + sun + far_clouds + hills + meadow + ground + pebbles + grass + pond


def _tree_far(x, y):
    return (f'<path d="{fluff([(x - 40, y), (x - 34, y - 40), (x, y - 62), (x + 36, y - 42), (x + 42, y)], 26, 0.4)}" fill="#a9dc8a"/>')


def tiles(out, folder):
    """The backdrop cut into opaque tiles of at most TILE points."""
    img = render.render(backdrop(), (-BLEED, 0, WIDTH + 2 * BLEED, HEIGHT))
    names = []
    for i, x in enumerate(range(0, img.width, TILE)):
        tile = img.crop((x, 0, min(img.width, x + TILE), HEIGHT)).convert("RGB").convert("RGBA")
        name = f"{folder}/bg_{i + 1:02d}.png"
        render.save_png(tile, os.path.join(out, name))
        names.append((name, x - BLEED))
    return names


TILE_COUNT = -(-(WIDTH + 2 * BLEED) // TILE)


# Furniture: (file, markup, box in its own drawing space with the foot at the origin)
def tree_round(c="#7fd36b"):
    trunk = part(rounded_box(-12, -80, 24, 82, 10), "#b97f52", None, "#8a5a36", "", 4, (-3, -4))
    crown = part(fluff([(-70, -100), (-60, -170), (0, -206), (62, -172), (72, -104), (20, -70), (-30, -72)], 50, 0.38), c, None, None,
                 gloss(-26, -168, 22, 12, 0.3, -20) + "".join(f'<circle cx="{x}" cy="{y}" r="7" fill="#ff7f8f"/>' for x, y in ((-30, -130), (24, -150), (40, -104))),
                 4, (-6, -10))
    return shadow(0, 0, 60, 12, 0.15) + trunk + crown


def tree_pine():
    trunk = part(rounded_box(-10, -50, 20, 52, 8), "#b97f52", None, "#8a5a36", "", 4, (-3, -4))
    tiers = "".join(part(f"M{-w} {y}Q0 {y - h * 1.3} {w} {y}Q0 {y + 14} {-w} {y}Z", "#5cc47a", None, None, "", 4, (-4, -6))
                    for w, y, h in ((62, -46, 70), (50, -92, 64), (36, -134, 56)))
    return shadow(0, 0, 50, 10, 0.15) + trunk + tiers


def bush(c="#8ad86a"):
    b = part(fluff([(-60, 0), (-52, -40), (-10, -62), (36, -52), (62, -14), (50, 0)], 30, 0.4), c, None, None,
             "".join(f'<circle cx="{x}" cy="{y}" r="6" fill="#ffd34e"/>' for x, y in ((-30, -34), (10, -44), (34, -20))), 4, (-4, -6))
    return shadow(0, 0, 56, 10, 0.14) + b


def flowers(colours=("#ff8fb1", "#ffd34e", "#a77bf3")):
    out = ""
    for i, (x, h) in enumerate(((-60, 34), (-30, 48), (0, 30), (28, 44), (56, 36))):
        c = colours[i % len(colours)]
        out += stroke(f"M{x} 0Q{x + 4} {-h / 2} {x} {-h}", "#5cb85c", 4)
        out += part(f"M{x - 10} {-h}a10 10 0 1 1 20 0a10 10 0 1 1 -20 0Z", c, None, None, f'<circle cx="{x}" cy="{-h}" r="4" fill="#fff6c4"/>', 3, (-2, -2))
    return out


def fence():
    posts = "".join(part(f"M{x - 8} 0V-54L{x} -64L{x + 8} -54V0Z", "#ffffff", "#e9ddd0", "#b89a7c", "", 3, (-2, -3)) for x in range(-90, 100, 36))
    return stroke("M-100 -40H100M-100 -18H100", "#e2cfb8", 7) + posts


def cloud():
    return _cloud(0, 0, 1.0)


FURNITURE = {
    "tree_round": (tree_round, (-90, -216, 180, 232)),
    "tree_peach": (lambda: tree_round("#9ee07a"), (-90, -216, 180, 232)),
    "tree_pine": (tree_pine, (-74, -196, 148, 210)),
    "bush": (bush, (-70, -72, 140, 84)),
    "flowers_pink": (flowers, (-76, -62, 152, 70)),
    "flowers_sky": (lambda: flowers(("#63c7f7", "#ffffff", "#ff9f43")), (-76, -62, 152, 70)),
    "fence": (fence, (-106, -70, 212, 74)),
    "cloud": (cloud, (-110, -60, 220, 100)),
}


def furniture(out, folder, name):
    draw, box = FURNITURE[name]
    render.save_png(render.render(draw(), box), os.path.join(out, f"{folder}/{name}.png"))


def foot(name):
    """Where the foot (the drawing's origin) lies in the picture, as an anchor (y up)."""
    _, (x, y, w, h) = FURNITURE[name]
    return (-x / w, (y + h) / h)
