"""The nine buildings of the village, one per place the dog can go. Each is drawn around its
origin on the ground (SVG units, y down), cut into pieces on bones, and given four animations:
aniAppear00 holds it hidden, aniAppear pops it up with a squash, aniIdle01 and aniIdle02 are its
quiet and its lively idle. Every idle starts and ends at rest, so they chain on completion.

The number of a building is the game it leads to: 1 feeding, 2 washing, 3 grooming, 4 dressing,
5 race, 6 digging, 7 jumping, 8 the dog show and 9 the dog's own room.
"""
import os

from kit import palette
from kit.shapes import (part, fluff, smooth, star, heart, circle_path, ellipse_path, rounded_box, stroke, gloss,
                        shadow, polygon, n, at, mirror)
from rigging import Rig

WOOD, WOOD_D = "#c98757", "#8a5a36"
CREAM = "#fff4e2"


def P(d, fill, inner="", w=5, off=(-7, -9), shade=None, line=None):
    return part(d, fill, shade, line, inner, width=w, off=off)


def box(x0, y0, x1, y1, r=10):
    return rounded_box(x0, y0, x1 - x0, y1 - y0, r)


def window(cx, cy, w, h, lit=False, frame="#ffffff", arch=False):
    glass = "#ffe27a" if lit else "#9fdcff"
    shape = (f"M{n(cx - w / 2)} {n(cy + h / 2)}V{n(cy - h / 2 + w / 2)}A{n(w / 2)} {n(w / 2)} 0 0 1 {n(cx + w / 2)} "
             f"{n(cy - h / 2 + w / 2)}V{n(cy + h / 2)}Z") if arch else box(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2, 6)
    inner = (stroke(f"M{n(cx)} {n(cy - h / 2)}V{n(cy + h / 2)}M{n(cx - w / 2)} {n(cy + 2)}H{n(cx + w / 2)}", frame, 5)
             + gloss(cx - w * 0.2, cy - h * 0.22, w * 0.12, h * 0.16, 0.7 if not lit else 0.5, -20))
    return P(shape, glass, inner, 4, (-3, -4), line=palette.line("#63a7d7") if not lit else "#b9791d")


def door(cx, w, h, colour=WOOD, y=0):
    d = f"M{n(cx - w / 2)} {n(y)}V{n(y - h + w / 2)}A{n(w / 2)} {n(w / 2)} 0 0 1 {n(cx + w / 2)} {n(y - h + w / 2)}V{n(y)}Z"
    return P(d, colour, f'<circle cx="{n(cx + w * 0.28)}" cy="{n(y - h * 0.45)}" r="4" fill="#ffd34e"/>', 4, (-5, -6))


def awning(x0, x1, y, depth, colours, stripes=6):
    """A striped shop awning with a scalloped edge."""
    w = (x1 - x0) / stripes
    scallop = "".join(f"Q{n(x0 + (i + 0.5) * w)} {n(y + depth + 16)} {n(x0 + (i + 1) * w)} {n(y + depth)}" for i in range(stripes))
    d = f"M{n(x0 + 10)} {n(y)}H{n(x1 - 10)}L{n(x1)} {n(y + depth)}{''.join([])}" + "".join(
        f"Q{n(x1 - (i + 0.5) * w)} {n(y + depth + 16)} {n(x1 - (i + 1) * w)} {n(y + depth)}" for i in range(stripes)) + "Z"
    inner = "".join(f'<path d="M{n(x0 + i * w)} {n(y - 5)}h{n(w)}v{n(depth + 30)}h{n(-w)}Z" fill="{colours[1]}"/>'
                    for i in range(0, stripes, 2))
    return P(d, colours[0], inner, 5, (-4, -6), line=palette.line(colours[1]))


def puff(r=18):
    return P(fluff([(-r, 0), (-r * 0.5, -r * 0.9), (r * 0.5, -r), (r, -r * 0.1), (r * 0.4, r * 0.7), (-r * 0.6, r * 0.6)],
                   r * 0.8, 0.35), "#ffffff", "", 4, (-3, -4), shade="#e6edf7", line="#8fa2c4")


def bubble(r):
    return (f'<circle r="{n(r)}" fill="#dff6ff" opacity=".85" stroke="#5aaee8" stroke-width="3"/>'
            + gloss(-r * 0.35, -r * 0.35, r * 0.3, r * 0.2, 0.95, -30))


def flag(colour, w=50, h=34):
    d = f"M0 0C{n(w * 0.4)} -8 {n(w * 0.6)} 8 {n(w)} 0L{n(w)} {n(h)}C{n(w * 0.6)} {n(h + 8)} {n(w * 0.4)} {n(h - 8)} 0 {n(h)}Z"
    return P(d, colour, "", 4, (-3, -4))


def ground_shadow(w):
    return shadow(0, 0, w, 20, 0.22)


class Behaviour:
    """What a bone does in the idles: wobble (rotate), sway, bob (up and down), beat (scale),
    spin, smoke, rise (bubbles), snip (two blades)."""

    def __init__(self, bone, kind, amount=1.0, phase=0.0):
        self.bone, self.kind, self.amount, self.phase = bone, kind, amount, phase


