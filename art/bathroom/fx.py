"""The bathroom's particles and the ten flea paths.

Flea paths are Bezier-path plists drawn around (384, 384), which the game takes as the window's
centre; every point stays within 120 of it, so a flea is always within reach of a tap."""
import math
import os

from kit import plist, palette
import pictures as P

PATH_CENTRE = (384, 384)


def _rgb(c, a=1.0):
    r, g, b = palette.rgb(c)
    return (r / 255, g / 255, b / 255, a)


def systems():
    """{name: particle dictionary} for every system the scene plays."""
    out = {
        "p002_flea": plist.particle(P.SPARK, count=18, duration=0.12, life=0.5, life_var=0.15, angle=90, angle_var=180,
                                    speed=170, speed_var=50, gravity=(0, -120), size=(26, 6), size_var=8,
                                    start=(1, 0.9, 0.5, 1), finish=(1, 1, 1, 0)),
        "P002_jet": plist.particle(P.DROP, count=90, duration=-1, life=0.9, life_var=0.1, angle=270, angle_var=9,
                                   speed=460, speed_var=40, gravity=(0, -300), size=(18, 12), size_var=5,
                                   start=(0.75, 0.92, 1, 0.95), finish=(0.85, 0.95, 1, 0.5), spread=(30, 4), spin=(0, 0)),
        "P002_blower": plist.particle(P.WIND, count=40, duration=-1, life=0.6, life_var=0.1, angle=180, angle_var=12,
                                      speed=420, speed_var=60, gravity=(0, 0), size=(30, 40), size_var=6,
                                      start=(1, 1, 1, 0.85), finish=(1, 1, 1, 0), spread=(4, 18), spin=(0, 0)),
        "P002_popBoom": plist.particle(P.DROP, count=14, duration=0.1, life=0.45, life_var=0.1, angle=90, angle_var=180,
                                       speed=200, speed_var=40, gravity=(0, -200), size=(16, 6), size_var=5,
                                       start=(0.8, 0.95, 1, 1), finish=(1, 1, 1, 0)),
        "P002_perjet": plist.particle(P.MIST, count=40, duration=-1, life=0.7, life_var=0.2, angle=45, angle_var=18,
                                      speed=160, speed_var=40, gravity=(0, -30), size=(24, 54), size_var=8,
                                      start=(1, 1, 1, 0.7), finish=(1, 0.9, 1, 0)),
    }
    for n in range(1, 7):
        gel, scent = P.GELS[n - 1], P.PERFUMES[n - 1]
        out[f"P002_wash{n:02d}"] = plist.particle(P.DROP, count=40, duration=0.9, life=0.6, life_var=0.1, angle=250,
                                                  angle_var=12, speed=180, speed_var=30, gravity=(0, -500),
                                                  size=(20, 14), size_var=4, start=_rgb(gel), finish=_rgb(gel, 0.6))
        out[f"P002_ball{n:02d}"] = plist.particle(P.PUFF, count=14, duration=-1, life=1.2, life_var=0.3, angle=90,
                                                  angle_var=50, speed=40, speed_var=15, gravity=(0, 20),
                                                  size=(22, 34), size_var=8, start=_rgb(palette.mix(gel, "#ffffff", 0.6)),
                                                  finish=(1, 1, 1, 0), spread=(40, 30))
        out[f"P002_per{n:02d}"] = plist.particle(P.SPARK, count=36, duration=-1, life=1.6, life_var=0.4, angle=90,
                                                 angle_var=40, speed=60, speed_var=20, gravity=(0, 10),
                                                 size=(20, 30), size_var=8, start=_rgb(scent, 0.95),
                                                 finish=_rgb(palette.mix(scent, "#ffffff", 0.5), 0), spread=(50, 20))
    return out


def flea_path(k):
    """Path k (1..10): four wandering segments around the centre, each its own shape."""
    cx, cy = PATH_CENTRE
    a0 = k * 67
    radii = [60 + (k * 17 + i * 29) % 60 for i in range(5)]
    anchors = []
    for i in range(5):
        a = math.radians(a0 + i * (70 + 13 * (k % 3)))
        anchors.append((cx + radii[i] * math.cos(a), cy + radii[i] * 0.8 * math.sin(a)))
    entries = []
    for i, (x, y) in enumerate(anchors):
        nx, ny = anchors[min(i + 1, 4)]
        px, py = anchors[max(i - 1, 0)]
        tx, ty = (nx - px) * 0.25, (ny - py) * 0.25
        entries.append(f"{{{x:.1f},{y:.1f}}}|{{{x - tx:.1f},{y - ty:.1f}}}|{{{x + tx:.1f},{y + ty:.1f}}}")
    return {"points": entries, "curves": [",".join(str(i) for i in range(5))]}


def write_particles(out):
    for name, d in systems().items():
        plist.write(os.path.join(out, f"particles/{name}.plist"), d)


def write_paths(out):
    for k in range(1, 11):
        plist.write(os.path.join(out, f"game/P002_wash/flea/{k:02d}.plist"), flea_path(k))


PARTICLES = list(systems())
