"""Twelve hat designs, head space (the face centre at 0, 0; the top of the head near y -210)."""
from kit import palette
from kit.shapes import part, fluff, star, heart, circle_path, ellipse_path, rounded_box, stroke, dots, gloss, n, mirror, polygon

INK = palette.INK


def party(c, c2):
    d = "M-110 -190L0 -470L110 -190Q0 -160 -110 -190Z"
    stripes = "".join(stroke(f"M{-130 + i * 60} -150L{-10 + i * 40} -470", c2, 18) for i in range(6))
    return (part(d, c, None, None, stripes) + part(fluff([(-36, -476), (0, -506), (36, -476), (0, -446)], 18, 0.5), "#fff8e6", "#f2dcc0", None, width=5)
            + part("M-118 -196Q0 -150 118 -196L112 -172Q0 -128 -112 -172Z", "#fff8e6", "#f2dcc0", None, width=5))


def top_hat(c, c2):
    return (part("M-230 -170Q0 -120 230 -170Q240 -205 200 -215Q0 -185 -200 -215Q-240 -205 -230 -170Z", c, None, None)
            + part("M-125 -205L-140 -470Q0 -500 140 -470L125 -205Q0 -180 -125 -205Z", c, None, None,
                   stroke("M-150 -250Q0 -222 150 -250", c2, 40) + gloss(-70, -400, 22, 60, 0.3))
            + part(circle_path(80, -248, 26), "#fff", None, None, f'<path d="{star(80, -248, 20)}" fill="{c2}"/>', width=5))


def crown(c, c2):
    d = "M-170 -190L-190 -400L-95 -300L0 -430L95 -300L190 -400L170 -190Q0 -160 -170 -190Z"
    gems = "".join(part(ellipse_path(x, -235, 22, 26), g, None, None, gloss(x - 7, -245, 7, 9, 0.7), width=5)
                   for x, g in ((-100, c2), (0, "#ff5a9a"), (100, c2)))
    balls = "".join(part(circle_path(x, y, 18), "#fff6d8", None, None, width=5) for x, y in ((-190, -405), (0, -440), (190, -405)))
    return part(d, c, None, None, gloss(-80, -330, 20, 50, 0.35)) + gems + balls


def beanie(c, c2):
    d = "M-215 -175C-230 -330 -120 -420 0 -420C120 -420 230 -330 215 -175Q0 -135 -215 -175Z"
    knit = "".join(stroke(f"M{x} -180Q{x * 0.9} -300 {x * 0.45} -405", palette.shade(c), 8, opacity=0.7) for x in range(-180, 200, 60))
    return (part(d, c, None, None, knit) + part("M-228 -150Q0 -110 228 -150L222 -210Q0 -170 -222 -210Z", c2, None, None,
                                                    "".join(stroke(f"M{x} -205V-140", palette.shade(c2), 7) for x in range(-200, 220, 40)))
            + part(fluff([(-55, -440), (0, -490), (55, -440), (0, -395)], 24, 0.45), c2, None, None))


def cap(c, c2):
    return (part("M-205 -180C-215 -330 -110 -400 0 -400C110 -400 215 -330 205 -180Q0 -150 -205 -180Z", c, None, None,
                 stroke("M0 -400V-180", palette.shade(c), 8) + gloss(-90, -320, 30, 50, 0.3))
            + part("M-215 -185Q-60 -150 60 -165Q170 -175 230 -150Q140 -110 20 -120Q-120 -125 -215 -185Z", c2, None, None)
            + part(circle_path(0, -402, 20), c2, None, None, width=5)
            + part(star(-70, -280, 40), "#fff", None, None, width=5))


def bow(c, c2):
    wing = part("M0 0C40 -90 150 -100 150 0C150 100 40 90 0 0Z", c, None, None,
                dots([(90, -30), (104, 26), (54, -48)], 11, "#fff"), off=(-6, -14))
    return (f'<g transform="translate(0 -230) rotate(-6)">{mirror(wing)}'
            + part("M-20 30L-60 120L-20 105L0 130L20 105L60 120L20 30Z", palette.shade(c), None, None, width=6)
            + part(ellipse_path(0, 0, 38, 42), c2, None, None, gloss(-10, -12, 12, 9, 0.6)) + "</g>")


def flower_crown(c, c2):
    out = stroke("M-215 -170Q0 -250 215 -170", "#5fb842", 18)
    for i, x in enumerate(range(-200, 230, 80)):
        y = -170 - 80 * (1 - (x / 215) ** 2)
        col = c if i % 2 == 0 else c2
        petals = "".join(f'<ellipse cx="{n(x)}" cy="{n(y - 24)}" rx="17" ry="24" transform="rotate({a} {n(x)} {n(y)})"/>' for a in range(0, 360, 72))
        out += (f'<g fill="{col}" stroke="{palette.line(col)}" stroke-width="5">{petals}</g>'
                + part(circle_path(x, y, 14), "#ffd34e", None, None, width=4))
        out += part(f"M{x + 30} {y + 6}q30 -10 40 14q-30 10 -40 -14z", "#8fdc5e", None, None, width=4)
    return out


