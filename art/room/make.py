#!/usr/bin/env python3
"""The dog's room: 44 props and 6 wallpapers with their bar icons, the plain wall and the floor,
the gift bar's pieces, the tips window and the scene file game/json/P009_room.json. The file
names of props and icons are those of the room props table (configXml/P009PropFile.xml)."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
sys.path.insert(0, HERE)

from PIL import Image  # noqa: E402

from kit import render  # noqa: E402
from kit.build import Part  # noqa: E402
import layout  # noqa: E402
import pieces  # noqa: E402
import props  # noqa: E402

ITEMS = "game/P009_room/items"


def prop_file(page, item):
    return f"{ITEMS}/{props.PAGE_NAMES[page]}/Prop/{item:02d}.png"


def icon_file(page, item):
    return f"{ITEMS}/{props.PAGE_NAMES[page]}/Icon/{item:02d}.png"


def paper_file(item, tile):
    return f"{ITEMS}/04_paper/Prop/{item:02d}/bg_{tile:02d}.png"


def fitted(markup, hw, hh, size, margin=6):
    """The markup scaled to fit a size x size picture, centred."""
    s = min((size - 2 * margin) / (2 * hw), (size - 2 * margin) / (2 * hh))
    img = render.render(markup, (-hw, -hh, 2 * hw, 2 * hh), s)
    canvas = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    canvas.alpha_composite(img, ((size - img.width) // 2, (size - img.height) // 2))
    return canvas


def prop(out, page, item):
    markup, hw, hh = props.PAGES[page][item - 1]()
    render.save_png(render.render(markup, (-hw, -hh, 2 * hw, 2 * hh)), os.path.join(out, prop_file(page, item)))
    render.save_png(fitted(markup, hw, hh, props.ICON), os.path.join(out, icon_file(page, item)))


def wallpaper(out, item):
    for tile in (1, 2):
        img = render.render(props.wall_tile(item, tile), (0, 0, props.TILE_W, props.WALL_H))
        render.save_png(img, os.path.join(out, paper_file(item, tile)))
    markup, hw, hh = props.paper_icon(item)
    render.save_png(fitted(markup, hw, hh, props.ICON, 2), os.path.join(out, icon_file(4, item)))


def picture(out, path):
    markup, view = pieces.PICTURES[path]
    render.save_png(render.render(markup, view), os.path.join(out, path))


def scene(out):
    layout.write(out)


def main(out):
    part = Part("room", HERE, out)
    src = lambda *names: [os.path.join(HERE, f) for f in names]
    for page, makers in props.PAGES.items():
        for item in range(1, len(makers) + 1):
            part.add(prop, page, item, outputs=[prop_file(page, item), icon_file(page, item)], deps=src("props.py"))
    for item in props.PAPERS:
        part.add(wallpaper, item, outputs=[paper_file(item, t) for t in (1, 2)] + [icon_file(4, item)], deps=src("props.py"))
    for path in pieces.PICTURES:
        part.add(picture, path, outputs=[path], deps=src("pieces.py", "props.py") + [os.path.join(os.path.dirname(HERE), "common", "pictures.py")])
    part.add(scene, outputs=[layout.SCENE], deps=src("layout.py", "pieces.py", "props.py"))
    part.run()


if __name__ == "__main__":
    main(sys.argv[1])
