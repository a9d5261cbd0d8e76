"""The room gifts: 44 things to put in the dog's room (furniture, toys, things for the wall and
decorations) and six wallpapers. Every prop is drawn in SVG units (y down) around its own
centre; PROPS maps (page, item) to a function returning (markup, half width, half height).
A prop is about twice its icon's size and at most 400 high, so that a tapped prop, landing in
the middle of the room, stays above the bar.
"""
import math

from kit import palette
from kit.shapes import (part, smooth, star, heart, circle_path, ellipse_path, rounded_box, stroke, dots, gloss,
                        shadow, polygon, n, at, mirror)

PINK, ORANGE, YELLOW, GREEN, TEAL, SKY, BLUE, PURPLE, MAGENTA, RED, MINT, ROSE = palette.BRIGHT
WOOD, WOOD_DARK, CREAM, WHITE, GREY = "#e0a15e", "#b97436", "#fff4e2", "#ffffff", "#c9d3e6"


def P(d, fill, inner="", w=5, off=(-6, -8), line=None, shade=None):
    return part(d, fill, shade, line, inner, width=w, off=off)


def box(x0, y0, x1, y1, r=12):
    return rounded_box(x0, y0, x1 - x0, y1 - y0, r)


def floor_shadow(y, rx):
    return shadow(0, y, rx, max(8, rx * 0.12), 0.2)


# --- page 1: furniture ----------------------------------------------------------------------------

def sofa():
    back = P(box(-150, -110, 150, 10, 40), PINK, gloss(-60, -92, 60, 9))
    seat = P(box(-140, -10, 140, 50, 18), ROSE)
    arms = "".join(P(box(x - 28, -40, x + 28, 60, 24), PINK, gloss(x - 6, -30, 12, 5)) for x in (-140, 140))
    legs = "".join(P(box(x - 9, 56, x + 9, 84, 5), WOOD_DARK, w=4, off=(-2, -3)) for x in (-120, 120))
    buttons = dots([(-70, -60), (0, -60), (70, -60)], 6, palette.shade(PINK, 0.18))
    return floor_shadow(84, 170) + legs + back + buttons + seat + arms, 175, 118


def dog_bed():
    rim = P(ellipse_path(0, 20, 150, 62), SKY, gloss(-60, -10, 50, 8))
    cushion = P(ellipse_path(0, 16, 112, 36), CREAM, dots([(-40, 10), (10, 22), (55, 8)], 8, "#ffd3a8"), w=4)
    bone = at(0, 14, P("M-34 -6H34A10 10 0 1 1 40 8A10 10 0 1 1 34 12H-34A10 10 0 1 1 -40 8A10 10 0 1 1 -34 -6Z",
                       "#fff", w=3, off=(-2, -3), line="#b97436"), 0.7)
    return floor_shadow(74, 150) + rim + cushion + bone, 160, 90


def armchair():
    back = P(box(-90, -130, 90, 0, 50), YELLOW, gloss(-30, -110, 40, 8))
    seat = P(box(-80, -10, 80, 44, 16), ORANGE)
    arms = "".join(P(box(x - 24, -50, x + 24, 56, 22), YELLOW) for x in (-92, 92))
    legs = "".join(P(box(x - 8, 52, x + 8, 84, 4), WOOD_DARK, w=4, off=(-2, -3)) for x in (-80, 80))
    return floor_shadow(84, 120) + legs + back + seat + arms, 122, 138


def table():
    top = P(ellipse_path(0, -40, 140, 32), WOOD, gloss(-50, -50, 50, 6))
    leg = P(box(-16, -30, 16, 70, 6), WOOD_DARK)
    foot = P(ellipse_path(0, 72, 60, 14), WOOD_DARK)
    cup = at(40, -70, P(box(-16, -20, 16, 14, 6), WHITE, w=4) + stroke("M16 -10Q30 -6 16 6", "#9aa7c2", 5), 1)
    fruit = at(-40, -68, P(circle_path(0, 0, 18), RED, gloss(-6, -8, 6, 3)) + stroke("M0 -18Q4 -26 10 -28", "#6b4a2a", 4))
    return floor_shadow(86, 90) + leg + foot + top + cup + fruit, 145, 100


def bookshelf():
    frame = P(box(-100, -180, 100, 180, 14), WOOD)
    inside = "".join(P(box(-84, y, 84, y + 100, 6), "#a8693a", w=3, off=(0, 0)) for y in (-164, -54, 56))
    colours = [RED, BLUE, GREEN, YELLOW, PURPLE, ORANGE, TEAL, PINK]
    books = ""
    for row, y in enumerate((-64, 46, 156)):
        x = -78
        for k in range(5):
            c = colours[(row * 3 + k) % len(colours)]
            w, h = 22 + (k * 7 + row * 5) % 12, 64 + (k * 13 + row * 7) % 28
            books += P(box(x, y - h, x + w, y, 4), c, w=3, off=(-2, -3))
            x += w + 6
    return floor_shadow(180, 110) + frame + inside + books, 106, 186


def floor_lamp():
    shade_ = P("M-70 -120L-44 -200H44L70 -120Z", "#fff1a8", gloss(-20, -185, 20, 6), line="#b9791d")
    pole = stroke("M0 -120V150", WOOD_DARK, 14) + stroke("M0 -120V150", WOOD, 7)
    foot = P(ellipse_path(0, 156, 56, 14), WOOD_DARK)
    glow = '<ellipse cx="0" cy="-100" rx="80" ry="30" fill="#fff7b0" opacity="0.45"/>'
    return floor_shadow(164, 70) + pole + foot + glow + shade_, 86, 206


