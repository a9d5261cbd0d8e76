"""Every picture of the kitchen, by file: the backdrop, the ten foods (their bitten parts, the
four leftovers and their icons), the food box, the progress bar and the crumbs' texture."""
import os

from kit import render, palette
from kit.shapes import part, rounded_box, gloss, star, circle_path, fluff
from care import propbox
import foods
import room

ROOT = foods.ROOT
BOX_PINK = "#ff9db8"
BACKGROUND = f"{ROOT}/background.png"
BOX_DOWN, BOX_UP, BOX_BACK = f"{ROOT}/box/box_down.png", f"{ROOT}/box/box_up.png", f"{ROOT}/box/box_back.png"
TILE, BADGE = f"{ROOT}/box/tile.png", f"{ROOT}/box/badge.png"
BAR_FRAME, BAR_FILL, BAR_STAR = f"{ROOT}/bar/bar01.png", f"{ROOT}/bar/bar02.png", f"{ROOT}/bar/star.png"
CRUMB = "particles/P001_crumb.png"
BAR_W, BAR_H, FILL_W, FILL_H = 392, 48, 372, 30


def _emblem():
    """A fork and spoon on the food box's front."""
    fork = ('<path d="M-30 -24V-8M-22 -24V-8M-14 -24V-8" stroke="#fff" stroke-width="5" stroke-linecap="round"/>'
            '<path d="M-30 -8Q-22 0 -14 -8M-22 -4V26" stroke="#fff" stroke-width="6" stroke-linecap="round" fill="none"/>')
    spoon = '<ellipse cx="22" cy="-12" rx="10" ry="14" fill="#fff"/><path d="M22 0V26" stroke="#fff" stroke-width="6" stroke-linecap="round"/>'
    heart = '<path d="M0 4C-10 -6 -8 -16 0 -10C8 -16 10 -6 0 4Z" fill="#fff"/>'
    return f'<g transform="translate(0 4)">{fork}{spoon}{heart}</g>'


def _bar_frame():
    return part(rounded_box(-BAR_W / 2 + 4, -BAR_H / 2 + 4, BAR_W - 8, BAR_H - 8, 20), "#ffffff", "#f0e2ea", "#a83a5b", width=5, off=(0, 4))


def _bar_fill():
    return (f'<path d="{rounded_box(-FILL_W / 2, -FILL_H / 2, FILL_W, FILL_H, 15)}" fill="#8fdc5e"/>'
            f'<path d="{rounded_box(-FILL_W / 2 + 12, -FILL_H / 2 + 5, FILL_W - 24, 8, 4)}" fill="#fff" opacity=".5"/>')


def _star():
    return part(star(0, 4, 44), "#ffdb4d", "#f7b733", "#b9791d", gloss(-12, -12, 10, 6, 0.6), width=5, off=(-3, -7))


def _crumb():
    return f'<path d="{fluff([(-12, -8), (0, -14), (12, -6), (10, 10), (-6, 12)], 8, 0.3)}" fill="#fff"/>'


def _fit(markup, box, size):
    """Markup scaled into a square of `size` pixels around its box's centre."""
    x, y, w, h = box
    s = (size - 8) / max(w, h)
    cx, cy = x + w / 2, y + h / 2
    return f'<g transform="translate({size / 2} {size / 2}) scale({s:.4f}) translate({-cx} {-cy})">{markup}</g>'


ICON_VIEW = {n: (-66, -66, 132, 132) for n in foods.SINGLE}
ICON_VIEW.update({7: (-64, -66, 134, 134), 8: (-70, -72, 140, 148), 9: (-79, -37, 158, 102), 10: (-75, -90, 150, 175)})


def draw(out, path):
    if path == BACKGROUND:
        img = render.render(room.picture(), room.BOX)
    elif path in (BOX_DOWN, BOX_UP, BOX_BACK, TILE, BADGE):
        markup, box = {BOX_DOWN: lambda: propbox.tray(BOX_PINK, _emblem()), BOX_UP: lambda: propbox.lid(BOX_PINK),
                       BOX_BACK: lambda: propbox.panel(BOX_PINK), TILE: lambda: propbox.tile(BOX_PINK),
                       BADGE: lambda: propbox.badge()}[path]()
        img = render.render(markup, box)
    elif path == BAR_FRAME:
        img = render.render(_bar_frame(), (-BAR_W / 2, -BAR_H / 2, BAR_W, BAR_H))
    elif path == BAR_FILL:
        img = render.render(_bar_fill(), (-FILL_W / 2, -FILL_H / 2, FILL_W, FILL_H))
    elif path == BAR_STAR:
        img = render.render(_star(), (-50, -50, 100, 100))
    elif path == CRUMB:
        img = render.render(_crumb(), (-16, -16, 32, 32))
    else:
        kind, n = _food_of(path)
        bitten, left = foods.markup(n)
        if kind == "icon":
            img = render.render(_fit(foods.whole(n), ICON_VIEW[n], foods.ICON_SIZE), (0, 0, foods.ICON_SIZE, foods.ICON_SIZE))
        elif kind == "bitten":
            img = render.render(bitten, foods.BITTEN_BOX[n])
        else:
            img = render.render(left, foods.LEFT_BOX[n])
    render.save_png(img, os.path.join(out, path))


def _food_of(path):
    for n in range(1, 11):
        if path in (foods.icon_path(n), foods.gift_icon_path(n)):
            return "icon", n
        if path == foods.bitten_path(n):
            return "bitten", n
        if n in foods.DOUBLE and path == foods.leftover_path(n):
            return "left", n
    raise KeyError(path)


PICTURES = ([BACKGROUND, BOX_DOWN, BOX_UP, BOX_BACK, TILE, BADGE, BAR_FRAME, BAR_FILL, BAR_STAR, CRUMB]
            + [foods.icon_path(n) for n in range(1, 11)] + [foods.gift_icon_path(n) for n in range(1, 11)]
            + [foods.bitten_path(n) for n in range(1, 11)]
            + [foods.leftover_path(n) for n in foods.DOUBLE])


def size_of(path):
    """Pixel size of a picture, from its view box (as `draw` renders it)."""
    if path == BACKGROUND:
        return room.WIDTH, room.H
    boxes = {BOX_DOWN: (propbox.TRAY_W, propbox.TRAY_H), BOX_UP: (propbox.LID_W, propbox.LID_H),
             BOX_BACK: (propbox.PANEL_W, propbox.PANEL_H), TILE: (propbox.TILE, propbox.TILE),
             BADGE: (propbox.BADGE, propbox.BADGE), BAR_FRAME: (BAR_W, BAR_H), BAR_FILL: (FILL_W, FILL_H),
             BAR_STAR: (100, 100), CRUMB: (32, 32)}
    if path in boxes:
        return boxes[path]
    kind, n = _food_of(path)
    if kind == "icon":
        return foods.ICON_SIZE, foods.ICON_SIZE
    return tuple((foods.BITTEN_BOX if kind == "bitten" else foods.LEFT_BOX)[n][2:])
