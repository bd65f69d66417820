"""The Furniture category. Table tops are about 200 above the floor and seats about 125."""
from food.toppings import pirate
from furniture.parts import *

item = category("furniture")


@item(-190, -248, 190, 18)
def table():
    legs = both_sides(rod("M112-120V-34", WALNUT, 20), rod("M146-120Q140-60 150-16", OAK, 26))
    hem = "M-186-176H186V-116" + "a23.25 15 0 0 1-46.5 0" * 8 + "Z"
    top = polygon([(-150, -244), (150, -244), (190, -172), (-190, -172)], 14)
    cloth = (plump(hem, "#FBE9DC", 8, 5, gingham("#E23F33", 46), edge(RED))
             + plump(top, WHITE, 3, 5, at(0, -200, gingham("#F5604E", 44), scale=(1, .5)), edge(RED)))
    return ground(190) + legs + cloth


@item(-98, -303, 98, 13)
def chair():
    back = part("M-78-214V-262C-78-312 48-312 48-262V-214Z", RED, plump(heart(-15, -254, 24), CREAM, 2, 3),
                shine("M-62-264q4-16 24-20", 6))
    rails = rod("M-36-214V-150M6-214V-150", OAK, 10)
    frame = rod("M-70-220V-150L-74-30M40-220V-150L42-36", OAK, 16)
    front = rod("M-44-60H72", OAK, 10) + rod("M-44-110L-48-12M72-110L78-12", OAK, 18)
    seat = polygon([(-82, -150), (52, -150), (94, -116), (90, -98), (-58, -98), (-82, -130)], 12)
    cushion = polygon([(-80, -162), (52, -162), (98, -118), (-60, -116)], 26)
    return ground(100) + rails + frame + back + front + part(seat, OAK) + part(cushion, RED, spots(CREAM, 26, 4))


@item(-150, -250, 150, 14)
def round_table():
    curls = both_sides(rod("M0-96C10-30 60-10 80-18C100-28 84-56 68-44", TEAL, 12))
    doily = at(0, -208, outlined(scalloped(0, 0, 92, 16), WHITE, 5), line(circle(0, 0, 70), PINK, 6), scale=(1, .26))
    return (ground(112) + curls + rod("M0-180V-16", TEAL, 18) + ball(0, -104, 21, GOLD)
            + part("M-146-206v16a146 42 0 0 0 292 0v-16Z", TEAL) + part(ellipse(0, -206, 146, 40), MINT, depth=3)
            + doily)


@item(-82, -199, 82, 12)
def stool():
    return (ground(84) + part(ellipse(0, -18, 66, 18), STEEL) + rod("M0-130V-24", STEEL, 20)
            + rod("M-44-76a44 13 0 0 0 88 0a44 13 0 0 0-30-12M-44-76a44 13 0 0 1 30-12", GOLD, 7)
            + part("M-76-166v26a76 26 0 0 0 152 0v-26Z", CREAM, stripes(BLUE, 32, 16, reach=200))
            + part(ellipse(0, -168, 78, 27), BLUE, shine("M-56-172q14-12 40-14", 6),
                   fill(ellipse(0, -168, 9, 4), NAVY, .4)))


@item(-248, -296, 248, 21)
def sofa():
    tufts = specks(edge(TEAL), 5, *((x, -204) for x in (-120, -60, 0, 60, 120)))
    back = fluff(box(0, -160, 390, 150, 40) + circles((-124, -206, 68), (0, -214, 76), (124, -206, 68)), TEAL, tufts,
                 shine("M-170-224q10-28 38-32M-50-246q16-24 44-26", 7), depth=12)
    seats = both_sides(slab(86, -116, 172, 58, lighter(TEAL, .3), r=24))
    arms = both_sides(fluff(box(196, -92, 58, 124, 18) + circle(200, -156, 42), TEAL),
                      at(200, -156, line(spiral(22, 1.5), edge(TEAL), 4)))
    cushions = (at(-112, -176, part(box(0, 0, 88, 84, 22), YELLOW, spots(WHITE, 26, 5)), turn=-14)
                + at(114, -174, jolly_heart(), turn=12, scale=1.1))
    return (ground(236) + both_sides(rod("M176-40L184-12", WALNUT, 20)) + back + part(box(0, -66, 380, 66, 16), TEAL)
            + seats + cushions + arms)