def kennel():
    body = P("M-120 -20H120V110H-120Z", RED, "".join(stroke(f"M-120 {y}H120", palette.shade(RED), 3) for y in (20, 60)))
    roof = P("M-150 -10L0 -130L150 -10L130 10L0 -96L-130 10Z", SKY, gloss(-70, -70, 40, 6, 0.4, -38))
    door = P("M-44 110V20A44 44 0 0 1 44 20V110Z", "#6a3b2a", w=4, off=(0, 0))
    sign = at(0, -36, P(box(-40, -14, 40, 14, 7), CREAM, w=3, off=(-2, -3)) +
              '<path d="M-14 0A6 6 0 0 1 -2 0A6 6 0 0 1 10 0" stroke="#b97436" stroke-width="4" fill="none"/>')
    return floor_shadow(112, 150) + body + door + roof + sign, 156, 136


def cupboard():
    frame = P(box(-100, -150, 100, 130, 14), MINT)
    drawers = "".join(P(box(-82, y, 82, y + 70, 10), palette.light(MINT, 0.08), w=4, off=(-3, -4)) for y in (-130, -50, 30))
    knobs = "".join(at(0, y + 35, P(circle_path(0, 0, 10), YELLOW, gloss(-3, -4, 4, 2), w=3, off=(-2, -3))) for y in (-130, -50, 30))
    legs = "".join(P(box(x - 10, 128, x + 10, 150, 4), WOOD_DARK, w=3, off=(-2, -2)) for x in (-80, 80))
    vase = at(0, -176, P("M-18 26Q-26 0 -10 -10H10Q26 0 18 26Z", PURPLE, gloss(-6, 0, 4, 8)) +
              at(0, -14, P(heart(0, 0, 40), PINK, w=3, off=(-2, -3))))
    return floor_shadow(150, 110) + legs + frame + drawers + knobs + vase, 106, 200


# --- page 2: toys ---------------------------------------------------------------------------------

def beach_ball():
    clip = '<clipPath id="bb"><circle r="80"/></clipPath>'
    stripes = "".join(f'<path d="M0 0L{n(120 * math.cos(math.radians(a)))} {n(120 * math.sin(math.radians(a)))}'
                      f'L{n(120 * math.cos(math.radians(a + 40)))} {n(120 * math.sin(math.radians(a + 40)))}Z" fill="{c}"/>'
                      for a, c in ((0, RED), (80, YELLOW), (160, BLUE), (240, GREEN), (320, ORANGE)))
    ball = P(circle_path(0, 0, 80), WHITE, f'<g clip-path="url(#bb)">{stripes}</g>' + gloss(-30, -42, 26, 12, 0.6), line="#6b5a8a")
    return floor_shadow(84, 70) + clip + ball + '<circle r="12" fill="#fff" stroke="#6b5a8a" stroke-width="4"/>', 86, 96


def teddy():
    brown, light = "#c68a52", "#f1c79a"
    ears = mirror(P(circle_path(-52, -98, 24), brown, P(circle_path(-52, -98, 11), light, w=0, off=(0, 0))))
    head = P(circle_path(0, -66, 62), brown, gloss(-24, -104, 20, 8))
    body = P(ellipse_path(0, 50, 70, 74), brown, P(ellipse_path(0, 60, 40, 44), light, w=0, off=(0, 0)))
    arms = mirror(P(ellipse_path(-72, 28, 24, 40), brown))
    feet = mirror(P(ellipse_path(-40, 118, 30, 22), brown, P(ellipse_path(-40, 120, 16, 12), light, w=0, off=(0, 0))))
    face = (P(ellipse_path(0, -44, 26, 20), light, w=3, off=(0, 0)) + dots([(-22, -76), (22, -76)], 8, palette.INK)
            + f'<ellipse cx="0" cy="-52" rx="10" ry="7" fill="{palette.INK}"/>' + stroke("M-10 -36Q0 -28 10 -36", palette.INK, 4))
    bow = at(0, -8, P("M0 0L-30 -18V18ZM0 0L30 -18V18Z", RED, w=4, off=(-2, -3)) + P(circle_path(0, 0, 9), RED, w=3, off=(0, 0)))
    return floor_shadow(140, 90) + arms + body + feet + ears + head + face + bow, 100, 150


def duck():
    body = P("M-90 0Q-90 70 0 70Q90 70 96 10Q60 20 40 -4Q20 -40 -40 -30Q-90 -20 -90 0Z", YELLOW, gloss(-40, -10, 30, 8))
    head = P(circle_path(30, -60, 48), YELLOW, gloss(14, -90, 16, 8))
    beak = P("M70 -58Q108 -62 112 -44Q96 -30 70 -38Z", ORANGE, w=4, off=(-2, -3))
    wing = P("M-40 10Q-10 -10 20 14Q0 40 -40 10Z", palette.shade(YELLOW, 0.05), w=4, off=(0, -2))
    eye = dots([(44, -70)], 9, palette.INK) + dots([(47, -73)], 3, "#fff")
    water = P(box(-120, 56, 126, 86, 15), SKY, gloss(-40, 64, 40, 4), w=4, off=(0, -3))
    return body + wing + head + beak + eye + water, 128, 112


def chew_bone():
    d = "M-80 -18H80A26 26 0 1 1 96 14A26 26 0 1 1 80 46H-80A26 26 0 1 1 -96 14A26 26 0 1 1 -80 -18Z"
    return at(0, -14, floor_shadow(80, 110) + P(d, CREAM, stroke("M-60 14H60", "#f0d4aa", 8) + gloss(-30, -8, 60, 6, 0.7), line="#b97436"), 1, -12), 130, 80


