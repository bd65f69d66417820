"""The crazy chef's toppings: all that a pizza needs for a funny face."""
from kit import *

from food.shapes import *

LIPS = "#F0405F"


def eyeball(x, y, iris, over=""):
    pupil = outlined(circle(x, y, 24), iris, 3) + fill(circle(x, y, 13), "#33263B") + dots(WHITE, 6, (x - 8, y - 9))
    return plump(circle(0, 0, 48), WHITE, 6, 4, pupil + over, "#77809E")


def googly_eye():
    return eyeball(14, 14, "#4FB4F5")


def lashed_eye():
    lashes = "".join(at(0, 0, line("M0-46Q0-56 6-61", "#4A3560", 6), turn=turn) for turn in (-48, -18, 12, 42))
    return at(0, 5, lashes, eyeball(-4, 0, "#62CB52"))


def sleepy_eye():
    return eyeball(0, 12, "#C9823E", outlined("M-60 0Q0 8 60-8V-60H-60Z", "#B892F5", 5))


def lips():
    shape = "M-62 0Q-34-46 0-24Q34-46 62 0C36 50-36 50-62 0Z"
    return small(shape, LIPS, shine("M-22 20Q-10 25 2 24M-32-16q6-7 13-6", 5)) + line("M-58 0Q-24 0 0 6Q24 0 58 0", edge(LIPS), 4)


def grin():
    shape = "M-56-26Q0-10 56-26C58 56-58 56-56-26Z"
    teeth = "".join(outlined(box(x, -16, 21, 36, 6), WHITE, 2.5) for x in (-33, -11, 33))
    return fill(shape, "#7A1F35") + clip(shape, fill(ellipse(0, 36, 30, 20), "#FF8FA3"), teeth) + tube(shape, LIPS, 6, 3)


def tongue():
    return tube("M-50-36Q0-26 50-36C44 12-44 12-50-36Z", LIPS, 7, 3) + fill("M-46-32Q0-23 46-32C40 7-40 7-46-32Z", "#7A1F35") \
        + small("M-28-14Q0-24 28-14V22C28 64-28 64-28 22Z", "#FF8FA8", line("M0-16V26", "#DB5578", 4) + shine("M-17 6V24", 5))


def clown_nose():
    return ball(0, 0, 44, "#F5352F")


def pig_snout():
    return small(ellipse(0, 0, 56, 42), "#FFA8BC", both_sides(fill(ellipse(20, 2, 10, 17), "#B8486A")) + shine("M-42-10Q-36-26-18-31", 5))


def cat_nose():
    whiskers = both_sides(line("M34 4L64-8M36 14H66M34 24L62 36", INK, 3))
    return both_sides(small(circle(21, 14, 25), WHITE, dots("#9AA3BC", 2.2, (18, 10), (28, 16), (19, 22)))) + whiskers + small(polygon([(-26, -30), (26, -30), (0, 4)], 12), "#FF7FA0", shine("M-10-22h8", 4))


def moustache():
    return both_sides(small("M0-12C20-38 36-6 50-6Q60-6 58-22C76 8 44 40 0 12Z", "#7A4A2A", line("M12 0Q30 14 48 8", "#A87248", 3)))


def glasses():
    lens = fill(circle(32, 0, 25), "#BFEBFF", .85) + tube(circle(32, 0, 25), "#9A5BF0", 6, 3)
    return tube("M-8-6Q0-14 8-6", "#9A5BF0", 5, 3) + both_sides(lens) + glint(-32, 0, 15, 4, .9) + glint(32, 0, 15, 4, .9)


def bow_tie():
    return both_sides(small(polygon([(0, 0), (60, -40), (60, 40)], 14), "#35C4B5", dots("#FFF07A", 5, (44, -16), (28, 2), (48, 14)))) + small(box(0, 0, 28, 34, 10), "#FF7A45")


def party_hat():
    return at(0, 0, small("M0-46L40 46Q0 64-40 46Z", "#4FB4F5", stripes("#FFE14D", 11, 28, 62)), small(scalloped(0, -48, 11, 7), "#FF5C9E"), turn=14)


def gummy_worm():
    path = "M-50 26C-44-24-18-14-10 10C0 40 26 34 30 4Q32-18 42-26"
    bands = f'<path d="{path}" fill="none" stroke="#FFE14D" stroke-width="24" stroke-dasharray="12 18" stroke-dashoffset="-6" stroke-linecap="butt"/>'
    return tube(path, "#6FD44A", 24, 4) + bands + small(circle(42, -28, 19), "#FF6F8A") + face(42, -31, .5)


def rubber_duck():
    body_ = merged(["M-44 10C-20-6 20 16 56-10C66 36 36 54 0 54C-34 54-52 36-44 10Z", circle(-18, -22, 30)], "#FFDB33", line("M-4 22Q10 42 34 20", "#E5A01E", 4) + glint(-18, -22, 21, 5))
    return small("M-42-24Q-56-20-64-24Q-62-4-40-8Z", "#FF8226") + body_ + dots(INK, 5, (-26, -26)) + dots(WHITE, 1.8, (-28, -28))


def sock():
    shape = "M-8-58H40V12Q42 34 22 42L-26 58C-56 62-60 28-36 20L-8 6Z"
    return small(shape, "#FF8A3D", stripes("#FFF3D9", 9, 22, 90) + dots("#5C8DF5", 22, (-46, 44), (42, 34))) + small(box(16, -50, 56, 18, 6), "#5C8DF5")


TOPPINGS = ((googly_eye, lashed_eye, sleepy_eye), (lips, grin, tongue), (clown_nose, pig_snout, cat_nose),
            moustache, glasses, bow_tie, party_hat, gummy_worm, rubber_duck, sock)
