#!/usr/bin/env python3
"""Contact sheets of the home map, drawn from the built scene file the way the game reads it: a
flat render of the node tree (position, anchor, scale, child order, visibility), sprites at their
pictures' size, skeletons posed by our poser and labels in the game's face.

    /usr/bin/python3 art/map/preview.py --assets build/assets --out build/sheets/map
"""
import argparse
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
sys.path.insert(0, HERE)

from PIL import Image, ImageDraw  # noqa: E402

from kit import sheets  # noqa: E402
from kit.poser import Rig  # noqa: E402
import buildings  # noqa: E402
import layout  # noqa: E402

H = 768


class Scene:
    def __init__(self, assets):
        self.assets = assets
        with open(os.path.join(assets, "game/json/P032_main.json")) as f:
            self.root = json.load(f)["Content"]["Content"]["ObjectData"]
        self.images, self.rigs = {}, {}
        self.poses = {}        # node name -> (animation, time)
        self.hidden = set()    # node names the game hides
        self.shown = set()     # node names the game shows though hidden in the file
        self.moves = {}        # node name -> (x, y) set by the game
        self.texts = {}        # label name -> text the game writes

    def find(self, name, node=None):
        node = node or self.root
        if node["Name"] == name:
            return node
        for c in node.get("Children", []):
            r = self.find(name, c)
            if r:
                return r
        return None

    def image(self, path):
        if path not in self.images:
            self.images[path] = Image.open(os.path.join(self.assets, path)).convert("RGBA")
        return self.images[path]

    def rig(self, path, skin):
        key = (path, skin)
        if key not in self.rigs:
            self.rigs[key] = Rig(os.path.join(self.assets, path), skin or None)
        return self.rigs[key]

    def render(self, node, view, scale=1.0, background=(255, 255, 255, 255)):
        """Draws `node` (a name or a node) over view = (left, bottom, width, height) in scene units."""
        node = self.find(node) if isinstance(node, str) else node
        left, bottom, vw, vh = view
        self.canvas = Image.new("RGBA", (round(vw * scale), round(vh * scale)), background)
        self.s, self.left, self.top = scale, left, bottom + vh
        self._draw(node, (0.0, 0.0, 1.0, 1.0))
        return self.canvas

    def _draw(self, node, parent):
        name = node["Name"]
        visible = node.get("VisibleForFrame", True)
        if (not visible and name not in self.shown) or name in self.hidden:
            return
        px, py, psx, psy = parent
        pos = self.moves.get(name, (node["Position"]["X"], node["Position"]["Y"]))
        sx, sy = node["Scale"]["ScaleX"], node["Scale"]["ScaleY"]
        ax, ay = node["AnchorPoint"]["ScaleX"], node["AnchorPoint"]["ScaleY"]
        kind = node["ctype"]
        size = (node.get("Size", {}).get("X", 0), node.get("Size", {}).get("Y", 0))
        img = None
        if kind == "SpriteObjectData":
            img = self.image(node["FileData"]["Path"])
            size = img.size
        x0 = px + psx * pos[0]
        y0 = py + psy * pos[1]
        wsx, wsy = psx * sx, psy * sy
        ox, oy = x0 - wsx * ax * size[0], y0 - wsy * ay * size[1]
        if img is not None:
            self._paste(img, ox, oy, wsx, wsy)
        elif kind == "ZQSpineObjectData":
            anim, t = self.poses.get(name, (node.get("Animation") or None, 0.0))
            rig = self.rig(node["JsonFile"]["Path"], node.get("Skin", ""))
            if name in ("dog",):
                view = (-330, 900, 690, 920)
            else:
                view = (-320, 460, 640, 520)
            pic = rig.draw(anim, t, self.s * wsx, view)
            l, top = view[0], view[1]
            self._paste(pic, x0 + l * wsx, y0 + (top - view[3]) * wsy, 1 / self.s, 1 / self.s, raw=True)
        elif kind == "TextObjectData":
            self._text(self.texts.get(name, node.get("LabelText", "")), x0, y0, node.get("FontSize", 20) * wsy, node)
        for c in node.get("Children", []):
            self._draw(c, (ox, oy, wsx, wsy))

    def _paste(self, img, x, y, sx, sy, raw=False):
        """Puts a picture whose lower-left corner is at scene (x, y), scaled by (sx, sy)."""
        w, h = img.size
        pw, ph = max(1, round(w * sx * self.s)), max(1, round(h * sy * self.s))
        if not raw and (pw, ph) != (w, h):
            img = img.resize((pw, ph), Image.LANCZOS)
        elif raw:
            pw, ph = w, h
        X = round((x - self.left) * self.s)
        Y = round((self.top - y) * self.s) - ph
        layer = Image.new("RGBA", self.canvas.size, (0, 0, 0, 0))
        layer.paste(img, (X, Y))
        self.canvas = Image.alpha_composite(self.canvas, layer)

    def _text(self, text, x, y, size, node):
        if not text:
            return
        draw = ImageDraw.Draw(self.canvas)
        f = sheets.font(max(6, round(size * self.s)))
        c = node.get("CColor", {})
        o = node.get("OutlineColor") if node.get("OutlineEnabled") else None
        X, Y = (x - self.left) * self.s, (self.top - y) * self.s
        kw = dict(font=f, anchor="mm", fill=(c.get("R", 255), c.get("G", 255), c.get("B", 255), 255))
        if o:
            kw.update(stroke_width=max(1, round(3 * self.s)), stroke_fill=(o["R"], o["G"], o["B"], 255))
        draw.text((X, Y), text, **kw)