# ---------------------------------------------------------------------------------------------
# The drawings. Each returns (rig, behaviours, windows) where windows are slots that light up.

def food(rig):
    """A warm bakery kitchen: striped awning, loaves in the window, a chimney that smokes and a big
    bowl of kibble with a bone on the roof."""
    wall, roof = "#ffc06a", "#ff6b5a"
    rig.bone("base", "root", (0, 0))
    rig.bone("body", "base", (0, 0))
    rig.bone("roof", "body", (0, -170))
    rig.bone("sign", "roof", (0, -240))
    rig.bone("smoke", "roof", (78, -262), scale=(0.5, 0.5))
    rig.bone("smoke2", "roof", (78, -262), scale=(0.4, 0.4))
    rig.piece("shadow", "base", ground_shadow(140), (-160, -30, 320, 60))
    walls = P(box(-112, -178, 112, 0, 12), wall,
              "".join(f'<path d="M-120 {y}H120" stroke="{palette.shade(wall, 0.06)}" stroke-width="4"/>' for y in (-40, -80, -120)), 6)
    shop = (P(box(-92, -96, 8, -20, 8), "#9fdcff", gloss(-70, -80, 12, 8, 0.6), 4, (-3, -4), line="#3b6f9e")
            + "".join(P(ellipse_path(x, -34, 16, 11), "#e8a35a", stroke(f"M{x - 8} -38l6 -5M{x} -38l6 -5", "#fff4e2", 3), 3, (-2, -3))
                      for x in (-70, -42, -14))
            + P(box(-98, -22, 14, -12, 4), "#ffffff", "", 3, (0, -2), line="#a9773f"))
    body = walls + shop + door(60, 48, 96, "#a9663a") + awning(-118, 118, -136, 26, ("#ffffff", "#ff5a5a"), 7)
    rig.piece("body", "body", body, (-128, -190, 256, 196))
    roof_m = (P("M40 -192V-262H98V-192Z", "#c4677a", P(box(34, -272, 104, -258, 4), "#8d4250", "", 3, (0, 0)), 5, (-4, -4))
              + P("M-138 -168Q-120 -210 0 -236Q120 -210 138 -168Q0 -150 -138 -168Z", roof, gloss(-50, -212, 40, 8, 0.35, -8), 6, (-6, -10)))
    rig.piece("roof", "roof", roof_m, (-146, -280, 292, 122))
    bowl = (P(fluff([(-40, -258), (-22, -282), (0, -288), (24, -282), (40, -258)], 18, 0.5), "#b8743f", "", 4, (-3, -4))
            + P("M-60 -262H60L48 -232Q0 -222 -48 -232Z", "#5aa8f2", "", 5, (-4, -5), line="#2d5e9e")
            + at(0, -246, P("M-22 -5C-30 -14 -38 -4 -30 0C-38 4 -30 14 -22 5H22C30 14 38 4 30 0C38 -4 30 -14 22 -5Z", "#fff4e2", "", 3, (-2, -2), line="#b9791d")))
    rig.piece("sign", "sign", bowl, (-68, -300, 136, 80))
    rig.piece("smoke", "smoke", at(78, -286, puff(22)), (48, -316, 60, 60))
    rig.piece("smoke2", "smoke2", at(78, -286, puff(22)), (48, -316, 60, 60))
    return [Behaviour("sign", "wobble", 1.0), Behaviour("smoke", "smoke"), Behaviour("smoke2", "smoke", 1, 0.5)], []


