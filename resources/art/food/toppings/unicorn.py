"""The unicorn chef's toppings."""
from kit import *

from food.shapes import *

GOLD, PINK, SKY, LILAC, MINT = "#FFD23B", "#FF8FC4", "#6CCBF7", "#B58CF5", "#7FE0A5"


def smiling_star():
    return small(star(0, 4, 66, .58), GOLD, face(0, 2, .85))


def shooting_star():
    trail = "".join(tube(f"M{14 + shift} {-14 + shift}Q{-24 + shift} {-6 + shift} {-48 + shift} {38 + shift}", colour, 9, 2.5) for shift, colour in ((-10, LILAC), (0, SKY), (10, MINT)))
    return trail + at(22, -18, small(star(0, 0, 44, .55), PINK, shine("M-14-6L-6-8L-2-18", 4)), turn=14)


def sparkles():
    return small(star(-12, 8, 54, .38, 4, 6), SKY, shine("M-30 4L-18 0L-14-14", 4)) + small(star(36, -34, 26, .42, 4, 3), LILAC) + small(star(38, 38, 19, .45, 4, 2), GOLD)


def gem(outline, colour, table=.55):
    inner = [(x * table, y * table) for x, y in outline]
    tones = (lighter(colour, .3), darker(colour, .08), darker(colour, .2), colour, lighter(colour, .5))
    facets = "".join(fill(polygon([outline[i - 1], outline[i], inner[i], inner[i - 1]]), tones[i * len(tones) // len(outline)]) for i in range(len(outline)))
    return facets + outlined(polygon(inner), lighter(colour, .2), 2, lighter(colour, .65)) + line(polygon(outline, 3), edge(colour), 4) + fill(star(-14, -14, 14, .3, 4, 1), WHITE)


def diamond():
    facets = fill("M-58-14L-22-14L0 54Z", lighter(SKY, .4)) + fill("M58-14L22-14L0 54Z", darker(SKY)) + fill("M-22-14L0-46L22-14Z", lighter(SKY, .6)) \
        + line("M-58-14H58M-34-46L-22-14L0-46L22-14L34-46M-22-14L0 54L22-14", WHITE, 2.5, .8)
    return plump(polygon([(-34, -46), (34, -46), (60, -14), (0, 56), (-60, -14)], 4), SKY, 0, 4, facets)


def emerald():
    return at(0, 0, gem([(22, -54), (42, -34), (42, 34), (22, 54), (-22, 54), (-42, 34), (-42, -34), (-22, -54)], "#45D18A"), turn=14)


def heart_gem():
    return gem([(0, -28), (22, -48), (46, -42), (58, -16), (44, 16), (0, 54), (-44, 16), (-58, -16), (-46, -42), (-22, -48)], "#FF5FA5")


def daisy():
    return around(10, plump(ellipse(0, -37, 12, 22), WHITE, 3, 3, outline="#A5A0CC")) + ball(0, 0, 21, GOLD, 3.5)


def tulip():
    return tube("M0 0V58", LEAF, 6, 3) + both_sides(at(0, 56, leaf(52, girth=.26, width=3), turn=44)) \
        + small(polygon([(-18, -24), (0, -62), (18, -24)], 6), darker("#FF6F8F")) + small("M-34-52Q-10-46 0-26Q10-46 34-52C46 30-46 30-34-52Z", "#FF6F8F", shine("M-25-32Q-26-14-18-6", 5))


def violet():
    return around(5, small(ellipse(0, -32, 23, 26), LILAC, line("M0-14V-34", lighter(LILAC, .6), 4))) + ball(0, 0, 16, GOLD, 3)


def unicorn():
    rim = "#A585C4"
    mane = "".join(small(circle(x, y, 17), colour) for x, y, colour in ((42, 42, SKY), (44, 18, MINT), (38, -6, LILAC), (24, -26, PINK)))
    head = plump("M-14-30C14-42 36-16 36 20L38 56Q14 64-8 56Q-2 38-8 26C-30 40-62 34-58 10C-54-6-32-12-14-30Z", WHITE, 5, 4, fill(circle(-56, 18, 21), "#FFD0E3") + dots(BLUSH, 6, (0, 10), opacity=.7), rim)
    horn = small(polygon([(-22, -24), (-34, -68), (-2, -32)], 3), GOLD, line("M-30-38l22-8M-32-50l16-6", "#D9961A", 2.5))
    return at(0, 3, mane, horn, head, outlined("M10-26Q10-46 24-50Q32-36 24-20", WHITE, 3.5, rim), small(ellipse(0, -28, 14, 10), PINK),
              dots(INK, 5, (-14, -5)), dots(WHITE, 1.8, (-16, -7)), dots("#C4608F", 2.5, (-48, 14)))


def puff(x, y, scale=1, colour=WHITE, inside=""):
    return at(x, y, merged([circle(-34, 10, 24), circle(-8, -12, 30), circle(24, -4, 24), circle(38, 14, 20), box(0, 20, 76, 28, 10)], colour, inside, outline="#7FA5D9"), scale=scale)


def rainbow():
    bands = "".join(line(f"M{-r} 22a{r} {r + 6} 0 0 1 {2 * r} 0", colour, 9.5) for r, colour in ((53, "#FF5F6F"), (44, "#FFA53B"), (35, "#FFE64D"), (26, "#6FD66A"), (17, "#5CB8F7")))
    return line("M-35 22a35 41 0 0 1 70 0", "#C4507F", 51).replace("/>", ' stroke-linecap="butt"/>') + bands + puff(-36, 26, .48) + puff(36, 26, .48)


def cloud():
    return puff(0, 0, 1, "#EAF6FF", face(0, 4, .9))


def crown():
    points = "".join(ball(x, y, 8, PINK, 3) for x, y in ((-52, -26), (0, -44), (52, -26)))
    return small(polygon([(-44, 40), (-54, -26), (-24, 0), (0, -44), (24, 0), (54, -26), (44, 40)], 5), GOLD) + points + small(box(0, 38, 96, 17, 7), "#FFB92E") + outlined(heart(0, 12, 13), "#FF5FA5", 2.5)


def butterfly():
    wings = small("M4 4C40-4 60 22 44 44C26 60 6 36 4 4Z", SKY, dots(WHITE, 6, (30, 30))) + small("M4 2C8-50 60-60 60-26C60 0 30 8 4 2Z", PINK, dots("#FFF07A", 10, (38, -24)))
    return both_sides(wings, line("M2-26Q6-46 16-50", "#6B4A9E", 3)) + small(ellipse(0, 8, 8, 28), "#8A62C4") + small(circle(0, -22, 10), "#8A62C4")


def moon():
    return small("M18-56C-66-62-76 56 6 58Q40 58 56 28C4 44-22-20 18-56Z", "#FFE680", line("M-36 0q8 8 16 0M-20 28q10 8 20 2", INK, 3.2) + dots(BLUSH, 6, (-34, 18))) + outlined(star(32, -12, 17), LILAC, 3)


def wand():
    ribbons = tube("M0 0Q-22 10-20 34", SKY, 4, 2.5) + tube("M0 0Q22 10 22 30", PINK, 4, 2.5)
    return at(0, 0, ribbons, tube("M0-10V68", LILAC, 8, 3.5), small(star(0, -28, 42, .55), GOLD, fill(heart(0, -26, 12), "#FF5FA5")), turn=34)


TOPPINGS = ((smiling_star, shooting_star, sparkles), (diamond, heart_gem, emerald), (daisy, tulip, violet),
            unicorn, rainbow, cloud, crown, butterfly, moon, wand)
