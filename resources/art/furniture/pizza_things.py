"""The Pizza category: the tools of the trade, and pizzas to serve."""
from carousel.shopfront import awning
from food import pantry
from furniture.parts import *

item = category("pizza")
CARDBOARD = "#F3D7A4"


def lying(pie, y, r):
    """A pizza of radius `r`, seen from the front and a little from above."""
    return plump(ellipse(0, y + r * .1, r, r * .5), darker(CRUST, .08), 2, 4) + at(0, y, pie, scale=(r / 200, r / 400))


def badge(x, y, r, colour=CREAM):
    return (outlined(circle(x, y, r), colour, 4)
            + at(x, y - r * .56, pizza_slice([pepperoni()]), turn=180, scale=r / 160))


@item(-218, -472, 218, 20)
def oven():
    brick, mouth = "#E88A62", "M-104-176V-216C-104-336 104-336 104-216V-176Z"
    mortar = bricks("#C9694A", 56, 32, 480, 4)
    logs = [at(x, y, ball(0, 0, 19, OAK), line(spiral(11, 1.5), WALNUT, 2.5))
            for x, y in ((-60, -28), (-20, -28), (20, -28), (60, -28), (-40, -62), (0, -62), (40, -62))]
    return (ground(224) + part(box(0, -410, 76, 90, 4), brick, mortar) + slab(0, -456, 100, 24, CREAM)
            + part("M-186-170C-196-460 196-460 186-170Z", brick, mortar, shine("M-152-262q18-62 74-92", 9, .4),
                   depth=16)
            + fill(mouth, radial("#F58A34", "#6A2C1E", centre=(.5, 1), r=1)) + flame(-56, -190, .8)
            + flame(58, -190, .85) + flame(0, -196, 1.05) + tube(mouth, CREAM, 26) + dashed(mouth, "#D9B488", 26, 4, 34)
            + part(box(0, -82, 384, 156, 10), "#D8D2CC", bricks("#B4ABA6", 76, 40, 240, 4), depth=12)
            + outlined("M-92-6V-50C-92-140 92-140 92-50V-6Z", "#5F4238") + "".join(logs) + slab(0, -164, 424, 32, CREAM)
            + lying(themed_pizza(1), -194, 62))


@item(-223, -320, 204, 19)
def scooter():
    rear = part("M-186-62C-196-150-110-160-30-150L-14-88H56L62-52H-176Z", TEAL, shine("M-160-104q12-26 46-30", 7),
                depth=10)
    shield = part("M40-52C90-80 84-160 78-228H112C132-170 140-110 112-70L84-52Z", TEAL)
    return (ground(210) + wheel(-116, -48, 44) + rod("M116-130L144-48", STEEL, 10) + wheel(144, -48, 44) + rear + shield
            + part("M92-66C92-126 186-128 198-72Q146-96 92-66Z", CREAM, depth=4) + slab(14, -60, 110, 16, CREAM)
            + slab(-50, -162, 106, 30, WALNUT, r=15) + rod("M96-226L92-256L54-262", STEEL, 10)
            + rod("M62-261L40-264", WALNUT, 14) + rod("M86-262L76-296", STEEL, 3) + ball(74, -304, 13, SKY)
            + slab(106, -242, 44, 40, TEAL, r=16) + part(ellipse(130, -242, 12, 20), YELLOW, depth=3)
            + slab(-156, -204, 116, 108, RED) + slab(-156, -258, 126, 20, CREAM) + badge(-156, -198, 36))


@item(-185, -471, 212, 18)
def cart():
    return (ground(190) + both_sides(rod("M132-190V-390", CREAM, 11)) + awning((RED, WHITE), -378, 178, 7, 70)
            + ball(0, -456, 12, GOLD) + rod("M150-150L200-172", WALNUT, 12) + rod("M122-70V-10", WALNUT, 15)
            + part(box(0, -122, 304, 124, 14), GREEN, stripes(darker(GREEN, .1), 38, 4))
            + at(-62, 0, lying(themed_pizza(1), -224, 60)) + at(66, 0, lying(pizza([olive(), tomato()]), -224, 54))
            + slab(0, -188, 334, 24, OAK) + badge(52, -120, 44)
            + at(-76, -64, around(8, rod("M0 0V-52", CREAM, 5)), rod(circle(0, 0, 54), RED, 11), ball(0, 0, 14, GOLD)))


