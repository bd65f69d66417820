"""The nine chefs and the delivery boy, in the order of their themes, and the three faces that each pulls."""
from chefs.props import *


def toque(colour=WHITE, band=None, inside=""):
    crown = circles((-112, -250, 76), (0, -296, 94), (112, -250, 76)) + box(0, -200, 250, 110)
    folds = line("M-66-268q2 34 20 56M66-268q-2 34-20 56", darker(colour, .22), 6)
    return (puff(crown, colour, 20, folds + inside)
            + solid("M-132-176Q0-204 132-176L138-98Q0-128-138-98Z", band or colour, 9))


def buttons(colour, xs, ys):
    return "".join(plump(circle(x, y, 12), colour, 3, 4) for x in xs for y in ys)


def apron(colour, inside=""):
    straps = both_sides(tube("M78 270L96 156", colour, 20, 6))
    return straps + solid("M-98 256H98Q104 360 150 400V500H-150V400Q-104 360-98 256Z", colour, 10, inside)


def sweet():
    """A grandmother under a cupcake."""
    skin, hair = "#A9683F", "#E9E4F2"
    sprinkles = [at(x * 1.5, y * .6 - 262, line("M-8 0H8", RAINBOW[i % 6], 8), turn=turn)
                 for i, (x, y, turn) in enumerate(scatter(20, 110, 4, 34))]
    icing = puff(circles((-112, -218, 50), (-40, -208, 50), (40, -208, 50), (112, -218, 50)) + ellipse(0, -262, 124, 54)
                 + ellipse(0, -306, 74, 42),
                 "#FFA9CB", 13, line("M-96-256Q0-226 100-268M-52-302Q4-282 58-308", "#F27FAE", 6) + "".join(sprinkles))
    case = solid("M-146-200H146L122-112Q0-136-122-112Z", "#7FD6E8", 8, stripes("#C9F2FA", 40, 16))

    def face(mood):
        curls = puff(circles(*(polar(138, a, 0, 4) + (40,) for a in (-72, -52, -30, -10, 10, 30, 52, 72))), hair, 9)
        glasses = (both_sides(fill(circle(62, 4, 50), WHITE, .14), tube(circle(62, 4, 50), "#FF6FA5", 6, 2.5))
                   + line("M-12-2q12-10 24 0", "#FF6FA5", 8))
        return (head(skin) + both_sides(plump(circle(158, 62, 13), WHITE, 3, 4))
                + features(mood, skin, hair, lashes=True, size=.92) + glasses + curls + case + icing
                + at(0, -358, cherry()))

    pearls = "".join(plump(circle(*polar(78, a, 0, 128), 12), WHITE, 3, 4) for a in range(117, 250, 18))
    clothes = (body("#FF8FBC", dots("#FFD3E5", 46, 8)) + neck(skin)
               + apron("#FFF8EC", at(0, 350, jolly_heart("#FF6F91"))) + pearls)
    behind = puff(circles(*(polar(160, a, 0, -6) + (48,) for a in (-112, -88, -62, 62, 88, 112))), hair)
    return Chef(skin, "#FF8FBC", WHITE, behind, clothes, face, lollipop(), build=1.05,
                relish=CHEEK, cheer=(CLAP, CLAP))


def regular():
    """The master of the house, with a fine moustache."""
    skin, hair = "#FBC69A", "#6E4026"

    def face(mood):
        moustache = both_sides(solid("M0 56C30 34 56 70 88 58Q104 50 104 34C132 70 84 112 30 92Q8 86 0 76Z", hair, 6,
                                     shine("M24 60q14-2 28 8", 5, .25)))
        sideburns = both_sides(solid("M128-112Q176-96 158-8L138 8Q120-50 128-112Z", hair, 6))
        return (head(skin) + sideburns + eye(mood, -1) + eye(mood, 1) + brows(mood, hair, 15)
                + at(0, 92, mouth(mood, teeth=False), scale=.88) + moustache + nose(skin, 1.55) + toque())

    clothes = (body(WHITE, line("M74 200Q84 330 78 500", "#B9C2D8", 5) + fill(box(0, 470, 420, 70), "#3FA356"))
               + buttons(GOLD, (-44, 44), (310, 380)) + neckerchief(RED))
    return Chef(skin, WHITE, WHITE, "", clothes, face, wooden_spoon(),
                greeting=THUMB_UP, cheer=(TA_DA, TA_DA))


