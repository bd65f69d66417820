"""The exit dialog: a slice of pizza waves goodbye, and each answer has a sign for those who cannot read it."""
from kit import *
from common.buttons import TRIANGLE, WHITE

CRUST, CHEESE, SAUCE, SALAMI, INK = "#F0B25C", "#FFDB5C", "#E5442F", "#E2543F", "#5A2E16"


def salami(x, y, r):
    specks = [fill(circle(x + a * r, y + b * r, r * .13), "#F9B3A3") for a, b in ((-.35, -.25), (.35, -.1), (0, .42))]
    return plump(circle(x, y, r), SALAMI, 4, 3.5, inside=specks)


def face():
    eye = fill(ellipse(31, -24, 12, 15), INK)
    sparkles = [fill(circle(x - 4, -30, 4.5) + circle(x + 4, -18, 2), WHITE) for x in (-31, 31)]
    mouth = "M-21 1Q0 7 21 1Q19 29 0 29Q-19 29-21 1Z"
    return [both_sides(eye, fill(ellipse(53, -1, 12, 8), "#FF8F6B", .7)), sparkles,
            fill(mouth, "#8C2A22"), clip(mouth, fill(ellipse(0, 29, 14, 11), "#FF8A8A")), line(mouth, INK, 3.5)]


def glove():
    """An open hand whose wrist is at the origin."""
    fingers = "M-6-20L-27-30M-7-26L-12-53M3-26L5-56M10-24L20-48"
    outline = edge(WHITE)
    return [line(fingers, outline, 21), line(circle(1, -20, 18), outline, 8), line(fingers, WHITE, 13),
            fill(circle(1, -20, 18), WHITE), outlined(box(0, 0, 30, 12, 6), WHITE, 4)]


def waving_slice():
    wedge = "M-104-92Q0-128 104-92L14 128Q0 152-14 128Z"
    sauce = line("M-110-76Q0-112 110-76", SAUCE, 24)
    toppings = [salami(-4, 68, 19), salami(-79, -48, 17), salami(82, -50, 15), salami(22, 108, 10)]
    crust = "M-106-101Q0-139 106-101"
    arms = tube("M66-2Q126 8 148-34", CRUST, 12, 4) + tube("M-62 6Q-112 22-104 62", CRUST, 12, 4)
    swish = at(10, 22, line("M186-112Q201-98 203-78M203-126Q222-107 224-82", "#3FBFC0", 6))
    return [arms, at(148, -34, glove(), turn=28), at(-104, 62, glove(), turn=165, scale=.85), swish,
            plump(wedge, CHEESE, 10, inside=[sauce, toppings]), tube(crust, CRUST, 34),
            shine("M-98-110Q-68-121-36-125", 7), face()]


def open_door():
    frame = line("M6-22V-42H-44V42H6V22", WHITE, 12)
    return frame + fill(polygon([(-16, -9), (22, -9), (22, -28), (56, 0), (22, 28), (22, 9), (-16, 9)], 5), WHITE)


picture("Device/goodbye", (480, 340), drop(at(0, -6, waving_slice(), turn=-6)), density=1.5)
picture("Device/leave", (76, 76), at(0, 0, lift(open_door()), scale=.6), density=1.5)
picture("Device/stay", (76, 76), at(-4, 0, lift(TRIANGLE), scale=.6), density=1.5)
