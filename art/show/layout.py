"""The dog show's scene file, game/json/P008_show.json.

Scene space: 1363 x 768, y up. The root holds the three stages "1" (the photo studio), "2" (the
vote stage) and "3" (the judges), then "settlement" (the podium) and "get_layer" (the prize
popup). Every layer sits unmoved at the origin, so stage 1's backdrop and the dog's layer can be
drawn into a photo with their own positions.

Timelines: "pet01_bg01" drops the dog onto the catwalk; "bar_in" raises the heat bar at the
bottom of the vote stage; "button_in" and "button_out" pop the thumbs in and out.
"""
import os

from kit import scenefile as sf
from kit.scenefile import layer
import pictures as P
import skeletons as S

W, H = 1363, 768
FONT = "fonts/system.ttf"
HEAD_ICON = "game/P032_main/head_icon/01.png"
PET_SCALE = 0.42      # the dog on the catwalk; the pose buttons take 2.2 times it
PET_Y = P.CATWALK_Y - 35
FRAME_Y = PET_Y + P.FRAME_H / 2 - 10
HOLDER_SCALE = 0.45   # the rivals of the vote
JUDGES_X = P.JUDGES_X
PODIUM = (W / 2 - 433, H / 2 - 270)   # podium space (433, 270) is the middle of the screen
COLUMNS_X = (133, 433, 733)

F_PET = (0, 30)
F_BAR_IN = (40, 55)
F_BUTTON_IN = (60, 72)
F_BUTTON_OUT = (80, 88)


def sprite(name, image, x=0, y=0, anchor=(0.5, 0.5), **kw):
    return sf.Sprite(name, image, x, y, anchor=anchor, size=P.size_of(image), **kw)


def label(name, text, x, y, size=34, colour=(255, 255, 255), outline=((168, 58, 91), 4)):
    return sf.Text(name, text, x, y, font=FONT, size=size, colour=colour, outline=outline)


def photo_frame(name, x):
    f = layer(name, x, 0, visible=False)
    bubble = sf.Skeleton("bubble", S.BUBBLE_FILES[0], 150, FRAME_Y + P.FRAME_H / 2 - 20, "", "", autoplay=False, anchor=(0, 0))
    bubble.add(sprite("icon", P.POSES[0], 0, 32, scale=(0.62, 0.62)))
    return f.add(sprite("camera", P.CAMERA, 0, 90), sprite("frame", P.FRAME, 0, FRAME_Y), bubble)


def stage1(s):
    st = layer("1")
    pet = layer("pet_layer", 320, PET_Y, scale=(PET_SCALE, PET_SCALE))
    pet.add(sf.Node("pet", 0, 0, anchor=(0, 0)))
    clock = layer("time", 860, 696)
    clock.add(sprite("back", P.TIME_BACK), sprite("01", P.TIME_HAND), sprite("02", P.TIME_RING))
    count = layer("quantity", 1070, 696)
    count.add(sprite("bg", P.QUANTITY_BG), sprite("quantity_1", P.QUANTITY, -62, 0), label("a", "0", 16, 2, 38),
              label("b", "/ 7", 68, 2, 30))
    st.add(sprite("bg", P.STUDIO, W / 2, H / 2), photo_frame("framelayer01", 400), photo_frame("framelayer02", 960), pet,
           clock, count)
    # the dog drops onto the catwalk with a squash
    s.animate(pet, "Position", [(F_PET[0], (320, PET_Y + 420)), (18, (320, PET_Y)), (F_PET[1], (320, PET_Y))])
    s.animate(pet, "Scale", [(F_PET[0], (PET_SCALE, PET_SCALE)), (18, (PET_SCALE * 1.12, PET_SCALE * 0.86)),
                             (24, (PET_SCALE * 0.96, PET_SCALE * 1.05)), (F_PET[1], (PET_SCALE, PET_SCALE))])
    s.range("pet01_bg01", *F_PET)
    return st


def rate(name, x):
    r = layer(name, x, 300)
    return r.add(sprite("back", P.VOTE_BAR_BACK, 0, 116), sprite("bar", P.VOTE_BAR, 0, 22, anchor=(0.5, 0)),
                 sprite("heart", P.HEART, 0, 22))


