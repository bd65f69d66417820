"""Vegetable and fruit toppings, which the themes share. Like all toppings they are about 130 across."""
from kit import *

from food import produce
from food.shapes import *


def cherry_tomatoes():
    def tomato(x, y, r, colour):
        return ball(x, y, r, colour) + at(x + 2, y - r * .72, outlined(star(0, 0, 19, .34, 5, 2), LEAF, 3), scale=(1, .7))
    return tomato(24, -18, 31, "#FF8A2B") + tomato(-18, 18, 38, produce.TOMATO)


def tomato_wedge():
    shape = "M-60-20Q0-8 60-20C60 62-60 62-60-20Z"
    pulp = both_sides(outlined("M6-2L40-5Q36 22 6 26Z", "#FF9A76", 5, "#FF9A76"), dots("#FFE9A8", 3.2, (14, 6), (27, 4), (16, 17)))
    return at(0, -4, small(shape, produce.TOMATO, pulp), turn=-20)


def mushroom_slice():
    shape = "M-56 6C-62-66 62-66 56 6Q50 24 18 16L24 50Q0 60-24 50L-18 16Q-50 24-56 6Z"
    gills = both_sides(fill("M18 8Q22-12 44 2Q34 14 18 8Z", "#A9764C"))
    return plump(shape, "#FFF0DA", 6, 4, line("M-56 6C-62-66 62-66 56 6", "#D9AE80", 16) + gills, "#9C6B42")


def mushroom():
    stalk = plump("M-16 0Q-18 30-26 46Q0 64 26 46Q18 30 16 0Z", "#FFF0DA", 6, 4, outline="#9C6B42")
    return at(0, 0, stalk, small("M-56 2C-56-70 56-70 56 2Q0 24-56 2Z", "#B9763F", glint(-4, 2, 38, 7, .4)), turn=12)


def little_mushrooms():
    def one(colour):
        return plump("M-10 0L-14 44Q0 52 14 44L10 0Z", "#FFF0DA", 4, 4, outline="#9C6B42") \
            + small("M-33 2C-33-44 33-44 33 2Q0 14-33 2Z", colour, glint(0, 0, 21, 5))
    return at(-24, -12, one("#F2B45A"), turn=-20) + at(24, 4, one("#E9CBA2"), turn=18)


def pepper_ring(colour="#FFCB2E"):
    shape = "M0-38C30-66 66-28 42 2C66 34 22 66 0 42C-22 66-66 34-42 2C-66-28-30-66 0-38Z"
    return tube(shape, colour, 13, 4) + shine("M-46-22Q-44-40-26-45", 4, .7)


def bell_pepper(colour="#EE3B30"):
    shape = "M0-34C30-54 58-34 50 6C46 40 38 60 18 52Q0 64-18 52C-38 60-46 40-50 6C-58-34-30-54 0-34Z"
    return small(shape, colour, both_sides(line("M12-30Q26 10 18 52", darker(colour, .28), 3.5)) + shine("M-38 0Q-42-22-30-28", 6)) \
        + outlined(ellipse(0, -36, 17, 8), LEAF, 3.5) + tube("M0-38Q0-52 11-56", LEAF, 7, 3.5)


def pepper_half():
    shape = "M0-34C30-54 58-34 50 6C46 40 38 60 18 52Q0 64-18 52C-38 60-46 40-50 6C-58-34-30-54 0-34Z"
    # The pale core hangs from the stalk with its seeds along both sides, and ribs run from it to the wall.
    ribs = line("M0-6Q-20 14-34 38M0-6Q20 14 34 38", "#D5F2A5", 6)
    core = outlined("M-9-34Q-16-8-7 12Q0 20 7 12Q16-8 9-34Z", "#F3F7CF", 3, "#C9E08E")
    seed = outlined(ellipse(0, 0, 3.4, 5.6), "#FFF3B8", 1.6, "#D9B94A")
    seeds = "".join(at(x * side, y, seed, turn=30 * side) for side in (-1, 1) for x, y in ((13, -24), (15, -10), (12, 4)))
    return tube("M0-34Q0-52-11-56", "#3E9636", 8, 3.5) + small(shape, "#56B93E", at(0, 3, outlined(shape, "#8FD65F", 7, "#D5F2A5"), scale=.76) + ribs + core + seeds)


