"""What all chefs share: a head with three moods, a body and arms.

A figure's origin is the middle of its head. Hats reach up to y = -400 and the body is cut off at y = 480.
"""
from dataclasses import dataclass
from typing import Callable

from kit import *

HAPPY, YUMMY, AMAZED = MOODS = (1, 2, 3)
WHITE, INK, GOLD = "#FFFFFF", "#40231A", "#FFCB3D"
MOUTH, TONGUE = "#8A2630", "#FF8791"
OUTLINE = 7

ROUND_HEAD = "M-150-20C-150-180 150-180 150-20C162 90 96 146 0 146C-96 146-162 90-150-20Z"
CHILD_HEAD = "M-152-20C-152-180 152-180 152-20C176 84 100 134 0 134C-100 134-176 84-152-20Z"
LONG_HEAD = "M-140-30C-140-180 140-180 140-30C146 90 80 160 0 160C-80 160-146 90-140-30Z"
BODY = "M-60 138C-150 150-182 210-186 300L-192 500H192L186 300C182 210 150 150 60 138Z"


def puff(d, colour, depth=12, inside="", outline=None, width=OUTLINE):
    """Like `plump`, for overlapping clockwise shapes that are outlined as one: curls, clouds, fingers."""
    lit = at(-depth * .7, -depth, fill(d, colour))
    return line(d, outline or edge(colour), 2 * width - 2) + fill(d, darker(colour)) + clip(d, lit, inside)


def solid(d, colour, depth=12, inside="", **tones):
    return plump(d, colour, depth, OUTLINE, inside, **tones)


def circles(*spots):
    return "".join(circle(*spot) for spot in spots)


def sparkle(x, y, r, colour=GOLD):
    return outlined(star(x, y, r, .36, 4, r * .14), colour, max(2, r / 9))


