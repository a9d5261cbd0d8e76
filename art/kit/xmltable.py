"""XML tables: a root element "XML_TABLE" holding one element per row, the fields as attributes."""
import os
from xml.sax.saxutils import quoteattr


def dumps(rows, row_name="item"):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', "<XML_TABLE>"]
    for row in rows:
        attrs = " ".join(f"{k}={quoteattr(str(v))}" for k, v in row.items())
        lines.append(f"  <{row_name} {attrs}/>")
    return "\n".join(lines + ["</XML_TABLE>"]) + "\n"


def write(path, rows, row_name="item"):
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(dumps(rows, row_name))
