"""The kitchen behind the feeding game: pale mint striped walls, a cream dado, a warm wooden
floor, a sunny window with pink curtains over the sink counter, a fridge and a shelf of jars,
a clock, a rug where the dog stands and its bowl. Thin or no outlines: it is a backdrop.

SVG space with y down, x as in the scene: the picture spans x -214.5 .. 1577.5 (1792 wide, so
wide screens see more kitchen) and y 0 .. 768.
"""
from kit import palette
from kit.shapes import part, flat, fluff, rounded_box, gloss, shadow, stroke, circle_path, ellipse_path, mirror, dots
from kit import shapes


def at(x, y, s, markup, rotate=0):
    """markup moved to (x, y), scaled by s and turned by `rotate` degrees."""
    return shapes.at(x, y, markup, s, rotate)

LEFT, WIDTH, H = -214.5, 1792, 768
RIGHT = LEFT + WIDTH
DADO, FLOOR = 420, 540            # y of the dado's top and of the floor's back edge
SOFT = dict(width=3)


def walls():
    s = ('<linearGradient id="wall" x2="0" y2="1"><stop stop-color="#c9f0ea"/><stop offset="1" stop-color="#effbf2"/></linearGradient>'
         f'<rect x="{LEFT}" width="{WIDTH}" height="{DADO}" fill="url(#wall)"/>')
    s += "".join(f'<rect x="{x}" width="46" height="{DADO}" fill="#fff" opacity=".3"/>' for x in range(-196, int(RIGHT), 104))
    s += (f'<rect x="{LEFT}" y="{DADO}" width="{WIDTH}" height="{FLOOR - DADO}" fill="#fff8ee"/>'
          f'<rect x="{LEFT}" y="{DADO - 8}" width="{WIDTH}" height="16" fill="#f4d3b5"/>')
    s += "".join(f'<rect x="{x}" y="446" width="120" height="72" rx="10" fill="none" stroke="#f4dfc8" stroke-width="5"/>'
                 for x in range(-286, int(RIGHT), 150))
    s += (f'<rect x="{LEFT}" y="{FLOOR}" width="{WIDTH}" height="{H - FLOOR}" fill="#f6cf9f"/>'
          f'<rect x="{LEFT}" y="{FLOOR - 4}" width="{WIDTH}" height="12" fill="#e2ac78"/>')
    s += "".join(f'<path d="M{681 + i * 130} {FLOOR + 8}L{681 + i * 215} {H}" stroke="#e9b984" stroke-width="4"/>' for i in range(-12, 13))
    s += "".join(f'<path d="M{LEFT} {y}H{RIGHT}" stroke="#efc08e" stroke-width="2" opacity=".6"/>' for y in (600, 676))
    return s


def window(x=130, y=110, w=270, h=230):
    sky = ('<linearGradient id="sky" x2="0" y2="1"><stop stop-color="#8fd3ff"/><stop offset="1" stop-color="#e3f6ff"/></linearGradient>')
    view = (f'<circle cx="{x + 205}" cy="{y + 60}" r="30" fill="#fff0a0"/>'
            f'<path d="{fluff([(x + 45, y + 95), (x + 80, y + 70), (x + 130, y + 80), (x + 132, y + 108), (x + 75, y + 114)], 38, .45)}" fill="#fff"/>'
            f'<path d="M{x - 10} {y + 200}Q{x + 70} {y + 140} {x + 160} {y + 190}T{x + 290} {y + 170}V{y + 240}H{x - 10}z" fill="#a5e08a"/>'
            f'<path d="M{x + 135} {y}v{h}M{x} {y + 132}h{w}" stroke="#fff" stroke-width="10"/>')
    glass = sky + part(rounded_box(x, y, w, h, 30), "url(#sky)", "#bfe6ff", "#fff", view, 16, (0, 0))
    sill = part(rounded_box(x - 22, y + h - 6, w + 44, 20, 8), "#fffaf2", "#f1dcc4", "#e2c3a0", **SOFT)
    curtain = part("M60 108H165V385Q135 398 108 385Q140 300 128 280Q72 220 60 108Z", "#ffc2d4", "#f59fbb", "#dd86a5",
                   stroke("M84 130Q96 250 126 300", "#f59fbb", 4), 4, (-12, 0))
    curtains = at(x + 135, y - 110, 1, mirror(curtain))
    rod = f'<rect x="{x - 46}" y="{y - 12}" width="{w + 92}" height="16" rx="8" fill="#e2ac78"/>'
    return glass + sill + curtains + rod


def plant(x, y, s=1.0):
    pot = part("M-34 -40H34L26 0H-26Z", "#ff9f6b", "#e8804f", "#b25a34", **SOFT)
    leaves = "".join(part(f"M0 -40Q{dx * 0.4} {-40 - h * 0.6} {dx} {-40 - h}Q{dx * 0.9} {-40 - h * 0.4} 0 -40Z",
                          "#7fcf6a", "#5fb04f", "#3f8a3a", **SOFT) for dx, h in ((-40, 70), (-14, 96), (16, 90), (42, 64), (2, 60)))
    return at(x, y, s, shadow(0, 2, 40, 7, 0.12) + leaves + pot)