@item(-135, -449, 135, 15)
def boxes():
    def carton(i, x):
        side = [checks((RED, PINE)[i % 2], 11, -110, 0, 20, 2), line("M-110-9H110", darker(CARDBOARD, .2), 3)]
        lid = part(polygon([(-92, -96), (92, -96), (110, -20), (-110, -20)], 6), lighter(CARDBOARD), depth=2)
        return at(x, -26 - 44 * i, lid, part(box(0, 0, 220, 42, 6), CARDBOARD, side, depth=5))

    open_lid = part(box(0, -352, 184, 150, 8), CARDBOARD, line(box(0, -352, 156, 122, 8), PINE, 4),
                    lettering("PIZZA", 0, -308, 36, RED), badge(0, -374, 30))
    return (ground(138) + "".join(carton(i, x) for i, x in enumerate((0, 14, -10, 10))) + at(0, -18, open_lid)
            + carton(4, 0) + lying(themed_pizza(1), -264, 72))


@item(-142, -393, 183, 13)
def mascot():
    toppings = [at(x, y, t, scale=s)
                for x, y, t, s in ((-62, -300, pepperoni(), .5), (66, -296, basil(), .5), (26, -170, pepperoni(), .46),
                                   (-22, -150, olive(), .5), (0, -106, mushroom(), .36))]
    return (ground(96)
            + both_sides(rod("M18-120Q40-80 36-26", CRUST, 13), part("M18-4V-22Q44-48 78-18L80-4Z", RED, depth=4))
            + rod("M70-220Q132-220 142-280M-66-214Q-130-196-96-150", CRUST, 13)
            + at(144, -292, open_hand(WHITE), turn=12, scale=.55) + ball(-90, -146, 18, WHITE)
            + part(polygon([(-122, -336), (122, -336), (0, -52)], 18), CHEESE,
                   line("M-116-318Q0-356 116-318", SAUCE, 20), toppings, depth=11)
            + rod("M-116-346Q0-388 116-346", CRUST, 40) + shine("M-106-356q30-12 62-16", 7) + happy_face(0, -262, 1.25))


@item(-198, -277, 198, 19)
def dough_table():
    pin = at(58, -226, rod("M-74 0H74", WALNUT, 9), slab(0, 0, 104, 28, OAK), turn=-8)
    top = polygon([(-164, -246), (164, -246), (192, -196), (-192, -196)], 8)
    return (ground(200) + at(-62, -114, pantry.flour_bag(), scale=.46)
            + at(66, -96, [at(x, y, tomato(), scale=.44) for x, y in ((-34, -14), (0, -20), (34, -14))],
                 slab(0, 14, 116, 40, OAK, r=5))
            + slab(0, -54, 320, 18, STEEL) + both_sides(rod("M160-180V-12", STEEL, 18)) + slab(0, -186, 388, 28, STEEL)
            + part(top, "#E8EEF8", depth=2) + fill(ellipse(-60, -220, 90, 17), WHITE)
            + part("M-128-218C-130-292-22-292-24-218Q-76-202-128-218Z", "#FBE6BC", shine("M-108-244q6-14 22-18", 6, .8))
            + at(-76, -238, tiny_face(.8)) + pin)


@item(-128, -128, 128, 128)
def clock():
    hours = [at(*polar(128, 30 * i), olive() if i % 3 else pepperoni(), scale=.62 if i % 3 == 0 else .46)
             for i in range(12)]
    face = (plump(circle(0, 0, 200), CRUST, 12, 8, glint(0, 0, 185, 9))
            + outlined(blob(0, 0, 170, .02, 12, 2), SAUCE, 4) + outlined(blob(0, 0, 158, .02, 13, 5), CHEESE, 4))
    fork = at(0, 0, rod("M0 0V-60M-15-96V-70Q0-50 15-70V-96M0-60V-96", IRON, 7), turn=50)
    spoon = at(0, 0, rod("M0 0V-40", IRON, 8), part(ellipse(0, -56, 16, 22), IRON, depth=3), turn=-60)
    return at(0, 0, face, hours, fork, spoon, ball(0, 0, 17, LEAF), scale=.62)


@item(-109, -188, 143, 167)
def peel():
    paddle = part("M-16-60C-20-30-92-40-92 30V110Q-92 150-50 150H50Q92 150 92 110V30"
                  "C92-40 20-30 16-60V-190a16 16 0 0 0-32 0Z",
                  OAK, specks(WALNUT, 6, (0, -186)))
    return at(0, 0, paddle, ribbon(0, -84, PINE, .7), at(0, 58, pizza([tomato(), basil(), mushroom()]), scale=.4),
              turn=-28)


