"""The Floor category. A floor is seen from straight above and repeats both ways."""
from furniture.parts import *
from furniture.swatches import swatch

SIDE = 512


def floor(sample_width):
    """Declares a floor and its cell. What leaves one side enters the opposite one."""
    def declare(draw):
        base, pattern = draw()
        copies = (at(x, y, pattern) for x in (-SIDE, 0, SIDE) for y in (-SIDE, 0, SIDE))
        body = fill(box(0, 0, 2 * SIDE, 2 * SIDE), base) + "".join(copies)
        picture(f"BackgroundMaker/Floors/{draw.__name__}", (SIDE, SIDE), body, density=.75, alone=True)
        swatch(f"floor_{draw.__name__}", body, 0, 0, sample_width)
        return draw
    return declare


def grid(columns, rows, mark, shift=0):
    """`mark(column, row)` in every cell, with every other row moved by `shift` cells."""
    return "".join(at((i + .5 + j % 2 * shift) * SIDE / columns - SIDE / 2, (j + .5) * SIDE / rows - SIDE / 2,
                      mark(i, j))
                   for j in range(rows) for i in range(columns))


def tile(shape, colour, *inside):
    return plump(shape, colour, 7, 2, inside, darker(colour, .16), darker(colour, .07))


@floor(384)
def chequers():
    return ("#E9CDB8",
            grid(4, 4,
                 lambda i, j: tile(box(0, 0, 124, 124, 8), "#F2796A" if (i + j) % 2 else CREAM,
                                   shine("M-44-20l24-24", 7, .4))))


@floor(400)
def parquet():
    def block(i, j):
        boards = [tile(box(0, y, 252, 81, 6), c, line(f"M{x} {y - 14}h110M{x + 40} {y + 12}h90", darker(c, .13), 4))
                  for y, x, c in ((-85, -100, "#C98A56"), (0, -30, "#D69C66"), (85, -84, "#BE7E4C"))]
        return at(0, 0, boards, turn=90 * ((i + j) % 2))

    return "#8F5A34", grid(2, 2, block)


@floor(384)
def painted_tiles():
    petals = around(4, fill(droplet(0, -62, 28), "#5FA6E8"), at(0, 0, fill(ellipse(0, -62, 11, 24), TEAL), turn=45),
                    fill(circle(128, 128, 58), "#5FA6E8"), line(circle(128, 128, 74), GOLD, 9))
    return "#B5CFE6", grid(2, 2, lambda i, j: tile(box(0, 0, 250, 250, 8), "#F7FBFF", petals, specks(GOLD, 22, (0, 0))))


@floor(420)
def lawn():
    chance = random.Random(3)

    def growth(i, j):
        tuft = line("M-4 0l-14-26M2 0v-36M8 0l14-26", "#62B24E", 7)
        plant = flower(0, 0, 32, (WHITE, "#FFC2DC")[j // 2]) if (i + 2 * j + j // 2) % 4 == 0 else tuft
        return at(chance.uniform(-24, 24), chance.uniform(-24, 24), plant)

    return ("#8FD66A",
            grid(2, 2, lambda i, j: fill(blob(0, 0, 84, .2, 7, i + 2 * j), "#9CDE76"), .5) + grid(4, 4, growth, .5))


@floor(400)
def cobbles():
    chance = random.Random(5)

    def stone(i, j):
        corners = [(x * chance.uniform(54, 64), y * chance.uniform(54, 64))
                   for x, y in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
        return tile(polygon(corners, 44), chance.choice(("#D5D2DC", "#C4C3D2", "#E4DAD0", "#CFC6C2")),
                    glint(0, 0, 42, 7, .5))

    return "#A09AA6", grid(4, 4, stone, .5)


@floor(400)
def play_mat():
    colours = ("#FF9A8C", "#FFE07A", "#8FD0F8", "#A5E28A")
    marks = (star(0, 0, 62), heart(0, 4, 54), circle(0, 0, 50), polygon([(0, -58), (60, 46), (-60, 46)], 16))
    piece = ("M-128-128h112v8a28 28 0 1 0 32 0v-8H128v112h8a28 28 0 1 1 0 32h-8V128H16v8a28 28 0 1 1-32 0v-8H-128V16"
             "h8a28 28 0 1 0 0-32h-8Z")

    def square(i, j):
        return (outlined(piece, colours[i + 2 * j], 4, "#C9A890")
                + at(16, 16, fill(marks[i + 2 * j], WHITE, .7), scale=.85))

    return colours[0], grid(2, 2, square)


@floor(400)
def star_carpet():
    def mark(i, j):
        return outlined(star(0, 0, 46), "#FFE58A", 5,
                        "#E8BE5A") if (i + j // 2) % 2 else fill(star(0, 0, 22, .4, 4), "#C9BDF7")

    return "#7F78D6", grid(16, 16, lambda i, j: fill(circle(0, 0, 5), "#8A84DE"), .5) + grid(4, 4, mark, .5)


@floor(420)
def beach():
    shell = plump("M0 34L-44-6C-44-56 44-56 44-6Z", "#FFC9D6", 4, 4,
                  line("M0 34L-22-36M0 34V-44M0 34L22-36", "#E896AE", 4))
    starfish = plump(star(0, 0, 54, .44), "#FF9A5C", 5, 4,
                     specks(CREAM, 4, (0, 0), *(polar(22, 72 * i) for i in range(5))))
    ripples = grid(2, 4,
                   lambda i, j: line("M-70 0q18-18 36 0t36 0t36 0", "#EFCE8C", 7)
                   + specks("#E3BC78", 5, (90, 40), (108, 24), (-20, 56)),
                   .5)
    return ("#FBE5B0",
            ripples + at(-110, -120, starfish, turn=14) + at(120, 10, shell, turn=-20)
            + at(-70, 136, shell, turn=30, scale=.7))


@floor(420)
def pond():
    pad = plump("M0 0L24-62A66 66 0 1 1-24-62Z", "#7FD06A", 6, 4, line("M0 0L-44 20M0 0V48M0 0L44 20", "#62B24E", 4))
    ripples = grid(2, 4, lambda i, j: line("M-60 0q15 18 30 0q15 18 30 0q15 18 30 0", "#C4EEFD", 7), .5)
    return ("#7FD0F2",
            (ripples + at(-110, -110, pad, turn=40) + flower(-122, -98, 34, "#FFC2DC")
             + at(140, 140, pad, turn=200, scale=.8) + at(110, -70, fish(ORANGE), turn=20, opacity=.85)
             + at(-100, 120, fish(YELLOW), scale=(-.9, .9), opacity=.85)))


@floor(440)
def rainbow_zigzag():
    colours = ("#FF9A9A", "#FFC07A", "#FFE98F", "#B5E89A", "#9BE0DC", "#9CC8F8", "#C4AEF5", "#FFB9DC")
    zigzag = "M-256 24" + "l64-48l64 48" * 4
    return colours[0], grid(1, 8, lambda i, j: fill(zigzag + "h1v65h-1" + "l-64-48l-64 48" * 4 + "Z", colours[j]))


@floor(400)
def ice():
    tracks = line("M-256-20C-150-90-60 70 30 20S180 30 256-20M-256 236C-170 180-90 280 0 250S180 290 256 236", WHITE, 6,
                  .7)
    flakes = grid(2, 2, lambda i, j: at(0, 0, snowflake(), scale=1.5 - .5 * ((i + j) % 2), turn=20 * i)
                  + specks(WHITE, 9, (110, 60), (-84, -76)), .5)
    return "#B4E0FA", tracks + flakes
