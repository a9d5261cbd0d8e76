"""The map's screen pieces: the gold counter, the dog button and its six heads, the suggestion
window, the sign-in board, the dog panel, the show's star bar and lock, the rate-us gift and the
show's gift box, and the map's particles. Pictures carry the meaning; words come from the tables.
"""
import os

from kit import palette, plist, render
from kit.shapes import (part, fluff, smooth, star, heart, circle_path, ellipse_path, rounded_box, stroke, gloss,
                        shadow, polygon, n, at, mirror)
from rigging import Rig

GREEN, PINK, BLUE, YELLOW, ORANGE, PURPLE, RED = "#8fdc5e", "#ff6f91", "#63c7f7", "#ffd34e", "#ff9f43", "#a77bf3", "#ff5a5a"


def P(d, fill, inner="", w=5, off=(-5, -7), shade=None, line=None):
    return part(d, fill, shade, line, inner, width=w, off=off)


def box(x0, y0, x1, y1, r=10):
    return rounded_box(x0, y0, x1 - x0, y1 - y0, r)


def coin(x=0, y=0, r=22):
    return at(x, y, P(circle_path(0, 0, r), YELLOW, P(star(0, 1, r * 0.5), "#fff2a8", "", 2, (0, 0), line="#c98a1d") + gloss(-r * 0.3, -r * 0.55, r * 0.35, r * 0.16, 0.6),
                      4, (-2, -3), shade="#f7b733", line="#b9791d"))


def paw(x, y, s, colour):
    pads = "".join(f'<ellipse cx="{n(x + dx * s)}" cy="{n(y + dy * s)}" rx="{n(7 * s)}" ry="{n(9 * s)}" fill="{colour}"/>' for dx, dy in ((-16, -14), (-6, -24), (6, -24), (16, -14)))
    return pads + f'<path d="M{n(x - 14 * s)} {n(y + 6 * s)}Q{n(x)} {n(y - 16 * s)} {n(x + 14 * s)} {n(y + 6 * s)}Q{n(x)} {n(y + 16 * s)} {n(x - 14 * s)} {n(y + 6 * s)}Z" fill="{colour}"/>'


def round_button(colour, icon, r=46):
    return (P(circle_path(0, 0, r), colour, gloss(-8, -r * 0.62, r * 0.5, r * 0.2), 5, (0, -r * 0.18))
            + f'<g fill="#fff" stroke="#fff" stroke-width="6" stroke-linejoin="round" stroke-linecap="round">{icon}</g>')


# --- pictures: (file, markup, box) ---------------------------------------------------------------

def dog_head(number):
    from dogs import body, faces
    from dogs.breeds import breed
    b = breed(number)
    eyes = "".join(f'<g transform="translate({s * faces.EYE_X} {faces.EYE_Y})">{faces.eyeball_picture(number, s)}{faces.lash(number, False, 1, s)}</g>'
                   for s in (-1, 1))
    return body.ear(b, -1) + body.ear(b, 1) + body.head_fur(b) + eyes + body.mouth("smile") + body.nose(b) + body.tuft(b)


def head_icon(number):
    """The chosen dog's face in a round window; it sits inside the dog button's ring."""
    return ('<clipPath id="hc"><circle r="46"/></clipPath><circle r="46" fill="#ffd8e4"/>'
            f'<g clip-path="url(#hc)">{at(0, 22, dog_head(number), 0.2)}</g>')


def head_frame():
    ring = P(circle_path(0, 0, 56), "#ffffff", "", 6, (0, -6), shade="#ffe3ec", line="#a83a5b")
    inner = '<circle r="48" fill="#ffd8e4"/>'
    badge = at(40, 40, round_button(ORANGE, "<path d='M-9 -4L0 -13L9 -4M-9 6L0 -3L9 6' fill='none' stroke-width='5'/>", 17))
    return ring + inner + badge


def gold_bg():
    return (P(box(-116, -34, 116, 34, 34), "#fff7e6", "", 5, (0, -6), shade="#ffe6b8", line="#b9791d")
            + P(box(-80, -22, 104, 22, 22), "#b9791d", "", 0, (0, 0), shade="#a66a14", line="#a66a14"))


