"""The CeilingObjects category: whatever hangs from above."""
from food import produce
from food.toppings import unicorn
from furniture.parts import *

item = category("ceiling")


def rose(colour=GOLD):
    """The fitting on the ceiling."""
    return part("M-36 3H36Q32 30 0 30Q-32 30-36 3Z", colour, depth=4)


@item(-120, 0, 120, 317)
def lamp():
    shade = "M-116 240C-112 96 112 96 116 240" + "a23.2 16 0 0 1-46.4 0" * 5 + "Z"
    panes = [outlined(f"M0 110Q{x * 1.1} 140 {x} 270h46Q{(x + 46) * 1.1} 140 0 110Z", c, 4, WALNUT)
             for x, c in zip(range(-115, 100, 46), (RED, YELLOW, GREEN, YELLOW, RED))]
    return (glow(0, 256, 62) + cord(0, 130) + rose() + ball(0, 258, 30, "#FFF3A8")
            + plump(shade, RED, 0, 5,
                    [panes, line("M-120 206Q0 232 120 206", WALNUT, 4), shine("M-80 190q14-32 42-42")], WALNUT)
            + slab(0, 130, 52, 24, GOLD))


@item(-186, 0, 186, 328)
def chandelier():
    def jewel(x, y, colour):
        return (line(f"M{x} {y - 40}v20", GOLD, 4)
                + plump(droplet(x, y + 6, 13), colour, 4, 4, shine(f"M{x - 5} {y}v6", 4)))

    def branch(x, y):
        return (rod(f"M0 196C{x * .3} 270 {x} 270 {x} {y}", GOLD, 10) + candle(x, y - 8, 48)
                + plump(f"M{x - 26} {y - 12}h52q-4 22-26 22t-26-22Z", GOLD, 4, 4))

    return (dashed("M0 20V120", edge(GOLD), 13, 16, 4) + line("M0 20V120", GOLD, 5) + rose()
            + both_sides(jewel(108, 282, SKY), jewel(54, 284, PINK), branch(156, 190), branch(82, 178))
            + jewel(0, 306, SKY)
            + part("M0 104C34 120 4 150 20 176C56 224 20 256 0 268C-20 256-56 224-20 176C-4 150-34 120 0 104Z", GOLD,
                   shine("M-16 196q-6 14-2 26", 6))
            + ball(0, 214, 11, PINK, 3))


@item(-125, 0, 129, 306)
def disco_ball():
    chance, tones = random.Random(4), ("#F4F7FF", "#C9D6F5", "#A9BAEA", "#FFC4E4", "#A8EEF2", "#D9C2FF")

    def point(across, down):
        return 96 * math.sin(math.radians(across)) * math.cos(math.radians(down)), 96 * math.sin(math.radians(down))

    mirrors = [outlined(polygon([point(a, d), point(a + 22.5, d), point(a + 22.5, d + 20), point(a, d + 20)]),
                        chance.choice(tones), 2.5, "#7F8CC4")
               for a in (i * 22.5 - 90 for i in range(8)) for d in range(-90, 90, 20)]
    globe = at(0, 206, fill(circle(0, 0, 96), tones[2]), mirrors, line(circle(0, 0, 96), "#6672B0", 5),
               glint(0, 0, 76, 10, .9))
    return (cord(0, 110, IRON) + rose(STEEL) + slab(0, 108, 36, 22, STEEL) + globe + sparkle(-96, 134, 28)
            + sparkle(104, 268, 24, PINK) + sparkle(100, 128, 17, SKY) + sparkle(-100, 286, 15, MINT))


@item(-256, 0, 256, 177)
def bunting():
    marks = (fill(star(0, 22, 13), WHITE), fill(heart(0, 22, 12), WHITE), specks(WHITE, 9, (0, 22)))

    def flag(i):
        return at(0, 0, pennant(RAINBOW[i]), marks[i % 3], scale=1.2)

    return garland(-240, 240, 14, 86, 6, flag) + both_sides(ball(240, 16, 13, GOLD))


@item(-217, 0, 217, 238)
def fan():
    def blade(turn, colour):
        return at(0, 0, rod("M0 0H70", GOLD, 16), plump("M60-22Q210-70 216 0Q210 70 60 22Z", colour, 12, 7,
                                                        line("M96 0H180", lighter(colour, .6), 10)), turn=turn)

    blades = at(0, 128, [blade(t, c) for t, c in ((-54, YELLOW), (-126, GREEN), (12, RED), (168, BLUE))],
                scale=(1, .42))
    return (rod("M0 20V100", GOLD, 12) + rose() + blades + line("M34 150v72", GOLD, 4) + ball(34, 226, 9, RED, 3)
            + part("M-42 152C-46 214 46 214 42 152Z", "#FFF3B8", shine("M-26 168q4 12 14 16", 5))
            + slab(0, 130, 104, 54, GOLD, r=24))


