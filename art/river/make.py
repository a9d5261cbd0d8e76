#!/usr/bin/env python3
"""The river of the jumping game: the course's pictures, the dog from behind in six coats, the
water rigs, the cannon, three level files, the slide and cannon paths and the scene file."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
sys.path.insert(0, HERE)

from kit import render, plist  # noqa: E402
from kit.build import Part  # noqa: E402
import layout  # noqa: E402
import levels  # noqa: E402
import pictures  # noqa: E402
import rigs  # noqa: E402


def picture(out, path):
    markup, box = pictures.PICTURES[path]()
    render.save_png(render.render(markup, box), os.path.join(out, path))


def rig(out, name):
    rigs.RIGS[name](out)


def level_files(out):
    for n, level in levels.LEVELS.items():
        plist.write(os.path.join(out, levels.level_file(n)), level)
    plist.write(os.path.join(out, levels.ROOT, "p014slide.plist"), levels.path_plist([levels.SLIDE]))
    plist.write(os.path.join(out, levels.ROOT, "p014cannon.plist"), levels.path_plist(levels.CANNON))


def scene(out):
    layout.write(out)


RIG_OUTPUTS = {"pet_back": ["pet_back"], "wave_s": ["wave_s"], "wave_l": ["wave_l"], "waterbloom": ["waterbloom"],
               "conduit": ["conduit"], "cannon": ["cannon1", "cannon2"]}


def main(out):
    part = Part("river", HERE, out)
    src = lambda *names: [os.path.join(HERE, f) for f in names]
    for path in pictures.PICTURES:
        part.add(picture, path, outputs=[path], deps=src("pictures.py"))
    dogs = [os.path.join(os.path.dirname(HERE), "dogs", "breeds.py")]
    for name, outs in RIG_OUTPUTS.items():
        part.add(rig, name, outputs=[f"{rigs.SK}/{o}/{o}.json" for o in outs], deps=src("rigs.py") + dogs)
    part.add(level_files, outputs=[levels.level_file(n) for n in levels.LEVELS] +
             [f"{levels.ROOT}/p014slide.plist", f"{levels.ROOT}/p014cannon.plist"], deps=src("levels.py"))
    part.add(scene, outputs=[layout.SCENE], deps=src("layout.py", "levels.py", "pictures.py") +
             [os.path.join(os.path.dirname(HERE), "common", "settlement.py")])
    part.run()


if __name__ == "__main__":
    main(sys.argv[1])
