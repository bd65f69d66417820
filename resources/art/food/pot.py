"""The pot's ingredients: how each waits beside the pot, its silhouette over it, and how it looks inside."""
from kit import *

from food import pantry, produce
from food.shapes import *

THUMB, IN_POT, POT_RADIUS = (280, 280), (560, 560), 268


def declare(name, **pictures):
    for key, body in pictures.items():
        picture(f"Ingredients/{name}/{key.replace('_', '-')}", IN_POT if key.startswith("in_pot") else THUMB, body)


def strewn(pieces, count, scale, seed, radius=205):
    spots = scatter(count, radius, seed, 135 * scale)
    return lift([at(x, y, pieces[i % len(pieces)], turn=turn, scale=scale) for i, (x, y, turn) in enumerate(spots)])


# Things that are tipped out of a little bowl. The bowl is in two layers, so that its heap can slide out between them.

BOWL_FRONT = "M-112 0C-100 34 100 34 112 0C112 56 78 84 46 90V96H-46V90C-78 84-112 56-112 0Z"


def bowl_back(colour):
    return drop(fill(BOWL_FRONT, colour)) + outlined(ellipse(0, 0, 112, 30), darker(colour, .2), 5, edge(colour))


def bowl_front(colour, emblem):
    rim = line("M-112 4C-100 38 100 38 112 4", WHITE, 12, .8)
    return plump(BOWL_FRONT, colour, 9, 5, rim + shine("M-92 38Q-84 58-68 68", 7)) + outlined(ellipse(0, 58, 44, 33), WHITE, 3, edge(colour)) + at(0, 58, emblem)


def heap(pieces):
    places = ((-34, -48, -20), (32, -50, 25), (-66, -12, -50), (66, -12, 40), (0, -14, 6))
    return "".join(at(x, y, pieces[i % len(pieces)], turn=turn, scale=.72) for i, (x, y, turn) in enumerate(places))


def bowl_of(name, colour, emblem, pieces, count, scale, seed, contents=None):
    back, front, contents = bowl_back(colour), bowl_front(colour, emblem), contents or heap(pieces)
    declare(name, thumb=back, front=front, heap=contents, in_pot=strewn(pieces, count, scale, seed),
            silhouette=silhouette(fill(ellipse(0, 0, 112, 30), WHITE), contents, front))


def under_whole(whole, piece):
    """Slices that look alike are named by the whole vegetable, which lies behind them."""
    return whole + "".join(at(x, 4 - abs(x) / 6, piece, scale=.52, turn=x) for x in (-78, 78, -40, 40, 0))


def emblem(whole, scale=.2):
    return at(0, 0, whole, scale=scale)


TEAL, SKY, SUN, ROSE, LIME = "#55CBC4", "#6DBDF7", "#FFD154", "#FF9EBE", "#9BD864"
MARSHMALLOWS = [produce.marshmallow(colour) for colour in ("#FFC2DA", "#FFF8F0", "#BFE6FF")]

bowl_of("tomato", TEAL, emblem(produce.tomato()), [produce.tomato_slice()], 7, .95, 1)
bowl_of("onion", SUN, emblem(produce.onion()), [produce.onion_slice()], 6, .8, 2,
        under_whole(at(0, -38, produce.onion(), scale=.42), produce.onion_slice()))
bowl_of("garlic", "#B692F2", emblem(produce.garlic(), .21), [produce.garlic_clove()], 8, .66, 3,
        at(0, -34, produce.garlic(), scale=.44) + "".join(at(x, -4, produce.garlic_clove(), scale=.56, turn=x / 2) for x in (-78, 78, -44, 46)))
bowl_of("chili", LIME, emblem(produce.chili(), .18), [produce.chili_slice()], 10, .5, 4,
        at(0, -52, produce.chili(), scale=.46, turn=4) + "".join(at(x, 2 - abs(x) / 6, produce.chili_slice(), scale=.46, turn=x) for x in (-78, 78, -40, 40, 0)))