def toy_car():
    body = P("M-120 30V-10Q-110 -30 -80 -34L-50 -80H50L84 -34Q120 -30 124 0V30Z", RED, gloss(-30, -60, 40, 8))
    windows = (P("M-40 -70H-4V-36H-64Z", "#bfe9ff", w=3, off=(0, 0)) + P("M8 -70H42L64 -36H8Z", "#bfe9ff", w=3, off=(0, 0)))
    wheels = "".join(P(circle_path(x, 34, 28), "#4b4b63", P(circle_path(x, 34, 11), GREY, w=0, off=(0, 0)), line="#2b2b3b") for x in (-70, 70))
    light = P(circle_path(112, -8, 9), YELLOW, w=3, off=(0, 0))
    return floor_shadow(64, 120) + body + windows + wheels + light, 132, 94


def rocking_horse():
    rocker = stroke("M-130 80Q0 130 130 80", WOOD_DARK, 18) + stroke("M-130 80Q0 130 130 80", WOOD, 9)
    legs = stroke("M-60 -10L-80 92M60 -10L80 92", WOOD_DARK, 16)
    body = P(ellipse_path(0, -20, 90, 40), WHITE, dots([(-40, -30), (10, -10), (44, -34)], 9, "#ffc1d6"), line="#a86a7a")
    head = P("M50 -40Q70 -130 120 -130Q150 -124 146 -96Q130 -90 110 -80Q96 -60 90 -30Z", WHITE, line="#a86a7a")
    mane = P("M62 -100Q66 -140 108 -140Q88 -120 90 -92Q74 -70 70 -40Q50 -60 62 -100Z", PINK, w=4, off=(-2, -3))
    tail = P("M-86 -30Q-130 -40 -124 10Q-110 -12 -84 -10Z", PINK, w=4, off=(-2, -3))
    saddle = P(box(-30, -60, 30, -14, 10), SKY, w=4, off=(-2, -3))
    eye = dots([(118, -112)], 7, palette.INK)
    return floor_shadow(118, 120) + rocker + legs + tail + body + saddle + head + mane + eye, 156, 150


def blocks():
    def block(x, y, c, letter):
        face = P(box(x - 44, y - 44, x + 44, y + 44, 10), c, gloss(x - 18, y - 30, 16, 6))
        return face + P(letter, WHITE, w=3, off=(0, 0), line=palette.line(c))
    a = block(-50, 40, RED, "M-72 66L-50 10L-28 66H-40L-45 54H-55L-60 66ZM-52 44H-48L-50 36Z")
    b = block(50, 40, BLUE, "M32 12H58Q72 12 72 26Q72 36 64 38Q74 42 74 52Q74 66 58 66H32ZM44 24V34H56Q60 34 60 29Q60 24 56 24ZM44 44V54H58Q62 54 62 49Q62 44 58 44Z")
    c = block(0, -50, GREEN, "M20 -70Q8 -76 0 -76Q-22 -76 -22 -50Q-22 -24 0 -24Q8 -24 20 -30V-42Q10 -36 2 -36Q-9 -36 -9 -50Q-9 -64 2 -64Q10 -64 20 -58Z")
    return floor_shadow(86, 110) + a + b + c, 104, 100


def drum():
    body = P("M-90 -40V50Q0 80 90 50V-40Z", RED, "".join(stroke(f"M{x} -40L{x + 40} 60", YELLOW, 6) for x in (-100, -50, 0, 50)))
    top = P(ellipse_path(0, -40, 90, 24), CREAM, gloss(-30, -46, 30, 5), w=4, off=(0, 0))
    sticks = stroke("M-40 -80L40 -130M40 -80L-30 -140", WOOD_DARK, 10) + dots([(40, -130), (-30, -140)], 12, WOOD)
    return floor_shadow(70, 100) + body + top + sticks, 100, 150


# --- page 3: for the wall -------------------------------------------------------------------------

def clock():
    face = P(circle_path(0, 0, 96), ORANGE, P(circle_path(0, 0, 74), CREAM, w=4, off=(0, 0)))
    ticks = "".join(stroke(f"M{n(62 * math.sin(a))} {n(-62 * math.cos(a))}L{n(70 * math.sin(a))} {n(-70 * math.cos(a))}",
                           "#b97436", 6) for a in (i * math.pi / 6 for i in range(12)))
    hands = stroke("M0 0V-48", palette.INK, 8) + stroke("M0 0L34 14", palette.INK, 7) + dots([(0, 0)], 9, RED)
    ears = mirror(P("M-60 -72L-86 -120L-34 -92Z", ORANGE, w=4, off=(-2, -3)))
    return ears + face + ticks + hands + gloss(-36, -56, 24, 10, 0.35), 100, 124


def portrait():
    frame = P(box(-110, -130, 110, 130, 18), YELLOW, P(box(-84, -104, 84, 104, 10), "#cfeefe", w=4, off=(0, 0)))
    grass = '<path d="M-84 60Q0 30 84 60V104H-84Z" fill="#a7e07f"/>'
    from dogs import body as dog_body, faces
    from dogs.breeds import breed
    b = breed(1)
    eyes = "".join(f'<g transform="translate({s * faces.EYE_X} {faces.EYE_Y})">{faces.eyeball_picture(1, s)}</g>' for s in (-1, 1))
    head = at(0, 24, dog_body.ear(b, -1) + dog_body.ear(b, 1) + dog_body.head_fur(b) + eyes + dog_body.mouth("smile") + dog_body.nose(b), 0.34)
    pin = P(circle_path(0, -140, 10), RED, w=3, off=(0, 0)) + stroke("M-60 -126L0 -140L60 -126", "#b97436", 4)
    return pin + frame + f'<clipPath id="pt"><path d="{box(-84, -104, 84, 104, 10)}"/></clipPath><g clip-path="url(#pt)">{grass}{head}</g>', 114, 156


