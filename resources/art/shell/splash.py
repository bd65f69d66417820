"""The company splash: four toy blocks that spell the maker's name, and the kitten that plays behind them.

The kitten is drawn behind the blocks, whose top edge runs through the middle of its frames.
"""
from kit import *
from common.buttons import BLUE, GREEN, PURPLE, RED, WHITE

FUR, BELLY, PINK, INK = "#FFB04A", "#FFF3DC", "#FF9DA6", "#4A2A1C"
STRIPE, OUTLINE = "#EE8527", "#B85F1B"
FOLDER = "OrvikCore/Splash"


def fur(d, depth=12, inside=""):
    return plump(d, FUR, depth, 7, inside, OUTLINE)


def limb(d, thickness):
    return line(d, OUTLINE, thickness + 14) + line(d, FUR, thickness)


def eye(x, look, openness, happy):
    if happy:
        return line(f"M{x - 26} 8Q{x} -26 {x + 26} 8", INK, 10)
    if openness < .2:
        return line(f"M{x - 26} 2Q{x} 20 {x + 26} 2", INK, 9)
    ball = fill(ellipse(0, 0, 29, 35), INK) + clip(ellipse(0, 0, 25, 31), fill(ellipse(0, 26, 24, 16), "#5FA84A"),
                                                   fill(ellipse(0, -2, 20, 24), INK))
    return at(x + look * 7, 0, ball, fill(circle(-9 + look * 3, -14, 11) + circle(11, 10, 5), WHITE), scale=(1, openness))


def mouth(openness):
    lips = line("M-30 48Q-15 66 0 44Q15 66 30 48", INK, 6)
    if openness < .1:
        return lips
    gape = f"M-23 54Q-10 58 0 46Q10 58 23 54C24 {62 + 44 * openness} -24 {62 + 44 * openness} -23 54Z"
    return fill(gape, "#A6323C") + clip(gape, fill(circle(0, 72 + 24 * openness, 18), PINK)) + line(gape, INK, 5) + lips


def ear(turn):
    inner = fill(polygon([(-30, 22), (-2, -62), (34, 22)], 16), PINK) + line("M-8 14L-12-8M8 14L9-10", BELLY, 6)
    return at(88, -92, fur(polygon([(-62, 48), (-2, -104), (64, 48)], 26), 8, inner), turn=24 + turn)


def head(look=0, eyes=1, happy=False, meow=0, ears=0, wink=False):
    """About 330 across, centred between the eyes."""
    skull = ("M0-128C84-128 140-78 148-14L168 4L151 14L166 38L144 42C126 92 70 112 0 112C-70 112-126 92-144 42L-166 38"
             "L-151 14L-168 4L-148-14C-140-78-84-128 0-128Z")
    stripes = fill(polygon([(-14, -134), (14, -134), (0, -58)], 7), STRIPE) + both_sides(
        fill(polygon([(30, -132), (58, -126), (36, -74)], 7) + polygon([(152, -44), (156, -20), (108, -26)], 6), STRIPE))
    muzzle = fill("M0-22C14 10 30 22 62 34C104 50 96 116 0 116C-96 116-104 50-62 34C-30 22-14 10 0-22Z", BELLY)
    face = (both_sides(fill(ellipse(104, 44, 25, 16), "#FF7F7F", .55), line("M118 52L190 44M116 68L182 80", OUTLINE, 4.5))
            + eye(-64, look, eyes, happy) + eye(64, look, eyes, happy or wink) + mouth(meow)
            + outlined(polygon([(-19, 22), (19, 22), (0, 46)], 9), "#FF7E92", 4))
    marks = at(look * 14, 0, stripes, muzzle) + shine("M-116-48Q-104-88-68-104", 10, .5)
    return at(-look * 6, 0, both_sides(ear(ears))) + fur(skull, 12, marks) + at(look * 14, 0, face)


def paw(x, y, turn=0):
    toes = line("M-14 12V30M14 12V30", OUTLINE, 5)
    return at(x, y, plump(ellipse(0, 0, 44, 34), BELLY, 7, 6, toes, OUTLINE, "#F7DDB4"), turn=turn)