bowl_of("pumpkin", "#A583E8", emblem(produce.pumpkin(), .17), [produce.pumpkin_slice()], 8, 1, 5,
        under_whole(at(0, -44, produce.pumpkin(), scale=.42), produce.pumpkin_slice()))
bowl_of("yam", TEAL, emblem(produce.yam(), .16), [produce.yam_slice()], 7, .85, 6,
        under_whole(at(0, -48, produce.yam(), scale=(.44, .56), turn=-12), produce.yam_slice()))
bowl_of("purpleyam", SUN, emblem(produce.purple_yam(), .16), [produce.purple_yam_slice()], 7, .8, 7,
        under_whole(at(0, -48, produce.purple_yam(), scale=(.44, .56), turn=12), produce.purple_yam_slice()))
bowl_of("cabbage", LIME, emblem(produce.cabbage(), .19), [produce.cabbage_slice()], 6, .95, 8,
        under_whole(at(0, -42, produce.cabbage(), scale=.46), produce.cabbage_slice()))
bowl_of("beet", LIME, emblem(produce.beet(), .19), [produce.beet_slice()], 6, .85, 9,
        under_whole(at(-6, -34, produce.beet(), scale=.44, turn=112), produce.beet_slice()))
bowl_of("banana", SKY, emblem(produce.banana(), .17), [produce.banana_slice()], 9, .72, 10,
        under_whole(at(0, -58, produce.banana(), scale=.46), produce.banana_slice()))
bowl_of("strawberry", TEAL, at(0, 0, produce.strawberry(), turn=90, scale=.2), [produce.strawberry_slice()], 8, .8, 11)
bowl_of("spinach", ROSE, at(0, 0, produce.spinach_leaf(), turn=50, scale=.52), [produce.spinach_leaf()], 8, .95, 12)
bowl_of("marshmallow", "#B692F2", emblem(MARSHMALLOWS[0], .52), MARSHMALLOWS, 9, .75, 13)
bowl_of("whitechocolate", ROSE, emblem(produce.wrapped_bar(produce.WHITE_CHOCOLATE, SKY), .14),
        [produce.chocolate_piece(produce.WHITE_CHOCOLATE)], 7, .8, 14)

declare("banana", in_pot_2=strewn([small(star(0, 2, 62, .66), "#FFF2B0", face(0, -2, .9), "#D0A638")], 7, .8, 21))
declare("strawberry", in_pot_2=strewn([small(heart(0, 4, 56), produce.STRAWBERRY, fill(heart(0, 2, 42), "#FF9AA0") + face(0, -4, .8))], 7, .85, 22))


# Things that melt.

def puddle(x, y, r, colour, seed=0):
    return plump(blob(x, y, r, .12, 10, seed), colour, 7, 4, glint(x, y, r * .7, 8), darker(colour, .22))


def melting_chocolate(melted):
    spots = scatter(7, 165, 15, 115)
    pool = merged([blob(x, y, 40 + 58 * melted, .1, seed=i) for i, (x, y, _) in enumerate(spots)] + [circle(0, 0, 150 * melted)], darker(produce.CHOCOLATE, .08),
                  "".join(glint(x, y, 62, 7, .25) for x, y, _ in spots)) if melted else ""
    return pool + lift([at(x, y, produce.chocolate_piece(), turn=turn, scale=.9 - .32 * melted) for x, y, turn in spots])


def melting_butter(melted):
    pool = puddle(-10, 10, 90 + 130 * melted, "#FFDB5C", 4) if melted else ""
    foam = "".join(line(circle(x - 10, y + 10, 7), "#FFF6C4", 3.5) for x, y, _ in scatter(int(16 * melted), 175 * melted, 5, 40))
    return pool + foam + at(-10, 6, pantry.butter_block(), turn=-12 - 14 * melted, scale=1.25 - .6 * melted)


CHOCOLATE_PILE = "".join(at(x, y, produce.chocolate_piece(), turn=turn, scale=.84)
                         for x, y, turn in ((-66, 42, -14), (66, 44, 12), (0, 52, 4), (-36, -22, 10), (40, -18, -16), (0, -52, 24)))