def olives():
    stuffed = at(20, -20, small(ellipse(0, 0, 38, 28), "#92B33C", fill(ellipse(25, 0, 9, 12), "#EE4A32") + shine("M-25-6Q-18-17-4-18", 5)), turn=-35)
    return stuffed + small(ring(-22, 22, 31, 12), "#54426E", glint(-22, 22, 22, 4.5))


def onion():
    return at(-14, -6, produce.onion(), scale=.34) + at(28, 28, produce.onion_slice(), scale=.56)


def basil():
    return at(0, 34, tube("M0-20V22", LEAF, 4, 2.5), at(-4, 6, leaf(62), turn=-70), at(4, 6, leaf(62), turn=70), at(0, -16, leaf(76, lighter(LEAF, .1))))


def broccoli():
    stalk = small("M-30 0Q-12 24-16 54Q0 62 16 54Q12 24 30 0Z", "#A5D866", line("M0 36V10M-3 30L-14 8M3 30L14 8", "#6FAE42", 3))
    curls = line("M-40-8q8-8 16 0M-12-34q8-8 16 0M18-14q8-8 16 0M-10-6q7-7 14 0", "#7DCB5E", 4)
    return stalk + merged([circle(x, y, r) for x, y, r in ((-36, -6, 22), (-22, -32, 22), (10, -36, 22), (36, -14, 23), (20, 2, 18), (-8, -4, 22))], "#3FA343", curls)


def corn():
    kernels = "".join(outlined(box(x, y, 13, 13, 5), "#FFDF4D", 2, "#E5A81E") for x in (-20, -7, 7, 20) for y in range(-58, 50, 13))
    husk = small("M2 62C-34 56-34 20-40-8C-14 4 6 26 2 62Z", LEAF)
    return at(0, 0, small(ellipse(0, -8, 26, 56), "#FFD23B", kernels), at(0, 0, husk, scale=(-1, 1)), husk, turn=35)


def carrot():
    top = "".join(at(0, -28, leaf(38, girth=.3, width=3.5), turn=turn) for turn in (-34, 34, 0))
    return at(0, 0, top, small("M0-34C34-34 26 4 6 64Q0 74-6 64C-26 4-34-34 0-34Z", "#FF8C26",
                               line("M-24-8h16M8 12h14M-14 32h12", "#D5600F", 3.5) + shine("M-12-22h8", 5)), turn=40)


def cucumber():
    seeds = around(7, fill(droplet(0, -19, 4.5), "#FBFFE8"))
    return small(scalloped(0, 0, 53, 14, 1.1), "#3C9A44", fill(circle(0, 0, 46), "#DDF4B0") + fill(circle(0, 0, 33), "#B9E283") + seeds)


def pea_pod():
    peas = "".join(ball(x, 2 - abs(x) / 6, 15, "#9BE05A", 3) for x in (-39, 39, -13, 13))
    return at(0, 0, tube("M-62-12q-6-10 0-18", LEAF, 4, 3), small("M-64-12Q0-38 68-14C44 48-46 46-64-12Z", "#3C9A44"), peas,
              small("M-64-10Q0 30 68-14C46 52-48 50-64-10Z", LEAF), turn=-30)


def avocado():
    shape = "M0-58C24-58 24-26 38-4C60 34 30 60 0 60C-30 60-60 34-38-4C-24-26-24-58 0-58Z"
    return at(0, 0, small(shape, "#4E8B36", at(0, 1, outlined(shape, "#EAF3A0", 9, "#B5DB62"), scale=.82)), ball(0, 20, 21, "#A9683A", 3), turn=15)


