#!/usr/bin/env python3
"""Checks the app shell's built assets against what the game's code looks up: the title, the
loading screen, the scene frame's pictures and the two dialogs, and the readers' rules for
scene files (anchors, picture sizes, action tags, animation ranges).

    /usr/bin/python3 art/tests/test_shell.py [ASSET_DIR]     (default build/assets)
"""
import json
import os
import sys
import unittest

ART = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, ART)

from PIL import Image, ImageFont  # noqa: E402

from kit.poser import Rig  # noqa: E402

ASSETS = os.environ.get("FENNORY_ASSET_DIR", os.path.join(os.path.dirname(ART), "build", "assets"))
SCENES = ["game/json/P031_title.json", "game/json/P033_loading01.json", "game/json/snapshot.json", "game/json/infoDialog.json"]


def load(path):
    with open(os.path.join(ASSETS, path)) as f:
        return json.load(f)


def content(path):
    return load(path)["Content"]["Content"]


def walk(node, parent=None):
    yield node, parent
    for c in node.get("Children", []):
        yield from walk(c, node)


def nodes(path):
    """name -> (node, parent) of a scene file; of two equal names the first wins."""
    out = {}
    for node, parent in walk(content(path)["ObjectData"]):
        out.setdefault(node.get("Name"), (node, parent))
    return out


def child(node, name):
    return next((c for c in node.get("Children", []) if c.get("Name") == name), None)


def exists(path):
    return os.path.isfile(os.path.join(ASSETS, path))


def picture_size(path):
    with Image.open(os.path.join(ASSETS, path)) as im:
        return im.size


def rig(path, skin=None):
    return Rig(os.path.join(ASSETS, path), skin)


class SceneFileRules(unittest.TestCase):
    def test_nodes_follow_the_readers(self):
        for path in SCENES:
            for node, _ in walk(content(path)["ObjectData"]):
                where = f"{path} {node.get('Name')}"
                self.assertIn("AnchorPoint", node, where)
                self.assertEqual(node.get("RotationSkewX"), node.get("RotationSkewY"), where)
                for key in ("Position", "Size"):
                    for v in node.get(key, {}).values():
                        self.assertEqual(round(v, 2), v, where)
                if node["ctype"] == "SpriteObjectData":
                    image = node["FileData"]["Path"]
                    self.assertTrue(exists(image), f"{where}: {image}")
                    self.assertEqual(picture_size(image), (node["Size"]["X"], node["Size"]["Y"]), where)
                if node["ctype"] == "ZQSpineObjectData":
                    skel = node["JsonFile"]["Path"]
                    self.assertTrue(exists(skel) and exists(skel.replace(".json", ".atlas", 1)), where)
                if node.get("FileData", {}).get("Path"):
                    self.assertTrue(exists(node["FileData"]["Path"]), where)

    def test_timelines_bind_and_ranges_hold(self):
        for path in SCENES:
            c = content(path)
            tags = [n.get("ActionTag", 0) for n, _ in walk(c["ObjectData"]) if n.get("ActionTag", 0)]
            self.assertEqual(len(tags), len(set(tags)), path)
            ranges = c.get("AnimationList", [])
            spans = sorted((r["StartIndex"], r["EndIndex"]) for r in ranges)
            for (a0, a1), (b0, b1) in zip(spans, spans[1:]):
                self.assertLess(a1, b0, f"{path}: ranges overlap")
            for track in c.get("Animation", {}).get("Timelines", []):
                self.assertIn(track["ActionTag"], tags, path)
                frames = {f["FrameIndex"] for f in track["Frames"]}
                self.assertIn(0, frames, f"{path}: frame 0 sets the node at load")
                for r in ranges:
                    inside = {f for f in frames if r["StartIndex"] <= f <= r["EndIndex"]}
                    if inside:
                        self.assertTrue({r["StartIndex"], r["EndIndex"]} <= inside, f"{path} {r['Name']} {track['Property']}")


