#!/usr/bin/env python3
"""Checks the built salon against what the grooming game's code looks up: the scene file's
named nodes and its fourteen animations, the prop boxes and their twelve items, the pictures by
file and size, the colour disk, the edit frame, the tuft rig with its skins, animations and tip
bone, the particles, and the hair styles (they leave the eyes free and keep off the ears).

    /usr/bin/python3 art/tests/test_salon.py [ASSET_DIR]     (default build/assets)
"""
import json
import os
import sys
import unittest

ART = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, ART)

import numpy as np  # noqa: E402
from PIL import Image  # noqa: E402

import built  # noqa: E402
from built import path, walk, kids  # noqa: E402

ASSETS = built.ASSETS
SCENE = "game/json/P003_makeup.json"
ROOT = "game/P003_makeup"
ANIMATIONS = ["Intro", "combIn", "pet_01", "hairStyleIn", "hairStyleout", "makerDown", "makerDup", "colorIn",
              "colorout", "brushIn", "brushout", "eyelashIn", "boxIn", "boxout"]
SKINS = ["dog01a", "dog02a", "dog03a", "dog04a", "dog05a", "dog06a", "dog01b", "dog04b", "dog06b"]


def picture(rel):
    with Image.open(path(rel)) as im:
        im.load()
        return im.copy()


