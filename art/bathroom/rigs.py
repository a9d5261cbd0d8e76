"""The bathroom's small skeletons: four fleas (aniIdle, aniBetouch, bone "all" at the body's
centre) and six perfume bottles (aniIdle, aniAct, bone "guadian" at the nozzle)."""
import os

from kit import atlas, render, palette
from kit.shapes import part, gloss, ellipse_path, circle_path, rounded_box, stroke, heart, star
from kit.skeleton import Skeleton

FLEAS = ["#8a5a3a", "#6b4a8a", "#3f6f4a", "#9a4a3a"]


def flea_body(colour):
    """A round little flea with big friendly eyes, centred on the origin (y down)."""
    body = part(ellipse_path(0, 4, 26, 22), colour, None, None, gloss(-10, -8, 9, 5, .5), 4, (-5, -5))
    eyes = "".join(f'<circle cx="{x}" cy="-4" r="7" fill="#fff"/><circle cx="{x + 1}" cy="-3" r="3.5" fill="#2b1a10"/>' for x in (-9, 9))
    return body + eyes + '<path d="M-6 10Q0 14 6 10" stroke="#2b1a10" stroke-width="2.5" fill="none" stroke-linecap="round"/>'


def _leg(colour):
    return stroke("M0 0Q10 8 6 22", palette.line(colour), 5)


def flea(out, n):
    colour = FLEAS[n - 1]
    imgs = {"body": render.render(flea_body(colour), (-32, -30, 64, 60)),
            "leg": render.render(_leg(colour), (-6, -4, 20, 30)),
            "antenna": render.render(stroke("M0 20Q-4 6 6 0", palette.line(colour), 4) + f'<circle cx="6" cy="0" r="4" fill="{colour}"/>', (-6, -6, 18, 30))}
    sk = Skeleton(70, 70)
    sk.bone("root")
    sk.bone("all", "root")
    for name, x in (("leg1", -16), ("leg2", 0), ("leg3", 16)):
        sk.bone(name, "all", x, -14)
        sk.slot(name, name, "leg")
        sk.region("default", name, "leg", 4, -11, 20, 30)
    for name, x in (("ant1", -8), ("ant2", 8)):
        sk.bone(name, "all", x, 20)
        sk.slot(name, name, "antenna")
        sk.region("default", name, "antenna", 3, 11, 18, 30)
    sk.slot("body", "all", "body")
    sk.region("default", "body", "body", 0, 0, 64, 60)
    a = sk.animation("aniIdle")
    a.translate("all", [(0, 0, 0), (0.2, 0, 4), (0.4, 0, 0)])
    for i, name in enumerate(("leg1", "leg2", "leg3")):
        s = 1 if i % 2 else -1
        a.rotate(name, [(0, 0), (0.2, 18 * s), (0.4, 0)])
    a.rotate("ant1", [(0, 0), (0.2, 10), (0.4, 0)])
    a.rotate("ant2", [(0, 0), (0.2, -10), (0.4, 0)])
    b = sk.animation("aniBetouch")
    b.scale("all", [(0, 1, 1), (0.12, 1.3, 0.7, "out"), (0.3, 0.8, 1.25), (0.5, 0.2, 0.2)])
    b.rotate("all", [(0, 0), (0.3, 20), (0.5, -30)])
    sk.key_rest_poses()
    folder = os.path.join(out, "game/skeleton/P002_wash/flea")
    os.makedirs(folder, exist_ok=True)
    atlas.write(imgs, os.path.join(folder, f"flea{n:02d}.atlas"), f"flea{n:02d}.png")
    sk.write(os.path.join(folder, f"flea{n:02d}.json"))


def perfume_bottle(colour, n):
    """The whole bottle, base at y 0 and nozzle at -NOZZLE_Y (y down): six shapes."""
    shapes = [ellipse_path(0, -40, 36, 40), rounded_box(-34, -80, 68, 80, 18), heart(0, -30, 70),
              circle_path(0, -42, 38), rounded_box(-26, -86, 52, 86, 26), star(0, -42, 44, .62, 5, 0, True)]
    glass = part(shapes[n - 1], colour, None, None, gloss(-12, -56, 8, 14, .65), 5, (-8, -6))
    neck = part(rounded_box(-10, -96, 20, 18, 5), "#f4e6c8", "#e0cba0", "#a58852", width=4, off=(-2, -2))
    return neck + glass


def _cap(colour):
    return (part(rounded_box(-16, -20, 32, 22, 8), palette.light(colour, .12), None, None, gloss(-6, -14, 5, 3, .6), 4, (-3, -3))
            + '<rect x="-3" y="-26" width="6" height="8" rx="2" fill="#a58852"/>')


def perfume(out, n, colour):
    imgs = {"bottle": render.render(perfume_bottle(colour, n), (-50, -100, 100, 104)),
            "cap": render.render(_cap(colour), (-20, -30, 40, 36))}
    sk = Skeleton(100, 130)
    sk.bone("root")
    sk.bone("bottle", "root")
    sk.bone("cap", "bottle", 0, 98)
    sk.bone("guadian", "cap", 0, 24)
    sk.slot("bottle", "bottle", "bottle")
    sk.region("default", "bottle", "bottle", 0, 48, 100, 104)
    sk.slot("cap", "cap", "cap")
    sk.region("default", "cap", "cap", 0, 9, 40, 36)
    a = sk.animation("aniIdle")
    a.scale("bottle", [(0, 1, 1), (0.6, 1.02, 0.98), (1.2, 1, 1)])
    a.translate("cap", [(0, 0, 0), (1.2, 0, 0)])
    b = sk.animation("aniAct")
    b.translate("cap", [(0, 0, 0), (0.12, 0, -8, "out"), (0.3, 0, 0)])
    b.scale("bottle", [(0, 1, 1), (0.12, 1.04, 0.96), (0.3, 1, 1)])
    sk.key_rest_poses()
    folder = os.path.join(out, "game/skeleton/P002_wash/perfumer")
    os.makedirs(folder, exist_ok=True)
    atlas.write(imgs, os.path.join(folder, f"perfumer{n}.atlas"), f"perfumer{n}.png")
    sk.write(os.path.join(folder, f"perfumer{n}.json"))
