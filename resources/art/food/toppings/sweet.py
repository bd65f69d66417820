"""The sweet chef's toppings."""
from kit import *

from food import produce
from food.shapes import *

DOUGH, PINK = "#EDB468", "#FF8FBF"


def doughnut(icing, decoration):
    glaze = scalloped(0, 0, 44, 9, .75) + "M-21 0a21 21 0 1 0 42 0a21 21 0 1 0-42 0Z"
    return small(ring(0, 0, 58, 16), DOUGH) + plump(glaze, icing, 3, 3, decoration)


def pink_doughnut():
    return doughnut(PINK, sprinkles([(*polar(31 + i % 2 * 7, i * 30), i * 67) for i in range(12)], 3.5, 4))


def chocolate_doughnut():
    return doughnut(produce.CHOCOLATE, line("M-50-10L-26-44L-40 28L0-48L-18 44L24-42L8 48L44-24L32 38", "#FFF1CF", 3.5))


def bitten_doughnut():
    bitten = "M-70-70H18Q8-44 26-38Q26-16 46-18Q52-4 70-12V70H-70Z"
    return clip(bitten, doughnut("#7CD3F7", around(7, fill(star(0, -34, 8), "#FFF07A"))), clip(circle(0, 0, 59), line(bitten, edge(DOUGH), 8)))


def wrapped(middle, colour, reach=28):
    twist = small(f"M{reach} 0L62-22Q56-8 64 0Q56 8 62 22Z", colour)
    return at(0, 0, both_sides(twist), middle, turn=-30)


def peppermint():
    swirl = around(5, fill("M0 0Q20-12 10-36L28-26Q28-2 0 0Z", "#F0453F"))
    return wrapped(plump(circle(0, 0, 33), WHITE, 4, 4, swirl, edge("#F0453F")), "#FF8A80", 24)


def toffee():
    return wrapped(small(box(0, 0, 76, 46, 14), "#A678F0", stripes("#FFE14D", 7, 20, 25) + shine("M-26-13h18", 5)), "#C4A3F7")


def heart_sweet():
    return wrapped(small(heart(0, 2, 40), "#5FD08A", shine("M-26-8Q-24-20-14-20", 5)), "#FFE14D", 20)


def cookie():
    chips = "".join(fill(blob(x, y, 8, .25, 5, i), "#6B3A20") for i, (x, y, _) in enumerate(scatter(8, 40, 4, 25)))
    return small(blob(0, 0, 56, .05, 11), "#E8B066", chips)


def jam_biscuit():
    return small(scalloped(0, 0, 51, 12), "#F7D28E", around(12, dots("#D9A552", 2.5, (0, -42)), start=15)) \
        + outlined(heart(0, 2, 28), "#EE3350", 3.5) + shine("M-17-6Q-15-13-9-13", 4)


def waffle():
    holes = "".join(outlined(box(x, y, 19, 19, 4), "#D9923A", 2, "#C27A28") for x in (-29, 0, 29) for y in (-29, 0, 29))
    return at(0, 0, small(box(0, 0, 100, 100, 18), "#F7C66B", holes), turn=14)


def lollipop():
    swirl = line(spiral(44, 2.4), "#FF5C9E", 8) + line(spiral(44, 2.4, 180), "#FFE14D", 6)
    return at(0, 0, tube("M0 0V66", WHITE, 7, 3), at(0, -22, plump(circle(0, 0, 40), WHITE, 4, 4, swirl, edge("#FF5C9E"))), turn=32)


def gummy_bear(colour="#FF9A2B"):
    limbs = [circle(x * side, y, r) for side in (-1, 1) for x, y, r in ((22, -48, 11), (29, 6, 13), (22, 44, 15))]
    inside = fill(ellipse(0, 22, 16, 20), lighter(colour, .35)) + at(0, -32, eyes(11, 3.6)) + fill(ellipse(0, -20, 10, 8), lighter(colour, .45)) + dots(INK, 3, (0, -22))
    return merged([ellipse(0, -28, 29, 24), ellipse(0, 20, 29, 34)] + limbs, colour, inside)


def jelly_beans():
    def bean(x, y, turn, colour):
        return at(x, y, small("M-30-6C-30-24-10-16 0-14C10-16 30-24 30-6C30 22-30 22-30-6Z", colour, shine("M-21-7q3-4 9-2", 4.5, .7)), turn=turn)
    return bean(-14, -32, -20, "#F0453F") + bean(36, 6, 75, "#FFD93B") + bean(-22, 32, 25, "#5CC8F5")


def cupcake():
    case = small(polygon([(-42, 6), (42, 6), (30, 58), (-30, 58)], 7), "#6DC5F7", line("M-22 8L-16 58M0 8V58M22 8L16 58", "#3E9AD6", 3.5))
    icing = merged([circle(-34, 0, 17), circle(34, 0, 17), circle(-12, 4, 17), circle(12, 4, 17), ellipse(0, -16, 37, 26)], PINK,
                   sprinkles([(-28, -6, 30), (-8, -20, -40), (4, 2, 10), (24, -14, 70), (34, 4, -30)], 3, 4))
    return case + icing + ball(0, -46, 12, "#EE3345", 3)


def ice_cream():
    cone = small(polygon([(-28, -4), (28, -4), (0, 70)], 6), "#F2BE6B", stripes("#CF8E36", 2.5, 14, 40) + stripes("#CF8E36", 2.5, 14, -40))
    scoop = merged([circle(0, -28, 32)] + [circle(x, -4, 12) for x in (-26, -9, 9, 26)], "#9BE8C4", dots("#6B3A20", 3, (-12, -22), (12, -38), (16, -12), (-4, -6)) + glint(0, -28, 22, 5))
    return at(0, 0, cone, scoop, turn=22)


def chocolate_bar():
    squares = "".join(produce.chocolate_square(x, y, 30, produce.CHOCOLATE) for x in (-16, 16) for y in (-40, -8))
    return at(0, 0, outlined(box(0, 0, 68, 114, 5), darker(produce.CHOCOLATE, .3), 4), squares, small(box(0, 32, 72, 54, 5), "#E8483F", dots("#FFD95A", 12, (0, 36))),
              outlined("M-36 2L36 -4V14L-36 10Z", "#E4EAF2", 3), turn=24)


def marshmallows():
    return at(-30, 16, produce.marshmallow("#FFF8F0"), scale=.72, turn=-12) + at(32, 20, produce.marshmallow("#BFE6FF"), scale=.72, turn=10) \
        + at(0, -26, produce.marshmallow(), scale=.76, turn=4)


TOPPINGS = ((pink_doughnut, chocolate_doughnut, bitten_doughnut), (peppermint, toffee, heart_sweet), (cookie, jam_biscuit, waffle),
            lollipop, gummy_bear, chocolate_bar, marshmallows, jelly_beans, cupcake, ice_cream)