def crazy():
    """An inventor who wears a colander."""
    skin, hair = "#FFDCC0", "#FF7E29"
    holes = fill("".join(circle(x, y, 7)
                         for y, xs in ((-224, (-36, 0, 36)), (-194, (-90, -54, -18, 18, 54, 90))) for x in xs),
                 "#7C8BA6")
    spring = line("M0-250c-36-6-36-24 0-24s36 14 0 10s-36-34 0-34s30 12 0 8V-316", "#7C8BA6", 7)
    bulb = (line("M-58-386l-18-10M58-386l18-10M-60-346h-22M60-346h22", GOLD, 8)
            + outlined(box(0, -322, 34, 26, 6), STEEL)
            + solid(circle(0, -366, 39), "#FFEE70", 6,
                    glint(0, -366, 26) + line("M-10-340l-4-26l14 10l14-10l-4 26", ORANGE, 4)))
    colander = (both_sides(tube("M140-134c60-26 66 26 8 20", STEEL, 9))
                + solid("M-144-120C-144-298 144-298 144-120Z", STEEL, 14, holes))
    goggles = (solid(box(0, -124, 310, 34, 16), "#8E4FD0", 5)
               + both_sides(solid(circle(50, -134, 42), GOLD, 5),
                            plump(circle(50, -134, 27), "#8FE8F0", 5, 4, shine("M38-130l16-18", 6, .9))))

    def face(mood):
        eyes = eye(mood, -1, "#35B6A8", size=1.2) + eye(mood, 1, "#6FCB4B", size=.88)
        teeth = both_sides(outlined(box(12, 92 if mood == HAPPY else 83, 20, 24, 5), WHITE, 3)) if mood != YUMMY else ""
        return (head(skin, LONG_HEAD) + freckles("#D98750") + eyes + at(0, 2, brows(mood, edge(hair), 11), turn=7)
                + at(0, 76, mouth(mood, teeth=False), scale=1.25) + teeth + nose(skin, 1.15) + spring + bulb + colander
                + goggles)

    tuft = polygon([(90, -170), (222, -206), (186, -140), (276, -126), (204, -78), (270, -24), (190, -14), (216, 56),
                    (110, 40)],
                   12)
    stains = [fill(blob(x, y, r, .3, 11, x), c)
              for x, y, r,
              c in ((-112, 340, 32, GREEN), (120, 410, 28, PINK), (-90, 440, 18, ORANGE), (104, 300, 15, BLUE))]
    coat = body("#F4FBFF",
                [stains, fill("M-58 140H58L36 500H-36Z", "#8E4FD0"),
                 both_sides(outlined("M58 140L104 220L76 240L92 262L38 360Z", WHITE, 5),
                            line("M38 360V500", "#9BA6C4"))])
    clothes = coat + neck(skin) + at(0, 204, bow("#8BE04A", dots("#FF5E9A", 30, 7, 90)), turn=-10)
    return Chef(skin, "#F4FBFF", "#8E4FD0",
                both_sides(solid(tuft, hair, 12, line("M150-130l50-4M150-60l56 18", lighter(hair), 7))), clothes, face,
                flask(), build=.88,
                greeting=VICTORY, relish=THUMB_UP, cheer=(TA_DA, STRONG))


