#!/usr/bin/env python3
"""The six dogs: their rigs and the face pictures that code swaps in (eyeballs, lashes, masks)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from kit.build import Part  # noqa: E402
from dogs import rig, looks  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCES = [os.path.join(HERE, f) for f in sorted(os.listdir(HERE)) if f.endswith(".py") and f != "make.py"]


def main(out):
    part = Part("dogs", HERE, out)
    for n in range(1, 7):
        stem = f"{rig.DOG_DIR}/dog{n:02d}"
        part.add(rig.build, n, outputs=[stem + ".json", stem + ".atlas", stem + ".png"], deps=SOURCES)
        part.add(looks.build_masks, n, outputs=looks.mask_files(n), deps=SOURCES)
    for item in range(1, 19):
        part.add(looks.build_eyeballs, item, outputs=looks.eyeball_files(item), deps=SOURCES)
    for lash in range(1, 13):
        part.add(looks.build_lashes, lash, outputs=looks.lash_files(lash), deps=SOURCES)
    part.run()


if __name__ == "__main__":
    main(sys.argv[1])