def counter(x0=40, x1=490, top=392):
    """The sink counter under the window: cupboards with knobs, a tap, a pot and a jar."""
    s = shadow((x0 + x1) / 2, FLOOR + 40, (x1 - x0) / 2 + 20, 14, 0.13)
    s += part(rounded_box(x0, top + 20, x1 - x0, FLOOR + 30 - top - 20, 10), "#ffffff", "#eef2f4", "#c9d6da", **SOFT)
    doors = (x1 - x0 - 30) / 3
    for i in range(3):
        dx = x0 + 15 + i * (doors + 0)
        s += f'<path d="{rounded_box(dx + 4, top + 40, doors - 8, FLOOR + 10 - top - 40, 10)}" fill="#e8f5f3" stroke="#cfe3df" stroke-width="3"/>'
        s += part(circle_path(dx + doors / 2 + (22 if i % 2 else -22), top + 86, 7), "#ffd34e", "#f7b733", "#b9791d", width=2.5)
    s += part(rounded_box(x0 - 14, top, x1 - x0 + 28, 26, 8), "#ffb98a", "#f39a6a", "#c9744a", gloss(x0 + 60, top + 7, 60, 3, 0.35), 3, (0, -5))
    tap_x = 265
    s += (stroke(f"M{tap_x} {top}V{top - 42}Q{tap_x} {top - 58} {tap_x + 18} {top - 58}H{tap_x + 34}V{top - 46}", "#b7c6d2", 10)
          + stroke(f"M{tap_x} {top}V{top - 42}Q{tap_x} {top - 58} {tap_x + 18} {top - 58}H{tap_x + 34}V{top - 46}", "#e6eef4", 4))
    # a pot with a lid and a jar of cookies
    px = 110
    s += part(rounded_box(px - 44, top - 52, 88, 54, 14), "#7ec8f0", "#5aaee0", "#3c7fb3", gloss(px - 20, top - 42, 16, 4, 0.5), 3, (-3, -5))
    s += part(f"M{px - 50} {top - 52}Q{px} {top - 80} {px + 50} {top - 52}Z", "#9ad6f5", "#7ec8f0", "#3c7fb3", **SOFT)
    s += part(circle_path(px, top - 72, 7), "#ff6f91", None, None, **SOFT)
    jx = 420
    s += part(rounded_box(jx - 32, top - 74, 64, 76, 16), "#e9f6ff", "#d5ebf7", "#a9cde0", "", 3, (-3, -5))
    s += "".join(part(circle_path(jx + cx, top + cy, 12), "#f2c27e", "#dca15d", "#b07a3c", width=2)
                 for cx, cy in ((-12, -16), (12, -18), (0, -36), (-10, -54), (12, -52)))
    s += part(rounded_box(jx - 36, top - 86, 72, 16, 6), "#ff9db8", "#f077a0", "#d9648e", **SOFT)
    return s


def fridge(x=1300, w=230, top=96):
    bottom = FLOOR + 44
    s = shadow(x + w / 2, bottom, w / 2 + 16, 12, 0.13)
    s += part(rounded_box(x, top, w, bottom - top, 30), "#fffdf8", "#eef0f2", "#ccd6dc", gloss(x + 40, top + 40, 22, 40, 0.4), 3, (-8, -6))
    split = top + 160
    s += f'<path d="M{x + 4} {split}H{x + w - 4}" stroke="#d7e0e5" stroke-width="4"/>'
    s += "".join(f'<path d="{rounded_box(x + 24, y0, 14, hh, 7)}" fill="#b7c6d2"/>' for y0, hh in ((top + 60, 70), (split + 24, 110)))
    # pictures and magnets on the door
    s += part(rounded_box(x + 80, split + 40, 92, 70, 8), "#fff8dd", "#f1e6c0", "#d6c08e",
              f'<path d="M{x + 92} {split + 96}Q{x + 110} {split + 60} {x + 126} {split + 86}T{x + 160} {split + 76}" fill="none" stroke="#ff8fa3" stroke-width="5" stroke-linecap="round"/>'
              f'<circle cx="{x + 150}" cy="{split + 58}" r="9" fill="#ffd34e"/>', 3, (0, 0))
    s += part(circle_path(x + 126, split + 38, 9), "#ff6f91", None, None, **SOFT)
    s += part(circle_path(x + 110, top + 90, 14), "#8fdc5e", None, None, **SOFT)
    s += part(circle_path(x + 160, top + 110, 12), "#63c7f7", None, None, **SOFT)
    return s