@item(-162, 0, 160, 343)
def lanterns():
    def lantern(x, y, r, colour, mark):
        ribs = line(ellipse(0, 0, r * .72, r * .9) + ellipse(0, 0, r * .3, r * .9), darker(colour, .2), 3)
        tassel = (line(f"M0 {r}v14", CORD, 4)
                  + plump(polygon([(-5, r + 12), (5, r + 12), (12, r + 46), (-12, r + 46)], 4), GOLD, 3, 3))
        return cord(x, y) + at(x, y, tassel, slab(0, 0, r * .8, r * 2.04, GOLD, r=6),
                               part(ellipse(0, 0, r, r * .86), colour, ribs, glint(0, 0, r * .72, 6)), mark)

    return (lantern(-104, 136, 54, TEAL, outlined(star(0, 0, 24), CREAM, 3))
            + lantern(106, 116, 50, ORANGE, outlined(heart(0, 2, 20), CREAM, 3))
            + lantern(2, 226, 68, RED, flower(0, 0, 32, CREAM)))


@item(-158, 0, 170, 340)
def mobile():
    hung = ((-118, 226, at(0, 0, jolly_star(), tiny_face(.7), scale=.8)),
            (0, 270, at(0, 0, unicorn.moon(), scale=1.15)),
            (120, 236, ball(0, 0, 32, VIOLET) + at(0, 0, rod("M-30-10C-84 8 84 30 32-8", PINK, 6), turn=-20)))
    return (cord(0, 70) + "".join(line(f"M{x} 120V{y - 20}", CORD, 4) + at(x, y, thing) for x, y, thing in hung)
            + at(0, 100,
                 puff(circles((-106, 18, 30), (-56, -2, 42), (4, -16, 50), (64, 0, 40), (110, 20, 28))
                      + box(0, 26, 230, 44, 20),
                      WHITE, 9, outline="#8FB8E4", width=6),
                 happy_face(0, -4, .8)))


@item(-189, 0, 189, 298)
def pan_rack():
    copper = "#F0935A"
    pan = rod("M-128 104V190", WALNUT, 14) + ball(-128, 238, 56, IRON, 5) + at(-128, 238, egg(), scale=.76)
    pot = (rod("M-16 104V176", copper, 11) + ball(-16, 214, 42, copper, 5)
           + line(circle(-16, 214, 27), darker(copper, .25), 4))
    whisk = (tube(ellipse(66, 222, 24, 48) + ellipse(66, 222, 9, 48), STEEL, 3, 2.5) + rod("M66 104V172", TEAL, 15))
    spatula = (rod("M138 104V200", RED, 12)
               + part(box(138, 232, 56, 72, 12), STEEL, line("M124 216v32M138 216v32M152 216v32", edge(STEEL), 5)))
    hooks = "".join(line(f"M{x} 80v24", IRON, 6) for x in (-128, -16, 66, 138))
    return (both_sides(cord(120, 70, IRON), slab(120, 11, 44, 16, IRON)) + pan + pot + whisk + spatula + hooks
            + slab(0, 74, 370, 28, OAK))


