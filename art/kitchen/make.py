#!/usr/bin/env python3
"""The kitchen of the feeding game: its backdrop, the ten foods with their leftovers and icons,
the food box, the progress bar, the bite crumbs and the scene file."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.dirname(HERE)
sys.path.insert(0, ART)
sys.path.insert(0, HERE)

from kit import plist  # noqa: E402
from kit.build import Part  # noqa: E402
import pictures  # noqa: E402
import layout  # noqa: E402

PARTICLES = ["P001_chipping", "P001_chipping02"]


def particles(out):
    # crumbs that spray from the mouth and fall, and a few bright sparks of crunch
    crumbs = plist.particle(pictures.CRUMB, count=26, duration=0.25, life=0.8, life_var=0.25, angle=90, angle_var=70,
                            speed=260, speed_var=90, gravity=(0, -900), size=(18, 10), size_var=7,
                            start=(0.93, 0.66, 0.34, 1), start_var=(0.06, 0.1, 0.12, 0), finish=(0.85, 0.55, 0.25, 0.6),
                            spread=(16, 8), spin=(0, 540))
    sparks = plist.particle("particles/tex_star.png", count=12, duration=0.15, life=0.45, life_var=0.1, angle=90, angle_var=180,
                            speed=160, speed_var=40, gravity=(0, 0), size=(30, 4), size_var=8,
                            start=(1, 0.96, 0.75, 1), finish=(1, 1, 1, 0), spread=(10, 10))
    plist.write(os.path.join(out, "particles/P001_chipping.plist"), crumbs)
    plist.write(os.path.join(out, "particles/P001_chipping02.plist"), sparks)


def scene(out):
    layout.write(out)


def main(out):
    part = Part("kitchen", HERE, out)
    src = lambda *names: [os.path.join(HERE, f) for f in names]
    shared = [os.path.join(ART, "care", "propbox.py")]
    for path in pictures.PICTURES:
        part.add(pictures.draw, path, outputs=[path], deps=src("foods.py", "room.py") + shared)
    part.add(particles, outputs=[f"particles/{n}.plist" for n in PARTICLES], deps=src("pictures.py"))
    part.add(scene, outputs=["game/json/P001_food.json"], deps=src("layout.py", "pictures.py", "foods.py", "room.py") + shared)
    part.run()


if __name__ == "__main__":
    main(sys.argv[1])
