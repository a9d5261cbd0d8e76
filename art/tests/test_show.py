#!/usr/bin/env python3
"""Checks the built dog show against what its code looks up: the scene file's stages, nodes and
timelines, the frame and bar geometry the code relies on, every picture it names, the three
skeletons' animations, and the shared dog pictures that its draws can reach.

    /usr/bin/python3 art/tests/test_show.py [ASSET_DIR]     (default build/assets)
"""
import json
import os
import sys
import unittest

ART = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, ART)

from PIL import Image  # noqa: E402

import built  # noqa: E402
from built import path, walk, kids, pos  # noqa: E402

ASSETS = built.ASSETS
SCENE = "game/json/P008_show.json"
ROOT = "game/P008_show"
W, H = 1363, 768


def skeleton(rel):
    with open(path(rel)) as f:
        return json.load(f)


class Show(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with open(path(SCENE)) as f:
            content = json.load(f)["Content"]["Content"]
        cls.root = content["ObjectData"]
        cls.ranges = {r["Name"]: r for r in content["AnimationList"]}
        cls.top = kids(cls.root)

    def test_stages_and_their_nodes(self):
        self.assertEqual(list(self.top), ["1", "2", "3", "settlement", "get_layer"])
        one = kids(self.top["1"])
        for name in ("bg", "pet_layer", "framelayer01", "framelayer02", "time", "quantity"):
            self.assertIn(name, one)
        self.assertIn("pet", kids(one["pet_layer"]))
        self.assertEqual(set(kids(one["time"])) >= {"01", "02", "back"}, True)
        self.assertEqual(set(kids(one["quantity"])) >= {"quantity_1", "a", "b"}, True)
        for f in ("framelayer01", "framelayer02"):
            frame = kids(one[f])
            self.assertEqual(set(frame) >= {"frame", "camera", "bubble"}, True, f)
            self.assertIn("icon", kids(frame["bubble"]))
            self.assertEqual(one[f]["ctype"], "LayerObjectData")
        two = kids(self.top["2"])
        bg = kids(two["bg"])
        for name in ("rate_l", "rate_r", "light_l", "light_r"):
            self.assertIn(name, bg)
        for rate in ("rate_l", "rate_r"):
            self.assertEqual(set(kids(bg[rate])) >= {"bar", "heart"}, True)
        self.assertEqual(set(kids(two["pet_layer"])), {"pet01", "pet02"})
        ui = kids(two["ui_Layer"])
        self.assertEqual(set(ui) >= {"bar", "button_l", "button_r"}, True)
        self.assertEqual({f"l_{i:02d}" for i in range(1, 6)} <= set(kids(ui["bar"])), True)
        three = kids(self.top["3"])
        for k in (1, 2, 3):
            self.assertEqual(set(kids(three[f"rater_{k:02d}"])) >= {"dialog", "sign", "judge"}, True)
            self.assertIn(f"button_{k:02d}", kids(three["bg"]))
            self.assertIn("score", kids(kids(three["bg"])[f"light_{k:02d}"]))
        self.assertEqual(set(kids(three["picNum"])) >= {"sign", "Num", "judge"}, True)
        podium = kids(self.top["settlement"])
        for i in (1, 2, 3):
            column = kids(podium[f"pet{i:02d}"])
            self.assertEqual(set(column) >= {"score", "data_bar", "pet_ico"}, True)
            self.assertIn("me", kids(column["pet_ico"]))
            self.assertEqual(podium[f"gift{i:02d}"]["ctype"], "ZQSpineObjectData")
        prize = kids(self.top["get_layer"])
        self.assertIn("sure", prize)
        self.assertIn("icon_01", kids(prize["01"]))
        self.assertEqual(set(kids(prize["02"])) >= {"icon_01", "icon_02"}, True)
        self.assertIn("num", kids(kids(prize["02"])["icon_02"]))
        for name in ("pet01_bg01", "bar_in", "button_in", "button_out"):
            self.assertIn(name, self.ranges)

    def test_geometry_the_code_relies_on(self):
        one = kids(self.top["1"])
        for name in ("1", "2", "3"):
            self.assertEqual(pos(self.top[name]), (0, 0), "stages are unmoved")
        frame = kids(one["framelayer01"])["frame"]
        self.assertTrue(352 <= frame["Size"]["X"] <= 454, "room for two frames beside each other")
        camera = kids(one["framelayer01"])["camera"]
        self.assertLessEqual(camera["Position"]["Y"] + camera["Size"]["Y"] / 2, 187, "the camera hides in the slide")
        scale = one["pet_layer"]["Scale"]["ScaleX"]
        self.assertTrue(0.3 <= scale <= 0.45)
        bar = kids(kids(kids(self.top["2"])["bg"])["rate_l"])["bar"]
        self.assertEqual(bar["Position"]["Y"], 22)
        self.assertEqual(bar["Size"]["Y"], 228)
        podium = self.top["settlement"]
        self.assertEqual((pos(podium)[0] + 433, pos(podium)[1] + 270), (W / 2, H / 2))

    def test_pictures(self):
        names = ["button/button_01.png", "button/button_02.png", "button/button_03.png", "UI/time_01.png",
                 "UI/frames.png", "UI/good_on.png", "UI/good_off.png", "UI/vote_finish_s.png", "UI/no.png",
                 "items/button_on.png", "items/light_on.png"] + [f"items/score/{i:02d}.png" for i in range(3, 11)]
        for name in names:
            self.assertTrue(os.path.isfile(path(f"{ROOT}/{name}")), name)
        for n in walk(self.root):
            if "FileData" in n and n["FileData"]["Path"].endswith(".png"):
                self.assertTrue(os.path.isfile(path(n["FileData"]["Path"])), n["FileData"]["Path"])
        for bg in ("studio", "stage", "jury", "podium"):
            with Image.open(path(f"{ROOT}/bg/{bg}.png")) as img:
                self.assertEqual(img.size, (1792, 768), bg)

    def test_skeletons(self):
        for rel, animations in (("game/skeleton/P008_show/bubble/bubble.json", {"aniIn"}),
                                ("game/skeleton/P008_show/heartbreak/heartbreak.json", {"aniAngry"}),
                                ("game/skeleton/P008_show/giftbox/giftbox.json", {"aniAct", "aniOpen"})):
            sk = skeleton(rel)
            self.assertTrue(animations <= set(sk["animations"]), rel)
        gift = skeleton("game/skeleton/P008_show/giftbox/giftbox.json")
        self.assertEqual({s["name"] for s in gift["skins"]}, {"gift_1", "gift_2", "gift_3"})
        dog = skeleton("game/skeleton/dog/dog01.json")
        for name in ("aniPose01", "aniPose02", "aniPose03", "aniShow03", "aniHappy", "aniCryBefore", "aniCrying", "aniRun"):
            self.assertIn(name, dog["animations"])
        for pose in ("aniPose01", "aniPose02", "aniPose03"):
            self.assertIn("takepho", [e["name"] for e in dog["animations"][pose].get("events", [])], pose)

    def test_shared_dog_pictures_the_draws_reach(self):
        dress = "game/skeleton/dog/colthes"
        for i in range(1, 13):
            self.assertTrue(os.path.isfile(path(f"{dress}/hair/clothes{i:02d}_hair.png")), i)
        for i in range(6, 19):
            self.assertTrue(os.path.isfile(path(f"{dress}/eyeballl/clothes{i:02d}_eyeballl.png")), i)
            if i < 18:
                self.assertTrue(os.path.isfile(path(f"{dress}/eyeballr/clothes{i:02d}_eyeballr.png")), i)
        for i in range(1, 22):
            for slot in ("hat", "glasses", "dress", "shoes01"):
                self.assertTrue(os.path.isfile(path(f"{dress}/{slot}/clothes{i:02d}_{slot}.png")), (slot, i))
        for dog in range(1, 7):
            for part in ("eye01", "eye02"):
                self.assertTrue(os.path.isfile(path(f"{dress}/{part}/clothes{dog * 2:02d}_1_{part}.png")), (dog, part))
            self.assertTrue(os.path.isfile(path(f"game/P032_main/head_icon/{dog:02d}.png")))


if __name__ == "__main__":
    ASSETS = built.take_asset_dir_argument()
    unittest.main()