def first_screen(scene, visible_width, out, name, extra=None):
    """The map at its left end as a screen of the given width (height 768) shows it, with the
    controls pinned the way the game pins them."""
    ox = (1363 - visible_width) / 2
    scene.moves = {"scale_layer": (ox, 0)}
    gw, gh, fw, fh = 244, 80, 128, 128
    scene.moves.update({"gold_layer": (ox + visible_width - 20 - gw / 2, H - 20 - gh / 2),
                        "selectbutton": (ox + visible_width - 20 - fw / 1.5, H - 20 - 1.38 * fh),
                        "backButton": (ox + 20 + 56, H - 20 - 56)})
    scene.texts = {"number": "4820", "star_num": "2/3"}
    if extra:
        extra(scene)
    img = scene.render(scene.root, (ox, 0, visible_width, H), 1.0)
    sheets.save(img, os.path.join(out, name))


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--assets", default="build/assets")
    ap.add_argument("--out", default="build/sheets/map")
    args = ap.parse_args()
    sc = Scene(args.assets)
    game_hides = {"prompt", "dog_select", "reward_layer", "backButton", "tree", "architecture", "_lock"}

    # the whole strip, buildings idling
    sc.hidden = {"architecture", "_lock", "tree"}
    sc.texts = {"star_num": "3/3"}
    strip = sc.render("scale_layer", (-100, 0, 3000, H), 0.5)
    sheets.save(strip, os.path.join(args.out, "map_strip.png"))
    # the closed show, as on a fresh install
    show = sc.find("show_Layer")["Position"]
    for state, hide in (("closed", {"room"}), ("open", {"architecture", "_lock"})):
        sc.hidden = hide
        sc.texts = {"star_num": "2/3" if state == "closed" else "3/3"}
        sheets.save(sc.render("show_Layer", (show["X"] - 40, show["Y"] - 40, 400, 480), 1.0, (198, 236, 160, 255)),
                    os.path.join(args.out, f"show_{state}.png"))

    sc.hidden = game_hides
    for width, label in ((1363, "16x9"), (1024, "4x3"), (1536, "2x1")):
        first_screen(sc, width, args.out, f"first_{label}.png")

    def board(s):
        s.hidden = game_hides - {"reward_layer"} | {"selectbutton"}
        s.texts.update({f"glod": "300"})

    first_screen(sc, 1363, args.out, "signin_board.png", board)

    def panel(s):
        s.hidden = game_hides - {"dog_select", "backButton"} | {"selectbutton"}

    first_screen(sc, 1024, args.out, "dog_panel.png", panel)

    def window(s):
        s.hidden = game_hides - {"prompt"}
        s.texts.update({"text": "Let's eat first!"})

    first_screen(sc, 1363, args.out, "prompt.png", window)

    # every building's animations as strips of frames
    sc.hidden, sc.poses = set(), {}
    for number, (name, _, _) in sorted(buildings.BUILDINGS.items()):
        rig = Rig(os.path.join(args.assets, f"game/skeleton/P032_main/{name}/{name}.json"))
        cells = []
        for anim, frames in (("aniAppear00", 1), ("aniAppear", 8), ("aniIdle01", 6), ("aniIdle02", 8)):
            length = rig.duration(anim)
            for f in range(frames):
                t = length * f / max(1, frames - 1)
                cells.append((f"{anim} {t:.2f}s", rig.draw(anim, t, 0.5, (-300, 420, 600, 460), (205, 238, 176, 255))))
        sheets.save(sheets.sheet(cells, 8, (300, 230)), os.path.join(args.out, f"anim_{name}.png"))
    for path, anims in (("game/skeleton/P032_main/rategift/rategift.json", "aniIdle"), ("game/skeleton/P008_show/gift.json", "aniOpen")):
        rig = Rig(os.path.join(args.assets, path), "gift_1" if "P008" in path else None)
        length = rig.duration(anims)
        cells = [(f"{anims} {length * f / 7:.2f}s", rig.draw(anims, length * f / 7, 1.0, (-120, 300, 240, 320), (255, 246, 232, 255))) for f in range(8)]
        sheets.save(sheets.sheet(cells, 8, (240, 320)), os.path.join(args.out, f"anim_{os.path.basename(path)[:-5]}.png"))


if __name__ == "__main__":
    main()
