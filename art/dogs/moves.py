"""The dog's 23 animations, written as motion over time and sampled into keys.

Conventions: the dog faces left, so "forward" is -x; rotation is counter-clockwise degrees, so a
positive angle on a leg swings its paw back (+x) and on the body tips the head end down. Every
animation starts with the eyes open (events eye01 / eye02 with the string "1") and gives each
blink back its open state, so an animation that is cut short never leaves the lashes shut.
"""
import math

TAU = 2 * math.pi
FPS = 20
EARS = ("ear_l", "ear_r")
LEGS = ("leg_ff", "leg_fn", "leg_bf", "leg_bn")


def wave(t, period, phase=0.0):
    return math.sin(TAU * (t / period + phase))


def smoothstep(a, b, t):
    if b == a:
        return 1.0 if t >= b else 0.0
    x = min(1.0, max(0.0, (t - a) / (b - a)))
    return x * x * (3 - 2 * x)


def bump(t, a, b):
    """0 outside a..b, rising smoothly to 1 in the middle."""
    if t <= a or t >= b:
        return 0.0
    return math.sin(math.pi * (t - a) / (b - a)) ** 2


def ramp(t, keys):
    """Smoothly eased value through (time, value) keys."""
    if t <= keys[0][0]:
        return keys[0][1]
    for (t0, v0), (t1, v1) in zip(keys, keys[1:]):
        if t <= t1:
            return v0 + (v1 - v0) * smoothstep(t0, t1, t)
    return keys[-1][1]


class Move:
    def __init__(self, name, duration, fps=FPS):
        self.name, self.duration, self.fps = name, duration, fps
        self.channels = {}
        self.slots = {}
        self.events = [(0.0, "eye01", "1"), (0.0, "eye02", "1")]

    def rot(self, bone, fn):
        self.channels[("rotate", bone)] = fn
        return self

    def pos(self, bone, fn):
        self.channels[("translate", bone)] = fn
        return self

    def scl(self, bone, fn):
        self.channels[("scale", bone)] = fn
        return self

    def show(self, slot, keys):
        self.slots[slot] = keys
        return self

    def blink(self, t, eyes=("eye01", "eye02")):
        for dt, state in ((0.0, "2"), (0.06, "3"), (0.16, "2"), (0.22, "1")):
            for e in eyes:
                self.events.append((t + dt, e, state))
        return self

    def eyes(self, t, state, eyes=("eye01", "eye02")):
        for e in eyes:
            self.events.append((t, e, state))
        return self

    def event(self, t, name, string=None):
        self.events.append((t, name, string))
        return self

    def times(self):
        count = max(1, math.ceil(self.duration * self.fps - 1e-6))
        return [min(self.duration, i / self.fps) for i in range(count + 1)]

    def write(self, anim):
        times = self.times()
        for (kind, bone), fn in self.channels.items():
            samples = []
            for t in times:
                v = fn(t)
                v = (v,) if kind == "rotate" else tuple(v)
                samples.append((t, v))
            keys = _thin(samples)
            if kind == "rotate":
                anim.rotate(bone, [(t, v[0], "linear") for t, v in keys])
            elif kind == "translate":
                anim.translate(bone, [(t, v[0], v[1], "linear") for t, v in keys])
            else:
                anim.scale(bone, [(t, v[0], v[1], "linear") for t, v in keys])
        for slot, keys in self.slots.items():
            anim.attachment(slot, keys)
        for t, name, string in sorted(self.events, key=lambda e: (round(e[0], 4), e[1])):
            anim.event(t, name, string)


def _thin(samples, tol=0.05):
    """Drops samples that the straight line between their neighbours already gives."""
    if len(samples) <= 2:
        return samples
    out = [samples[0]]
    for i in range(1, len(samples) - 1):
        t0, v0 = out[-1]
        t1, v1 = samples[i]
        t2, v2 = samples[i + 1]
        f = (t1 - t0) / (t2 - t0)
        if any(abs(a + (c - a) * f - b) > tol for a, b, c in zip(v0, v1, v2)):
            out.append(samples[i])
    out.append(samples[-1])
    return out


def const(v):
    return lambda t: v


