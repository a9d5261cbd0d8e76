"""The race's scene file, game/json/P005_gamerun.json.

Scene space: 1363 x 768, y up. The four depths of the park ("scene04" at the back to "scene01"
in front) are tiled from x -250 as far as each scrolls at its parallax ratio (0.05, 0.15, 0.25
and 1) over the 40770 points of the track, plus a screen and some. "scene01" holds the three
lanes (dogs' feet at y 433, 280 and 126), the start and finish lines, the finish post "post_02"
at x 41257 and "roleLayer" with the player's obstacle markers: twelve groups "ob_pos_1_GG_VV"
at the origin (group GG covers quarter GG of the track, VV is one of three variants), whose
children are markers at absolute track x, named by kind: "int" mud, "ban" a barrier, "dash" a
star ("dashSd" marks are ignored by the game). Each group starts with mud or a barrier.
"""
import os
import random

from kit import scenefile as sf
from kit.scenefile import layer
from common.settlement import add_settlement
import pictures as P

W, H = 1363, 768
FONT = "fonts/system.ttf"
TRACK_LENGTH = 40770
FINISH_X = 41257
LEFT = -250
DEPTHS = [  # layer, tiles, y of the tiles' bottom, reach (x)
    ("scene04", P.SKIES, P.SKY_DRAWN_H - P.SKY_H, 3500),
    ("scene03", P.TREES, 400, 7500),
    ("scene02", P.BUSHES, 380, 11600),
    ("scene01", P.TRACK, 0, 42200),
]
QUARTER = TRACK_LENGTH / 4
FIRST_MARKER = 1100
BARRIER_Y = 15
HIGH_STAR_Y, LOW_STAR_Y = 230, 120
# Where the stars of each group and variant lie. The rivals' rubber band holds them about 800
# points ahead of a dog that only runs, so the stars are what carry a dog that jumps in time past
# them: one low star early (the lane's first star is caught running), two in each middle quarter,
# and three in the last quarter, each reached just after the dash of the one before, so the home
# straight is a sprint no rival can follow. A dashing dog cannot jump, so no star lies within
# another's dash, and every dash ends inside its own quarter.
STARS = {
    (1, 1): [2200], (1, 2): [2500], (1, 3): [1900],
    (2, 1): [11400, 15900], (2, 2): [11700, 16000], (2, 3): [11300, 15500],
    (3, 1): [21600, 25800], (3, 2): [21900, 26100], (3, 3): [21500, 25700],
    (4, 1): [31700, 35800, 39900], (4, 2): [31800, 35900, 40000], (4, 3): [31900, 36000, 40100],
}
MIN_GAP = 800  # between two markers of a group
DASH_END = (2700, 4300)  # where a dash that starts at a star ends, from the star: no puddle or barrier


def sprite(name, image, x=0, y=0, anchor=(0.5, 0.5), **kw):
    return sf.Sprite(name, image, x, y, anchor=anchor, size=P.size_of(image), **kw)


def label(name, text, x, y, size=36):
    return sf.Text(name, text, x, y, font=FONT, size=size, colour=(255, 255, 255), outline=((46, 95, 158), 4))


def depth(name, tiles, y, reach):
    d = layer(name)
    x, i = LEFT, 0
    while x < reach:
        d.add(sprite(f"tile{i:02d}", tiles[i % len(tiles)], x, y, anchor=(0, 0)))
        x += P.TILE
        i += 1
    return d


def markers(group, variant):
    """One group's markers; the same group and variant always give the same course. Puddles and
    barriers come every 820 to 1150 points, never within MIN_GAP before a star nor where its
    dash ends (too late for any jump)."""
    rng = random.Random(group * 10 + variant)
    start = FIRST_MARKER if group == 1 else (group - 1) * QUARTER + 300
    end = group * QUARTER - 300 if group < 4 else TRACK_LENGTH - 600
    stars = STARS[(group, variant)]
    marks = []
    x = start
    while x < end:
        free = not any(s - MIN_GAP < x < s + MIN_GAP or s + DASH_END[0] <= x <= s + DASH_END[1] for s in stars)
        if free or not marks:
            marks.append((x, rng.choice(["int", "ban"])))
        x += rng.randint(820, 1150)
    marks += [(s, "dash") for s in stars]
    out = sf.Node(f"ob_pos_1_{group:02d}_{variant:02d}", 0, 0, anchor=(0, 0))
    for n, (x, kind) in enumerate(sorted(marks), 1):
        if kind == "int":
            out.add(sf.Node(f"int_{n:02d}", x, 0, anchor=(0, 0)))
        elif kind == "ban":
            out.add(sf.Node(f"ban_{n:02d}", x, BARRIER_Y, anchor=(0, 0)))
        else:
            y = LOW_STAR_Y if group == 1 and x == stars[0] else HIGH_STAR_Y
            out.add(sf.Node(f"dash_{n:02d}", x, y, anchor=(0, 0)), sf.Node(f"dashSd_{n:02d}", x, 0, anchor=(0, 0)))
    return out


def front_layer():
    front = depth(*DEPTHS[3])
    front.add(sprite("start_line", P.START, 600, 86, anchor=(0.5, 0)),
              sprite("finish_line", P.FINISH, FINISH_X, 86, anchor=(0.5, 0)),
              sprite("post_01", P.POST_BACK, FINISH_X + 24, 470, anchor=(0.5, 0)),
              sprite("post_02", P.POST_FRONT, FINISH_X + 10, 0, anchor=(0.2, 0)))
    role = layer("roleLayer")
    for g in range(1, 5):
        for v in range(1, 4):
            role.add(markers(g, v))
    return front.add(role)


def progress_bar():
    bar = layer("barLayer", 600, 716)
    bw, bh = P.size_of(P.BAR)
    length = sprite("progreesLength", P.BAR, 0, 0)
    length.add(sprite("flag", P.BAR_FLAG, bw - 20, bh - 6))
    for i in range(1, 4):
        sign = layer(f"sign_{i:02d}", 12, bh / 2 - 6)
        sign.add(sprite("bg", P.SIGN, 23, 40), sprite("pic", "game/P032_main/head_icon/01.png", 23, 48, scale=(0.62, 0.62)))
        length.add(sign)
    return bar.add(length)


def clock():
    times = layer("times", 1060, 716)
    return times.add(sprite("bg", P.CLOCK, 0, 0), label("times_01", "00", -12, 0), label("times_02", "00", 62, 0))


def scene():
    s = sf.Scene("P005_gamerun", W, H)
    for d in DEPTHS[:3]:
        s.root.add(depth(*d))
    s.root.add(front_layer(), progress_bar(), clock())
    add_settlement(s.root, ["rank", "time", "hit"])
    return s


def write(out):
    scene().write(os.path.join(out, "game/json/P005_gamerun.json"))
