"""The cells of the Paint and Floor categories, and the cell that takes a look away again."""
from furniture.parts import *

THUMBS, SIZE = "BackgroundMaker/Thumbs", (160, 160)
FACE = box(0, -2, 132, 132, 20)
CARD = fill(box(0, 2, 152, 152, 28), "#6B3410", .25) + outlined(box(0, -2, 148, 148, 27), WHITE, 3, "#D9BC94")


def sample(body, x, y, width):
    """The square of `body` round (x, y), as large as a cell's face."""
    return clip(FACE, at(0, 0, at(-x, -y, body), scale=132 / width)) + line(FACE, INK, 3, .22)


def swatch(name, body, x, y, width):
    picture(f"{THUMBS}/{name}", SIZE, CARD + sample(body, x, y, width) + shine("M-54-30v-10q0-16 16-16h12", 6))


def chip(name, body, x, y, width):
    """The pale face that the game tints and lays over the blank card."""
    picture(f"{THUMBS}/{name}", SIZE, sample(body, x, y, width))


picture(f"{THUMBS}/card", SIZE, CARD)
picture(f"{THUMBS}/Delete", SIZE,
        CARD + fill(FACE, "#FFF1E6") + at(0, -2, rod(circle(0, 0, 42) + "M-28-28L28 28", RED, 12)))