def wash(rig):
    """A bath house: tiled walls under a sky-blue dome, a duck on top and a pink tub overflowing
    with foam in front."""
    wall = "#bfe9ff"
    rig.bone("base", "root", (0, 0))
    rig.bone("body", "base", (0, 0))
    rig.bone("roof", "body", (0, -176))
    rig.bone("sign", "roof", (0, -262))
    rig.bone("tub", "base", (40, 0))
    for i, (x, y) in enumerate(((10, -92), (52, -104), (86, -86))):
        rig.bone(f"bub{i + 1}", "tub", (x, y))
    rig.piece("shadow", "base", ground_shadow(150), (-170, -30, 340, 60))
    tiles = "".join(f'<path d="M-120 {y}H120" stroke="#ffffff" stroke-width="3" opacity=".8"/>' for y in range(-150, 0, 24)) + \
        "".join(f'<path d="M{x} -180V0" stroke="#ffffff" stroke-width="3" opacity=".8"/>' for x in range(-100, 120, 30))
    walls = P(box(-112, -182, 112, 0, 14), wall, tiles, 6, line="#3b7fae")
    body = walls + door(-66, 46, 92, "#4fa3e0") + window(-66, -140, 40, 40, arch=True) + window(10, -140, 40, 40, arch=True)
    rig.piece("body", "body", body, (-120, -190, 240, 196))
    dome = (P("M-126 -172C-120 -250 -60 -282 0 -282C60 -282 120 -250 126 -172Z", "#5ab8f5",
              gloss(-56, -244, 30, 12, 0.5, -30) + stroke("M-90 -176C-70 -250 70 -250 90 -176", "#8fd3ff", 5, opacity=0.8), 6, line="#2d6aa8")
            + P(box(-134, -182, 134, -166, 8), "#ffffff", "", 5, (0, -3), line="#3b7fae"))
    rig.piece("roof", "roof", dome, (-142, -292, 284, 132))
    duck = (P(smooth([(-34, -270), (-26, -290), (0, -292), (30, -284), (38, -266), (10, -258), (-24, -258)]), "#ffd34e", "", 4, (-3, -4), line="#b9791d")
            + P(circle_path(14, -304, 17), "#ffd34e", '<circle cx="18" cy="-308" r="4" fill="#3a2230"/>', 4, (-3, -4), line="#b9791d")
            + P("M29 -302L46 -298L30 -292Z", "#ff9f43", "", 3, (0, 0)))
    rig.piece("sign", "sign", duck, (-44, -328, 96, 76))
    tub = (P("M-48 -58H128Q126 -6 80 -2H-2Q-46 -6 -48 -58Z", "#ff8fb1", gloss(-18, -44, 16, 5, 0.6), 6, (-5, -7), line="#a83a5b")
           + P(box(-56, -66, 136, -54, 6), "#ffffff", "", 4, (0, -2), line="#a83a5b")
           + stroke("M4 -2V12M76 -2V12", "#a83a5b", 7))
    foam = P(fluff([(-50, -66), (-36, -92), (0, -100), (40, -94), (96, -100), (134, -70), (110, -60), (-40, -60)], 26, 0.42),
             "#ffffff", "", 5, (-3, -5), shade="#e1f2ff", line="#6f9ed6")
    rig.piece("tub", "tub", foam + tub, (-66, -114, 210, 132))
    for i, r in enumerate((14, 18, 12)):
        x, y = ((10, -92), (52, -104), (86, -86))[i]
        rig.piece(f"bub{i + 1}", f"bub{i + 1}", at(x, y, bubble(r)), (x - r - 4, y - r - 4, 2 * r + 8, 2 * r + 8))
    lit = window(10, -140, 40, 40, True, arch=True)
    rig.piece("win1", "body", window(10, -140, 40, 40, arch=True), (-14, -164, 48, 50), alternates=(("win1_lit", lit),))
    return [Behaviour("sign", "bob", 0.6), Behaviour("bub1", "rise"), Behaviour("bub2", "rise", 1, 0.35),
            Behaviour("bub3", "rise", 1, 0.7), Behaviour("tub", "beat", 0.4)], ["win1"]


def makeup(rig):
    """A grooming salon: pink front, scalloped lilac awning, a round mirror window and a sign of a
    comb with scissors that snip."""
    wall = "#ffb6d2"
    rig.bone("base", "root", (0, 0))
    rig.bone("body", "base", (0, 0))
    rig.bone("roof", "body", (0, -182))
    rig.bone("sign", "roof", (0, -214))
    rig.bone("blade1", "sign", (8, -262))
    rig.bone("blade2", "sign", (8, -262))
    rig.piece("shadow", "base", ground_shadow(140), (-160, -30, 320, 60))
    walls = P(box(-108, -188, 108, 0, 16), wall,
              "".join(f'<circle cx="{x}" cy="{y}" r="5" fill="#ffffff" opacity=".55"/>' for x in range(-90, 100, 36) for y in (-20, -170)), 6)
    mirror_w = (P(circle_path(-40, -104, 40), "#ffffff", "", 5, (-3, -4), line="#a83a5b")
                + P(circle_path(-40, -104, 30), "#c8eeff", gloss(-52, -116, 10, 7, 0.8, -30) + stroke("M-28 -92l10 -10", "#ffffff", 4), 3, (-2, -3), line="#4b93dc"))
    pole = (P(box(-96, -70, -80, 0, 6), "#ffffff",
              "".join(f'<path d="M-100 {y}l24 -14v8l-24 14Z" fill="#ff5a5a"/>' for y in range(-60, 10, 18)), 3, (0, 0), line="#a83a5b"))
    body = walls + mirror_w + door(50, 50, 100, "#a77bf3") + pole + awning(-116, 116, -160, 24, ("#d9c2ff", "#a77bf3"), 6)
    rig.piece("body", "body", body, (-124, -198, 248, 204))
    roof = P("M-122 -178H122L108 -212H-108Z", "#ff6f91", P(box(-60, -214, 60, -200, 6), "#ffffff", "", 3, (0, 0), line="#a83a5b"), 6, line="#a83a5b")
    roof += P(box(-8, -232, 8, -210, 3), "#c0c6d6", "", 3, (0, 0))
    rig.piece("roof", "roof", roof, (-130, -240, 260, 70))
    comb = P(box(-64, -300, -16, -224, 12), "#ff9f43", "".join(f'<path d="M-50 {y}H-4" stroke="#b45f1c" stroke-width="5"/>' for y in range(-292, -226, 10)), 4, (-3, -3))
    rig.piece("sign", "sign", at(-40, -262, f'<g transform="rotate(-14)">{at(40, 262, comb)}</g>'), (-80, -310, 72, 100))
    ring = lambda cx, cy: P(circle_path(cx, cy, 12), "#63c7f7", f'<circle cx="{cx}" cy="{cy}" r="5" fill="#ffffff"/>', 4, (-2, -2), line="#2d5e9e")
    b1 = P("M8 -262L60 -300L64 -294L14 -256Z", "#e6ebf5", "", 3, (0, -2), line="#5b6a8a") + ring(-4, -246)
    b2 = P("M8 -262L62 -228L58 -222L4 -256Z", "#e6ebf5", "", 3, (0, -2), line="#5b6a8a") + ring(-6, -274)
    b1 = f'<g transform="rotate(4 8 -262)">{b1}</g>'
    rig.piece("blade1", "blade1", b1, (-24, -310, 96, 80))
    rig.piece("blade2", "blade2", b2, (-24, -292, 96, 80))
    return [Behaviour("sign", "wobble", 0.6), Behaviour("blade1", "snip", 1), Behaviour("blade2", "snip", -1)], []