class Salon(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with open(path(SCENE)) as f:
            doc = json.load(f)
        cls.content = doc["Content"]["Content"]
        cls.root = cls.content["ObjectData"]
        cls.nodes = {}
        for n in walk(cls.root):
            cls.nodes.setdefault(n["Name"], n)

    def test_named_nodes(self):
        top = kids(self.root)
        for name in ("bg", "pet_layer", "prop_layer", "hairstyle_layer", "haircolor_layer", "facedrawBar", "cooleyesBar",
                     "decorationBar", "box", "rater_layer"):
            self.assertIn(name, top)
        self.assertIn("pet", kids(top["pet_layer"]))
        props = kids(top["prop_layer"])
        for tool in ("comb", "eyelash"):
            self.assertEqual(set(kids(props[tool])), {"collision", "adsorbent"}, tool)
        style = kids(top["hairstyle_layer"])
        self.assertTrue({"hairmakerbg", "plist", "hairmaker"} <= set(style))
        self.assertTrue(all(c["ctype"] == "ParticleObjectData" for c in style["plist"]["Children"]))
        buttons = kids(kids(style["hairmaker"])["ScrollView"])
        self.assertEqual(len(buttons), 12)
        for n in range(1, 13):
            self.assertEqual(set(kids(buttons[f"hairstyle_button{n:02d}"])), {"ico", "fever", "button_a"})
        colour = kids(top["haircolor_layer"])
        self.assertEqual(kids(colour["disk_layer"])["tray"]["Position"], {"X": 0, "Y": 0}, "the disk turns about (0, 0)")
        self.assertTrue({"colorbrush", "collision", "adsorbent"} <= set(kids(colour["colorbrush_layer"])))
        rater = kids(top["rater_layer"])
        self.assertIn("icon", kids(rater["saying"]))
        self.assertIn("rater", rater)

    def test_prop_boxes(self):
        top = kids(self.root)
        for bar in ("facedrawBar", "cooleyesBar", "decorationBar"):
            parts = kids(top[bar])
            self.assertTrue({"box_down", "box_up", "ScrollView__Bar"} <= set(parts), bar)
            self.assertEqual(parts["box_up"]["Position"]["Y"] - parts["box_down"]["Position"]["Y"], 79, bar)
            scroll = parts["ScrollView__Bar"]
            self.assertEqual((scroll["Position"]["X"], scroll["Position"]["Y"]), (-65, -240), bar)
            items = scroll["Children"]
            self.assertEqual(len(items), 12, bar)
            for i, item in enumerate(items, 1):
                names = set(kids(item))
                self.assertTrue({"ico", "node", "fever"} <= names, bar)
                if bar == "cooleyesBar":
                    self.assertEqual(item["Name"], f"cooleyes{i:02d}")
                    self.assertIn("cabinetbg", names)
            tops = [item["Position"]["Y"] + item["Size"]["Y"] for item in items]
            self.assertLessEqual(tops[0], scroll["Size"]["Y"], "items hang from the top of the viewport")

    def test_animations(self):
        ranges = {a["Name"]: a for a in self.content["AnimationList"]}
        self.assertEqual(set(ranges), set(ANIMATIONS))
        keyed = {f["FrameIndex"] for t in self.content["Animation"]["Timelines"] for f in t["Frames"]}
        for a in ranges.values():
            self.assertGreater(a["EndIndex"], a["StartIndex"], a["Name"])
            self.assertIn(a["StartIndex"], keyed, a["Name"])
            self.assertIn(a["EndIndex"], keyed, a["Name"])
        tags = [n["ActionTag"] for n in walk(self.root) if n["ActionTag"]]
        self.assertEqual(len(tags), len(set(tags)))

    def test_every_picture_exists(self):
        for n in walk(self.root):
            image = n.get("FileData", {}).get("Path")
            if image:
                self.assertTrue(os.path.isfile(path(image)), image)
        files = ([f"{ROOT}/hairstyle/{f}.png" for f in ("a", "b", "hairmaker01s")]
                 + [f"{ROOT}/tool/{f}.png" for f in ("dashed", "big", "cx")]
                 + [f"{ROOT}/haircolor/colorbrush/{k}.png" for k in range(1, 13)])
        for i in range(1, 13):
            files += [f"{ROOT}/facedraw/facedraw{i:02d}.png", f"{ROOT}/facedraw/icon/{i:02d}.png",
                      f"{ROOT}/decoration/decoration{i:02d}.png", f"{ROOT}/decoration/icon/{i:02d}.png",
                      f"{ROOT}/hairstyle/hairstyle_s/hairstyle{i:02d}.png", f"{ROOT}/cooleyes/cooleye_{i:02d}.png"]
        for f in files:
            self.assertTrue(os.path.isfile(path(f)), f)

    def test_frame_fits_the_items(self):
        w, h = picture(f"{ROOT}/tool/dashed.png").size
        self.assertEqual((w, h), (189, 189))
        for i in range(1, 13):
            for f in (f"{ROOT}/facedraw/facedraw{i:02d}.png", f"{ROOT}/decoration/decoration{i:02d}.png"):
                iw, ih = picture(f).size
                self.assertLessEqual(max(iw, ih), 189, f)

    def test_items_differ(self):
        for family in ("facedraw/facedraw", "decoration/decoration"):
            pics = {picture(f"{ROOT}/{family}{i:02d}.png").tobytes() for i in range(1, 13)}
            self.assertGreaterEqual(len(pics), 8, family)

    def test_tuft_rig(self):
        with open(path("game/skeleton/P003_makeup/roma.json")) as f:
            rig = json.load(f)
        self.assertEqual({s["name"] for s in rig["skins"]}, set(SKINS))
        self.assertTrue({"aniIdle", "aniAct"} <= set(rig["animations"]))
        self.assertIn("bone4", {b["name"] for b in rig["bones"]})
        self.assertTrue(os.path.isfile(path("game/skeleton/P003_makeup/roma.atlas")))

    def test_particles(self):
        for skin in SKINS:
            self.assertTrue(os.path.isfile(path(f"particles/P003_{skin}.plist")), skin)
        for n in walk(self.root):
            if n["ctype"] == "ParticleObjectData":
                self.assertTrue(os.path.isfile(path(n["FileData"]["Path"])), n["Name"])
        self.assertTrue(os.path.isfile(path("particles/com_change02.plist")))

    def test_hair_styles_leave_the_eyes_free(self):
        # The hair picture is 601 x 529 centred on the bone "hair", 110 sketch units above the face
        # centre; 0.82 pixels a unit.
        for i in range(1, 13):
            a = np.asarray(picture(f"game/skeleton/dog/colthes/hair/clothes{i:02d}_hair.png"))[:, :, 3]
            h, w = a.shape
            cy = h / 2 + 110 * 0.82  # the face centre, rows down
            eye_row = int(cy - 70 * 0.82)
            band = a[max(0, eye_row):, int(w / 2 - 190 * 0.82):int(w / 2 + 190 * 0.82)]
            self.assertEqual(int((band > 0).sum()), 0, f"style {i} covers the eyes")
            self.assertGreater(int((a > 0).sum()), 3000, f"style {i} is nearly empty")


if __name__ == "__main__":
    ASSETS = built.take_asset_dir_argument()
    unittest.main()
