"""The classic chef's toppings."""
from kit import *

from food.shapes import *

CHEESE, PASTA = "#FFC533", "#FBD06A"


def pepperoni():
    spots = "".join(dots("#FFB59E", 3.5 + turn / 110, (x, y)) for x, y, turn in scatter(8, 38, 2, 22))
    return small(circle(0, 0, 55), "#DE4A38", spots + glint(0, 0, 45, 5, .4))


def salami():
    fat = "".join(fill(blob(x, y, 4, .3, 5, i), "#FFE9E0") for i, (x, y, _) in enumerate(scatter(22, 42, 5, 14)))
    return at(0, 0, small(ellipse(0, 0, 60, 49), "#8E3A34", fill(ellipse(0, 0, 54, 43), "#D9687A") + fat + dots(INK, 2.4, (10, -6), (-24, 12), (26, 20))), turn=-25)


def sausage():
    ends = both_sides(small("M50-12L60-32L69-19Z", "#C9623A"))
    return at(0, 0, ends, tube("M-42-6Q0 30 42-6", "#D46A3E", 34, 4), line("M-24-2l-6 16M2 3l-3 18M26-4l2 18", "#8E3A1E", 4.5), shine("M-46-12q4-4 8-1", 5), turn=-25, scale=.95)


def cheese_wedge():
    holes = dots("#E8961A", 9, (-30, 20), (30, 12)) + dots("#E8961A", 6, (0, 30), (-4, 4), (50, 32))
    return small(polygon([(-58, -2), (58, -14), (58, 38), (-58, 48)], 6), CHEESE, holes) \
        + outlined("M-58-2L16-48Q48-40 58-14Z", "#FFE27A", 4, edge(CHEESE)) + fill(ellipse(14, -24, 10, 5), "#F2B02A")


def mozzarella():
    return "".join(plump(blob(x, y, 30, .04), WHITE, 6, 4, outline="#B9B0A0", shade="#EFE8D8") for x, y in ((-26, -8), (26, -14), (2, 26))) + at(0, -12, leaf(46, width=3), turn=-14)


def cheese_slice():
    holes = "".join(outlined(circle(x, y, r), "#FFE9A0", 3, "#DE861A") for x, y, r in ((-22, -20, 12), (20, -26, 7), (18, 14, 14), (-24, 24, 7)))
    return at(0, 0, small(box(0, 0, 96, 96, 10), "#FFAE33", holes), turn=18)


def bow_pasta():
    wing = small("M6-10L50-36L58-26L51-17L60-8L52 0L60 8L51 17L58 26L50 36L6 10Z", PASTA, line("M12-4L36-14M12 4L36 14", "#D9A032", 3))
    return at(0, 0, both_sides(wing), small(box(0, 0, 20, 28, 8), PASTA), turn=-18)


def wheel_pasta():
    return around(6, tube("M0-10V-44", "#FFA04D", 6, 3)) + small(scalloped(0, 0, 53, 18) + "M-39 0a39 39 0 1 0 78 0a39 39 0 1 0-78 0Z", "#FFA04D") + small(ring(0, 0, 16, 6), "#FFA04D")


def ravioli():
    side = [(x, -48 - 4 * (-1) ** i) for i, x in enumerate(range(-48, 48, 8))]
    outline = side + [(-y, x) for x, y in side] + [(-x, -y) for x, y in side] + [(y, -x) for x, y in side]
    return at(0, 0, small(polygon(outline, 2), "#B5D96A"), ball(0, 0, 30, "#CBE888", 3), turn=-12)


