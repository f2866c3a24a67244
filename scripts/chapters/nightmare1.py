# Nightmare chapter 1, "11-Kabus": a street of the same house front repeated in red fog. The
# key of the street door lies on a pedestal in an alcove; the door swings open once it is
# found, and walking on toward the white door beyond wakes the player into the escape chapter.
from geometry import (prop, stripped, chapter_message, narration, STONE, WOOD_DARK, box, visual, room, door_shape, door_leaf, hinge_for, group, point_lamp,
                      cold_spot, trigger, player, ambience, ads, splash, pulse)

SETTINGS = {"ambient": [0.08, 0.03, 0.035], "fogColor": [0.09, 0.015, 0.02], "fogDensity": 0.11}


def street():
    out = room("Sokak", -2.5, 2.5, 0, 20, height=4.0, floor=[0.13, 0.1, 0.1], walls=[0.22, 0.14, 0.14],
               ceiling=[0.05, 0.02, 0.02], gaps={"W": [(6.0, 1.6, 2.6)], "N": [(0, 1.2, 2.4)]})
    out += room("Niş", -5, -2.5, 4.8, 7.2, height=2.6, floor=[0.13, 0.1, 0.1], walls=[0.22, 0.14, 0.14], skip=("E",))
    # The wall across the street with the door in it.
    out += [box("Sokak Duvarı Sol", [-1.55, 1.6, 12], [1.9, 3.2, 0.3], [0.2, 0.12, 0.12]),
            box("Sokak Duvarı Sağ", [1.55, 1.6, 12], [1.9, 3.2, 0.3], [0.2, 0.12, 0.12]),
            box("Sokak Duvarı Üst", [0, 2.7, 12], [1.2, 1.0, 0.3], [0.2, 0.12, 0.12])]
    fronts = []
    for i, z in enumerate([2.5, 9.0, 15.5]):
        for side, x in (("Sol", -2.38), ("Sağ", 2.38)):
            fronts.append(visual(f"Ev Cephesi {side} {i + 1}", [x, 1.1, z], [0.04, 2.2, 1.0], WOOD_DARK))
            fronts.append(visual(f"Ev Penceresi {side} {i + 1}", [x, 2.9, z + 1.2], [0.03, 0.8, 0.7], [0.2, 0.05, 0.03],
                                 emission=[0.5, 0.12, 0.04]))
    return out + fronts


def key_and_door():
    key = {"name": "Rüya Anahtarı", "tag": "ToplanabilenNesne", "position": [-4.2, 1.15, 6.0],
           "parts": [{"type": "CollisionShape", "size": [0.3, 0.12, 0.16]},
                     {"type": "AudioSource", "clip": "sounds/key_pickup.wav"},
                     {"type": "BolumKapisiAnahtari", "TekilOutlineAcilacakMi": True, "TekilOutlineObje": "Sokak Kapısı"}],
           "children": [visual("Rüya Anahtarı Halka", [-0.1, 0, 0], [0.1, 0.02, 0.1], [0.9, 0.85, 0.8],
                               emission=[0.6, 0.55, 0.5], shape="cylinder"),
                        visual("Rüya Anahtarı Gövde", [0.05, 0, 0], [0.2, 0.02, 0.035], [0.9, 0.85, 0.8],
                               emission=[0.6, 0.55, 0.5])]}
    pedestal = [stripped(box("Kaide", [-4.2, 0.55, 6.0], [0.5, 1.1, 0.5], STONE)),
                prop("Kaide Taşı", "pedestal", [-4.2, 0, 6.0], color=STONE, texture="concrete", scale=[0.5, 1.1, 0.5])]
    leaf = {"name": "Sokak Kapısı", "tag": "DreamSokakKapısı",
            "parts": [door_shape(), {"type": "AudioSource", "spatial": True},
                      {"type": "OutlineHighlight", "color": [0.9, 0.2, 0.15, 1]},
                      {"type": "AnahtarliBolumKapisi", "GerekliObjeSayisi": 1, "HataMesajiString": "EksikAnahtar_Note",
                       "sesler": ["sounds/door_creak.wav", "sounds/door_locked.wav"]}],
            "children": door_leaf("Sokak Kapısı", [0.3, 0.08, 0.07])}
    door = group("Sokak Kapısı Menteşe", [leaf], hinge_for([0, 0, 12], 180), [-90, 180, 0])
    return [key] + pedestal + [door]


def wake_gate():
    gate = {"name": "Uyanış Kapısı", "tag": "KacısKapıları", "position": [0, 0, 20],
            "parts": [{"type": "CollisionShape", "center": [0, 1.2, 0], "size": [1.2, 2.4, 0.12]},
                      {"type": "AudioSource", "spatial": True},
                      {"type": "KacısBolumleriKapı", "GerekliObjeSayisi": 0, "HataMesajiString": "EksikNesne_Note",
                       "sesler": ["sounds/gate_success.wav", "sounds/gate_refuse.wav"], "LevelSelectButtonIndex": 2,
                       "SplashScreen": "SplashScreen"}],
            "children": [visual("Uyanış Kapısı Işık", [0, 1.2, -0.02], [1.18, 2.38, 0.06], [1, 1, 1],
                                emission=[2.0, 1.9, 1.8])]}
    walk_in = trigger("Uyanış Eşiği", [0, 1, 17.5], [4.6, 2, 1.0],
                      {"type": "TetikliBolumGecis", "DelayTime": 1.5, "Kapi": "Uyanış Kapısı"})
    return [gate, walk_in]


def lights():
    return [pulse(point_lamp("Sokak Lambası", [0, 3.2, 3.5], color=(1.0, 0.25, 0.15), intensity=3.2, range_=7.0),
                  (0.35, 0.04, 0.03), rate=0.5),
            point_lamp("Niş Işığı", [-4.2, 2.0, 6.0], color=(0.9, 0.85, 0.8), intensity=2.4, range_=3.5, bulb=False),
            point_lamp("Sokak Lambası 2", [0, 3.2, 10.0], color=(1.0, 0.2, 0.12), intensity=2.6, range_=6.0),
            cold_spot("Uyanış Işığı", [0, 3.6, 18.5], color=(0.85, 0.9, 1.0), intensity=3.5, range_=6, angle=50)]


def subtitles():
    return [trigger("Rüya Altyazısı", [0, 1, 1.0], [4.6, 2, 1.4], {"type": "GecikmeliAltyazi", "TriggerNote": "Sub_Dream1"}),
            trigger("Niş Altyazısı", [-3.2, 1, 6.0], [1.0, 2, 1.8], {"type": "GenelAltyaziTetik", "AltyaziMesajiString": "Sub_Dream2"}),
            trigger("Kapı Arkası Altyazısı", [0, 1, 14.0], [4.6, 2, 1.0],
                    {"type": "DelayliAltyaziTetik", "TriggerNote1": "Sub_Dream3", "TriggerNote2": "Sub_Dream4"})]


def build():
    entities = [ads(), {"template": "chapter-hud"}, {"template": "pause-menu"}, chapter_message(), splash("SplashScreen", 12)]
    entities += street() + key_and_door() + wake_gate() + lights() + subtitles()
    entities.append(player([0, 0, 1.0], 0, pick_up=3))
    entities += ambience(extra="sounds/whisper.wav") + [narration()]
    return SETTINGS, entities
