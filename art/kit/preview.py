"""A flat preview of a scene file as the game lays it out: the node tree drawn with the readers'
rules (absent anchor (0, 0), a sprite's size is its picture's, child order is z order, frame 0
of a track overrides the node's own values, skeletons in their setup pose or at a chosen time).

    img = draw_scene(assets, "game/json/P031_title.json", width=1363)

The root is centred on a window `width` x 768 design units, as the scenes place their files.
`overrides` maps a node name to changes the code would make: {"visible": bool, "skin": str,
"animation": (name, seconds), "opacity": int, "text": str, "dx": units, "dy": units}.
"""
import json
import math
import os

from PIL import Image, ImageDraw, ImageFont

from kit.poser import Rig

FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
H = 768


def _t(x, y):
    return (1, 0, x, 0, 1, y)


def _mul(m, n):
    a, b, x, c, d, y = m
    e, f, u, g, h, v = n
    return (a * e + b * g, a * f + b * h, a * u + b * v + x, c * e + d * g, c * f + d * h, c * u + d * v + y)


def _local(pos, rot, scale, anchor, size):
    r = math.radians(-rot)  # the engine turns clockwise
    cs, sn = math.cos(r), math.sin(r)
    m = (cs * scale[0], -sn * scale[1], pos[0], sn * scale[0], cs * scale[1], pos[1])
    return _mul(m, _t(-anchor[0] * size[0], -anchor[1] * size[1]))


def _sample(frames, f):
    """Value of a track at frame f (linear tween, holding outside its keys)."""
    frames = sorted(frames, key=lambda k: k.get("FrameIndex", 0))
    if f <= frames[0].get("FrameIndex", 0):
        return frames[0]
    for a, b in zip(frames, frames[1:]):
        fa, fb = a.get("FrameIndex", 0), b.get("FrameIndex", 0)
        if f < fb:
            if not a.get("Tween", True) or fb == fa:
                return a
            u = (f - fa) / (fb - fa)
            out = dict(a)
            for k in ("X", "Y", "Value"):
                if isinstance(a.get(k), (int, float)) and not isinstance(a.get(k), bool):
                    out[k] = a[k] + (b.get(k, 0) - a[k]) * u
            return out
    return frames[-1]


