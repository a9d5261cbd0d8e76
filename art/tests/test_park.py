#!/usr/bin/env python3
"""Checks the built park against what the race's code looks up: the scene file's layers, the
finish post, the obstacle markers, the progress bar, the clock and the tally popup; the rigs'
animations and bones; and the heights of the dog's hit box in each animation.

    /usr/bin/python3 art/tests/test_park.py [ASSET_DIR]     (default build/assets)
"""
import json
import os
import sys
import unittest

ART = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, ART)

from kit.poser import Rig  # noqa: E402
from common import settlement  # noqa: E402

import built  # noqa: E402
from built import path, kids  # noqa: E402

ASSETS = built.ASSETS
SCENE = "game/json/P005_gamerun.json"
TRACK = 40770
SPANS = {"scene01": 42200, "scene02": 11600, "scene03": 7500, "scene04": 3500}


def x_of(node):
    return node["Position"]["X"]


class Park(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with open(path(SCENE)) as f:
            cls.root = json.load(f)["Content"]["Content"]["ObjectData"]
        cls.top = kids(cls.root)

    def test_depths_cover_the_track_at_their_ratios(self):
        for name, reach in SPANS.items():
            tiles = self.top[name]["Children"]
            self.assertLessEqual(min(x_of(t) for t in tiles if t["ctype"] == "SpriteObjectData"), -250, name)
            right = max(x_of(t) + t["Size"]["X"] for t in tiles if t["ctype"] == "SpriteObjectData")
            self.assertGreaterEqual(right, reach, name)
            for t in tiles:
                self.assertTrue(os.path.exists(path(t["FileData"]["Path"])) if "FileData" in t else True)
        self.assertAlmostEqual(x_of(kids(self.top["scene01"])["post_02"]), 41267, delta=30)

    def test_markers(self):
        role = kids(self.top["scene01"])["roleLayer"]
        groups = kids(role)
        self.assertEqual(len(groups), 12)
        quarter = TRACK / 4
        for g in range(1, 5):
            for v in range(1, 4):
                group = groups[f"ob_pos_1_{g:02d}_{v:02d}"]
                self.assertEqual(x_of(group), 0)
                marks = group["Children"]
                self.assertTrue(marks[0]["Name"].startswith(("int", "ban")), group["Name"])
                for m in marks:
                    x, y = x_of(m), m["Position"]["Y"]
                    self.assertGreater(x, 800)
                    self.assertLess(x, TRACK)
                    if not m["Name"].startswith("dash"):
                        self.assertGreaterEqual(x, (g - 1) * quarter)
                        self.assertLess(x, g * quarter)
                    if m["Name"].startswith("ban"):
                        self.assertAlmostEqual(y, 15, delta=5)
                xs = [x_of(m) for m in marks if not m["Name"].startswith("dashSd")]
                self.assertTrue(all(b - a >= 800 for a, b in zip(xs, xs[1:])), group["Name"])

    def test_bar_clock_and_popup(self):
        length = kids(self.top["barLayer"])["progreesLength"]
        self.assertGreater(length["Size"]["X"], 400)
        for i in (1, 2, 3):
            self.assertIn("pic", kids(kids(length)[f"sign_{i:02d}"]))
        times = kids(self.top["times"])
        self.assertEqual(times["times_01"]["ctype"], "TextObjectData")
        self.assertEqual(times["times_02"]["ctype"], "TextObjectData")
        settlement.check(self, self.root, 3)
        for rel in ["game/P005_gamerun/shadow.png", "game/P005_gamerun/race/mire.png", "game/common/arrow.png",
                    "game/common/teachMask.png", "particles/star.plist"] + [f"game/P032_main/head_icon/{n:02d}.png" for n in range(1, 7)]:
            self.assertTrue(os.path.exists(path(rel)), rel)


class Rigs(unittest.TestCase):
    def test_obstacles_and_dash(self):
        need = {"P005_gamerun/dash/dash": ["aniDashlight"], "P005_gamerun/ban": ["aniIdle", "aniBroke"],
                "P005_gamerun/star": ["aniIdle"], "P005_gamerun/waterbloom": [], "common/finger": ["aniTap"]}
        for name, anims in need.items():
            with open(path(f"game/skeleton/{name}.json")) as f:
                data = json.load(f)
            self.assertTrue(os.path.exists(path(f"game/skeleton/{name}.atlas")), name)
            for a in anims:
                self.assertIn(a, data["animations"], name)
                self.assertGreater(Rig(path(f"game/skeleton/{name}.json")).duration(a), 0)

    def test_dog_body_heights(self):
        rig = Rig(path("game/skeleton/c_dog/c_dog.json"), "dog01")
        self.assertEqual([s["name"] for s in rig.data["skins"]][1:], [f"dog{n:02d}" for n in range(1, 7)])
        self.assertIn("root", [b["name"] for b in rig.bones])

        def body(anim, t):
            return rig.bone_world("body", anim, t)

        for anim in ("aniRun", "aniSlow", "aniDash"):
            d = rig.duration(anim)
            for i in range(21):
                x, y = body(anim, d * i / 20)
                self.assertTrue(83 <= y <= 133, (anim, y))
                self.assertLess(abs(x), 15)
        for t in [0.2 + i * 0.35 / 14 for i in range(15)]:
            self.assertGreater(body("aniJump2", t)[1], 182, t)
        self.assertLess(max(body("aniJump2", i / 50)[1] for i in range(41)), 350)
        self.assertGreater(rig.duration("aniJump2"), 0.55)
        for a in ("aniIdle", "aniRun", "aniSlow", "aniJump2", "aniHit", "aniDash"):
            self.assertGreater(rig.duration(a), 0, a)


if __name__ == "__main__":
    ASSETS = built.take_asset_dir_argument()
    unittest.main()
