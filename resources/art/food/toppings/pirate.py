"""The pirate chef's toppings."""
from kit import *

from food.shapes import *

GOLD, WOOD, NAVY = "#FFCB33", "#B0703A", "#454A6E"


def fish_eye(x, y):
    return outlined(circle(x, y, 8), WHITE, 2) + dots(INK, 4.5, (x - 1, y))


def blue_fish():
    fins = small("M30 0L62-26Q52 0 62 26Z", "#FFD23B") + small("M-20-28Q4-56 22-22Z", "#FFD23B")
    scales = line("M0-18q10 8 0 16q10 8 0 16M16-10q10 8 0 16", "#A5DFFF", 3)
    return fins + small("M-60 2C-44-46 20-42 42 0C20 44-44 44-60 2Z", "#45A5F0", scales) + fish_eye(-32, -8) + line("M-52 10q8 6 15 1", INK, 3)


def striped_fish():
    fins = small("M26 0L58-20V20Z", "#FF7FA8") + small("M-16-30Q10-64 36-56L20-10Z", "#FF7FA8") + small("M-16 30Q10 64 36 56L20 10Z", "#FF7FA8")
    return fins + small("M-60 2Q-30-40 0-40Q30-34 36 0Q30 34 0 40Q-30 40-60 2Z", "#FFE14D", line("M-10-44Q0 0-10 44M14-44Q24 0 14 44", "#8A5BD6", 10)) + fish_eye(-30, -6) + line("M-50 8q6 4 11 1", INK, 3)


def puffer_fish():
    return small("M36 0L62-18V18Z", "#4FBF8A") + small(star(-6, 0, 57, .74, 13, 1), "#4FBF8A") + small(circle(-6, 0, 43), "#8FE07A", fill(ellipse(-6, 38, 46, 26), "#FFF8D5")) \
        + fish_eye(-24, -10) + fish_eye(6, -10) + outlined(ellipse(-9, 11, 7, 6), "#FF7F8F", 3)


def scallop():
    fan = "M0 46L-54 0Q-64-20-44-26Q-42-48-20-44Q0-62 20-44Q42-48 44-26Q64-20 54 0Z"
    return small(polygon([(-26, 52), (-18, 26), (18, 26), (26, 52)], 5), "#FF9EA8") + small(fan, "#FFBFC4", both_sides(line("M2 40L20-44M4 42L44-26", "#E87F8F", 3.5)))


def conch():
    whorls = "".join(small(box(0, y, w, 26, 13), "#D9BCF7") for y, w in ((-50, 20), (-36, 42), (-20, 64)))
    shell = small("M-42-6C-42-26 44-26 44-4C44 26 14 40 0 64C-14 40-42 22-42-6Z", "#D9BCF7", line("M-26-12Q-26 20-4 48M-8-14Q-10 16-2 40", "#AE85DE", 3))
    return at(0, 0, whorls, shell, outlined("M30-4C50 10 18 40 3 56C2 30 8-4 30-4Z", "#FFB0C9", 3.5, edge("#D9BCF7")), turn=40)


def starfish():
    return small(star(0, 4, 68, .44, 5, 15), "#FF8A4D", at(0, 4, around(5, dots("#FFE0B8", 3.2, (0, -28), (0, -42)))) + face(0, 2, .55))


def coin():
    return small(circle(0, 0, 52), GOLD, line(circle(0, 0, 39), "#DB961A", 3.5) + outlined(star(0, 2, 27), "#FFE98F", 3, "#DB961A") + glint(0, 0, 46, 4, .8))


def key():
    shapes = [box(18, 0, 88, 14, 6), box(54, 14, 12, 26, 3), box(34, 12, 12, 22, 3)]
    return at(0, 0, merged(shapes, GOLD, depth=4), small(scalloped(-38, 0, 23, 6) + "M-49 0a11 11 0 1 0 22 0a11 11 0 1 0-22 0Z", GOLD), turn=-38)


def chest():
    bands = both_sides(line("M34-50V50", GOLD, 11))
    return small(box(0, 22, 108, 50, 6), WOOD, line("M-54 24H54", darker(WOOD, .25), 2.5) + bands) + small("M-54 0V-14Q-54-44-26-44H26Q54-44 54-14V0Z", lighter(WOOD, .1), line("M-54-22H54", darker(WOOD, .25), 2.5) + bands) \
        + outlined(box(0, 2, 24, 28, 6), GOLD, 3) + fill(circle(0, -1, 4.5) + box(0, 5, 4, 10), INK)


