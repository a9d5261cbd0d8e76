#!/usr/bin/env python3
"""Pieces that every scene shares: buttons, hints, tips, coins, game icons, the app icon, common
particles, fonts, the finger and idea-bubble skeletons, and two technical pictures."""
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from PIL import Image  # noqa: E402

from kit import render, plist, bmfont  # noqa: E402
from kit.build import Part  # noqa: E402
from common import pictures as P, rigs, settlement  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
TTF = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"


def picture(out, path, kind, arg, size, box):
    fn = {"button": lambda: P.round_button(*arg), "arrow": P.arrow, "coin": P.coin, "star": P.big_star, "gift": P.gift,
          "tip": lambda: P.tip(arg), "go": P.go, "mask": P.teach_mask, "brush": P.solid_brush,
          "icon": lambda: P.game_icon(arg), "app": lambda: P.app_icon(_dog_head())}[kind]
    render.save_png(render.render(fn(), box, size / box[2]), os.path.join(out, path))


def _dog_head():
    from dogs import body, faces
    from dogs.breeds import breed
    b = breed(1)
    eyes = "".join(f'<g transform="translate({s * faces.EYE_X} {faces.EYE_Y})">{faces.eyeball_picture(1, s)}{faces.lash(1, False, 1, s)}</g>' for s in (-1, 1))
    return (body.ear(b, -1) + body.ear(b, 1) + body.head_fur(b) + eyes + body.mouth("smile") + body.nose(b) + body.tuft(b))


def blank(out):
    # The placeholder of pictures not loaded yet. A button made from it keeps its size when its
    # real picture comes (the title's music switch does so), so it is as big as a round button.
    render.save_png(Image.new("RGBA", (112, 112), (0, 0, 0, 0)), os.path.join(out, "base/none.png"))


PARTICLE_TEXTURES = {
    "particles/tex_star.png": ('<path d="M0 -30L8 -8L30 0L8 8L0 30L-8 8L-30 0L-8 -8Z" fill="#fff"/>', (-32, -32, 64, 64)),
    "particles/tex_dot.png": ('<radialGradient id="g"><stop offset="0" stop-color="#fff"/><stop offset=".5" stop-color="#fff" stop-opacity=".8"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient><circle r="30" fill="url(#g)"/>', (-32, -32, 64, 64)),
    "particles/tex_heart.png": ('<path d="M0 22C-40 -4 -28 -36 0 -18C28 -36 40 -4 0 22Z" fill="#fff"/>', (-32, -32, 64, 64)),
}


def particles(out):
    for path, (markup, box) in PARTICLE_TEXTURES.items():
        render.save_png(render.render(markup, box), os.path.join(out, path))
    gold, pink, sky = (1, 0.85, 0.3, 1), (1, 0.5, 0.7, 1), (0.5, 0.85, 1, 1)
    systems = {
        "star": plist.particle("particles/tex_star.png", count=30, duration=0.4, life=0.9, speed=260, gravity=(0, -300), size=(44, 12), start=gold, start_var=(0, 0.1, 0.2, 0), angle_var=180),
        "com_tail": plist.particle("particles/tex_star.png", count=60, life=0.6, speed=20, speed_var=10, gravity=(0, 0), size=(36, 6), start=gold, spread=(8, 8), angle_var=180),
        "com_correct": plist.particle("particles/tex_star.png", count=40, duration=0.3, life=1.0, speed=300, gravity=(0, -400), size=(46, 10), start=(1, 1, 1, 1), start_var=(0, 0.4, 0.4, 0), angle_var=70),
        "com_change01": plist.particle("particles/tex_star.png", count=24, duration=0.3, life=0.7, speed=180, gravity=(0, 0), size=(40, 8), start=sky, angle_var=180, spread=(30, 30)),
        "com_change02": plist.particle("particles/tex_heart.png", count=24, duration=0.3, life=0.8, speed=160, gravity=(0, 120), size=(40, 12), start=pink, angle_var=180, spread=(30, 30)),
        "com_change03": plist.particle("particles/tex_dot.png", count=30, duration=0.3, life=0.8, speed=200, gravity=(0, 0), size=(36, 4), start=gold, start_var=(0, 0.3, 0.5, 0), angle_var=180, spread=(40, 40)),
        "com_tap": plist.particle("particles/tex_dot.png", count=16, duration=0.15, life=0.4, speed=220, gravity=(0, 0), size=(30, 4), start=(1, 1, 1, 1), angle_var=180),
        "com_complete": plist.particle("particles/tex_star.png", count=50, duration=0.5, life=1.2, speed=260, gravity=(0, -250), size=(48, 14), start=gold, start_var=(0, 0.3, 0.5, 0), angle_var=60, spread=(60, 10)),
        "next": plist.particle("particles/tex_star.png", count=20, duration=0.3, life=0.6, speed=140, gravity=(0, 0), size=(30, 6), start=(0.7, 1, 0.5, 1), angle_var=180),
    }
    for name, system in systems.items():
        plist.write(os.path.join(out, f"particles/{name}.plist"), system)


