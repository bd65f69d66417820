"""The SmallObjects category: what stands on tables, counters and shelves."""
from food.toppings import garden
from furniture.parts import *

item = category("small")


@item(-80, -103, 79, 10, SMALL)
def teapot():
    spout = part("M-34-22C-66-24-60-56-76-72H-58C-48-62-50-50-34-52Z", PINK, depth=3)
    return (ground(50) + rod("M38-62C80-76 78-20 38-24", PINK, 8) + spout + ball(0, -92, 8, GOLD, 3)
            + part("M-24-3C-62-20-54-78 0-78C54-78 62-20 24-3Z", PINK, glint(0, -38, 34, 5))
            + part("M-26-72C-22-92 22-92 26-72Z", WHITE, depth=3) + flower(0, -38, 20, WHITE))


@item(-71, -133, 71, 11, SMALL)
def birthday_cake():
    icing = "M-52-62Q-52-82-30-82H30Q52-82 52-62" + "a10.4 12 0 0 1-20.8 0" * 5 + "Z"
    candles = [candle(x, 0, 44, c) for x, c in ((-42, BLUE), (0, YELLOW), (42, GREEN))]
    return (ground(66) + dish(68) + part("M-50-70V-22Q0-2 50-22V-70Z", "#F6CD8C", line("M-50-40Q0-24 50-40", BERRY, 7))
            + part(icing, PINK, specks(WHITE, 2.5, (-38, -66), (-16, -62), (6, -66), (24, -60), (40, -68)), depth=4)
            + at(0, -76, candles, scale=.62))


@item(-67, -122, 67, 11, SMALL)
def till():
    keys = [plump(box(x, y, 15, 11, 4), c, 1, 2.5)
            for y, row in ((-58, (WHITE, WHITE, YELLOW)), (-43, (WHITE, WHITE, GREEN)))
            for x, c in zip((-22, 0, 22), row)]
    receipt = plump("M-40-70V-108l6 4l6-4l6 4l6-4V-70Z", WHITE, 2, 3, line("M-34-94h12M-34-85h12", STEEL, 3))
    return (ground(68) + receipt + rod("M20-70V-90", STEEL, 8) + slab(22, -102, 58, 32, RED, r=8)
            + fill(box(22, -101, 44, 19, 4), "#DDFBE0") + lettering("123", 22, -95, 18, PINE)
            + part(polygon([(-42, -74), (42, -74), (54, -28), (-54, -28)], 8), RED) + "".join(keys)
            + slab(0, -17, 120, 28, GOLD, r=7) + ball(0, -16, 6, RED, 3))


@item(-50, -146, 50, 9, SMALL)
def sundae():
    scoops = "".join(plump(scalloped(x, y, 21, 9, .9), c, 4, 4)
                     for x, y, c in ((0, -100, "#FFF3CF"), (-20, -76, PINK), (20, -76, "#A9683F")))
    return (ground(40) + at(30, -106, plump(box(0, 0, 14, 54, 3), OAK, 2, 3, stripes(WALNUT, 12, 4, 60, 60)), turn=24)
            + scoops + at(0, -124, cherry(), scale=.36) + plump(ellipse(0, -8, 26, 7), SKY, 2, 4)
            + rod("M0-30V-12", SKY, 7)
            + part("M-46-68H46C44-16-44-16-46-68Z", SKY, shine("M-32-58q4 14 14 18", 5, .9),
                   line("M0-62v26M20-62q0 14-8 24", darker(SKY, .2), 3), depth=4))


@item(-68, -115, 68, 10, SMALL)
def fruit_bowl():
    fruit = (at(-30, -74, garden.grapes(), turn=-24, scale=.5) + at(16, -80, garden.pear(), turn=10, scale=.52)
             + at(-8, -56, garden.apple(), scale=.46) + ball(36, -52, 20, ORANGE))
    return (ground(52) + fruit + slab(0, -8, 52, 12, BLUE)
            + part("M-64-46H64C58 0-58 0-64-46Z", BLUE, line("M-66-28" + "q8-10 16 0t16 0" * 4, WHITE, 4), depth=5))


