"""The Character category: the chefs on their own two feet, their guests and their pets."""
from chefs.cast import CAST, snack
from furniture.parts import *
from shell import splash

item = category("character")

GROWN_UP, CHILD = .46, .4
"""The scales at which the figures of `chefs` fit the room."""


def legs(colour, shoes, hem=""):
    """From the hips to the floor, which is 690 below the middle of the head."""
    leg = solid(box(76, 520, 116, 240, 30), colour, 14, hem)
    shoe = solid("M14 684V640Q20 604 76 604Q170 604 178 684Z", shoes, 10, shine("M96 626q30 4 44 22", 9, .4))
    return both_sides(leg, shoe, solid(box(96, 682, 176, 22, 11), CREAM, 4))


def trousers(colour, buckle=GOLD):
    belt = solid(box(0, 436, 392, 40, 16), darker(colour, .25), 5) + solid(box(0, 436, 64, 50, 12), buckle, 5)
    return solid("M-188 430H188Q186 520 120 530H-120Q-186 520-188 430Z", colour, 14) + belt


def skirt(colour, *pattern):
    return solid("M-188 424H188Q226 480 236 548" + "a47.2 26 0 0 1-94.4 0" * 5 + "Q-226 480-188 424Z", colour, 14,
                 pattern)


def standing(chef, lower, waist, mood=HAPPY, treat=""):
    """A figure's upper half set on `lower` (legs) and `waist` (trousers or a skirt)."""
    upper = clip(box(0, -60, 1000, 1000), chef.posed(mood, treat))
    return at(0, 692, ground(260)) + lower + upper + at(0, 0, waist, scale=(chef.build, 1))


def in_trousers(chef, colour, shoes, **pose):
    return standing(chef, legs(colour, shoes), trousers(colour), **pose)


def in_skirt(chef, colour, pattern, tights, shoes, **pose):
    return standing(chef, legs(tights, shoes), skirt(colour, pattern), **pose)


@item(-335, -397, 345, 714, GROWN_UP)
def chef():
    return in_trousers(CAST[1], "#56608A", WALNUT)


@item(-360, -412, 276, 714, GROWN_UP)
def grandmother():
    return in_skirt(CAST[0], PINK, dots("#FFD3E5", 46, 8, 600), CREAM, VIOLET, mood=YUMMY, treat=snack(0))


@item(-378, -410, 356, 714, GROWN_UP)
def inventor():
    return in_trousers(CAST[2], VIOLET, ORANGE, mood=AMAZED)


@item(-345, -377, 378, 714, GROWN_UP)
def vampire():
    cape = solid("M-214 300H214L290 590" + "q-58-50-116 0" * 5 + "Z", "#4B2C86", 14)
    return cape + in_trousers(CAST[3], "#3C3358", ORANGE)


@item(-357, -361, 345, 714, CHILD)
def unicorn_girl():
    return in_skirt(CAST[4], "#D9B8FF", [at(x, 500, sparkle(0, 0, 26, WHITE)) for x in range(-160, 161, 80)], WHITE,
                    PINK)


@item(-326, -383, 345, 714, GROWN_UP)
def pirate():
    return in_trousers(CAST[6], "#B8452F", "#4A4458")


@item(-270, -399, 270, 714, CHILD)
def little_cook():
    return in_skirt(CAST[7], MINT, stripes(WHITE, 60, 22), "#FFD3E5", RED, mood=AMAZED)


@item(-360, -327, 318, 714, GROWN_UP)
def cowboy():
    return in_trousers(CAST[8], "#4F83CF", WALNUT, mood=YUMMY, treat=snack(1))


@item(-362, -271, 345, 714, CHILD)
def delivery_boy():
    return in_trousers(CAST[9], "#4F83CF", RED)


@item(-469, -373, 345, 714, CHILD)
def birthday_girl():
    skin, hair = "#8F5734", "#3A2420"
    hat = at(20, -150, solid(polygon([(-76, 0), (0, -190), (76, 0)], 14), TEAL, 10, stripes(YELLOW, 50, 20, 60)),
             puff(scalloped(0, -190, 24, 7), PINK, 5), turn=10)

    def face(mood):
        fringe = puff(circles(*(polar(138, a, 0, 4) + (40,) for a in range(-72, 73, 24))), hair, 6)
        return head(skin, CHILD_HEAD) + features(mood, skin, hair, lashes=True, size=1.08, nose_size=.85) + fringe + hat

    bunches = both_sides(puff(scalloped(176, -110, 74, 9), hair), solid(circle(130, -96, 34), YELLOW, 5))
    clothes = (body(ORANGE, dots(CREAM, 70, 13)) + neck(skin)
               + both_sides(solid("M0 186Q30 250 86 214Q108 170 60 138Z", WHITE, 6)))
    balloon = (line("M0 50Q-30-140-40-330", CORD, 7)
               + at(-40, -420, solid(heart(0, 0, 116), BERRY, 16, shine("M-78-26q4-40 40-42", 14))))
    return in_skirt(Chef(skin, ORANGE, WHITE, bunches, clothes, face, balloon), ORANGE, dots(CREAM, 70, 13, 600), skin,
                    TEAL)


