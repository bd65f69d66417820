"""The cards of the carousel: a little pizzeria for each chef, in the order of the themes."""
from carousel.room_film import SCREEN, finished_room
from carousel.shopfront import *


def sweet():
    """A layer cake."""
    def tier(y, w, h, colour, icing, seed):
        return (solid(box(0, y, w, h, 26), colour, 14)
                + puff(drips(-w / 2 - 14, w / 2 + 14, y - h / 2 - 16, y - h / 2 + 26, seed), icing, 9,
                       shine(f"M{-w / 2 + 24} {y - h / 2 + 4}h90")))

    wafer = stripes("#E2A662", 54, 6, 45) + stripes("#E2A662", 54, 6, -45)
    pillar = solid(box(334, 40, 52, 520, 20), WHITE, 7, stripes("#FF5E8A", 56, 26, 55, 700))
    lollies = (both_sides(tube("M312-300L336-400", WHITE, 10)) + at(-344, -432, swirl(62, BLUE))
               + at(344, -432, swirl(62, ORANGE)))
    berries = "".join(at(x, -502 + abs(x) / 12, strawberry(), scale=.8, turn=180 + x / 9) for x in (-150, -50, 50, 150))
    roof = (lollies + berries + tier(-392, 470, 130, "#FFB7D2", "#FFF8EC", 3)
            + tier(-272, 790, 130, "#8A5232", "#FF9CC4", 7))
    biscuit = stripes("#FFE9F2", 74, 30)
    treats = at(-250, 416, cupcake(YELLOW), scale=1.3) + at(250, 416, cupcake("#B9F0DA"), scale=1.3)
    return (solid(WALL, "#F6C98A", 16, wafer) + window("#BDEFF0", "#FFF8EC", dots(WHITE, 70, 9)) + both_sides(pillar)
            + roof + cook(0) + counter("#FFA9CB", "#8A5232", biscuit) + treats + menu_pizza(0))


def regular():
    """A trattoria with a tiled roof."""
    slope = polygon([(-290, -470), (290, -470), (410, -330), (-410, -330)], 18)
    tiles = line("".join(f"M{-480 + j % 2 * 32} {y}" + "q32 44 64 0" * 15 for j, y in enumerate((-452, -412, -372))),
                 "#B4482A", 6)
    chimney = (at(250, -528, cloud(), scale=.62)
               + solid(box(190, -470, 76, 90, 6), "#C9694A", 8, bricks("#A84E34", 40, 24))
               + solid(box(190, -514, 96, 26, 8), "#F3DDBA", 5))
    kitchen = (bricks("#F0C48A", 70, 70)
               + at(-222, -70,
                    garland(-60, 60, -70, 20, 1,
                            lambda i: [at(i % 2 * 20 - 10, 24 + 40 * i, tomato(), scale=.5) for i in range(3)])))
    cloth = (fill(COUNTER, "#FFF6EA") + at(0, 0, stripes(RED, 80, 40), opacity=.5)
             + at(0, 0, stripes(RED, 80, 40, 90), opacity=.5))
    return (solid(WALL, "#FFE6B8", 16, bricks("#F2C98C")) + window("#FFD9A0", "#B9773F", kitchen) + chimney
            + solid(slope, "#E2693F", 12, tiles) + awning(("#3FA356", WHITE, RED), -240, 400, 9, 92) + cook(1)
            + counter("#E9705C", WOOD, cloth) + at(-340, 468, potted_basil(), scale=1.1)
            + at(340, 468, potted_basil(), scale=1.1) + menu_pizza(1))


def gear(r, colour):
    teeth = [polar(r * (1 if i % 4 < 2 else .76), 360 * (i + .5) / 32) for i in range(32)]
    return solid(polygon(teeth, 5), colour, 7) + outlined(circle(0, 0, r * .3), darker(colour, .3), 6, edge(colour))