def no_button():
    return round_button(RED, "<path d='M-17 -17L17 17M17 -17L-17 17' fill='none' stroke-width='12'/>")


def prompt_window():
    win = P(box(-300, -190, 300, 190, 40), "#fff8ee", "", 7, (0, -12), shade="#ffe7c8", line="#c47a3a")
    top = P(box(-250, -160, 250, 60, 26), "#ffffff", "", 4, (0, -4), shade="#fff1f5", line="#f0c3a0")
    badge = at(0, -196, P(circle_path(0, 0, 44), "#ffb0c8", paw(0, 8, 1.2, "#ffffff"), 6, (0, -8), line=palette.PINK_LINE))
    return win + top + badge


def board():
    b = P(box(-470, -250, 470, 250, 46), "#fff8ee", "", 8, (0, -14), shade="#ffe6c4", line="#c47a3a")
    ribbon = (P("M-250 -282H250L226 -248L250 -214H-250L-226 -248Z", PINK, gloss(-100, -268, 80, 6, 0.4), 6, (0, -6), line=palette.PINK_LINE)
              + at(0, -248, P(box(-38, -30, 38, 34, 10), "#ffffff", P(box(-38, -30, 38, -14, 8), RED, "", 3, (0, 0), line="#a83a3a")
                               + P(star(0, 10, 16), YELLOW, "", 3, (0, 0), line="#b9791d"), 4, (0, -3), line="#a83a3a")))
    sparkles = "".join(at(x, y, f'<path d="M0 -14L4 -4L14 0L4 4L0 14L-4 4L-14 0L-4 -4Z" fill="#ffd34e"/>') for x, y in ((-420, -210), (420, -200), (-430, 210), (430, 220)))
    return b + ribbon + sparkles


def cell(big=False):
    w = 190 if not big else 300
    colour = "#ffe9b8" if not big else "#ffd3e2"
    return P(box(-w / 2, -100, w / 2, 100, 26), colour, "", 5, (0, -8), line="#d08a3a" if not big else palette.PINK_LINE)


def coins(count):
    spots = [(0, 10), (-20, 18), (20, 18), (-10, -4), (12, -6), (0, -20), (-26, 0), (26, 2)][:count]
    return "".join(coin(x, y, 20) for x, y in sorted(spots, key=lambda p: p[1]))


def stamp():
    return (P(circle_path(0, 0, 44), GREEN, "", 6, (0, -7), line="#3f8a2a")
            + '<path d="M-20 0L-6 14L22 -14" fill="none" stroke="#fff" stroke-width="11" stroke-linecap="round" stroke-linejoin="round"/>')


def panel():
    p = P(box(-490, -180, 490, 180, 44), "#fff8ee", "", 8, (0, -14), shade="#ffe6c4", line="#c47a3a")
    shelf = "".join(P(ellipse_path(x, 70, 66, 16), "#f6e0c0", "", 0, (0, -3), shade="#eed2ac", line="#eed2ac") for x in range(-400, 401, 160))
    return p + shelf


def small_room(chosen):
    wall = "#ffe3a8" if chosen else "#f3ece4"
    roof = PINK if chosen else "#d8cfd8"
    house = (P("M-66 40V-30L0 -80L66 -30V40Z", wall, "", 5, (-4, -6), line="#c47a3a" if chosen else "#a89aa6")
             + P("M-78 -24L0 -90L78 -24L66 -14L0 -70L-66 -14Z", roof, "", 5, (-3, -4), line=palette.PINK_LINE if chosen else "#9a8a98")
             + P("M-34 40V0A34 34 0 0 1 34 0V40Z", "#8a5a36" if chosen else "#bfb2bc", "", 4, (-2, -3)))
    if chosen:
        house += at(0, -46, P(heart(0, 0, 40), PINK, "", 3, (-2, -2), line=palette.PINK_LINE))
    return house


def select_button(on):
    if on:
        return round_button(GREEN, "<path d='M-16 0L-4 12L18 -12' fill='none' stroke-width='10'/>", 36)
    return (P(circle_path(0, 0, 36), "#ffffff", "", 5, (0, -6), shade="#ece4ee", line="#a89aa6")
            + paw(0, 6, 0.9, "#d8cfd8"))