def open_paw(x, y, turn=0):
    pads = fill(ellipse(0, 12, 19, 15) + circle(-22, -10, 8) + circle(0, -21, 9) + circle(22, -10, 8), PINK)
    return at(x, y, plump(circle(0, 0, 44), BELLY, 7, 6, pads, OUTLINE, "#F7DDB4"), turn=turn)


def tail(x, y, swing, turn=0):
    d = f"M0 0C70-10 {96 + swing * 10}-70 {70 + swing * 26}-130S{50 + swing * 60}-220 {92 + swing * 62}-236"
    rings = f'<path d="{d}" fill="none" stroke="{STRIPE}" stroke-width="40" stroke-dasharray="20 36" stroke-linecap="butt"/>'
    return at(x, y, limb(d, 40), rings, fill(circle(92 + swing * 62, -236, 20), BELLY), turn=turn)


def collar():
    bell = plump(circle(0, 34, 20), "#FFD84A", 5, 4, line("M0 40V54", "#B9801A", 4) + glint(0, 34, 12, 4))
    return tube("M-76-6Q0 34 76-6", "#3FBFC0", 18, 4) + bell


def sitting(swing=0, tilt=0, **face):
    """The kitten from the front, with the middle of its head at the origin."""
    body = fur("M-72 70C-118 140-128 230-104 340H104C128 230 118 140 72 70Z", 14, fill(ellipse(0, 230, 62, 110), BELLY))
    return tail(96, 250, swing) + body + at(0, 106, collar()) + at(0, 60, at(0, -60, head(**face)), turn=tilt)


def flying(stretch, **face):
    """The kitten in the air, heading left: `stretch` runs from gathered (0) to fully stretched (1)."""
    def leg(x, y, dx, dy, thickness):
        return limb(f"M{x} {y}l{dx} {dy}", thickness) + paw(x + dx, y + dy, math.degrees(math.atan2(-dx, dy)))

    reach, length = 30 + 120 * stretch, 135 + 35 * stretch
    stripes = [fill(polygon([(x - 17, -20), (x + 17, -20), (x + 4, 78)], 8), STRIPE) for x in (70, 124, 178)]
    body = fur(ellipse(90, 96, length, 92 - 10 * stretch), 14, [fill(ellipse(70, 180, 120, 52), BELLY), stripes])
    far = leg(0, 110, -reach - 16, 96 - 80 * stretch, 50) + leg(180, 104, reach, 100 - 78 * stretch, 56)
    near = leg(170, 132, reach - 10, 100 - 56 * stretch, 60) + leg(10, 140, -reach + 10, 92 - 56 * stretch, 54)
    return at(-50, -30, tail(70 + length, 70, stretch - .4, 14), far, near, body, at(-24, 76, collar(), turn=10, scale=.85),
              at(-34, -14, head(look=-.7, ears=14, **face), turn=10, scale=.92))


def track(frame, *keys):
    """The value at a frame of a smooth curve through (frame, value) keys."""
    for (start, a), (end, b) in zip(keys, keys[1:]):
        if frame < end:
            t = max(0, (frame - start) / (end - start))
            return a + (b - a) * t * t * (3 - 2 * t)
    return keys[-1][1]


def above(y, *parts):
    """Cuts off what hangs below `y`, which the blocks would not cover."""
    return clip(box(0, y - 1000, 3000, 2000), *parts)


def frame(stem, number, size, body):
    picture(f"{FOLDER}/{stem}{number:04}", size, body, density=.8)


# The first peek, from behind the last two blocks: ears, eyes, a meow, a blink, a look round, and a crouch before the leap.
PEEK_SIZE = (800, 1500)
frame("cat_peaking", 1, PEEK_SIZE, "")
for n in range(2, 40):
    rise = track(n, (1, 230), (4, 40), (7, -205), (9, -180), (30, -180), (33, -200), (36, -70), (39, 210))
    pose = sitting(swing=math.sin(n * .45), tilt=track(n, (9, 0), (13, 9), (18, 9), (22, -9), (26, -9), (29, 5), (32, 0)),
                   look=track(n, (18, 0), (21, -1), (25, -1), (28, .9), (30, .9), (32, -1)),
                   eyes=track(n, (14, 1), (15, .45), (16, 0), (17, 0), (19, 1)),
                   meow=track(n, (3, 0), (6, 1), (10, .9), (13, 0)), happy=6 <= n <= 10,
                   ears=track(n, (1, 20), (7, -6), (10, 0), (23, 0), (24, 14), (25, 0), (32, 0), (37, 30)))
    frame("cat_peaking", n, PEEK_SIZE, above(90, at(0, rise, pose, scale=.9)))

