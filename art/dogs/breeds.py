"""The six dogs: colours and the few features that tell them apart."""
from dataclasses import dataclass


@dataclass(frozen=True)
class Breed:
    number: int
    name: str
    fur: str
    shade: str
    line: str
    light: str       # muzzle, chest and paws
    iris: str
    ears: str        # "up" or "down"
    ear_colour: str
    fluff: float     # length of the fur bumps along outlines; 0 for a smooth coat
    mask: str = ""   # "husky", "blaze" or "spots"
    tuft: str = ""   # colour of the top tuft (default: the fur)


BREEDS = [
    Breed(1, "ginger", "#f9b866", "#e8944a", "#94502a", "#fff6e8", "#a8642c", "up", "#f9b866", 84),
    Breed(2, "snowball", "#fffaf5", "#ecdcdc", "#a07f86", "#ffffff", "#7a4a36", "down", "#fbe9e2", 66),
    Breed(3, "frost", "#93a1bb", "#7583a3", "#454d6e", "#fbfbff", "#43a5e8", "up", "#7583a3", 0, "husky"),
    Breed(4, "cocoa", "#c98757", "#a96a42", "#673a25", "#f0cba3", "#6d3f22", "down", "#b8764a", 52),
    Breed(5, "biscuit", "#eda35c", "#d18242", "#7f4526", "#fffaf0", "#5d9b54", "down", "#9a5c38", 0, "blaze"),
    Breed(6, "domino", "#fdfcff", "#dedbea", "#5b546e", "#ffffff", "#b9772f", "down", "#6b6480", 0, "spots"),
]


def breed(number):
    return BREEDS[number - 1]
