#!/usr/bin/env python3
"""Checks the built dog rigs against what the game's code relies on: the bones, slots, skins,
animations and events it looks up by name, and the boxes and pictures it swaps in.

    /usr/bin/python3 art/tests/test_dogs.py [ASSET_DIR]     (default build/assets)
"""
import json
import math
import os
import sys
import unittest

ART = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, ART)

from PIL import Image  # noqa: E402

from kit import atlas  # noqa: E402
from kit.poser import Rig  # noqa: E402

ASSETS = os.environ.get("FENNORY_ASSET_DIR", os.path.join(os.path.dirname(ART), "build", "assets"))
DOGS = os.path.join(ASSETS, "game/skeleton/dog")
COLTHES = os.path.join(DOGS, "colthes")

BONES = ["root", "head", "glasses", "zui", "bizi", "st", "p2", "hair", "eyeballl", "eyeballr",
         "roma_01", "roma_02", "roma_03", "roma_04", "roma_05"]
DRESS = ["hat", "glasses", "dress", "leg01", "leg02", "leg03", "shoes01", "shoes02", "shoes03", "shoes04"]
WET = ["wet_a1", "wet_b1", "wet_a2", "wet_b2", "f_l_wet", "wet_b3", "f_r_wet", "wet_b4"]
SLOTS = DRESS + ["hair", "eyeballl", "eyeballr", "eye01", "eye02", "tishi01", "tishi02", "cover", "cover2"] + WET + ["yy"]
ANIMATIONS = ["aniIdle", "aniIdle0", "aniRun", "aniHunger", "aniMouth", "aniChew", "aniThink01", "aniThink02",
              "aniBehold", "aniHappy", "aniDig01", "aniDig02", "aniDig03", "aniScare", "aniPose01", "aniPose02",
              "aniPose03", "aniShout", "aniShow01", "aniShow02", "aniShow03", "aniCryBefore", "aniCrying"]


def load(n):
    with open(os.path.join(DOGS, f"dog{n:02d}.json")) as f:
        return json.load(f)


def setup_attachment(data, slot_name):
    slot = next(s for s in data["slots"] if s["name"] == slot_name)
    skin = next(s for s in data["skins"] if s["name"] == "default")["attachments"]
    return slot, skin.get(slot_name, {}).get(slot.get("attachment"))


