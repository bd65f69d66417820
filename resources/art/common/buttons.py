"""The round buttons that more than one screen shows."""
from kit import *

BLUE, GREEN, ORANGE, RED, PURPLE = "#45AEF5", "#76D13E", "#FFA62B", "#F0533F", "#A678F0"
WHITE = "#FFFFFF"

HOUSE = fill(polygon([(0, -52), (56, 2), (38, 2), (38, 44), (12, 44), (12, 12), (-12, 12), (-12, 44), (-38, 44),
                      (-38, 2), (-56, 2)], 8), WHITE)
TRIANGLE = fill(polygon([(-30, -50), (54, 0), (-30, 50)], 14), WHITE)
ARROW = fill(polygon([(-48, -19), (0, -19), (0, -52), (56, 0), (0, 52), (0, 19), (-48, 19)], 10), WHITE)
CROSS = line("M-30-30L30 30M30-30L-30 30", WHITE, 22)
TICK = line("M-38 2L-12 30L38-28", WHITE, 22)


def camera(colour):
    body = fill(box(0, 6, 108, 76, 16) + box(0, -32, 46, 28, 9), WHITE)
    return body + fill(circle(0, 6, 26), colour) + fill(circle(0, 6, 15), WHITE) + fill(circle(38, -16, 6), colour)


def button(path, colour, icon):
    """Declares `path` and `path`_pressed."""
    picture(path, (240, 240), round_button(colour, icon))
    picture(f"{path}_pressed", (240, 240), round_button(colour, icon, pressed=True))


for name, colour, icon in (("home", BLUE, HOUSE), ("play", GREEN, TRIANGLE), ("next", GREEN, ARROW),
                           ("back", BLUE, at(0, 0, ARROW, scale=(-1, 1))), ("close", RED, CROSS), ("yes", GREEN, TICK),
                           ("photo", PURPLE, camera(PURPLE))):
    button(f"Buttons/{name}", colour, icon)
