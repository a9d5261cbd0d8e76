#!/usr/bin/env python3
"""The grooming salon: its backdrop, the comb and brushes, the hair machine with its style
buttons and particles, the colour disk, the stickers, eyeball designs and decorations with their
icons, the edit frame, the prop box, the messy tuft rig and its fur particles, and the scene file."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.dirname(HERE)
sys.path.insert(0, ART)
sys.path.insert(0, HERE)

from kit import plist  # noqa: E402
from kit.build import Part  # noqa: E402
from dogs.breeds import BREEDS  # noqa: E402
import pictures  # noqa: E402
import layout  # noqa: E402
import tuft  # noqa: E402

FUR_SKINS = [f"dog{b.number:02d}a" for b in BREEDS] + ["dog01b", "dog04b", "dog06b"]


def _rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) / 255 for i in (0, 2, 4))


def particles(out):
    for skin in FUR_SKINS:
        r, g, b = _rgb(tuft.colour_of(skin))
        fur = plist.particle(pictures.FUR, count=18, duration=0.2, life=0.9, life_var=0.3, angle=90, angle_var=80,
                             speed=180, speed_var=60, gravity=(0, -300), size=(26, 14), size_var=8,
                             start=(r, g, b, 1), finish=(r, g, b, 0), spread=(14, 14), spin=(0, 400))
        plist.write(os.path.join(out, f"particles/P003_{skin}.plist"), fur)
    bubbles = plist.particle(pictures.SPARK, count=30, duration=-1, life=0.8, life_var=0.2, angle=90, angle_var=80,
                             speed=140, speed_var=40, gravity=(0, 60), size=(28, 8), size_var=10,
                             start=(1, 0.85, 0.95, 1), start_var=(0, 0.1, 0.05, 0), finish=(1, 1, 1, 0), spread=(120, 20))
    sparks = plist.particle("particles/tex_star.png", count=16, duration=-1, life=0.6, life_var=0.2, angle=90, angle_var=180,
                            speed=90, speed_var=30, gravity=(0, 0), size=(30, 6), size_var=8,
                            start=(1, 0.95, 0.6, 1), finish=(1, 1, 1, 0), spread=(100, 30))
    plist.write(os.path.join(out, "particles/P003_machine01.plist"), bubbles)
    plist.write(os.path.join(out, "particles/P003_machine02.plist"), sparks)


def main(out):
    part = Part("salon", HERE, out)
    src = lambda *names: [os.path.join(HERE, f) for f in names]
    shared = [os.path.join(ART, "care", "propbox.py"), os.path.join(ART, "dress", "hair.py"), os.path.join(ART, "dogs", "faces.py")]
    for path in pictures.PICTURES:
        part.add(pictures.draw, path, outputs=[path], deps=src("pictures.py") + shared)
    part.add(tuft.build, outputs=[f"{tuft.FOLDER}/roma.json", f"{tuft.FOLDER}/roma.atlas", f"{tuft.FOLDER}/roma.png"],
             deps=src("tuft.py"))
    part.add(particles, outputs=[f"particles/P003_{s}.plist" for s in FUR_SKINS]
             + ["particles/P003_machine01.plist", "particles/P003_machine02.plist"], deps=src("pictures.py", "tuft.py"))
    part.add(layout.write, outputs=["game/json/P003_makeup.json"], deps=src("layout.py", "pictures.py") + shared)
    part.run()


if __name__ == "__main__":
    main(sys.argv[1])
