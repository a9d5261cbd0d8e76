"""A small reader and poser of our skeleton files: loads the JSON, the atlas and its page, poses
the skeleton at any time of an animation and draws it. Contact sheets are drawn with it, so the
sheets prove that the files agree with each other.

`lash_images` lets the poser follow the eye01 / eye02 events the way the game does: it maps
(slot, state string) to a picture that replaces the slot's image from that event on.
"""
import json
import math
import os

from PIL import Image

from kit import atlas as atlas_io


def _bezier_y(c1, c2, c3, c4, x):
    """y of the curve (0,0) (c1,c2) (c3,c4) (1,1) at x, by bisection on the curve parameter."""
    lo, hi = 0.0, 1.0
    for _ in range(30):
        s = (lo + hi) / 2
        bx = 3 * (1 - s) ** 2 * s * c1 + 3 * (1 - s) * s * s * c3 + s ** 3
        if bx < x:
            lo = s
        else:
            hi = s
    s = (lo + hi) / 2
    return 3 * (1 - s) ** 2 * s * c2 + 3 * (1 - s) * s * s * c4 + s ** 3


def _sample(keys, t, fields):
    if t <= keys[0]["time"]:
        return [keys[0].get(f, 0) for f in fields]
    for a, b in zip(keys, keys[1:]):
        if t < b["time"]:
            u = (t - a["time"]) / (b["time"] - a["time"])
            c = a.get("curve")
            if c == "stepped":
                u = 0.0
            elif c is not None:
                u = _bezier_y(c, a.get("c2", 0), a.get("c3", 1), a.get("c4", 1), u)
            out = []
            for f in fields:
                va, vb = a.get(f, 0), b.get(f, 0)
                if f == "angle":
                    vb = va + ((vb - va + 180) % 360 - 180)
                out.append(va + (vb - va) * u)
            return out
    return [keys[-1].get(f, 0) for f in fields]


def _mul(m, n):
    a, b, x, c, d, y = m
    e, f, u, g, h, v = n
    return (a * e + b * g, a * f + b * h, a * u + b * v + x, c * e + d * g, c * f + d * h, c * u + d * v + y)


def _local(x, y, rot, sx, sy):
    r = math.radians(rot)
    cs, sn = math.cos(r), math.sin(r)
    return (cs * sx, -sn * sy, x, sn * sx, cs * sy, y)


