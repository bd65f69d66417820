"""The WallObjects category: windows, pictures and whatever else hangs on a wall."""
from carousel.shopfront import awning, sunny_window
from chefs.cast import CAST
from food.toppings import pirate, unicorn
from furniture.parts import *

item = category("wall")


def nail(y, half, drop):
    """The string that a frame hangs by."""
    return line(f"M{-half} {y + drop}L0 {y}L{half} {y + drop}", CORD, 4) + ball(0, y, 8, GOLD, 3)


def framed(shape, colour, thickness, *view):
    return clip(shape, view, line(shape, INK, thickness + 22, .12)) + rod(shape, colour, thickness)


@item(-200, -164, 200, 162)
def window():
    return slab(0, 146, 330, 24, CREAM) + sunny_window(290, 270, RED) + both_sides(ball(184, -148, 13, GOLD))


@item(-185, -150, 185, 174)
def night_window():
    pane = "M-96 120V-40a96 96 0 0 1 192 0V120Z"
    houses = [fill(polygon([(x - 30, 130), (x - 30, y), (x, y - 26), (x + 30, y), (x + 30, 130)]), "#2B2F66")
              + fill(box(x, y + 16, 14, 18, 3), YELLOW)
              for x, y in ((-62, 72), (0, 52), (62, 78))]
    stars = [fill(star(x, y, r), "#FFF3A8") for x, y, r in ((-56, -48, 12), (-34, -92, 8), (-44, 6, 8), (64, 14, 9))]
    shutter = part(box(146, 36, 70, 190, 10), TEAL,
                   line("".join(f"M124 {y}h44" for y in range(16, 120, 20)), edge(TEAL), 4),
                   fill(heart(146, -22, 16), CREAM))
    blooms = ([at(x, 124, leaf(42), turn=x / 2) for x in range(-96, 97, 32)]
              + [flower(x, 112, 19, c) for x, c in zip(range(-75, 76, 50), (RED, WHITE, PINK, RED))])
    return (both_sides(shutter)
            + framed(pane, CREAM, 16, fill(pane, linear("#35408F", "#8570CC")), stars, houses,
                     at(26, -56, unicorn.moon(), scale=.72))
            + "".join(blooms) + slab(0, 148, 240, 44, CLAY))


@item(-161, -506, 161, 4)
def door():
    pane = "M-62-196V-330a62 62 0 0 1 124 0V-196Z"
    street = (fill(pane, linear("#8FD6FA", "#E6F8FF")) + at(14, -340, cloud(WHITE, "#C5E6F8"), scale=.6)
              + fill(ellipse(0, -190, 110, 40), "#A8DE7C"))
    sign = at(0, -286, nail(0, 26, 28), slab(0, 44, 76, 42, CREAM), at(0, 38, tiny_face(.9)), turn=-5)
    return (part(box(0, -236, 256, 466, 14), CREAM) + part(box(0, -226, 208, 440, 8), RED, depth=10)
            + framed(pane, CREAM, 9, street) + sign + both_sides(slab(42, -78, 62, 92, darker(RED, .06)))
            + slab(0, -156, 70, 20, GOLD, r=6) + ball(82, -184, 14, GOLD) + slab(0, -10, 280, 20, STEEL)
            + awning((PINE, WHITE), -440, 156, 7, 62))


@item(-125, -153, 125, 218)
def cuckoo_clock():
    face = (ball(0, 26, 54, CREAM, 5) + specks(WALNUT, 3.5, *(polar(42, a, 0, 26) for a in range(0, 360, 30)))
            + line("M0-6V26L22 38", INK, 6) + specks(RED, 7, (0, 26)))
    bird = (fill("M-24-40V-70a24 24 0 0 1 48 0V-40Z", "#5A3420")
            + outlined(polygon([(16, -74), (42, -70), (18, -58)], 2), ORANGE, 3) + ball(2, -64, 21, YELLOW)
            + specks(INK, 3.5, (9, -70)) + line("M-10-62q6 10 14 2", edge(YELLOW), 3) + slab(0, -40, 64, 9, WALNUT))
    weights = "".join(line(f"M{x} 100V{y}", GOLD, 4) + part(ellipse(x, y, 13, 27), WALNUT, depth=4)
                      for x, y in ((-50, 176), (52, 150)))
    return (weights + rod("M0 100L8 176", OAK, 6) + at(9, 190, jolly_heart(RED), scale=.55)
            + part(polygon([(-82, 100), (-82, -54), (0, -130), (82, -54), (82, 100)], 6), OAK,
                   stripes(darker(OAK, .12), 28, 3))
            + rod("M-108-40L0-136L108-40", RED, 22) + slab(0, 102, 190, 20, RED) + face + bird
            + both_sides(flower(62, 76, 13, WHITE)))


