"""The Halloween chef's toppings: spooky, but friendly."""
from kit import *

from food.shapes import *

NIGHT, PUMPKIN, BONE = "#554470", "#FF9524", "#FFF8E8"


def big_eyes(y, gap=11, r=9, colour=WHITE):
    return both_sides(fill(circle(gap, y, r), colour), fill(circle(gap - 1, y + 1, r * .5), "#2A2038"))


def legs(colour):
    return both_sides(tube("M18-14Q36-52 52-36M24-4Q50-28 61-6M24 8Q52 0 58 26M18 18Q42 22 42 48", colour, 3.5, 2))


def round_spider():
    return legs(NIGHT) + ball(0, 0, 32, NIGHT) + big_eyes(-4) + line("M-10 13Q0 22 10 13", WHITE, 3)


def striped_spider():
    return legs("#8A4FD0") + small(ellipse(0, -16, 27, 34), "#FF9524", stripes("#8A4FD0", 8, 18, 90)) + small(circle(0, 26, 23), "#8A4FD0") + big_eyes(24, 9, 7.5) + line("M-5 37q5 4 10 0", WHITE, 2.5)


def furry_spider():
    return legs("#3E8E3A") + small(star(0, 0, 39, .8, 14, 2), "#7CCB3E") + big_eyes(-6, 12, 10) + big_eyes(-21, 6, 4) \
        + both_sides(fill("M4 16h8l-4 9Z", WHITE)) + line("M-15 14Q0 20 15 14", "#2A5E22", 3)


def lantern(carving, colour=PUMPKIN, rx=58, ry=46):
    ribs = line(ellipse(0, 8, rx * .32, ry) + ellipse(0, 8, rx * .7, ry), darker(colour, .2), 3)
    return tube(f"M0 {12 - ry}q0-12 9-15", "#5E9E38", 9, 3) + small(ellipse(0, 8, rx, ry), colour, ribs) + outlined(carving, "#6B2A10", 2, "#6B2A10")


def grinning_lantern():
    return lantern("M-34 2L-22-18L-10 2ZM34 2L22-18L10 2ZM-36 16L-20 22L-14 16L-6 24H6L14 16L20 22L36 16Q26 44 0 42Q-26 44-36 16Z")


def surprised_lantern():
    return lantern(ellipse(-17, -8, 8, 11) + ellipse(17, -8, 8, 11) + ellipse(0, 28, 11, 15), "#FFC233", 45, 51)


def winking_lantern():
    return lantern(star(-22, -4, 15) + "M10 0Q22-18 34 0Q22-8 10 0ZM-26 18Q0 26 26 18Q20 40 0 40Q-20 40-26 18Z", "#F2692B", 60, 42)


def ghost():
    return small("M-44 48V-10C-44-72 44-72 44-10V48Q36 62 26 46Q14 66 0 46Q-14 66-26 46Q-36 62-44 48Z", WHITE, outline="#8A86B8") + face(0, -14, 1.1)


def booing_ghost():
    shapes = ["M-34-16C-34-70 38-70 38-16C38 30 10 62-46 54C-26 40-34 20-34-16Z", "M-30-4Q-50-10-56-26Q-68-6-30 20Z", "M34-4Q50-10 56-26Q70-6 30 20Z"]
    return merged(shapes, "#C9F7D9", at(2, -26, eyes(14)) + fill(ellipse(2, -2, 9, 12), INK), outline="#4FA57F")


def cheeky_ghost():
    sheet = small("M-56 40Q-44 20-44-4C-44-62 44-62 44-4Q44 20 56 40Q42 54 30 42Q16 60 0 44Q-16 60-30 42Q-42 54-56 40Z", "#E8D5FF", outline="#8A62C4")
    return sheet + line("M-26-10q8-10 16 0M10-10q8-10 16 0", INK, 4) + outlined("M-8 6V16C-8 28 10 28 10 16V6Z", "#FF7F9E", 2.5) + line("M-16 4Q0 10 16 4", INK, 3.5) \
        + at(24, -44, both_sides(outlined(polygon([(0, 0), (20, -12), (20, 12)], 4), PUMPKIN, 3)), turn=24)


