"""Twelve hair styles, head space, in light neutral tones with shading: the grooming game tints
them by keeping their lightness and replacing hue and saturation. They are a dog's own fur groomed
into shape, so they are drawn as locks: tapered wisps with strand lines, springing from the crown
between the ears. Each leaves the eyes free (nothing below y -70 between x -190 and 190) and
stays off the ears (narrow below y -170)."""
import math

from kit.shapes import part, fluff, circle_path, ellipse_path, stroke, n

FILL, SHADE, LINE = "#fff4e6", "#e7cfb4", "#a98466"
STRAND = "#e2c4a4"


def p(d, inner="", off=(-10, -12)):
    return part(d, FILL, SHADE, LINE, inner, width=6, off=off)


def lock(x, y, length, angle, width=46, bend=0.25):
    """A tapered lock of fur from its root (x, y), `angle` degrees from straight up (clockwise),
    curling by `bend`; with a strand line down its middle."""
    a = math.radians(angle)
    ux, uy = math.sin(a), -math.cos(a)          # along the lock
    vx, vy = -uy, ux                             # across it
    tipx, tipy = x + ux * length + vx * length * bend, y + uy * length + vy * length * bend
    mx, my = x + ux * length * 0.55, y + uy * length * 0.55
    w = width / 2
    d = (f"M{n(x - vx * w)} {n(y - vy * w)}"
         f"Q{n(mx - vx * w * 1.1)} {n(my - vy * w * 1.1)} {n(tipx)} {n(tipy)}"
         f"Q{n(mx + vx * w * 1.3 + vx * length * bend * 0.6)} {n(my + vy * w * 1.3 + vy * length * bend * 0.6)} {n(x + vx * w)} {n(y + vy * w)}Z")
    strand = stroke(f"M{n(x)} {n(y)}Q{n(mx + vx * length * bend * 0.3)} {n(my + vy * length * bend * 0.3)} "
                    f"{n(x + (tipx - x) * 0.8)} {n(y + (tipy - y) * 0.8)}", STRAND, 5)
    return p(d, strand, off=(-6, -8))


def crown(width=150, top=-235, base=-190):
    """The groomed fur on the crown that the locks spring from."""
    w = width / 2
    return p(fluff([(-w, base), (-w * 0.7, top), (0, top - 14), (w * 0.7, top), (w, base), (0, base + 16)], 28, 0.35),
             stroke(f"M{-w * 0.5} {base - 8}Q0 {top + 6} {w * 0.5} {base - 8}", STRAND, 5))


def fan(x, y, angles, length, width=46, bend=0.2):
    return "".join(lock(x, y, length * (1 - 0.12 * abs(a) / 45), a, width, bend if a >= 0 else -bend) for a in angles)


def pom(x, y, r):
    """A round pom of fur with wispy edges."""
    pts = [(x + r * math.cos(t), y + r * math.sin(t)) for t in (i * math.pi / 5 for i in range(10))]
    return p(fluff(pts, r * 0.42, 0.55), stroke(f"M{n(x - r * 0.4)} {n(y)}Q{n(x)} {n(y - r * 0.5)} {n(x + r * 0.4)} {n(y - r * 0.1)}", STRAND, 5))


def topknot():        # a poodle's pom on a short tuft
    return fan(0, -200, (-20, 0, 20), 120, 50) + pom(0, -330, 70)


def twin_puffs():     # two puffs tied on the crown
    return crown(170) + pom(-72, -262, 48) + pom(72, -262, 48)


def bun():            # fur swept up into a bun
    return fan(0, -196, (-35, -12, 12, 35), 110, 52, 0.1) + p(fluff([(-58, -300), (0, -350), (58, -300), (0, -270)], 30, 0.45))


def long_locks():     # long silky locks falling to either side of the parting, above the eyes
    return (fan(-10, -215, (-150, -125), 100, 54, -0.15) + fan(10, -215, (125, 150), 100, 54, 0.15)
            + crown(150, -250, -200))


def side_swept():     # a fringe brushed over to one side
    return fan(-70, -205, (40, 60, 80, 100), 170, 50, 0.3)


def mohawk():         # a crest of pointed locks front to back
    return "".join(lock(x, -195, 150 - abs(x) * 0.6, x * 0.35, 46, 0.05) for x in (-60, -30, 0, 30, 60))


def cloud():          # a soft round cloud of fur, between the ears
    return p(fluff([(-120, -190), (-140, -290), (-70, -370), (0, -385), (70, -370), (140, -290), (120, -190), (0, -205)], 40, 0.55),
             stroke("M-70 -300Q-20 -350 40 -320M-20 -250Q30 -290 80 -260", STRAND, 6))


def space_buns():     # two little knots with wisps
    return crown(160) + "".join(fan(s * 60, -220, (s * 15,), 70, 40) + pom(s * 74, -300, 38) for s in (-1, 1))


def fountain():       # fur gathered in a tie that springs up and falls back, like a palm
    tie = p(ellipse_path(0, -258, 26, 14))
    return (lock(0, -200, 70, 0, 44, 0) + fan(0, -258, (-80, -45, -15), 120, 44, -0.35) + fan(0, -258, (15, 45, 80), 120, 44, 0.35) + tie)


def spikes():         # short spiky tufts all over the crown
    return crown(180, -225, -190) + "".join(lock(x, -212, 95, x * 0.5, 40, 0.0) for x in (-70, -35, 0, 35, 70))


def soft_swirl():     # one tall curl, like a licked cowlick
    return (lock(-20, -200, 170, 15, 70, 0.35) + lock(20, -205, 120, -30, 50, -0.3))


def curly_fringe():   # a row of curls on the forehead fur
    curls = "".join(p(circle_path(x, -215, 34), stroke(f"M{x - 14} -214a14 14 0 1 1 14 14", STRAND, 5)) for x in (-96, -48, 0, 48, 96))
    return crown(210, -250, -205) + curls


DESIGNS = [topknot, twin_puffs, bun, long_locks, side_swept, mohawk, cloud, space_buns, fountain, spikes, soft_swirl, curly_fringe]


# The designs are drawn small and grown about the crown, so the locks keep their line width.
GROWTH = 1.35


def hair(item):
    return f'<g transform="translate(0 -200) scale({GROWTH}) translate(0 200)">{DESIGNS[item - 1]()}</g>'