def octopus():
    colour, arms = "#C470E0", "M20 8Q44 30 54 10M12 14Q24 50 42 44M4 16Q6 40 12 52"
    return both_sides(line(arms, edge(colour), 20)) + both_sides(line(arms, colour, 12)) + small(ellipse(0, -16, 40, 38), colour, glint(0, -16, 29, 5)) + face(0, -10, .9)


def crab():
    colour = "#F2553F"
    half = tube("M30 22L54 26L58 38M26 32L42 42L44 52M28 4Q46 0 46-18M12-6V-22", colour, 4, 3) + small("M46-14C22-20 28-50 40-52L46-34L56-50C68-40 66-16 46-14Z", colour) + fish_eye(13, -24)
    return both_sides(half) + small(ellipse(0, 16, 40, 28), colour, line("M-11 16Q0 27 11 16", INK, 3.5) + shine("M-28 8q4-8 14-11", 5))


def anchor():
    colour, iron = "#6F8FB8", "M0-34V52M-22-18H22M-44 18Q-36 52 0 52Q36 52 44 18" + circle(0, -46, 10)
    return line(iron, edge(colour), 18) + both_sides(outlined(polygon([(46, 0), (58, 28), (30, 22)], 2), colour, 4)) + line(iron, colour, 10) + shine("M-2-8V30", 3)


def pirate_hat():
    shape = "M-62 18Q-44 8-40-14Q-30-44 0-44Q30-44 40-14Q44 8 62 18Q60 40 40 36Q0 24-40 36Q-60 40-62 18Z"
    badge = line("M-17-2L17 14M17-2L-17 14", WHITE, 4.5) + fill(circle(0, -16, 13) + box(0, -4, 14, 12, 3), WHITE) + dots(NAVY, 3.4, (-5, -16), (5, -16))
    return small(shape, NAVY, line("M-62 22Q-56 36-40 32Q0 20 40 32Q56 36 62 22", GOLD, 6) + badge)


def ship():
    sails = outlined("M6-44Q50-20 46 14H6Z", WHITE, 3.5) + plump("M-4-36Q-42-14-44 14H-4Z", WHITE, 0, 3.5, stripes("#F0533F", 7, 16, 90))
    return line("M1-58V24", edge(WOOD), 5) + outlined("M2-60L28-54L2-46Z", NAVY, 2) + sails + small("M-58 20H60Q50 56 26 56H-26Q-50 56-58 20Z", WOOD, line("M-58 25H60", GOLD, 5) + dots("#FFE9B0", 5, (-24, 40), (0, 40), (24, 40)))


def parrot():
    tail = at(8, 24, at(0, 0, leaf(48, "#45A5F0", .22, 3), turn=135), at(0, 0, leaf(42, GOLD, .22, 3), turn=162))
    body_ = merged([circle(-10, -32, 25), ellipse(-2, 6, 28, 36)], "#F0453F", fill(ellipse(-16, -33, 13, 14), WHITE))
    return tail + line("M-14 40v12h-8M0 42v12h-8", "#E5961A", 4) + body_ + small("M2-10C34-12 38 26 32 40C6 36-8 12 2-10Z", "#4FC45A", line("M0 20Q18 26 36 14", GOLD, 7)) \
        + small("M-28-42C-54-44-56-18-46-10Q-42-22-28-20Z", GOLD) + dots(INK, 4.5, (-16, -34))


def whale():
    spout = tube("M-18-24V-42M-18-40Q-24-56-36-48M-18-40Q-12-56 0-48", "#A5E3FF", 4, 2.5)
    shape = "M-60 14C-60-36 6-34 22 0Q32 14 38-8Q24-16 26-32Q40-30 44-22Q52-32 64-30Q64-12 52-8C54 36 20 50-14 50C-44 50-60 38-60 14Z"
    return spout + small(shape, "#5C9AE8", fill("M-64 24Q-20 40 30 30V60H-64Z", "#DFF2FF")) + dots(INK, 4.5, (-28, 8)) + dots(BLUSH, 6, (-16, 18)) + line("M-56 20q10 8 20 3", INK, 3)


TOPPINGS = ((blue_fish, striped_fish, puffer_fish), (scallop, conch, starfish), (chest, coin, key),
            octopus, crab, anchor, pirate_hat, ship, parrot, whale)
