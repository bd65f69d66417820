"""The small things that chefs hold and their pizzerias show off. Each is about 100 units across unless it is held."""
from chefs.figure import *
from kitchen.themes import THEMES

RED, ORANGE, YELLOW, GREEN, BLUE, VIOLET, PINK = RAINBOW = (
    "#F0533F", "#FF9A2E", "#FFDD55", "#6FCB4B", "#4DB5F5", "#A678F0", "#FF8FBC")
CRUST, CHEESE, SAUCE, WOOD, STEEL = "#F2B866", "#FFDC5E", "#E2432E", "#D9985A", "#C4D0E0"


def tiny_face(size=1):
    eyes = both_sides(fill(circle(17, 0, 5.5), INK), fill(ellipse(29, 10, 7, 4.5), "#FF7C95", .7))
    return at(0, 0, eyes, line("M-7 7q7 9 14 0", INK, 3.5), scale=size)


def pepperoni():
    return plump(circle(0, 0, 42), "#E4533F", 5,
                 inside=fill(circles((-14, -14, 6), (16, -8, 5), (-4, 16, 6), (20, 18, 4)), "#FFB5A0"))


def basil():
    return (plump("M0 48C-50 20-36-30 0-50C36-30 50 20 0 48Z", "#5DBB46", 6)
            + line("M0 54V-26M0 20l-17-16M0 20l17-16M0-2l-12-13M0-2l12-13", "#2F7D32", 4))


def mushroom():
    return puff("M-46 10C-50-54 50-54 46 10Q30 20 15 12L19 44H-19L-15 12Q-30 20-46 10Z", "#FFEFD8", 5,
                both_sides(fill(ellipse(25, 2, 10, 6), "#B98558")), "#A9774C", 5)


def olive():
    return tube(circle(0, 0, 21), "#54426E", 17, 4) + glint(0, 0, 22, 5)


def tomato():
    return plump(ellipse(0, 4, 48, 43), RED, 8, inside=glint(0, 4, 34)) + outlined(star(0, -34, 24, .4), "#5DBB46", 4)


def strawberry():
    seeds = fill("".join(ellipse(x, y, 2.5, 4)
                         for x, y in ((-20, -8), (0, -4), (20, -8), (-11, 14), (11, 14), (0, 32))),
                 "#FFE9A8")
    return (plump("M0 50C-60 10-50-40 0-34C50-40 60 10 0 50Z", "#F5455C", 6, inside=seeds)
            + at(0, -34, outlined(star(0, 0, 28, .45), GREEN, 4), scale=(1, .65)))


def candy(colour=PINK):
    twist = both_sides(outlined(polygon([(20, 0), (56, -24), (50, 0), (56, 24)], 5), lighter(colour), 4, edge(colour)))
    return twist + plump(ellipse(0, 0, 32, 26), colour, 4, 4, stripes(WHITE, 22, 8, 25, 66))


def swirl(r, colour, base=WHITE):
    spiral = smooth([polar(r * i / 26, i * 36) for i in range(28)], closed=False)
    return plump(circle(0, 0, r), base, r / 10, 6, line(spiral, colour, r * .2) + glint(0, 0, r * .78), edge(colour))


def cherry():
    return line("M2-20Q4-46 24-54", "#4E9A35", 7) + plump(circle(0, 0, 28), "#E8304A", 5, 6, glint(0, 0, 18, 6))


def cupcake(icing=PINK):
    case = plump(polygon([(-40, 2), (40, 2), (29, 50), (-29, 50)], 6), "#7FD6E8", 4,
                 inside=stripes("#FFFFFF88", 18, 6, 0, 54))
    return (case + puff(circles((-27, -4, 19), (27, -4, 19), (0, -2, 20), (0, -22, 24)), icing, 5, width=5)
            + at(0, -46, cherry(), scale=.42))


def egg():
    return plump(blob(0, 0, 46, .14, 7, 3), WHITE, 5) + plump(circle(2, 0, 19), "#FFC22E", 3, 4, glint(2, 0, 12, 4))


def googly_eye():
    return (plump(circle(0, 0, 36), WHITE, 5) + fill(circle(7, 5, 19), "#35B6A8") + fill(circle(7, 5, 10), INK)
            + fill(circle(1, -2, 5), WHITE))