def wizard(c, c2):
    return (part("M-240 -165Q0 -110 240 -165Q200 -215 0 -215Q-200 -215 -240 -165Z", c, None, None)
            + part("M-150 -190C-110 -300 -60 -420 40 -520C60 -470 70 -440 90 -420C120 -330 140 -260 150 -190Q0 -165 -150 -190Z", c, None, None,
                   f'<path d="{star(-30, -300, 34)}" fill="{c2}"/><path d="{star(50, -400, 22)}" fill="{c2}"/><path d="{star(60, -240, 18)}" fill="{c2}"/>'
                   + stroke("M-160 -215Q0 -180 160 -215", c2, 26)))


def chef(c, c2):
    puff = fluff([(-170, -260), (-190, -380), (-90, -450), (0, -470), (90, -450), (190, -380), (170, -260)], 70, 0.35)
    return (part(puff, "#ffffff", "#e6e9f2", "#7d8094") + part(rounded_box(-160, -280, 320, 110, 20), "#ffffff", "#e6e9f2", "#7d8094",
                                                                stroke("M-160 -230H160", c, 16)))


def cowboy(c, c2):
    return (part("M-270 -200Q-250 -150 -120 -150Q0 -140 120 -150Q250 -150 270 -200Q240 -190 150 -200L150 -210Q0 -180 -150 -210L-150 -200Q-240 -190 -270 -200Z", c, None, None)
            + part("M-140 -200C-150 -300 -130 -360 -70 -370Q0 -330 70 -370C130 -360 150 -300 140 -200Q0 -180 -140 -200Z", c, None, None,
                   stroke("M-150 -225Q0 -205 150 -225", c2, 24))
            + part(star(0, -228, 24), "#ffd34e", None, None, width=5))


def sun_hat(c, c2):
    return (part(ellipse_path(0, -190, 280, 60), c, None, None, gloss(-120, -200, 60, 14, 0.35))
            + part("M-150 -200C-150 -320 -80 -360 0 -360C80 -360 150 -320 150 -200Q0 -170 -150 -200Z", c, None, None,
                   stroke("M-152 -225Q0 -198 152 -225", c2, 28))
            + part("M120 -210C170 -260 220 -230 200 -190C230 -160 180 -140 150 -190Z", c2, None, None, width=5)
            + part(fluff([(150, -245), (175, -250), (185, -225), (160, -210)], 16, 0.5), "#fff6d8", None, None, width=5))


def tiara(c, c2):
    band = stroke("M-200 -175Q0 -250 200 -175", palette.line(c), 26) + stroke("M-200 -175Q0 -250 200 -175", c, 16)
    points = "M-130 -210L-100 -290L-70 -225L-35 -320L0 -345L35 -320L70 -225L100 -290L130 -210Q0 -245 -130 -210Z"
    return (band + part(points, c, None, None, gloss(-40, -290, 10, 24, 0.5))
            + part(heart(0, -262, 80), c2, None, None, gloss(-12, -270, 9, 6, 0.7), width=5)
            + dots([(-100, -296), (100, -296)], 12, c2))


DESIGNS = [party, top_hat, crown, beanie, cap, bow, flower_crown, wizard, chef, cowboy, sun_hat, tiara]
COLOURS = [("#63c7f7", "#ffd34e"), ("#6a5a8c", "#ff6f91"), ("#ffd34e", "#4fd1c5"), ("#ff6f91", "#fff1f5"),
           ("#ff5a5a", "#fff8e6"), ("#ff7fa8", "#ff4f86"), ("#ff8fb5", "#fff08a"), ("#7a5cf0", "#ffd34e"),
           ("#ff9f43", "#fff"), ("#c98757", "#6fb9f5"), ("#fff1c9", "#ff8fb5"), ("#e8edf7", "#ff6fa8"),
           # second colourways
           ("#8fdc5e", "#ff6f91"), ("#ff6f91", "#63c7f7"), ("#c8d3e8", "#ff5a5a"), ("#4fd1c5", "#fff8e6"),
           ("#6c8cff", "#ffd34e"), ("#63c7f7", "#ffffff"), ("#fff08a", "#a77bf3"), ("#44c08a", "#fff1a8"),
           ("#f178c8", "#fff"), ("#2e3a59", "#ff9f43"), ("#a7e8ff", "#ffd34e"), ("#ffd34e", "#4fa8ff")]


def hat(item):
    c, c2 = COLOURS[item - 1]
    return DESIGNS[(item - 1) % 12](c, c2)
