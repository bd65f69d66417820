"""The parts of the delivery boy's skeleton. Each is drawn round the joint that it turns about."""
from chefs.cast import CAST
from chefs.props import *

BOY, CARDBOARD = CAST[9], "#FFF0D4"


def part(name, size, body):
    picture(f"Select/DeliveryBoy/{name}", size, body, density=.7)


arms = both_sides(arm(BOY.sleeve, BOY.cuff, (270, 260), (240, 380), ""))
part("body", (660, 800), at(0, -130, arms, BOY.clothes))
for name, mood in (("head", HAPPY), ("head_laughing", YUMMY), ("head_amazed", AMAZED)):
    part(name, (400, 820), at(0, -120, BOY.face(mood)))

# The box turns about the hinge of its lid.
TOP = polygon([(-190, 0), (190, 0), (232, 96), (-232, 96)], 8)
part("box", (600, 320), [solid(TOP, "#E8C48E", 0), at(0, 48, themed_pizza(1), scale=(.92, .22)),
                         solid(box(0, 120, 468, 50, 8), CARDBOARD, 7, stripes(RED, 52, 26, 20)),
                         both_sides(at(244, 112, fist(BOY.skin), scale=(-1, 1)))])
part("lid_closed", (500, 240),
     [solid(TOP, CARDBOARD, 0),
      at(0, 48, solid(circle(0, 0, 96), RED, 0), at(0, -4, question_mark(WHITE, RED), scale=1.35), scale=(1.2, .42))])
part("lid_open", (460, 320),
     solid(polygon([(-190, 0), (-206, -140), (206, -140), (190, 0)], 10), CARDBOARD, 9,
           [at(x, -70, jolly_star(c), scale=s) for x, c, s in ((-110, BLUE, .6), (0, YELLOW, .95), (110, PINK, .6))]))

# One topping of each theme leaps out of the box, from either of two sets.
for theme, (toppings, _, _) in enumerate(MENU[:9]):
    for number, topping in ((1, toppings[0]), (2, toppings[1])):
        bubble = fill(circle(0, 0, 70), WHITE, .92) + line(circle(0, 0, 70), "#FFD45C", 7)
        part(f"topping_{theme + 1}_{number}", (160, 160), bubble + at(0, 0, topping, scale=1.05))