def dress(rig):
    """A boutique: a tall lilac house with a curved roof, a pink dress in the shop window and a
    golden hanger swinging from a bracket."""
    wall = "#c9b2ff"
    rig.bone("base", "root", (0, 0))
    rig.bone("body", "base", (0, 0))
    rig.bone("roof", "body", (0, -196))
    rig.bone("sign", "body", (96, -150))
    rig.bone("dress", "body", (-30, -138))
    rig.piece("shadow", "base", ground_shadow(140), (-160, -30, 320, 60))
    walls = P(box(-104, -200, 104, 0, 14), wall, stroke("M-104 -64H104", "#ffffff", 4, opacity=0.6), 6, line="#5a3f9e")
    shop = P(box(-88, -160, 28, -28, 10), "#e6f7ff", gloss(-64, -140, 14, 10, 0.6), 5, (-3, -4), line="#5a3f9e")
    rail = stroke("M-80 -140H20", "#8a5a36", 4)
    body = walls + shop + rail + door(64, 46, 96, "#ff6f91") + P(box(-96, -32, 36, -20, 4), "#ffffff", "", 3, (0, -2), line="#5a3f9e")
    rig.piece("body", "body", body, (-114, -208, 228, 214))
    roof = (P("M-118 -190C-110 -250 -60 -268 0 -270C60 -268 110 -250 118 -190Z", "#7d5cf0",
              "".join(f'<path d="M{x} -280V-180" stroke="#9c85ff" stroke-width="6"/>' for x in range(-90, 100, 30)) + gloss(-50, -246, 26, 8, 0.4, -10), 6, line="#3e2a86")
            + P(circle_path(0, -282, 14), "#ffd34e", "", 4, (-2, -3), line="#b9791d")
            + P(box(-126, -200, 126, -186, 7), "#ffffff", "", 4, (0, -2), line="#5a3f9e"))
    rig.piece("roof", "roof", roof, (-134, -302, 268, 122))
    gown = (stroke("M-30 -138V-128", "#8a5a36", 3)
            + P("M-44 -126Q-30 -118 -16 -126L-10 -104Q6 -62 0 -44H-60Q-66 -62 -50 -104Z", "#ff6f91",
                stroke("M-50 -100Q-30 -92 -10 -100", "#ffd34e", 5) + "".join(f'<circle cx="{x}" cy="-64" r="4" fill="#ffffff"/>' for x in (-46, -30, -14)), 4, (-3, -4), line="#a83a5b"))
    rig.piece("dress", "dress", gown, (-72, -146, 84, 110))
    bracket = stroke("M104 -150H96", "#8a5a36", 6)
    hanger = (stroke("M96 -150V-136", "#8a5a36", 4)
              + P("M96 -136Q104 -134 100 -126L136 -104Q142 -98 134 -96H58Q50 -98 56 -104L92 -126", "#ffd34e", "", 5, (0, -2), line="#b9791d")
              + stroke("M96 -140C88 -150 96 -160 104 -154", "#b9791d", 4))
    rig.piece("sign", "sign", bracket + hanger, (48, -164, 100, 74))
    lit = window(64, -166, 32, 30, True, arch=True)
    rig.piece("win1", "body", window(64, -166, 32, 30, arch=True), (44, -186, 40, 40), alternates=(("win1_lit", lit),))
    return [Behaviour("sign", "sway", 1.0), Behaviour("dress", "sway", 0.5, 0.25)], ["win1"]