def fonts(out):
    os.makedirs(os.path.join(out, "fonts"), exist_ok=True)
    # The game's TrueType face comes from the fonts-wqy-microhei package at build time.
    shutil.copyfile(TTF, os.path.join(out, "fonts/system.ttf"))
    bmfont.build(os.path.join(out, "fonts/num.fnt"), "0123456789+-x/:%", 48, "#ffffff", "#b9791d", 5)
    bmfont.build(os.path.join(out, "fonts/priceFont.fnt"), "0123456789+-x", 32, "#fff6d8", "#94502a", 4)


ROUND = (-56, -56, 112, 112)
PICTURES = [(path, "button", (colour, P.ICON[icon]), 112, ROUND) for path, colour, icon in P.BUTTONS] + [
    ("game/common/arrow.png", "arrow", None, 136, (-68, -50, 136, 100)),
    ("game/common/gold.png", "coin", None, 68, (-34, -34, 68, 68)),
    ("game/common/reward.png", "gift", None, 110, (-55, -58, 110, 116)),
    ("game/P032_main/star.png", "star", None, 100, (-50, -50, 100, 100)),
    ("game/common/teachMask.png", "mask", None, 128, (-64, -64, 128, 128)),
    ("pen/solid_brush.png", "brush", None, 56, (-28, -28, 56, 56)),
    ("game/common/tips/go.png", "go", None, 200, (-100, -100, 200, 200)),
    ("appIcon.png", "app", None, 512, (-256, -256, 512, 512)),
] + [(f"game/common/tips/view_{i}.png", "tip", i, 180, (-90, -90, 180, 180)) for i in (1, 2, 3)] + [
    (f"game/P032_main/game_ico/gameico{g:02d}.png", "icon", g, 116, (-58, -58, 116, 116)) for g in range(1, 10)]


def main(out):
    part = Part("common", HERE, out)
    deps = [os.path.join(HERE, "pictures.py")]
    for path, kind, arg, size, box in PICTURES:
        extra = [os.path.join(os.path.dirname(HERE), "dogs", f) for f in ("body.py", "faces.py")] if kind == "app" else []
        part.add(picture, path, kind, arg, size, box, outputs=[path], deps=deps + extra)
    part.add(blank, outputs=["base/none.png"])
    settlement.add_tasks(part)
    part.add(particles, outputs=[f"particles/{n}.plist" for n in ("star", "com_tail", "com_correct", "com_change01", "com_change02", "com_change03", "com_tap", "com_complete", "next")])
    part.add(fonts, outputs=["fonts/num.fnt", "fonts/num.png", "fonts/priceFont.fnt", "fonts/system.ttf"])
    part.add(rigs.finger, outputs=["game/skeleton/common/finger.json", "game/skeleton/common/finger.atlas"])
    part.add(rigs.idea_bubble, outputs=["game/skeleton/P032_main/idea_bubble/idea_bubble.json"])
    part.run()


if __name__ == "__main__":
    main(sys.argv[1])
