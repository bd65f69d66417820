"""Buttons, cards, windows and the things of the room."""
from .synth import *

FRAMEWORK = "OrvikCore/Sound"


def boing(seconds, *pitches):
    glide = curve(seconds, *pitches)
    return fade(sine(seconds, glide) + .25 * sine(seconds, 2 * glide), .01, seconds * .7)


def pop(pitch):
    return mix(bubble(pitch, .05), .2 * decay(noise(.02, 1000, 4000), .006))


@variants("Ingr Bubble Opt {}", (1, 2, 3))
def chosen(number):
    return mix(pop(300 + 80 * number), (.05, .7 * tune(marimba, ((72, 79), (74, 81), (76, 79, 84))[number - 1], .07)))[:RATE * 2 // 5]


@sound("Swipe Right", (500, 2400), loudness=-25)
@sound("Swipe Left", (2400, 500), loudness=-25)
def swipe(pitches):
    return mix(whoosh(.28, *pitches), .12 * boing(.25, *(p / 3 + 200 for p in pitches)))


@sound("ItemDraggedOutofScreen", loudness=-23)
def away():
    return mix(whoosh(.55, 500, 2200, 700), (.1, .25 * boing(.45, 700, 900, 500, 300)))


@sound("Pick From Bubble", loudness=-21)
def pick_up():
    return mix(pop(420), (.06, .6 * pop(640)))


@sound("Fit Ingr to Shade", loudness=-22)
def put_back():
    return mix(boing(.16, 560, 400, 330), (.1, .6 * wood(330)))


@sound("SnapFromScroll", loudness=-22)
def snap():
    return mix(.6 * wood(1100, .025), (.045, mix(wood(720, .04), .6 * pop(520))))


@sound("Balloon Pop")
def burst():
    return mix(decay(noise(.12, 300, 4500), .035), thud(240, .04), (.04, .2 * bell(91, .25)))


@sound("Item Selected", loudness=-22)
def item_selected():
    return mix(pop(480), .6 * marimba(79, .15))


@sound("Item End Drag", loudness=-21)
def item_set_down():
    return mix(thud(190, .06), .8 * wood(390))


@sound("Thumb Begin Drag", loudness=-22)
def peel():
    return mix(.6 * whoosh(.14, 1200, 4000), (.08, boing(.14, 420, 840)))


@sound("Item Button Press", loudness=-23)
def small_button():
    return mix(wood(880, .04), .5 * marimba(84, .1))


@sound("Bar Opens", (67, 72, 76), (600, 2200), loudness=-22)
@sound("Bar Closes", (76, 72, 67), (2200, 600), loudness=-22)
def drawer(notes, pitches):
    return mix(.4 * whoosh(.22, *pitches), tune(lambda note: marimba(note, .14), notes, .055))


@sound("Trash")
def into_bin():
    paper = crackle(.25, 90, 900, 5000)
    return mix(paper, .3 * boing(.25, 700, 260), (.24, mix(thud(130), .5 * metal(330, .25))), (.36, .25 * metal(390, .15)))


@sound("Take Screenshot", loudness=-21)
def shutter():
    def click(pitch):
        return mix(decay(noise(.04, 1500, 7000), .018), .6 * wood(pitch, .02))
    return mix(click(1400), (.02, .2 * whoosh(.08, 3000, 2000)), (.1, click(950)), (.2, .2 * tune(bell, (91, 96), .07)))


@sound("ButtonTap", loudness=-21)
def big_button():
    return mix(pop(360), .7 * marimba(72, .14), (.06, .7 * marimba(79, .16)))


@sound("Library_ButtonClick", loudness=-23, folder=FRAMEWORK)
def click():
    return mix(wood(640, .045), .7 * pop(540))


@sound("Window_Open", (330, 660), loudness=-23, folder=FRAMEWORK)
@sound("Window_Close", (620, 310), loudness=-23, folder=FRAMEWORK)
def window(pitches):
    return mix(boing(.15, *pitches), .3 * whoosh(.16, *(3 * p for p in pitches)), (.1, .5 * pop(pitches[1])))


@sound("ParentalGate_PopUp", loudness=-22, folder=FRAMEWORK)
def ask():
    return tune(marimba, (72, 74, 79), .09)


@sound("ParentalGate_Wrong", loudness=-22, folder=FRAMEWORK)
def uh_oh():
    return mix(boing(.2, 392, 392), (.19, boing(.36, 330, 325, 300)))


@sound("soundNotif", loudness=-22, folder=FRAMEWORK)
def chime():
    return room(tune(bell, (81, 88), .12))