def window():
    frame = P(box(-120, -130, 120, 110, 14), WHITE, line="#8a6a5a")
    sky = P(box(-100, -110, 100, 90, 6), "#9fe0ff", (P(circle_path(50, -60, 22), YELLOW, w=0, off=(0, 0))
            + P("M-80 -20Q-80 -44 -56 -44Q-48 -60 -30 -52Q-10 -56 -10 -34Q4 -30 -4 -16H-76Q-88 -16 -80 -20Z", WHITE, w=0, off=(0, 0))), w=3, off=(0, 0))
    bars = stroke("M0 -110V90M-100 -10H100", WHITE, 12)
    curtains = mirror(P("M-140 -150Q-80 -40 -126 124Q-150 124 -154 100V-150Z", PINK, stroke("M-144 -120Q-110 -40 -136 100", palette.light(PINK, 0.1), 6)))
    rod = stroke("M-160 -150H160", WOOD_DARK, 10) + dots([(-164, -150), (164, -150)], 10, WOOD)
    sill = P(box(-136, 108, 136, 128, 6), WOOD)
    return frame + sky + bars + sill + curtains + rod, 172, 162


def mirror_oval():
    frame = P(ellipse_path(0, 0, 90, 124), "#d9a6ff", P(ellipse_path(0, 0, 70, 104), "#e6f7ff", w=4, off=(0, 0)))
    shine = stroke("M-36 -50L-6 -80M-40 -10L10 -60", "#ffffff", 10, opacity=0.9)
    top = at(0, -124, P(heart(0, 0, 60), PINK, w=4, off=(-2, -3)))
    return frame + shine + top, 96, 150


def wall_shelf():
    plank = P(box(-130, 40, 130, 60, 6), WOOD)
    brackets = "".join(P(f"M{x} 60V96L{x + 30} 60Z", WOOD_DARK, w=3, off=(0, 0)) for x in (-100, 70))
    pot = P("M-86 40L-96 -10H-40L-50 40Z", ORANGE, w=4, off=(-2, -3)) + mirror(P(ellipse_path(-80, -34, 14, 26), GREEN, w=3, off=(-2, -3)), -68)
    books = P(box(-20, -40, 4, 40, 4), BLUE, w=3, off=(-2, -2)) + P(box(8, -30, 30, 40, 4), RED, w=3, off=(-2, -2)) + P(box(34, -50, 56, 40, 4), YELLOW, w=3, off=(-2, -2))
    jar = P(box(76, -20, 116, 40, 12), "#e6f7ff", dots([(90, 16), (102, 6), (96, 28)], 7, PINK), w=4)
    return brackets + plank + pot + books + jar, 134, 100


def bunting():
    string = stroke("M-150 -50Q0 20 150 -50", "#8a6a5a", 4)
    flags = ""
    colours = [RED, YELLOW, GREEN, SKY, PURPLE, ORANGE, PINK]
    for i, c in enumerate(colours):
        x = -126 + i * 42
        y = -50 + 70 * (1 - ((x / 150) ** 2)) * 0.5 + 6
        flags += P(f"M{x - 18} {n(y - 6)}L{x + 18} {n(y - 6)}L{x} {n(y + 40)}Z", c, w=3, off=(-2, -3))
    return string + flags, 156, 60


def wall_lamp():
    arm = stroke("M-40 60Q-40 0 20 -20", "#9a7a3a", 10)
    plate = P(box(-62, 40, -20, 100, 12), GOLD_TONE)
    shade_ = P("M-10 -30L10 -90H70L90 -30Z", "#c6f0c0", gloss(30, -78, 20, 5), line="#4a8a4a")
    glow = '<ellipse cx="40" cy="-10" rx="60" ry="24" fill="#fff7b0" opacity="0.5"/>'
    return arm + plate + glow + shade_, 96, 104


GOLD_TONE = palette.GOLD


def rainbow():
    bands = ""
    for i, c in enumerate((RED, ORANGE, YELLOW, GREEN, SKY, PURPLE)):
        r = 120 - i * 16
        bands += f'<path d="M{-r} 40A{r} {r} 0 0 1 {r} 40" fill="none" stroke="{c}" stroke-width="17"/>'
    outline = f'<path d="M-129 40A129 129 0 0 1 129 40H31A31 31 0 0 0 -31 40Z" fill="none" stroke="{palette.line(PURPLE)}" stroke-width="5"/>'
    clouds = "".join(at(x, 48, P("M-46 10Q-50 -20 -20 -20Q-10 -40 14 -30Q44 -34 44 -6Q54 10 36 18H-36Q-52 20 -46 10Z", WHITE, w=4, off=(-2, -3), line="#8fa7c8")) for x in (-100, 100))
    return bands + outline + clouds, 150, 100


# --- page 5: decorations --------------------------------------------------------------------------

def pot(colour, y=60, w=56):
    return P(f"M{-w} {y - 50}H{w}L{w - 12} {y + 50}H{-w + 12}Z", colour, gloss(-w * 0.4, y - 36, w * 0.3, 6), w=5) + P(box(-w - 8, y - 64, w + 8, y - 42, 8), palette.shade(colour, 0.04), w=4, off=(-2, -3))