# The leap. The splash shifts the picture by half its width plus (102, 35), then slides it left by half the screen's
# width, which is 1200 units, very fast at first. The frames take that slide out again and draw a path of their own that
# follows it where it is fast, so that the kitten does not jerk back from one frame to the next.
JUMP_SIZE = (2400, 1500)
JUMP_X = (0, 0, -10, -150, -248, -316, -366, -406, -444, -480, -515, -549, -582, -614, -645, -675, -700)
for n, x in enumerate(JUMP_X, 1):
    t = max(0, (n - 2) / 15)
    slid = PEEK_SIZE[0] / 2 + 102 - 1200 * (1 - 2 ** (-10 * (n - .5) / 17))
    y = 130 + 30 * (n == 1) - 1900 * t ** .85 * (1 - t ** .85) + 170 * t ** 4
    pose = flying(track(n, (1, .5), (4, 1), (7, .9), (10, .25), (14, 1)), happy=6 <= n <= 12,
                  meow=track(n, (3, 0), (7, .9), (15, .3)))
    frame("cat_jump", n, JUMP_SIZE, above(50, at(x - slid, y, pose, turn=52 - 116 * t, scale=.8)))

# The last peek, over the third block: it pops up, winks and beams.
for n in range(1, 27):
    rise = track(n, (0, 160), (4, -215), (7, -170), (14, -170), (17, -184), (21, -170))
    pose = sitting(swing=math.sin(n * .5), tilt=track(n, (6, 0), (11, -8), (15, -8), (20, 8)),
                   look=track(n, (5, 0), (7, -.8), (9, -.8), (11, .8), (13, 0)), wink=15 <= n <= 20, happy=n > 22,
                   meow=track(n, (13, 0), (17, .55), (21, .55), (24, .9)), ears=track(n, (1, 24), (5, -6), (8, 0)))
    frame("cat_peaks", n, PEEK_SIZE, above(55, at(0, rise - 35, pose, scale=.9)))

picture(f"{FOLDER}/cat_peaks_paws", (400, 200), lift(paw(-78, 0, 8), paw(78, 0, -8)))
picture(f"{FOLDER}/cat_Peaks_pawRight", (400, 200), lift(limb("M40 30L86-20", 50), open_paw(86, -20, 30)))


def block(letters, colour):
    face = outlined(box(-4, -5, 232, 232, 36), lighter(colour, .16), 5, darker(colour, .1))
    cube = plump(box(0, 0, 300, 300, 52), colour, 18, 8, face + shine("M-130-60V-96Q-130-130-96-130H-70", 10))
    size = 225 if len(letters) == 1 else 205
    return drop(cube) + lift(lettering(letters, -4, size * .35 - 5, size, WHITE, WHITE, 14))


for number, (letters, colour) in enumerate((("O", RED), ("R", GREEN), ("V", BLUE), ("IK", PURPLE)), 1):
    picture(f"{FOLDER}/logo_letter_{number}", (380, 400), block(letters, colour))

picture(f"{FOLDER}/logo_games", (900, 200), [lettering(letter, (i - 2) * 150, 52, 150, "#2A9A9E", "#2A9A9E", 9)
                                             for i, letter in enumerate("GAMES")])
picture(f"{FOLDER}/backdrop", (2700, 2700), [
    fill(box(0, 0, 2700, 2700), radial((.1, "#FFFDF4"), (.75, "#FFEFC9"), (1, "#FFE3AC"))),
    [at(x, y, fill(star(0, 0, 34) if i % 2 else ellipse(0, 12, 24, 19) + circle(-27, -16, 10) + circle(0, -29, 11)
                   + circle(27, -16, 10), "#FFD591", .6), turn=turn)
     for i, (x, y, turn) in enumerate(scatter(150, 1800, 3, 250)) if math.hypot(x / 900, y / 560) > 1]],
    density=.5, alone=True)
