"""The dining room of the home screen, its counter and its balloons."""
from carousel.shopfront import *


def oven():
    dome = "M-520 420V220C-520-330 520-330 520 220V420Z"
    mouth = "M-404 420V250C-404-200 404-200 404 250V420Z"
    flame = "M0 0C-70 0-70-70-40-110C-36-84-22-84-20-100C-18-140 0-170 16-190C20-140 66-110 62-52C60-16 34 0 0 0Z"
    fire = [at(x, 380, fill(flame, "#FF8A24"), at(0, 0, fill(flame, YELLOW), scale=.58), scale=s)
            for x, s in ((-300, 1.45), (296, 1.55), (-150, 2), (150, 2))]
    stones = dashed(mouth, "#D9B488", 62, 5, 70)
    return (solid(box(0, -720, 260, 1300), "#E39A78", 20, bricks("#CF8060", 88, 48, 1400))
            + solid(dome, "#E39A78", 26, bricks("#CF8060", 88, 48))
            + fill(mouth, radial("#E8702E", "#7A3422", centre=(.5, 1), r=1)) + clip(mouth, fire)
            + tube(mouth, "#F7E3C4", 62, 6) + stones)


def jar(colour, filling):
    return (solid(box(0, -52, 84, 104, 22), "#EAF8FC", 0,
                  [fill(box(0, -36, 90, 84), colour), at(0, -42, filling, scale=.5), shine("M-28-76V-30", 7)])
            + solid(box(0, -110, 70, 22, 8), RED, 4))


def shelf(*things):
    brackets = both_sides(solid(polygon([(110, 10), (140, 10), (140, 66)], 6), darker(WOOD), 3))
    return ([at((i - (len(things) - 1) / 2) * 116, -12, thing) for i, thing in enumerate(things)]
            + [brackets, lift(solid(box(0, 0, 380, 26, 10), WOOD, 6))])


def dining_room():
    """Square, so that the wall goes on above the oven on a tall screen."""
    wall = (fill(box(0, 0, 2700, 2700), radial("#FFF0CE", "#FBD49A", r=.58))
            + at(0, 0, stripes("#FFFFFF", 150, 75, reach=2000), opacity=.16))
    tiles = box(0, 380, 2720, 520)
    splashback = (fill(tiles, "#A5E0D8") + clip(tiles, bricks("#D4F3EE", 130, 66, 1430, 6))
                  + outlined(box(0, 120, 2740, 26), "#FFF8EC", 4, "#D9B88A"))
    windows = both_sides(at(1130, -130, lift(sunny_window(330, 360, "#F58A78"))))
    shelves = (at(-1140, 270,
                  shelf(jar("#F58A6A", tomato()), at(0, -44, potted_basil(), scale=.9), jar("#D6DE7A", olive())))
               + at(1140, 270,
                    shelf(jar("#F7E3C4", mushroom()), jar("#B9E39A", basil()), jar("#FFC9DE", strawberry()))))
    return wall + splashback + windows + shelves + oven()


def bunting():
    """A picture of its own, to hang from the top of screens of any shape."""
    flags = garland(130, 1360, -96, 56, 13, lambda i: at(0, 0, pennant(lighter(RAINBOW[i % 7], .15)), scale=1.15))
    return both_sides(flags)


def counter_front():
    """Its origin is the middle of the picture; the worktop is along the top, and the cupboards go on below it far
    enough for a tall screen."""
    def doors(y):
        return "".join(plump(box(x, y, 250, 240, 22), "#D9935A", -7, 5, outline="#B06E3C")
                       for x in range(-1200, 1201, 300))

    hem = "M-1360-190H1360V-90" + "a42.5 36 0 0 1-85 0" * 32 + "Z"
    gingham = (fill("".join(box(x, -130, 42.5, 200) for x in range(-1360, 1361, 85)), RED, .5)
               + fill(box(0, -150, 2720, 42) + box(0, -66, 2720, 42), RED, .5))
    top = (lift(plump(hem, "#FFF6EA", 0, 5, gingham, "#D9604C"))
           + solid(box(0, -196, 2760, 56), "#F0BC7C", 12, shine("M-1360-210H1360", 6, .4)))
    return at(0, -320, fill(box(0, 370, 2720, 1100), "#E5A668") + doors(100) + doors(400) + doors(700) + top)


def balloon(colour):
    skin = "M0 96C-60 80-92 20-92-30C-92-150 92-150 92-30C92 20 60 80 0 96Z"
    string = line("M0 108q-18 26 0 52t0 52", "#9A7A60", 4)
    return (string + outlined(polygon([(0, 88), (16, 114), (-16, 114)], 4), darker(colour), 5)
            + plump(skin, colour, 14, 6, glint(0, -28, 68, 13, .7)))


picture("Home/Room/dining_room", (2700, 2700), dining_room(), density=.7, alone=True)
picture("Home/Room/bunting", (2700, 180), bunting(), density=.7, alone=True)
picture("Home/Room/counter", (2700, 1100), counter_front(), density=.7, alone=True)
for number, colour in enumerate((RED, YELLOW, GREEN, BLUE, VIOLET, PINK), 1):
    picture(f"Home/balloon_{number}", (200, 440), balloon(colour))
    picture(f"Home/confetti_{number}", (60, 60),
            outlined(star(0, 0, 26) if number % 2 else box(0, 0, 40, 22, 6), colour, 3))
