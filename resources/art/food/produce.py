"""Fruit, vegetables and chocolate: each whole, at its size on the cutting board, and as a slice about 120 across."""
from kit import *

from food.shapes import *

TOMATO, CHILI, ONION, GARLIC = "#F2452F", "#E8322B", "#B8519E", "#FBF1DF"
PUMPKIN, YAM, PURPLE_YAM, CABBAGE, BEET = "#FF9524", "#C9714B", "#7E4C86", "#9A55C4", "#A82857"
BANANA, STRAWBERRY, CHOCOLATE, WHITE_CHOCOLATE = "#FFDD45", "#F5404F", "#8A5030", "#FFF1CF"


def mirrored(right_half):
    """An outline from its right half, which runs from the top of the middle line to its bottom."""
    return right_half + [(-x, y) for x, y in reversed(right_half[1:-1])]


# The outlines that the knife goes through, as points of a smooth curve.
OUTLINES = {
    "tomato": mirrored([(0, -100), (70, -112), (140, -72), (166, 10), (140, 92), (72, 134), (0, 142)]),
    "onion": mirrored([(0, -128), (26, -104), (92, -72), (146, -14), (146, 56), (88, 116), (0, 132)]),
    "garlic": mirrored([(0, -132), (20, -120), (36, -72), (104, -34), (142, 30), (122, 96), (60, 122), (0, 126)]),
    "pumpkin": mirrored([(0, -88), (80, -102), (166, -74), (206, 16), (172, 108), (90, 140), (0, 144)]),
    "cabbage": mirrored([(0, -138), (80, -116), (136, -56), (148, 16), (124, 84), (66, 128), (0, 138)]),
    "chili": [(-160, -40), (-110, -56), (-30, -34), (60, -20), (150, -40), (212, -78), (206, -30), (150, 32), (60, 62),
              (-40, 62), (-120, 44), (-164, 10)],
    "banana": [(-200, -62), (-150, -48), (-70, -14), (20, -6), (110, -22), (184, -62), (222, -66), (210, -6), (140, 66),
               (30, 100), (-80, 88), (-164, 30), (-202, -30)],
    "yam": [(-240, 22), (-196, -22), (-120, -76), (-20, -92), (70, -72), (160, -58), (238, -26), (196, 22), (120, 70),
            (20, 86), (-80, 90), (-176, 62)],
    "strawberry": [(-104, 0), (-108, -62), (-60, -112), (20, -104), (96, -62), (142, 0), (96, 62), (20, 104), (-60, 112),
                   (-108, 62)],
    "beet": [(-118, 0), (-92, -78), (-14, -114), (66, -90), (120, -30), (150, 4), (118, 36), (66, 92), (-14, 114), (-92, 78)],
}


def body(name, colour, inside="", **paint):
    return plump(smooth(OUTLINES[name]), colour, 18, 6, inside, **paint)


def tomato():
    calyx = at(0, -88, plump(star(0, 0, 84, .3, 6, 8), LEAF, 8, 6), scale=(1, .52))
    return body("tomato", TOMATO, shine("M-128 0Q-124-48-84-70", 16) + dots(WHITE, 8, (-126, 30), opacity=.55)) \
        + calyx + tube("M0-90Q-2-120 16-134", LEAF, 14)


def tomato_slice():
    pulp = fill("M0-10L-17-36Q0-47 17-36Z", "#FF9A76") + line("M0-10L-17-36Q0-47 17-36Z", "#FF9A76", 5)
    seeds = both_sides(at(6, -30, fill(ellipse(0, 0, 2.8, 5), "#FFE9A8"), turn=14))
    return small(circle(0, 0, 57), TOMATO, fill(circle(0, 0, 48), "#FF6448") + around(6, pulp, seeds))


