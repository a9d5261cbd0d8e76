#!/usr/bin/env python3
"""Checks the built kitchen against what the feeding game's code looks up: the scene file's
nodes and their kinds, the box's authored geometry, the food layers and their pieces, the
progress bar, the timeline, and the pictures the bites are cut from (same file and size as the
sprite, solid enough to count, small enough for the brush to eat in a few bites).

    /usr/bin/python3 art/tests/test_kitchen.py [ASSET_DIR]     (default build/assets)
"""
import json
import os
import sys
import unittest

ART = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, ART)

import numpy as np  # noqa: E402
from PIL import Image  # noqa: E402

from kit.poser import Rig  # noqa: E402

import built  # noqa: E402
from built import path, walk, kids, pos  # noqa: E402

ASSETS = built.ASSETS
SCENE = "game/json/P001_food.json"
PARTICLES = ["com_tail", "com_complete", "P001_chipping", "P001_chipping02"]
PET_END = (681.5, 88)


def bitten_file(n):
    return f"game/P001_food/food/type01/type01_{n:02d}.png" if n <= 6 else f"game/P001_food/food/type02/type{n:02d}.png"


class Kitchen(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with open(path(SCENE)) as f:
            cls.doc = json.load(f)
        cls.content = cls.doc["Content"]["Content"]
        cls.root = cls.content["ObjectData"]
        cls.nodes = {}
        for n in walk(cls.root):
            cls.nodes.setdefault(n["Name"], n)

    def test_named_nodes(self):
        for name in ("box", "foodBar", "ScrollView__Bar", "box_down", "box_up", "food", "bar", "bar02", "icon",
                     "pet_layer", "pet"):
            self.assertIn(name, self.nodes)
        self.assertGreater(len([n for n in walk(self.root) if n["Name"]]), 90)
        self.assertTrue(self.nodes["foodBar"]["VisibleForFrame"])
        self.assertEqual(self.nodes["pet"]["ctype"], "ZQSpineObjectData")
        self.assertEqual(self.nodes["box_up"]["ctype"], "SpriteObjectData")
        order = [c["Name"] for c in self.root["Children"]]
        self.assertLess(order.index("pet_layer"), order.index("food"), "food is drawn over the dog")
        self.assertLess(order.index("foodBar"), order.index("food"), "food is drawn over the box")

    def test_box_geometry(self):
        bar, scroll = self.nodes["foodBar"], self.nodes["ScrollView__Bar"]
        self.assertIn("ScrollView__Bar", kids(bar))
        self.assertEqual(scroll["ctype"], "ScrollViewObjectData")
        self.assertEqual(pos(scroll), (-65, -173))
        self.assertEqual(scroll["ScrollDirectionType"], "Vertical")
        self.assertTrue(scroll["ClipAble"])
        x, _ = pos(bar)
        self.assertGreater(abs(x), 2000, "the open box waits off screen")
        items = scroll["Children"]
        self.assertEqual(len(items), 10)
        ys = [i["Position"]["Y"] for i in items]
        self.assertEqual(ys, sorted(ys, reverse=True), "items in position order from the top")
        self.assertLessEqual(ys[0] + items[0]["Size"]["Y"], scroll["Size"]["Y"])
        for i, it in enumerate(items, 1):
            self.assertEqual(it["ctype"], "LayerObjectData")
            self.assertTrue(100 <= it["Size"]["X"] <= 124 and 100 <= it["Size"]["Y"] <= 124)
            k = kids(it)
            self.assertTrue({"ico", "node", "number_bar"} <= set(k))
            self.assertEqual(k["ico"]["ctype"], "SpriteObjectData")
            self.assertEqual(kids(k["number_bar"])["number"]["ctype"], "TextObjectData")
        # the closed box meets its lid at the tray's y + 79, and sits on the right
        box = self.nodes["box"]
        self.assertEqual(box["ctype"], "LayerObjectData")
        down, up = self.nodes["box_down"], self.nodes["box_up"]
        self.assertEqual(up["Position"]["Y"], down["Position"]["Y"] + 79)

    def test_timeline(self):
        ranges = {r["Name"]: r for r in self.content["AnimationList"]}
        self.assertIn("foodBar01", ranges)
        r = ranges["foodBar01"]
        tag = self.nodes["box"]["ActionTag"]
        self.assertTrue(tag)
        tracks = [t for t in self.content["Animation"]["Timelines"] if t["ActionTag"] == tag]
        self.assertEqual([t["Property"] for t in tracks], ["Position"])
        frames = {f["FrameIndex"]: f for f in tracks[0]["Frames"]}
        self.assertIn(r["StartIndex"], frames)
        self.assertIn(r["EndIndex"], frames)
        self.assertGreater(frames[r["StartIndex"]]["X"], 1363 + 215, "starts off the right edge")
        end = frames[r["EndIndex"]]["X"]
        self.assertTrue(1000 <= end <= 1193, "comes to rest within the controls' band")
        keyed = {t["ActionTag"] for t in self.content["Animation"]["Timelines"]}
        self.assertEqual(keyed, {tag}, "only the box shifts with the screen's width")
        tags = [n["ActionTag"] for n in walk(self.root) if n.get("ActionTag")]
        self.assertEqual(len(tags), len(set(tags)))

    def test_food_layers(self):
        food = self.nodes["food"]
        layers = kids(food)
        for n in range(1, 11):
            fl = layers[f"food_layer{n:02d}"]
            self.assertFalse(fl["VisibleForFrame"])
            self.assertEqual((fl["Scale"]["ScaleX"], fl["Scale"]["ScaleY"]), (1, 1))
            x, y = pos(fl)
            self.assertGreater(abs(x - PET_END[0]) + abs(y - 240), 500, "parked away from the mouth")
            k = kids(fl)
            self.assertIn("node", k)
            pieces = ["food"] if n <= 6 else ["food01", "food02"]
            self.assertEqual(set(k) - {"node"}, set(pieces))
            part = k[pieces[0]]
            self.assertEqual(part["FileData"]["Path"], bitten_file(n))
            self.assertEqual((part["AnchorPoint"]["ScaleX"], part["AnchorPoint"]["ScaleY"]), (0.5, 0.5))
            with Image.open(path(bitten_file(n))) as img:
                self.assertEqual((part["Size"]["X"], part["Size"]["Y"]), img.size)
                self.assertTrue(60 <= max(img.size) <= 140, f"food {n} is {img.size}")
                opaque = int((np.asarray(img.convert("RGBA"))[..., 3] > 0).sum())
                self.assertGreater(opaque, 3000, f"food {n}")

    def test_brush_core(self):
        with Image.open(path("pen/solid_brush.png")) as img:
            a = np.asarray(img.convert("RGBA"))[..., 3]
        self.assertTrue(50 <= a.shape[0] <= 60)
        self.assertTrue((a[a.shape[0] // 2 - 15:a.shape[0] // 2 + 15, a.shape[1] // 2 - 15:a.shape[1] // 2 + 15] == 255).all())

    def test_bar_and_pet(self):
        bar = kids(self.nodes["bar"])
        self.assertEqual(pos(bar["bar02"]), (0, 0))
        self.assertEqual((bar["bar02"]["AnchorPoint"]["ScaleX"], bar["bar02"]["AnchorPoint"]["ScaleY"]), (0.5, 0.5))
        self.assertIn("bar", kids(self.root))
        pet = self.nodes["pet_layer"]
        self.assertLess(pos(pet)[0], -300, "the dog starts off screen")
        rig = Rig(path(self.nodes["pet"]["JsonFile"]["Path"]), "dog01")
        self.assertTrue({"aniRun", "aniHunger", "aniMouth", "aniChew"} <= set(rig.animations))

    def test_every_file_exists(self):
        files = {f"particles/{p}.plist" for p in PARTICLES} | {"fonts/system.ttf", "pen/solid_brush.png"}
        for n in walk(self.root):
            for key in ("FileData", "JsonFile", "FontResource"):
                if n.get(key, {}).get("Path"):
                    files.add(n[key]["Path"])
        self.assertGreaterEqual(len([f for f in files if f.endswith(".png")]), 33)
        # the foods as prizes, for the gift box, the map's deliveries and the show
        files |= {f"game/P001_food/food/ico/type_ico{n:02d}.png" for n in range(1, 11)}
        self.assertEqual(sorted(f for f in files if not os.path.isfile(path(f))), [])
        for p in PARTICLES:
            with open(path(f"particles/{p}.plist")) as f:
                text = f.read()
            tex = text.split("<key>textureFileName</key>")[1].split("<string>")[1].split("<")[0]
            self.assertTrue(os.path.isfile(path(tex)), tex)


if __name__ == "__main__":
    ASSETS = built.take_asset_dir_argument()
    unittest.main()
