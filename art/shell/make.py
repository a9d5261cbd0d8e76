#!/usr/bin/env python3
"""The frame around every scene: the gold counter's bar, the opened menu
button, the snapshot dialog (a camera flash, then the photo in a frame with share, mail and
album buttons) and the information dialog (contact, like and rate). The round buttons, coins,
stars, tips and game icons are the shared ones; the star bar is the map's (its show building
wears the same bar)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from kit import render  # noqa: E402
from kit.build import Part  # noqa: E402
from kit.scenefile import Scene, Sprite, Layer, Text  # noqa: E402
from shell import pictures as P  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.dirname(HERE)
SOURCES = [os.path.join(HERE, f) for f in sorted(os.listdir(HERE)) if f.endswith(".py") and f != "make.py"]
SOURCES += [os.path.join(ART, "common", "pictures.py")]
DIALOG = "game/dialog"


def _box(w, h):
    return (-w / 2, -h / 2, w, h)


PICTURES = {
    "game/P032_main/coin_bar.png": (P.coin_bar, _box(*P.COIN_BAR)),
    "button/menu_opened.png": (P.menu_opened, (-56, -56, 112, 112)),
    f"{DIALOG}/snapshot_frame.png": (P.snapshot_frame, (-494, -330, 988, 660)),
    f"{DIALOG}/snapshot_photo.png": (P.photo_placeholder, _box(*P.PHOTO)),
    f"{DIALOG}/flash.png": (P.flash, (-8, -8, 16, 16)),
    f"{DIALOG}/close.png": (P.close_button, (-48, -48, 96, 96)),
    f"{DIALOG}/info_board.png": (P.info_board, (-400, -260, 800, 520)),
    f"{DIALOG}/like_icon.png": (P.like_icon, (-40, -40, 80, 80)),
}
for kind in P.SNAP_BUTTONS:
    PICTURES[f"{DIALOG}/snap_{kind}.png"] = (lambda k=kind: P.snap_button(k), (-54, -54, 108, 108))
for kind in ("contact_us", "like_us", "rate_us"):
    PICTURES[f"{DIALOG}/{kind}.png"] = (lambda k=kind: P.info_button(k), (-70, -70, 140, 140))


def size_of(path):
    box = PICTURES[path][1]
    return box[2], box[3]


def picture(out, path):
    fn, box = PICTURES[path]
    render.save_png(render.render(fn(), box), os.path.join(out, path))


INK = (110, 64, 40)
FPS = 60


def snapshot(out):
    """The root is the frame's rectangle; mainLayer holds what code rescales to the photo's
    proportions. aniFlash whites the screen, aniShow brings the frame up with a small bounce,
    aniClose drops it away. No animation keys a scale."""
    W, H = 1000, 660
    sc = Scene("snapshot", W, H)
    main = Layer("mainLayer", W / 2, H / 2, anchor=(0.5, 0.5), size=(W, H))
    frame = f"{DIALOG}/snapshot_frame.png"
    main.add(Sprite("bg", frame, W / 2, H / 2, size=size_of(frame)))
    photo = f"{DIALOG}/snapshot_photo.png"
    main.add(Layer("pic", W / 2, H / 2 + 28, anchor=(0.5, 0.5), size=P.PHOTO,
                   FileData={"Type": "Normal", "Path": photo, "Plist": ""}))
    close = f"{DIALOG}/close.png"
    main.add(Sprite("close", close, W / 2 + 462, H / 2 + 292, size=size_of(close)))
    for i, kind in enumerate(("share", "mail", "photos")):
        path = f"{DIALOG}/snap_{kind}.png"
        bw, bh = size_of(path)
        button = Sprite(f"button{i + 1}", path, 190 + i * 260, 76, size=(bw, bh))
        button.add(Text(f"text{i + 1}", "", bw + 76, bh / 2, size=28, colour=INK, box=(150, 44)))
        main.add(button)
    sc.root.add(main)
    fl = Sprite("flash", f"{DIALOG}/flash.png", W / 2, H / 2, size=(16, 16), scale=(160, 70), opacity=0)
    sc.root.add(fl)
    # aniFlash 0..24, aniShow 30..60, aniClose 70..96 (frames at 60 a second)
    sc.animate(fl, "Alpha", [(0, 255), (24, 0), (30, 0), (60, 0), (70, 0), (96, 0)])
    sc.animate(main, "Alpha", [(0, 0), (24, 0), (30, 0), (40, 255), (60, 255), (70, 255), (84, 255), (96, 0)])
    sc.animate(main, "Position", [(0, (W / 2, H / 2 - 700)), (24, (W / 2, H / 2 - 700)), (30, (W / 2, H / 2 - 160)),
                                  (48, (W / 2, H / 2 + 16)), (60, (W / 2, H / 2)),
                                  (70, (W / 2, H / 2)), (78, (W / 2, H / 2 + 24)), (96, (W / 2, H / 2 - 700))])
    sc.range("aniFlash", 0, 24)
    sc.range("aniShow", 30, 60)
    sc.range("aniClose", 70, 96)
    sc.write(os.path.join(out, "game/json/snapshot.json"))


def info_dialog(out):
    W, H = 800, 520
    sc = Scene("infoDialog", W, H)
    board = f"{DIALOG}/info_board.png"
    sc.root.add(Sprite("bg", board, W / 2, H / 2, size=size_of(board)))
    for i, kind in enumerate(("contact_us", "like_us", "rate_us")):
        path = f"{DIALOG}/{kind}.png"
        bw, bh = size_of(path)
        node = Sprite(kind, path, 170 + i * 230, 262, size=(bw, bh))
        node.add(Text("text", "", bw / 2, -34, size=28, colour=INK))
        if kind == "like_us":
            node.add(Sprite("icon", f"{DIALOG}/like_icon.png", bw / 2, bh / 2 - 2, size=(80, 80)))
        sc.root.add(node)
    sc.root.add(Layer("text_limited", W / 2, 100, anchor=(0.5, 0.5), size=(200, 44), visible=False))
    close = f"{DIALOG}/close.png"
    sc.root.add(Sprite("close", close, W - 44, H - 70, size=size_of(close)))
    sc.write(os.path.join(out, "game/json/infoDialog.json"))


def main(out):
    part = Part("shell", HERE, out)
    for path in PICTURES:
        part.add(picture, path, outputs=[path], deps=SOURCES)
    part.add(snapshot, outputs=["game/json/snapshot.json"], deps=SOURCES)
    part.add(info_dialog, outputs=["game/json/infoDialog.json"], deps=SOURCES)
    part.run()


if __name__ == "__main__":
    main(sys.argv[1])