def halloween():
    """A little vampire whose chef's hat is a pumpkin."""
    skin, hair, cape = "#E9DDF5", "#3A2F5C", "#5B3A9A"
    lobes = "".join(both_sides(solid(ellipse(x, -246, 66, ry), c, 9))
                    for x, ry, c in ((108, 76, "#F5821F"), (52, 90, "#FF9229")))
    hat = (tube("M0-326q-2-36 26-46", "#5E9E3A", 22, 6) + lobes
           + plump(ellipse(0, -246, 56, 94), "#FFA03A", 6, 5, outline="#E0701A")
           + at(0, -258, carved_face("#6A2E12"), scale=2.1)
           + solid("M-126-176Q0-196 126-176L132-108Q0-146-132-108Z", cape, 7))

    def face(mood):
        fringe = solid("M-156 0C-184-190 184-190 156 0Q136-50 124-84Q56-112 0-62Q-56-112-124-84Q-136-50-156 0Z", hair,
                       6)
        ears = both_sides(solid("M140-4Q176-10 208-34Q204 52 144 58Z", skin, 6))
        fangs = (both_sides(outlined(polygon([(14, 78), (34, 76), (25, 100)], 3), WHITE, 3))
                 if mood != YUMMY else outlined(polygon([(-30, 88), (-12, 93), (-24, 110)], 3), WHITE, 3))
        return (ears + head(skin, CHILD_HEAD, ears=False) + fringe + eye(mood, -1, "#A05AE0", size=1.08)
                + eye(mood, 1, "#A05AE0", size=1.08) + brows(mood, hair, 8) + at(0, 72, mouth(mood, teeth=False))
                + (fangs if mood != AMAZED else at(0, -7, fangs)) + nose(skin, .75) + at(0, 14, hat))

    collar = both_sides(solid("M0 170L130 170Q170 110 226 62Q110 60 0 110Z", "#E23E57", 8, outline="#3A2470"),
                        solid("M100 160Q220 190 250 500H100Z", cape))
    vest = [fill("M-64 130H64L0 330Z", WHITE),
            both_sides(outlined("M60 140L0 330V500H100Q110 300 60 140Z", "#FF8A24", 5))]
    clothes = body(cape, vest) + buttons(GOLD, (0,), (360, 420)) + at(0, 184, bat("#3A2F5C"), scale=1.15)
    return Chef(skin, cape, WHITE, collar, clothes, face,
                tube("M0 56V-90", ORANGE, 12) + at(0, -150, ghost(), scale=1.6), build=.86,
                greeting=TA_DA)


def unicorn():
    """A girl with rainbow hair and a golden horn."""
    skin, hair = "#D99A68", "#C79BFA"

    def streaks(d, colours, step):
        return "".join(at(step[0] * i, step[1] * i, line(d, colour, 21)) for i, colour in enumerate(colours))

    mane = "M0-176C130-186 206-110 200 10C196 80 250 110 234 190C224 240 190 250 150 250H0Z"
    behind = both_sides(solid(mane, hair, 10,
                              streaks("M130-150C200-40 140 40 166 110S170 230 176 330", (PINK, YELLOW, "#8FE6D0"),
                                      (21, -4))))
    horn = solid("M-38-168L-6-350Q0-364 6-350L38-168Z", GOLD, 9,
                 line("M-40-196L34-222M-30-244L26-266M-20-290L18-306", "#FFF2B8", 9))
    ears = both_sides(at(118, -176,
                         solid("M-36 30C-50-20-20-60 0-78C20-60 50-20 36 30Z", WHITE, 7,
                               fill("M-15 24C-24-6-10-28 0-42C10-28 24-6 15 24Z", "#FFB7D2")),
                         turn=24))
    flowers = "".join(at(x, y, blossom(c), scale=s)
                      for x, y, c,
                      s in ((-112, -138, "#8FE6D0", .7), (112, -138, "#8FE6D0", .7), (-60, -162, PINK, .8),
                            (60, -162, PINK, .8), (0, -168, WHITE, .85)))

    def face(mood):
        fringe = solid("M-164 20C-200-230 200-230 164 20Q150-70 62-104Q0-56-110-66Q-146-40-164 20Z", hair, 8,
                       streaks("M70-140Q0-76-160-86", (PINK, YELLOW, "#8FE6D0"), (-4, -21)))
        return (head(skin, CHILD_HEAD) + features(mood, skin, "#8A5AC8", "#8A5AC8", True, 1.1, .75, 7)
                + fill(star(108, 56, 12), "#FFF2B8") + fringe + ears + horn + flowers)

    clothes = (body("#8FE6D0") + neck(skin)
               + apron("#FFE6F4", at(0, 384, rainbow(66, 15), both_sides(at(48, 4, cloud(), scale=.55)))))
    return Chef(skin, "#8FE6D0", PINK, behind, clothes, face, wand(), build=.84,
                relish=CHEEK, cheer=(HIP, VICTORY))