@item(-143, -324, 143, 16)
def bear_armchair():
    fur = "#D99A5B"
    ears = both_sides(part(circle(80, -284, 36), fur), fill(circle(80, -284, 19), "#FFC4B0"))
    muzzle = (fill(ellipse(0, -196, 40, 30), CREAM) + fill(ellipse(0, -208, 14, 10), INK)
              + line("M-17-190q9 12 17-2q8 14 17 2M0-204v12", INK, 4))
    face = at(0, -234, bright_eyes(46, 10)) + muzzle + both_sides(fill(ellipse(72, -202, 16, 10), "#FF6A70", .45))
    paws = both_sides(part(box(108, -104, 62, 136, 31), fur), fill(ellipse(108, -126, 14, 12), "#FFC4B0"),
                      specks("#FFC4B0", 6, (93, -145), (108, -152), (123, -145)))
    return (ground(146) + both_sides(rod("M84-40L90-12", WALNUT, 20)) + ears
            + part(box(0, -190, 226, 220, 92), fur, face, shine("M-88-238q12-34 44-44", 7), depth=12)
            + part(box(0, -62, 220, 60, 18), fur) + slab(0, -112, 176, 56, RED, spots(CREAM, 30, 5), r=24) + paws)


@item(-242, -254, 242, 22)
def counter():
    front = part(box(0, -108, 430, 196, 12), CREAM, stripes("#FF9F92", 60, 30), fill(box(0, -186, 440, 30), INK, .14))
    top = polygon([(-206, -250), (206, -250), (238, -204), (-238, -204)], 10)
    sign = part(scalloped(0, -106, 58, 14), TEAL) + at(0, -106, pizza([pepperoni()]), scale=.24)
    return (ground(244) + front + slab(0, -20, 444, 32, WALNUT) + sign + slab(0, -196, 476, 28, OAK)
            + part(top, lighter(OAK, .3), line("M-150-234h120M40-222h130M-190-216h70", OAK, 4), depth=2))


@item(-123, -438, 123, 14)
def fridge():
    note = at(28, -170, outlined(box(0, 0, 88, 100, 4), WHITE, 4), at(0, 26, rainbow(26, 7), scale=.95),
              specks(YELLOW, 11, (20, -22)), ball(0, -48, 10, RED, 3), turn=7)
    magnets = at(44, -366, strawberry(), turn=14, scale=.44) + at(-6, -346, jolly_star(), turn=-10, scale=.42)
    return (ground(126) + both_sides(rod("M72-30V-12", STEEL, 20)) + part(box(0, -228, 216, 412, 46), darker(MINT))
            + slab(0, -360, 200, 130, MINT, r=38) + slab(0, -162, 200, 252, MINT, r=26)
            + rod("M-70-364V-322M-70-252V-184", WHITE, 12) + note + magnets + at(-30, -76, fish(ORANGE), scale=.5))