def potted_plant():
    leaves = "".join(P(f"M0 0Q{n(40 * s)} -60 {n(100 * s)} {-80 + k * 26}Q{n(50 * s)} -10 0 0Z", GREEN, stroke(f"M0 0Q{n(40 * s)} -40 {n(90 * s)} {-74 + k * 26}", palette.light(GREEN), 3), w=4)
                     for s in (-1, 1) for k in range(3))
    middle = P("M0 0Q-30 -90 0 -160Q30 -90 0 0Z", "#6cc04a", w=4)
    return floor_shadow(116, 70) + at(0, 0, leaves + middle) + pot(ORANGE), 110, 166


def flower_vase():
    stems = stroke("M0 0Q-10 -70 -50 -110M0 0V-130M0 0Q10 -70 50 -110", "#4aa03a", 7)
    flowers = ""
    for x, y, c in ((-50, -110, PINK), (0, -136, YELLOW), (50, -110, PURPLE)):
        petals = "".join(P(circle_path(x + 20 * math.cos(a), y + 20 * math.sin(a), 14), c, w=3, off=(-1, -2)) for a in (i * math.pi * 2 / 5 for i in range(5)))
        flowers += petals + P(circle_path(x, y, 10), ORANGE, w=3, off=(0, 0))
    vase = P("M-40 100Q-60 50 -24 10V-10H24V10Q60 50 40 100Z", TEAL, gloss(-18, 30, 8, 20))
    return floor_shadow(102, 60) + stems + flowers + vase, 86, 170


def round_rug():
    rings = "".join(f'<ellipse cx="0" cy="0" rx="{170 - i * 34}" ry="{60 - i * 12}" fill="{c}"/>' for i, c in enumerate((PURPLE, PINK, YELLOW, SKY, WHITE)))
    rug = P(ellipse_path(0, 0, 170, 60), PURPLE, rings, w=5, off=(0, -4))
    tassels = "".join(stroke(f"M{n(170 * math.cos(a))} {n(60 * math.sin(a))}l{n(14 * math.cos(a))} {n(10 * math.sin(a))}", palette.line(PURPLE), 4)
                      for a in (i * math.pi / 12 for i in range(24)))
    return tassels + rug, 190, 76


def cushion():
    d = "M-100 -60Q0 -84 100 -60Q120 0 100 60Q0 84 -100 60Q-120 0 -100 -60Z"
    star_ = P(star(0, 0, 38, round_tips=True), YELLOW, w=4, off=(-2, -3))
    c = P(d, BLUE, gloss(-40, -50, 36, 8) + dots([(-70, 40), (70, -40), (70, 40), (-70, -40)], 7, palette.light(BLUE, 0.12)))
    corners = "".join(P(circle_path(x, y, 10), YELLOW, w=3, off=(0, 0)) for x, y in ((-104, -62), (104, -62), (-104, 62), (104, 62)))
    return floor_shadow(76, 110) + c + star_ + corners, 118, 84


def balloons():
    out = stroke("M-50 -40Q-20 60 0 140M50 -60Q20 60 0 140M0 -90V140", "#8a6a5a", 3)
    for x, y, c in ((-50, -80, RED), (50, -100, SKY), (0, -130, YELLOW)):
        out += P(ellipse_path(x, y, 44, 54), c, gloss(x - 16, y - 26, 10, 16, 0.6, 20)) + P(f"M{x - 8} {y + 60}L{x} {y + 50}L{x + 8} {y + 60}Z", c, w=3, off=(0, 0))
    bow = P("M0 140L-20 130V150ZM0 140L20 130V150Z", PINK, w=3, off=(-1, -2))
    return out + bow, 100, 190


def fish_bowl():
    water = P(circle_path(0, 0, 96), "#bfe9ff", ('<rect x="-110" y="-110" width="220" height="56" fill="#ffffff" opacity="0.6"/>'
              + at(-10, 10, P("M-36 0Q-10 -28 24 0Q-10 28 -36 0ZM24 0L46 -18V18Z", ORANGE, dots([(-20, -4)], 5, palette.INK), w=4, off=(-2, -3)))
              + dots([(30, -30), (40, -48), (34, -64)], 6, WHITE)
              + stroke("M-60 80Q-50 40 -60 20M-40 86Q-30 56 -40 40", "#4aa03a", 7)), line="#4a8ab0")
    rim = P(ellipse_path(0, -80, 56, 12), "#e6f7ff", w=4, off=(0, 0), line="#4a8ab0")
    stand = P(box(-70, 88, 70, 108, 8), WOOD)
    return floor_shadow(110, 90) + water + rim + gloss(-50, -40, 14, 26, 0.5, 30) + stand, 104, 122


def cactus():
    arms = P("M-30 -10Q-70 -10 -70 -50V-80Q-70 -94 -56 -94Q-42 -94 -42 -80V-40H-30Z", GREEN) + P("M30 0Q66 0 66 -34V-60Q66 -72 54 -72Q42 -72 42 -60V-26H30Z", GREEN)
    trunk = P("M-34 60V-110Q-34 -140 0 -140Q34 -140 34 -110V60Z", GREEN, "".join(stroke(f"M{x} -120V60", palette.shade(GREEN, 0.08), 4) for x in (-12, 12)))
    flower = at(0, -144, P(star(0, 0, 18, 0.5, 6, round_tips=True), PINK, w=3, off=(-1, -2)))
    return floor_shadow(116, 70) + arms + trunk + flower + pot("#d9785a", 66, 50), 96, 166


