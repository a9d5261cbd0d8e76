"""What the art checks share: where the built assets are, and how to read a built scene file.

A check takes the asset folder as its first argument, else from FENNORY_ASSET_DIR, else the
build folder's assets.
"""
import os
import sys

ART = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ASSETS = os.environ.get("FENNORY_ASSET_DIR", os.path.join(os.path.dirname(ART), "build", "assets"))


def take_asset_dir_argument():
    """Takes the asset folder off the command line, if given there, and returns the one in use."""
    global ASSETS
    if len(sys.argv) > 1 and not sys.argv[1].startswith("-"):
        ASSETS = os.path.abspath(sys.argv.pop(1))
    return ASSETS


def path(rel):
    return os.path.join(ASSETS, rel)


def walk(node):
    """The node and everything below it, parents first."""
    yield node
    for c in node.get("Children", []):
        yield from walk(c)


def kids(node):
    """The node's children by name."""
    return {c["Name"]: c for c in node.get("Children", [])}


def pos(node):
    return node["Position"]["X"], node["Position"]["Y"]


def scale(node):
    return node["Scale"]["ScaleX"], node["Scale"]["ScaleY"]