@item(-166, -449, 166, 17)
def dresser():
    blue, inner = "#7DB9F2", "#FFEBC4"
    plates = [at(x, -328, ball(0, 0, 32, WHITE), flower(0, 0, 17, c)) for x, c in ((-76, RED), (0, BLUE), (76, PINK))]
    cups = [at(x, -226, tube(circle(21, 0, 10), c, 5, 3), plump("M-20-18H20V4Q20 20 0 20Q-20 20-20 4Z", c, 4, 4))
            for x, c in ((-84, YELLOW), (-28, RED), (28, GREEN), (82, VIOLET))]
    crown = part("M-150-384V-410Q-70-406-44-428Q0-462 44-428Q70-406 150-410V-384Z", blue,
                 fill(heart(0, -414, 15), CREAM))
    doors = both_sides(slab(68, -100, 118, 124, lighter(blue, .3)), ball(26, -104, 9, GOLD, 3),
                       flower(78, -100, 24, WHITE))
    return (ground(170) + both_sides(ball(116, -16, 16, WALNUT)) + part(box(0, -296, 276, 210, 8), blue)
            + outlined(box(0, -288, 240, 184, 6), inner, 4, edge(blue)) + "".join(plates + cups)
            + slab(0, -288, 250, 16, blue, r=4) + crown + part(box(0, -106, 296, 166, 10), blue) + doors
            + slab(0, -192, 324, 26, OAK))


@item(-191, -368, 191, 19)
def aquarium():
    water = box(0, -252, 330, 196, 18)
    weed = rod("M-128-166q-20-26 0-50t0-48M-104-166q18-20 0-40t4-26M134-166q-18-24 0-46t-4-44", LEAF, 8)
    life = [fill(water, linear("#9FE4FA", "#4DB9F0")), weed,
            fill("M-170-176Q-80-196 0-178T170-184V-140H-170Z", "#FBDF9C"),
            at(-44, -278, pirate.striped_fish(), scale=.7), at(74, -250, fish(YELLOW), scale=.7),
            at(-30, -190, pirate.crab(), scale=.46), at(90, -178, pirate.starfish(), scale=.32),
            line(circles((24, -284, 6), (34, -304, 8), (112, -306, 6)), WHITE, 3), shine("M-146-290v-30", 8)]
    return (ground(196) + both_sides(rod("M140-40L146-12", WALNUT, 20)) + part(box(0, -88, 330, 116, 10), OAK)
            + both_sides(slab(78, -86, 136, 78, lighter(OAK, .25)), ball(30, -86, 8, WALNUT, 3)) + clip(water, life)
            + line(water, "#3C8FC4", 5) + slab(0, -148, 356, 22, WALNUT) + slab(0, -350, 346, 28, NAVY))


@item(-146, -415, 146, 16)
def jukebox():
    def arch(r):
        return f"M{-r} -40V-262a{r} {r} 0 0 1 {2 * r} 0V-40"

    record = (fill(circle(0, -256, 46), "#3B3552") + line(circle(0, -256, 33), "#6C6490", 3)
              + specks(RED, 15, (0, -256)) + specks(CREAM, 4, (0, -256)))
    lattice = stripes(GOLD, 24, 5, 45, 300) + stripes(GOLD, 24, 5, -45, 300)
    note = line("M-8-88v-34l26-7v33", WHITE, 6) + specks(WHITE, 9, (-14, -88), (12, -95))
    keys = [plump(box(-48 + 24 * i, -190, 20, 24, 5), RAINBOW[i], 3, 3) for i in range(5)]
    return (ground(150) + part(arch(128) + "Z", WALNUT) + rod(arch(110), PINK, 18) + rod(arch(86), YELLOW, 16)
            + part("M-66-214V-262a66 66 0 0 1 132 0V-214Z", SKY, record, shine("M-46-280q8-22 28-28", 6))
            + "".join(keys) + part(box(0, -106, 126, 118, 24), "#B8452F", lattice) + ball(0, -106, 38, TEAL) + note
            + both_sides(slab(100, -214, 62, 26, STEEL)) + slab(0, -26, 274, 42, RED)
            + at(0, -384, jolly_star(), scale=.62))


