#!/usr/bin/env python3
"""The dog show: the photo studio, the vote stage with its audience, the judges' room and the
podium, their skeletons (the reporter's bubble, the broken heart, the gift boxes) and the scene
file."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.dirname(HERE)
sys.path.insert(0, ART)
sys.path.insert(0, HERE)

from kit.build import Part  # noqa: E402
import pictures  # noqa: E402
import layout  # noqa: E402
import skeletons  # noqa: E402


def main(out):
    part = Part("show", HERE, out)
    src = lambda *names: [os.path.join(HERE, f) for f in names]
    for path in pictures.PICTURES:
        part.add(pictures.draw, path, outputs=[path], deps=src("pictures.py"))
    part.add(skeletons.bubble, outputs=skeletons.BUBBLE_FILES, deps=src("skeletons.py"))
    part.add(skeletons.heartbreak, outputs=skeletons.HEART_FILES, deps=src("skeletons.py"))
    part.add(skeletons.gift_box, outputs=skeletons.GIFT_FILES, deps=src("skeletons.py"))
    part.add(layout.write, outputs=["game/json/P008_show.json"], deps=src("layout.py", "pictures.py", "skeletons.py"))
    part.run()


if __name__ == "__main__":
    main(sys.argv[1])