def christmas():
    """A white-bearded grandfather in a stocking cap and a knitted jumper."""
    skin, red = "#FFCDB2", "#E5403F"
    cap = (solid("M-136-140C-130-300 0-372 110-326C190-292 222-230 222-180L176-176Q166-220 132-236Q146-190 136-140Z",
                 red, 16, shine("M-90-220Q-64-286-6-304", 10, .35))
           + puff(blob(206, -160, 42, .1, 10, 2), WHITE, 9)
           + puff(circles(*((x, -142 + x * x / 700, 40) for x in range(-126, 127, 42))), WHITE, 10)
           + at(-96, -146, holly(), turn=-18))

    def face(mood):
        beard = puff(circles(*(polar(124, a, 0, 50) + (48,) for a in range(92, 270, 22)), (0, 206, 50), (-50, 190, 44),
                             (50, 190, 44), (0, 130, 70))
                     + box(0, 120, 220, 90, 30),
                     WHITE, 14, line("M-70 170q6 22 26 28M70 170q-6 22-26 28M-8 206q8 18 20 16", "#C9D0E4", 5))
        moustache = both_sides(solid("M0 56C34 36 66 62 98 58C92 104 26 104 0 78Z", WHITE, 6))
        return (head(skin) + beard + eye(mood, -1, "#4D9BE0", size=.9) + eye(mood, 1, "#4D9BE0", size=.9)
                + brows(mood, "#A9B2CC", 23) + brows(mood, WHITE, 15) + at(0, 98, mouth(mood, teeth=False), scale=.92)
                + moustache + nose("#FFA896", 1.5) + cap)

    knit = [fill(box(0, 350, 420, 96), "#2F9455"), [at(x, 350, snowflake(), scale=.62) for x in (-120, -40, 40, 120)],
            [line("M-200 %d" % y + "l20-16l20 16" * 10, WHITE, 7) for y in (290, 428)]]
    return Chef(skin, red, WHITE, "", body(red, knit), face, candy_cane(), build=1.14,
                cheer=(HIP, HIP))


def pirate():
    """A red-haired captain with her parrot."""
    skin, hair, coat = "#EDB083", "#C9452A", "#2E5E9E"
    cutlery = (at(0, 0, line("M0 62V-40M-11-66v22q11 14 22 0v-22M0-66v26", WHITE, 7), turn=-52)
               + at(0, 0, line("M0 62V-40", WHITE, 7), fill(ellipse(0, -52, 14, 20), WHITE), turn=52))
    brim = ("M-246-130C-200-150-170-216-124-246C-80-340 80-340 124-246C170-216 200-150 246-130"
            "C190-84 110-150 0-146C-110-150-190-84-246-130Z")
    plume = solid("M96-256C110-350 190-384 244-360Q222-344 228-326Q200-322 202-300Q172-300 168-274Q130-276 96-256Z",
                  RED, 8, line("M104-262Q150-336 220-356", lighter(RED), 5))
    hat = (plume + solid(brim, "#3B3F63", 12, line(brim, GOLD, 26))
           + at(0, -226, cutlery, at(0, 0, themed_pizza(1), scale=.19)))

    def face(mood):
        patch = (line("M-140-84L150 34", "#2C2F4C", 9)
                 + solid("M26-22Q64-36 100-14C104 56 26 56 26-22Z", "#3B3F63", 5, fill(heart(63, 8, 15), PINK)))
        scarf = solid("M-154-40C-170-200 170-200 154-40Q120-104 0-100Q-120-104-154-40Z", "#35B6A8", 6,
                      dots(WHITE, 36, 5, 200))
        return (head(skin) + both_sides(tube(circle(162, 76, 22), GOLD, 7, 3)) + freckles("#B8683A")
                + eye(mood, -1, "#3F9A54", True) + brows(mood, edge(hair)) + patch + at(0, 74, mouth(mood))
                + nose(skin, .9) + scarf + hat)

    behind = both_sides(puff(circles((150, -70, 56), (180, 0, 52), (176, 76, 54), (164, 146, 50), (90, 110, 70)), hair,
                             12, line("M186-10q26 14 8 40M182 100q22 20-2 42", lighter(hair, .25), 6)))
    shirt = clip("M-76 130H76L60 500H-60Z", fill(BODY, WHITE), stripes(RED, 52, 25, 90))
    clothes = (body(coat,
                    [shirt, both_sides(tube("M78 140L62 500", GOLD, 10, 4)), outlined(box(0, 446, 420, 50), "#7A4A2A"),
                     tube(box(0, 446, 62, 52, 8), GOLD, 9, 4)])
               + neck(skin) + buttons(GOLD, (-104, 104), (300, 366)))
    return Chef(skin, coat, WHITE, behind, clothes, face, at(0, -62, parrot()), build=.94,
                greeting=SALUTE, relish=HIP, cheer=(HIP, STRONG))