def star_bar(on):
    # 176 x 72: the scene base lands the flying star on the slot at (33.4, 34.24) from the bar's
    # lower left corner and writes the size-30 "n/3" centred at (116.82, 38.91).
    frame = P(box(-76, -24, 84, 24, 24), "#fff8ee" if not on else "#fff2b0", "", 5, (0, -5), shade="#ffe6c4", line="#c47a3a" if not on else "#b9791d")
    glow = '<circle cx="-54.6" cy="1.8" r="34" fill="#fff2a0" opacity=".8"/>' if on else ""
    s = P(star(-54.6, 1.8, 29), YELLOW if on else "#d9d2cf", gloss(-61, -8, 5, 3.5, 0.6), 5, (-3, -5),
          shade="#f7b733" if on else "#c2b9b5", line="#b9791d" if on else "#8f8580")
    return glow + frame + s


def lock():
    shackle = stroke("M-22 -10V-30A22 22 0 0 1 22 -30V-10", "#8f98ad", 11)
    body = P(box(-34, -14, 34, 40, 12), YELLOW, P(circle_path(0, 8, 7), "#8a5a36", "", 0, (0, 0), line="#8a5a36") + stroke("M0 10V26", "#8a5a36", 7), 5, (-3, -6), shade="#f7b733", line="#b9791d")
    return shackle + body


def rate_close():
    return round_button("#b0a2c8", "<path d='M-10 -10L10 10M10 -10L-10 10' fill='none' stroke-width='7'/>", 20)


def rate_ring():
    return "".join(at(x, y, P(star(0, 0, 15), YELLOW, "", 3, (-1, -2), line="#b9791d")) for x, y in ((-56, -28), (-30, -60), (0, -70), (30, -60), (56, -28)))


def word():
    return (P(box(-90, -28, 90, 28, 28), "#fff8ee", "", 4, (0, -5), line="#c47a3a")
            + paw(-50, 6, 0.9, PINK) + paw(0, 6, 0.9, BLUE) + paw(50, 6, 0.9, GREEN))


def show_closed():
    """The show's still picture: the tent with its curtains drawn, waiting for three stars."""
    import buildings
    sketch = Sketch()
    buildings.show(sketch, closed=True)
    return sketch.markup


class Sketch:
    """Collects a rig's pictures in drawing order as one picture (for still pictures)."""

    def __init__(self):
        self.markup = ""

    def bone(self, *a, **k):
        return a[0]

    def piece(self, slot, bone, markup, box, alternates=(), visible=True, color="ffffffff"):
        if visible and slot != "shadow":
            self.markup += markup
        elif slot == "shadow":
            self.markup = markup + self.markup


