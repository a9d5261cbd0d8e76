#!/usr/bin/env python3
"""The beach of the digging game: its backdrop, gems, dunes, counters and clocks, the bomb and
the sooty dog, the sand particles and the scene file."""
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
import skeletons  # noqa: E402

PARTICLES = ["particles/P006_dig.plist", "particles/P006_sand.plist"]


def particles(out):
    # sand thrown up behind the digging paws, and a low drift of sand over the beach
    dig = plist.particle(pictures.GRAIN, count=40, duration=-1, life=0.6, life_var=0.2, angle=100, angle_var=40,
                         speed=240, speed_var=80, gravity=(0, -700), size=(14, 6), size_var=5,
                         start=(0.97, 0.84, 0.55, 1), start_var=(0.03, 0.06, 0.08, 0), finish=(0.93, 0.75, 0.42, 0.2),
                         spread=(30, 6))
    drift = plist.particle(pictures.GRAIN, count=60, duration=-1, life=1.4, life_var=0.4, angle=160, angle_var=20,
                           speed=120, speed_var=40, gravity=(-40, 30), size=(12, 4), size_var=4,
                           start=(1, 0.9, 0.65, 0.9), start_var=(0, 0.05, 0.08, 0.1), finish=(1, 0.9, 0.7, 0),
                           spread=(120, 30))
    plist.write(os.path.join(out, PARTICLES[0]), dig)
    plist.write(os.path.join(out, PARTICLES[1]), drift)


def main(out):
    part = Part("beach", HERE, out)
    src = lambda *names: [os.path.join(HERE, f) for f in names]
    for path in pictures.PICTURES:
        part.add(pictures.draw, path, outputs=[path], deps=src("pictures.py"))
    part.add(particles, outputs=PARTICLES, deps=src("pictures.py"))
    part.add(skeletons.bomb, outputs=skeletons.BOMB_FILES, deps=src("skeletons.py"))
    dogs = [os.path.join(ART, "dogs", f) for f in sorted(os.listdir(os.path.join(ART, "dogs"))) if f.endswith(".py")]
    part.add(skeletons.black, outputs=skeletons.BLACK_FILES, deps=src("skeletons.py") + dogs)
    part.add(layout.write, outputs=["game/json/p006_gamedig.json"],
             deps=src("layout.py", "pictures.py") + [os.path.join(ART, "common", "settlement.py")])
    part.run()


if __name__ == "__main__":
    main(sys.argv[1])