def gamerun(rig):
    """The race: a start gate of two striped towers under a chequered banner, flags waving on top,
    and a stretch of track with lanes running through."""
    rig.bone("base", "root", (0, 0))
    rig.bone("body", "base", (0, 0))
    rig.bone("banner", "body", (0, -200))
    rig.bone("flag1", "body", (-118, -262))
    rig.bone("flag2", "body", (118, -262))
    rig.piece("shadow", "base", ground_shadow(170), (-190, -30, 380, 60))
    track = (P("M-170 -6Q0 -30 170 -6L180 20H-180Z", "#ff8a6a", stroke("M-176 4Q0 -20 176 4", "#ffffff", 4, dash="18 12"), 4, (0, -3), line="#a8503a"))
    tower = lambda x: (P(box(x - 22, -244, x + 22, 0, 10), "#ffffff",
                         "".join(f'<path d="M{x - 30} {y}h60v20h-60Z" fill="#ff5a5a"/>' for y in range(-244, 0, 40)), 5, (-3, -5), line="#a83a3a")
                       + P(box(x - 30, -256, x + 30, -236, 8), "#ffd34e", "", 4, (0, -3), line="#b9791d")
                       + stroke(f"M{x} -256V-300", "#8a5a36", 5))
    body = track + tower(-118) + tower(118)
    rig.piece("body", "body", body, (-186, -306, 372, 330))
    cells = "".join(f'<rect x="{-92 + i * 23}" y="{-226 + j * 20}" width="23" height="20" fill="#3a2230"/>'
                    for i in range(8) for j in range(3) if (i + j) % 2 == 0)
    banner = P("M-96 -226Q0 -240 96 -226V-170Q0 -184 -96 -170Z", "#ffffff", cells, 5, (0, -3), line="#3a2230")
    trophy = (P("M-18 -250H18Q18 -228 0 -226Q-18 -228 -18 -250Z", "#ffd34e", gloss(-6, -244, 4, 6, 0.7), 4, (-2, -3), line="#b9791d")
              + P(box(-10, -228, 10, -220, 3), "#ffd34e", "", 3, (0, 0), line="#b9791d"))
    rig.piece("banner", "banner", banner + at(0, 6, trophy), (-104, -260, 208, 98))
    rig.piece("flag1", "flag1", at(-118, -300, flag("#63c7f7")), (-124, -308, 64, 50))
    rig.piece("flag2", "flag2", at(118, -300, flag("#8fdc5e")), (112, -308, 64, 50))
    return [Behaviour("flag1", "wave"), Behaviour("flag2", "wave", 1, 0.5), Behaviour("banner", "beat", 0.5)], []


def gamedig(rig):
    """A beach hut for digging: a striped wooden hut on a sand dune, a bucket, a shovel stuck in the
    sand and a little palm."""
    rig.bone("base", "root", (0, 0))
    rig.bone("body", "base", (0, 0))
    rig.bone("roof", "body", (-10, -168))
    rig.bone("shovel", "base", (96, -30))
    rig.bone("palm", "base", (-120, -40))
    rig.piece("shadow", "base", ground_shadow(150), (-170, -30, 340, 60))
    dune = P("M-150 6C-120 -40 -40 -56 20 -50C90 -44 140 -30 156 6Z", "#ffe08a", "".join(
        f'<circle cx="{x}" cy="{y}" r="3" fill="#d9ad4e"/>' for x, y in ((-90, -20), (-40, -36), (10, -30), (60, -22), (110, -12))), 5, line="#b98a2d")
    hut = P(box(-80, -176, 60, -40, 8), "#63c7f7",
            "".join(f'<rect x="{x}" y="-180" width="16" height="150" fill="#ffffff"/>' for x in range(-74, 60, 32)), 5, line="#2d5e9e")
    hut += door(-10, 40, 80, "#ff9f43", y=-40)
    bucket = (P("M12 -70H58L52 -32H18Z", "#ff5a5a", "", 4, (-2, -3), line="#a83a3a") + stroke("M14 -68Q35 -100 56 -68", "#a83a3a", 3))
    star_fish = at(-56, -40, P(star(0, 0, 14, 0.5, 5, 0, True), "#ff9f43", "", 3, (-1, -2)))
    rig.piece("body", "body", dune + hut + bucket + star_fish, (-160, -190, 324, 200))
    roof = P("M-100 -166L-10 -224L80 -166Z", "#ff6f91", stroke("M-70 -172L-10 -210L50 -172", "#ffffff", 5, opacity=0.8), 6, line="#a83a5b")
    rig.piece("roof", "roof", roof, (-108, -232, 196, 74))
    shovel = (stroke("M96 -30V-118", "#8a5a36", 8) + P(box(84, -128, 108, -116, 5), "#c98757", "", 3, (0, 0))
              + P("M80 -30H112L108 -2Q96 8 84 -2Z", "#ffd34e", gloss(90, -20, 4, 6, 0.6), 4, (-2, -3), line="#b9791d"))
    rig.piece("shovel", "shovel", shovel, (72, -134, 48, 146))
    palm = (stroke("M-120 -40Q-128 -110 -112 -170", "#a9663a", 10)
            + "".join(P(d, "#44c08a", "", 4, (-2, -3), line="#1f7a52") for d in (
                "M-112 -170Q-150 -190 -176 -160Q-146 -176 -112 -166Z", "M-112 -170Q-76 -196 -46 -168Q-80 -180 -110 -164Z",
                "M-112 -172Q-120 -212 -96 -228Q-110 -200 -108 -170Z", "M-112 -172Q-150 -168 -160 -130Q-140 -160 -112 -168Z")))
    rig.piece("palm", "palm", palm, (-184, -236, 146, 200))
    return [Behaviour("shovel", "wobble", 0.7), Behaviour("palm", "sway", 0.5)], []


