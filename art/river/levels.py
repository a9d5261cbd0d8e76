"""The three courses of the jumping game and the two flight paths, kept as data.

Steps are numbered from 1 (the start) and a list names steps as ranges "a-b" joined by ":".
Between them the three levels hold every kind of step and all three course ends: level 1 ends in
a slide, level 2 in a conveyor belt, level 3 in a cannon."""
import math

ROOT = "game/P007_gamejump"

LEVELS = {
    1: {"Game_StepNum": 12, "Game_OverType": 5, "Stake_Speed": 10.0, "Stick_Speed": 2.0, "LRStake_Speed": 1.5,
        "Pass_Speed": 2.0, "WaterPile_RockTime": 1.0, "WaterPile_ContinueTime": 1.0, "WaterPile_IntervalDelay": 1.5,
        "WaterPipe_Step": "8-8", "LR_Stake": "", "UpDow_LRStake": "", "LR_Stick": "4-4:10-10", "Save_Step": "6-6",
        "UpDown_Step": "3-3", "UpDow_LRStake_TopToDown": ""},
    2: {"Game_StepNum": 12, "Game_OverType": 7, "Stake_Speed": 10.0, "Stick_Speed": 2.0, "LRStake_Speed": 1.5,
        "Pass_Speed": 2.0, "WaterPile_RockTime": 1.0, "WaterPile_ContinueTime": 1.0, "WaterPile_IntervalDelay": 1.5,
        "WaterPipe_Step": "", "LR_Stake": "4-4", "UpDow_LRStake": "7-7", "LR_Stick": "", "Save_Step": "5-5",
        "UpDown_Step": "", "UpDow_LRStake_TopToDown": "9-9"},
    3: {"Game_StepNum": 12, "Game_OverType": 8, "Stake_Speed": 10.0, "Stick_Speed": 2.0, "LRStake_Speed": 1.5,
        "Pass_Speed": 2.0, "WaterPile_RockTime": 1.0, "WaterPile_ContinueTime": 1.0, "WaterPile_IntervalDelay": 1.5,
        "WaterPipe_Step": "5-6", "LR_Stake": "9-9", "UpDow_LRStake": "", "LR_Stick": "3-3:7-8", "Save_Step": "4-4",
        "UpDown_Step": "11-11", "UpDow_LRStake_TopToDown": ""},
}


def level_file(n):
    return f"{ROOT}/p014config{n}.plist"


# --- Flight paths, relative to their first point (x right, y up) ---
# Each entry: anchor, control before, control after.
SLIDE = [((0, 0), (0, 0), (120, -30)), ((300, 110), (200, 110), (400, 110)), ((622.5, 188.5), (560, 190), (622.5, 188.5))]
CANNON = [
    [((0, 0), (0, 0), (80, 220)), ((300, 40), (250, 220), (300, 40))],          # short: into the water
    [((0, 0), (0, 0), (120, 320)), ((450, 190), (380, 400), (450, 190))],       # longer: still short
    [((0, 0), (0, 0), (150, 420)), ((598, 438.8), (450, 620), (598, 438.8))],   # onto the end stone
]


def _entry(e):
    return "|".join("{%g,%g}" % p for p in e)


def path_plist(curves):
    points, indexes = [], []
    for curve in curves:
        ids = []
        for e in curve:
            ids.append(str(len(points)))
            points.append(_entry(e))
        indexes.append(",".join(ids))
    return {"points": points, "curves": indexes}


def bezier_points(curve, steps=40):
    """Points along one curve (for drawing what the dog will follow)."""
    out = []
    for (a, _, after), (b, before, _) in zip(curve, curve[1:]):
        for i in range(steps + 1):
            t = i / steps
            u = 1 - t
            out.append(tuple(u ** 3 * a[k] + 3 * u * u * t * after[k] + 3 * u * t * t * before[k] + t ** 3 * b[k] for k in (0, 1)))
    return out


def slide_length():
    pts = bezier_points(SLIDE)
    return sum(math.dist(p, q) for p, q in zip(pts, pts[1:]))