def kawaii():
    """A small girl with pigtail buns and a hat that smiles."""
    skin, hair = "#FFE3C8", "#3C3048"
    ears = both_sides(at(66, -340, solid(ellipse(0, 0, 30, 62), WHITE, 7, fill(ellipse(0, 0, 13, 42), "#FFB7D2")),
                         turn=14))
    hat = at(0, -50, ears, toque(WHITE, "#FFB7D2", at(0, -256, tiny_face(2.3))), scale=.86)

    def face(mood):
        fringe = solid("M-166 70C-226-240 226-240 166 70Q140 30 134-52Q100-48 70-56L60-84L50-56"
                       "Q0-50-50-56L-60-84L-70-56Q-100-48-134-52Q-140 30-166 70Z",
                       hair, 6, shine("M-126-88Q-116-112-96-124", 9, .3))
        eyes = at(0, 10, eye(mood, -1, "#8A5238", True, 1.16), eye(mood, 1, "#8A5238", True, 1.16), scale=(1.05, 1))
        blush = both_sides(line("M92 70l5-10M105 70l5-10M118 68l5-10", "#F2607C", 3.5))
        return (head(skin, CHILD_HEAD, ears=False) + eyes + blush + at(0, 78, mouth(mood, teeth=False), scale=.7)
                + at(0, 28, nose(skin), scale=.55) + fringe + at(112, -92, strawberry(), turn=20, scale=.55) + hat)

    behind = (solid(box(0, 20, 330, 220, 70), hair)
              + both_sides(solid(circle(186, -96, 58), hair, 8, line("M168-124q40-4 44 36", "#6A5A7C", 6)),
                           at(172, -36, bow("#FF6F91"), turn=-30, scale=.55)))
    clothes = (body("#C9B2FA") + neck(skin) + apron("#D6F7E6", at(0, 372, rice_ball(), scale=1.15))
               + both_sides(solid("M0 180Q30 150 64 136Q108 156 96 196Q50 232 0 180Z", WHITE, 6))
               + at(0, 190, bow("#FF6F91"), scale=.6))
    return Chef(skin, "#C9B2FA", WHITE, behind, clothes, face, dumpling_skewer(), build=.84,
                greeting=VICTORY, cheer=(CHEEK, CHEEK))