def onion():
    veins = both_sides(line("M6-110C50-60 84 30 30 128M14-108C110-50 150 50 66 120", darker(ONION, .22), 5)) \
        + line("M0-110V130", darker(ONION, .22), 5)
    roots = tube("M0 126V144M-14 126L-26 142M14 126L26 142", "#F2DDB8", 5, 3)
    tip = plump("M-22-106L-30-142L-8-130L2-148L12-128L32-138L22-106Z", "#D58BBE", 5, 5)
    return roots + tip + body("onion", ONION, veins + shine("M-118 14Q-112-28-72-52", 14))


def onion_slice():
    layers = "".join(line(circle(0, 0, r), "#C467AE", 4.5) for r in (40, 28, 16)) + fill(circle(0, 0, 6), "#E3A6D2")
    return small(circle(0, 0, 57), ONION, fill(circle(0, 0, 50), "#FDEFF8") + layers)


def garlic():
    rim = "#BFA081"
    cloves = both_sides(line("M6-90C14-30 76 20 40 124M20-70C70-20 124 40 84 116", rim, 5),
                        line("M40-20Q76 24 72 76M14 20Q24 56 16 92", "#DDB6D6", 7, .7))
    roots = tube("M0 122V142M-16 122L-26 138M16 122L26 138", "#E6CFA5", 5, 3)
    return roots + body("garlic", GARLIC, cloves + shine("M-116 36Q-112 2-84-16", 13, .9), outline=rim, shade="#EBD8BC")


def garlic_clove():
    shape = "M-14-58L-2-58C0-34 48-26 46 18C44 50 8 62-24 52C-40 46-34 26-26 4C-20-16-12-34-14-58Z"
    skin = line("M-4-36C22-14 30 20 8 50M-10-24C-2 0 0 26-14 46", "#DDB0D2", 4.5) + line("M-30 50Q-14 60 4 57", "#C9A272", 10)
    return plump(shape, "#FFF6E0", 7, 4.5, skin, "#AD8862", "#F0DDB8")


def garlic_section():
    cloves = around(7, outlined(droplet(0, 32, 15), "#FFFBEF", 3, "#D9BD96"))
    return plump(scalloped(0, 0, 50, 7, .7), "#F3E1C2", 4, 4, cloves + dots("#D9BD96", 5, (0, 0)), "#BFA081")


def chili():
    cap = plump("M-138-58Q-184-54-184-12Q-180 30-142 40Q-154 22-134 8Q-152-8-132-24Q-148-38-138-58Z", LEAF, 7, 5)
    return tube("M-176-14Q-206-22-208-66", LEAF, 16) + body("chili", CHILI, shine("M-108-32Q-50-12 20-2", 12)) + cap


def chili_slice():
    heart_ = fill(circle(0, 0, 37), "#FF8A5C") + around(3, fill(ellipse(0, -19, 16, 12), "#B3201C"))
    return small(circle(0, 0, 52), CHILI, heart_ + around(3, dots("#FFF0B8", 5, (-6, -16), (7, -18))) + glint(0, 0, 44, 5))


def pumpkin():
    ribs = both_sides(line("M20-90C80-60 84 100 30 144M70-100C170-70 170 100 90 140", darker(PUMPKIN, .28), 6))
    stem = plump("M-26-80Q-14-110-22-138L16-146Q14-110 30-80Q2-66-26-80Z", "#6FA33C", 7, 5)
    return body("pumpkin", PUMPKIN, ribs + shine("M-174 10Q-170-34-138-56M-104 0Q-100-40-78-60", 12)) \
        + at(22, -92, leaf(76, width=5), turn=74) + stem


def pumpkin_slice():
    shape = "M-26-58C44-62 74 30 4 60C-8 62-22 58-26 52C14 30 14-30-26-58Z"
    return at(-8, 0, small(shape, "#FFB340", line("M-26-58C44-62 74 30 4 60", "#EE7A12", 17)), line(shape, edge(PUMPKIN), 4))