@item(-133, -183, 133, 143)
def menu_board():
    dishes = (at(0, 30, pizza_slice([pepperoni()]), scale=.3), at(0, 0, burger(), scale=.56),
              at(0, 0, cupcake(), scale=.56))
    rows = [at(-66, y, food) + line(f"M-20 {y}" + "q6-10 12 0t12 0" * 2, WHITE, 4, .85)
            + lettering(i + 1, 52, y + 11, 32, WHITE) + at(84, y, coin(), scale=.34)
            for i, (y, food) in enumerate(zip((-74, 0, 74), dishes))]
    return nail(-172, 70, 44) + framed(box(0, 0, 236, 256, 12), OAK, 18, fill(box(0, 0, 240, 260), "#3C6A5E"), rows)


@item(-172, -157, 172, 126)
def sea_painting():
    sea = (fill(box(0, 0, 320, 220), linear("#9FDDFB", "#FFF2CF"))
           + at(92, -50, around(10, line("M0-30v-9", GOLD, 5)), ball(0, 0, 22, YELLOW, 3))
           + at(-92, -54, cloud(WHITE, "#C5E6F8"), scale=.55) + fill(box(0, 70, 320, 90), "#7FCDF5")
           + at(-22, 4, pirate.ship(), scale=1.1) + at(88, 42, pirate.whale(), scale=.56)
           + fill("M-160 62" + "q16-16 32 0t32 0" * 5 + "V120H-160Z", "#3F9FE6"))
    corners = [flower(x, y, 21, GOLD, RED) for x in (-148, 148) for y in (-100, 100)]
    return nail(-146, 80, 42) + framed(box(0, 0, 296, 200, 4), GOLD, 22, sea) + "".join(corners)


@item(-125, -168, 125, 151)
def portrait():
    oval = ellipse(0, 0, 96, 122)
    beads = "".join(ball(110 * math.sin(math.radians(a)), 136 * math.cos(math.radians(a)), 12, GOLD, 3)
                    for a in range(0, 360, 15))
    return (beads
            + framed(oval, GOLD, 14, fill(oval, radial("#C8F2E2", TEAL)), at(0, 22, CAST[1].portrait(YUMMY), scale=.34))
            + ribbon(0, -144, BERRY, .8))


@item(-190, -131, 190, 128)
def shelf():
    back = part("M-160-20V-84Q-100-80-64-104Q0-150 64-104Q100-80 160-84V-20Z", TEAL, fill(heart(0, -88, 22), CREAM),
                specks(CREAM, 6, (-60, -70), (60, -70), (-110, -58), (110, -58)))
    towel = part("M-26 36H26L34 124H-34Z", WHITE, gingham(RED, 22), depth=4)
    cups = [at(x - 6, 70, tube(circle(26, 0, 13), c, 6, 3), part("M-24-24H24V6Q24 26 0 26Q-24 26-24 6Z", c, depth=4),
               specks(WHITE, 4, (-10, -6), (8, -8), (0, 10)), turn=-62) for x, c in ((-92, YELLOW), (92, PINK))]
    return (back + part(box(0, 30, 320, 44, 14), TEAL) + towel + "".join(cups)
            + "".join(ball(x, 36, 7, GOLD, 3) for x in (-92, 0, 92))
            + part(polygon([(-164, -34), (164, -34), (184, -4), (-184, -4)], 6), lighter(OAK, .3), depth=2)
            + slab(0, 4, 372, 24, OAK))


@item(-169, -135, 169, 61)
def bookshelf():
    def book(x, height, colour, turn=0):
        return at(x, -10,
                  plump(box(0, -height / 2, 30, height, 5), colour, 5, 4,
                        line(f"M-15 {14 - height}h30M-15-14h30", CREAM, 4) + fill(star(0, -height / 2, 8), CREAM)),
                  turn=turn)

    owl = at(104, -56, both_sides(outlined(polygon([(10, -38), (34, -56), (34, -24)], 4), VIOLET, 4)),
             part(ellipse(0, 0, 40, 46), VIOLET, fill(ellipse(0, 26, 24, 24), CREAM)),
             both_sides(outlined(circle(16, -12, 15), WHITE, 3)), at(0, -12, bright_eyes(15, 6.5)),
             outlined(polygon([(-7, 0), (7, 0), (0, 13)], 2), ORANGE, 3))
    books = [book(*b)
             for b in ((-132, 112, RED), (-100, 96, YELLOW), (-68, 122, BLUE), (-36, 104, GREEN), (22, 104, PINK, -15))]
    return both_sides(rod("M116 10V52L86 12", IRON, 6)) + "".join(books) + owl + slab(0, 2, 330, 26, WALNUT)


