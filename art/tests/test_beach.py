#!/usr/bin/env python3
"""Checks the built beach against what the digging game's code looks up: the scene file's nodes
and timelines, the layout markers (every one of a known kind, at least one gem), the counters,
the tally's rows, the pictures and the two skeletons' animations and bones.

    /usr/bin/python3 art/tests/test_beach.py [ASSET_DIR]     (default build/assets)
"""
import json
import os
import sys
import unittest

ART = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, ART)

from PIL import Image  # noqa: E402

from kit.poser import Rig  # noqa: E402
from common import settlement  # noqa: E402

import built  # noqa: E402
from built import path, walk, kids  # noqa: E402

ASSETS = built.ASSETS
SCENE = "game/json/p006_gamedig.json"
ROOT = "game/p006_gamedig"


class Beach(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with open(path(SCENE)) as f:
            content = json.load(f)["Content"]["Content"]
        cls.root = content["ObjectData"]
        cls.ranges = {r["Name"]: r for r in content["AnimationList"]}
        cls.nodes = {}
        for n in walk(cls.root):
            cls.nodes.setdefault(n["Name"], n)

    def test_named_nodes(self):
        for name in ("petly", "pet", "black", "particle", "prop", "distribution01", "ui", "all__layer", "settlement",
                     "clock-5", "timesup", "plist_Layer"):
            self.assertIn(name, self.nodes, name)
        self.assertEqual(list(kids(self.nodes["petly"])), ["pet", "black"])
        self.assertIn("fnt", kids(self.nodes["all__layer"]))
        self.assertEqual(self.nodes["black"]["ctype"], "ZQSpineObjectData")
        self.assertTrue(all(c["ctype"] == "ParticleObjectData" for c in self.nodes["plist_Layer"]["Children"]))
        self.assertIn("pet", self.ranges)
        self.assertIn("timesup", self.ranges)

    def test_markers_are_of_known_kinds_with_gems(self):
        names = [c["Name"] for c in self.nodes["distribution01"]["Children"]]
        kinds = [next((k for k in ("dia", "red", "boom", "bag") if k in n), None) for n in names]
        self.assertNotIn(None, kinds)
        self.assertTrue(any(k in ("dia", "red", "bag") for k in kinds))
        self.assertIn("boom", kinds)

    def test_counters(self):
        counters = kids(self.nodes["ui"])
        for kind in ("dia", "red", "bag"):
            layer = counters[f"ui_{kind}"]
            self.assertEqual(layer["ctype"], "LayerObjectData")
            self.assertEqual(set(kids(layer)), {"fnt", f"{kind}_bg"})
        settlement.check(self, self.root, 4)

    def test_pictures(self):
        for rel in ([f"{ROOT}/gemstone/{g}.png" for g in ("dia", "red", "bag")]
                    + [f"{ROOT}/sanddune/sanddune{i:02d}.png" for i in (1, 2, 3)]
                    + ["game/common/teachMask.png", "particles/P006_dig.plist", "particles/P006_sand.plist"]):
            self.assertTrue(os.path.exists(path(rel)), rel)
        for n in walk(self.root):
            if "FileData" in n and n["FileData"].get("Path"):
                self.assertTrue(os.path.exists(path(n["FileData"]["Path"])), n["FileData"]["Path"])
        # the backdrop covers the whole design area
        self.assertGreaterEqual(Image.open(path(f"{ROOT}/background.png")).size, (1363, 768))

    def test_skeletons(self):
        bomb = Rig(path("game/skeleton/P006_gamedig/boomer/boomer.json"))
        self.assertIn("aniBoom", bomb.animations)
        self.assertGreater(bomb.duration("aniBoom"), 0.25, "the blast sound comes 0.25 s in")
        black = Rig(path("game/skeleton/P006_gamedig/black/black.json"))
        for anim in ("aniBoom", "aniIdle"):
            self.assertIn(anim, black.animations)
        for n in range(1, 7):
            dog = Rig(path(f"game/skeleton/dog/dog{n:02d}.json"))
            for anim in ("aniRun", "aniDig01", "aniDig02", "aniDig03", "aniHappy", "aniScare"):
                self.assertIn(anim, dog.animations)
            self.assertIn("bizi", [b["name"] for b in dog.bones])

    def test_sooty_dog_takes_each_dogs_shape(self):
        # The code picks the skin "dogNN" of the dog that plays: each one must dress every slot's
        # setup attachment from the atlas, in its own pictures (dogs with floppy and pricked ears).
        with open(path("game/skeleton/P006_gamedig/black/black.json")) as f:
            data = json.load(f)
        from kit import atlas
        _, regions = atlas.read(path("game/skeleton/P006_gamedig/black/black.atlas"))
        skins = {s["name"]: s["attachments"] for s in data["skins"]}
        looks = set()
        for n in range(1, 7):
            skin = skins[f"dog{n:02d}"]
            for slot in data["slots"]:
                if "attachment" not in slot:
                    continue
                att = skin.get(slot["name"], {}).get(slot["attachment"])
                self.assertIsNotNone(att, (n, slot["name"]))
                self.assertIn(att.get("path", slot["attachment"]), regions, (n, slot["name"]))
            looks.add(json.dumps([skin[s]["ear_" + s[-1]]["path"] for s in ("ear_back_l", "ear_front_l")] + [skin["headfur"]["headfur"]["path"]]))
        self.assertEqual(len(looks), 6, "six dogs, six shapes")


if __name__ == "__main__":
    ASSETS = built.take_asset_dir_argument()
    unittest.main()