def bat():
    wing = small("M12-8Q36-40 64-22Q68 0 62 20Q52 6 44 22Q32 8 24 26L10 18Z", "#7A5BB0", line("M40-24L44 20M34-20L24 24", NIGHT, 2.5))
    return both_sides(wing) + merged([ellipse(0, 4, 23, 28), "M-21-8L-19-38L-2-20Z", "M21-8L19-38L2-20Z"], NIGHT) + big_eyes(-4, 9, 7.5) + both_sides(fill("M2 12h7l-3.5 8Z", WHITE))


def cobweb():
    threads = "".join("M0 0L{:.1f} {:.1f}".format(*polar(60, 45 * i)) for i in range(8))
    for r in (20, 36, 52):
        threads += "M{:.1f} {:.1f}".format(*polar(r, 0)) + "".join("Q{:.1f} {:.1f} {:.1f} {:.1f}".format(*polar(r * .76, 45 * i - 22), *polar(r, 45 * i)) for i in range(1, 9))
    return line(threads, "#3A2C58", 7.5) + line(threads, "#9A7FD9", 2.5) \
        + at(22, 22, legs("#C2500F"), ball(0, 0, 34, PUMPKIN, 7), big_eyes(-2, 13, 12), scale=.46)


def bone():
    return at(0, 0, merged([box(0, 0, 90, 24)] + [circle(x, y, 16) for x in (-46, 46) for y in (-13, 13)], BONE, depth=5, outline="#AD9470"), turn=-35)


def skull():
    features = both_sides(fill(ellipse(20, -6, 13, 15), NIGHT)) + dots(WHITE, 4, (-24, -11), (16, -11)) + fill(polygon([(0, 10), (8, 24), (-8, 24)], 3), NIGHT) + line("M-10 38V54M10 38V54", "#AD9470", 3.5)
    return merged([ellipse(0, -10, 50, 44), box(0, 32, 60, 44, 14)], BONE, features, outline="#AD9470")


def witch_hat():
    cone = small("M-32 30Q-18-12-8-40Q6-66 42-44Q18-42 18-22L34 30Q0 44-32 30Z", "#7A4FC0", line("M-34 18Q0 32 36 18", PUMPKIN, 15) + fill(star(2, -14, 9), "#FFE14D"))
    return small(ellipse(0, 36, 61, 19), "#633CA5") + cone + line(box(0, 25, 17, 15, 3), "#FFE96B", 4)


def black_cat():
    head = merged([ellipse(0, 10, 52, 43), polygon([(-50, 0), (-46, -56), (-6, -26)], 7), polygon([(50, 0), (46, -56), (6, -26)], 7)], NIGHT)
    half = fill("M24-28L41-42L42-16Z", "#F79EC0") + fill(ellipse(21, 4, 13, 12), "#C9F04D") + fill(ellipse(21, 4, 4, 10), "#2A2038") + line("M30 24L60 20M30 30L56 38M0 24Q6 36 14 29", "#E3DCF2", 2.5)
    return head + both_sides(half) + fill(polygon([(-7, 18), (7, 18), (0, 27)], 2), "#F79EC0")


def potion():
    flask = "M-12-42H12V-20C56-4 50 58 0 58C-50 58-56-4-12-20Z"
    brew = fill("M-60 8Q-24-4 0 8T60 8V70H-60Z", "#7FE03E") + dots("#DDFFB0", 5, (-14, 28), (16, 38), (8, 20)) + dots("#7FE03E", 4, (2, -8)) + glint(0, 20, 30, 5, .8)
    return at(0, 0, small(box(0, -52, 22, 18, 4), "#C98F55"), plump(flask, "#EFE6FF", 0, 4, brew, "#7A62B0"), outlined(box(0, -42, 36, 10, 5), "#EFE6FF", 3.5, "#7A62B0"), turn=12)


TOPPINGS = ((round_spider, striped_spider, furry_spider), (grinning_lantern, surprised_lantern, winking_lantern),
            (ghost, booing_ghost, cheeky_ghost), bat, cobweb, skull, bone, witch_hat, black_cat, potion)