def crazy():
    """A laboratory where nothing is straight."""
    wall = polygon([(-380, -290), (366, -350), (330, 500), (-320, 500)], 24)
    pipes = (tube("M330 200H402V-120H350", "#F5A83A", 30, 6)
             + tube("M-330 150H-396V-60Q-396-110-350-110", "#5FD0E0", 26, 6)
             + "".join(solid(box(x, y, 56, 22, 7), STEEL, 4) for x, y in ((402, 40), (402, 130), (-396, 60))))
    tank = at(-220, -400,
              solid(circle(0, -10, 88), "#E4F8FF", 0,
                    [fill("M-90-20q45-26 90 0t90 0V90H-90Z", "#FF7AB8"),
                     fill(circles((-26, 20, 12), (22, 36, 8), (34, 6, 6)), "#FFD3E8"), glint(0, -10, 68, 9, .9)]),
              solid(box(0, -108, 56, 36, 10), STEEL, 5), turn=-10)
    coil = tube("M-206-512C-150-570-110-470-50-480c50-8 40-60 10-50s-6 70 50 60s44-56 14-50s-4 80 40 100", "#8BE04A",
                11)
    bolt = at(330, -480,
              solid(polygon([(10, -66), (-36, 8), (-4, 8), (-14, 66), (38, -16), (6, -16), (30, -66)], 4), YELLOW, 5),
              turn=12)
    roof = at(0, -300, solid(box(0, 0, 820, 96, 26), "#8BE04A", 10),
              puff(drips(-400, 400, -30, 10, 2, 66, 74), "#8BE04A", 9, shine("M-370-14H-220")), turn=-4)
    dial = (solid(circle(0, 0, 58), STEEL, 6) + outlined(circle(0, 0, 43), WHITE, 4)
            + line("M-30 0A30 30 0 0 1 0-30", GREEN, 10) + line("M0-30A30 30 0 0 1 30 0", RED, 10)
            + line("M0 6L20-20", INK, 6))
    lamps = "".join(plump(circle(200 + i % 3 * 52, 386 + i // 3 * 60, 19), RAINBOW[i], 4) for i in range(6))
    return (pipes + tank + coil + at(200, -386, gear(96, "#FFB23A")) + at(50, -366, gear(64, "#5FD0E0")) + bolt
            + solid(wall, "#9A62DE", 16, dots("#B388EC", 80, 7))
            + window("#6FD8D0", YELLOW, [line(circle(0, 20, r), WHITE, 30, .22) for r in (110, 190, 270, 350)]) + roof
            + cook(2)
            + counter("#5C6BC8", STEEL,
                      at(0, 0,
                         clip(box(0, 500, 800, 40), fill(box(0, 500, 800, 40), YELLOW),
                              stripes("#4A4470", 60, 30, 40, 900))))
            + at(-250, 404, dial) + lamps + menu_pizza(2))


def web(r):
    angles = (90, 120, 150, 180)
    rings = "".join("M%.0f %.0f" % polar(q, 90)
                    + "".join("Q%.0f %.0f %.0f %.0f" % (polar(q * .8, a - 15) + polar(q, a)) for a in angles[1:])
                    for q in (r * .35, r * .62, r * .9))
    return line("".join("M0 0L%.0f %.0f" % polar(r, a) for a in angles) + rings, WHITE, 4, .8)


def halloween():
    """A crooked haunted house."""
    roof = ("M-420-220C-330-270-210-330-130-450C-90-510-20-560 70-530"
            "C30-520 20-490 60-440C150-330 330-280 420-220Q0-180-420-220Z")
    shingles = line("".join(f"M{-480 + j % 2 * 35} {y}" + "q35 46 70 0" * 14
                            for j, y in enumerate(range(-470, -220, 48))),
                    "#33265C", 5)
    moon = (fill(circle(250, -420, 128), "#FFF0A8", .35)
            + solid(circle(250, -420, 104), "#FFEE9C", 10,
                    fill(circles((216, -456, 17), (292, -420, 22), (270, -480, 9)), "#F5D872")))
    attic = at(-16, -372,
               solid("M-44 44V0A44 44 0 0 1 44 0V44Z", YELLOW, 6, line("M0-50V50M-50 6H50", "#33265C", 7),
                     outline="#2A1F4C"))
    night = ([fill(star(x, y, 11), "#FFF0A8")
              for x, y in ((-230, -20), (-180, -110), (220, -90), (160, -150), (240, 200))]
             + [at(-280, -210, web(170))])
    fence = "".join(solid(polygon([(x, 340), (x + 28, 372), (x + 24, 520), (x - 24, 520), (x - 28, 372)], 5), "#7A5CC0",
                          6)
                    for x in range(-315, 316, 70))
    return (moon + solid(WALL, "#7656B8", 16, stripes("#65469F", 64, 6, 90)) + window("#2F9A94", "#FF9229", night)
            + solid(roof, "#4B3A85", 14, shingles) + attic + at(-290, -430, bat(), turn=-16, scale=1.25)
            + at(280, -430, bat(), turn=14, scale=.85) + line("M384-214V-70", "#3C2C5C", 4) + at(384, -56, spider())
            + cook(3) + counter("#3E2F72", "#FF9229", fence) + at(-300, 440, pumpkin(), scale=1.8)
            + at(320, 452, pumpkin(), scale=1.45) + at(-384, -40, ghost(), turn=-12, scale=1.05) + menu_pizza(3))


def unicorn():
    """A castle under a rainbow."""
    tower = (line("M340-420V-520", "#B98A2A", 6) + solid("M340-524q36-6 72 18q-36 22-72 22Z", YELLOW, 4)
             + solid(box(340, 130, 130, 760, 16), "#FFE3F1", 14, bricks("#F8C6DE", 66, 50))
             + solid(polygon([(340, -470), (432, -226), (248, -226)], 16), "#B48CF5", 14,
                     stripes("#D3B9FB", 60, 22, 65, 700))
             + solid("M316-70V-126A24 24 0 0 1 364-126V-70Z", "#9FE3F5", 5) + at(340, 60, jolly_heart(), scale=.6))
    battlements = puff(WALL + "".join(box(x, -280, 68, 80, 12) for x in (-208, -104, 0, 104, 208)), "#FFD0E6", 14,
                       bricks("#F8B5D5"))
    arch = "M-262 290V-30C-262-290 262-290 262-30V290Z"
    sky = [sparkle(x, y, r, WHITE) for x, y, r in ((-190, -90, 20), (196, -70, 24), (120, -160, 14))]
    clouds = "".join(at(x, y, cloud(c, "#B7A6E0"), scale=s)
                     for x, y, s,
                     c in ((-190, 440, 2.2, "#F3EBFF"), (190, 440, 2.2, "#F3EBFF"), (-310, 456, 1.9, WHITE),
                           (310, 456, 1.9, WHITE)))
    return (at(0, -220, rainbow(300, 34, ("#FF8FA8", "#FFB86B", "#FFE878", "#8FE6B0", "#7CC8F8"))) + battlements
            + window("#A9DDFB", GOLD, sky, arch) + both_sides(tower) + cook(4)
            + counter("#C9A8FA", WHITE, dots("#E4D4FD", 50, 6)) + clouds
            + at(-250, 372, jolly_star(), turn=-14, scale=.7) + at(250, 372, jolly_star(), turn=14, scale=.7)
            + menu_pizza(4))


def christmas():
    """A snowed-in log cabin."""
    logs = "".join(solid(box(0, y, 740 + i % 2 * 40, 68, 34), "#C07C48", 10)
                   for i, y in enumerate(range(470, -260, -64)))
    gable = solid(polygon([(0, -480), (380, -230), (-380, -230)], 10), "#A8653A", 10, stripes("#8E5230", 56, 5))
    eaves = "M-400-222L0-478L400-222"
    snow = puff(circles(*((x, -500 + abs(x) * .62 + i % 2 * 8, 40 + i % 2 * 6)
                          for i, x in enumerate(range(-392, 393, 49)))),
                WHITE, 12, outline="#8FB4DC")
    chimney = (solid(box(250, -420, 90, 150, 6), "#C9503F", 8, bricks("#A03A30", 46, 28))
               + puff(drips(192, 308, -520, -494, 1, 38, 20), WHITE, 6, outline="#8FB4DC"))
    wreath = at(0, -352,
                puff(circles(*(polar(42, a) + (20,) for a in range(0, 360, 36))), "#35A35A", 5,
                     fill(circles(*(polar(42, a) + (6,) for a in range(18, 360, 72))), RED)))
    lights = (garland(-380, 0, -222, 26, 5, lambda i: light_bulb(RAINBOW[i * 2 % 7]), "#2F6B45")
              + garland(0, 380, -222, 26, 5, lambda i: light_bulb(RAINBOW[(i * 2 + 3) % 7]), "#2F6B45"))
    flakes = [at(x, y, snowflake(), scale=s) for x, y, s in ((-210, -120, .5), (214, -100, .6), (236, 210, .4))]
    return (chimney + logs + gable + window("#4F86D0", "#F7E3C4", flakes) + tube(eaves, "#E5403F", 40, 6) + snow
            + wreath + lights + cook(5) + counter("#2F9455", "#E5403F", stripes("#3FAA66", 60, 30, 30, 700))
            + puff(circles(*((x, 506, 32 + x % 3 * 5) for x in range(-340, 341, 68))), WHITE, -8, outline="#8FB4DC")
            + at(-330, 366, fir(), scale=2.5) + at(236, 446, gift(BLUE, WHITE), scale=1.2)
            + at(346, 432, gift(), scale=1.5) + menu_pizza(5))


def sail_patch(x, y):
    """A square of blue cloth sewn over a tear, with its stitches showing."""
    stitches = "".join(f"M{a} -30l6 -8M{a} 30l6 -8M-34 {a}l8 6M34 {a}l8 6" for a in (-18, 0, 18))
    return at(x, y, outlined(box(0, 0, 84, 76, 8), "#8ECDF0", 5, "#4F8DB8"), line(stitches, "#3F7AA6", 4),
              shine("M-28-22h16", 5), turn=-8)


def pirate():
    """A ship under sail."""
    sail = "M-330-380Q0-410 330-380C396-200 396 40 330 230Q0 190-330 230C-396 40-396-200-330-380Z"
    flag = (solid("M8-544Q70-560 110-540T200-540L176-498L200-456Q150-436 110-456T8-456Z", "#3B3F63", 6)
            + at(92, -532, pizza_slice([pepperoni()]), turn=180, scale=.32))
    rigging = both_sides(line("M0-470L350-386M350-386L420 250", "#9A6E44", 6))
    hull = "M-430 236Q-360 290-250 290H250Q360 290 430 236C420 400 350 510 250 510H-250C-350 510-420 400-430 236Z"
    planks = line("".join(f"M-440 {y - 50}Q-360 {y} -250 {y}H250Q360 {y} 440 {y - 50}" for y in (350, 404, 458)),
                  "#7A4526", 5)
    porthole = (solid(circle(236, 384, 44), GOLD, 5)
                + plump(circle(236, 384, 28), "#8FE0F5", 5, 4, glint(236, 384, 18, 5, .9)))
    waves = "M-420 480" + "q22-6 35-40q26 44 70 40" * 8 + "C440 540 380 540 300 540H-300C-380 540-440 540-420 480Z"
    return (rigging + tube("M0-540V280", "#A8683A", 22, 6) + flag
            + solid(sail, "#FFF6E2", 20,
                    stripes("#F56A58", 176, 88) + sail_patch(262, -244))
            + tube("M-364-382Q0-412 364-382", "#A8683A", 24, 6) + cook(6) + solid(hull, "#A8683A", 14, planks)
            + tube("M-430 236Q-360 290-250 290H250Q360 290 430 236", GOLD, 24, 6) + both_sides(porthole)
            + solid(waves, "#45B8EE", 10, shine("M-360 506h60M220 510h90", 7))
            + at(-380, 410, fish(ORANGE), turn=50, scale=.9) + menu_pizza(6))


def kawaii():
    """A sleepy kitten of a kiosk."""
    ear = solid(polygon([(150, -430), (320, -556), (350, -330)], 34), "#FFF8F0", 10,
                fill(polygon([(212, -424), (302, -496), (318, -380)], 20), "#FFB7D2"))
    dome = solid("M-390-236C-410-420-240-486 0-486C240-486 410-420 390-236Z", "#FFF8F0", 16,
                 [fill(box(x, -478, 26, 84 - abs(x) / 2, 13), "#FFC98A") for x in (-52, 0, 52)])
    face = (both_sides(line("M104-366q34-40 68 0", INK, 12), fill(ellipse(216, -334, 42, 24), "#FF9CB8", .75),
                       line("M290-356l64-14M294-326l66 4", "#C9A896", 6))
            + line("M-40-362q20 30 40 0q20 30 40 0", INK, 9) + fill(ellipse(0, -376, 15, 10), "#FF7C95"))
    lantern = (line("M392-236V-160", "#B9708A", 5)
               + at(392, -110, solid(ellipse(0, 0, 46, 54), "#FFE878", 7), tiny_face(.9),
                    solid(box(0, -54, 40, 14, 5) + box(0, 54, 40, 14, 5), "#FF8FA8", 2)))
    paws = both_sides(at(318, 276, solid(ellipse(0, 0, 58, 42), "#FFF8F0", 7),
                         line("M-18 14v24M18 14v24", "#C9A896", 5)))
    petals = [at(x, y, blossom(WHITE), scale=.5) for x, y in ((-216, -110), (220, -90), (240, 200))]
    return (solid(WALL, "#A8EBD3", 16, dots(WHITE, 60, 7)) + window("#FFC9DE", WHITE, petals) + both_sides(ear) + dome
            + face + awning(("#FF9CC0", WHITE), -232, 400, 11, 44) + both_sides(lantern) + cook(7)
            + counter("#8FDCC4", "#FFB7D2",
                      line("".join(f"M{-420 + j % 2 * 35} {y}" + "q35-50 70 0" * 12
                                   for j, y in enumerate(range(370, 540, 40))),
                           "#C9F5E6", 6))
            + paws + at(-246, 420, strawberry(), at(0, 6, tiny_face(.7)), turn=-10, scale=1.4)
            + at(246, 420, rice_ball(), turn=8, scale=1.35) + menu_pizza(7))


def american():
    """A roadside diner."""
    bulbs = fill(circles(*(polar(88 if i % 2 == 0 else 46, 36 * i) + (8,) for i in range(10))), "#FFF6B8")
    sign = at(0, -412, solid(star(0, 0, 138, .54), RED, 10), bulbs, fill(star(0, 0, 40), WHITE))
    wings = both_sides([solid(box(60 + w / 2, y, w, 34, 17), c, 5)
                        for y, w, c in ((-440, 170, "#2F62B8"), (-404, 140, WHITE), (-368, 110, RED))])
    snacks = at(-310, -400, burger(), turn=-8, scale=1.7) + at(312, -416, fries(), turn=8, scale=1.65)
    roof = solid(box(0, -276, 820, 130, 60), "#2F62B8", 12,
                 [fill(star(x, -288, 24), WHITE) for x in range(-330, 331, 82)] + [fill(box(0, -228, 840, 26), STEEL)])
    shake = at(290, 420, tube("M10-60L30-130H56", RED, 9, 3),
               puff(circles((-28, -56, 26), (28, -56, 26), (0, -74, 32)), WHITE, 6), at(-6, -106, cherry(), scale=.55),
               solid(ellipse(0, 84, 44, 11), "#E4F8FF", 3),
               solid(polygon([(-54, -48), (54, -48), (24, 80), (-24, 80)], 12), PINK, 8, shine("M-30-26L-14 52")))
    rays = [at(0, 200, fill(polygon([(0, 0), (-50, -560), (50, -560)]), WHITE, .35), turn=a)
            for a in range(-88, 89, 22)]
    return (solid(WALL, WHITE, 16, stripes(RED, 96, 48, 90)) + window("#FFD970", STEEL, rays) + wings + snacks + sign
            + roof + cook(8)
            + counter("#55CFD0", STEEL, fill(box(0, 480, 760, 72), WHITE) + checks("#3B3F63", 36, -378, 444, 21, 2))
            + both_sides(shake) + menu_pizza(8))


def delivery_van():
    """The surprise card. The delivery boy moves between this and `van_front`."""
    boxes = "".join(at(x, y, solid(box(0, 0, 210, 42, 8), "#FFF3DC", 6, fill(box(0, 0, 60, 50), c)), turn=t)
                    for x, y, t,
                    c in ((-220, -330, 0, RED), (-210, -372, -2, GREEN), (-226, -414, 3, BLUE), (226, -330, 0, VIOLET),
                          (216, -372, 3, ORANGE)))
    sign = (tube("M0-300V-380", STEEL, 16)
            + at(0, -432, solid(circle(0, 0, 112), YELLOW, 10, glint(0, 0, 92)),
                 at(0, -2, question_mark("#8E4FD0"), scale=1.5)))
    confetti = [at(x, y, question_mark(c), turn=t, scale=.7)
                for x, y, t,
                c in ((-216, -100, -16, YELLOW), (216, -90, 14, PINK), (-236, 90, 10, WHITE), (238, 100, -12, GREEN))]
    return (boxes + sign + solid(box(0, 70, 760, 770, 110), "#2FC2B4", 18, fill(box(0, -290, 800, 60), "#FFF8EC"))
            + window("#A98AF0", "#FFF8EC", confetti) + awning((ORANGE, WHITE), -226, 340, 9, 50))


def van_front():
    wheel = (solid(circle(236, 446, 74), "#4A4A68", 8) + solid(circle(236, 446, 40), STEEL, 6)
             + fill(circle(236, 446, 12), "#7C8BA6"))
    panel = solid("M-380 290H380V400Q380 462 320 462H-320Q-380 462-380 400Z", RED, 12,
                  fill(box(0, 352, 780, 26), "#FFF8EC"))
    return (panel + both_sides(solid(box(384, 420, 70, 40, 20), STEEL, 6), wheel)
            + solid(box(0, 296, 790, 40, 20), "#FFF8EC", 8) + at(0, 410, at(0, -392, menu_pizza(9)), scale=.76))


SCREEN_Y = 30


def my_pizzeria():
    """Half painted. The room's picture and its film are shown in the window."""
    fresh_paint = fill("M-360-300H40q30 60-10 110t0 120t-20 130t10 150t-20 300H-360Z", "#FFE07A")
    roof = solid(polygon([(0, -520), (430, -250), (-430, -250)], 26), "#FF7A6B", 16,
                 [line(f"M-440 {y}" + "q34 44 68 0" * 13, "#E0574C", 5) for y in range(-460, -260, 48)])
    palette = at(0, -392, solid("M-96 0C-96-92 96-92 96-8C96 30 50 14 44 40C36 84-96 74-96 0Z", "#FFF3DC", 7),
                 [plump(circle(x, y, 17), c, 3, 4)
                  for x, y,
                  c in ((-56, -4, RED), (-26, -38, YELLOW), (18, -42, GREEN), (56, -18, BLUE), (-24, 30, VIOLET))])
    return (at(-290, -420, paint_roller(BLUE), turn=-28, scale=1.25)
            + at(296, -416, paint_brush(PINK), turn=30, scale=1.25) + solid(WALL, "#A5DDF5", 16, fresh_paint) + roof
            + palette)


def my_pizzeria_front():
    def tin(colour):
        return (solid(box(0, 0, 116, 116, 14), STEEL, 9, fill(box(0, 16, 130, 44), colour))
                + puff(drips(-60, 60, -66, -44, 5, 40, 26), colour, 5, width=5))

    return (tube(box(0, SCREEN_Y, SCREEN[0] + 8, SCREEN[1] + 8, 36), WHITE, 20, 6)
            + garland(-380, 380, -246, 16, 11, lambda i: at(0, 0, pennant(RAINBOW[i % 7]), scale=.9))
            + counter("#F2B877", WHITE, stripes("#DE9E5C", 74, 5)) + at(0, 424, armchair()) + at(-262, 452, tin(PINK))
            + at(262, 452, tin(GREEN)))


def card(name, body):
    picture(f"Select/Cards/{name}", CARD, body, density=.85)


for shop in (sweet, regular, crazy, halloween, unicorn, christmas, pirate, kawaii, american, delivery_van, my_pizzeria):
    card(shop.__name__, GROUND_SHADOW + shop())
card("delivery_van_front", van_front())
card("my_pizzeria_front", my_pizzeria_front())
picture("Select/screen_mask", SCREEN, fill(box(0, 0, *SCREEN, 32), WHITE), alone=True, density=.5)


def widget(colour, body):
    """The round picture of the play-next button."""
    disc = circle(0, 14, 118)
    badge = at(88, 98, solid(circle(0, 0, 36), GREEN, 4, outline=WHITE),
               fill(polygon([(-11, -19), (21, 0), (-11, 19)], 5), WHITE))
    window_and_sky = disc + box(0, -70, 300, 170)
    return (lift(fill(circle(0, 14, 130), WHITE)) + fill(disc, radial(lighter(colour, .5), colour))
            + line(disc, edge(colour), 4) + clip(window_and_sky, body) + badge)


WIDGETS = {"sweet": "#8FE0E8", "regular": "#FFC46B", "crazy": "#6FD8D0", "halloween": "#5FC8B8", "unicorn": "#A9DDFB",
           "christmass": "#7FB0F0", "pirate": "#7CD0F5", "kawaii": "#FFB7D2", "american": "#FFD970",
           "random": "#B9A0F5"}

for (name, colour), chef in zip(WIDGETS.items(), CAST):
    surprise = at(-98, -60, question_mark(YELLOW), turn=-18, scale=.75) if name == "random" else ""
    picture(f"PlayNext/{name}_widget", (300, 300),
            widget(colour, at(0, 34, chef.portrait(HAPPY), scale=.44)) + surprise)
picture("PlayNext/mypizzeria_widget", (300, 300),
        widget("#B9F0DA",
               at(0, 4, my_pizzeria(), at(0, SCREEN_Y, clip(box(0, 0, *SCREEN), finished_room())), my_pizzeria_front(),
                  scale=.23)))
