#!/usr/bin/env python3
"""Checks the built dog's room against what the room's code looks up: the scene file's layers in
their order, the bar's pages, tabs and items, the tips window, every picture that the scene file
and the room props table name, one wall picture per wall child for each wallpaper, and the props'
sizes (a tapped prop lands in the middle of the room and must stay above the throw-away line).

    /usr/bin/python3 art/tests/test_room.py [ASSET_DIR]     (default build/assets)
"""
import json
import os
import sys
import unittest
import xml.etree.ElementTree as ET

ART = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, ART)

from PIL import Image  # noqa: E402

import built  # noqa: E402
from built import path, walk, kids as children  # noqa: E402

ASSETS = built.ASSETS
SCENE = "game/json/P009_room.json"
COUNTS = [8, 8, 8, 6, 20]
BAR = "game/P009_room/bar"


class Room(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with open(path(SCENE)) as f:
            cls.doc = json.load(f)
        cls.root = cls.doc["Content"]["Content"]["ObjectData"]
        cls.order = [n["Name"] for n in walk(cls.root)]
        cls.rows = ET.parse(path("configXml/P009PropFile.xml")).getroot().findall("row")

    def find(self, name):
        return next(n for n in walk(self.root) if n["Name"] == name)

    def test_layers_in_order(self):
        top = [c["Name"] for c in self.root["Children"]]
        wanted = ["bg", "propLayer", "particleLayer", "slide_layer", "cloneNodeLayer", "popup"]
        self.assertEqual([n for n in top if n in wanted], wanted)
        self.assertIn("pet", self.order)
        # the wall registers before the bar's own "bg"
        self.assertEqual(self.find("bg")["ctype"], "LayerObjectData")
        prop = self.find("propLayer")
        self.assertEqual(prop["Scale"], {"ScaleX": 1, "ScaleY": 1})
        self.assertEqual(prop["RotationSkewX"], 0)

    def test_bar(self):
        slide = self.find("slide_layer")
        self.assertEqual(slide["AnchorPoint"], {"ScaleX": 0, "ScaleY": 0})
        parts = children(slide)
        for name in ("left", "right", "UpDown", "bar", "button_Layer"):
            self.assertIn(name, parts)
        self.assertIn("icon", children(parts["UpDown"]))
        bg = children(parts["bar"])["bg"]
        self.assertTrue(120 <= bg["Size"]["Y"] <= 180)
        tabs = children(parts["button_Layer"])
        for p in range(1, 6):
            self.assertIn("new", children(tabs[f"button_{p:02d}"]))
        # the button rests on the bar's top, so that a lowered bar leaves it at the screen bottom
        ud = parts["UpDown"]
        self.assertGreaterEqual(ud["Position"]["Y"] - ud["Size"]["Y"] / 2, bg["Size"]["Y"] - 40)
        for p, count in enumerate(COUNTS, 1):
            sv = parts[f"items_{p:02d}"]
            self.assertEqual(sv["ctype"], "ScrollViewObjectData")
            items = sv["Children"]
            self.assertEqual(len(items), count)
            xs = [i["Position"]["X"] for i in items]
            self.assertEqual(xs, sorted(xs))
            for it in items:
                self.assertEqual(set(children(it)), {"icon", "new"})
                self.assertEqual(children(it)["icon"]["FileData"]["Path"],
                                 self.rows[sum(COUNTS[:p - 1]) + items.index(it)].get("iconFile"))
        last = parts["items_05"]["Children"][-1]
        self.assertGreater(last["Position"]["X"] + last["Size"]["X"], 1363)

    def test_popup(self):
        pop = self.find("popup")
        self.assertTrue(pop["VisibleForFrame"])
        self.assertEqual(pop["AnchorPoint"], {"ScaleX": 0.5, "ScaleY": 0.5})
        self.assertTrue({"ok", "back", "text", "text_limited"} <= set(children(pop)))

    def test_every_picture_exists(self):
        for node in walk(self.root):
            p = node.get("FileData", {}).get("Path")
            if p:
                self.assertTrue(os.path.exists(path(p)), p)
        for suffix in ("black", "up", "down"):
            self.assertTrue(os.path.exists(path(f"{BAR}/{suffix}.png")))
        for p in range(1, 6):
            for s in (0, 1):
                self.assertTrue(os.path.exists(path(f"{BAR}/sign/{p:02d}_{s}.png")))

    def test_props_table_and_wallpapers(self):
        self.assertEqual(len(self.rows), 50)
        walls = [c["Name"] for c in self.find("bg")["Children"]]
        self.assertEqual(walls, [f"bg{i:02d}" for i in range(1, len(walls) + 1)])
        limit = 0.3 * self.find("slide_layer")["Size"]["Y"]
        for row in self.rows:
            self.assertTrue(os.path.exists(path(row.get("iconFile"))), row.get("iconFile"))
            self.assertTrue(os.path.exists(path(row.get("propFile"))), row.get("propFile"))
            if row.get("Key").startswith("004_"):
                item = int(row.get("Key")[-3:])
                for i in range(1, len(walls) + 1):
                    self.assertTrue(os.path.exists(path(f"game/P009_room/items/04_paper/Prop/{item:02d}/bg_{i:02d}.png")))
                continue
            w, h = Image.open(path(row.get("propFile"))).size
            self.assertLess(h * 1.5, 768, row.get("propFile"))
            self.assertLess(w * 1.5, 1363, row.get("propFile"))
            self.assertGreater(768 / 2 - h / 2, limit, row.get("propFile"))

    def test_props_differ(self):
        seen = set()
        for row in self.rows:
            data = Image.open(path(row.get("iconFile"))).tobytes()
            self.assertNotIn(data, seen, row.get("iconFile"))
            seen.add(data)


if __name__ == "__main__":
    ASSETS = built.take_asset_dir_argument()
    unittest.main()