def globe():
    earth = P(circle_path(0, -30, 80), SKY, P("M-60 -70Q-30 -90 -10 -60Q10 -40 -20 -20Q-40 10 -60 -10Q-76 -40 -60 -70ZM20 0Q50 -20 70 0Q60 30 30 30Q10 20 20 0ZM20 -96Q40 -100 50 -80Q30 -70 20 -96Z", GREEN, w=0, off=(0, 0)) + gloss(-30, -70, 20, 12, 0.5))
    ring = stroke("M-90 -30A90 90 0 0 0 70 30", "#c98a1d", 10)
    stand = P("M-50 110H50L30 84H-30Z", WOOD) + stroke("M0 84V54", WOOD_DARK, 12)
    return floor_shadow(112, 60) + earth + ring + stand, 98, 122


def gift_stack():
    def gift(x, y, w, h, c, r):
        body = P(box(x - w, y - h, x + w, y + h, 8), c, stroke(f"M{x} {y - h}V{y + h}", r, 14), w=5)
        lid = P(box(x - w - 8, y - h - 18, x + w + 8, y - h + 4, 6), palette.light(c, 0.05), stroke(f"M{x} {y - h - 18}V{y - h + 4}", r, 14), w=5)
        bow = P(f"M{x} {y - h - 18}Q{x - 34} {y - h - 50} {x - 26} {y - h - 18}ZM{x} {y - h - 18}Q{x + 34} {y - h - 50} {x + 26} {y - h - 18}Z", r, w=4, off=(-2, -3))
        return body + lid + bow
    return floor_shadow(100, 130) + gift(-50, 50, 62, 48, PINK, YELLOW) + gift(70, 64, 44, 34, SKY, RED) + gift(-20, -56, 42, 30, GREEN, PURPLE), 130, 140


def cake():
    plate = P(ellipse_path(0, 90, 120, 20), WHITE, line="#9aa7c2")
    low = P(box(-100, 10, 100, 90, 16), PINK, dots([(-60, 60), (0, 50), (60, 60)], 8, WHITE))
    high = P(box(-70, -50, 70, 14, 14), CREAM, stroke("M-70 -30Q-52 -10 -35 -30Q-17 -10 0 -30Q17 -10 35 -30Q52 -10 70 -30", PINK, 9))
    candles = "".join(P(box(x - 7, -100, x + 7, -50, 4), c, w=3, off=(-1, -2)) + P("M{0} -104Q{1} -120 {0} -130Q{2} -120 {0} -104Z".format(x, x - 10, x + 10), ORANGE, w=2, off=(0, 0), line="#c9641d")
                      for x, c in ((-36, SKY), (0, YELLOW), (36, GREEN)))
    return floor_shadow(100, 120) + plate + low + high + candles, 124, 134


def tv():
    legs = stroke("M-60 80L-80 120M60 80L80 120", WOOD_DARK, 10)
    antenna = stroke("M0 -90L-50 -150M0 -90L40 -150", "#6b6b80", 6) + dots([(-50, -150), (40, -150)], 8, RED)
    case = P(box(-130, -96, 130, 86, 28), ORANGE)
    screen = P(box(-108, -74, 60, 64, 22), "#bfe9ff", at(-24, 0, P(heart(0, 0, 70), PINK, w=4, off=(-2, -3))) + gloss(-70, -50, 26, 8, 0.5), w=4, off=(0, 0), line="#4a5a7a")
    knobs = "".join(P(circle_path(96, y, 13), YELLOW, w=3, off=(-1, -2)) for y in (-40, 0)) + "".join(stroke(f"M82 {y}H110", palette.shade(ORANGE), 4) for y in (36, 48))
    return floor_shadow(122, 110) + legs + antenna + case + screen + knobs, 140, 160


def radio():
    handle = stroke("M-70 -60V-96H70V-60", "#6b6b80", 12)
    case = P(box(-120, -66, 120, 76, 24), TEAL)
    speaker = P(circle_path(-54, 6, 48), "#38776f", "".join(f'<circle cx="-54" cy="6" r="{r}" fill="none" stroke="#2b5e57" stroke-width="4"/>' for r in (14, 28, 40)), w=4, off=(0, 0))
    dial = P(box(20, -40, 100, 0, 8), CREAM, stroke("M40 -40V0", RED, 4), w=3, off=(0, 0))
    knobs = "".join(P(circle_path(x, 40, 14), YELLOW, w=3, off=(-1, -2)) for x in (40, 84))
    notes = at(110, -110, stroke("M0 0V-34L20 -40V-6", PURPLE, 6) + dots([(-6, 0), (14, -6)], 9, PURPLE), 1)
    return floor_shadow(80, 120) + handle + case + speaker + dial + knobs + notes, 140, 156