class Title(unittest.TestCase):
    path = "game/json/P031_title.json"

    def setUp(self):
        self.n = nodes(self.path)

    def test_named_nodes(self):
        for name, ctype in (("button_start", "SpriteObjectData"), ("A", "ZQSpineObjectData"), ("B", "ZQSpineObjectData"),
                            ("C", "ZQSpineObjectData"), ("button_layer", "LayerObjectData"), ("more", "SpriteObjectData"),
                            ("Privacy", "SpriteObjectData")):
            self.assertIn(name, self.n)
            self.assertEqual(self.n[name][0]["ctype"], ctype, name)
        start = self.n["button_start"][0]
        self.assertEqual(start["AnchorPoint"], {"ScaleX": 0.5, "ScaleY": 0.5})
        privacy = self.n["Privacy"][0]
        for label in ("Text_1", "Text_2"):
            self.assertEqual(child(privacy, label)["ctype"], "TextObjectData")
        for name in ("more", "Privacy"):     # at the left edge (code moves them onto narrow screens)
            node = self.n[name][0]
            left = node["Position"]["X"] - node["AnchorPoint"]["ScaleX"] * node["Size"]["X"]
            self.assertLess(left, 60, name)

    def test_dogs_animate_and_can_be_tapped(self):
        wants = {"A": ["aniIdle"], "B": ["aniStart", "aniIdle"], "C": ["aniStart"]}
        layer = self.n["button_layer"][0]
        boxes = [c for c in layer["Children"] if c["ctype"] == "LayerObjectData"]
        self.assertEqual(len(boxes), 3)
        for name, anims in wants.items():
            node = self.n[name][0]
            self.assertFalse(node.get("AutoPlay", True) and node.get("Animation"), f"{name} waits in its setup pose")
            r = rig(node["JsonFile"]["Path"])
            for a in anims:
                self.assertGreater(r.duration(a), 0.5, f"{name} {a}")
            x, y = node["Position"]["X"], node["Position"]["Y"]
            s = abs(node["Scale"]["ScaleY"])
            head = r.bone_world("head")
            hx, hy = x + head[0] * node["Scale"]["ScaleX"], y + head[1] * s
            self.assertTrue(any(b["Position"]["X"] <= hx <= b["Position"]["X"] + b["Size"]["X"]
                                and b["Position"]["Y"] <= hy <= b["Position"]["Y"] + b["Size"]["Y"] for b in boxes), name)
            self.assertTrue(170 <= x <= 1193, name)
        b = rig(self.n["B"][0]["JsonFile"]["Path"])
        end = b.duration("aniStart")
        for bone in ("all", "st", "head"):
            for t in (0, end):
                wx, wy = b.bone_world(bone, "aniStart", t)
                sx, sy = b.bone_world(bone)
                self.assertAlmostEqual(wx, sx, delta=0.5, msg=f"B's opening leaves {bone} off its setup pose at {t}")
                self.assertAlmostEqual(wy, sy, delta=0.5)

    def test_pictures(self):
        for f in ("button/forParents.png", "button/uiButton014.png", "button/uiButton015.png", "button/uiButton016.png",
                  "base/none.png", "game/word.png"):
            self.assertTrue(exists(f), f)


class Loading(unittest.TestCase):
    path = "game/json/P033_loading01.json"

    def test_backgrounds_words_and_trails(self):
        n = nodes(self.path)
        count = 0
        while f"bg{count + 1:02d}" in n:
            count += 1
        self.assertGreaterEqual(count, 3)
        for i in range(1, count + 1):
            bg = n[f"bg{i:02d}"][0]
            self.assertGreaterEqual(bg["Size"]["X"], 1792)
            self.assertGreaterEqual(bg["Size"]["Y"], 768)
        words = n["word_Layer"][0]
        self.assertEqual(words["AnchorPoint"]["ScaleX"], 0.5)
        self.assertGreater(words["Size"]["X"], 0)
        self.assertEqual([c["Name"] for c in words["Children"]], [f"{i:02d}" for i in range(1, count + 1)])
        trails = n["footmark_Layer"][0]["Children"]
        self.assertGreaterEqual(len(trails), 1)
        for k, trail in enumerate(trails):
            self.assertEqual(trail["Name"], f"{k + 1:02d}")
            for step in ("step01", "step02"):
                self.assertEqual(child(trail, step)["ctype"], "ZQSpineObjectData")
        skel = child(trails[0], "step01")["JsonFile"]["Path"]
        data = load(skel)
        self.assertTrue({"pink", "green", "blue"} <= {s["name"] for s in data["skins"]})
        self.assertFalse([s for s in data["slots"] if s.get("attachment")], "the setup pose shows no print")
        length = rig(skel, "pink").duration("aniStart")
        self.assertTrue(1.2 <= length <= 1.8, length)     # two plays at time scale 3: about 1 s
        for skin in ("pink", "green", "blue"):
            r = rig(skel, skin)
            self.assertIsNone(r.draw(None, 0, 1, (-100, 100, 700, 200)).getbbox())
            self.assertIsNotNone(r.draw("aniStart", length, 1, (-100, 100, 700, 200)).getbbox())


