"""Wet fur: darker, clumped patches with drips, shown by the washing game over the dry coat."""
from kit import palette
from kit.shapes import fluff, n, ellipse_path

# Centre (sketch dog space) and size (sketch units) of each wet patch; the slot's bone sits at
# the centre, since the blower's hit box is the picture's size centred on that bone.
PATCHES = {
    "wet_a1": (170, 120),
    "wet_b1": (170, 110),
    "wet_a2": (160, 120),
    "wet_b2": (150, 110),
    "f_l_wet": (100, 130),
    "f_r_wet": (100, 130),
    "wet_b3": (100, 130),
    "wet_b4": (130, 130),
}


def patch(b, slot, cx, cy):
    w, h = PATCHES[slot]
    rx, ry = w / 2 - 8, h / 2 - 14
    pts = [(cx - rx, cy), (cx - rx * 0.6, cy - ry), (cx + rx * 0.5, cy - ry * 0.95), (cx + rx, cy - ry * 0.1),
           (cx + rx * 0.7, cy + ry * 0.8), (cx + rx * 0.15, cy + ry), (cx - rx * 0.55, cy + ry * 0.85)]
    dark = palette.mix(b.shade, "#4b6fa8", 0.25)
    drips = "".join(
        f'<path d="M{n(cx + dx)} {n(cy + ry * 0.6)}q-7 {n(ry * 0.5)} 0 {n(ry * 0.62)}q7 {n(-ry * 0.12)} 0 {n(-ry * 0.62)}z" fill="{dark}" opacity=".55"/>'
        for dx in (-rx * 0.45, rx * 0.05, rx * 0.5))
    drops = "".join(
        f'<path d="{ellipse_path(cx + dx, cy + dy, 7, 9)}" fill="#dff4ff" stroke="#4b93dc" stroke-width="3"/>'
        f'<circle cx="{n(cx + dx - 2)}" cy="{n(cy + dy - 3)}" r="2.5" fill="#fff"/>'
        for dx, dy in ((-rx * 0.3, -ry * 0.3), (rx * 0.45, -ry * 0.05), (rx * 0.0, ry * 0.35)))
    streaks = "".join(
        f'<path d="M{n(cx + dx)} {n(cy - ry * 0.7)}q6 {n(ry * 0.7)} -2 {n(ry * 1.3)}" fill="none" stroke="{dark}" stroke-width="5" stroke-linecap="round" opacity=".5"/>'
        for dx in (-rx * 0.6, -rx * 0.2, rx * 0.2, rx * 0.6))
    return (f'<path d="{fluff(pts, 28, 0.3)}" fill="{dark}" opacity=".38"/>' + streaks + drips + drops)