def aubergine():
    shape = "M0-46C24-46 20-16 30 10C44 46 22 66 0 66C-26 66-44 42-30 8C-20-16-24-46 0-46Z"
    cap = small("M0-54Q26-52 24-22L11-32L0-18L-11-32L-24-22Q-26-52 0-54Z", LEAF)
    return at(0, 0, small(shape, "#8148B5", shine("M-16 6Q-28 30-18 46", 7, .45)), tube("M0-52q0-10 8-13", LEAF, 6, 3.5), cap, turn=38)


def chili():
    return at(0, 0, small("M-18-36C-30 10-8 50 34 64C14 36 20 0 18-36Z", produce.CHILI, shine("M-10-20Q-12 4-4 24", 5)),
              tube("M0-44q0-14 12-18", LEAF, 6, 3.5), small("M-21-30Q-20-48 0-48Q20-48 21-30L10-35L0-27L-10-35Z", LEAF), turn=35)


def pineapple():
    crown = "".join(at(0, -14, small("M-9 0Q-12-24 0-46Q12-24 9 0Z", LEAF), turn=turn) for turn in (-48, 48, -22, 22, 0))
    lattice = stripes("#D98A12", 3, 20, 42) + stripes("#D98A12", 3, 20, -42)
    return at(0, 0, crown, small(box(0, 22, 70, 80, 32), "#FFCB2E", lattice), turn=18)


def strawberry():
    shape = "M0-36C36-50 56-24 46 8C38 36 16 60 0 60C-16 60-38 36-46 8C-56-24-36-50 0-36Z"
    pips = "".join(fill(droplet(x, y, 3), "#FFE9A0") for x, y in ((-30, -6), (-10, -2), (12, -2), (32, -6), (-20, 20), (1, 20), (22, 20), (-8, 42), (10, 42)))
    return small(shape, produce.STRAWBERRY, pips) + tube("M0-38q0-14 8-18", LEAF, 6, 3) + at(0, -34, outlined(star(0, 0, 38, .4, 6, 3), LEAF, 4.5), scale=(1, .56))


def dipped_strawberry():
    dip = small("M-47 4Q-24 16 0 6Q24-4 47 4C40 36 16 62 0 62C-16 62-40 36-47 4Z", produce.CHOCOLATE, line("M-44 26L40 14M-30 42L32 30M-16 54L20 46", "#FFF1CF", 3.5))
    return at(0, 0, strawberry(), dip, turn=-18)


def citrus(colour, count=8):
    segment = outlined("M0-8L-12-38Q0-43 12-38Z", lighter(colour, .12), 5, lighter(colour, .12)) + shine("M0-22V-32", 3)
    return small(circle(0, 0, 57), colour, fill(circle(0, 0, 49), "#FFF8E0") + around(count, segment, start=180 / count))


def orange_slice():
    return citrus("#FF9A22")


def lime_wedge():
    return at(-8, -18, clip(box(0, 40, 140, 80), citrus("#79C93A")), line("M-56 0H56", edge("#79C93A"), 4), turn=-25, scale=1.08)


def lemon():
    shape = "M-62 0Q-62-8-52-12C-36-52 36-52 52-12Q62-8 62 0Q62 8 52 12C36 52-36 52-52 12Q-62 8-62 0Z"
    return at(0, 2, small(shape, "#FFE23D", shine("M-34-12Q-26-26-8-29", 6, .7) + dots("#E5B81E", 2, (20, 14), (30, 4), (10, 24))), at(48, -14, leaf(36, width=3), turn=-24), turn=-25)


def blueberries():
    return "".join(ball(x, y, 27, "#5A6FDB") + fill(star(x + 5, y - 3, 10, .5, 5, 1), "#2F3A8C") for x, y in ((0, -26), (-29, 22), (29, 22)))


def raspberry(colour="#F0507E"):
    rows = ((40, (-11, 11)), (22, (-24, 24, 0)), (2, (-34, 34, -12, 12)), (-20, (-30, 30, -10, 10)))
    top = "".join(at(0, -26, leaf(34, width=3), turn=turn) for turn in (-58, 58, 0))
    return top + "".join(plump(circle(x, y, 14), colour, 3, 3, dots(WHITE, 3, (x - 4, y - 5), opacity=.6)) for y, xs in rows for x in xs)