class SceneFrame(unittest.TestCase):
    def test_pictures_exist(self):
        files = ["game/common/next.png", "game/common/back.png", "game/common/complete.png", "game/common/gold.png",
                 "game/common/arrow.png", "game/P032_main/star.png", "game/P032_main/star_bar_off.png",
                 "game/P032_main/star_bar_on.png", "game/P032_main/coin_bar.png", "particles/next.plist",
                 "particles/com_tail.plist", "fonts/system.ttf", "fonts/num.fnt", "fonts/priceFont.fnt", "appIcon.png"]
        files += [f"game/common/tips/{t}.png" for t in ("view_1", "view_2", "view_3", "go")]
        files += [f"game/P032_main/game_ico/gameico{g:02d}.png" for g in range(1, 9)]
        files += [f"button/{b}.png" for b in ("menu", "menu_opened", "home", "music_on", "music_off", "music_def_on",
                                              "music_def_off", "camera", "rate")]
        for f in files:
            self.assertTrue(exists(f), f)

    def test_bars(self):
        off, on = picture_size("game/P032_main/star_bar_off.png"), picture_size("game/P032_main/star_bar_on.png")
        self.assertEqual(off, on)
        # the landing slot (33.4, 34.24) and the size-30 count at (116.82, 38.91) lie on the bar
        digits = ImageFont.truetype(os.path.join(ASSETS, "fonts/system.ttf"), 30).getlength("3/3")
        self.assertTrue(33.4 + 20 < 116.82 - digits / 2 and 116.82 + digits / 2 < off[0] and 34.24 + 15 < off[1], off)
        coin = picture_size("game/common/gold.png")[0]
        digits = ImageFont.truetype(os.path.join(ASSETS, "fonts/system.ttf"), 28).getlength("99999")
        self.assertGreater(1.6 * coin - digits / 2, coin, "five digits clear the coin")
        self.assertGreater(picture_size("game/P032_main/coin_bar.png")[0], 1.6 * coin + digits / 2 - 4)
        for f in ("button/menu.png", "button/menu_opened.png"):
            self.assertLessEqual(max(picture_size(f)), 120)
        self.assertEqual(picture_size("button/menu.png"), picture_size("button/menu_opened.png"))

    def test_idea_bubble_is_invisible_until_shown(self):
        r = rig("game/skeleton/P032_main/idea_bubble/idea_bubble.json")
        view = (-200, 400, 500, 500)
        self.assertIsNone(r.draw(None, 0, 1, view).getbbox())
        self.assertIsNone(r.draw("aniOut", r.duration("aniOut"), 1, view).getbbox())
        self.assertIsNotNone(r.draw("aniIdle", 0.2, 1, view).getbbox())


class Dialogs(unittest.TestCase):
    def test_snapshot(self):
        path = "game/json/snapshot.json"
        n = nodes(path)
        main = n["mainLayer"][0]
        self.assertEqual(main["Scale"], {"ScaleX": 1, "ScaleY": 1})
        for name in ("pic", "bg", "close", "button1", "button2", "button3"):
            self.assertIs(n[name][1], main, f"{name} sits in mainLayer")
        pic = n["pic"][0]
        self.assertEqual(pic["ctype"], "LayerObjectData")
        w, h = pic["Size"]["X"], pic["Size"]["Y"]
        self.assertAlmostEqual(w / h, 16 / 9, delta=0.05)
        bg = n["bg"][0]
        self.assertTrue(bg["Size"]["X"] <= 1024 and bg["Size"]["Y"] <= 768)
        self.assertEqual(sorted(k for k in n if k and k.startswith("button")), ["button1", "button2", "button3"])
        for i in (1, 2, 3):
            first = n[f"button{i}"][0]["Children"][0]
            self.assertEqual((first["Name"], first["ctype"]), (f"text{i}", "TextObjectData"))
        c = content(path)
        self.assertEqual({r["Name"] for r in c["AnimationList"]}, {"aniFlash", "aniShow", "aniClose"})
        for r in c["AnimationList"]:
            self.assertGreater(r["EndIndex"], r["StartIndex"])
        keep = {n[k][0]["ActionTag"] for k in ("mainLayer", "close", "button1", "button2", "button3")} - {0}
        for track in c["Animation"]["Timelines"]:
            self.assertFalse(track["ActionTag"] in keep and track["Property"] == "Scale", "code rescales these")

    def test_info_dialog(self):
        n = nodes("game/json/infoDialog.json")
        self.assertIn("close", n)
        for name in ("contact_us", "like_us", "rate_us"):
            self.assertEqual(child(n[name][0], "text")["ctype"], "TextObjectData", name)
        self.assertIsNotNone(child(n["like_us"][0], "icon"))
        if "text_limited" in n:
            self.assertEqual(n["text_limited"][0]["ctype"], "LayerObjectData")


if __name__ == "__main__":
    if len(sys.argv) > 1 and not sys.argv[1].startswith("-"):
        ASSETS = sys.argv.pop(1)
    unittest.main()
