"""The American chef's toppings."""
from kit import *

from food.shapes import *

RED, BLUE, BUN, MUSTARD = "#E8413C", "#3F6FD1", "#F2B05A", "#FFD52E"


def burger():
    seeds = "".join(at(x, y, fill(ellipse(0, 0, 4.5, 2.4), "#FFF3D5"), turn=x) for x, y in ((-28, -26), (-8, -38), (2, -24), (20, -36), (32, -22)))
    return small(box(0, 38, 104, 26, 13), BUN) + small(box(0, 20, 114, 22, 11), "#8A4E2E") + outlined("M-52 8H52L30 16L16 30L-6 14Z", MUSTARD, 3) + small(box(0, 2, 106, 13, 6), RED) \
        + tube("M-54-6q9 9 18 0t18 0t18 0t18 0t18 0t18 0", "#7FD14A", 6, 2.5) + small("M-54-12C-54-64 54-64 54-12Q0-4-54-12Z", BUN, seeds)


def hot_dog():
    return at(0, 0, small(box(0, -12, 104, 34, 17), darker(BUN, .06)), small(box(0, -1, 132, 27, 13), "#D4573A"), line("M-46-3q8-10 15 0t15 0t15 0t15 0t15 0t15 0", MUSTARD, 5.5),
              small(box(0, 20, 108, 28, 14), BUN, shine("M-38 16h24", 4)), turn=-30)


def fries():
    sticks = "".join(at(x, y, outlined(box(0, 0, 14, 70, 3), "#FFD95A", 3), turn=x * .4) for x, y in ((-18, -22), (16, -24), (-32, -10), (32, -12), (0, -24), (-10, -4), (12, -6)))
    return sticks + plump("M-44-6Q0 18 44-6L34 58H-34Z", WHITE, 5, 4, stripes("#4FA9F0", 10, 20), edge("#4FA9F0"))


def striped_star():
    return plump(star(0, 4, 66, .55), WHITE, 4, 4, stripes(RED, 11, 22, 90), edge(RED))


def spangled_star():
    return small(star(0, 4, 66, .55), BLUE, at(0, 4, around(5, fill(star(0, -33, 9), WHITE)), fill(star(0, 0, 15), WHITE)))


def sheriff_star():
    return small(star(0, 0, 54, .6, 6, 2), "#FFCB33", line(circle(0, 0, 21), "#DB961A", 3.5) + fill(star(0, 1, 14), "#DB961A")) + around(6, outlined(circle(0, -52, 7), "#FFDD66", 3.5))


def baseball():
    seam = line("M40-40Q8 0 40 40", RED, 3) + line("M26-32l11 7M20-18l12 4M18 0h12M20 18l12-4M26 32l11-7", RED, 3)
    return at(0, 0, small(circle(0, 0, 51), WHITE, both_sides(seam)), turn=24)


def football():
    marks = both_sides(line("M40-34Q34 0 40 34", WHITE, 7)) + line("M-20 0H20M-14-8V8M0-8V8M14-8V8", WHITE, 4)
    return at(0, 0, small("M-66 0C-40-52 40-52 66 0C40 52-40 52-66 0Z", "#B0602E", marks), turn=-35)


def basketball():
    return at(0, 0, small(circle(0, 0, 54), "#FF8A2B", line("M0-54V54M-54 0H54M-40-40Q-10 0-40 40M40-40Q10 0 40 40", "#7A3410", 3.5) + glint(0, 0, 44, 5, .4)), turn=16)


def popcorn():
    puffs = "".join(plump(scalloped(x, y, 12, 5), "#FFF8DC", 3, 3, dots("#FFD95A", 4, (x + 2, y + 2)), "#CFA345") for x, y in ((-14, -42), (14, -44), (-32, -24), (32, -24), (0, -30), (-14, -16), (16, -16)))
    return puffs + plump(polygon([(-44, -12), (44, -12), (32, 58), (-32, 58)], 4), WHITE, 4, 4, line("M-34-12L-24 58M-11-12L-8 58M11-12L8 58M34-12L24 58", RED, 11), edge(RED))


def pickle():
    bumps = dots("#3E7F2E", 3, (-34, 0), (-14, 14), (6, 4), (24, 14), (40, -4), (-4, 22))
    return at(0, 0, tube("M54-14l9-7", "#6FA33C", 5, 3), small("M-58-4C-56-34-30-14 0-14C30-14 56-38 58-6C58 44-60 44-58-4Z", "#74B23E", bumps + shine("M-46-8Q-30-6-16-3", 5, .45)), turn=-28)


def pretzel():
    path = "M-32 40L14-12C34-52 62-24 48 12C36 46-36 46-48 12C-62-24-34-52-14-12L32 40"
    return tube(path, "#CF8238", 14, 4) + tube("M-12-9L22 28", "#CF8238", 14, 4) + line("M-16-16L32 40", "#CF8238", 14) + dots(WHITE, 2.4, (-46, -14), (-32, -28), (34, -28), (50, -8), (40, 22), (-40, 22), (-2, 38), (0, 4))


def pancakes():
    stack = "".join(small(box(0, y, 112, 24, 12), "#F7CB7F") for y in (36, 18, 0)) + small(ellipse(0, -12, 55, 22), "#EDAE55")
    return stack + outlined("M-38-14C-36-34 36-34 38-14Q38-2 26 0V16Q19 26 13 16V4Q0 6-10 3V26Q-17 36-23 26V0Q-38-4-38-14Z", "#B8621E", 2.5) + at(0, -22, small(box(0, 0, 28, 20, 5), "#FFF0A0"), turn=-8)


def milkshake():
    cream = merged([circle(-20, -22, 14), circle(20, -22, 14), circle(0, -30, 19)], WHITE, depth=4)
    return tube("M14-24L26-54H40", "#4FA9F0", 5, 2.5) + cream + ball(-4, -50, 9, "#EE3345", 3) + small(ellipse(0, 54, 24, 7), "#DFF2FF") \
        + small("M-34-16H34Q30 24 12 50H-12Q-30 24-34-16Z", "#FF9EC0", shine("M-20-4Q-18 18-8 36", 5) + line("M2-8V40M18-8Q16 20 8 40", "#EE7AA5", 3))


def cowboy_hat():
    colour = "#C98A4A"
    return small("M-34 16Q-36-46-16-42Q0-30 16-42Q36-46 34 16Z", colour, line("M-40 2Q0 12 40 2", RED, 12)) + small("M-62-8Q-46 18 0 16Q46 18 62-8C72 50-72 50-62-8Z", lighter(colour, .12)) + outlined(star(0, 4, 10), MUSTARD, 2)


def cactus():
    colour, arms = "#55B85A", "M0 50V-40M0 24H-18Q-36 24-36 4V-12M0 8H18Q36 8 36-10V-26"
    return line(arms, edge(colour), 28) + line("M0 46V-40", edge(colour), 38) + line(arms, colour, 20) + line("M0 46V-40", colour, 30) \
        + line("M-5-30v8M6-10v8M-6 8v8M5 30v8M-36-6v8M36-20v8", "#D9F5B8", 3) + outlined(scalloped(10, -52, 7, 5), "#FF7FB0", 2.5)


TOPPINGS = ((burger, hot_dog, fries), (striped_star, spangled_star, sheriff_star), (baseball, football, basketball),
            popcorn, pickle, pretzel, pancakes, milkshake, cowboy_hat, cactus)
