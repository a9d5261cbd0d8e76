#!/usr/bin/env python3
"""Checks the built dressing room against what its code looks up: the layers and their children,
four shelves of 24 items each with its icon, the tabs, the drop zones over the dog, the 13
animations with ranges that no foreign track spans, and every picture the scene file names.

    /usr/bin/python3 art/tests/test_dressing.py [ASSET_DIR]     (default build/assets)
"""
import json
import os
import sys
import unittest

ART = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
import built  # noqa: E402
from built import path, walk, kids as children  # noqa: E402

ASSETS = built.ASSETS
SCENE = "game/json/P004_dress.json"
ANIMATIONS = (["pet01", "pet02", "pet03", "optionsBar01", "optionsBar02"]
              + [f"cabinet_layer{d:02d}_{k}" for d in range(1, 5) for k in (1, 2)])



def OWNER(animation):
    """The node an animation moves: the dog's layer, the tab column or one shelf."""
    if animation.startswith("pet"):
        return "pet_layer"
    if animation.startswith("optionsBar"):
        return "optionsBar"
    return animation[:-2]


class Dressing(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with open(path(SCENE)) as f:
            content = json.load(f)["Content"]["Content"]
        cls.root, cls.content = content["ObjectData"], content
        cls.nodes = list(walk(cls.root))

    def first(self, name):
        return next(n for n in self.nodes if n["Name"] == name)

    def test_layers(self):
        top = children(self.root)
        for name in ("prop_layer", "pet_layer", "optionsBar", "bar", "rater_layer"):
            self.assertIn(name, top)
        self.assertNotIn("cabinet_layer05", top)
        pets = children(top["pet_layer"])
        self.assertIn("pet", pets)
        for zone in ("head", "glasses", "body", "foot"):
            self.assertIn("pos", children(pets[zone]))
            self.assertGreater(pets[zone]["Size"]["X"] * pets[zone]["Size"]["Y"], 100 * 60)
        self.assertEqual(self.first("bar")["ctype"], "LayerObjectData")     # the layer registers first
        self.assertEqual(set(children(self.first("bar"))) >= {"bar", "icon"}, True)
        self.assertIn("icon", children(children(top["rater_layer"])["saying"]))
        self.assertIn("rater", children(top["rater_layer"]))
        for d in range(1, 5):
            self.assertTrue({"ico", "node", "cabinetbg"} <= set(children(children(top["optionsBar"])[f"cabinet{d:02d}"])))

    def test_shelves(self):
        top = children(self.root)
        for d in range(1, 5):
            c = children(top[f"cabinet_layer{d:02d}"])
            self.assertTrue({"ScrollView", "arrow01", "arrow02"} <= set(c))
            sv = c["ScrollView"]
            self.assertEqual(sv.get("ScrollDirectionType"), "Vertical")
            self.assertTrue(sv.get("ClipAble"))
            items = [i for i in sv["Children"] if "cabinet_" in i["Name"]]
            self.assertEqual(len(items), 24)
            ys = [i["Position"]["Y"] for i in items]
            self.assertEqual(ys, sorted(ys, reverse=True))
            self.assertLessEqual(items[0]["Position"]["Y"] + items[0]["Size"]["Y"], sv["Size"]["Y"])
            for k, it in enumerate(items, 1):
                parts = children(it)
                self.assertTrue({"ico", "node", "fever"} <= set(parts))
                self.assertEqual(parts["ico"]["FileData"]["Path"], f"game/P004_dress/ico/suit{d:02d}/suit_{k:02d}.png")

    def test_animations(self):
        ranges = {r["Name"]: (r["StartIndex"], r["EndIndex"]) for r in self.content["AnimationList"]}
        self.assertEqual(sorted(ranges), sorted(ANIMATIONS))
        tags = [n["ActionTag"] for n in self.nodes if n["ActionTag"]]
        self.assertEqual(len(tags), len(set(tags)))
        spans = {}
        for tl in self.content["Animation"]["Timelines"]:
            fs = [f["FrameIndex"] for f in tl["Frames"]]
            spans.setdefault(tl["ActionTag"], []).append((min(fs), max(fs), set(fs)))
        owner = {n["ActionTag"]: n["Name"] for n in self.nodes if n["ActionTag"]}
        for name, (a, b) in ranges.items():
            self.assertGreaterEqual(b - a, 15, name)         # 0.25 s at 60 frames a second
            for tag, tracks in spans.items():
                for lo, hi, keys in tracks:
                    if lo <= b and hi >= a:
                        self.assertEqual(owner[tag], OWNER(name), name)
                        self.assertTrue(a in keys and b in keys, (name, owner[tag]))
        # closed shelves and the tab column start off screen
        for d in range(1, 5):
            self.assertGreater(self.first(f"cabinet_layer{d:02d}")["Position"]["X"], 1363)
        self.assertGreater(self.first("optionsBar")["Position"]["X"], 1363)

    def test_pictures(self):
        for n in self.nodes:
            p = n.get("FileData", {}).get("Path")
            if p:
                self.assertTrue(os.path.exists(path(p)), p)
            self.assertNotIn(n["ctype"], ("ZQSpineObjectData", "TextObjectData"))
        for k in (0, 1):
            self.assertTrue(os.path.exists(path(f"game/P004_dress/optionsBar/tap_{k}.png")))


if __name__ == "__main__":
    ASSETS = built.take_asset_dir_argument()
    unittest.main()
