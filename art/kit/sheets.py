"""Contact sheets: many pictures on one page, each with a caption."""
import os

from PIL import Image, ImageDraw, ImageFont

FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"


def font(size):
    try:
        return ImageFont.truetype(FONT, size)
    except OSError:
        return ImageFont.load_default()


def sheet(cells, columns, cell_size, background=(255, 246, 232, 255), caption_height=22):
    """cells: [(caption, image)]. Each image is fitted into its cell."""
    cw, ch = cell_size
    rows = (len(cells) + columns - 1) // columns
    page = Image.new("RGBA", (columns * cw, rows * (ch + caption_height)), background)
    draw = ImageDraw.Draw(page)
    f = font(14)
    for i, (caption, img) in enumerate(cells):
        x, y = (i % columns) * cw, (i // columns) * (ch + caption_height)
        if img is not None:
            im = img.copy()
            im.thumbnail((cw - 4, ch - 4))
            page.alpha_composite(im, (x + (cw - im.width) // 2, y + (ch - im.height) // 2))
        draw.text((x + 4, y + ch + 2), caption, fill=(90, 60, 80, 255), font=f)
    return page


def save(page, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    page.convert("RGB").save(path)