@item(-145, -419, 203, 13)
def robot_waiter():
    tin = "#A9CBEA"
    screen = (outlined(box(0, -304, 112, 76, 22), NAVY) + both_sides(line("M14-310q12-18 24 0", "#8CF5E0", 7))
              + line("M-18-292q18 18 36 0", "#8CF5E0", 6))
    panel = (outlined(box(0, -144, 92, 62, 12), CREAM, 4) + outlined(heart(-18, -146, 17), RED, 3)
             + specks(GREEN, 7, (24, -157)) + specks(ORANGE, 7, (24, -133)))
    tray = at(138, -262, dish(62, STEEL), at(0, -24, themed_pizza(1), scale=(.25, .11)), steam(-50, -18, 18))
    return (ground(100) + rod("M0-90V-50", IRON, 24) + wheel(0, -42, 40, YELLOW)
            + part("M-52-46C-52-108 52-108 52-46Z", RED)
            + rod("M66-190Q140-186 138-252M-66-190Q-122-170-116-126", STEEL, 15)
            + rod("M-132-98a18 18 0 1 1 32 0", RED, 10) + tray + rod("M0-250V-210", IRON, 26)
            + slab(0, -160, 146, 140, tin, r=30) + panel + at(0, -222, bow(RED), scale=.44)
            + rod("M0-360V-394", IRON, 5) + ball(0, -402, 14, YELLOW) + both_sides(slab(80, -304, 24, 48, RED))
            + slab(0, -304, 152, 116, tin, r=34) + screen)


@item(-110, -359, 102, 13)
def baby():
    skin = "#F6C9A0"
    face = at(0, -282, head(skin, CHILD_HEAD), features(HAPPY, skin, "#C98644", size=1.12, nose_size=.8),
              tube("M0-136C-50-170 0-220 30-190C44-170 20-160 12-172", "#C98644", 14), scale=.36)
    spoon = rod("M-78-236L-92-282", STEEL, 5) + plump(ellipse(-96, -294, 11, 16), STEEL, 3, 4)
    return (ground(104) + rod("M-66-60H66", OAK, 10) + both_sides(rod("M50-150L80-12", OAK, 16))
            + slab(0, -216, 132, 150, TEAL, r=40) + slab(0, -142, 140, 24, TEAL)
            + both_sides(rod("M24-156L30-116", YELLOW, 24), part(ellipse(34, -100, 20, 15), WHITE, depth=4))
            + both_sides(rod("M30-216Q64-200 76-232", YELLOW, 19)) + spoon + both_sides(ball(77, -238, 13, skin))
            + part(box(0, -196, 84, 84, 28), YELLOW)
            + part("M-32-238H32C40-184-40-184-32-238Z", WHITE, fill(heart(0, -214, 9), RED), depth=3) + face
            + slab(0, -170, 186, 24, CREAM) + part("M26-204H78Q76-182 52-182Q28-182 26-204Z", PINK, depth=4))


@item(-214, -195, 216, 388, .44)
def kitten():
    paws = both_sides(splash.fur(ellipse(104, 296, 50, 56)), splash.paw(124, 338), splash.limb("M46 230V320", 50),
                      splash.paw(46, 340))
    return at(0, 368, ground(220)) + splash.sitting(tilt=-7, meow=.5) + paws


@item(-102, -222, 133, 13)
def puppy():
    coat, patch = "#FFF1DA", "#B9763F"
    ears = both_sides(part("M40-44C84-58 104 10 84 40C62 52 50 10 40-44Z", patch))
    muzzle = (outlined("M-11 34V48a11 11 0 0 0 22 0V34Z", TONGUE, 3)
              + line("M-24 28q12 16 24 0q12 16 24 0M0 16v12", INK, 4) + fill(ellipse(0, 14, 14, 10), INK)
              + specks(WHITE, 3, (-4, 11)))
    face = (part(ellipse(0, 0, 66, 56), coat, fill(ellipse(28, -12, 23, 26), "#E0A96D")) + ears
            + at(0, -10, bright_eyes(26)) + muzzle)
    paws = both_sides(part(ellipse(52, -34, 26, 30), coat), part(ellipse(66, -12, 23, 13), coat, depth=3))
    return (ground(104) + rod("M56-40Q112-50 106-108", patch, 16) + line("M126-104q8 14 2 30", edge(patch), 3) + paws
            + part("M-36-130Q-62-70-48-10H48Q62-70 36-130Z", coat, specks("#E0A96D", 20, (-46, -72)))
            + both_sides(line("M4-62V-20", edge(coat), 4),
                         part(ellipse(24, -13, 22, 14), coat, line("M18-12v12M30-12v12", edge(coat), 3), depth=3))
            + part("M-44-118H44L0-66Z", RED, spots(WHITE, 18, 3, 130)) + at(0, -162, face, turn=8))