def pumpkin_section():
    seeds = around(8, fill(droplet(0, -22, 4.5), "#FFF3D1"))
    return small(circle(0, 0, 57), PUMPKIN, fill(circle(0, 0, 51), "#FFB84A") + fill(circle(0, 0, 34), "#F08A1C") + seeds)


def yam(colour=YAM):
    marks = line("M-130-20q10 14 4 30M-50 26q12 12 8 30M20-50q12 12 8 28M96 0q10 12 4 28M164-30q8 8 4 20", darker(colour, .3), 5)
    return tube("M-236 22l-14 8M234-26l16-6", colour, 5, 4) + body("yam", colour, marks + shine("M-160-20Q-110-62-40-68", 13, .4))


def yam_slice(skin=YAM, flesh="#FFA23E"):
    grain = around(9, dots(lighter(flesh, .45), 3, (0, -30))) + around(5, line("M0-6V-15", lighter(flesh, .45), 4))
    return small(blob(0, 0, 56, .04), skin, fill(blob(0, 0, 49, .04), flesh) + grain + glint(0, 0, 40, 5, .4))


def purple_yam():
    return yam(PURPLE_YAM)


def purple_yam_slice():
    return yam_slice("#6B3F72", "#AE62DB")


def cabbage():
    vein = "#E9CCF7"
    head = body("cabbage", lighter(CABBAGE, .14), line("M-70-110Q20-90 60 20M90-100Q30-96-4-78", edge(CABBAGE), 5)
                + shine("M-56-78Q-14-56 8-10M-24-56l-30 8", 5))
    wrap = plump("M10 142C-100 150-176 80-168-10Q-184-50-150-76Q-118-86-100-56Q-60-52-50-14Q-10 4-6 50Q24 90 10 142Z", CABBAGE, 12, 6,
                 line("M-4 136Q-100 80-134-44M-66 86Q-60 40-72 0M-94 46Q-126 44-148 22M-112 6Q-100-14-104-30M-50 102Q-90 110-116 92", vein, 6))
    return head + at(0, 0, wrap, scale=(-1, 1)) + wrap


def cabbage_slice():
    folds = "".join(line(scalloped(0, 4, r, n, .7), "#F6E8FC", 3.5) for r, n in ((42, 11), (30, 8), (18, 6)))
    return small(scalloped(0, 0, 54, 12, .9), CABBAGE, folds + fill("M-11 56Q-8 16 0 0Q8 16 11 56Z", "#F6E8FC"))


def beet():
    leaves = "".join(at(-104, 0, tube("M0 0V-40", "#C8386B", 9, 4), at(0, -30, leaf(length, girth=.38, width=5, vein="#C8386B")), turn=turn)
                     for turn, length in ((-38, 98), (-142, 98), (-90, 76)))
    marks = line("M40-66q18 24 18 50M70 20q-2 22-16 40M-6 40q0 22-10 40", darker(BEET, .28), 5)
    return leaves + tube("M140 4q34 10 52-18", BEET, 8, 4) + body("beet", BEET, marks + shine("M-88-20Q-74-72-22-88", 14, .4))


def beet_slice():
    rings = "".join(line(blob(0, 0, r, .04, seed=r), "#EE7FA6", 4) for r in (39, 26, 13))
    return small(circle(0, 0, 56), BEET, fill(circle(0, 0, 50), "#C9306A") + rings)


def banana():
    ridges = line("M-196-44C-100 70 110 76 214-54", darker(BANANA, .2), 5) + dots("#7A4E22", 17, (222, -66))
    stalk = plump(polygon([(-204, -26), (-232, -90), (-204, -104), (-172, -48)], 7), "#B7B83F", 5, 5) + line("M-230-92L-206-103", "#7A4E22", 10)
    return stalk + body("banana", BANANA, ridges + shine("M-130-14Q-70 14 0 14", 10, .7))