def fish(colour=BLUE):
    tail = outlined(polygon([(18, 0), (56, -26), (48, 0), (56, 26)], 6), darker(colour), 4)
    return (tail
            + plump(ellipse(-10, 0, 42, 28), colour, 6, 4,
                    line("M-8-26q14 26 0 52M12-22q10 22 0 44", lighter(colour), 5))
            + fill(circle(-30, -6, 8), WHITE) + fill(circle(-31, -6, 4.5), INK))


def coin():
    return plump(circle(0, 0, 38), GOLD, 5) + outlined(star(0, 1, 23), lighter(GOLD, .5), 3, darker(GOLD, .25))


def carved_face(colour):
    return fill(polygon([(-30, 0), (-19, -19), (-8, 0)], 3) + polygon([(8, 0), (19, -19), (30, 0)], 3)
                + "M-30 12L-12 16L-8 23L-2 17H2L8 23L12 16L30 12C20 44-20 44-30 12Z",
                colour)


def pumpkin():
    lobes = (both_sides(plump(ellipse(22, 4, 32, 40), "#FF8A24", 5, 4))
             + plump(ellipse(0, 4, 26, 42), "#FF9A2E", 3, 3, outline="#E0701A"))
    return tube("M0-34q0-14 10-18", "#5E9E3A", 9, 3) + lobes + carved_face("#6A2E12")


def ghost():
    sheet = "M-36 44V-8C-36-62 36-62 36-8V44Q24 28 18 42Q9 52 0 38Q-9 52-18 42Q-24 28-36 44Z"
    return plump(sheet, WHITE, 6, 4) + at(0, -10, tiny_face(.85))


def bat(colour="#54407E"):
    wing = outlined("M10-6Q40-40 72-12Q56-8 54 10Q40 0 32 18Q22 8 10 16Z", colour, 4)
    ear = outlined(polygon([(4, -16), (17, -34), (19, -8)], 3), colour, 4)
    return (both_sides(wing, ear) + outlined(circle(0, 2, 21), colour, 4)
            + both_sides(fill(circle(8, -1, 6), WHITE), fill(circle(7, 0, 3), INK)))


def spider():
    legs = both_sides(line("M16-8q22-22 32 0M18 2q24-10 32 14M14 10q20 2 22 26", "#3C2C5C", 6))
    return (legs + plump(circle(0, 0, 25), "#54407E", 4, 4)
            + both_sides(fill(circle(9, -2, 8), WHITE), fill(circle(8, 0, 4), INK)))


def jolly_star(colour=YELLOW):
    return plump(star(0, 3, 52, .56), colour, 6, 5, shine("M-8-14l7-16", 6))


def jolly_heart(colour=PINK):
    return plump(heart(0, 4, 46), colour, 6, 5, shine("M-28-8q2-14 14-14", 6))


def cloud(colour=WHITE, outline=None):
    return puff(circles((-38, 10, 22), (-12, -10, 30), (22, -4, 25), (42, 12, 20)) + box(0, 18, 84, 28, 14), colour, 6,
                outline=outline, width=3.5)


def rainbow(r=44, band=11, colours=(PINK, YELLOW, "#7FDDB0", BLUE)):
    def arc(radius):
        return f"M{-radius} 0A{radius} {radius} 0 0 1 {radius} 0"

    bands = [(arc(r - i * band), colour) for i, colour in enumerate(colours)]
    return "".join(line(d, edge(c), band + 9) for d, c in bands) + "".join(line(d, c, band + .5) for d, c in bands)


def snowflake(colour=WHITE):
    spoke = "M0 0V-42M-12-36L0-24L12-36"
    return "".join(at(0, 0, line(spoke, tone, width), turn=60 * i)
                   for tone, width in (("#6FB4E0", 14), (colour, 7)) for i in range(6))


def fir():
    tiers = "".join(plump(polygon([(0, y - 42), (w, y), (-w, y)], 7), "#35A35A", 5, 4)
                    for y, w in ((40, 44), (16, 36), (-8, 27)))
    baubles = fill(circles((-16, 28, 5), (8, -18, 4)), RED) + fill(circles((18, 30, 5), (-8, 4, 5)), YELLOW)
    return outlined(box(0, 44, 16, 18, 3), "#9A6236", 3) + tiers + baubles + outlined(star(0, -48, 13), YELLOW, 3)