@item(-191, -320, 191, 19)
def piano():
    body = VIOLET
    ivory = part(polygon([(-146, -176), (146, -176), (160, -136), (-160, -136)], 4), WHITE,
                 line("".join(f"M{x} -176L{x * 1.1} -136" for x in range(-126, 127, 21)), "#A9B2CC", 3),
                 line("".join(f"M{x} -176L{x * 1.04} -160" for x in (-126, -105, -63, -42, -21, 21, 42, 84, 105, 126)),
                      INK, 11),
                 depth=2)
    notes = "".join(line(f"M{x + 6} {y}v-24q10 4 11 12", NAVY, 3.5) + specks(NAVY, 7, (x, y))
                    for x, y in ((-42, -212), (-20, -224), (14, -210), (38, -222)))
    return (ground(196) + part(box(0, -160, 320, 280, 12), body)
            + part(box(0, -74, 240, 70, 14), darker(body), depth=-4)
            + "".join(plump(ellipse(x, -22, 11, 14), GOLD, 3, 4) for x in (-32, 0, 32))
            + both_sides(rod("M152-120Q140-70 156-14", body, 20), outlined(star(112, -238, 22), YELLOW, 4))
            + part("M-62-266Q-30-274 0-262Q30-274 62-266V-192H-62Z", CREAM, line("M0-262V-192", "#E0C9A0", 3), notes,
                   depth=3)
            + slab(0, -150, 350, 66, body) + ivory + slab(0, -302, 348, 28, lighter(body, .2)))


@item(-173, -318, 173, 16)
def rocking_horse():
    mane = fluff(circles((66, -286, 20), (42, -270, 22), (28, -242, 22), (18, -214, 20)), PINK, depth=5)
    horse = part("M-104-150C-108-200-50-198 20-196C34-230 44-282 88-284C120-284 140-250 160-228C172-204 144-186 120-200"
                 "L98-208C98-170 92-112 40-110H-60Q-102-112-104-150Z", CREAM,
                 specks("#E6C9A4", 9, (-78, -152), (-60, -130), (62, -150)), fill(circle(160, -208, 32), "#FFD0C4"),
                 line("M132-262L116-196", RED, 7), depth=10)
    return (ground(150) + part("M-98-172C-150-200-170-140-154-92C-130-104-118-128-98-146Z", PINK)
            + rod("M-66-130L-98-36M52-130L88-36", CREAM, 26) + rod("M-158-62Q0 34 158-62", RED, 18) + mane
            + part(polygon([(72, -274), (78, -318), (102, -276)], 8), CREAM, depth=3) + horse
            + part("M-56-200Q-16-186 22-202V-164Q-16-122-56-164Z", BLUE, fill(star(-17, -168, 15), YELLOW))
            + line("M120-214Q70-176 26-204", RED, 5) + at(102, -248, bright_eyes(0, 8)) + specks(INK, 3.5, (150, -220)))


@item(-108, -430, 108, 12)
def floor_lamp():
    fringe = "".join(ball(x, -272 + 8 * math.cos(x / 60), 9, RED, 3) for x in range(-90, 91, 30))
    shade = part("M-52-420Q0-432 52-420Q66-340 104-290Q0-262-104-290Q-66-340-52-420Z", YELLOW,
                 [flower(x, y, 17, WHITE, ORANGE) for x, y in ((-44, -318), (14, -376), (46, -316))],
                 shine("M-38-402l-12 46", 7))
    return (ground(84) + rod("M0-280V-30", WALNUT, 16) + ball(0, -170, 19, GOLD) + line("M34-280v62", GOLD, 4)
            + ball(34, -214, 8, GOLD, 3) + part("M-68-10C-64-52 64-52 68-10Q0 6-68-10Z", WALNUT) + fringe + shade)


@item(-244, -89, 244, 89)
def rainbow_rug():
    rings = [outlined(circle(0, 0, r), c, 6) + dashed(circle(0, 0, r - 18), lighter(c, .6), 5, 14, 14)
             for r, c in zip(range(216, 60, -36), (PINK, ORANGE, YELLOW, MINT, BLUE))]
    return at(0, 0, outlined(scalloped(0, 0, 228, 30), CREAM, 7), rings, fill(star(0, 0, 46), WHITE), scale=(1, .36))