def moves(ears_up):
    """All animations of a dog; ears_up tells how the ears hang (they trail differently)."""
    ear_gain = 0.6 if ears_up else 1.0
    M = []

    def ears(m, fn, spread=True):
        # The two ears mirror each other; `fn` is the screen-left ear's angle.
        m.rot("ear_l", fn)
        m.rot("ear_r", (lambda t: -fn(t)) if spread else fn)

    # Idle: two breaths, a slow head sway, a wagging tail and one blink; seamless when looped.
    d = 3.2
    m = Move("aniIdle", d)
    m.scl("st", lambda t: (1 + 0.012 * wave(t, 1.6), 1 + 0.024 * wave(t, 1.6)))
    m.pos("st", lambda t: (0, 2 * wave(t, 1.6)))
    m.rot("head", lambda t: 2.5 * wave(t, 3.2))
    m.pos("head", lambda t: (0, 3 * wave(t, 1.6, -0.1)))
    ears(m, lambda t: ear_gain * (3 * wave(t, 3.2, -0.08) + 2.5 * wave(t, 1.6, -0.2)))
    m.rot("tail", lambda t: 10 * wave(t, 0.8))
    m.blink(2.3)
    M.append(m)

    # Held still over the idle on another track: the head keeps its place for the stickers.
    m = Move("aniIdle0", d)
    m.events = []
    for bone in ("all", "st", "head"):
        m.rot(bone, const(0)).pos(bone, const((0, 0))).scl(bone, const((1, 1)))
    M.append(m)

    # Run in place: a gallop with a suspension each stride.
    d = 0.6
    m = Move("aniRun", d, fps=30)
    p = lambda t: TAU * t / d
    m.pos("all", lambda t: (0, 16 * (0.5 - 0.5 * math.cos(2 * p(t)))))
    m.scl("all", lambda t: (1 + 0.03 * math.cos(2 * p(t)), 1 - 0.03 * math.cos(2 * p(t))))
    m.rot("st", lambda t: 5 * math.sin(p(t)))
    m.rot("leg_fn", lambda t: 34 * math.sin(p(t)))
    m.rot("leg_ff", lambda t: 34 * math.sin(p(t) + 0.6))
    m.rot("leg_bn", lambda t: -30 * math.sin(p(t) + 0.4))
    m.rot("leg_bf", lambda t: -30 * math.sin(p(t) + 1.0))
    for leg, ph in (("leg_fn", 0), ("leg_ff", 0.6), ("leg_bn", math.pi + 0.4), ("leg_bf", math.pi + 1.0)):
        m.pos(leg, lambda t, ph=ph: (0, 10 * max(0.0, math.cos(p(t) + ph))))
    m.rot("head", lambda t: -4 * math.sin(p(t) + 0.9))
    m.pos("head", lambda t: (-4, 5 * math.sin(2 * p(t) + 1.2)))
    ears(m, lambda t: ear_gain * (-14 + 9 * math.sin(2 * p(t) - 1.4)), spread=False)
    m.rot("tail", lambda t: -22 + 12 * math.sin(2 * p(t) - 1.1))
    m.scl("ground", lambda t: (1 - 0.1 * (0.5 - 0.5 * math.cos(2 * p(t))), 1 - 0.1 * (0.5 - 0.5 * math.cos(2 * p(t)))))
    M.append(m)

    # Hungry: a pleading head tilt, little paw steps, licking the lips; loops.
    d = 1.6
    m = Move("aniHunger", d)
    m.rot("head", lambda t: 7 * wave(t, d))
    m.pos("head", lambda t: (0, 8 + 4 * wave(t, d / 2)))
    m.pos("eyeballl", const((0, 5)))
    m.pos("eyeballr", const((0, 5)))
    m.rot("leg_fn", lambda t: -10 * bump(t, 0.0, 0.4))
    m.pos("leg_fn", lambda t: (0, 12 * bump(t, 0.0, 0.4)))
    m.rot("leg_ff", lambda t: -10 * bump(t, 0.8, 1.2))
    m.pos("leg_ff", lambda t: (0, 12 * bump(t, 0.8, 1.2)))
    m.pos("st", lambda t: (0, 3 * wave(t, d / 2)))
    ears(m, lambda t: ear_gain * 5 * wave(t, d, -0.1))
    m.rot("tail", lambda t: 14 * wave(t, 0.4))
    m.show("mouth", [(0, "mouth_smile"), (0.5, "mouth_lick"), (0.95, "mouth_smile")])
    m.blink(1.25)
    M.append(m)

    # Opens wide and bites: the jaws close at 0.7 s.
    d = 0.8
    m = Move("aniMouth", d)
    m.rot("head", lambda t: ramp(t, [(0, 0), (0.35, 9), (0.7, 11), (0.8, 0)]))
    m.pos("head", lambda t: (ramp(t, [(0, 0), (0.35, -14), (0.7, -18), (0.8, 0)]), ramp(t, [(0, 0), (0.35, -8), (0.7, -12), (0.8, 0)])))
    m.rot("st", lambda t: ramp(t, [(0, 0), (0.35, 3), (0.7, 3), (0.8, 0)]))
    ears(m, lambda t: ear_gain * ramp(t, [(0, 0), (0.4, -6), (0.72, 4), (0.8, 0)]))
    m.rot("tail", lambda t: 12 * wave(t, 0.4))
    m.show("mouth", [(0, "mouth_smile"), (0.1, "mouth_open"), (0.7, "mouth_closed")])
    m.eyes(0.68, "2").eyes(0.78, "1")
    M.append(m)

    # Chews happily with the eyes shut.
    d = 1.2
    m = Move("aniChew", d)
    m.pos("head", lambda t: (0, 4 * abs(math.sin(TAU * t / 0.8))))
    m.rot("head", lambda t: 3 * wave(t, 1.2))
    m.scl("head", lambda t: (1 + 0.015 * abs(math.sin(TAU * t / 0.8)), 1 - 0.015 * abs(math.sin(TAU * t / 0.8))))
    ears(m, lambda t: ear_gain * 3 * wave(t, 0.4, -0.15))
    m.rot("tail", lambda t: 12 * wave(t, 0.4))
    m.show("mouth", [(0, "mouth_closed")] + [(0.1 + 0.2 * i, "mouth_chew" if i % 2 == 0 else "mouth_closed") for i in range(5)] + [(1.1, "mouth_smile")])
    m.eyes(0.2, "2").eyes(0.26, "3").eyes(0.9, "2").eyes(0.98, "1")
    M.append(m)

    # Thinks: tilts the head and looks up to where the idea bubble comes.
    d = 1.5
    m = Move("aniThink01", d)
    m.rot("head", lambda t: ramp(t, [(0, 0), (0.6, -11), (1.5, -10)]))
    m.pos("head", lambda t: (0, ramp(t, [(0, 0), (0.6, 6), (1.5, 5)])))
    for eye in ("eyeballl", "eyeballr"):
        m.pos(eye, lambda t: (ramp(t, [(0, 0), (0.7, 7)]), ramp(t, [(0, 0), (0.7, 9)])))
    ears(m, lambda t: ear_gain * ramp(t, [(0, 0), (0.5, 5), (0.9, -3), (1.5, -2)]))
    m.rot("tail", lambda t: 6 * wave(t, 1.5))
    m.show("mouth", [(0, "mouth_smile"), (0.4, "mouth_closed")])
    M.append(m)

    # Goes on thinking, the eyes wandering; starts and ends where aniThink01 ends.
    d = 1.6
    m = Move("aniThink02", d)
    m.rot("head", lambda t: -10 + 2 * wave(t, d))
    m.pos("head", const((0, 5)))
    for eye in ("eyeballl", "eyeballr"):
        m.pos(eye, lambda t: (7 * math.cos(TAU * t / d), 9))
    ears(m, lambda t: ear_gain * (-2 + 2 * wave(t, d, -0.1)))
    m.rot("tail", lambda t: 6 * wave(t, d))
    m.show("mouth", [(0, "mouth_closed")])
    m.blink(1.0)
    M.append(m)

    # Being held: the legs dangle, the tail wags; the code does the lifting.
    d = 1.0
    m = Move("aniBehold", d)
    for leg, ph in zip(LEGS, (0.0, 0.25, 0.5, 0.75)):
        m.rot(leg, lambda t, ph=ph: 12 * wave(t, d, ph))
        m.pos(leg, const((0, -6)))
    m.scl("st", lambda t: (0.98, 1.04 + 0.01 * wave(t, 0.5)))
    m.rot("head", lambda t: 4 * wave(t, d, 0.1))
    ears(m, lambda t: ear_gain * (6 + 6 * wave(t, 0.5, -0.15)))
    m.rot("tail", lambda t: 18 * wave(t, 0.33))
    m.show("mouth", [(0, "mouth_smile")])
    M.append(m)

    # Jumps for joy: crouch, spring, eyes shut with glee, squash on landing.
    d = 1.2
    m = Move("aniHappy", d, fps=30)
    lift = lambda t: ramp(t, [(0, 0), (0.22, -8), (0.55, 96), (0.86, 0), (1.2, 0)]) if t < 0.86 else 0.0
    m.pos("all", lambda t: (0, lift(t)))
    m.scl("all", lambda t: (ramp(t, [(0, 1), (0.2, 1.07), (0.32, 0.94), (0.55, 1), (0.84, 1), (0.9, 1.1), (1.05, 0.98), (1.2, 1)]),
                            ramp(t, [(0, 1), (0.2, 0.9), (0.32, 1.08), (0.55, 1), (0.84, 1), (0.9, 0.86), (1.05, 1.02), (1.2, 1)])))
    for leg, sign in (("leg_fn", -1), ("leg_ff", -1), ("leg_bn", 1), ("leg_bf", 1)):
        m.rot(leg, lambda t, s=sign: s * 22 * bump(t, 0.3, 0.86))
    m.rot("head", lambda t: 6 * bump(t, 0.25, 0.9) * wave(t, 0.3))
    ears(m, lambda t: ear_gain * (ramp(t, [(0, 0), (0.3, -12), (0.55, 14), (0.86, -16), (1.0, 6), (1.2, 0)])))
    m.rot("tail", lambda t: 20 * wave(t, 0.3))
    m.scl("ground", lambda t: (1 - 0.35 * lift(t) / 96, 1 - 0.35 * lift(t) / 96))
    m.show("mouth", [(0, "mouth_smile"), (0.22, "mouth_open"), (0.95, "mouth_smile")])
    m.eyes(0.22, "2").eyes(0.28, "3").eyes(0.92, "2").eyes(1.0, "1")
    M.append(m)

    # Digging, in three parts chained by completion.
    dig_body, dig_head = 10, 12
    d = 1.0
    m = Move("aniDig01", d)
    m.rot("st", lambda t: ramp(t, [(0, 0), (0.5, dig_body)]))
    m.pos("st", lambda t: (0, ramp(t, [(0, 0), (0.5, -10)])))
    m.rot("head", lambda t: ramp(t, [(0, 0), (0.5, dig_head)]))
    m.pos("head", lambda t: (ramp(t, [(0, 0), (0.5, -8)]), ramp(t, [(0, 0), (0.5, -14)])))
    m.rot("leg_fn", lambda t: ramp(t, [(0, 0), (0.5, -10), (0.75, 20), (1.0, 0)]))
    m.rot("leg_ff", lambda t: ramp(t, [(0, 0), (0.6, 12), (0.85, -16), (1.0, 0)]))
    m.rot("tail", lambda t: 10 + 15 * wave(t, 0.25))
    ears(m, lambda t: ear_gain * ramp(t, [(0, 0), (0.5, 8), (1.0, 6)]))
    m.show("mouth", [(0, "mouth_smile")])
    M.append(m)

    d = 1.2
    m = Move("aniDig02", d, fps=30)
    m.rot("st", lambda t: dig_body + 1.5 * wave(t, 0.3))
    m.pos("st", lambda t: (0, -10))
    m.rot("head", lambda t: dig_head + 2 * wave(t, 0.3, 0.2))
    m.pos("head", lambda t: (-8, -14))
    m.rot("leg_fn", lambda t: 32 * math.sin(TAU * t / 0.3))
    m.pos("leg_fn", lambda t: (0, 8 * (1 - math.cos(TAU * t / 0.3)) / 2))
    m.rot("leg_ff", lambda t: -32 * math.sin(TAU * t / 0.3))
    m.pos("leg_ff", lambda t: (0, 8 * (1 - math.cos(TAU * t / 0.3)) / 2))
    m.rot("tail", lambda t: 10 + 15 * wave(t, 0.25))
    ears(m, lambda t: ear_gain * (6 + 4 * wave(t, 0.3, -0.1)))
    m.show("mouth", [(0, "mouth_smile")])
    m.eyes(0.1, "2").eyes(1.05, "1")
    M.append(m)

    d = 1.0
    m = Move("aniDig03", d)
    m.rot("st", lambda t: ramp(t, [(0, dig_body), (0.4, 0)]))
    m.pos("st", lambda t: (0, ramp(t, [(0, -10), (0.4, 0)])))
    m.rot("head", lambda t: ramp(t, [(0, dig_head), (0.4, 0)]) + 7 * bump(t, 0.4, 1.0) * wave(t, 0.2))
    m.pos("head", lambda t: (ramp(t, [(0, -8), (0.4, 0)]), ramp(t, [(0, -14), (0.4, 0)])))
    ears(m, lambda t: ear_gain * (ramp(t, [(0, 6), (0.4, 0)]) + 10 * bump(t, 0.4, 1.0) * wave(t, 0.2, -0.2)))
    m.rot("tail", lambda t: 18 * wave(t, 0.25))
    m.show("mouth", [(0, "mouth_smile")])
    M.append(m)

    # Scared: crouched and trembling, ears back, tail tucked, a drop of sweat.
    d = 0.8
    m = Move("aniScare", d, fps=40)
    m.pos("st", lambda t: (2.5 * wave(t, 0.1), -8))
    m.scl("all", const((1.03, 0.95)))
    m.rot("head", lambda t: -2 + 1.5 * wave(t, 0.1, 0.25))
    m.pos("head", lambda t: (6, -10))
    ears(m, lambda t: ear_gain * 16 + 2 * wave(t, 0.1))
    m.rot("tail", lambda t: -45 + 3 * wave(t, 0.1))
    m.scl("eyeballl", const((1.06, 1.06)))
    m.scl("eyeballr", const((1.06, 1.06)))
    m.show("mouth", [(0, "mouth_sad")])
    m.show("sweat", [(0, "sweat")])
    M.append(m)

    # Photo poses: each fires "takepho" once, well before its end.
    d = 2.0
    m = Move("aniPose01", d)     # waves a paw
    raise_paw = lambda t: ramp(t, [(0, 0), (0.35, 1), (1.55, 1), (1.9, 0)])
    m.rot("leg_fn", lambda t: -75 * raise_paw(t) + 14 * raise_paw(t) * wave(t, 0.4))
    m.pos("leg_fn", lambda t: (-10 * raise_paw(t), 50 * raise_paw(t)))
    m.rot("st", lambda t: -4 * raise_paw(t))
    m.rot("head", lambda t: 9 * raise_paw(t))
    ears(m, lambda t: ear_gain * 6 * raise_paw(t) * wave(t, 0.8))
    m.rot("tail", lambda t: 16 * wave(t, 0.4))
    m.show("mouth", [(0, "mouth_smile")])
    m.event(1.2, "takepho")
    M.append(m)

    m = Move("aniPose02", d)     # a wink and the tongue out
    tilt = lambda t: ramp(t, [(0, 0), (0.4, 1), (1.6, 1), (1.95, 0)])
    m.rot("head", lambda t: -13 * tilt(t))
    m.pos("head", lambda t: (0, 6 * tilt(t)))
    m.rot("st", lambda t: 3 * tilt(t))
    ears(m, lambda t: ear_gain * -6 * tilt(t))
    m.rot("tail", lambda t: 16 * wave(t, 0.4))
    m.show("mouth", [(0, "mouth_smile"), (0.35, "mouth_lick"), (1.6, "mouth_smile")])
    m.eyes(0.45, "2", ("eye02",)).eyes(0.5, "3", ("eye02",)).eyes(1.5, "2", ("eye02",)).eyes(1.56, "1", ("eye02",))
    m.event(1.2, "takepho")
    M.append(m)

    m = Move("aniPose03", d)     # sits up and begs
    up = lambda t: ramp(t, [(0, 0), (0.45, 1), (1.55, 1), (1.95, 0)])
    m.rot("st", lambda t: -14 * up(t))
    m.pos("st", lambda t: (10 * up(t), 10 * up(t)))
    m.rot("head", lambda t: 12 * up(t))
    m.pos("head", lambda t: (0, 4 * up(t)))
    m.rot("leg_fn", lambda t: -55 * up(t))
    m.pos("leg_fn", lambda t: (20 * up(t), 70 * up(t)))
    m.rot("leg_ff", lambda t: -50 * up(t))
    m.pos("leg_ff", lambda t: (24 * up(t), 64 * up(t)))
    ears(m, lambda t: ear_gain * 5 * up(t) * wave(t, 0.6))
    m.rot("tail", lambda t: 18 * wave(t, 0.33))
    m.show("mouth", [(0, "mouth_smile"), (0.4, "mouth_open"), (1.6, "mouth_smile")])
    m.event(1.3, "takepho")
    M.append(m)

    # Barks twice.
    d = 1.0
    m = Move("aniShout", d, fps=30)
    bark = lambda t: bump(t, 0.1, 0.4) + bump(t, 0.5, 0.8)
    m.rot("head", lambda t: -8 * bark(t))
    m.pos("head", lambda t: (-12 * bark(t), 8 * bark(t)))
    m.pos("st", lambda t: (-6 * bark(t), 0))
    m.scl("st", lambda t: (1 + 0.02 * bark(t), 1 - 0.02 * bark(t)))
    ears(m, lambda t: ear_gain * ramp(t, [(0, 0), (0.15, -8), (0.35, 6), (0.55, -8), (0.75, 6), (1.0, 0)]))
    m.rot("tail", lambda t: 10 + 10 * wave(t, 0.25))
    m.show("mouth", [(0, "mouth_smile"), (0.14, "mouth_shout"), (0.38, "mouth_closed"), (0.54, "mouth_shout"), (0.78, "mouth_smile")])
    M.append(m)

    # Show tricks: turn around, dance on the hind legs, and a big leap.
    d = 1.6
    m = Move("aniShow01", d, fps=30)
    m.scl("all", lambda t: (math.cos(TAU * smoothstep(0.2, 1.3, t)), 1 + 0.05 * bump(t, 1.3, 1.6)))
    m.pos("all", lambda t: (0, 40 * bump(t, 0.3, 1.2)))
    for leg, sign in (("leg_fn", -1), ("leg_ff", -1), ("leg_bn", 1), ("leg_bf", 1)):
        m.rot(leg, lambda t, s=sign: s * 16 * bump(t, 0.3, 1.2))
    ears(m, lambda t: ear_gain * 12 * bump(t, 0.3, 1.3) * wave(t, 0.45))
    m.rot("tail", lambda t: 18 * wave(t, 0.4))
    m.show("mouth", [(0, "mouth_smile"), (0.3, "mouth_open"), (1.3, "mouth_smile")])
    m.eyes(0.3, "2").eyes(0.36, "3").eyes(1.2, "2").eyes(1.28, "1")
    M.append(m)

    d = 1.8
    m = Move("aniShow02", d, fps=30)
    up = lambda t: ramp(t, [(0, 0), (0.35, 1), (1.45, 1), (1.8, 0)])
    m.rot("all", lambda t: -16 * up(t))
    m.pos("all", lambda t: (36 * up(t), 14 * up(t) * abs(wave(t, 0.8))))
    m.rot("st", lambda t: -10 * up(t))
    m.rot("head", lambda t: 24 * up(t) + 6 * up(t) * wave(t, 0.8))
    m.rot("leg_fn", lambda t: up(t) * (-60 + 20 * wave(t, 0.4)))
    m.pos("leg_fn", lambda t: (10 * up(t), 50 * up(t)))
    m.rot("leg_ff", lambda t: up(t) * (-60 - 20 * wave(t, 0.4)))
    m.pos("leg_ff", lambda t: (14 * up(t), 46 * up(t)))
    m.rot("leg_bn", lambda t: 14 * up(t))
    m.rot("leg_bf", lambda t: 14 * up(t))
    ears(m, lambda t: ear_gain * 8 * up(t) * wave(t, 0.4, -0.1))
    m.rot("tail", lambda t: 20 * wave(t, 0.3))
    m.show("mouth", [(0, "mouth_smile"), (0.4, "mouth_open"), (1.4, "mouth_smile")])
    M.append(m)

    d = 2.1
    m = Move("aniShow03", d, fps=30)     # 0.3 s wind-up, then 1.8 s in the air
    air = lambda t: ramp(t, [(0, 0), (0.3, 0), (0.45, 1), (1.85, 1), (2.0, 0)])
    m.scl("all", lambda t: (ramp(t, [(0, 1), (0.28, 1.08), (0.4, 0.95), (0.6, 1.02), (1.95, 1.02), (2.02, 1.08), (2.1, 1)]),
                            ramp(t, [(0, 1), (0.28, 0.88), (0.4, 1.08), (0.6, 0.98), (1.95, 0.98), (2.02, 0.9), (2.1, 1)])))
    m.rot("all", lambda t: 8 * air(t) * math.cos(math.pi * smoothstep(0.4, 1.9, t)))
    for leg, sign in (("leg_fn", -1), ("leg_ff", -1), ("leg_bn", 1), ("leg_bf", 1)):
        m.rot(leg, lambda t, s=sign: s * 38 * air(t))
    ears(m, lambda t: ear_gain * (-16 * air(t) + 6 * air(t) * wave(t, 0.5)), spread=False)
    m.rot("tail", lambda t: -25 * air(t) + 8 * wave(t, 0.5))
    m.scl("ground", lambda t: (1 - 0.6 * air(t), 1 - 0.6 * air(t)))
    m.show("mouth", [(0, "mouth_smile"), (0.3, "mouth_open"), (1.95, "mouth_smile")])
    M.append(m)

    # Losing: the face falls, then sobbing with tears.
    d = 0.8
    m = Move("aniCryBefore", d)
    sag = lambda t: smoothstep(0, 0.7, t)
    m.rot("head", lambda t: 6 * sag(t))
    m.pos("head", lambda t: (0, -12 * sag(t)))
    m.pos("st", lambda t: (0, -4 * sag(t)))
    ears(m, lambda t: ear_gain * 14 * sag(t))
    m.rot("tail", lambda t: -40 * sag(t))
    m.show("mouth", [(0, "mouth_smile"), (0.3, "mouth_sad")])
    m.eyes(0.5, "2")
    M.append(m)

    d = 1.2
    m = Move("aniCrying", d, fps=30)
    m.events = [(0.0, "eye01", "2"), (0.0, "eye02", "2")]
    sob = lambda t: abs(math.sin(TAU * t / 0.6))
    m.rot("head", lambda t: 6 + 2 * wave(t, 1.2))
    m.pos("head", lambda t: (0, -12 + 5 * sob(t)))
    m.pos("st", lambda t: (0, -4 + 3 * sob(t)))
    m.scl("st", lambda t: (1 + 0.015 * sob(t), 1 - 0.015 * sob(t)))
    ears(m, lambda t: ear_gain * 14 + 3 * wave(t, 0.6, -0.15))
    m.rot("tail", lambda t: -40 + 3 * wave(t, 1.2))
    m.show("mouth", [(0, "mouth_sad")])
    m.show("tears", [(0, "tears1"), (0.2, "tears2"), (0.4, "tears1"), (0.6, "tears2"), (0.8, "tears1"), (1.0, "tears2")])
    M.append(m)
    return M


NAMES = ["aniIdle", "aniIdle0", "aniRun", "aniHunger", "aniMouth", "aniChew", "aniThink01", "aniThink02",
         "aniBehold", "aniHappy", "aniDig01", "aniDig02", "aniDig03", "aniScare", "aniPose01", "aniPose02",
         "aniPose03", "aniShout", "aniShow01", "aniShow02", "aniShow03", "aniCryBefore", "aniCrying"]