class Preview:
    def __init__(self, assets, width=1363, background=(40, 30, 40, 255)):
        self.assets, self.width = assets, width
        self.canvas = Image.new("RGBa", (round(width), H), (0, 0, 0, 0))
        self.background = background
        self._images = {}
        self._rigs = {}

    def image(self, path):
        if path not in self._images:
            full = os.path.join(self.assets, path)
            self._images[path] = Image.open(full).convert("RGBa") if os.path.exists(full) else None
        return self._images[path]

    def _place(self, img, m, opacity):
        """Draws img (pixel (0, 0) at the top left of node-space box (0, h)) through m."""
        iw, ih = img.size
        pic = (1, 0, 0, 0, -1, ih)                      # pixel -> node space (y up)
        to_px = (1, 0, 0, 0, -1, H)                      # window (y up) -> canvas pixel
        a, b, c, d, e, f = _mul(to_px, _mul(m, pic))
        det = a * e - b * d
        if abs(det) < 1e-9:
            return
        inv = (e / det, -b / det, (b * f - e * c) / det, -d / det, a / det, (d * c - a * f) / det)
        layer = img.transform(self.canvas.size, Image.AFFINE, inv, resample=Image.BICUBIC)
        if opacity < 1:
            r, g, bb, al = layer.split()
            layer = Image.merge("RGBa", [ch.point(lambda v: round(v * opacity)) for ch in (r, g, bb, al)])
        import numpy as np
        d_ = np.asarray(self.canvas, dtype=np.float32)
        s_ = np.asarray(layer, dtype=np.float32)
        o = s_ + d_ * (1 - s_[..., 3:4] / 255.0)
        self.canvas = Image.fromarray(np.clip(o + 0.5, 0, 255).astype("uint8"), "RGBa")

    def rig(self, path, skin):
        key = (path, skin)
        if key not in self._rigs:
            self._rigs[key] = Rig(os.path.join(self.assets, path), skin or None)
        return self._rigs[key]

    def draw(self, scene_path, overrides=None, frame=0, centre=None, missing=None):
        with open(os.path.join(self.assets, scene_path)) as f:
            doc = json.load(f)
        content = doc["Content"]["Content"]
        tracks = {}
        for tl in content.get("Animation", {}).get("Timelines", []):
            tracks.setdefault(tl["ActionTag"], {})[tl["Property"]] = tl["Frames"]
        root = content["ObjectData"]
        size = (root.get("Size", {}).get("X", 0), root.get("Size", {}).get("Y", 0))
        cx, cy = centre or (self.width / 2, H / 2)
        m = _t(cx - size[0] / 2, cy - size[1] / 2)
        self.missing = missing if missing is not None else []
        self._node(root, m, 1.0, overrides or {}, tracks, frame, is_root=True)
        return self

    def _node(self, node, parent, opacity, ov, tracks, frame, is_root=False):
        name = node.get("Name", "")
        o = ov.get(name, {})
        pos = (node.get("Position", {}).get("X", 0), node.get("Position", {}).get("Y", 0))
        scale = (node.get("Scale", {}).get("ScaleX", 1), node.get("Scale", {}).get("ScaleY", 1))
        anchor = (node.get("AnchorPoint", {}).get("ScaleX", 0), node.get("AnchorPoint", {}).get("ScaleY", 0))
        rot = node.get("RotationSkewX", 0)
        visible = node.get("VisibleForFrame", True)
        alpha = node.get("Alpha", 255)
        tag = node.get("ActionTag", 0)
        for prop, frames in tracks.get(tag, {}).items() if tag else ():
            k = _sample(frames, frame)
            if prop == "Position":
                pos = (k.get("X", 0), k.get("Y", 0))
            elif prop == "Scale":
                scale = (k.get("X", 0), k.get("Y", 0))
            elif prop == "RotationSkew":
                rot = k.get("X", 0)
            elif prop == "Alpha":
                alpha = k.get("Value", 255)
            elif prop == "VisibleForFrame":
                visible = k.get("Value", True)
        pos = (pos[0] + o.get("dx", 0), pos[1] + o.get("dy", 0))
        visible = o.get("visible", visible)
        alpha = o.get("opacity", alpha)
        if not visible:
            return
        opacity *= alpha / 255
        ctype = node.get("ctype", "")
        size = (node.get("Size", {}).get("X", 0), node.get("Size", {}).get("Y", 0))
        img = None
        if ctype in ("SpriteObjectData", "ImageViewObjectData"):
            path = node.get("FileData", {}).get("Path", "")
            img = self.image(path) if path else None
            if path and img is None:
                self.missing.append(path)
            if img is not None and ctype == "SpriteObjectData":
                size = img.size
        elif ctype == "TextObjectData":
            fnt = ImageFont.truetype(FONT, int(node.get("FontSize", 14)))
            text = o.get("text", node.get("LabelText", ""))
            colour = node.get("CColor", {})
            rgb = tuple(colour.get(k, 255) for k in "RGB")
            l, t, r, b = fnt.getbbox(text)
            stroke = int(node.get("OutlineSize", 0)) if node.get("OutlineEnabled") else 0
            w, h = r + 2 * stroke + 2, int(node.get("FontSize", 14) * 1.3) + 2 * stroke
            im = Image.new("RGBA", (max(1, w), max(1, h)), (0, 0, 0, 0))
            oc = node.get("OutlineColor", {})
            ImageDraw.Draw(im).text((stroke + 1, (h - (b + t)) / 2), text, font=fnt, fill=rgb, stroke_width=stroke,
                                    stroke_fill=tuple(oc.get(k, 0) for k in "RGB"))
            img = im.convert("RGBa")
            if not node.get("IsCustomSize"):
                size = img.size
        m = parent if is_root else _mul(parent, _local(pos, rot, scale, anchor, size))
        if ctype in ("LayerObjectData", "PanelObjectData") and node.get("ComboBoxIndex") == 1:
            c = node.get("SingleColor", {})
            rect = Image.new("RGBA", (max(1, round(size[0])), max(1, round(size[1]))),
                             (c.get("R", 255), c.get("G", 255), c.get("B", 255), node.get("BackColorAlpha", 255)))
            self._place(rect.convert("RGBa"), m, opacity)
        if ctype in ("LayerObjectData", "PanelObjectData") and node.get("FileData", {}).get("Path"):
            back = self.image(node["FileData"]["Path"])
            if back is not None and size[0] and size[1]:
                self._place(back.resize((round(size[0]), round(size[1])), Image.LANCZOS), m, opacity)
        if img is not None:
            if ctype == "TextObjectData" and node.get("IsCustomSize"):
                self._place(img, _mul(m, _t((size[0] - img.width) / 2, (size[1] - img.height) / 2)), opacity)
            else:
                self._place(img, m, opacity)
        if ctype == "ZQSpineObjectData":
            path = node.get("JsonFile", {}).get("Path", "")
            if not os.path.exists(os.path.join(self.assets, path)):
                self.missing.append(path)
            else:
                rig = self.rig(path, o.get("skin", node.get("Skin", "")))
                anim, t = o.get("animation", (None, 0))
                left, top, w, h = o.get("view", (-800, 1000, 1600, 1300))
                im = rig.draw(anim, t, 1.0, (left, top, w, h)).convert("RGBa")
                self._place(im, _mul(m, _t(left, top - h)), opacity)
        for child in node.get("Children", []):
            self._node(child, m, opacity, ov, tracks, frame)

    def result(self, background=None):
        bg = Image.new("RGBA", self.canvas.size, background or self.background)
        bg.alpha_composite(self.canvas.convert("RGBA"))
        return bg

    def dim(self, opacity=150):
        """The dark mask a modal dialog lays over the screen."""
        self._place(Image.new("RGBa", self.canvas.size, (0, 0, 0, opacity)), _t(0, 0), 1.0)
        return self


def visible_width(aspect):
    """The design width seen on a screen of `aspect` (width / height) at 768 units high."""
    return H * aspect