def shelf(x0=760, x1=980, y=250):
    s = part(rounded_box(x0, y, x1 - x0, 16, 6), "#e2ac78", "#cf9563", "#b07a4c", **SOFT)
    s += "".join(part(f"M{x} {y + 14}l10 28h6v-28z", "#cf9563", None, "#b07a4c", width=2) for x in (x0 + 20, x1 - 36))
    jars = [(x0 + 40, 56, "#ffd34e"), (x0 + 100, 70, "#ff9f43"), (x0 + 160, 50, "#a77bf3")]
    for cx, hh, c in jars:
        s += part(rounded_box(cx - 24, y - hh, 48, hh, 12), "#eef9ff", "#dcefff", "#b3d2e6", **SOFT)
        s += f'<path d="{rounded_box(cx - 18, y - hh * 0.62, 36, hh * 0.58, 8)}" fill="{c}" opacity=".85"/>'
        s += part(rounded_box(cx - 27, y - hh - 12, 54, 14, 6), palette.mix(c, "#ffffff", 0.2), None, palette.line(c), width=2.5)
    return s


def clock(cx=580, cy=170, r=44):
    s = part(circle_path(cx, cy, r), "#ffd0dc", "#ffb3c6", "#e58aa5", "", 3, (-4, -5))
    s += f'<circle cx="{cx}" cy="{cy}" r="{r - 9}" fill="#fffaf5"/>'
    s += "".join(f'<circle cx="{cx + (r - 17) * c}" cy="{cy + (r - 17) * d}" r="3" fill="#e58aa5"/>'
                 for c, d in ((0, -1), (1, 0), (0, 1), (-1, 0)))
    s += stroke(f"M{cx} {cy}V{cy - 22}M{cx} {cy}L{cx + 15} {cy + 8}", "#7a4a5a", 5)
    return s + f'<circle cx="{cx}" cy="{cy}" r="4" fill="#7a4a5a"/>'


def utensils(x=-95, y=150):
    rail = stroke(f"M{x - 70} {y}H{x + 70}", "#e2ac78", 8)
    spoon = stroke(f"M{x - 44} {y}V{y + 70}", "#b7c6d2", 6) + f'<ellipse cx="{x - 44}" cy="{y + 82}" rx="12" ry="16" fill="#c9d6e0"/>'
    ladle = stroke(f"M{x} {y}V{y + 84}", "#ff9f6b", 6) + f'<path d="M{x - 18} {y + 84}Q{x} {y + 112} {x + 18} {y + 84}Z" fill="#ff9f6b"/>'
    whisk = stroke(f"M{x + 44} {y}V{y + 40}", "#b7c6d2", 6) + f'<ellipse cx="{x + 44}" cy="{y + 70}" rx="14" ry="30" fill="none" stroke="#c9d6e0" stroke-width="4"/>'
    return rail + spoon + ladle + whisk


def rug(cx=681.5, cy=676):
    return (f'<ellipse cx="{cx}" cy="{cy}" rx="330" ry="70" fill="#d9c4f5" stroke="#b79fe0" stroke-width="5"/>'
            f'<ellipse cx="{cx}" cy="{cy}" rx="296" ry="54" fill="none" stroke="#fff" stroke-width="5" stroke-dasharray="16 14" stroke-linecap="round"/>')


def bowl(x=300, y=676):
    bone = ("M-34 -13H34C34 -46 76 -42 72 -14Q70 -4 62 0Q70 4 72 14C76 42 34 46 34 13H-34C-34 46 -76 42 -72 14"
            "Q-70 4 -62 0Q-70 -4 -72 -14C-76 -42 -34 -46 -34 -13Z")
    return at(x, y, 0.8, '<ellipse cy="38" rx="104" ry="16" fill="#5b3a52" opacity=".15"/>'
              + part(fluff([(-62, -22), (-30, -48), (30, -48), (62, -22), (0, -10)], 26, 0.45), "#c98757", "#a96a42", "#673a25", width=4, off=(-3, -5))
              + part("M-74 -28Q0 -12 74 -28L94 28Q0 56 -94 28Z", "#6fb9f5", "#4b93dc", "#2e5f9e", width=5, off=(-12, -6))
              + at(0, 12, 0.42, part(bone, "#fff3d9", "#efcf9c", "#a9773f", width=4, off=(-2, -7))))


def stool(x=-110, top=470):
    s = shadow(x, FLOOR + 120, 70, 10, 0.13)
    s += "".join(stroke(f"M{x + dx} {top + 20}L{x + dx * 1.5} {FLOOR + 118}", "#d9a06b", 10) for dx in (-38, 38))
    s += part(rounded_box(x - 62, top, 124, 26, 12), "#ff9db8", "#f077a0", "#d9648e", **SOFT)
    return s


def picture():
    return (walls() + window() + counter() + clock() + shelf() + utensils() + fridge()
            + plant(-150, FLOOR + 30, 1.2) + plant(1490, FLOOR + 60, 1.0) + stool() + rug() + bowl())


BOX = (LEFT, 0, WIDTH, H)