def piano():
    body = P(box(-150, -110, 150, 40, 16), "#5a4a7a", gloss(-70, -96, 60, 6, 0.25))
    keys = P(box(-136, -20, 136, 30, 6), WHITE, "".join(stroke(f"M{x} -20V30", "#9aa7c2", 3) for x in range(-112, 136, 24))
             + "".join(f'<rect x="{x - 7}" y="-20" width="14" height="28" rx="3" fill="#3a2f4f"/>' for x in range(-112, 130, 24) if (x // 24) % 7 not in (2, 6)), w=4, off=(0, 0), line="#5a4a7a")
    legs = "".join(P(box(x - 10, 36, x + 10, 96, 4), "#4a3a6a", w=3, off=(-2, -2)) for x in (-130, 130))
    notes = stroke("M-40 -60V-90L0 -96V-66", YELLOW, 6) + dots([(-46, -60), (-6, -66)], 9, YELLOW)
    return floor_shadow(98, 160) + legs + body + keys + notes, 164, 120


def trophy():
    cup = P("M-70 -110H70Q70 -20 0 0Q-70 -20 -70 -110Z", palette.GOLD, gloss(-34, -84, 12, 26, 0.55), line=palette.GOLD_LINE)
    handles = mirror(stroke("M-66 -90Q-110 -90 -96 -50Q-86 -30 -50 -30", palette.GOLD_LINE, 10))
    stem = P(box(-16, -4, 16, 40, 6), palette.GOLD, w=4, off=(-2, -3), line=palette.GOLD_LINE)
    base = P(box(-60, 40, 60, 90, 10), "#a05a3a")
    paw_ = at(0, -60, P(star(0, 0, 22, round_tips=True), WHITE, w=3, off=(0, 0), line=palette.GOLD_LINE))
    return floor_shadow(94, 70) + handles + cup + stem + base + paw_, 110, 120


def snowman():
    low = P(circle_path(0, 50, 74), WHITE, gloss(-30, 10, 20, 10, 0.8), line="#7a9ac8")
    head = P(circle_path(0, -62, 50), WHITE, line="#7a9ac8")
    scarf = P("M-46 -24Q0 -4 46 -24V-8Q0 12 -46 -8ZM20 -10L36 40H14L8 -6Z", RED, w=4, off=(-2, -3))
    hat = P("M-40 -104H40V-112H28V-160H-28V-112H-40Z", "#4b4b63", stroke("M-28 -122H28", RED, 8), line="#2b2b3b")
    face = dots([(-16, -70), (16, -70)], 7, palette.INK) + P("M0 -58L34 -50L0 -46Z", ORANGE, w=2, off=(0, 0))
    buttons = dots([(0, 30), (0, 62), (0, 94)], 8, palette.INK)
    return floor_shadow(124, 80) + low + head + scarf + hat + face + buttons, 94, 168


def sunflower():
    stem = stroke("M0 0V150", "#4aa03a", 12) + P("M0 90Q40 60 70 80Q40 110 0 90Z", GREEN, w=4, off=(-2, -3))
    petals = "".join(f'<g transform="rotate({a})">' + P(ellipse_path(0, -62, 20, 38), YELLOW, w=3, off=(-1, -2)) + "</g>" for a in range(0, 360, 30))
    centre = P(circle_path(0, 0, 44), "#8a5a2a", dots([(-14, -12), (12, -14), (0, 8), (-16, 14), (18, 10)], 5, "#5a3a1a"))
    smile = dots([(-14, -6), (14, -6)], 5, palette.INK) + stroke("M-14 10Q0 22 14 10", palette.INK, 4)
    return floor_shadow(200, 60) + at(0, 50, stem) + at(0, -20, petals + centre + smile) + at(0, 140, pot(PURPLE, 0, 44)), 104, 210


def tea_set():
    tray = P(ellipse_path(0, 70, 140, 20), GREY, line="#6b7a9a")
    pot_ = P("M-80 60Q-110 0 -70 -30H10Q50 0 20 60Z", WHITE, dots([(-60, 10), (-30, 30), (0, 4)], 9, PINK), line="#6b7a9a")
    spout = P("M14 10Q50 0 60 -40L70 -34Q60 20 20 40Z", WHITE, w=4, off=(-2, -3), line="#6b7a9a")
    lid = P(ellipse_path(-30, -32, 40, 10), WHITE, w=4, off=(0, 0), line="#6b7a9a") + P(circle_path(-30, -46, 9), PINK, w=3, off=(0, 0))
    handle = stroke("M-80 -10Q-120 10 -84 40", "#6b7a9a", 8)
    cup = at(90, 40, P("M-26 -24H26Q26 20 0 24Q-26 20 -26 -24Z", WHITE, dots([(0, -4)], 7, PINK), w=4, line="#6b7a9a") + stroke("M26 -14Q40 -8 24 6", "#6b7a9a", 5))
    steam = stroke("M-30 -70Q-40 -90 -30 -110M-10 -70Q-20 -90 -10 -110", "#c9d3e6", 5)
    return tray + handle + pot_ + spout + lid + cup + steam, 146, 116


def food_bowl():
    bowl = P("M-110 -10H110Q100 60 0 64Q-100 60 -110 -10Z", RED, at(0, 26, P("M-30 -6H30A9 9 0 1 1 36 7A9 9 0 1 1 30 12H-30A9 9 0 1 1 -36 7A9 9 0 1 1 -30 -6Z", WHITE, w=3, off=(0, 0), line="#a83a3a")))
    food = P("M-100 -8Q-80 -50 -40 -40Q0 -64 40 -40Q80 -50 100 -8Z", "#c68a52", dots([(-50, -26), (-10, -36), (30, -30), (64, -20)], 8, "#a86a3a"), w=4, off=(0, 0))
    return floor_shadow(66, 110) + food + bowl, 120, 80


def rocket_lamp():
    body = P("M0 -150Q60 -90 50 40H-50Q-60 -90 0 -150Z", WHITE, P(circle_path(0, -50, 24), "#9fe0ff", gloss(-8, -58, 8, 4), w=4, off=(0, 0)), line="#6b7a9a")
    fins = mirror(P("M-50 -10L-90 60L-50 40Z", RED))
    nose = P("M0 -150Q30 -120 38 -100H-38Q-30 -120 0 -150Z", RED, w=4, off=(-2, -3))
    flame = P("M-30 40Q0 120 30 40Z", ORANGE, P("M-14 40Q0 90 14 40Z", YELLOW, w=0, off=(0, 0)), w=3, off=(0, 0), line="#c9641d")
    stars = "".join(at(x, y, P(star(0, 0, 12, round_tips=True), YELLOW, w=2, off=(0, 0))) for x, y in ((-80, -110), (80, -60), (70, -140)))
    return fins + flame + body + nose + stars, 100, 160


def candy_jar():
    jar = P(box(-80, -70, 80, 100, 40), "#e6f7ff", "".join(P(circle_path(x, y, 16), c, w=3, off=(-1, -2)) for x, y, c in
            ((-40, 70, PINK), (0, 76, YELLOW), (40, 70, GREEN), (-20, 40, SKY), (24, 40, ORANGE), (-44, 16, PURPLE), (10, 10, RED), (46, 14, PINK)))
            + gloss(-50, -20, 10, 30, 0.6), line="#6b9ab8")
    lid = P(box(-70, -96, 70, -66, 10), PINK) + P(circle_path(0, -108, 16), PINK, w=4, off=(-2, -3))
    return floor_shadow(102, 90) + jar + lid, 96, 130


PAGE_NAMES = {1: "01_furniture", 2: "02_toy", 3: "03_wall", 4: "04_paper", 5: "05_deco"}
PAGES = {
    1: [sofa, dog_bed, armchair, table, bookshelf, floor_lamp, kennel, cupboard],
    2: [beach_ball, teddy, duck, chew_bone, toy_car, rocking_horse, blocks, drum],
    3: [clock, portrait, window, mirror_oval, wall_shelf, bunting, wall_lamp, rainbow],
    5: [potted_plant, flower_vase, round_rug, cushion, balloons, fish_bowl, cactus, globe, gift_stack, cake,
        tv, radio, piano, trophy, snowman, sunflower, tea_set, food_bowl, rocket_lamp, candy_jar],
}


# --- wallpapers -----------------------------------------------------------------------------------

TILE_W, WALL_H = 896, 768
# (base colour, pattern colour, motif); each motif repeats every 112 or 128 units, which divides a tile.
PAPERS = {
    1: ("#ffe1ea", "#ffc6d6", "stripes"),
    2: ("#dff3ff", "#ffffff", "dots"),
    3: ("#e8f8dc", "#b9e39a", "leaves"),
    4: ("#fff4c8", "#ffd34e", "stars"),
    5: ("#efe2ff", "#d6b8ff", "hearts"),
    6: ("#dcfaf1", "#a7e8d5", "paws"),
}


def motif(kind, colour, x, y):
    if kind == "dots":
        return f'<circle cx="{x}" cy="{y}" r="16" fill="{colour}"/>'
    if kind == "leaves":
        return at(x, y, f'<path d="M0 -26Q22 -10 0 26Q-22 -10 0 -26Z" fill="{colour}"/><path d="M0 -20V22" stroke="#9fd07c" stroke-width="3"/>', 1, 30)
    if kind == "stars":
        return f'<path d="{star(x, y, 22, round_tips=True)}" fill="{colour}"/>'
    if kind == "hearts":
        return f'<path d="{heart(x, y, 40)}" fill="{colour}"/>'
    if kind == "paws":
        pads = "".join(f'<ellipse cx="{n(x + dx)}" cy="{n(y + dy)}" rx="6" ry="8" fill="{colour}"/>' for dx, dy in ((-14, -12), (-5, -20), (5, -20), (14, -12)))
        return pads + f'<ellipse cx="{x}" cy="{y + 4}" rx="14" ry="11" fill="{colour}"/>'
    return ""


def paper(number, width=TILE_W, height=WALL_H, offset=0):
    """The wall pattern over (0, 0, width, height); `offset` shifts it so that tiles meet."""
    base, colour, kind = PAPERS[number]
    out = f'<rect width="{width}" height="{height}" fill="{base}"/>'
    if kind == "stripes":
        out += "".join(f'<rect x="{x}" y="0" width="40" height="{height}" fill="{colour}"/>' for x in range(-offset % 112 - 112, width + 112, 112))
        out += "".join(f'<rect x="{x + 52}" y="0" width="8" height="{height}" fill="#fff" opacity="0.7"/>' for x in range(-offset % 112 - 112, width + 112, 112))
        return out
    step = 112
    for row, y in enumerate(range(40, height + step, step)):
        for x in range(-offset % step - step, width + step, step):
            out += motif(kind, colour, x + (step // 2 if row % 2 else 0), y)
    return out


def wall_tile(number, tile):
    """Tile 1 or 2 of wallpaper `number`: the wall with a picture rail and a skirting line."""
    markup = paper(number, TILE_W, WALL_H, (tile - 1) * TILE_W)
    base = PAPERS[number][0]
    rail = f'<rect y="{WALL_H - 300}" width="{TILE_W}" height="16" fill="{palette.shade(base, 0.08)}"/>'
    return markup + rail


# --- icons ----------------------------------------------------------------------------------------

ICON = 104   # an icon's picture is ICON x ICON pixels


def paper_icon(number):
    """A wallpaper sample: a square of the pattern with its corner curling up."""
    base, colour, kind = PAPERS[number]
    d = "M-44 -44H44V20L20 44H-44Z"
    sheet = f'<clipPath id="pi"><path d="{d}"/></clipPath><g clip-path="url(#pi)"><g transform="translate(-44 -44) scale(0.42)">{paper(number, 220, 220)}</g></g>'
    edge = f'<path d="{d}" fill="none" stroke="{palette.line(colour)}" stroke-width="4" stroke-linejoin="round"/>'
    curl = P("M44 20L20 44Q16 24 44 20Z", palette.shade(base, 0.06), w=3, off=(0, 0), line=palette.line(colour))
    return sheet + edge + curl, 48, 48
