#!/usr/bin/env python3
"""Checks the built home map against what the map's code looks up: the scene file's layers and
node names in their order, the buildings' tap rectangles, the building rigs' animations (and that
the chained ones meet), the fixed pictures, the gift skeletons and the particles.

    /usr/bin/python3 art/tests/test_map.py [ASSET_DIR]     (default build/assets)
"""
import json
import os
import sys
import unittest

ART = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, ART)

from PIL import Image  # noqa: E402

from kit.poser import Rig  # noqa: E402

import built  # noqa: E402
from built import path, walk, kids as children  # noqa: E402

ASSETS = built.ASSETS
SCENE = "game/json/P032_main.json"
BUILDINGS = ["food_Layer", "wash_Layer", "makeup_Layer", "dress_Layer", "gamerun_Layer", "gamedig_Layer",
             "gamejump_Layer", "show_Layer", "room_Layer"]
ANIMATIONS = ["aniAppear00", "aniAppear", "aniIdle01", "aniIdle02"]
FIXED = (["game/P032_main/star_bar_on.png", "game/P032_main/star_bar_off.png", "game/common/gold.png", "game/common/reward.png",
          "game/word.png"] + [f"game/P032_main/head_icon/{d:02d}.png" for d in range(1, 7)]
         + [f"game/P032_main/select/{n}.png" for n in ("button", "button_off", "small_room_0", "small_room_1")])
PARTICLES = [f"p032_{i:02d}" for i in range(1, 9)] + ["star", "P008_giftboom"]
# what the dog panel plays on its dogs: the idle, and the cheers after a choice
PANEL_ANIMATIONS = ["aniIdle", "aniHappy", "aniPose01", "aniPose02", "aniPose03", "aniShout", "aniShow01", "aniShow02",
                    "aniShow03"]


def close(a, b, eps=0.05):
    return all(abs(x - y) <= eps for x, y in zip(a, b))


