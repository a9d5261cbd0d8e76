"""The room's fixed pictures: the plain wall and the floor, the gift bar (its panel, the page tabs,
the show/hide button, the scroll arrows, the dark picture of a gift not yet won and the "new"
badge) and the tips window. Each entry of PICTURES is path: (markup, view box (x, y, w, h));
pictures render at one pixel a unit."""
import math

from kit import palette
from kit.shapes import part, star, heart, circle_path, ellipse_path, rounded_box, stroke, dots, gloss, shadow, at, mirror, n
from common.pictures import round_button
import props

ROOM = "game/P009_room"
BAR = f"{ROOM}/bar"
FLOOR_H = 330          # the floor's height at the bottom of the room
BAR_H = 150            # the bar's panel
TAB = (112, 92)
TAB_COLOURS = {1: props.PINK, 2: props.ORANGE, 3: props.SKY, 4: props.PURPLE, 5: props.GREEN}


def P(d, fill, inner="", w=5, off=(-5, -7), line=None, shade=None):
    return part(d, fill, shade, line, inner, width=w, off=off)


def box(x0, y0, x1, y1, r=12):
    return rounded_box(x0, y0, x1 - x0, y1 - y0, r)


def wall(tile):
    """The room's own wall before any wallpaper: warm cream with soft panels."""
    base = "#fff1dc"
    out = f'<rect width="{props.TILE_W}" height="{props.WALL_H}" fill="{base}"/>'
    for x in range(-((tile - 1) * props.TILE_W) % 224 - 224, props.TILE_W + 224, 224):
        out += f'<rect x="{x + 24}" y="90" width="176" height="300" rx="18" fill="#fff6e8" stroke="#f6dcbc" stroke-width="6"/>'
        out += f'<rect x="{x + 40}" y="106" width="144" height="268" rx="12" fill="none" stroke="#fbe6cc" stroke-width="3"/>'
        out += at(x + 112, 240, f'<path d="{heart(0, 0, 40)}" fill="#fbe0c8"/>')
        out += dots([(x + 112, 60), (x + 2, 60)], 5, "#f6dcbc")
    out += f'<rect y="{props.WALL_H - 300}" width="{props.TILE_W}" height="16" fill="#f3d6b2"/>'
    out += f'<rect y="{props.WALL_H - 286}" width="{props.TILE_W}" height="4" fill="#e8c49c"/>'
    return out


def floor():
    """Wooden floor boards with a skirting board along the wall."""
    w, h = 1792, FLOOR_H
    out = f'<rect width="{w}" height="{h}" fill="#f2c48d"/>'
    for i, y in enumerate(range(40, h, 52)):
        out += f'<rect y="{y}" width="{w}" height="4" fill="#dca56a"/>'
        for x in range(-200 + (i % 2) * 140, w, 280):
            out += f'<rect x="{x}" y="{y}" width="4" height="52" fill="#dca56a"/>'
            out += f'<rect x="{x + 8}" y="{y + 8}" width="110" height="5" rx="2.5" fill="#f8d5a6"/>'
    out += f'<rect y="{h - 40}" width="{w}" height="40" fill="#e8b478" opacity="0.6"/>'
    out += f'<rect width="{w}" height="30" fill="#ffffff"/><rect y="26" width="{w}" height="8" fill="#e8cfae"/>'
    return out


def bar_panel():
    """The bar: a soft cream shelf with a wooden edge."""
    w, h = 1792, BAR_H
    return (f'<rect y="10" width="{w}" height="{h - 10}" fill="#fff6ea"/>'
            f'<rect y="0" width="{w}" height="20" rx="10" fill="#f0a868"/><rect y="14" width="{w}" height="6" fill="#d0844a"/>'
            f'<rect y="{h - 26}" width="{w}" height="26" fill="#ffe7cc"/>')


def tab_icon(page):
    """What a page holds, drawn small and white."""
    if page == 1:     # furniture: a sofa
        return '<path d="M-24 -4V-14Q-24 -20 -18 -20H18Q24 -20 24 -14V-4M-30 -4H30V12H-30ZM-24 12V18M24 12V18"/>'
    if page == 2:     # toys: a ball
        return '<circle r="20"/><path d="M-20 0Q0 -10 20 0M0 -20Q10 0 0 20" fill="none" stroke-width="5" stroke="#ff9f43"/>'
    if page == 3:     # for the wall: a framed picture
        return '<rect x="-24" y="-18" width="48" height="38" rx="5"/><path d="M-16 14L-4 0L6 10L12 4L18 14Z" fill="#63c7f7" stroke="none"/><path d="M-10 -18L0 -28L10 -18" fill="none" stroke-width="5"/>'
    if page == 4:     # wallpaper: a roll
        return '<rect x="-20" y="-14" width="36" height="34" rx="3"/><ellipse cx="-2" cy="-16" rx="22" ry="8"/><circle cx="-10" cy="4" r="4" fill="#a77bf3" stroke="none"/><circle cx="6" cy="10" r="4" fill="#a77bf3" stroke="none"/>'
    return f'<path d="{star(0, 0, 24, round_tips=True)}"/>'   # decorations: a star