def banana_slice():
    seeds = around(6, fill(ellipse(0, -15, 2.6, 4.6), "#9C7040")) + around(3, line("M0 0V-30", "#F3DC92", 4), start=30)
    return plump(blob(0, 0, 54, .03), "#FFE98F", 5, 4, fill(blob(0, 0, 45, .03), "#FFF7CF") + seeds, "#D0A638")


def strawberry():
    seeds = [(-60, -66), (-62, 0), (-60, 66), (-18, -36), (-18, 36), (-8, -80), (-8, 82), (24, 0), (32, -58), (32, 58), (68, -26), (68, 28), (106, 0)]
    pips = "".join(at(x, y, fill(droplet(0, 0, 5.5), "#FFE9A0"), turn=90) for x, y in seeds)
    crown = at(-108, 0, plump(star(0, 0, 104, .4, 7, 9), LEAF, 8, 6), scale=(.5, 1))
    return body("strawberry", STRAWBERRY, pips + shine("M-44-92Q-26-98-24-96M12-86Q44-78 70-58", 9)) + crown + tube("M-112 0q-28 2-40-16", LEAF, 12)


BERRY = "M0-42C30-60 60-40 52-4C46 26 18 58 0 58C-18 58-46 26-52-4C-60-40-30-60 0-42Z"


def strawberry_slice():
    rays = both_sides(line("M10-18L32-28M12-4L36-4M10 10L28 20M5 22L14 36", "#FFE3E0", 3.5))
    return small(BERRY, STRAWBERRY, at(0, 0, fill(BERRY, "#FF8088"), scale=.82) + rays + fill(ellipse(0, -2, 10, 28), "#FFE9E4"))


def strawberry_section():
    return small(circle(0, 0, 57), STRAWBERRY, fill(circle(0, 0, 47), "#FF8088") + around(10, line("M0-20V-38", "#FFE3E0", 4))
                 + fill(circle(0, 0, 16), "#FFE9E4"))


def chocolate_square(x, y, size, colour):
    h, t = size / 2, size * .33
    return at(x, y, fill(box(0, 0, size, size, 5), darker(colour, .2)), fill(polygon([(-h, -h), (h, -h), (-h, h)], 5), lighter(colour, .22)),
              fill(box(0, 0, 2 * t, 2 * t, 4), colour), shine(f"M{-t + 8} {-t + 20}V{-t + 8}h12", 4, .4))


def chocolate_piece(colour=CHOCOLATE):
    return chocolate_square(0, 0, 92, colour) + line(box(0, 0, 94, 94, 7), edge(colour), 4.5)


def chocolate_bar(colour=CHOCOLATE, columns=5):
    """A bar of two rows whose squares are 100 wide; it loses its columns from the right."""
    middle = -250 + 50 * columns
    squares = [chocolate_square(-200 + 100 * i, y, 92, colour) for i in range(columns) for y in (-50, 50)]
    return outlined(box(middle, 0, 100 * columns + 4, 206, 12), darker(colour, .3), 6, edge(colour)) + "".join(squares)


def wrapped_bar(colour, wrapper, columns=5):
    foil = plump(polygon([(-200, -108), (-160, -112), (-176, -70), (-154, -36), (-174, 0), (-154, 40), (-176, 74), (-160, 112), (-200, 108)], 4), "#E4EAF2", 5, 4)
    paper = plump(box(-220, 0, 68, 220, 9), wrapper, 8, 5, line("M-206-110V110", "#FFD95A", 9))
    return chocolate_bar(colour, columns) + foil + paper


def spinach_leaf():
    return at(0, 44, tube("M0 0V16", "#79C257", 5, 3), leaf(102, "#3FA343", .5, vein="#A5DE86"))


def marshmallow(colour="#FFC2DA"):
    side = plump("M-38-24V26C-38 50 38 50 38 26V-24Z", colour, 8, 4, shine("M-26 0V24", 6), darker(colour, .3))
    return side + outlined(ellipse(0, -24, 38, 19), lighter(colour, .55), 4, darker(colour, .3))
