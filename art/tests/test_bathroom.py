#!/usr/bin/env python3
"""Checks the built bathroom against what the washing game's code looks up: the scene file's
nodes, the tools' grip and area children, the foam dots, the tub and its bubbles, the boxes and
their items, the perfume pictures and spots, the ten timelines, the rigs of the fleas and the
perfumes, the flea paths (within reach of the window's centre) and every particle and picture.

    /usr/bin/python3 art/tests/test_bathroom.py [ASSET_DIR]     (default build/assets)
"""
import json
import math
import os
import sys
import unittest
import xml.etree.ElementTree as ET

ART = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, ART)

from kit.poser import Rig  # noqa: E402

import built  # noqa: E402
from built import path, walk, kids, pos, scale  # noqa: E402

ASSETS = built.ASSETS
SCENE = "game/json/P002_wash.json"
TIMELINES = {"intro", "headIn", "ballIn", "boxIn", "boxOut", "brushIn", "towelIn", "drierIn", "BathIn", "BathOut"}
PARTICLES = (["com_correct", "p002_flea", "P002_jet", "P002_blower", "P002_popBoom", "P002_perjet"]
             + [f"P002_{k}{n:02d}" for k in ("wash", "ball", "per") for n in range(1, 7)])


class Bathroom(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with open(path(SCENE)) as f:
            cls.content = json.load(f)["Content"]["Content"]
        cls.root = cls.content["ObjectData"]
        cls.nodes = {}
        for n in walk(cls.root):
            cls.nodes.setdefault(n["Name"], n)

    def test_the_scene_layers_children(self):
        top = [c["Name"] for c in self.root["Children"]]
        for name in ("bg", "pet_layer", "prop_layer", "box", "popup__layer", "towel", "bathfoamBar", "perfumerBar",
                     "perfumer_Layer", "xianshi", "pop_layer"):
            self.assertIn(name, top)
        self.assertLess(top.index("pet_layer"), top.index("prop_layer"), "the tools are drawn over the dog")
        self.assertEqual(set(kids(self.nodes["xianshi"])) >= {"Text01", "Text02"}, True)
        self.assertEqual(kids(self.nodes["xianshi"])["Text02"]["LabelText"], "10")
        self.assertEqual(sorted(kids(self.nodes["pop_layer"])), [f"pop_pos{i:02d}" for i in range(1, 14)])
        self.assertIn("pipup_back", kids(self.nodes["popup__layer"]))
        self.assertEqual(pos(self.nodes["popup__layer"]), (685, 285), "the flea window sits on the reach centre")

    def test_tools(self):
        props = kids(self.nodes["prop_layer"])
        self.assertEqual(pos(self.nodes["prop_layer"]), (0, 0))
        for name, children in (("water", {"adsorbent", "collision", "particle_nd"}), ("washball", {"adsorbent"}),
                               ("brush", {"adsorbent"}), ("drier", {"adsorbent", "collision", "particle_nd"})):
            self.assertTrue(children <= set(kids(props[name])), name)
            self.assertEqual(scale(props[name]), (1, 1), f"{name} keeps the code's fixed areas at scale 1")
            self.assertGreater(pos(props[name])[0], 1363, f"{name} starts off screen")
        shower = kids(props["water"])["collision"]
        self.assertLess(shower["Position"]["Y"], -400, "the held shower's water reaches down to the dog")

    def test_foam_dots(self):
        for name, least in (("foam_head", 1), ("foam_body", 1)):
            dots = self.nodes[name]["Children"]
            self.assertGreaterEqual(len(dots), least)
            self.assertEqual(pos(self.nodes[name]), (0, 0), "dots are relative to the dog's origin")

    def test_tub(self):
        tub = kids(self.nodes["bathtub_layer"])
        back, front = kids(tub["bath_bac"]), tub["bath_fro"]["Children"]
        self.assertIn("bath", back)
        self.assertEqual({f"bubble_{i:02d}" for i in range(1, 25)} <= set(back), True)
        names = [c["Name"] for c in front]
        bubbles = [f"bubble_{i:02d}" for i in range(1, len(front))]
        self.assertEqual(sorted(n for n in names if n.startswith("bubble_")), bubbles,
                         "the front holds bubble_01 .. (n - 1) and one other child")

    def test_boxes_and_perfumes(self):
        for bar in ("bathfoamBar", "perfumerBar"):
            box = kids(self.nodes[bar])
            self.assertTrue({"box_up", "box_down", "ScrollView__Bar"} <= set(box))
            self.assertEqual(pos(box["box_up"]), (10, 265), "the lid is authored open")
            items = box["ScrollView__Bar"]["Children"]
            self.assertEqual(len(items), 6)
            for it in items:
                k = kids(it)
                self.assertEqual(pos(k["node"]), pos(k["ico"]))
                self.assertIn("number", kids(k["number_bar"]))
        per = kids(self.nodes["perfumer_Layer"])
        for n in range(1, 7):
            self.assertTrue({"collision", "shot", "items", "offset"} <= set(kids(per[f"per_{n:02d}"])))
        spots = kids(self.nodes["perfumer"])
        for i in range(1, 4):
            x, y = pos(spots[f"arrow{i}"])
            w, h = spots[f"arrow{i}"]["Size"]["X"], spots[f"arrow{i}"]["Size"]["Y"]
            self.assertGreater(w * h, 0)
            self.assertIn(f"arrow{i:02d}", spots)

    def test_timelines(self):
        ranges = {r["Name"]: (r["StartIndex"], r["EndIndex"]) for r in self.content["AnimationList"]}
        self.assertEqual(set(ranges), TIMELINES)
        keyed = {f["FrameIndex"] for t in self.content["Animation"]["Timelines"] for f in t["Frames"]}
        for name, (a, b) in ranges.items():
            self.assertIn(a, keyed, name)
            self.assertIn(b, keyed, name)

    def test_rigs(self):
        for n in range(1, 5):
            rig = Rig(path(f"game/skeleton/P002_wash/flea/flea{n:02d}.json"))
            self.assertTrue({"aniIdle", "aniBetouch"} <= set(rig.animations))
            self.assertIn("all", [b["name"] for b in rig.bones])
        for n in range(1, 7):
            rig = Rig(path(f"game/skeleton/P002_wash/perfumer/perfumer{n}.json"))
            self.assertTrue({"aniIdle", "aniAct"} <= set(rig.animations))
            self.assertIn("guadian", [b["name"] for b in rig.bones])

    def test_flea_paths_stay_in_reach(self):
        for k in range(1, 11):
            root = ET.parse(path(f"game/P002_wash/flea/{k:02d}.plist")).getroot()[0]
            items = list(root)
            table = items[items.index(next(e for e in items if e.text == "points")) + 1]
            curves = items[items.index(next(e for e in items if e.text == "curves")) + 1]
            self.assertGreaterEqual(len(curves), 1)
            for entry in table:
                for p in entry.text.split("|"):
                    x, y = (float(v) for v in p.strip("{}").split(","))
                    self.assertLess(math.hypot(x - 384, y - 384), 140, f"path {k}")

    def test_every_file_exists(self):
        files = {f"particles/{p}.plist" for p in PARTICLES} | {"game/P002_wash/bubble.png", "game/P002_wash/bathtub02.png"}
        files |= {f"game/P002_wash/pipup_back{n:02d}.png" for n in range(1, 7)}
        files |= {f"game/P002_wash/prop/bathfoam/bathfoam{n:02d}.png" for n in range(1, 7)}
        files |= {f"game/P002_wash/prop/pop/pop{n:02d}.png" for n in range(1, 7)}
        # the gels as prizes, for the gift box and the dog show
        files |= {f"game/P002_wash/prop/bathfoam/icon/{n}.png" for n in range(1, 7)}
        for n in walk(self.root):
            for key in ("FileData", "JsonFile", "FontResource"):
                if n.get(key, {}).get("Path"):
                    files.add(n[key]["Path"])
        self.assertEqual(sorted(f for f in files if not os.path.isfile(path(f))), [])
        for p in PARTICLES:
            with open(path(f"particles/{p}.plist")) as f:
                text = f.read()
            tex = text.split("<key>textureFileName</key>")[1].split("<string>")[1].split("<")[0]
            self.assertTrue(os.path.isfile(path(tex)), tex)


if __name__ == "__main__":
    ASSETS = built.take_asset_dir_argument()
    unittest.main()