declare("chocolate", thumb=drop(CHOCOLATE_PILE), silhouette=silhouette(CHOCOLATE_PILE),
        in_pot=melting_chocolate(0), in_pot_2=melting_chocolate(.5), in_pot_3=melting_chocolate(1))
declare("butter", thumb=drop(pantry.butter_dish()) + pantry.butter(), thumb_2=pantry.butter_dish() + at(-58, -4, pantry.butter()),
        thumb_3=pantry.butter_dish(), silhouette=silhouette(pantry.butter_dish(), pantry.butter()),
        in_pot=melting_butter(0), in_pot_2=melting_butter(.5), in_pot_3=melting_butter(1))


# Things that are poured. The pouring clips tip them by this many degrees.

TILT = 100


def pool(colour, inside=""):
    ripples = "".join(glint(0, 0, r, 9, .45) + at(0, 0, glint(0, 0, r - 30, 7, .25), turn=170) for r in (225, 140))
    return plump(circle(0, 0, POT_RADIUS), colour, -14, 3, ripples + inside, darker(colour, .2), darker(colour, .08))


def rosette():
    ridges = around(9, line("M0 0Q26-16 17-47", darker(pantry.CREAM, .18), 3.5))
    return plump(scalloped(0, 0, 50, 9), pantry.CREAM, 6, 3.5, ridges, darker(pantry.CREAM, .3))


def fizz(count, radius):
    return "".join(outlined(circle(x, y, 5 + turn / 40), "#C98552", 3, "#F3D2A8") for x, y, turn in scatter(count, radius, 8, 36))


def poured(name, frames, flow, **looks):
    tipped = {f"thumb_{number}": frame for number, frame in enumerate(frames[1:], 2)}
    declare(name, thumb=drop(frames[0]), silhouette=silhouette(frames[0]), **tipped, **looks)
    picture(f"Ingredients/{name}/stream", (130, 220), flow, pivot=(.5, 1))


poured("water", [pantry.water_jug(), pantry.water_jug(-30, 45), pantry.water_jug(12, TILT)], pantry.stream(pantry.WATER), in_pot=pool(pantry.WATER))
poured("milk", [pantry.milk_carton(), pantry.milk_carton(True)], pantry.stream(pantry.MILK),
       in_pot=puddle(0, 0, 130, pantry.MILK, 2), in_pot_2=pool("#FFFDF7"))
poured("soda", [at(0, 8, pantry.soda_bottle(*state)) for state in ((), (True, -34, 45), (True, -6, TILT))], pantry.stream(pantry.SODA),
       in_pot=puddle(0, 0, 130, pantry.SODA, 3) + fizz(10, 95), in_pot_2=at(0, 0, pool(pantry.SODA), opacity=.82) + fizz(40, 240))
poured("cream", [pantry.cream_jug(), pantry.cream_jug(False)], pantry.stream(pantry.CREAM),
       in_pot=lift([at(x, y, rosette(), scale=size) for x, y, size in ((0, 0, 1.3), (-150, -90, .8), (140, -110, .8), (130, 130, .8), (-120, 140, .8))]))
poured("sugar", [pantry.sugar_bag(), pantry.sugar_bag(True)], pantry.grains(),
       in_pot=dots(WHITE, 4, *[spot[:2] for spot in scatter(150, 200, 6, 12)])
       + plump(blob(30, -20, 88, .1, 12), WHITE, 12, 3, dots("#CAD6EA", 2.5, *[(x + 30, y - 20) for x, y, _ in scatter(40, 80, 7, 12)]), "#C2CEE2")
       + "".join(pantry.sugar_cube(x, y, 1.5) for x, y in ((-96, 60), (-40, 112), (118, 84))))
poured("salt", [pantry.salt_shaker(), pantry.salt_shaker(-4, 45), pantry.salt_shaker(-18, TILT)], pantry.grains())
poured("honey", [pantry.honey_jar()], pantry.stream(pantry.HONEY),
       in_pot=tube(spiral(210, 2.6, 90), pantry.HONEY, 17, 3) + at(-2, -3, shine(spiral(210, 2.6, 90), 4, .5)) + puddle(0, 0, 52, pantry.HONEY))