FOLDER = "game/P032_main"
PICTURES = {
    **{f"{FOLDER}/head_icon/{d:02d}.png": (lambda d=d: head_icon(d), (-52, -52, 104, 104)) for d in range(1, 7)},
    f"{FOLDER}/select/button.png": (lambda: select_button(True), (-42, -42, 84, 84)),
    f"{FOLDER}/select/button_off.png": (lambda: select_button(False), (-42, -42, 84, 84)),
    f"{FOLDER}/select/small_room_0.png": (lambda: small_room(False), (-84, -96, 168, 140)),
    f"{FOLDER}/select/small_room_1.png": (lambda: small_room(True), (-84, -96, 168, 140)),
    f"{FOLDER}/select/panel.png": (panel, (-500, -190, 1000, 380)),
    f"{FOLDER}/ui/head_frame.png": (head_frame, (-64, -64, 128, 128)),
    f"{FOLDER}/ui/gold_bg.png": (gold_bg, (-122, -40, 244, 80)),
    f"{FOLDER}/prompt/window.png": (prompt_window, (-310, -244, 620, 444)),
    f"{FOLDER}/prompt/no.png": (no_button, (-52, -52, 104, 104)),
    f"{FOLDER}/sign/board.png": (board, (-480, -290, 960, 550)),
    f"{FOLDER}/sign/cell.png": (cell, (-100, -106, 200, 212)),
    f"{FOLDER}/sign/cell_big.png": (lambda: cell(True), (-156, -106, 312, 212)),
    f"{FOLDER}/sign/coins_1.png": (lambda: coins(3), (-50, -46, 100, 90)),
    f"{FOLDER}/sign/coins_2.png": (lambda: coins(5), (-50, -46, 100, 90)),
    f"{FOLDER}/sign/coins_3.png": (lambda: coins(8), (-50, -46, 100, 90)),
    f"{FOLDER}/sign/get.png": (stamp, (-52, -52, 104, 104)),
    f"{FOLDER}/star_bar_off.png": (lambda: star_bar(False), (-88, -36, 176, 72)),
    f"{FOLDER}/star_bar_on.png": (lambda: star_bar(True), (-88, -36, 176, 72)),
    f"{FOLDER}/lock.png": (lock, (-42, -46, 84, 92)),
    f"{FOLDER}/architecture_show.png": (show_closed, (-190, -392, 380, 420)),
    f"{FOLDER}/rate/close.png": (rate_close, (-24, -24, 48, 48)),
    f"{FOLDER}/rate/box.png": (rate_ring, (-76, -90, 152, 150)),
    "game/word.png": (word, (-96, -34, 192, 68)),
}


def picture(out, path):
    draw, b = PICTURES[path]
    render.save_png(render.render(draw(), b), os.path.join(out, path))


def anchor_of(path, x=0, y=0):
    """The anchor (y up) of the point (x, y) of a picture's drawing space."""
    _, (bx, by, w, h) = PICTURES[path]
    return ((x - bx) / w, (by + h - y) / h)


def size_of(path):
    return PICTURES[path][1][2:]


# --- skeletons -----------------------------------------------------------------------------------

def rate_gift(out):
    """The rate-us gift: a present that bobs and wiggles; the close button rides on bone "close"."""
    rig = Rig(120, 130)
    rig.bone("gift", "root", (0, 0))
    rig.bone("close", "gift", (52, -112))
    rig.piece("shadow", "root", shadow(0, 0, 50, 10, 0.2), (-60, -16, 120, 32))
    # the slot "reward" takes game/common/reward.png at run time: the same canvas (110 x 116)
    from common import pictures as shared
    rig.piece("reward", "gift", at(0, -58, shared.gift()), (-55, -116, 110, 116))
    a = rig.animation("aniIdle")
    a.translate("gift", [(0, 0, 0), (0.3, 0, 0), (0.55, 0, 18, "out"), (0.8, 0, 0, "in"), (1.0, 0, 0), (2.0, 0, 0)])
    a.scale("gift", [(0, 1, 1), (0.3, 1.1, 0.9), (0.55, 0.94, 1.06), (0.8, 1.08, 0.93), (1.0, 1, 1), (2.0, 1, 1)])
    a.rotate("gift", [(0, 0), (1.1, 0), (1.25, 6), (1.4, -6), (1.55, 4), (1.7, 0), (2.0, 0)])
    rig.write(os.path.join(out, "game/skeleton/P032_main/rategift"), "rategift")


