"""Skeletons in the common 2D skeletal JSON format (version 3.8 layout): bones, slots, skins of
region attachments, events and animations with rotate, translate and scale timelines, slot
attachment timelines, draw order and events. Curves are "stepped" or Beziers written 3.8 style
("curve": cx1, "c2": cy1, "c3": cx2, "c4": cy2). Rotation is counter-clockwise degrees, y up.
"""
import base64
import hashlib
import json

CURVES = {
    "linear": None,
    "smooth": (0.25, 0.0, 0.75, 1.0),   # ease in and out
    "out": (0.15, 0.6, 0.35, 1.0),      # fast start, soft landing
    "in": (0.6, 0.0, 0.85, 0.4),        # soft start, fast end (falling)
    "stepped": "stepped",
}


def r2(v):
    v = round(float(v), 2)
    return int(v) if v == int(v) else v


def _curve(key, curve):
    c = CURVES.get(curve, curve) if isinstance(curve, str) else curve
    if c is None:
        return key
    if c == "stepped":
        key["curve"] = "stepped"
        return key
    key["curve"] = r2(c[0])
    key["c2"], key["c3"], key["c4"] = r2(c[1]), r2(c[2]), r2(c[3])
    return key


class Animation:
    def __init__(self, name):
        self.name = name
        self.bones = {}
        self.slots = {}
        self.events = []
        self.draw_order = []

    def _timeline(self, bone, kind):
        return self.bones.setdefault(bone, {}).setdefault(kind, [])

    def rotate(self, bone, keys, curve="smooth"):
        """keys: (time, angle) or (time, angle, curve)."""
        tl = self._timeline(bone, "rotate")
        for k in keys:
            tl.append(_curve({"time": r2(k[0]), "angle": r2(k[1])}, k[2] if len(k) > 2 else curve))
        return self

    def translate(self, bone, keys, curve="smooth"):
        """keys: (time, x, y) or (time, x, y, curve); offsets from the setup position."""
        tl = self._timeline(bone, "translate")
        for k in keys:
            tl.append(_curve({"time": r2(k[0]), "x": r2(k[1]), "y": r2(k[2])}, k[3] if len(k) > 3 else curve))
        return self

    def scale(self, bone, keys, curve="smooth"):
        """keys: (time, sx, sy) or (time, sx, sy, curve); factors of the setup scale."""
        tl = self._timeline(bone, "scale")
        for k in keys:
            tl.append(_curve({"time": r2(k[0]), "x": r2(k[1]), "y": r2(k[2])}, k[3] if len(k) > 3 else curve))
        return self

    def attachment(self, slot, keys):
        """keys: (time, attachment name or None)."""
        tl = self.slots.setdefault(slot, {}).setdefault("attachment", [])
        for t, name in keys:
            tl.append({"time": r2(t), "name": name})
        return self

    def event(self, time, name, string=None):
        e = {"time": r2(time), "name": name}
        if string is not None:
            e["string"] = string
        self.events.append(e)
        return self

    def duration(self):
        times = [0.0]
        for tls in self.bones.values():
            for keys in tls.values():
                times += [k["time"] for k in keys]
        for tls in self.slots.values():
            for keys in tls.values():
                times += [k["time"] for k in keys]
        times += [e["time"] for e in self.events]
        return max(times)

    def to_json(self):
        out = {}
        if self.slots:
            out["slots"] = {s: {k: sorted(v, key=lambda e: e["time"]) for k, v in tl.items()}
                            for s, tl in self.slots.items()}
        if self.bones:
            out["bones"] = {b: {k: sorted(v, key=lambda e: e["time"]) for k, v in tl.items()}
                            for b, tl in self.bones.items()}
        if self.events:
            out["events"] = sorted(self.events, key=lambda e: e["time"])
        if self.draw_order:
            out["drawOrder"] = self.draw_order
        return out


class Skeleton:
    def __init__(self, width=0, height=0, version="3.8.99"):
        self.width, self.height, self.version = width, height, version
        self.bones = []
        self.slots = []
        self.skins = {}
        self.events = {}
        self.animations = {}

    def bone(self, name, parent=None, x=0, y=0, rotation=0, length=0, scale=(1, 1)):
        b = {"name": name}
        if parent:
            b["parent"] = parent
        if length:
            b["length"] = r2(length)
        for key, value, default in (("x", x, 0), ("y", y, 0), ("rotation", rotation, 0),
                                    ("scaleX", scale[0], 1), ("scaleY", scale[1], 1)):
            if r2(value) != default:
                b[key] = r2(value)
        self.bones.append(b)
        return name

    def bone_data(self, name):
        return next(b for b in self.bones if b["name"] == name)

    def slot(self, name, bone, attachment=None, color="ffffffff", blend="normal"):
        s = {"name": name, "bone": bone}
        if color.lower() != "ffffffff":
            s["color"] = color.lower()
        if attachment:
            s["attachment"] = attachment
        if blend != "normal":
            s["blend"] = blend
        self.slots.append(s)
        return name

    def region(self, skin, slot, name, x, y, width, height, rotation=0, path=None):
        a = {"type": "region"}
        if path and path != name:
            a["path"] = path
        a.update({"x": r2(x), "y": r2(y)})
        if rotation:
            a["rotation"] = r2(rotation)
        a.update({"width": r2(width), "height": r2(height)})
        self.skins.setdefault(skin, {}).setdefault(slot, {})[name] = a

    def copy_skin(self, source, name):
        self.skins[name] = json.loads(json.dumps(self.skins[source]))

    def event(self, name, string="", int_value=0, float_value=0.0):
        e = {}
        if int_value:
            e["int"] = int_value
        if float_value:
            e["float"] = r2(float_value)
        if string:
            e["string"] = string
        self.events[name] = e

    def animation(self, name):
        a = Animation(name)
        self.animations[name] = a
        return a

    def key_rest_poses(self):
        """Keys every bone that any animation moves at time 0 of every animation, with its setup
        value where the animation leaves it alone: nothing resets the pose between animations."""
        moving = {}
        for anim in self.animations.values():
            for bone, tls in anim.bones.items():
                moving.setdefault(bone, set()).update(tls)
        rest = {"rotate": {"time": 0, "angle": 0}, "translate": {"time": 0, "x": 0, "y": 0},
                "scale": {"time": 0, "x": 1, "y": 1}}
        for anim in self.animations.values():
            for bone in sorted(moving):
                for kind in sorted(moving[bone]):
                    tl = anim.bones.setdefault(bone, {}).setdefault(kind, [])
                    if not any(k["time"] == 0 for k in tl):
                        tl.insert(0, dict(rest[kind]))

    def to_json(self):
        body = {
            "bones": self.bones,
            "slots": self.slots,
            "skins": [{"name": name, "attachments": atts} for name, atts in self.skins.items()],
            "events": self.events,
            "animations": {name: a.to_json() for name, a in self.animations.items()},
        }
        digest = base64.b64encode(hashlib.sha1(json.dumps(body, sort_keys=True).encode()).digest()[:8]).decode()
        head = {"skeleton": {"hash": digest.rstrip("="), "spine": self.version,
                             "width": r2(self.width), "height": r2(self.height), "images": "./", "audio": ""}}
        head.update(body)
        return head

    def write(self, path):
        with open(path, "w", newline="\n") as f:
            json.dump(self.to_json(), f, separators=(",", ":"))
            f.write("\n")