def holly():
    leaf = outlined("M0 0Q8-22 22-18Q34-30 44-20Q58-20 64-6Q52 2 48 14Q34 8 24 18Q14 6 0 0Z", "#35A35A", 4)
    return (both_sides(at(0, 0, leaf, turn=-14))
            + "".join(plump(circle(x, y, 12), "#E8304A", 3, 4) for x, y in ((-11, 4), (11, 4), (0, -12))))


def gift(colour=RED, ribbon=YELLOW):
    loops = both_sides(tube("M0-32C14-66 46-44 0-32", ribbon, 7, 3))
    return (loops + plump(box(0, 12, 80, 70, 6), colour, 6, 4, fill(box(0, 0, 16, 120), ribbon))
            + plump(box(0, -22, 92, 22, 6), colour, 3, 4, fill(box(0, 0, 16, 120), ribbon)))


def rice_ball():
    return (plump(polygon([(0, -56), (58, 42), (-58, 42)], 34), WHITE, 6, 4, fill(box(0, 36, 36, 30, 5), "#2F5B48"))
            + tiny_face(.85))


def blossom(colour="#FFB7D2"):
    return (puff(circles(*(polar(24, 72 * i) + (19,) for i in range(5))), colour, 4, width=4.5)
            + outlined(circle(0, 0, 10), YELLOW, 3))


def burger():
    seeds = fill("".join(ellipse(x, y, 4, 2.4) for x, y in ((-22, -24), (0, -32), (20, -24), (-2, -19))), "#FFF3D6")
    return (plump(box(0, 32, 92, 24, 12), CRUST, 4, 4) + plump(box(0, 14, 100, 22, 11), "#8A4B2A", 3, 4)
            + outlined(polygon([(-46, 2), (46, 2), (14, 22)], 4), CHEESE, 3)
            + tube("M-48-2q8 10 16 0t16 0t16 0t16 0t16 0t16 0", GREEN, 7, 3)
            + plump("M-48-6C-48-58 48-58 48-6Z", CRUST, 4, 4, seeds))


def fries():
    sticks = "".join(at(x, y, outlined(box(0, 0, 13, 62, 3), YELLOW, 3), turn=x / 2.4)
                     for x, y in ((-26, -14), (26, -14), (-13, -24), (13, -20), (0, -28)))
    return sticks + plump("M-38-8Q0 12 38-8L29 50H-29Z", BLUE, 5, 4, fill(star(0, 26, 15), WHITE))


def question_mark(colour=WHITE, outline=None):
    hook = "M-22-22C-22-56 26-56 24-22C23-4 0-4 0 14"
    tone = outline or edge(colour)
    return line(hook, tone, 27) + line(hook, colour, 17) + outlined(circle(0, 44, 12), colour, 5, tone)


def pizza(toppings, sauce=SAUCE, cheese=CHEESE):
    """A whole pizza of radius 200, with the given toppings in turn."""
    spots = [polar(104, 51.4 * i + 12) + (47 * i % 50 - 25,) for i in range(7)] + [(0, 0, 0)]
    toasted = fill("".join(circle(*polar(184, 47 * i + 20), 5) for i in range(8)), darker(CRUST, .18))
    return (solid(circle(0, 0, 200), CRUST, 12, toasted + glint(0, 0, 185, 9))
            + outlined(blob(0, 0, 167, .02, 12, 2), sauce, 4)
            + plump(blob(0, 0, 151, .05, 13, 5), cheese, 6, 4, outline=darker(cheese, .22))
            + lift(at(x, y, toppings[i % len(toppings)], turn=turn, scale=.72) for i, (x, y, turn) in enumerate(spots)))


def pizza_slice(toppings, cheese=CHEESE, bitten=False):
    """A slice that stands on its crust, at the origin, and points up."""
    tip = "L-30-150q14 16 22-2q14 14 22-6q8 8 18 4" if bitten else "L-8-212Q0-226 8-212"
    spots = zip(((-28, -56), (30, -62), (0, -114)), toppings * 3)
    return (plump(f"M-78-16{tip}L78-16Z", cheese, 7, 6, [at(x, y, t, scale=.5) for (x, y), t in spots])
            + tube("M-76-14Q0 6 76-14", CRUST, 30, 6) + shine("M-66-18Q-44-12-24-11", 6))