@item(-83, -135, 83, 10, SMALL)
def on_a_stand():
    return (ground(54) + part(ellipse(0, -9, 36, 8), STEEL, depth=2) + rod("M0-30V-12", STEEL, 10)
            + plump(ellipse(0, -54, 80, 38), STEEL, 3, 4) + lying(themed_pizza(1), -64, 70) + steam(-98, -26, 0, 26))


@item(-89, -126, 83, 12, SMALL)
def slice_and_drink():
    slice_ = at(40, -50, pizza_slice([pepperoni(), olive()]), turn=-98, scale=(.4, .5))
    cup = (tube("M48-70L52-112L68-120", BLUE, 4, 2.5)
           + part(polygon([(26, -84), (70, -84), (63, -26), (33, -26)], 4), RED, fill(star(48, -56, 12), WHITE),
                  depth=4)
           + slab(48, -86, 52, 10, WHITE, r=5))
    return ground(80) + dish(80, SKY) + cup + at(-18, 14, slice_)


@item(-85, -117, 85, 12, SMALL)
def sweetheart():
    toppings = ([at(x, y, pepperoni(), scale=.24) for x, y in ((-30, -22), (30, -22), (0, 26))]
                + [at(x, 4, basil(), turn=x * 3, scale=.18) for x in (-22, 22)] + [at(0, -4, olive(), scale=.24)])
    pie = part(heart(0, 0, 74), CRUST, depth=4) + at(0, -2, outlined(heart(0, 0, 60), CHEESE, 5, SAUCE), toppings)
    return (ground(80) + dish(82) + at(0, -42, plump(heart(0, 8, 74), darker(CRUST), 0, 5), pie, scale=(.92, .56))
            + steam(-80, -14, 14))


@item(-65, -137, 65, 10, SMALL)
def funny_face():
    eyes = both_sides(at(56, -44, plump(circle(0, 0, 40), WHITE, 4), at(-4, 4, olive(), scale=.8)))
    pie = (pizza([""]) + eyes + at(0, 18, tomato(), scale=.56) + tube("M-84 48Q0 150 84 48", RED, 22)
           + "".join(at(*polar(126, a), basil(), turn=a, scale=.66) for a in (-24, 0, 24)))
    return (ground(56) + both_sides(rod("M20-30L36-6", WALNUT, 7)) + plump(circle(0, -72, 62), OAK, 3, 4)
            + at(0, -72, pie, scale=.28) + slab(0, -12, 84, 11, WALNUT, r=5))


@item(-70, -125, 70, 10, SMALL)
def sauce_pot():
    label = outlined(circle(0, -29, 19), CREAM, 2.5) + at(0, -29, tomato(), scale=.28)
    sauce = fill(ellipse(0, -66, 44, 12), SAUCE) + line("M-26-66q8-6 18-2M-8-61q12 2 20-3", "#FF8F70", 3)
    return (ground(60) + both_sides(rod("M44-54H62V-42H44", IRON, 4))
            + part("M-50-66H50V-22Q50-3 30-3H-30Q-50-3-50-22Z", BLUE, label, shine("M-38-44v18", 4))
            + plump(ellipse(0, -67, 52, 17), lighter(BLUE, .5), 0, 4, outline=edge(BLUE)) + sauce
            + rod("M22-68L46-116", OAK, 7) + steam(-88, -24, 0))


@item(-82, -119, 86, 12, SMALL)
def cheese_and_grater():
    holes = line("".join(f"M{x - 3} {y}q3 4 6 0" for y in range(-80, -20, 13) for x in (-42, -30, -18)), IRON, 2.5)
    cheese = (plump(polygon([(-2, -46), (48, -70), (76, -46)], 4), lighter(CHEESE), 0, 4, outline=edge(CHEESE))
              + plump(box(37, -29, 78, 36, 4), CHEESE, 3, 4,
                      fill(circles((16, -32, 7), (42, -20, 6), (60, -36, 6)), "#EDAA2E")))
    return (ground(84) + slab(4, -9, 156, 13, OAK, r=6) + rod("M-44-92V-110H-16V-92", RED, 6)
            + part(polygon([(-50, -94), (-10, -94), (0, -14), (-60, -14)], 5), STEEL, holes, depth=4) + cheese)
