#!/usr/bin/env python3
"""Writes the game's XML tables into the asset folder given as the only argument.

configXml/MessageTemplate.xml (English, for every language without a file of its own),
MessageTemplate_Chinese.xml and MessageTemplate_Korean.xml hold the displayed texts from
messages.json; P009PropFile.xml names the picture and the icon of every room gift. Every row
element has "Key" as its first attribute: the game keys rows by the first attribute. A file is
rewritten only when its contents change.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

MESSAGE_FILES = {
    "en": "MessageTemplate.xml",
    "zh": "MessageTemplate_Chinese.xml",
    "ko": "MessageTemplate_Korean.xml",
}

# The room's gift bar: (page folder, number of items). Page 4 holds the wallpapers, whose wall
# pictures are Prop/<nn>/bg_<mm>.png; every other prop is one picture.
ROOM_PAGES = [
    ("01_furniture", 8),
    ("02_toy", 8),
    ("03_wall", 8),
    ("04_paper", 6),
    ("05_deco", 20),
]
ROOM_ITEMS = "game/P009_room/items"
WALLPAPER_PAGE = 4


def attr(text):
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace('"', "&quot;").replace("\n", "&#10;"))


def table(rows):
    """An XML_TABLE of <row .../> elements; each row is a list of (name, value), Key first."""
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<XML_TABLE>"]
    for row in rows:
        assert row[0][0] == "Key"
        cells = " ".join(f'{name}="{attr(value)}"' for name, value in row)
        lines.append(f"  <row {cells}/>")
    lines.append("</XML_TABLE>")
    return "\n".join(lines) + "\n"


def message_tables():
    with open(os.path.join(HERE, "messages.json"), encoding="utf-8") as f:
        messages = json.load(f)
    for language, name in MESSAGE_FILES.items():
        rows = [[("Key", key), ("Text", texts[language])] for key, texts in messages.items()]
        yield name, table(rows)


def prop_table():
    rows = []
    for page, (folder, count) in enumerate(ROOM_PAGES, start=1):
        base = f"{ROOM_ITEMS}/{folder}"
        for item in range(1, count + 1):
            if page == WALLPAPER_PAGE:
                prop = f"{base}/Prop/{item:02d}/bg_01.png"
            else:
                prop = f"{base}/Prop/{item:02d}.png"
            rows.append([("Key", f"{page:03d}_{item:03d}"), ("propFile", prop),
                         ("iconFile", f"{base}/Icon/{item:02d}.png"), ("type", "sprite")])
    return "P009PropFile.xml", table(rows)


def write_if_changed(path, text):
    data = text.encode("utf-8")
    try:
        with open(path, "rb") as f:
            if f.read() == data:
                return
    except FileNotFoundError:
        pass
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make.py OUTPUT_FOLDER")
    folder = os.path.join(sys.argv[1], "configXml")
    os.makedirs(folder, exist_ok=True)
    for name, text in [*message_tables(), prop_table()]:
        write_if_changed(os.path.join(folder, name), text)


if __name__ == "__main__":
    main()