# The toppings of each theme's pizza. Its sauce and cheese are those that the child makes in the kitchen.
TOPPINGS = (
    (strawberry(), candy(BLUE), swirl(36, PINK)),
    (pepperoni(), basil(), mushroom()),
    (googly_eye(), fish(ORANGE), egg()),
    (ghost(), spider(), pumpkin()),
    (jolly_star(), at(0, 18, rainbow()), jolly_heart(VIOLET)),
    (fir(), snowflake(), gift()),
    (fish(), coin(), olive()),
    (rice_ball(), blossom(), jolly_heart("#FF6F91")),
    (burger(), fries(), jolly_star(RED)),
)
MENU = tuple((toppings, theme.sauce, theme.cheese) for toppings, theme in zip(TOPPINGS, THEMES)) \
    + (((question_mark(VIOLET), question_mark(BLUE), question_mark(RED)), SAUCE, CHEESE),)


def themed_pizza(theme):
    return pizza(*MENU[theme])


# Held things.

def lollipop():
    return tube("M0 56V-90", WHITE, 13) + at(0, -150, swirl(74, "#FF5E9A")) + at(0, -62, bow("#7FD6E8"), scale=.45)


def wooden_spoon():
    sauce = outlined("M-32-176C-26-214 26-214 32-176C34-150 22-150 20-128Q12-116 6-134C-10-136-36-140-32-176Z", SAUCE,
                     4)
    return (tube("M0 66V-120", WOOD, 20, 6) + solid(ellipse(0, -166, 47, 62), WOOD, 8) + sauce
            + shine("M-18-178q4-14 14-16", 6))


def flask():
    glass = "M-20-130V-60L-70 44Q-78 68-52 68H52Q78 68 70 44L20-60V-130Z"
    brew = fill(box(0, 30, 200, 110), "#8BE04A") + fill(circles((-30, 40, 9), (22, 22, 7), (36, 48, 6)), "#DDFFB0")
    fizz = "".join(plump(circle(x, y, r), "#A8EE6A", 3, 4, glint(x, y, r * .6, 4))
                   for x, y, r in ((4, -116, 20), (-22, -160, 15), (14, -196, 11)))
    return at(0, -86, fizz,
              at(0, 34, plump(glass, "#E4F8FF", 0, 6, brew + shine("M-18-34L-48 34")),
                 outlined(box(0, -130, 58, 18, 9), "#E4F8FF", 6), scale=.9))


def wand():
    ribbons = tube("M0-120q-50 20-40 60t-22 50", PINK, 8, 3) + tube("M0-120q46 24 34 60", BLUE, 8, 3)
    return ribbons + tube("M0 56V-120", VIOLET, 13) + at(0, -166, jolly_star(), at(0, 4, tiny_face(.7)), scale=1.45)


def candy_cane():
    hook = "M0 64V-150A42 42 0 0 0-84-150"
    return (tube(hook, WHITE, 30, 6)
            + dashed(hook, "#E8304A", 30, 20, 22))


def parrot():
    tail = solid("M-6 20L-40 118Q-10 112 22 30Z", BLUE, 5)
    crest = line("M0-128q-6-26-26-28M8-128q6-24-6-38", RED, 11)
    bird = puff(ellipse(0, -26, 46, 62) + circle(8, -94, 40), "#4CC15A", 9, fill(ellipse(26, -14, 24, 40), YELLOW))
    beak = plump("M36-108C78-110 78-72 60-58Q54-76 34-78Z", ORANGE, 4)
    return (tail + crest + bird + plump("M-32-56C10-56 6 0-38 26C-54 0-54-36-32-56Z", RED, 6) + beak
            + fill(circle(16, -100, 15), WHITE) + fill(circle(19, -100, 8), INK) + fill(circle(16, -103, 3), WHITE))


def dumpling_skewer():
    balls = (at(0, y, solid(circle(0, 0, 42), colour, 7), tiny_face(.9))
             for y, colour in ((-80, "#A8E6A0"), (-152, "#FFFDF5"), (-224, "#FFB7D2")))
    return tube("M0 56V-60", "#F0CF9A", 10) + "".join(balls)