class Rig:
    def __init__(self, json_path, skin=None):
        with open(json_path) as f:
            self.data = json.load(f)
        folder = os.path.dirname(json_path)
        page, self.regions = atlas_io.read(os.path.splitext(json_path)[0] + ".atlas")
        self.page = Image.open(os.path.join(folder, page)).convert("RGBA")
        self.bones = self.data["bones"]
        self.slots = self.data["slots"]
        skins = {s["name"]: s["attachments"] for s in self.data["skins"]}
        self.skin = skins.get(skin or "", {}) if skin else {}
        self.default = skins.get("default", {})
        self.animations = self.data["animations"]
        self.lash_images = {}
        self.slot_images = {}   # slot -> picture put in by hand, stretched into the slot's box
        self.hidden = {"tishi01", "tishi02"}   # the game makes the lash hints transparent
        self._crops = {}

    def attachment(self, slot, name):
        for skin in (self.skin, self.default):
            att = skin.get(slot, {}).get(name)
            if att is not None:
                return att
        return None

    def duration(self, anim):
        a = self.animations[anim]
        times = [0]
        for tls in list(a.get("bones", {}).values()) + list(a.get("slots", {}).values()):
            for keys in tls.values():
                times += [k["time"] for k in keys]
        times += [e["time"] for e in a.get("events", [])]
        return max(times)

    def pose(self, anim=None, t=0.0):
        """World transforms of the bones and the attachment of each slot at time t."""
        a = self.animations.get(anim, {}) if anim else {}
        world = {}
        for b in self.bones:
            x, y, rot = b.get("x", 0), b.get("y", 0), b.get("rotation", 0)
            sx, sy = b.get("scaleX", 1), b.get("scaleY", 1)
            tl = a.get("bones", {}).get(b["name"], {})
            if "rotate" in tl:
                rot += _sample(tl["rotate"], t, ["angle"])[0]
            if "translate" in tl:
                dx, dy = _sample(tl["translate"], t, ["x", "y"])
                x, y = x + dx, y + dy
            if "scale" in tl:
                kx, ky = _sample(tl["scale"], t, ["x", "y"])
                sx, sy = sx * kx, sy * ky
            m = _local(x, y, rot, sx, sy)
            if "parent" in b:
                m = _mul(world[b["parent"]], m)
            world[b["name"]] = m
        shown = {}
        for s in self.slots:
            name = s.get("attachment")
            keys = a.get("slots", {}).get(s["name"], {}).get("attachment")
            if keys:
                passed = [k for k in keys if k["time"] <= t + 1e-9]
                if passed:
                    name = passed[-1]["name"]
            shown[s["name"]] = name
        lashes = {}
        for e in a.get("events", []):
            if e["time"] <= t + 1e-9 and e["name"][:5] in ("eye01", "eye02"):
                lashes[e["name"][:5]] = e.get("string", "1")
        return world, shown, lashes

    def bone_world(self, name, anim=None, t=0.0):
        world, _, _ = self.pose(anim, t)
        m = world[name]
        return m[2], m[5]

    def _crop(self, region):
        if region not in self._crops:
            x, y, w, h, ow, oh, ox, oy = self.regions[region]
            # The page keeps the picture's opaque box only: put it back in its full frame.
            whole = Image.new("RGBA", (ow, oh), (0, 0, 0, 0))
            whole.paste(self.page.crop((x, y, x + w, y + h)), (ox, oh - oy - h))
            self._crops[region] = whole.convert("RGBa")
        return self._crops[region]

    def draw(self, anim=None, t=0.0, scale=0.5, view=None, background=(0, 0, 0, 0)):
        """Draws the pose; view = (left, top, width, height) in world units (y up)."""
        world, shown, lashes = self.pose(anim, t)
        left, top, vw, vh = view or (-400, 760, 800, 820)
        out = Image.new("RGBa", (round(vw * scale), round(vh * scale)), (0, 0, 0, 0))
        to_px = (scale, 0, -left * scale, 0, -scale, top * scale)
        for s in self.slots:
            name = shown[s["name"]]
            if not name or s["name"] in self.hidden:
                continue
            att = self.attachment(s["name"], name)
            if not att or att.get("type", "region") != "region":
                continue
            alpha = int(s.get("color", "ffffffff")[6:8], 16) / 255
            if alpha <= 0:
                continue
            src = self.slot_images.get(s["name"])
            if s["name"] in ("eye01", "eye02") and s["name"] in lashes:
                src = self.lash_images.get((s["name"], lashes[s["name"]]), src)
            img = src.convert("RGBa") if src is not None else self._crop(att.get("path", name))
            iw, ih = img.size
            w, h = att["width"], att["height"]
            # picture pixel -> attachment space -> bone -> world -> sheet pixel
            pic = (w / iw, 0, -w / 2, 0, -h / ih, h / 2)
            m = _mul(to_px, _mul(world[s["bone"]], _mul(_local(att.get("x", 0), att.get("y", 0), att.get("rotation", 0),
                                                                  att.get("scaleX", 1), att.get("scaleY", 1)), pic)))
            a, b, c, d, e, f = m[0], m[1], m[2], m[3], m[4], m[5]
            det = a * e - b * d
            if abs(det) < 1e-9:
                continue
            inv = (e / det, -b / det, (b * f - e * c) / det, -d / det, a / det, (d * c - a * f) / det)
            layer = img.transform(out.size, Image.AFFINE, inv, resample=Image.BICUBIC)
            if alpha < 1:
                r, g, bb, al = layer.split()
                layer = Image.merge("RGBa", [ch.point(lambda v: round(v * alpha)) for ch in (r, g, bb, al)])
            out = _over(out, layer)
        img = out.convert("RGBA")
        if background[3]:
            bg = Image.new("RGBA", img.size, background)
            bg.alpha_composite(img)
            img = bg
        return img


def _over(dst, src):
    """src over dst, both premultiplied."""
    import numpy as np
    d = np.asarray(dst, dtype=np.float32)
    s = np.asarray(src, dtype=np.float32)
    a = s[..., 3:4] / 255.0
    o = s + d * (1 - a)
    return Image.fromarray(np.clip(o + 0.5, 0, 255).astype("uint8"), "RGBa")
