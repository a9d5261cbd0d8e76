"""Bitmap fonts in the text .fnt format with one page, drawn from a TrueType face with an
outline in a dark tone of the fill."""
import os

from PIL import Image, ImageDraw, ImageFont

from kit import palette
from kit.render import save_png

FACE = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"


def build(fnt_path, chars, size, fill="#ffffff", outline=None, outline_width=4, face=FACE):
    """Draws `chars` and writes fnt_path and its page (same name, .png)."""
    font = ImageFont.truetype(face, size)
    outline = outline or palette.line(fill)
    pad = outline_width + 2
    ascent, descent = font.getmetrics()
    line_height = ascent + descent + 2 * pad
    glyphs = []
    for ch in chars:
        box = font.getbbox(ch)
        w = max(1, box[2] - box[0]) + 2 * pad
        img = Image.new("RGBA", (w, line_height), (0, 0, 0, 0))
        d = ImageDraw.Draw(img)
        d.text((pad - box[0], pad), ch, font=font, fill=fill, stroke_width=outline_width, stroke_fill=outline)
        advance = round(font.getlength(ch)) + outline_width
        glyphs.append((ch, img, box[0] - pad, advance))
    width = 256
    while True:
        x = y = 0
        pos = []
        for ch, img, _, _ in glyphs:
            if x + img.width + 1 > width:
                x, y = 0, y + line_height + 1
            pos.append((x, y))
            x += img.width + 1
        if y + line_height <= width:
            break
        width *= 2
    page = Image.new("RGBA", (width, width), (0, 0, 0, 0))
    stem = os.path.splitext(os.path.basename(fnt_path))[0]
    lines = [f'info face="{stem}" size={size} bold=0 italic=0 charset="" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=1,1',
             f"common lineHeight={line_height} base={ascent + pad} scaleW={width} scaleH={width} pages=1 packed=0",
             f'page id=0 file="{stem}.png"', f"chars count={len(glyphs)}"]
    for (ch, img, xoff, adv), (x, y) in zip(glyphs, pos):
        page.paste(img, (x, y))
        lines.append(f"char id={ord(ch)} x={x} y={y} width={img.width} height={img.height} xoffset={xoff} yoffset=0 "
                     f"xadvance={adv} page=0 chnl=15")
    os.makedirs(os.path.dirname(fnt_path) or ".", exist_ok=True)
    save_png(page, os.path.join(os.path.dirname(fnt_path), stem + ".png"))
    with open(fnt_path, "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