@item(-158, 0, 151, 345)
def larder():
    garlic = [at(-96 + 13 * (-1) ** i, 110 + 50 * i, produce.garlic(), turn=-14 * (-1) ** i, scale=.31)
              for i in range(4)]
    chilies = [at(100, 84 + 40 * (i // 2),
                  part("M-12 0C-18 40-4 62 14 78C8 50 18 30 12 0Z", RED, shine("M-5 14v20", 4), depth=4),
                  outlined(box(0, 0, 26, 14, 7), LEAF, 3), turn=26 * (-1) ** i)
               for i in range(7, -1, -1)]
    sausages = [at(0, y, part(box(0, 0, 42, 84, 21), "#C4553E", specks("#FFC9B0", 3.5, (6, -16), (-2, 8), (8, 22)),
                              shine("M-9-24v18", 5)), turn=t) for y, t in ((116, 5), (202, -6), (288, 6))]
    return (both_sides(cord(70, 50), line("M98 50V200", OAK, 8)) + line("M0 50V340", OAK, 7)
            + "".join(garlic + chilies + sausages) + slab(0, 50, 280, 24, WALNUT))


@item(-132, 0, 132, 374)
def flower_basket():
    trails = [line(f"M{x} 220q{x * .2} 50 {x * .08} {n * 30}", PINE, 5)
              + "".join(at(x * 1.08, 232 + 28 * i, leaf(36, LEAF, .5, 3), turn=125 * (-1) ** i) for i in range(n))
              for x, n in ((-84, 4), (86, 5))]
    leaves = [at(x, 214, leaf(66), turn=x * .9) for x in (-70, -40, 0, 40, 70)]
    blooms = [flower(x, y, 27, c)
              for x, y, c in ((-62, 196, PINK), (62, 196, VIOLET), (-22, 168, WHITE), (26, 172, RED), (0, 206, BLUE))]
    weave = stripes(darker(OAK, .2), 22, 4, 45, 400) + stripes(darker(OAK, .2), 22, 4, -45, 400)
    return (line("M-84 214L0 40L84 214M0 20V200", CORD, 5) + rose(WALNUT) + "".join(leaves)
            + part("M-88 220C-88 326 88 326 88 220Z", OAK, weave) + slab(0, 222, 192, 20, WALNUT)
            + "".join(trails + blooms))


@item(-117, 0, 117, 321)
def parrot_swing():
    return (cord(0, 70) + rose() + rod(circle(0, 176, 106), GOLD, 11) + rod("M-88 240H88", WALNUT, 13)
            + at(-8, 208, parrot(), scale=.92) + line("M-14 232v14M-4 232v14M12 230v16M22 230v16", ORANGE, 7)
            + ball(0, 68, 14, RED))


@item(-169, 0, 170, 283)
def aeroplane():
    pilot = (ball(-6, -48, 28, "#FBC69A") + part("M-36-52C-36-92 24-92 24-56Z", WALNUT, depth=4)
             + at(2, -46, tiny_face(.62)))
    hull = part("M-150-22Q-40-30 96-40Q140-36 140 0Q140 40 80 42Q-40 44-150-2Z", RED, fill(box(-20, 2, 300, 12), CREAM),
                shine("M44-24h44", 6), depth=10)
    plane = (part(polygon([(-158, -84), (-126, -84), (-88, -20), (-146, -10)], 12), YELLOW) + pilot
             + rod("M56 36l6 26", IRON, 7) + wheel(62, 72, 20) + hull + part(ellipse(-128, -4, 34, 10), YELLOW, depth=3)
             + part(polygon([(-16, 6), (66, 6), (16, 76), (-50, 76)], 18), YELLOW, fill(star(4, 42, 18), BLUE))
             + part(ellipse(152, -34, 10, 36), SKY, depth=3) + part(ellipse(152, 34, 10, 36), SKY, depth=3)
             + ball(150, 0, 14, GOLD))
    return line("M-96 190L0 24L72 160", CORD, 4) + rose(BLUE) + at(0, 196, plane, turn=-8)


@item(-147, 0, 147, 345)
def balloons():
    def balloon(x, y, colour, *print_):
        return (line(f"M{x} {y + 60}Q{x * .8} 230 0 262", CORD, 3)
                + outlined(polygon([(x, y + 58), (x + 11, y + 78), (x - 11, y + 78)], 3), colour, 4)
                + at(x, y, part("M0 66C-76 44-72-64 0-64C72-64 76 44 0 66Z", colour, print_, glint(0, -8, 42, 7))))

    return (balloon(-88, 68, BLUE, spots(WHITE, 30, 5)) + balloon(88, 68, GREEN, fill(star(0, 0, 28), WHITE))
            + balloon(0, 67, VIOLET) + balloon(-48, 136, YELLOW, happy_face(0, -4, .72))
            + balloon(52, 140, RED, fill(heart(0, 0, 24), WHITE))
            + line("M0 262q-22 26 0 44t-6 36M0 262q26 20 16 54", CORD, 3) + ribbon(0, 262, PINK, .6))


@item(-137, 0, 130, 359)
def monkey():
    fur, skin = "#B0703E", "#FFDDB0"
    head = (both_sides(ball(58, 2, 20, fur), fill(circle(59, 2, 10), skin))
            + part(ellipse(0, 0, 56, 50), fur,
                   fill(circles((-19, -6, 24), (19, -6, 24)) + ellipse(0, 20, 42, 26), skin))
            + happy_face(0, -4, .78) + specks(edge(fur), 2.5, (-4, 4), (4, 4)))
    banana = part("M-104 250C-140 236-140 190-118 168C-116 200-104 218-82 230Z", YELLOW, depth=4)
    vine = (rod("M-110 8Q0 110 120 8", PINE, 9)
            + "".join(at(x, y, leaf(46), turn=t) for x, y, t in ((-80, 32, 210), (-36, 54, 190), (92, 32, 140))))
    return (vine + rod("M30 276C110 310 128 220 92 214C70 212 70 242 88 242", fur, 11)
            + rod("M24 214Q84 170 52 66", fur, 18) + ball(50, 58, 16, skin)
            + rod("M-18 284q-22 20-16 46M20 286q14 18 4 48", fur, 19) + part(ellipse(-42, 338, 20, 13), skin, depth=3)
            + part(ellipse(32, 342, 20, 13), skin, depth=3) + rod("M-24 220Q-56 256-92 240", fur, 18)
            + part(ellipse(0, 248, 42, 54), fur, fill(ellipse(-2, 256, 25, 34), skin)) + banana
            + ball(-96, 240, 14, skin) + at(-16, 160, head, turn=-10))
