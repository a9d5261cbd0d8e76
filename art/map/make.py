#!/usr/bin/env python3
"""The home map: the village backdrop and its scenery, the nine building rigs, the rate-us gift
and the show's gift box, the screen pieces, the map's particles and the scene file."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
sys.path.insert(0, HERE)

from kit.build import Part  # noqa: E402
import buildings  # noqa: E402
import layout  # noqa: E402
import pieces  # noqa: E402
import village  # noqa: E402


def backdrop(out):
    village.tiles(out, layout.BACKDROP)


def scene(out):
    layout.write(out)


def main(out):
    part = Part("map", HERE, out)
    src = lambda *names: [os.path.join(HERE, f) for f in names]
    part.add(backdrop, outputs=[f"{layout.BACKDROP}/bg_{i + 1:02d}.png" for i in range(village.TILE_COUNT)])
    for name in village.FURNITURE:
        part.add(village.furniture, layout.SCENERY, name, outputs=[f"{layout.SCENERY}/{name}.png"])
    for number, (name, _, _) in buildings.BUILDINGS.items():
        base = f"game/skeleton/P032_main/{name}/{name}"
        part.add(buildings.build, number, outputs=[base + ".json", base + ".atlas", base + ".png"], deps=src("rigging.py"))
    for path in pieces.PICTURES:
        extra = src("buildings.py") if "architecture" in path else []
        part.add(pieces.picture, path, outputs=[path], deps=extra)
    part.add(pieces.rate_gift, outputs=["game/skeleton/P032_main/rategift/rategift.json"], deps=src("rigging.py"))
    part.add(pieces.gift_box, outputs=["game/skeleton/P008_show/gift.json"], deps=src("rigging.py"))
    part.add(pieces.particles, outputs=[f"particles/{n}.plist" for n in pieces.PARTICLES])
    part.add(scene, outputs=["game/json/P032_main.json"], deps=src("layout.py", "pieces.py", "village.py", "buildings.py"))
    part.run()


if __name__ == "__main__":
    main(sys.argv[1])
