"""The prop box the three care scenes share: a low tray, its lid, the tall back panel that shows
while the box stands open, the tile under each item and the round badge of a gift's count.

Each function returns SVG markup centred on the origin (y down) and the box to render it in;
a scene picks its own colour and the emblem on the tray's front, so the three boxes are kin
but not the same. Sizes are pixels at one pixel a unit.

The geometry the scenes' code relies on: with the tray at (0, ty) in the prop layer the closed
lid sits at ty + 79, which this tray (TRAY_H high) and lid (LID_H high) meet exactly.
"""
from kit import palette
from kit.shapes import part, rounded_box, gloss, circle_path, stroke

TRAY_W, TRAY_H = 214, 100
LID_W, LID_H = 232, 60
PANEL_W, PANEL_H = 184, 440
TILE = 112
BADGE = 44


def tray(colour, emblem=""):
    """The box's bottom; `emblem` is markup about 60 units across, drawn on the front."""
    w, h = TRAY_W - 8, TRAY_H - 8
    body = part(rounded_box(-w / 2, -h / 2, w, h, 22), colour, None, None,
                f'<path d="{rounded_box(-w / 2 + 12, -h / 2 + 10, w - 24, 14, 7)}" fill="#fff" opacity=".28"/>'
                + emblem, 6, (0, -8))
    return body, (-TRAY_W / 2, -TRAY_H / 2, TRAY_W, TRAY_H)


def lid(colour):
    w, h = LID_W - 8, LID_H - 8
    knob = part(rounded_box(-26, -h / 2 - 2, 52, 18, 9), palette.light(colour, 0.08), None, palette.line(colour), width=5)
    body = part(rounded_box(-w / 2, -h / 2 + 8, w, h - 10, 18), colour, None, None,
                gloss(-w / 4, -h / 2 + 18, w / 4, 5, 0.45), 6, (0, -6))
    return knob + body, (-LID_W / 2, -LID_H / 2, LID_W, LID_H)


def panel(colour, inside=palette.CREAM):
    """The open box's back: a frame in the box's colour around a pale inside."""
    w, h = PANEL_W - 8, PANEL_H - 8
    frame = part(rounded_box(-w / 2, -h / 2, w, h, 34), colour, None, None, width=6, off=(0, -10))
    inner = f'<path d="{rounded_box(-w / 2 + 16, -h / 2 + 14, w - 32, h - 28, 24)}" fill="{inside}"/>'
    dots = "".join(f'<circle cx="{x}" cy="{y}" r="5" fill="{palette.mix(inside, colour, 0.18)}"/>'
                   for y in range(-180, 200, 40) for x in ((-40, 0, 40) if (y // 40) % 2 else (-20, 20)))
    return frame + inner + dots, (-PANEL_W / 2, -PANEL_H / 2, PANEL_W, PANEL_H)


def tile(colour):
    """The soft plate an item lies on."""
    r = TILE / 2 - 5
    ring = palette.mix(colour, "#ffffff", 0.55)
    return (f'<path d="{rounded_box(-r, -r + 4, 2 * r, 2 * r - 4, 26)}" fill="{palette.mix(colour, "#ffffff", 0.35)}" opacity=".55"/>'
            f'<path d="{rounded_box(-r, -r, 2 * r, 2 * r - 4, 26)}" fill="#ffffff" stroke="{ring}" stroke-width="4"/>'), \
        (-TILE / 2, -TILE / 2, TILE, TILE)


def badge(colour="#ff5a5a"):
    r = BADGE / 2 - 3
    return (part(circle_path(0, 0, r), colour, None, "#ffffff", gloss(-5, -r * 0.55, r * 0.5, 3, 0.5), 4, (0, -4)),
            (-BADGE / 2, -BADGE / 2, BADGE, BADGE))