def stripes(colour, step, width, turn=0, reach=600):
    """Upright bars, to be clipped to a shape."""
    return at(0, 0,
              fill("".join(box(x, 0, width, 2 * reach) for x in range(-reach // step * step, reach, step)), colour),
              turn=turn)


def dashed(d, colour, width, dash, gap):
    return line(d, colour, width).replace("/>", f' stroke-dasharray="{dash} {gap}" stroke-linecap="butt"/>')


def dots(colour, step, r, reach=500):
    steps = range(-reach // step, reach // step + 1)
    return fill("".join(circle((i + j % 2 / 2) * step, j * step, r) for i in steps for j in steps), colour)


# The face.

def open_eye(iris, size=1):
    ball = (fill(ellipse(0, 0, 30, 36), WHITE) + fill(ellipse(0, -1, 26, 33), iris)
            + fill(ellipse(0, -4, 20, 25), "#2A1712"))
    lights = fill(circle(-9, -12, 9.5) + circle(9, 13, 4.5), WHITE)
    return at(0, 0, ball, lights, line("M-30-4A30 36 0 0 1 30-4", INK, 6), scale=size)


def starry_eye(size=1):
    return at(0, 0, outlined(star(0, 2, 46, .56), "#FFDD3D", 6, "#B8620F"), fill(circle(0, 2, 15), "#2A1712"),
              fill(circle(-5, -4, 6), WHITE), scale=size)


def eye(mood, side, iris="#7A4524", lashes=False, size=1):
    """`side` is -1 for the eye on the picture's left and 1 for the other."""
    if mood == YUMMY:
        shape, flick = line("M-28 10Q0-30 28 10", INK, 10), "M26 6l16-8"
    else:
        shape, flick = open_eye(iris, size) if mood == HAPPY else starry_eye(size), "M26-18l17-10M18-30l12-14"
    return at(side * 62, 4, shape,
              at(0, 0, line(flick, INK, 6), scale=(side * size, size)) if lashes and mood != AMAZED else "")


def brows(mood, colour, weight=10):
    y = {HAPPY: -56, YUMMY: -46, AMAZED: -66}[mood]
    return both_sides(line(f"M40 {y}Q64 {y - 16} 88 {y + 2}", colour, weight))


def mouth(mood, teeth=True):
    if mood == YUMMY:
        tongue = at(26, 14, outlined("M-19 2C-26-40 26-40 19 2Z", TONGUE, 5), line("M0 0v-14", edge(TONGUE), 3),
                    turn=-22)
        return line("M-46 0Q0 42 48-2", MOUTH, 8) + tongue
    d = "M-44-2Q0 10 44-2C40 56-40 56-44-2Z" if mood == HAPPY else "M-54-10Q0 2 54-10C56 76-56 76-54-10Z"
    row = fill(box(0, -2, 70, 28, 9), WHITE) if teeth else ""
    return fill(d, MOUTH) + clip(d, fill(ellipse(0, 48, 30, 23), TONGUE), row) + line(d, "#6A1A24", 5)


def nose(skin, size=1):
    tone = mix(skin, "#F0705A", .25)
    return at(0, 46, plump(ellipse(0, 0, 17, 13), tone, 3, 4, fill(ellipse(-5, -5, 6, 3.5), WHITE, .55)), scale=size)


def head(skin, shape=ROUND_HEAD, ears=True):
    ear = solid(ellipse(152, 22, 28, 33), skin, 5) + line("M154 10q14 6 4 24", darker(skin, .25), 5)
    cheeks = both_sides(fill(ellipse(102, 58, 29, 20), "#FF6A70", .42))
    return (both_sides(ear) if ears else "") + plump(shape, skin, 11, OUTLINE, cheeks, shade=darker(skin, .09))


def features(mood, skin, brow, iris="#7A4524", lashes=False, size=1, nose_size=1, weight=9):
    eyes = eye(mood, -1, iris, lashes, size) + eye(mood, 1, iris, lashes, size)
    return eyes + brows(mood, brow, weight) + at(0, 74, mouth(mood)) + nose(skin, nose_size)


def freckles(colour):
    return both_sides(fill(circles((88, 52, 3.5), (104, 46, 3.5), (102, 63, 3.5)), colour))


# The body.

def body(colour, inside=""):
    return solid(BODY, colour, 20, inside)


def neck(skin):
    return solid("M-44 100V160Q0 206 44 160V100Z", darker(skin, .08), 4)


def neckerchief(colour, inside=""):
    tails = both_sides(solid("M4 206Q58 214 62 276Q12 264 4 206Z", colour, 6))
    return (solid("M-86 140Q0 160 86 140Q70 204 0 214Q-70 204-86 140Z", colour, 8, inside) + tails
            + solid(circle(0, 208, 19), colour, 5))


def bow(colour, inside=""):
    wing = solid("M0 0C30-34 74-54 80-24Q86 0 80 24C74 54 30 34 0 0Z", colour, 7, inside)
    return both_sides(wing) + solid(box(0, 0, 34, 38, 14), colour, 5)


def open_hand(skin):
    fingers = "M-8-6L-48-20M-14-14L-24-56M0-14L2-64M14-12L28-55M18 0L46-34"
    palm = circle(0, -4, 33)
    return (line(fingers, edge(skin), 33) + line(palm, edge(skin), 12) + line(fingers, skin, 21) + fill(palm, skin)
            + line("M-12 0q12 12 26-2", darker(skin, .16), 4))


def fist(skin):
    return solid(box(0, 0, 74, 68, 30), skin, 6) + line("M8-12H34M8 10H34", edge(skin), 4)


def fist_with(skin, fingers):
    """A fist with some `fingers`, given as strokes, stretched out."""
    knuckles = line("M4-14H32M6 4H34M6 20H28", edge(skin), 4)
    palm = box(0, 2, 72, 64, 28)
    return (line(fingers, edge(skin), 35) + line(palm, edge(skin), 12) + line(fingers, skin, 23) + fill(palm, skin)
            + knuckles)


def thumb_up(skin):
    return fist_with(skin, "M-18-6Q-34-30-34-54")


def two_fingers(skin):
    return fist_with(skin, "M-14-16L-28-76M12-16L22-78")


def flat_hand(skin):
    shape = "M-32 28C-40-20-34-72-4-74C26-76 36-30 32 28Z"
    return tube("M-22 6L-46-18", skin, 21, 6) + solid(shape, skin, 5, line("M-10-72V-34M12-68V-32", edge(skin), 4))


def arm(sleeve, cuff, elbow, wrist, hand, shoulder=(104, 206)):
    """The arm on the picture's right. `hand` points up and is turned to continue the forearm."""
    reach = f"M{shoulder[0]} {shoulder[1]}Q{elbow[0]} {elbow[1]} {wrist[0]} {wrist[1]}"
    turn = math.degrees(math.atan2(wrist[0] - elbow[0], elbow[1] - wrist[1]))
    cloth = line(reach, edge(sleeve), 90) + line(reach, darker(sleeve), 76) + at(-4, -6, line(reach, sleeve, 60))
    return cloth + at(*wrist, at(0, -58, hand), solid(box(0, -14, 92, 36, 16), cuff, 6), turn=turn)


def mirrored(*parts):
    return at(0, 0, *parts, scale=(-1, 1))


@dataclass(frozen=True)
class Gesture:
    """What the arm on the picture's right does."""
    elbow: tuple
    wrist: tuple
    hand: Callable
    in_front: bool = False
    """It lies over the body or the face."""


WAVE = Gesture((250, 250), (268, 132), open_hand)
TA_DA = Gesture((196, 330), (250, 254), open_hand)
THUMB_UP = Gesture((262, 380), (270, 262), thumb_up)
VICTORY = Gesture((246, 340), (268, 214), two_fingers)
STRONG = Gesture((330, 270), (296, 140), fist)
TUMMY = Gesture((296, 390), (116, 384), lambda skin: mirrored(open_hand(skin)), True)
HIP = Gesture((350, 310), (214, 376), fist, True)
CHEEK = Gesture((262, 420), (176, 206), open_hand, True)
CLAP = Gesture((230, 440), (84, 346), flat_hand, True)
SALUTE = Gesture((366, 170), (258, 22), flat_hand, True)
TIP_HAT = Gesture((350, 130), (268, -84), fist, True)


@dataclass
class Chef:
    skin: str
    sleeve: str
    cuff: str
    behind: str
    clothes: str
    face: Callable
    prop: str
    """What the chef holds up, with the grip at its origin."""
    build: float = 1
    """How broad the body is."""
    greeting: Gesture = WAVE
    relish: Gesture = TUMMY
    cheer: tuple = (WAVE, WAVE)

    def dressed(self):
        return at(0, 0, self.clothes, scale=(self.build, 1))

    def holding_arm(self):
        return mirrored(arm(self.sleeve, self.cuff, (238, 370), (254, 250), ""))

    def grip(self, thing):
        return at(-260, 190, thing, fist(self.skin), turn=-8)

    def gesturing_arm(self, gesture):
        """What is drawn behind the body, and what over it."""
        shoulder = (146 * self.build, 226) if gesture.in_front else (104, 206)
        limb = arm(self.sleeve, self.cuff, gesture.elbow, gesture.wrist, gesture.hand(self.skin), shoulder)
        return ("", limb) if gesture.in_front else (limb, "")

    def portrait(self, mood):
        """Head and shoulders, without arms."""
        return self.behind + self.dressed() + self.face(mood)

    def posed(self, mood, snack=""):
        """Greeting with the prop in hand, relishing a `snack`, or cheering."""
        tilt = {HAPPY: -3, YUMMY: 6, AMAZED: 0}[mood]

        def tilted(part):
            return at(0, 120, at(0, -120, part), turn=tilt)

        if mood == AMAZED:
            left = [mirrored(layer) for layer in self.gesturing_arm(self.cheer[0])]
            right = self.gesturing_arm(self.cheer[1])
        else:
            left = self.holding_arm(), self.grip(self.prop if mood == HAPPY else snack)
            right = self.gesturing_arm(self.greeting if mood == HAPPY else self.relish)
        return tilted(self.behind) + left[0] + right[0] + self.dressed() + tilted(self.face(mood)) + left[1] + right[1]