@item(-146, -139, 146, 139)
def sun_mirror():
    rays = (around(10, part("M-26-84Q-16-124 0-142Q16-124 26-84Z", ORANGE, depth=5), start=18)
            + around(10, part("M-24-84Q-12-112 0-124Q12-112 24-84Z", YELLOW, depth=5)))
    glass = (fill(circle(0, 0, 90), linear("#EFFBFF", "#A8D8F5", to=(1, 1))) + shine("M-56 14L14-56", 18, .8)
             + shine("M-36 40L44-40", 7, .8))
    return rays + framed(circle(0, 0, 84), GOLD, 14, glass) + sparkle(40, 36, 16, WHITE)


@item(-128, -204, 137, 150)
def guitar():
    shape = "M0-50C56-50 66-10 52 18C46 34 84 56 82 98C78 166-78 166-82 98C-84 56-46 34-52 18C-66-10-56-50 0-50Z"
    frets = line("".join(f"M-14 {y}h28" for y in range(-150, -10, 22)), GOLD, 3)
    return at(0, 0,
              part(shape, ORANGE, shine("M-42-10q2-20 20-26", 6), flower(-46, 104, 16, WHITE),
                   flower(46, 104, 16, WHITE), depth=10),
              both_sides([ball(28, y, 7, CREAM, 3) for y in (-206, -184)]),
              part(box(0, -86, 28, 180, 4), WALNUT, frets, depth=3), slab(0, -194, 44, 56, ORANGE),
              outlined(circle(0, 26, 27), "#5A3420", 7, TEAL), slab(0, 94, 52, 16, WALNUT, r=5),
              line("M-8-200V92M0-208V92M8-200V92", CREAM, 2), turn=30)


@item(-162, -182, 162, 108)
def television():
    glass = box(-26, 0, 216, 160, 34)
    film = (fill(glass, "#BFE9FF") + at(-26, 56, rainbow(84, 13, (RED, ORANGE, YELLOW, GREEN, BLUE)))
            + fill(ellipse(-26, 92, 170, 44), "#8FD66A") + at(-26, 22, unicorn.unicorn(), scale=.78)
            + shine("M-116-36q2-24 26-28", 7, .8))
    return (both_sides(rod("M6-112L56-168", STEEL, 4), ball(58, -170, 9, RED, 3))
            + part("M-32-100C-30-132 30-132 32-100Z", IRON, depth=4) + part(box(0, 0, 316, 208, 34), ORANGE, depth=10)
            + framed(glass, CREAM, 8, film) + ball(120, -52, 17, TEAL) + ball(120, -8, 17, YELLOW)
            + line("M104 34h32M104 48h32M104 62h32", edge(ORANGE), 5))


@item(-196, -108, 196, 108)
def pinboard():
    def sheet(x, y, turn, pin, *drawing):
        return at(x, y, lift(fill(box(0, 0, 104, 118, 3), WHITE)), drawing, ball(0, -54, 8, pin, 3), turn=turn)

    house = (line("M-28 38V-2H28V38ZM-6 38V16H8V38", BLUE, 5) + line("M-36-2L0-34L36-2Z", RED, 5)
             + line("M-42 44q10-8 20 0t20 0t20 0t22 0", GREEN, 5))
    sun = around(9, line("M0-30v-11", ORANGE, 5)) + fill(circle(0, 0, 24), YELLOW) + at(0, -3, tiny_face(.55))
    cat = (line(circle(0, 8, 27) + "M-24-6L-26-32L-8-18M24-6L26-32L8-18M-20 14l-22-2M20 14l22-2M-7 18q7 7 14 0", VIOLET,
                4.5)
           + specks(VIOLET, 4, (-10, 4), (10, 4)))
    board = box(0, 0, 366, 190, 12)
    return (framed(board, BLUE, 14, fill(board, "#DDAA6C"), spots("#C68F52", 22, 2.5, 200))
            + sheet(-114, -6, -7, RED, house) + sheet(0, 14, 4, GREEN, at(0, 6, sun)) + sheet(114, -8, 8, YELLOW, cat))


@item(-209, -87, 209, 87)
def neon_sign():
    def neon(d, colour):
        return line(d, colour, 24, .22) + line(d, colour, 11) + line(d, lighter(colour, .8), 4)

    letters = ("M-56 34V-34C-12-38-12 6-56 4", "M-2-34V34", "M20-34H56L20 34H56", "M76-34H112L76 34H112",
               "M130 34L152-34L174 34M138 14H166")
    word = [neon(d, c) for d, c in zip(letters, (PINK, YELLOW, GREEN, BLUE, ORANGE))]
    slice_ = at(-128, 0, neon("M-44-32L0 56L44-32", YELLOW), neon("M-48-38Q0-64 48-38", ORANGE),
                neon(circles((-11, -18, 5), (13, -8, 5), (0, 18, 4)), RED), turn=10)
    return (part(box(0, 0, 410, 166, 44), "#3A3570") + "".join(word) + slice_
            + specks(STEEL, 5, (-178, -60), (178, -60), (-178, 60), (178, 60)))