def gamejump(rig):
    """A river with stepping stones: blue water winding between grassy banks with reeds, a row
    of round stones to hop on and a bar with a flag at the far side."""
    rig.bone("base", "root", (0, 0))
    rig.bone("body", "base", (0, 0))
    stones = [(-170, -40), (-95, -62), (-15, -48), (65, -70), (145, -50)]
    for i, (x, y) in enumerate(stones):
        rig.bone(f"stone{i + 1}", "body", (x, y))
    rig.bone("flag", "body", (234, -150))
    rig.bone("reed", "body", (-236, -40))
    rig.piece("shadow", "base", ground_shadow(230), (-260, -30, 520, 60))
    banks = P("M-270 4C-250 -90 -150 -130 0 -132C150 -130 250 -100 272 4Z", "#a8e07a", "", 4, (0, -6), line="#4e9a3a")
    water = P("M-250 0C-240 -70 -140 -104 0 -104C140 -104 240 -76 252 0Q0 -10 -250 0Z", "#5ab8f5",
              "".join(stroke(d, "#ffffff", 4, opacity=0.7) for d in ("M-180 -60q20 -8 40 0", "M-40 -86q20 -8 40 0", "M110 -40q20 -8 40 0", "M20 -20q20 -8 40 0")), 5, (-4, -8), line="#2d6aa8")
    post = stroke("M214 -50V-180M254 -50V-180", "#8a5a36", 7) + P(box(206, -128, 262, -116, 5), "#ff5a5a", "", 3, (0, 0), line="#a83a3a")
    rig.piece("body", "body", banks + water + post, (-280, -190, 560, 200))
    for i, (x, y) in enumerate(stones):
        rx = 30 + (i % 2) * 4
        st = P(ellipse_path(x, y, rx, 16), "#d8d2e6", gloss(x - 8, y - 6, 10, 4, 0.6), 4, (-3, -5), shade="#b6aecb", line="#5b546e")
        rig.piece(f"stone{i + 1}", f"stone{i + 1}", st, (x - rx - 6, y - 22, 2 * rx + 12, 44))
    rig.piece("flag", "flag", at(234, -180, flag("#ffd34e", 44, 30)), (228, -186, 56, 44))
    reeds = "".join(stroke(f"M{-236 + dx} -30Q{-240 + dx} -80 {-232 + dx * 1.6} {-110 - dx}", "#44c08a", 5) for dx in (-10, 0, 12)) + \
        "".join(P(box(-242 + dx * 1.5, -120 - dx, -232 + dx * 1.5, -96 - dx, 5), "#a9663a", "", 3, (0, 0)) for dx in (0, 12))
    rig.piece("reed", "reed", reeds, (-260, -136, 60, 112))
    return [Behaviour(f"stone{i + 1}", "bob", 0.8, i * 0.15) for i in range(5)] + [Behaviour("flag", "wave"), Behaviour("reed", "sway", 0.6)], []


def show(rig, closed=False):
    """The dog show: a big striped stage tent with a star on top, pennants and open curtains
    showing a stage with a spotlight."""
    rig.bone("base", "root", (0, 0))
    rig.bone("body", "base", (0, 0))
    rig.bone("roof", "body", (0, -190))
    rig.bone("sign", "roof", (0, -318))
    rig.bone("pennant", "body", (0, -180))
    rig.piece("shadow", "base", ground_shadow(170), (-190, -30, 380, 60))
    walls = P("M-150 0V-180H150V0Z", "#ff5a5a",
              "".join(f'<rect x="{x}" y="-190" width="25" height="200" fill="#ffffff"/>' for x in range(-150, 150, 50)), 6, line="#a83a3a")
    stage = (P("M-70 0V-134Q0 -170 70 -134V0Z", "#6b3fa0", f'<path d="M-40 0L0 -150L40 0Z" fill="#ffe27a" opacity=".45"/>', 5, (0, -3), line="#3e2a86")
             + P("M-78 -4H78V10H-78Z", "#c98757", "", 4, (0, -2))
             + P("M-74 -136Q-60 -70 -84 0H-60Q-40 -70 -50 -140Z", "#ff6f91", "", 4, (-2, -3), line="#a83a5b")
             + P("M74 -136Q60 -70 84 0H60Q40 -70 50 -140Z", "#ff6f91", "", 4, (-2, -3), line="#a83a5b")
             + at(0, -56, P(star(0, 0, 22, 0.5, 5, 0, True), "#ffd34e", "", 3, (-2, -3), line="#b9791d")))
    if closed:
        stage = (P("M-74 -4V-136Q0 -172 74 -136V-4Z", "#ff6f91",
                   "".join(stroke(f"M{x} -150Q{x + 6} -70 {x} 0", "#e0527a", 5) for x in (-50, -24, 24, 50)) + stroke("M0 -160V0", "#a83a5b", 5), 5, (-3, -4), line="#a83a5b")
                 + P("M-78 -4H78V10H-78Z", "#c98757", "", 4, (0, -2)))
    rig.piece("body", "body", walls + stage, (-160, -196, 320, 210))
    roof = (P("M-170 -176L0 -306L170 -176Q130 -160 85 -176Q42 -160 0 -176Q-42 -160 -85 -176Q-130 -160 -170 -176Z", "#ffd34e",
              "".join(f'<path d="M0 -306L{x} -160L{x + 42} -160Z" fill="#ff5a5a"/>' for x in (-170, -86, 2, 86)), 6, line="#b9791d")
            + stroke("M0 -306V-318", "#8a5a36", 5))
    rig.piece("roof", "roof", roof, (-178, -324, 356, 172))
    rig.piece("sign", "sign", P(star(0, -344, 36, 0.5, 5, 0, True), "#ffd34e", gloss(-10, -356, 8, 6, 0.7), 5, (-3, -5), shade="#f7b733", line="#b9791d"),
              (-44, -390, 88, 84))
    flags = "".join(P(polygon([(x - 16, y), (x + 16, y), (x, y + 26)]), c, "", 3, (0, -2)) for (x, y), c in zip(
        [(-120, -190), (-60, -200), (0, -204), (60, -200), (120, -190)], ["#63c7f7", "#8fdc5e", "#a77bf3", "#ff9f43", "#63c7f7"]))
    rig.piece("pennant", "pennant", stroke("M-150 -186Q0 -216 150 -186", "#8a5a36", 3) + flags, (-156, -212, 312, 52))
    return [Behaviour("sign", "spin", 1.0), Behaviour("pennant", "sway", 0.3)], []


