"""The Christmas chef's toppings."""
from kit import *

from food.shapes import *

RED, FIR, GOLD, GINGER, ICE = "#E8393F", "#35A055", "#FFCB33", "#C9803E", "#4F9AD9"


def snowflake(arm, colour, middle=""):
    return around(6, line(arm, "#2563B0", 15)) + around(6, line(arm, colour, 8)) + middle


def fern_flake():
    return snowflake("M0 0V-57M-13-50L0-38L13-50M-9-28L0-21L9-28", "#8FD8FF", dots(WHITE, 8, (0, 0)))


def star_flake():
    return snowflake("M0 0V-34L9-45L0-57L-9-45L0-34", "#5FC0FA", outlined(star(0, 0, 32, .58, 6, 1), WHITE, 3, ICE))


def round_flake():
    return snowflake("M0-20V-46M-11-36H11" + circle(0, -52, 4), "#B9B0FF", outlined(scalloped(0, 0, 19, 6), WHITE, 3, ICE) + dots("#9ED5F7", 8, (0, 0)))


def bauble(shape, colour, pattern):
    return line(circle(0, -53, 7), edge(GOLD), 3.5) + small(box(0, -40, 22, 16, 4), GOLD) + small(shape, colour, pattern)


def round_bauble():
    return bauble(circle(0, 12, 47), RED, line("M-50 16l12-10 13 14 12-14 13 14 13-14 12 14 13-14 12 10", WHITE, 6) + glint(0, 12, 35, 6))


def drop_bauble():
    return bauble("M0-36C50-20 46 24 0 63C-46 24-50-20 0-36Z", "#4FA9F0", line("M-40-4Q0 8 40-4M-40 18Q0 32 40 18", GOLD, 6) + shine("M-22-14l8-7", 5))


def starry_bauble():
    return bauble(ellipse(0, 8, 54, 42), "#A66BE8", fill(star(0, 10, 26), "#FFF07A") + both_sides(dots(WHITE, 4, (38, 8), (30, -12), (30, 28))))


def gingerbread_man():
    limbs = "M-42-6L0-8L42-6M-22 48L0 8L22 48"
    icing = both_sides(line("M38-15q-4 4 0 8t0 8M10 46q4-6 9-4t10-6", WHITE, 3)) + dots(WHITE, 3.2, (-8, -41), (8, -41)) + line("M-9-31Q0-23 9-31", WHITE, 3)
    return line(limbs, edge(GINGER), 32) + line(circle(0, -36, 21), edge(GINGER), 8) + line(limbs, GINGER, 24) + fill(circle(0, -36, 21) + box(0, 8, 38, 40), GINGER) \
        + icing + dots(RED, 4.5, (0, -2)) + dots("#6FD66A", 4.5, (0, 13))


def gingerbread_star():
    return small(star(0, 4, 66, .58), GINGER, line(star(0, 4, 48, .58), WHITE, 3.5) + dots(RED, 7, (0, 4)))


def gingerbread_house():
    walls = small(polygon([(0, -48), (44, -6), (44, 54), (-44, 54), (-44, -6)], 5), GINGER)
    return walls + tube("M-52 0L0-50L52 0", WHITE, 11, 3) + dots(RED, 3.5, (-34, -17), (0, -49), (34, -17)) + dots(FIR, 3.5, (-17, -33), (17, -33)) \
        + outlined("M-13 52V28C-13 10 13 10 13 28V52Z", RED, 3, WHITE) + outlined(circle(0, -10, 10), "#FFE680", 3, WHITE) + both_sides(outlined(box(29, 22, 12, 14, 2), "#FFE680", 2.5, WHITE))


def fir_tree():
    tiers = "".join(small(f"M0 {top}L{w} {top + h}Q0 {top + h + 14} {-w} {top + h}Z", FIR) for top, w, h in ((-10, 52, 50), (-30, 41, 44), (-48, 29, 36)))
    return small(box(0, 52, 20, 18, 3), "#9A6238") + tiers + dots(RED, 5, (-22, 34), (14, 6)) + dots(GOLD, 5, (20, 34), (-14, 6), (2, -18)) + outlined(star(0, -49, 15), GOLD, 3)


def candy_cane():
    path = "M18 56V-26C18-62-30-62-30-26"
    bands = f'<path d="{path}" fill="none" stroke="{RED}" stroke-width="19" stroke-dasharray="12 12" stroke-linecap="butt"/>'
    return at(2, 2, line(path, edge(RED), 27), line(path, WHITE, 19), bands, turn=20)


def snowman():
    arms = both_sides(line("M28 18L54 0M46 6L56 12", "#8A5630", 4))
    snow = plump(circle(0, 28, 32), WHITE, 5, 4, dots(INK, 3.2, (0, 24), (0, 38)), "#7FA5D9") + plump(circle(0, -16, 25), WHITE, 4, 4, outline="#7FA5D9")
    return arms + snow + tube("M-20 5Q0 14 20 5M14 9l4 17", RED, 7, 2.5) + at(0, -20, eyes(9, 3.2)) + outlined("M-1-15L19-10L-1-7Z", "#FF8C26", 2) \
        + outlined(box(0, -49, 30, 22, 4), "#554470", 3) + outlined(box(0, -38, 50, 7, 3), "#554470", 3)


def ribbon_bow(x, y, colour=RED, scale=1):
    return at(x, y, both_sides(outlined("M0 0C14-26 38-14 28 2C22 12 8 6 0 0Z", colour, 3.5)), outlined(circle(0, 0, 7), colour, 3.5), scale=scale)


def bell():
    return at(0, 0, ball(0, 46, 12, "#E5961A"), small("M0-44C40-44 26 12 50 34Q52 44 40 44H-40Q-52 44-50 34C-26 12-40-44 0-44Z", GOLD, line("M-44 26H44", "#E5961A", 4) + shine("M-18-18L-22 8", 6)), ribbon_bow(0, -44), turn=14)


def holly():
    spiky = small("M0 0Q-4-14-20-14Q-12-26-23-38Q-10-42-14-56Q-2-56 0-68Q2-56 14-56Q10-42 23-38Q12-26 20-14Q4-14 0 0Z", FIR, line("M0 0V-54", "#A5E08F", 3))
    return at(0, 14, at(0, 0, spiky, turn=-52), at(0, 0, spiky, turn=52), ball(-14, 16, 15, RED, 3), ball(14, 16, 15, RED, 3), ball(0, -5, 15, RED, 3))


def present(colour="#4FB4F5", ribbon=RED):
    band = line("M0-40V60", ribbon, 17)
    return small(box(0, 22, 88, 68, 6), colour, dots(WHITE, 4, (-28, 14), (28, 14), (-22, 38), (24, 40)) + band) + small(box(0, -16, 102, 24, 6), lighter(colour, .2), band) + ribbon_bow(0, -33, ribbon, 1.15)


def santa_hat():
    return small("M-44 28C-40-30-10-58 18-50C40-44 50-20 52 0L32-12Q40 10 40 28Z", RED, shine("M-26-4Q-20-26-6-36", 6, .4)) \
        + small(box(-3, 34, 102, 30, 15), WHITE) + small(scalloped(48, 2, 12, 7), WHITE)


TOPPINGS = ((fern_flake, star_flake, round_flake), (round_bauble, drop_bauble, starry_bauble),
            (gingerbread_man, gingerbread_star, gingerbread_house), fir_tree, candy_cane, snowman, bell, holly, present, santa_hat)