def ham():
    joint = small("M-14-44C24-44 40-20 52-12V12C40 20 24 44-14 44Z", "#C9663E", stripes("#A5482A", 2.5, 16, 35) + stripes("#A5482A", 2.5, 16, -35))
    bone = merged([box(52, 0, 20, 13), circle(60, -7, 7), circle(60, 7, 7)], "#FFF6E3", depth=2, width=3.5, outline="#B99A6E")
    meat = outlined(ellipse(-20, 0, 36, 44), "#FFE3DC", 4, edge("#C9663E")) + fill(ellipse(-20, 0, 29, 37), "#F78C98") + outlined(ellipse(-20, 0, 8, 10), "#FFF6E3", 3, "#D9707E")
    return at(-2, 0, bone, joint, meat, line("M-20-16v-14M-10 12l9 12M-31 10l-9 9", "#FFD0D5", 3), turn=-24)


def bacon():
    wave = "M-56 0Q-38-16-19 0T19 0T56 0"
    shape = "M-58-20Q-38-36-19-20T19-20T58-20V20Q38 4 19 20T-19 20T-58 20Z"
    return at(0, 0, small(shape, "#CF4F3E", at(0, -5, line(wave, "#FFD0BC", 8), scale=(1.05, 1)) + at(0, 10, line(wave, "#F29480", 4))), turn=-35)


def fried_egg():
    return plump(blob(0, 0, 56, .13, 8, 6), WHITE, 5, 4, outline="#CDB48C", shade="#F3E9D5") + ball(-2, -2, 25, "#FFB81F", 3.5)


def shrimp():
    colour = "#FF8F6B"
    tail = at(-22, 36, small("M0 0L-34-16Q-30-2-38 4Q-28 10-26 24Z", "#F2603E"))
    shape = "M-40-34C0-72 66-42 54 12C48 50 4 58-26 44L-22 26C4 32 20 22 20 2C20-16-14-8-40-34Z"
    rings = line("M8-12L20-52M20-2L56-18M18 14L50 34M4 28L12 54", "#FFD9C4", 5)
    return line("M-38-34Q-62-26-56 0M-38-34Q-46-16-36-2", "#D5502E", 3) + tail + small(shape, colour, rings) + dots(INK, 4, (-14, -34))


def meatballs():
    def one(x, y):
        crumbs = dots("#8A4A28", 2.4, (x - 10, y + 10), (x + 4, y + 15), (x + 14, y + 3), (x + 2, y - 1)) + glint(x, y, 18, 4, .4)
        return small(scalloped(x, y, 26, 11, 1.1), "#BC7042", crumbs)
    sauce = small(blob(0, 8, 54, .08, 9, 2), "#EE4A32")
    return sauce + one(0, -22) + one(-26, 18) + one(27, 20) + at(2, 4, leaf(28, width=2.5), turn=-50) + at(2, 4, leaf(28, width=2.5), turn=50)


def drumstick():
    bone = merged([box(0, 36, 15, 44), circle(-9, 58, 10), circle(9, 58, 10)], "#FFF6E3", depth=3, outline="#B99A6E")
    meat = small("M0-62C50-62 44 0 15 26Q0 34-15 26C-44 0-50-62 0-62Z", "#DB8A3A", shine("M-24-24Q-24-44-8-48", 6, .45) + dots("#A85E1E", 2.5, (10, -10), (18, -26), (2, 6)))
    return at(0, 0, bone, meat, turn=42, scale=.98)


def sardine():
    tail = small("M36 0L66-20Q58 0 66 20Z", "#6F9CC4")
    return at(0, 0, tail, small("M-66 0C-44-32 16-26 46 0C16 26-44 32-66 0Z", "#D5E4F0", fill(box(0, -20, 140, 30), "#7FAED6") + line("M-34-14Q-26 0-34 14", "#4F78A0", 3)
                                + dots("#4F78A0", 2.4, (-14, -9), (0, -9), (14, -7)), "#4F78A0"), dots(INK, 3.8, (-47, -3)), turn=-30)


TOPPINGS = ((pepperoni, salami, sausage), (cheese_wedge, mozzarella, cheese_slice), (bow_pasta, wheel_pasta, ravioli),
            ham, fried_egg, bacon, shrimp, meatballs, drumstick, sardine)