def room(rig):
    """The dog's own little house: a doghouse with a red roof, a round door, a big heart over it,
    a bone plate and a bowl beside."""
    rig.bone("base", "root", (0, 0))
    rig.bone("body", "base", (0, 0))
    rig.bone("roof", "body", (0, -150))
    rig.bone("sign", "roof", (0, -190))
    rig.bone("smoke", "roof", (82, -236), scale=(0.5, 0.5))
    rig.piece("shadow", "base", ground_shadow(150), (-170, -30, 340, 60))
    walls = P("M-104 0V-150L0 -226L104 -150V0Z", "#fff1d6",
              "".join(f'<path d="M-110 {y}H110" stroke="#f0d6a8" stroke-width="4"/>' for y in range(-130, 0, 28)), 6, line="#a9773f")
    hole = P("M-40 0V-64A40 40 0 0 1 40 -64V0Z", "#6d3f22", "", 5, (-3, -4), line="#4a2a16")
    plate = at(0, -118, P("M-30 -8C-40 -18 -50 -4 -40 0C-50 4 -40 18 -30 8H30C40 18 50 4 40 0C50 -4 40 -18 30 8Z".replace("30 8Z", "30 -8Z"),
                          "#ffd34e", "", 3, (-2, -2), line="#b9791d"))
    bowl = at(-76, 0, P("M-26 -22H26L20 0H-20Z", "#63c7f7", "", 4, (-2, -3), line="#2d5e9e")
              + P(fluff([(-22, -22), (-10, -32), (10, -32), (22, -22)], 10, 0.5), "#c98757", "", 3, (-1, -2)))
    rig.piece("body", "body", walls + hole + plate + bowl + window(64, -84, 30, 30), (-112, -236, 224, 244))
    roof = (P("M68 -190V-236H96V-170Z", "#c4677a", "", 4, (-2, -3))
            + P("M-132 -134L0 -240L132 -134L114 -116L0 -206L-114 -116Z", "#ff5a5a", gloss(-50, -190, 30, 6, 0.35, -38), 6, line="#a83a3a"))
    rig.piece("roof", "roof", roof, (-140, -248, 280, 140))
    rig.piece("sign", "sign", P(heart(0, -196, 80), "#ff6f91", gloss(-12, -206, 8, 6, 0.7), 5, (-3, -5), line="#a83a5b"), (-40, -230, 80, 70))
    rig.piece("smoke", "smoke", at(82, -256, puff(20)), (54, -284, 56, 56))
    return [Behaviour("sign", "beat", 1.0), Behaviour("smoke", "smoke")], []


# name in the file system, drawing, tap rectangle size (points), skeleton origin in the rectangle
BUILDINGS = {
    1: ("build01_food", food, (300, 320)),
    2: ("build02_wash", wash, (300, 340)),
    3: ("build03_makeup", makeup, (270, 330)),
    4: ("build04_dress", dress, (270, 320)),
    5: ("build05_run", gamerun, (380, 330)),
    6: ("build06_dig", gamedig, (330, 260)),
    7: ("build07_jump", gamejump, (560, 210)),
    8: ("build08_show", show, (360, 400)),
    9: ("build09_room", room, (290, 270)),
}