def american():
    """A cowboy from the grill."""
    skin, hair, felt = "#8A5434", "#2E1F1C", "#E8B878"
    crown = solid("M-118-140C-124-250-100-320-56-318Q0-290 56-318C100-320 124-250 118-140Z", felt, 14,
                  [line("M0-292V-250", darker(felt, .2), 7), outlined(box(0, -182, 260, 50), "#2F62B8"),
                   [fill(star(x, -184, 17), WHITE) for x in (-84, -42, 0, 42, 84)]])
    brim = solid("M-262-196C-226-140-130-160 0-160C130-160 226-140 262-196C284-84 150-92 0-104C-150-92-284-84-262-196Z",
                 felt, 11)

    def face(mood):
        beard = clip(LONG_HEAD,
                     fill("M-150-120H-122C-128 40-104 84-66 84Q-50 56 0 60Q50 56 66 84"
                          "C104 84 128 40 122-120H150V170H-150Z",
                          hair),
                     fill(ellipse(0, 100, 58, 40), skin))
        return (head(skin, LONG_HEAD) + beard + line(LONG_HEAD, "#3E2418", 6) + eye(mood, -1) + eye(mood, 1)
                + brows(mood, hair, 13) + at(0, 82, mouth(mood), scale=.98)
                + at(0, 0, nose(skin, 1.25), scale=(1.15, 1)) + crown + brim)

    scarf = solid("M-92 142Q0 180 92 142Q74 226 0 276Q-74 226-92 142Z", "#2F62B8", 8,
                  [fill(star(x, y, 14), WHITE) for x, y in ((-48, 186), (0, 196), (48, 186), (0, 238))])
    clothes = body("#5B93DB") + apron(WHITE, stripes(RED, 56, 28)) + scarf
    return Chef(skin, "#5B93DB", RED, "", clothes, face, at(0, -98, burger(), scale=1.7),
                greeting=TIP_HAT, relish=HIP, cheer=(THUMB_UP, THUMB_UP))


BOY_SKIN, BOY_SHIRT, BOY_CAP = "#E5A672", "#FFC93C", "#22B3A6"


def delivery_boy():
    """He stands in for whichever chef the surprise card brings."""
    hair = "#5A3420"

    def face(mood):
        curls = puff(circles(*(polar(140, a, 0, 0) + (r,)
                               for a,
                               r in ((-76, 28), (-58, 34), (-36, 38), (-12, 40), (14, 38), (38, 36), (58, 34),
                                     (76, 28)))),
                     hair, 6)
        dome = solid("M-150-104C-160-300 160-300 150-104Q0-150-150-104Z", BOY_CAP, 14,
                     fill("M-78-120C-78-290 78-290 78-120Z", "#FFF8EC"))
        badge = at(0, -222, pizza_slice([pepperoni()]), turn=180, scale=.34)
        return (head(BOY_SKIN, CHILD_HEAD) + freckles("#B06A3A") + curls
                + features(mood, BOY_SKIN, hair, size=1.06, nose_size=.85) + solid(ellipse(0, -254, 20, 13), RED, 3)
                + dome + badge + solid("M-158-100Q0-176 158-100Q176-84 160-80Q0-122-160-80Q-176-84-158-100Z", RED, 7))

    collar = both_sides(solid("M0 190L56 134L96 152L60 222Z", BOY_CAP, 5))
    clothes = (body(BOY_SHIRT, [fill(box(0, 350, 420, 44), WHITE), fill(box(0, 350, 420, 22), RED)]) + neck(BOY_SKIN)
               + collar + buttons(WHITE, (0,), (232, 280)))
    return Chef(BOY_SKIN, BOY_SHIRT, BOY_CAP, "", clothes, face, at(0, -20, pizza_slice([pepperoni()])),
                relish=THUMB_UP, cheer=(STRONG, STRONG))


CAST = (sweet(), regular(), crazy(), halloween(), unicorn(), christmas(), pirate(), kawaii(), american(),
        delivery_boy())

FEELINGS = {
    HAPPY: "",
    YUMMY: "".join(at(x, y, jolly_heart("#FF6F91"), turn=turn, scale=s)
                   for x, y, turn, s in ((286, 30, 16, .8), (326, -66, 24, .5), (-300, -70, -18, .6))),
    AMAZED: sparkle(-300, -60, 36) + sparkle(310, -50, 30) + sparkle(-286, -270, 26) + sparkle(300, -280, 34),
}


def snack(theme):
    toppings, _, cheese = MENU[theme]
    return at(0, -22, pizza_slice(list(toppings), cheese, bitten=True), turn=14)


for theme, chef in enumerate(CAST):
    for mood in MOODS:
        picture(f"Themes/{theme}/chef-{mood:02}", (760, 900),
                at(0, -20, chef.posed(mood, snack(theme)), FEELINGS[mood]))