class EveryDog(unittest.TestCase):
    def setUp(self):
        self.dogs = {n: load(n) for n in range(1, 7)}

    def test_names_the_code_looks_up(self):
        self.assertEqual(len(SLOTS), 28)
        for n, data in self.dogs.items():
            with self.subTest(dog=n):
                bones = {b["name"] for b in data["bones"]}
                slots = {s["name"] for s in data["slots"]}
                self.assertFalse(set(BONES) - bones)
                self.assertFalse(set(SLOTS) - slots)
                self.assertFalse(set(ANIMATIONS) - set(data["animations"]))
                self.assertTrue({"takepho", "eye01", "eye02"} <= set(data["events"]))
                self.assertTrue(data["skeleton"]["spine"].startswith("3.8"))

    def test_skins_show_this_dog_whatever_name_is_asked(self):
        for n, data in self.dogs.items():
            skins = {s["name"]: s["attachments"] for s in data["skins"]}
            with self.subTest(dog=n):
                self.assertIn(f"dog{n:02d}", skins)
                if "dog01" in skins:
                    self.assertEqual(skins["dog01"], skins[f"dog{n:02d}"])

    def test_root_stays_at_the_origin_and_is_never_keyed(self):
        for n, data in self.dogs.items():
            root = data["bones"][0]
            self.assertEqual(root, {"name": "root"})
            for name, anim in data["animations"].items():
                self.assertNotIn("root", anim.get("bones", {}), (n, name))

    def test_code_slots_have_region_setups_that_no_animation_keys(self):
        for n, data in self.dogs.items():
            for slot_name in SLOTS:
                slot, att = setup_attachment(data, slot_name)
                with self.subTest(dog=n, slot=slot_name):
                    self.assertIsNotNone(att)
                    self.assertEqual(att["type"], "region")
                    alpha = slot.get("color", "ffffffff")[6:]
                    self.assertEqual(alpha, "00" if slot_name in WET else "ff")
            for name, anim in data["animations"].items():
                self.assertFalse(set(anim.get("slots", {})) & set(SLOTS), (n, name))

    def test_boxes_are_shared_by_all_dogs(self):
        def boxes(data):
            out = {}
            for s in DRESS + ["hair", "cover", "cover2", "eyeballl", "eyeballr", "eye01", "eye02"]:
                slot, att = setup_attachment(data, s)
                out[s] = (slot["bone"], att["x"], att["y"], att["width"], att["height"])
            return out
        first = boxes(self.dogs[1])
        self.assertEqual(first["hair"][0], "hair")
        self.assertEqual(first["hair"][3:], (601, 529))
        for n in range(2, 7):
            self.assertEqual(boxes(self.dogs[n]), first, n)

    def test_grooming_geometry(self):
        rig = Rig(os.path.join(DOGS, "dog01.json"), "dog01")
        world = {b: rig.bone_world(b) for b in ("head", "glasses", "eyeballl", "eyeballr", "hair")}
        eyes = math.dist(world["eyeballl"], world["eyeballr"])
        self.assertTrue(85 < eyes < 220, eyes)
        gap = abs(world["head"][1] - world["glasses"][1])
        self.assertTrue(45 <= gap and gap + 15 <= 204, gap)
        for s in ("cover", "cover2"):
            slot, att = setup_attachment(rig.data, s)
            self.assertEqual(slot["bone"], "head")
            self.assertEqual((att["x"], att["y"] - att["height"] / 2), (0, 0))    # bottom centre on the bone
        for slot_name in ("eyeballl", "eyeballr"):
            slot, att = setup_attachment(rig.data, slot_name)
            self.assertEqual((slot["bone"], att["x"], att["y"]), (slot_name, 0, 0))

    def test_animations_keep_the_rules_of_the_scenes(self):
        for n, data in self.dogs.items():
            anims = data["animations"]
            rig = Rig(os.path.join(DOGS, f"dog{n:02d}.json"))
            length = {a: rig.duration(a) for a in anims}
            with self.subTest(dog=n):
                self.assertLessEqual(length["aniThink01"], 1.7)
                self.assertLessEqual(length["aniMouth"] + length["aniChew"] + 0.1, 2.5)
                self.assertGreaterEqual(length["aniMouth"], 0.7)
                self.assertAlmostEqual(length["aniShow03"], 2.1, places=2)
                for a in ("aniDig01", "aniDig02", "aniDig03"):
                    self.assertGreater(length[a], 0)
                for pose in ("aniPose01", "aniPose02", "aniPose03"):
                    shots = [e["time"] for e in anims[pose]["events"] if e["name"] == "takepho"]
                    self.assertEqual(len(shots), 1, pose)
                    self.assertLessEqual(shots[0], length[pose] - 0.35, pose)
                for name, anim in anims.items():
                    if name in ("aniIdle0", "aniCrying"):
                        continue
                    opens = {e["name"] for e in anim["events"] if e["time"] == 0 and e.get("string") == "1"}
                    self.assertEqual(opens, {"eye01", "eye02"}, name)
                    last = {}
                    for e in anim["events"]:
                        if e["name"] in ("eye01", "eye02"):
                            last[e["name"]] = e["string"]
                    if name != "aniCryBefore":    # leads into aniCrying with the lids half down
                        self.assertEqual(set(last.values()), {"1"}, name)

    def test_atlases_hold_every_region(self):
        for n, data in self.dogs.items():
            path = os.path.join(DOGS, f"dog{n:02d}.atlas")
            with open(path) as f:
                text = f.read()
            self.assertTrue(text.startswith("\n") and text.endswith("\n"))
            page, regions = atlas.read(path)
            self.assertEqual(page, f"dog{n:02d}.png")
            for skin in data["skins"]:
                for slot, atts in skin["attachments"].items():
                    for name, att in atts.items():
                        self.assertIn(att.get("path", name), regions, (n, slot, name))


class Pictures(unittest.TestCase):
    def size(self, rel):
        with Image.open(os.path.join(COLTHES, rel)) as im:
            return im.size

    def test_every_swapped_picture_exists_at_its_box_size(self):
        data = load(1)
        for slot in DRESS + ["hair", "eyeballl", "eyeballr"]:
            _, att = setup_attachment(data, slot)
            count = {"hair": 12, "eyeballl": 18, "eyeballr": 18}.get(slot, 24)
            for item in range(1, count + 1):
                self.assertEqual(self.size(f"{slot}/clothes{item:02d}_{slot}.png"), (att["width"], att["height"]), (slot, item))
        for slot in ("eye01", "eye02"):
            _, att = setup_attachment(data, slot)
            for lash in range(1, 13):
                for state in (1, 2, 3):
                    self.assertEqual(self.size(f"{slot}/clothes{lash:02d}_{state}_{slot}.png"), (att["width"], att["height"]))
        for folder in ("headCorver", "head3"):
            _, att = setup_attachment(data, "cover")
            sizes = {self.size(f"{folder}/head{d:02d}.png") for d in range(1, 7)}
            self.assertEqual(sizes, {(att["width"], att["height"])})

    def test_made_up_lashes_have_no_faint_haze(self):
        for dog in range(1, 7):
            for slot in ("eye01", "eye02"):
                with Image.open(os.path.join(COLTHES, f"{slot}/clothes{2 * dog:02d}_1_{slot}.png")) as im:
                    alpha = im.getchannel("A").histogram()
                self.assertEqual(sum(alpha[1:40]), 0, (dog, slot))
                self.assertGreater(sum(alpha[200:]), 500, (dog, slot))


if __name__ == "__main__":
    if len(sys.argv) > 1 and not sys.argv[1].startswith("-"):
        ASSETS = os.path.abspath(sys.argv.pop(1))
        DOGS = os.path.join(ASSETS, "game/skeleton/dog")
        COLTHES = os.path.join(DOGS, "colthes")
    unittest.main(verbosity=1)