@item(-64, -111, 64, 10, SMALL)
def goldfish():
    bowl = "M-34-100C-78-66-60-3-26-3H26C60-3 78-66 34-100Z"
    water = [fill("M-70-78q17-8 35 0t35 0t35 0t35 0V0H-70Z", "#7FD4F8"), line("M34-10q-10-14 0-26t0-22", LEAF, 6),
             [specks(c, 7, (x, -8 - x % 3 * 2))
              for x, c in zip(range(-34, 40, 13), (PINK, YELLOW, VIOLET, WHITE, RED, MINT))],
             at(-4, -46, fish(ORANGE), scale=.58), line(circles((-38, -64, 3), (-30, -72, 2)), WHITE, 2),
             shine("M-48-52q-2 14 4 24", 4, .8)]
    return (ground(50) + plump(bowl, GLASS, 0, 4.5, water, "#5FA6D0")
            + plump(box(0, -102, 82, 12, 6), GLASS, 2, 4, outline="#5FA6D0"))


@item(-66, -97, 77, 10, SMALL)
def telephone():
    dial = (ball(0, -34, 23, CREAM, 3) + specks(edge(RED), 3.6, *(polar(15, a, 0, -34) for a in range(0, 320, 40)))
            + specks(GOLD, 6, (0, -34)))
    receiver = "M-62-62C-66-104 66-104 62-62H32L28-76H-28L-32-62Z"
    return (ground(60) + line("M56-62q18 4 8 12q16 4 4 12q12 8-2 12q4 12-18 10", edge(RED), 4)
            + both_sides(rod("M16-60V-74", STEEL, 5))
            + part(polygon([(-26, -66), (26, -66), (52, -18), (52, -3), (-52, -3), (-52, -18)], 10), RED) + dial
            + part(receiver, RED, shine("M-42-82q12-6 28-6", 4), depth=4))


@item(-66, -127, 65, 11, SMALL)
def radio():
    speaker = plump(circle(-26, -38, 23), CREAM, 2, 3, spots(WALNUT, 9, 2, 70))
    note = line("M52-104v-20q8 2 10 10", VIOLET, 4) + specks(VIOLET, 6.5, (47, -103))
    return (ground(64) + line("M-36-70L-56-114", IRON, 4) + ball(-57, -116, 6, RED, 3)
            + rod("M-22-70V-86H26V-70", WALNUT, 6) + part(box(0, -38, 120, 70, 18), TEAL) + speaker
            + outlined(box(28, -52, 42, 16, 5), CREAM, 3) + line("M22-57v10", RED, 3) + ball(16, -25, 8, YELLOW, 3)
            + ball(40, -25, 8, PINK, 3) + note)


@item(-64, -147, 64, 9, SMALL)
def candlestick():
    return (ground(40)
            + both_sides(rod("M0-34C10-20 40-24 40-54", GOLD, 6), at(40, -58, candle(0, 0, 42, RED), scale=.8),
                         slab(40, -56, 26, 9, GOLD, r=4))
            + rod("M0-10V-68", GOLD, 8) + at(0, -72, candle(0, 0, 46, RED), scale=.8) + slab(0, -70, 26, 9, GOLD, r=4)
            + part("M-28-4C-24-24 24-24 28-4Z", GOLD, depth=3))


@item(-57, -133, 57, 10, SMALL)
def teddy():
    fur, pale = "#C98A52", "#F8DDB4"
    face = (at(0, -96, bright_eyes(14, 4.5)) + fill(ellipse(0, -81, 14, 11), pale) + fill(ellipse(0, -86, 5.5, 4), INK)
            + line("M-6-79q6 6 12 0", INK, 2.5))
    return (ground(56)
            + both_sides(rod("M22-54L44-38", fur, 15),
                         plump(circle(27, -117, 13), fur, 2, 4, specks(pale, 7, (27, -117))))
            + part(ellipse(0, -36, 30, 32), fur, fill(ellipse(0, -32, 17, 19), pale), depth=5)
            + both_sides(plump(circle(32, -18, 17), fur, 3, 4, specks(pale, 9, (32, -17))))
            + part(ellipse(0, -92, 36, 31), fur, face, depth=5) + at(0, -60, bow(BLUE), scale=.27))