def stage2(s):
    st = layer("2")
    bg = layer("bg")
    bg.add(sprite("stage", P.STAGE, W / 2, H / 2), sprite("light_l", P.LIGHT, 405, 175, anchor=(0.5, 0.03)),
           sprite("light_r", P.LIGHT, 955, 175, anchor=(0.5, 0.03)), rate("rate_l", 630), rate("rate_r", 733))
    pets = layer("pet_layer")
    pets.add(sf.Node("pet01", -300, 175, anchor=(0, 0), scale=(HOLDER_SCALE, HOLDER_SCALE)),
             sf.Node("pet02", 1663, 175, anchor=(0, 0), scale=(HOLDER_SCALE, HOLDER_SCALE)))
    ui = layer("ui_Layer")
    bar = layer("bar", W / 2, 60)
    bar.add(sprite("back", P.HEAT_BAR))
    for i in range(1, 6):
        bar.add(sprite(f"l_{i:02d}", P.VOTE, (i - 3) * 60, 0))
    left = sprite("button_l", P.GOOD_ON, 235, 330)
    right = sprite("button_r", P.GOOD_ON, 1128, 330)
    ui.add(bar, left, right)
    st.add(bg, pets, ui)
    s.animate(bar, "Position", [(F_BAR_IN[0], (W / 2, -260)), (F_BAR_IN[1], (W / 2, 60))])
    s.range("bar_in", *F_BAR_IN)
    for b in (left, right):
        s.animate(b, "Scale", [(F_BUTTON_IN[0], (0, 0)), (F_BUTTON_IN[0] + 8, (1.15, 1.15)), (F_BUTTON_IN[1], (1, 1)),
                               (F_BUTTON_OUT[0], (1, 1)), (F_BUTTON_OUT[1], (0, 0))])
    s.range("button_in", *F_BUTTON_IN)
    s.range("button_out", *F_BUTTON_OUT)
    return st


def stage3():
    st = layer("3")
    bg = layer("bg")
    bg.add(sprite("jury", P.JURY, W / 2, H / 2))
    for k, x in enumerate(JUDGES_X, 1):
        bg.add(sprite(f"button_{k:02d}", P.BUZZER_OFF, x + 110, 372))
        lamp = sprite(f"light_{k:02d}", P.LAMP_OFF, x, 235)
        lamp.add(sprite("score", P.SCORES[0], 58, 58))
        bg.add(lamp)
    st.add(bg)
    for k, x in enumerate(JUDGES_X, 1):
        r = layer(f"rater_{k:02d}", x, 590)
        r.add(sprite("dialog", P.DIALOG), sprite("sign", P.SIGNS[k - 1], -84, 70), sprite("judge", P.TICK, 84, -52))
        st.add(r)
    panel = layer("picNum", JUDGES_X[2], 590)
    panel.add(sprite("sign", P.SIGNS[2], 0, 26, scale=(1.2, 1.2)), label("Num", "0/7", 0, -30, 40), sprite("judge", P.TICK, 84, -52))
    st.add(panel)
    return st


def settlement():
    pod = layer("settlement", *PODIUM)
    pod.add(sprite("room", P.PODIUM_BG, W / 2 - PODIUM[0], H / 2 - PODIUM[1]))
    for i, x in enumerate(COLUMNS_X, 1):
        c = layer(f"pet{i:02d}", x, 60)
        icon = sf.Sprite("pet_ico", HEAD_ICON, 0, 10, anchor=(0.5, 0), size=(104, 104))
        icon.add(label("me", "", 52, 122, 30))
        c.add(sprite("data_bar", P.DATA_BAR, 0, 0, anchor=(0.5, 0)), icon, label("score", "1", 0, -40, 40))
        pod.add(c)
    for i, x in enumerate(COLUMNS_X, 1):
        pod.add(sf.Skeleton(f"gift{i:02d}", S.GIFT_FILES[0], x + 120, -60, "aniIdle", f"gift_{i}", anchor=(0, 0), scale=(0.7, 0.7)))
    return pod


def prize():
    g = layer("get_layer", W / 2, H / 2, visible=False)
    one = sf.Node("01", 0, 0, anchor=(0, 0))
    one.add(sprite("icon_01", P.PRIZE_SLOT, 0, 30))
    two = sf.Node("02", 0, 0, anchor=(0, 0))
    gold = sprite("icon_02", P.PRIZE_GOLD, 130, 30)
    gold.add(label("num", "0", 60, -26, 40, outline=((185, 121, 29), 4)))
    two.add(sprite("icon_01", P.PRIZE_SLOT, -130, 30), gold)
    return g.add(sprite("board", P.PRIZE_BOARD), one, two, sprite("sure", P.SURE, 0, -124))


def scene():
    s = sf.Scene("P008_show", W, H)
    s.root.add(stage1(s), stage2(s), stage3(), settlement(), prize())
    return s


def write(out):
    scene().write(os.path.join(out, "game/json/P008_show.json"))