def animate(rig, behaviours, windows):
    """The four animations every building shares, with its own bones' idle life."""
    ap0 = rig.animation("aniAppear00")
    ap0.scale("base", [(0, 0, 0), (0.1, 0, 0)])
    ap = rig.animation("aniAppear")
    ap.scale("base", [(0, 0, 0), (0.18, 0.86, 1.22, "out"), (0.32, 1.16, 0.84), (0.46, 0.95, 1.07), (0.58, 1.03, 0.97), (0.7, 1, 1)])
    ap.translate("base", [(0, 0, 0), (0.18, 0, 26, "out"), (0.32, 0, 0, "in"), (0.7, 0, 0)])
    for b in behaviours:
        ap.scale(b.bone, [(0, 0, 0), (0.3, 0, 0), (0.48, 1.25, 1.25, "out"), (0.62, 0.92, 0.92), (0.76, 1, 1)])
    quiet = rig.animation("aniIdle01")
    lively = rig.animation("aniIdle02")
    quiet.scale("body", [(0, 1, 1), (1.0, 1.012, 0.985), (2.0, 1, 1)])
    lively.scale("base", [(0, 1, 1), (0.14, 1.08, 0.92), (0.34, 0.95, 1.07, "out"), (0.52, 1.06, 0.94), (0.66, 0.98, 1.02), (0.8, 1, 1), (1.6, 1, 1)])
    lively.translate("base", [(0, 0, 0), (0.14, 0, 0), (0.34, 0, 16, "out"), (0.52, 0, 0, "in"), (1.6, 0, 0)])
    for a, length in ((quiet, 2.0), (lively, 1.6)):
        big = 1.0 if a is quiet else 1.8
        for b in behaviours:
            _idle(a, b, length, big)
    for w in windows:
        quiet.attachment(w, [(0, w), (2.0, w)])
        lively.attachment(w, [(0, w), (0.2, w + "_lit"), (0.5, w), (0.7, w + "_lit"), (1.4, w)])


def _idle(a, b, L, big):
    k, amt = b.kind, b.amount * big
    ph = b.phase * L

    def wave(key, values):
        """Keys through `values` evenly over the length, shifted by the phase; first = last."""
        steps = len(values) - 1
        return [(i * L / steps, *v) if isinstance(v, tuple) else (i * L / steps, v) for i, v in enumerate(values)]

    if k == "wobble":
        a.rotate(b.bone, wave("r", [0, 5 * amt, 0, -5 * amt, 0]))
    elif k == "sway":
        a.rotate(b.bone, wave("r", [0, -6 * amt, 0, 6 * amt, 0]))
    elif k == "wave":
        s = 0.12 * amt
        a.scale(b.bone, wave("s", [(1, 1), (1 - s, 1.05), (1, 1), (1 - s, 0.95), (1, 1)]))
        a.rotate(b.bone, wave("r", [0, 4 * amt, 0, -3 * amt, 0]))
    elif k == "bob":
        off = round(4 * b.phase) % 2
        vals = [(0, 0), (0, 6 * amt), (0, 0), (0, -3 * amt), (0, 0)] if not off else [(0, 0), (0, -3 * amt), (0, 0), (0, 6 * amt), (0, 0)]
        a.translate(b.bone, wave("t", vals))
    elif k == "beat":
        s = 0.08 * amt
        a.scale(b.bone, [(0, 1, 1), (L * 0.12, 1 + s, 1 + s, "out"), (L * 0.24, 1, 1), (L * 0.36, 1 + s * 0.7, 1 + s * 0.7, "out"), (L * 0.5, 1, 1), (L, 1, 1)])
    elif k == "spin":
        a.rotate(b.bone, wave("r", [0, 10 * amt, 0, -10 * amt, 0]))
        a.scale(b.bone, [(0, 1, 1), (L / 2, 1 + 0.08 * amt, 1 + 0.08 * amt), (L, 1, 1)])
    elif k == "snip":
        a.rotate(b.bone, [(i * L / 6, (10 * amt if i % 2 else 0)) for i in range(7)])
    elif k in ("smoke", "rise"):
        rise = 70 if k == "smoke" else 44
        grow = 2.2 if k == "smoke" else 1.3
        t0 = (b.phase * 0.5) * L
        keys_t = [(0, 0, 0)]
        keys_s = [(0, 1, 1)]
        if t0 > 0:
            keys_t.append((t0, 0, 0))
            keys_s.append((t0, 1, 1))
        span = L * 0.5
        keys_t += [(t0 + span * 0.7, 6, rise * 0.8), (t0 + span, 10, rise, "stepped"), (t0 + span + 0.01, 0, 0), (L, 0, 0)]
        keys_s += [(t0 + span * 0.7, grow, grow), (t0 + span, 0, 0, "stepped"), (t0 + span + 0.01, 0, 0), (L, 1, 1)]
        a.translate(b.bone, keys_t)
        a.scale(b.bone, keys_s)


def build(out, number):
    name, draw, _ = BUILDINGS[number]
    rig = Rig(0, 0)
    behaviours, windows = draw(rig)
    animate(rig, behaviours, windows)
    folder = os.path.join(out, "game/skeleton/P032_main", name)
    rig.write(folder, name)