class Map(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with open(path(SCENE)) as f:
            cls.doc = json.load(f)
        cls.root = cls.doc["Content"]["Content"]["ObjectData"]
        cls.nodes = {}
        for n in walk(cls.root):
            cls.nodes.setdefault(n["Name"], n)   # of two equal names the first wins

    def test_layers_in_order(self):
        order = [c["Name"] for c in self.root["Children"]]
        self.assertEqual(order[:2], ["scale_layer", "ui_layer"])
        self.assertEqual(set(order[2:5]), {"prompt", "dog_select", "reward_layer"})
        self.assertEqual(order[-1], "action_layer")
        s = self.nodes["scale_layer"]
        self.assertEqual((s["AnchorPoint"]["ScaleX"], s["AnchorPoint"]["ScaleY"], s["Position"]["X"], s["Position"]["Y"]), (0, 0, 0, 0))
        self.assertEqual((s["Scale"]["ScaleX"], s["Size"]["Y"]), (1, 768))
        self.assertGreater(s["Size"]["X"], 1363 + 130)
        self.assertIn("architecture_layer", [n["Name"] for n in walk(s)])
        ui = [n["Name"] for n in walk(self.nodes["ui_layer"])]
        for name in ("rategift", "backButton", "gold_layer", "bg", "gold", "number", "selectbutton", "head"):
            self.assertIn(name, ui)
        for name in ("gold_layer", "backButton"):
            a = self.nodes[name]["AnchorPoint"]
            self.assertEqual((a["ScaleX"], a["ScaleY"]), (0.5, 0.5))
        self.assertIn("head", children(self.nodes["selectbutton"]))

    def test_building_rectangles(self):
        width = self.nodes["scale_layer"]["Size"]["X"]
        arch = self.nodes["architecture_layer"]
        self.assertEqual((arch["Position"]["X"], arch["Position"]["Y"], arch["Scale"]["ScaleX"]), (0, 0, 1))
        rects = {}
        for name in BUILDINGS:
            n = self.nodes[name]
            self.assertEqual(n["ctype"], "LayerObjectData")
            self.assertEqual((n["Scale"]["ScaleX"], n["Scale"]["ScaleY"]), (1, 1))
            self.assertEqual((n["AnchorPoint"]["ScaleX"], n["AnchorPoint"]["ScaleY"]), (0, 0))
            x, y, w, h = n["Position"]["X"], n["Position"]["Y"], n["Size"]["X"], n["Size"]["Y"]
            self.assertLess(w, 1163)
            self.assertGreaterEqual(x, 165, name)
            self.assertLessEqual(x + w, width - 165, name)
            cx, cy = x + w / 2, y + h / 2
            self.assertTrue(341 <= cx <= width - 341 and 192 <= cy <= 576, f"{name} centre {cx}, {cy}")
            rects[name] = (x, y, x + w, y + h)
        names = sorted(rects)
        for i, a in enumerate(names):
            for b in names[i + 1:]:
                ra, rb = rects[a], rects[b]
                overlap = ra[0] < rb[2] and rb[0] < ra[2] and ra[1] < rb[3] and rb[1] < ra[3]
                self.assertFalse(overlap, f"{a} overlaps {b}")

    def test_building_rigs(self):
        for name in BUILDINGS:
            with self.subTest(building=name):
                room = children(self.nodes[name])["room"]
                self.assertEqual(room["ctype"], "ZQSpineObjectData")
                rig = Rig(path(room["JsonFile"]["Path"]))
                self.assertFalse(set(ANIMATIONS) - set(rig.animations))
                for a in ANIMATIONS:
                    self.assertGreater(rig.duration(a), 0)
                    self.assertNotIn("root", rig.animations[a].get("bones", {}))
                root = rig.bones[0]
                self.assertEqual(root["name"], "root")
                self.assertFalse({"x", "y", "rotation", "scaleX", "scaleY"} & set(root))
                # what code chains on completion meets: the end of each one is the start of the next
                start = rig.pose("aniIdle01", 0)[0]
                for a in ("aniAppear", "aniIdle01", "aniIdle02"):
                    end = rig.pose(a, rig.duration(a))[0]
                    for bone in start:
                        self.assertTrue(close(start[bone], end[bone]), f"{a} ends off rest at {bone}")
                hidden = rig.pose("aniAppear00", 0)[0]["base"]
                self.assertTrue(close(hidden[:2] + hidden[3:5], (0, 0, 0, 0)))
                self.assertTrue(close(rig.pose("aniAppear", 0)[0]["base"], hidden))
        show = children(self.nodes["show_Layer"])
        self.assertTrue({"architecture", "_lock", "star"} <= set(show))
        self.assertTrue(show["_lock"].get("VisibleForFrame", True))
        star = children(show["star"])
        self.assertEqual(star["star_num"]["ctype"], "TextObjectData")
        self.assertEqual(star["frame"]["FileData"]["Path"], "game/P032_main/star_bar_off.png")

    def test_windows_boards_and_panel(self):
        for name, kids in (("prompt", ["text", "text_limited", "buttonYes", "buttonNo"]),
                           ("reward_layer", [f"day{d:02d}" for d in range(1, 8)])):
            n = self.nodes[name]
            self.assertTrue(n.get("VisibleForFrame", True))
            self.assertEqual((n["AnchorPoint"]["ScaleX"], n["AnchorPoint"]["ScaleY"]), (0.5, 0.5))
            self.assertNotEqual(n["Scale"]["ScaleX"], 0)
            self.assertFalse(set(kids) - set(children(n)), name)
        for d in range(1, 8):
            self.assertFalse({"day", "ico", "glod", "get"} - set(children(self.nodes[f"day{d:02d}"])))
        slots = [c for c in self.nodes["dog_select"]["Children"] if "dog" in c["Name"]]
        self.assertEqual([int(c["Name"].split("_", 1)[1]) for c in slots], [1, 2, 3, 4, 5, 6])
        for c in slots:
            kids = children(c)
            self.assertFalse({"dog", "button", "room"} - set(kids))
            self.assertEqual(kids["dog"]["ctype"], "ZQSpineObjectData")
            # a place only: the panel builds its dog while it is open
            self.assertTrue(kids["dog"].get("LayoutOnly"), c["Name"])
            self.assertEqual(kids["dog"]["Skin"], f"dog{int(c['Name'][4:]):02d}")
        for c in slots:
            dog = children(c)["dog"]
            with open(path(dog["JsonFile"]["Path"])) as f:
                rig = json.load(f)
            self.assertFalse(set(PANEL_ANIMATIONS) - set(rig["animations"]), c["Name"])
            # the panel closes when the chosen dog's first cheer ends
            self.assertGreater(Rig(path(dog["JsonFile"]["Path"])).duration("aniHappy"), 0, c["Name"])
            skins = rig["skins"] if isinstance(rig["skins"], dict) else {k["name"]: k for k in rig["skins"]}
            self.assertIn(dog["Skin"], skins)
        rate = Rig(path(self.nodes["rategift"]["JsonFile"]["Path"]))
        self.assertIn("aniIdle", rate.animations)
        self.assertIn("close", [b["name"] for b in rate.bones])
        reward = next(s for s in rate.slots if s["name"] == "reward")
        self.assertEqual(rate.default["reward"][reward["attachment"]].get("type", "region"), "region")
        for a in rate.animations.values():
            self.assertNotIn("reward", a.get("slots", {}))
        self.assertTrue({"close", "box"} <= set(children(self.nodes["rategift"])))
        gift = Rig(path("game/skeleton/P008_show/gift.json"), "gift_1")
        self.assertIn("aniOpen", gift.animations)
        self.assertTrue(gift.skin)

    def test_every_file_exists(self):
        files = set(FIXED)
        for n in walk(self.root):
            for key in ("FileData", "JsonFile"):
                if n.get(key, {}).get("Path"):
                    files.add(n[key]["Path"])
            if n["ctype"] == "ZQSpineObjectData":
                files.add(n["JsonFile"]["Path"].replace(".json", ".atlas"))
        missing = sorted(f for f in files if not os.path.isfile(path(f)))
        self.assertEqual(missing, [])
        for f in files:
            if f.endswith(".png"):
                with Image.open(path(f)) as img:
                    self.assertLessEqual(max(img.size), 2048, f)
        for n in walk(self.nodes["backdrop"]):
            if n["ctype"] == "SpriteObjectData":
                with Image.open(path(n["FileData"]["Path"])) as img:
                    self.assertEqual(img.convert("RGBA").getextrema()[3][0], 255, "backdrop tiles are opaque")

    def test_particles_end(self):
        for name in PARTICLES:
            with open(path(f"particles/{name}.plist")) as f:
                text = f.read()
            duration = float(text.split("<key>duration</key>")[1].split("<real>")[1].split("<")[0])
            self.assertGreater(duration, 0, name)

    def test_action_tags(self):
        tags = [n["ActionTag"] for n in walk(self.root) if n.get("ActionTag")]
        self.assertEqual(len(tags), len(set(tags)))
        timelines = self.doc["Content"]["Content"]["Animation"]["Timelines"]
        self.assertTrue({t["ActionTag"] for t in timelines} <= set(tags))


if __name__ == "__main__":
    ASSETS = built.take_asset_dir_argument()
    unittest.main()