def tab(page, selected):
    w, h = TAB
    c = TAB_COLOURS[page] if selected else palette.mix(TAB_COLOURS[page], "#ffffff", 0.45)
    plate = P(box(-w / 2 + 4, -h / 2 + 4, w / 2 - 4, h / 2 + 14, 22), c, gloss(-18, -h / 2 + 16, 26, 6), w=5, off=(0, -8))
    icon = f'<g fill="#fff" stroke="#fff" stroke-width="3" stroke-linejoin="round" stroke-linecap="round" transform="scale({1.05 if selected else 0.9})">{tab_icon(page)}</g>'
    return plate + icon


def updown_holder():
    return P(box(-56, -44, 56, 60, 24), "#f0a868", gloss(-20, -30, 24, 6), w=5, off=(0, -8))


def up_down(up):
    chevron = "M-16 6L0 -10L16 6" if up else "M-16 -6L0 10L16 -6"
    return round_button(props.BLUE, f"<path d='{chevron}' fill='none' stroke-width='9'/>", 38)


def arrow(left):
    d = "M18 -38L-18 0L18 38Q26 30 20 22L-2 0L20 -22Q26 -30 18 -38Z"
    d = "M14 -40Q26 -34 22 -22L6 0L22 22Q26 34 14 40L-22 6Q-28 0 -22 -6Z"
    return at(0, 0, P(d, palette.GOLD, gloss(4, -22, 5, 10, 0.5, -30), w=5, off=(-3, -5), line=palette.GOLD_LINE), 1 if left else -1)


def locked():
    """A gift not yet won: a dark box with a padlock."""
    dark, line = "#5d5570", "#3b3448"
    gift = P(box(-40, -16, 40, 44, 8), dark, stroke("M0 -16V44", "#706884", 12), line=line) + P(box(-46, -30, 46, -12, 6), "#6a6280", stroke("M0 -30V-12", "#7a7290", 12), line=line)
    bow = P("M0 -30Q-30 -56 -22 -30ZM0 -30Q30 -56 22 -30Z", "#706884", w=4, off=(-2, -3), line=line)
    lock = at(24, 26, P(box(-18, -8, 18, 20, 6), "#c8c0d8", dots([(0, 6)], 5, line), w=4, off=(-2, -3), line=line)
              + stroke("M-10 -8V-16Q-10 -26 0 -26Q10 -26 10 -16V-8", "#c8c0d8", 6))
    return gift + bow + lock


def new_badge():
    return (P(star(0, 0, 22, 0.62, 8, round_tips=True), props.RED, gloss(-6, -10, 6, 3), w=3, off=(-2, -3))
            + f'<path d="{star(0, 0, 8, 0.45, 4)}" fill="#fff"/>')


def window():
    """The tips window: a cream card with a pink ribbon."""
    card = P(box(-300, -190, 300, 190, 44), "#fff8ee", "", w=7, off=(0, -12), shade="#ffe7c8", line="#c47a3a")
    inner = P(box(-260, -150, 260, 124, 28), "#ffffff", "", w=4, off=(0, -4), shade="#fff1f5", line="#f0c3a0")
    ribbon = P("M-150 -222H150L134 -196L150 -170H-150L-134 -196Z", props.PINK, gloss(-60, -212, 60, 5, 0.4), w=6, off=(0, -6), line=palette.PINK_LINE)
    return card + inner + ribbon


def show_picture():
    """Win gifts at the dog show: a trophy beside a gift and the room's furniture."""
    cup = at(-60, 0, props.trophy()[0], 0.62)
    gift = at(60, 12, props.gift_stack()[0], 0.5)
    sparkle = "".join(at(x, y, f'<path d="{star(0, 0, 12, 0.4, 4)}" fill="{props.YELLOW}"/>') for x, y in ((-120, -60), (120, -70), (0, -80)))
    return cup + gift + sparkle


def no_button():
    return round_button(props.RED, "<path d='M-17 -17L17 17M17 -17L-17 17' fill='none' stroke-width='12'/>", 46)


PICTURES = {
    f"{ROOM}/bg/bg_01.png": (wall(1), (0, 0, props.TILE_W, props.WALL_H)),
    f"{ROOM}/bg/bg_02.png": (wall(2), (0, 0, props.TILE_W, props.WALL_H)),
    f"{ROOM}/floor.png": (floor(), (0, 0, 1792, FLOOR_H)),
    f"{BAR}/bar_bg.png": (bar_panel(), (0, 0, 1792, BAR_H)),
    f"{BAR}/black.png": (locked(), (-52, -52, 104, 104)),
    f"{BAR}/new.png": (new_badge(), (-26, -26, 52, 52)),
    f"{BAR}/up.png": (up_down(True), (-44, -44, 88, 88)),
    f"{BAR}/down.png": (up_down(False), (-44, -44, 88, 88)),
    f"{BAR}/updown.png": (updown_holder(), (-60, -48, 120, 112)),
    f"{BAR}/left.png": (arrow(True), (-30, -46, 60, 92)),
    f"{BAR}/right.png": (arrow(False), (-30, -46, 60, 92)),
    f"{ROOM}/popup/window.png": (window(), (-310, -230, 620, 430)),
    f"{ROOM}/popup/picture.png": (show_picture(), (-140, -100, 280, 170)),
    f"{ROOM}/popup/no.png": (no_button(), (-52, -52, 104, 104)),
}
for _page in range(1, 6):
    for _sel in (0, 1):
        PICTURES[f"{BAR}/sign/{_page:02d}_{_sel}.png"] = (tab(_page, _sel), (-TAB[0] / 2, -TAB[1] / 2, TAB[0], TAB[1] + 20))