def cherries():
    stalks = tube("M-28 10Q-20-30 10-52Q14-16 30 14", "#7BAE3A", 3.5, 2.5)
    return stalks + at(10, -50, leaf(42, width=3), turn=98) + ball(-29, 26, 28, "#E5283F") + ball(30, 32, 27, "#E5283F")


def kiwi():
    seeds = around(12, fill(ellipse(0, -25, 2.4, 4.2), "#3A2A1E")) + around(12, line("M0-18V-42", "#C5EE84", 2.5), start=15)
    return small(circle(0, 0, 56), "#A57845", fill(circle(0, 0, 50), "#86CF3A") + seeds + fill(ellipse(0, 0, 15, 17), "#F7FBD5"))


def watermelon():
    shape = "M0-58L54 34Q0 72-54 34Z"
    rind = line("M-58 28Q0 68 58 28", "#EAF8C8", 26) + line("M-58 34Q0 74 58 34", "#3FA343", 20)
    seeds = "".join(fill(droplet(x, y, 4), INK) for x, y in ((0, -14), (-16, 12), (16, 12), (0, 24)))
    return at(0, 0, small(shape, "#FF5A68", rind + seeds), line("M-54 34Q0 72 54 34", edge("#3FA343"), 4.5), turn=12)


def grapes():
    rows = ((44, (0,)), (22, (-15, 15)), (0, (-28, 28, 0)), (-22, (-36, 36, -13, 13)))
    return tube("M0-30q-2-18-10-26", "#8A6238", 5, 3) + at(0, -40, leaf(42, width=3), turn=70) \
        + "".join(ball(x, y, 16, "#9A5BD6", 3) for y, xs in rows for x in xs)


def apple():
    shape = "M0-30C30-52 60-26 52 12C46 44 22 64 0 52C-22 64-46 44-52 12C-60-26-30-52 0-30Z"
    return tube("M0-28q-2-16-8-26", "#8A6238", 5, 3) + small(shape, "#8FD43C", shine("M-38 4Q-40-18-24-24", 7)) + at(0, -38, leaf(40, "#3FA343", width=3), turn=62)


def peach():
    shape = "M0-36C34-56 62-22 54 12C48 40 18 48 0 58C-18 48-48 40-54 12C-62-22-34-56 0-36Z"
    cheek = fill(circle(26, 8, 44), radial((0, "#FF7570", .9), (1, "#FF7570", 0)))
    return small(shape, "#FFB877", cheek + line("M0-36Q-20 6-4 46", "#E8804E", 3.5) + shine("M-40 0Q-42-18-28-27", 6)) + at(0, -38, leaf(42, width=3), turn=68)


def banana():
    return at(0, 0, small("M-56-22C-30 14 24 14 58-26C70 10 34 46-2 46C-36 46-66 16-56-22Z", produce.BANANA,
                          line("M-54-12C-30 40 36 36 58-22", "#E5B81E", 3) + dots("#7A4E22", 8, (59, -26))), tube("M-55-18L-58-34", "#B7B83F", 7, 3.5), turn=-15)


def pear():
    shape = "M0-46C22-46 18-18 32 2C54 36 28 60 0 60C-28 60-54 36-32 2C-18-18-22-46 0-46Z"
    return at(0, 0, tube("M0-44q0-10-6-16", "#8A6238", 5, 3), small(shape, "#D5DE4A", shine("M-20 6Q-32 22-26 36", 7)), at(2, -46, leaf(34, width=3), turn=76), turn=-12)


TOMATOES = (produce.tomato_slice, cherry_tomatoes, tomato_wedge)
MUSHROOMS = (mushroom_slice, mushroom, little_mushrooms)
PEPPERS = (pepper_ring, bell_pepper, pepper_half)
STRAWBERRIES = (strawberry, produce.strawberry_slice, dipped_strawberry)
CITRUS_FRUITS = (orange_slice, lemon, lime_wedge)
BERRIES = (blueberries, raspberry, cherries)
