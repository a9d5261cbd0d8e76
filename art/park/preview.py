#!/usr/bin/env python3
"""Contact sheets of the race's rigs: every dog in every pose, and the obstacles.

    /usr/bin/python3 art/park/preview.py [ASSET_DIR]   -> build/sheets/park_*.png
"""
import os
import sys

ART = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, ART)

from kit.poser import Rig  # noqa: E402
from kit import sheets  # noqa: E402

ASSETS = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(ART), "build", "assets")
OUT = os.path.join(os.path.dirname(ASSETS), "sheets")
POSES = [("aniIdle", 0), ("aniRun", 0.1), ("aniRun", 0.3), ("aniSlow", 0.2), ("aniJump2", 0.15), ("aniJump2", 0.4),
         ("aniHit", 0.1), ("aniDash", 0.1)]
VIEW = (-120, 380, 260, 400)


def main():
    cells = []
    for n in range(1, 7):
        rig = Rig(os.path.join(ASSETS, "game/skeleton/c_dog/c_dog.json"), f"dog{n:02d}")
        for anim, t in POSES:
            cells.append((f"{n} {anim} {t}", rig.draw(anim, t, 0.6, VIEW, (225, 245, 215, 255))))
    sheets.save(sheets.sheet(cells, len(POSES), (132, 228)), os.path.join(OUT, "park_dogs.png"))
    cells = []
    for name, anim, t in (("ban", "aniIdle", 0), ("ban", "aniBroke", 0.3), ("star", "aniIdle", 0.3), ("waterbloom", None, 0),
                          ("dash/dash", "aniDashlight", 0.1)):
        rig = Rig(os.path.join(ASSETS, f"game/skeleton/P005_gamerun/{name}.json"))
        cells.append((f"{name} {anim}", rig.draw(anim, t, 1, (-200, 120, 320, 180), (225, 245, 215, 255))))
    sheets.save(sheets.sheet(cells, 5, (320, 180)), os.path.join(OUT, "park_obstacles.png"))


if __name__ == "__main__":
    main()
