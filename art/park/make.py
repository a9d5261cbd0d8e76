#!/usr/bin/env python3
"""The race in the park: the scrolling scenery in four depths, the lanes and the finish, the
obstacles and their rigs, the side-view running dog in six coats, and the scene file."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))

from kit import render  # noqa: E402
from kit.build import Part  # noqa: E402
import pictures as P  # noqa: E402
import rigs  # noqa: E402
import layout  # noqa: E402


def picture(out, path):
    w, h = P.size_of(path)
    fn = dict(P.PICTURES)[path]
    render.save_png(render.render(fn(), (0, 0, w, h)), os.path.join(out, path))


def main(out):
    part = Part("park", HERE, out)
    here = lambda *names: [os.path.join(HERE, n) for n in names]  # noqa: E731
    for path, _ in P.PICTURES:
        part.add(picture, path, outputs=[path], deps=here("pictures.py"))
    dogs = os.path.join(os.path.dirname(HERE), "dogs", "breeds.py")
    part.add(rigs.dog, outputs=[f"{rigs.DOG_DIR}/c_dog.json", f"{rigs.DOG_DIR}/c_dog.atlas"], deps=[dogs])
    part.add(rigs.dash, outputs=[f"{rigs.RIG_DIR}/dash/dash.json", f"{rigs.RIG_DIR}/dash/dash.atlas"])
    for name, fn in (("waterbloom", rigs.waterbloom), ("ban", rigs.ban), ("star", rigs.star_rig)):
        part.add(fn, outputs=[f"{rigs.RIG_DIR}/{name}.json", f"{rigs.RIG_DIR}/{name}.atlas"])
    common = os.path.join(os.path.dirname(HERE), "common", "settlement.py")
    part.add(layout.write, outputs=["game/json/P005_gamerun.json"], deps=here("pictures.py") + [common])
    part.run()


if __name__ == "__main__":
    main(sys.argv[1])