def gift_box(out):
    """The show's gift box: skin gift_1 is a pink box with a yellow ribbon; aniOpen shakes it, pops
    the lid off and lets the box shrink away."""
    rig = Rig(140, 150)
    rig.bone("box", "root", (0, 0))
    rig.bone("lid", "box", (0, -78))
    rig.bone("bow", "lid", (0, -100))
    body = P(box(-52, -80, 52, 0, 10), PINK, P("M-10 -84H10V4H-10Z", YELLOW, "", 0, (0, 0), line="#b9791d") + gloss(-30, -64, 8, 14, 0.4), 5, (-5, -7), line=palette.PINK_LINE)
    lid = P(box(-60, -104, 60, -76, 8), PINK, P("M-10 -108H10V-72H-10Z", YELLOW, "", 0, (0, 0), line="#b9791d"), 5, (-3, -5), line=palette.PINK_LINE)
    bow = mirror(P("M0 -100C-12 -130 -44 -134 -38 -112C-34 -102 -14 -100 0 -100Z", YELLOW, "", 4, (-2, -3), line="#b9791d"))
    for slot, m, b in (("box", body, (-60, -90, 120, 96)), ("lid", lid, (-66, -112, 132, 44)), ("bow", bow, (-46, -138, 92, 44))):
        rig.piece(slot, slot, m, b)
    rig.sk.skins["gift_1"] = rig.sk.skins.pop("default")
    a = rig.animation("aniOpen")
    a.rotate("box", [(0, 0), (0.1, -8), (0.2, 8), (0.3, -8), (0.4, 6), (0.5, 0), (1.2, 0)])
    a.scale("box", [(0, 1, 1), (0.5, 1, 1), (0.62, 1.18, 0.82), (0.76, 0.92, 1.1), (0.9, 1, 1), (1.05, 1, 1), (1.2, 0, 0, "in")])
    a.translate("lid", [(0, 0, 0), (0.55, 0, 0), (0.8, 40, 150, "out"), (1.2, 80, 120)])
    a.rotate("lid", [(0, 0), (0.55, 0), (1.2, -70)])
    a.scale("lid", [(0, 1, 1), (0.9, 1, 1), (1.2, 0, 0)])
    a = rig.animation("aniIdle")
    a.scale("box", [(0, 1, 1), (0.5, 1.04, 0.96), (1.0, 1, 1)])
    rig.write(os.path.join(out, "game/skeleton/P008_show"), "gift")


# --- particles -------------------------------------------------------------------------------------

STAR, DOT, HEART = "particles/tex_star.png", "particles/tex_dot.png", "particles/tex_heart.png"
GOLD_C, PINK_C, SKY_C, WHITE_C = (1, 0.85, 0.3, 1), (1, 0.5, 0.7, 1), (0.5, 0.85, 1, 1), (1, 1, 1, 1)
PARTICLES = {
    "p032_01": dict(texture=HEART, count=24, duration=0.4, life=0.9, speed=220, gravity=(0, -180), size=(40, 14), start=(1, 0.62, 0.3, 1), angle_var=70),
    "p032_02": dict(texture=DOT, count=36, duration=0.5, life=1.1, speed=160, gravity=(0, 120), size=(46, 20), start=(0.8, 0.95, 1, 0.9), angle_var=80, spread=(40, 10)),
    "p032_03": dict(texture=STAR, count=30, duration=0.4, life=0.9, speed=240, gravity=(0, -200), size=(40, 10), start=PINK_C, angle_var=180),
    "p032_04": dict(texture=HEART, count=28, duration=0.4, life=0.9, speed=220, gravity=(0, -150), size=(40, 12), start=(0.7, 0.5, 1, 1), angle_var=180),
    "p032_05": dict(texture=STAR, count=32, duration=0.4, life=0.9, speed=280, gravity=(0, -260), size=(42, 12), start=GOLD_C, angle_var=60),
    "p032_06": dict(texture=DOT, count=40, duration=0.3, life=0.8, speed=260, gravity=(0, -500), size=(24, 8), start=(0.95, 0.8, 0.45, 1), angle_var=50),
    "p032_07": dict(texture=DOT, count=40, duration=0.35, life=0.8, speed=280, gravity=(0, -520), size=(26, 8), start=SKY_C, angle_var=45),
    "p032_08": dict(texture=STAR, count=40, duration=0.5, life=1.1, speed=260, gravity=(0, -200), size=(48, 12), start=GOLD_C, start_var=(0, 0.2, 0.4, 0), angle_var=180),
    "P008_giftboom": dict(texture=STAR, count=60, duration=0.3, life=1.2, speed=340, gravity=(0, -420), size=(44, 14), start=(1, 0.7, 0.6, 1), start_var=(0, 0.3, 0.4, 0), angle_var=180),
}


def particles(out):
    for name, kw in PARTICLES.items():
        kw = dict(kw)
        tex = kw.pop("texture")
        plist.write(os.path.join(out, f"particles/{name}.plist"), plist.particle(tex, **kw))
