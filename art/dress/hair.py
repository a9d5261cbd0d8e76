"""Twelve hair styles, head space, in light neutral tones with shading: the grooming game tints
them by keeping their lightness and replacing hue and saturation. Each must leave the eyes free
(nothing below y -70 between x -190 and 190)."""
from kit.shapes import part, fluff, circle_path, ellipse_path, stroke, smooth

FILL, SHADE, LINE = "#fff4e6", "#e7cfb4", "#a98466"


def p(d, inner="", off=(-12, -16)):
    return part(d, FILL, SHADE, LINE, inner, off=off)


def curls(cx, cy, r):
    return stroke(f"M{cx - r * 0.4} {cy}q{r * 0.4} -{r * 0.5} {r * 0.8} 0", LINE, 5)


def afro():
    return p(fluff([(-240, -160), (-250, -300), (-150, -390), (0, -420), (150, -390), (250, -300), (240, -160), (0, -190)], 60, 0.45))


def pigtails():
    side = lambda s: p(fluff([(s * 230, -180), (s * 330, -150), (s * 350, -20), (s * 300, 80), (s * 240, 20), (s * 220, -90)], 46, 0.45))
    return (side(-1) + side(1) + p(fluff([(-200, -170), (-150, -250), (0, -280), (150, -250), (200, -170), (0, -195)], 50, 0.35))
            + "".join(p(circle_path(s * 228, -175, 26)) for s in (-1, 1)))


def bun():
    return (p(fluff([(-190, -170), (-120, -250), (0, -270), (120, -250), (190, -170), (0, -200)], 54, 0.3))
            + p(fluff([(-80, -300), (0, -380), (80, -300), (0, -250)], 40, 0.4)) + p(ellipse_path(0, -262, 70, 18)))


def long_hair():
    return p("M-210 -150C-260 -320 -120 -300 0 -300C120 -300 260 -320 210 -150C250 -50 260 100 300 190Q240 210 200 180C190 60 170 -40 150 -120"
             "Q0 -150 -150 -120C-170 -40 -190 60 -200 180Q-240 210 -300 190C-260 100 -250 -50 -210 -150Z",
             stroke("M-60 -280Q-120 -200 -190 -130M60 -280Q120 -200 190 -130", SHADE, 8))


def side_bangs():
    return p("M-220 -130C-250 -300 -100 -310 40 -300C180 -290 250 -230 230 -120Q160 -170 80 -110Q60 -150 -20 -120Q-100 -80 -220 -130Z",
             stroke("M-150 -250Q-60 -200 20 -130M0 -280Q80 -220 110 -140", SHADE, 8))


def mohawk():
    spikes = "M-70 -170L-90 -300L-40 -260L-30 -390L10 -290L40 -420L60 -290L100 -350L90 -250L120 -270L80 -170Q0 -150 -70 -170Z"
    return p(spikes)


def bob():
    return p(fluff([(-240, -60), (-250, -250), (-120, -330), (0, -340), (120, -330), (250, -250), (240, -60), (180, -40), (170, -170),
                    (0, -200), (-170, -170), (-180, -40)], 56, 0.35))


def space_buns():
    return (p(fluff([(-200, -160), (-120, -240), (0, -255), (120, -240), (200, -160), (0, -190)], 56, 0.3))
            + "".join(p(fluff([(s * 160, -250), (s * 220, -330), (s * 300, -290), (s * 270, -210)], 36, 0.45)) for s in (-1, 1)))


def ponytail():
    return (p("M150 -240C260 -300 330 -200 320 -80C310 20 260 60 230 40C270 -40 250 -150 150 -190Z")
            + p(fluff([(-200, -160), (-120, -250), (0, -265), (120, -250), (200, -160), (0, -195)], 50, 0.3))
            + p(ellipse_path(170, -215, 30, 22)))


def braids():
    braid = lambda s: "".join(p(ellipse_path(s * (230 + i * 6), -150 + i * 58, 38, 34)) for i in range(5))
    return braid(-1) + braid(1) + p(fluff([(-215, -160), (-130, -260), (0, -275), (130, -260), (215, -160), (0, -190)], 40, 0.3))


def cloud_top():
    return p(fluff([(-150, -190), (-170, -300), (-60, -380), (60, -390), (170, -310), (150, -190), (0, -210)], 44, 0.5))


def curly_fringe():
    return (p(fluff([(-230, -140), (-220, -270), (-100, -320), (0, -330), (100, -320), (220, -270), (230, -140), (120, -120), (0, -130), (-120, -120)], 38, 0.5))
            + "".join(curls(x, -170, 40) for x in (-140, -60, 20, 100, 160)))


DESIGNS = [afro, pigtails, bun, long_hair, side_bangs, mohawk, bob, space_buns, ponytail, braids, cloud_top, curly_fringe]


def hair(item):
    return DESIGNS[item - 1]()
