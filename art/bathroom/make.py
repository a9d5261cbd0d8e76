#!/usr/bin/env python3
"""The bathroom of the washing game: its backdrop, the tub, the tools, the gels and perfumes, the
foam and bubbles, the flea window of each dog, the fleas' and perfumes' rigs, the particles, the
flea paths and the scene file."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.dirname(HERE)
sys.path.insert(0, ART)
sys.path.insert(0, HERE)

from kit.build import Part  # noqa: E402
import fx  # noqa: E402
import layout  # noqa: E402
import pictures  # noqa: E402
import rigs  # noqa: E402


def scene(out):
    layout.write(out)


def fleas(out):
    for n in range(1, 5):
        rigs.flea(out, n)


def perfumes(out):
    for n in range(1, 7):
        rigs.perfume(out, n, pictures.PERFUMES[n - 1])


def main(out):
    part = Part("bathroom", HERE, out)
    src = lambda *names: [os.path.join(HERE, f) for f in names]
    shared = [os.path.join(ART, "care", "propbox.py")]
    for path in pictures.PICTURES:
        part.add(pictures.draw, path, outputs=[path], deps=src("rigs.py") + shared)
    part.add(fx.write_particles, outputs=[f"particles/{n}.plist" for n in fx.PARTICLES], deps=src("pictures.py"))
    part.add(fx.write_paths, outputs=[f"game/P002_wash/flea/{k:02d}.plist" for k in range(1, 11)])
    part.add(fleas, outputs=[f"game/skeleton/P002_wash/flea/flea{n:02d}.json" for n in range(1, 5)], deps=src("rigs.py"))
    part.add(perfumes, outputs=[f"game/skeleton/P002_wash/perfumer/perfumer{n}.json" for n in range(1, 7)],
             deps=src("rigs.py", "pictures.py"))
    part.add(scene, outputs=["game/json/P002_wash.json"], deps=src("layout.py", "pictures.py", "rigs.py") + shared)
    part.run()


if __name__ == "__main__":
    main(sys.argv[1])
