"""The kawaii chef's toppings, nearly all of which smile."""
from kit import *

from food.shapes import *

PINK, NORI, RICE_EDGE = "#FF9EC4", "#35584A", "#A8A2B8"
MUZZLE = "M-9 8q4.5 7 9 0q4.5 7 9 0"


def kitten():
    colour = "#FFC078"
    ears = [polygon([(50 * side, 0), (46 * side, -54), (6 * side, -26)], 8) for side in (-1, 1)]
    marks = line("M-12-34v14M0-34v18M12-34v14", "#E58A36", 5) + both_sides(fill("M26-28L41-40L42-18Z", PINK))
    return merged([ellipse(0, 10, 54, 42)] + ears, colour, marks) + face(0, 10, 1.2, MUZZLE) + both_sides(line("M44 12l18-4M44 22l17 4", INK, 2.5))


def panda():
    dark = "#4F4860"
    patches = both_sides(at(21, 2, fill(ellipse(0, 0, 13, 17), dark), turn=-24), dots(WHITE, 5, (20, 0)), dots(INK, 2.8, (20, 0)), fill(ellipse(36, 24, 8, 5), BLUSH))
    return both_sides(small(circle(38, -32, 18), dark)) + small(ellipse(0, 6, 54, 45), WHITE, patches, RICE_EDGE) + fill(ellipse(0, 17, 7, 5), dark) + at(0, 17, line(MUZZLE, dark, 3))


def bunny():
    ears = [ellipse(20 * side, -30, 14, 30) for side in (-1, 1)]
    return merged([ellipse(0, 22, 46, 36)] + ears, "#FFE3EE", both_sides(fill(ellipse(20, -32, 6, 19), PINK)), outline="#D97FA5") + face(0, 20, 1.05, MUZZLE)


def rice_ball():
    return small(polygon([(0, -70), (72, 50), (-72, 50)], 42), WHITE, fill(box(0, 42, 44, 40, 5), NORI), RICE_EDGE) + face(0, -2, .95)


def sushi_roll():
    filling = outlined(ellipse(-9, -28, 13, 9), "#FF8A5C", 2) + outlined(ellipse(12, -27, 10, 8), "#8FD65F", 2)
    return small("M-48-26V28C-48 60 48 60 48 28V-26Z", "#4A7A62") + outlined(ellipse(0, -27, 48, 25), WHITE, 5, NORI) + filling + both_sides(dots(WHITE, 8, (16, 17))) + face(0, 17, 1)


def salmon_sushi():
    fish = small("M-60 2C-62-44 62-44 60 2Q56 10 44 2Q0-10-44 2Q-56 10-60 2Z", "#FF8F63", stripes("#FFD9C4", 4, 22, 32))
    return small(box(0, 14, 106, 56, 24), WHITE, outline=RICE_EDGE) + fish + face(0, 15, .9)


def macaron():
    colour = "#9BE3C4"
    return small(box(0, 28, 108, 30, 15), colour) + small(box(0, 13, 102, 16, 8), "#FFF6E0") + small("M-54 0C-58-56 58-56 54 0Q54 8 44 8H-44Q-54 8-54 0Z", colour) + face(0, -17, .85)


def pudding():
    shape = polygon([(-34, -32), (34, -32), (50, 42), (-50, 42)], 14)
    return small(ellipse(0, 42, 61, 13), "#BFE6FF") + small(shape, "#FFE488", fill("M-50-40H50V-14Q34-2 24-14Q10 0 0-12Q-14 0-24-14Q-36-4-50-14Z", "#B8662E")) + ball(0, -42, 12, "#EE3345", 3) + face(0, 12, .9)


def cake_slice():
    layers = line("M-56 34H56", PINK, 9) + fill("M-60-20H60V2q-10 12-20 0q-10 12-20 0q-10 12-20 0q-10 12-20 0q-10 12-20 0q-10 12-20 0Z", PINK)
    return small(box(0, 20, 108, 62, 7), "#FFEDC4", layers) + outlined("M-54-10L24-42Q48-34 54-10Z", "#FFD0E3", 4, edge(PINK)) + small(droplet(16, -32, 14), "#F5404F") + face(0, 16, .7)


def hair_bow():
    tails = small("M4 4L40 50L24 48L16 58L-4 10Z", darker(PINK, .08))
    return at(0, -6, both_sides(tails, small("M0 0C26-50 66-44 60-4C60 34 26 28 0 0Z", "#FF7FB0", dots(WHITE, 5, (42, -20), (28, -2), (47, 6)))), ball(0, -2, 15, "#FF7FB0"))


def happy_heart():
    return small(heart(0, 2, 62), "#FF6F91", shine("M-44-14Q-42-30-26-32", 6)) + face(0, -2, 1)


def blossom():
    petal = small("M0 0C-34-22-24-52-9-59L0-49L9-59C24-52 34-22 0 0Z", "#FFC9DE", outline="#E0709E")
    return around(5, petal) + around(5, line("M0 0V-22", "#E0709E", 2.5), dots("#FFD23B", 4, (0, -24))) + dots("#F2558F", 9, (0, 0))


def chick():
    colour = "#FFE14D"
    return line("M-14 46v12M14 46v12", "#F28A1E", 5) + merged([circle(0, 4, 46), ellipse(-46, 14, 13, 9), ellipse(46, 14, 13, 9), ellipse(-4, -46, 6, 11), ellipse(7, -44, 6, 9)], colour) \
        + face(0, -4, 1.1, "") + outlined(polygon([(-10, 5), (0, -2), (10, 5), (0, 14)], 2), "#FF9526", 2.5)


def frog():
    head = merged([ellipse(0, 14, 56, 36), circle(-28, -22, 21), circle(28, -22, 21)], "#8FDB62", both_sides(fill(ellipse(36, 18, 9, 6), BLUSH)))
    return head + both_sides(dots(WHITE, 13, (28, -23))) + at(0, -22, eyes(27, 7)) + line("M-20 12Q0 32 20 12", INK, 3.5)


def ice_lolly():
    bands = fill(box(0, -50, 90, 36), PINK) + fill(box(0, 26, 90, 24), "#9BE3F7")
    return at(0, 0, tube("M0 30V58", "#EDC48A", 11, 3), small("M-34 32V-26C-34-70 34-70 34-26V32Z", "#FFF3B8", bands, edge(PINK)), face(0, -12, .85), turn=16)


def teddy():
    colour = "#CF9562"
    head = merged([ellipse(0, 8, 52, 45), circle(-38, -32, 18), circle(38, -32, 18)], colour, both_sides(dots("#F7D5B0", 9, (39, -33))) + fill(ellipse(0, 22, 20, 16), "#FFEBD0"))
    return head + face(0, 2, 1.3, "") + fill(ellipse(0, 15, 7, 5), INK) + at(0, 16, line(MUZZLE, INK, 3))


TOPPINGS = ((kitten, panda, bunny), (rice_ball, sushi_roll, salmon_sushi), (macaron, pudding, cake_slice),
            happy_heart, hair_bow, blossom, chick, frog, ice_lolly, teddy)
