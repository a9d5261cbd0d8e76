#!/usr/bin/env python3
"""Contact sheets of the app shell's screens as the game lays them out: the title, the loading
screen with each background, and the dialogs over the title, each at 16:9, 4:3 and 2:1. The
toolbar and scene-base buttons that code adds are drawn where code puts them.

    /usr/bin/python3 art/screens.py --assets build/assets --out build/sheets/screens
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from PIL import Image  # noqa: E402

from kit.preview import Preview, H  # noqa: E402

ASPECTS = {"16x9": 16 / 9, "4x3": 4 / 3, "2x1": 2.0}


def _button(p, path, x, y, anchor):
    img = p.image(path)
    if img is None:
        p.missing.append(path)
        return
    p._place(img, (1, 0, x - anchor[0] * img.width, 0, 1, y - anchor[1] * img.height), 1.0)


def title(assets, width, overrides=None, t=None):
    p = Preview(assets, width)
    ov = {"button_start": {"opacity": 255}}
    if width < 1363:     # code moves the left-edge pieces onto narrow screens
        ov.update({k: {"dx": (1363 - width) / 2} for k in ("more", "Privacy")})
    if t is not None:
        ov.update({"A": {"animation": ("aniIdle", t)}, "B": {"animation": ("aniStart", t)}, "C": {"animation": ("aniStart", t)},
                   "logo": {"animation": ("aniIdle", t)}})
    ov.update(overrides or {})
    p.draw("game/json/P031_title.json", ov)
    # the toolbar, in the scene rectangle (the visible one on narrow screens)
    left = max(0, (width - 1363) / 2) if width > 1363 else 0
    right = left + min(width, 1363)
    _button(p, "button/forParents.png", right - 15, H - 15, (1, 1))
    _button(p, "button/uiButton014.png", left + 45, 20, (0, 0))
    _button(p, "button/uiButton015.png", right - 115, 25, (1, 0))
    return p


def loading(assets, width, bg, foot, t=None):
    p = Preview(assets, width)
    with_bg = {}
    for i in range(1, 10):
        with_bg[f"bg{i:02d}"] = {"visible": i == bg}
        with_bg[f"{i:02d}"] = {"visible": i == bg}
    skin = {1: "pink", 2: "green", 3: "blue"}.get(bg, "pink")
    steps = {}
    for name in ("step01", "step02"):
        steps[name] = {"skin": skin, "animation": ("aniStart", 99 if t is None else t), "view": (-900, 500, 1800, 1000)}
    p.draw_loading = True
    import json
    with open(os.path.join(assets, "game/json/P033_loading01.json")) as f:
        doc = json.load(f)
    root = doc["Content"]["Content"]["ObjectData"]
    # the word layer is right-aligned to the visible edge by code; the footprint pair is chosen
    words = next(c for c in root["Children"] if c["Name"] == "word_Layer")
    feet = next(c for c in root["Children"] if c["Name"] == "footmark_Layer")
    word_w = words["Size"]["X"]
    vis_right = 681.5 + width / 2
    words["Position"]["X"] = vis_right - 0.5 * word_w
    for c in feet["Children"]:
        c["VisibleForFrame"] = c["Name"] == f"{foot:02d}"
    for c in words["Children"]:
        c["VisibleForFrame"] = c["Name"] == f"{bg:02d}"
    tmp = os.path.join(assets, ".preview_loading.json")
    with open(tmp, "w") as f:
        json.dump(doc, f)
    ov = {k: v for k, v in with_bg.items() if k.startswith("bg")}
    ov.update(steps)
    p.draw(".preview_loading.json", ov, centre=(width / 2, 384))
    os.remove(tmp)
    return p


def messages(lang="zh"):
    import json
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "config", "messages.json")) as f:
        table = json.load(f)
    return {k: v[lang] for k, v in table.items()}


def dialog(assets, width, path, frame, lang="zh"):
    """A dialog over the title as code fills it: texts from the message table, the dark mask."""
    m = messages(lang)
    ov = {"text1": {"text": m["snapshot:share"]}, "text2": {"text": m["snapshot:email"]}, "text3": {"text": m["snapshot:photos"]}}
    p = title(assets, width)
    p.dim(150)
    if "infoDialog" in path:
        # each entry's "text" label: the preview finds them by their entry
        import json
        with open(os.path.join(assets, path)) as f:
            doc = json.load(f)
        for node in doc["Content"]["Content"]["ObjectData"]["Children"]:
            for c in node.get("Children", []):
                if c["Name"] == "text":
                    c["LabelText"] = m["info:" + node["Name"]]
        tmp = os.path.join(assets, ".preview_dialog.json")
        with open(tmp, "w") as f:
            json.dump(doc, f)
        p.draw(".preview_dialog.json", ov, frame=frame)
        os.remove(tmp)
    else:
        p.draw(path, ov, frame=frame)
    return p


def pieces(assets, missing):
    """A game screen's frame as code builds it: Back top left, the star bar slid in with "2/3"
    and then full with "3/3", the gold counter with five digits, Next and Finish, the menu
    closed and open, the count-down tips and the game icons."""
    from PIL import ImageDraw, ImageFont
    from kit.preview import FONT
    p = Preview(assets, 1363)
    p.missing = missing
    img = Image.new("RGBA", (1363, 768), (236, 248, 240, 255))
    def put(path, x, y, anchor=(0.5, 0.5), scale=1.0):
        im = p.image(path)
        if im is None:
            missing.append(path)
            return None
        im = im.convert("RGBA")
        if scale != 1:
            im = im.resize((round(im.width * scale), round(im.height * scale)), Image.LANCZOS)
        img.alpha_composite(im, (round(x - anchor[0] * im.width), round(768 - y - (1 - anchor[1]) * im.height)))
        return im
    d = ImageDraw.Draw(img)
    def label(text, x, y, size, colour):
        f = ImageFont.truetype(FONT, size)
        d.text((x, 768 - y), text, font=f, fill=colour, anchor="mm")
    back = put("game/common/back.png", 20 + 56, 768 - 20 - 56)
    for row, (name, count) in enumerate((("star_bar_off", "2/3"), ("star_bar_on", "3/3"))):
        bar = p.image(f"game/P032_main/{name}.png")
        bx, by = 20 + bar.width / 2, 768 - bar.height / 2 - 20 - (back.height + 20) - row * 90
        put(f"game/P032_main/{name}.png", bx, by)
        put("game/P032_main/star.png", bx - bar.width / 2 + 33.4, by - bar.height / 2 + 34.24, scale=0.62)
        label(count, bx - bar.width / 2 + 116.82, by - bar.height / 2 + 38.91, 30, (120, 70, 30))
    coin, cbar = p.image("game/common/gold.png"), p.image("game/P032_main/coin_bar.png")
    cx, cy = 1363 - 20 - cbar.width, 768 - 20 - 1.23 * coin.height
    put("game/P032_main/coin_bar.png", cx, cy + coin.height / 2, (0, 0.5))
    put("game/common/gold.png", cx, cy, (0, 0))
    label("99999", cx + 1.6 * coin.width, cy + coin.height / 2, 28, (128, 0, 128))
    nxt = p.image("game/common/next.png")
    put("game/common/next.png", 1363 - 40 - nxt.width / 2 - cbar.width, 768 - 20 - nxt.height / 2)
    put("game/common/complete.png", 1363 - 40 - nxt.width / 2 - cbar.width + 10, 768 - 160 - nxt.height / 2)
    put("button/menu.png", 60 + 300, 768 - 60)
    put("button/menu_opened.png", 60 + 430, 768 - 60)
    for i, f in enumerate(("home", "music_on", "camera", "rate")):
        put(f"button/{f}.png", 560 + i * 122, 768 - 60)
    for i, f in enumerate(("view_3", "view_2", "view_1", "go")):
        put(f"game/common/tips/{f}.png", 200 + i * 240, 380, scale=0.8)
    for g in range(1, 9):
        put(f"game/P032_main/game_ico/gameico{g:02d}.png", 140 + (g - 1) * 150, 150)
    put("game/common/arrow.png", 1240, 380)
    return _Flat(img)


class _Flat:
    def __init__(self, img):
        self.img, self.missing = img, []

    def result(self):
        return self.img


def sheet(rows, out, cell_h=384):
    """rows: [[(caption, image)]]; every image is scaled to cell_h high."""
    from kit import sheets
    cells, cols = [], max(len(r) for r in rows)
    widest = 0
    for r in rows:
        for cap, img in r:
            widest = max(widest, round(img.width * cell_h / img.height))
    for r in rows:
        for cap, img in r:
            cells.append((cap, img.resize((round(img.width * cell_h / img.height), cell_h), Image.LANCZOS)))
        cells += [("", None)] * (cols - len(r))
    sheets.save(sheets.sheet(cells, cols, (widest + 8, cell_h + 8)), out)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--assets", default="build/assets")
    ap.add_argument("--out", default="build/sheets/screens")
    ap.add_argument("--only", action="append")
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    missing = []
    widths = {k: H * a for k, a in ASPECTS.items()}

    def save(name, p):
        missing.extend(p.missing)
        p.result().convert("RGB").save(os.path.join(args.out, name + ".png"))
        return p.result()

    want = lambda k: not args.only or k in args.only
    if want("title"):
        rows = [[(f"title {k}", save(f"title_{k}", title(args.assets, w))) for k, w in widths.items()]]
        rows.append([(f"title {t:.1f}s", title(args.assets, widths["16x9"], t=t).result()) for t in (0.3, 0.6, 1.4)])
        sheet(rows, os.path.join(args.out, "title_sheet.png"))
    if want("loading"):
        rows = []
        for bg in (1, 2, 3):
            rows.append([(f"loading bg{bg:02d} {k}", save(f"loading_{bg}_{k}", loading(args.assets, w, bg, 1 + bg % 2)))
                         for k, w in widths.items()])
        rows.append([(f"footprints {t:.2f}s", loading(args.assets, widths["16x9"], 1, 1, t).result()) for t in (0.4, 1.0, 1.5)])
        sheet(rows, os.path.join(args.out, "loading_sheet.png"))
    if want("dialogs"):
        rows = []
        for path, label, frames in (("game/json/snapshot.json", "snapshot", None), ("game/json/infoDialog.json", "info", None)):
            if not os.path.exists(os.path.join(args.assets, path)):
                missing.append(path)
                continue
            import json
            with open(os.path.join(args.assets, path)) as f:
                ranges = {r["Name"]: r for r in json.load(f)["Content"]["Content"].get("AnimationList", [])}
            shown = ranges.get("aniShow", {}).get("EndIndex", 0)
            rows.append([(f"{label} {k}", save(f"{label}_{k}", dialog(args.assets, w, path, shown))) for k, w in widths.items()])
            steps = [r for r in ("aniFlash", "aniShow", "aniClose") if r in ranges]
            strip = []
            for r in steps:
                a, b = ranges[r]["StartIndex"], ranges[r]["EndIndex"]
                strip.append((f"{label} {r} {a}..{b}", dialog(args.assets, widths["16x9"], path, (a + b) // 2).result()))
            if strip:
                rows.append(strip)
        if rows:
            sheet(rows, os.path.join(args.out, "dialogs_sheet.png"))
    if want("pieces"):
        save("finish_pieces", pieces(args.assets, missing))
    for m in sorted(set(missing)):
        print("missing:", m)


if __name__ == "__main__":
    main()
