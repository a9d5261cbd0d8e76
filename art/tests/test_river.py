#!/usr/bin/env python3
"""Checks the built river of the jumping game against what its code looks up: every node of the
scene file by name, the pictures the code and the scene file name, the skeletons with their
animations, slots, skins and the cannon's shot event, the three levels (one for each course end,
with speeds that let the dog run up the belt) and the two flight paths.

    /usr/bin/python3 art/tests/test_river.py [ASSET_DIR]     (default build/assets)
"""
import json
import os
import plistlib
import sys
import unittest

ART = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, ART)

from PIL import Image  # noqa: E402

import built  # noqa: E402
from built import path, walk  # noqa: E402

ASSETS = built.ASSETS
SCENE = "game/json/P007_gamejump.json"
ROOT = "game/P007_gamejump"
SK = "game/skeleton/P007_gamejump"
NODES = ["active", "stake", "stick_start1", "stick_end1", "stick_start2", "stick_end2", "start", "save1", "stick1",
         "stick2", "pipeline1_anm", "bglu1", "bglu2", "bglu3", "bgrd1", "bgrd2", "bgrd3", "BG8_1", "beginJumpErea",
         "endJumpErea", "beyondErear", "slideEndArea1", "slideBeginPos1", "container1", "convery1", "converya",
         "converyb", "slide1", "slideB_28", "endStepa", "cannon_bar", "bar1", "settlement"]
PICTURES = ["level/stepa.png", "level/stepb.png", "level/stepc.png", "level/stepclight.png", "level/stepcmask.png",
            "level/stepaMesh.png", "level/stepd.png", "level/stepdlight.png", "level/stepS.png", "level/save2.png",
            "level/conveyora1.png", "level/conveyorb.png", "hand02.png", "hint1.png", "ui/bar2.png"]
RIGS = {
    "pet_back": ["aniIdle", "aniRun", "aniJump", "aniHit", "aniBehit", "aniGo"],
    "wave_s": ["aniIdle", "aniAct"], "wave_l": ["aniIdle", "aniAct"], "waterbloom": ["aniAct"],
    "conduit": ["aniReady", "aniAct", "aniIdle"], "cannon1": ["aniCannon"], "cannon2": ["aniCannon"],
}
KEYS = ["Game_StepNum", "Game_OverType", "WaterPipe_Step", "LR_Stake", "UpDow_LRStake", "UpDow_LRStake_TopToDown",
        "LR_Stick", "Save_Step", "UpDown_Step", "Stake_Speed", "Stick_Speed", "LRStake_Speed", "Pass_Speed",
        "WaterPile_RockTime", "WaterPile_ContinueTime", "WaterPile_IntervalDelay"]
LISTS = ["WaterPipe_Step", "LR_Stake", "UpDow_LRStake", "UpDow_LRStake_TopToDown", "LR_Stick", "Save_Step", "UpDown_Step"]


def steps(text):
    out = []
    for r in filter(None, text.split(":")):
        a, b = r.split("-")
        out += range(int(a), int(b) + 1)
    return out


def anim_length(anim):
    times = [k["time"] for tl in anim.get("bones", {}).values() for keys in tl.values() for k in keys]
    times += [k["time"] for tl in anim.get("slots", {}).values() for keys in tl.values() for k in keys]
    times += [e["time"] for e in anim.get("events", [])]
    return max(times + [0])


class River(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with open(path(SCENE)) as f:
            cls.root = json.load(f)["Content"]["Content"]["ObjectData"]
        cls.nodes = {}
        for n in walk(cls.root):
            cls.nodes.setdefault(n["Name"], n)

    def test_named_nodes_and_their_pictures(self):
        for name in NODES:
            self.assertIn(name, self.nodes, name)
        for n in walk(self.root):
            if "FileData" in n:
                self.assertTrue(os.path.exists(path(n["FileData"]["Path"])), n["FileData"]["Path"])
            if "JsonFile" in n:
                self.assertTrue(os.path.exists(path(n["JsonFile"]["Path"])), n["JsonFile"]["Path"])
        for p in PICTURES:
            self.assertTrue(os.path.exists(path(f"{ROOT}/{p}")), p)
        stake = self.nodes["stake"]
        self.assertEqual((stake["Position"]["X"], stake["Position"]["Y"]), (0, 0), "the course starts at the origin")
        self.assertEqual((stake["Scale"]["ScaleX"], stake["Scale"]["ScaleY"]), (1, 1))
        for area in ("beginJumpErea", "endJumpErea", "beyondErear", "slideEndArea1"):
            self.assertEqual(self.nodes[area]["RotationSkewX"], 0, area)
        from common import settlement
        settlement.check(self, self.root, 2)

    def test_stone_sizes(self):
        for name, size in (("stepa", (163, 263)), ("stepb", (163, 263)), ("stepd", (163, 263)), ("stepc", (163, 343))):
            self.assertEqual(Image.open(path(f"{ROOT}/level/{name}.png")).size, size, name)

    def test_rigs(self):
        for name, anims in RIGS.items():
            with open(path(f"{SK}/{name}/{name}.json")) as f:
                sk = json.load(f)
            self.assertTrue(os.path.exists(path(f"{SK}/{name}/{name}.atlas")), name)
            for a in anims:
                self.assertIn(a, sk["animations"], f"{name} {a}")
                self.assertGreater(anim_length(sk["animations"][a]), 0, f"{name} {a}")
        with open(path(f"{SK}/pet_back/pet_back.json")) as f:
            pet = json.load(f)
        skins = {s["name"] for s in pet["skins"]}
        self.assertTrue({f"pet{n:02d}" for n in range(1, 7)} <= skins)
        self.assertIn("yinying", [s["name"] for s in pet["slots"]])
        with open(path(f"{SK}/conduit/conduit.json")) as f:
            self.assertIn("1/20001", [s["name"] for s in json.load(f)["slots"]])
        with open(path(f"{SK}/cannon1/cannon1.json")) as f:
            shot = json.load(f)["animations"]["aniCannon"]
        self.assertIn("Emitter", [e["name"] for e in shot.get("events", [])], "without it the cannon never fires")

    def test_levels(self):
        ends = set()
        kinds = set()
        for n in (1, 2, 3):
            with open(path(f"{ROOT}/p014config{n}.plist"), "rb") as f:
                level = plistlib.load(f)
            for key in KEYS:
                self.assertIn(key, level, f"level {n} {key}")
            ends.add(level["Game_OverType"])
            self.assertGreater(level["Stake_Speed"], level["Pass_Speed"], "the belt can be run up")
            count = level["Game_StepNum"]
            for key in LISTS:
                listed = steps(level[key])
                if listed:
                    kinds.add(key)
                for s in listed:
                    self.assertTrue(2 <= s <= count, f"level {n} {key} {s}")
        self.assertEqual(ends, {5, 7, 8})
        self.assertEqual(kinds, set(LISTS), "between them the levels hold every kind of step")

    def test_paths(self):
        for name, count in (("p014slide", 1), ("p014cannon", 3)):
            with open(path(f"{ROOT}/{name}.plist"), "rb") as f:
                p = plistlib.load(f)
            self.assertEqual(len(p["curves"]), count, name)
            for c in p["curves"]:
                for i in c.split(","):
                    self.assertLess(int(i), len(p["points"]))


if __name__ == "__main__":
    ASSETS = built.take_asset_dir_argument()
    unittest.main()