@item(-49, -138, 64, 10, SMALL)
def lemonade():
    jug = "M-44-104H24V-86C40-56 36-3 20-3H-26C-42-3-46-56-30-84Z"
    drink = [fill(box(0, -34, 100, 84), "#FFE964"), at(-4, -34, garden.citrus("#FFC92E"), scale=.4),
             at(10, -70, outlined(box(0, 0, 16, 16, 4), WHITE, 2), turn=20), shine("M-27-62q-4 18-2 34", 4, .8)]
    return (ground(50) + tube("M-4-90L6-126L26-132", RED, 5, 2.5) + tube("M26-84C66-90 62-30 32-30", GLASS, 7, 4)
            + plump(jug, GLASS, 0, 4.5, drink, "#5FA6D0"))


@item(-75, -120, 75, 11, SMALL)
def spaghetti():
    pasta = "#FFDB74"
    strands = line("M-46-26Q-40-60 0-62M-34-22Q-30-48 0-50M-20-18Q-14-36 10-34"
                   "M46-26Q42-56 10-60M34-20Q32-42 10-46M20-18Q20-28 6-26",
                   darker(pasta, .25), 3)
    fork = at(26, -60, rod("M0-16V-56", STEEL, 5), tube("M-8 10V-10Q0-20 8-10V10M0-14V10", STEEL, 2.5, 2), turn=22)
    return (ground(70) + dish(72) + fork + part("M-52-24C-52-86 52-86 52-24Q0-2-52-24Z", pasta, strands, depth=4)
            + plump("M-28-62Q0-84 28-62Q30-46 18-50Q12-34 2-48Q-12-38-16-50Q-32-46-28-62Z", SAUCE, 3, 3)
            + ball(-14, -70, 11, WALNUT, 3) + ball(10, -70, 11, WALNUT, 3) + ball(-36, -30, 11, WALNUT, 3)
            + at(-2, -78, leaf(20, LEAF, .5, 2.5), turn=-14))


@item(-44, -145, 44, 9, SMALL)
def sweet_machine():
    sweets = [plump(circle(x, y - 84, 8.5), RAINBOW[i % 7], 1.5, 2)
              for i, (x, y, _) in enumerate(scatter(30, 36, 5, 12)) if y > -20]
    return (ground(44) + plump(circle(0, -86, 40), GLASS, 0, 4.5, [sweets, glint(0, -86, 31, 5, .9)], "#5FA6D0")
            + ball(0, -136, 6, GOLD, 3) + part("M-22-120C-18-136 18-136 22-120Z", RED, depth=3)
            + part(polygon([(-26, -54), (26, -54), (36, -3), (-36, -3)], 7), RED) + ball(0, -37, 9, STEEL, 3)
            + line("M-5-37H5", IRON, 3) + fill("M-11-6V-13a11 10 0 0 1 22 0V-6Z", edge(RED))
            + specks(YELLOW, 5.5, (0, -12)))


@item(-80, -112, 83, 11, SMALL)
def mouse():
    grey = "#C5BFD6"
    cheese = part(polygon([(2, -3), (2, -38), (78, -58), (78, -3)], 5), CHEESE,
                  fill(circles((24, -20, 7), (54, -34, 8), (62, -10, 6)), "#EDAA2E"), depth=4)
    return (ground(74, 10) + tube("M-40-12C-74-8-58-40-74-50", PINK, 3.5, 2.5) + cheese
            + at(-22, 0,
                 both_sides(plump(circle(23, -92, 17), grey, 2, 4, specks("#FFC2D4", 10, (23, -92))),
                            plump(ellipse(14, -6, 11, 6), "#FFC2D4", 1, 3)),
                 part(ellipse(0, -32, 23, 26), grey, fill(ellipse(0, -28, 13, 16), WHITE), depth=4),
                 rod("M16-40L28-36", grey, 6), part(ellipse(0, -68, 27, 23), grey, depth=4),
                 at(0, -72, bright_eyes(11, 4)), specks("#FF6F91", 4.5, (0, -63)),
                 both_sides(line("M14-62l20-4M14-58l19 4M0-58q3 5 7 2", edge(grey), 2))))
