# Escape chapter 4, "24-Sera": the glasshouse behind the cottage, overgrown and wet. The inner
# door to the potting room is locked twice over: two keys hang among the plants, one on a hook
# under the vines, one in the rain barrel's lid (BolumKapisiAnahtari, pick-up ray TipIndex 3),
# and the door swings open once both are found (AnahtarliBolumKapisi). Vines sway when the
# player brushes past them (AnimOnOffTrigger); something taps on the glass. Past the door the
# trapdoor in the potting room's floor takes him down after a breath (TetikliBolumGecis): on
# to the pump house (chapter 5).
from geometry import (prop, stripped, WOOD, WOOD_DARK, STONE, box, visual, room, door_shape, door_leaf, hinge_for, group, point_lamp,
                      cold_spot, trigger, player, ambience, pulse)
from kit import opening, exit_door

SETTINGS = {"ambient": [0.05, 0.07, 0.06], "fogColor": [0.02, 0.04, 0.03], "fogDensity": 0.08}
GLASS = [0.35, 0.45, 0.42]
LEAVES = [0.06, 0.18, 0.07]


def glasshouse():
    out = room("Sera", -4, 4, 0, 12, height=3.2, walls=GLASS, floor=[0.14, 0.12, 0.09], ceiling=[0.25, 0.32, 0.3],
               gaps={"N": [(0, 1.1, 2.25)]})
    out += room("Saksı Odası", -2.5, 2.5, 12, 16, height=2.6, skip=("S",), walls=[0.3, 0.26, 0.2], floor=STONE)
    beds = [stripped(box(f"Tarh {i + 1}", [side * 2.8, 0.35, 2.5 + 3 * i], [1.6, 0.7, 2.4], [0.2, 0.13, 0.08]))
            for i in range(3) for side in (-1, 1)]
    beds += [prop(f"Tarh {i + 1} Tahtaları", "raised_bed", [side * 2.8, 0, 2.5 + 3 * i], color=[0.2, 0.13, 0.08],
                  texture="wood") for i in range(3) for side in (-1, 1)]
    plants = [visual(f"Bitki {i + 1} {side}", [side * 2.8, 1.1, 2.5 + 3 * i], [1.4, 0.9, 2.0], LEAVES, shape="sphere")
              for i in range(3) for side in (-1, 1)]
    barrel = [stripped(box("Yağmur Fıçısı", [3.3, 0.5, 11.2], [0.8, 1.0, 0.8], [0.25, 0.2, 0.15], shape="cylinder")),
              prop("Yağmur Fıçısı Gövde", "barrel", [3.3, 0, 11.2], color=[0.25, 0.2, 0.15], texture="wood",
                   scale=[0.8, 1.0, 0.8])]
    return out + beds + plants + barrel + [prop("Saksı Rafı", "rack", [0, 0, 15.6], yaw=90, color=WOOD_DARK, texture="wood",
                                              scale=[0.5 / 0.6, 1.2 / 2.2, 3 / 4.0], collider=([0.5, 1.2, 3], [0, 0.6, 0]))]


def vines():
    sway = {"type": "Animator", "enabled": False, "states": [{"name": "Sway", "clip": "sway"}],
            "clips": [{"name": "sway", "length": 2.0, "loop": True, "animatesRotation": True,
                       "keys": [{"time": 0, "euler": [0, 0, 0]}, {"time": 1, "euler": [0, 0, 12]},
                                {"time": 2, "euler": [0, 0, 0]}]}]}
    out = []
    for i, z in enumerate((3.5, 7.5)):
        out.append({"name": f"Sarmaşık {i + 1}", "position": [0, 3.1, z], "parts": [sway],
                    "children": [visual(f"Sarmaşık {i + 1} Dal", [0, -0.8, 0], [0.15, 1.6, 0.15], LEAVES)]})
        out.append(trigger(f"Sarmaşık Tetiği {i + 1}", [0, 1, z], [2.0, 2, 0.5],
                           {"type": "AnimOnOffTrigger", "Obje": f"Sarmaşık {i + 1}"}))
    return out


def key(name, pos, outline):
    return {"name": name, "tag": "ToplanabilenNesne", "position": list(pos),
            "parts": [{"type": "CollisionShape", "size": [0.3, 0.14, 0.16]},
                      {"type": "AudioSource", "clip": "sounds/key_pickup.wav"},
                      {"type": "BolumKapisiAnahtari", "TekilOutlineAcilacakMi": outline, "TekilOutlineObje": "Saksı Odası Kapısı"}],
            "children": [visual(f"{name} Halka", [-0.1, 0, 0], [0.1, 0.02, 0.1], [0.7, 0.6, 0.3],
                                emission=[0.3, 0.25, 0.1], shape="cylinder"),
                         visual(f"{name} Gövde", [0.05, 0, 0], [0.2, 0.02, 0.035], [0.7, 0.6, 0.3], emission=[0.3, 0.25, 0.1])]}


def inner_door():
    leaf = {"name": "Saksı Odası Kapısı", "tag": "DreamSokakKapısı",
            "parts": [door_shape(), {"type": "AudioSource", "spatial": True},
                      {"type": "OutlineHighlight", "enabled": False, "color": [0.7, 0.9, 0.5, 1]},
                      {"type": "AnahtarliBolumKapisi", "GerekliObjeSayisi": 2, "HataMesajiString": "Sub_Glass1",
                       "sesler": ["sounds/door_creak.wav", "sounds/door_locked.wav"]}],
            "children": door_leaf("Saksı Odası Kapısı", [0.3, 0.25, 0.18])}
    return group("Saksı Odası Kapısı Menteşe", [leaf], hinge_for([0, 0, 12], 180), [-90, 180, 0])


def trapdoor():
    gate = exit_door("Yer Kapağı", [0, 0, 14.5], 0, 5, size=(1.0, 0.1), color=(0.2, 0.14, 0.1), counter=False, panelled=False)
    gate["parts"][0] = {"type": "CollisionShape", "center": [0, 0.05, 0], "size": [1.0, 0.1, 1.0]}
    gate["children"] = [visual("Yer Kapağı Tahta", [0, 0.03, 0], [1.0, 0.06, 1.0], WOOD)]
    fall = trigger("Yer Kapağı Üstü", [0, 1, 14.5], [1.0, 2, 1.0],
                   {"type": "TetikliBolumGecis", "DelayTime": 1.0, "Kapi": "Yer Kapağı"})
    return [gate, fall]


def build():
    entities = opening(25, counter=False)
    entities += glasshouse() + vines() + [key("Kanca Anahtarı", [-3.85, 1.6, 6.0], False),
                                          key("Fıçı Anahtarı", [3.3, 1.06, 11.2], True), inner_door()] + trapdoor()
    entities += [trigger("Sera Altyazısı", [0, 1, 1.5], [3, 2, 0.6], {"type": "GecikmeliAltyazi", "TriggerNote": "Sub_Glass2"}),
                 trigger("Cam Sesi", [0, 1, 9.5], [3, 2, 0.5], {"type": "GenelAltyaziTetik", "AltyaziMesajiString": "Sub_Glass3"}),
                 box("Kanca", [-3.95, 1.7, 6.0], [0.1, 0.1, 0.1], [0.3, 0.3, 0.3]),
                 pulse(point_lamp("Sera Lambası", [0, 2.9, 6], color=(0.7, 1.0, 0.7), intensity=1.8, range_=9),
                       (0.2, 0.35, 0.2), rate=0.3),
                 point_lamp("Saksı Odası Lambası", [0, 2.3, 14], color=(1.0, 0.7, 0.4), intensity=1.6, range_=5),
                 cold_spot("Ay Işığı", [0, 6, 6], intensity=1.6, range_=12, angle=60)]
    entities.append(player([0, 0, 0.8], 0, pick_up=3))
    entities += ambience(clip="sounds/wind_loop.wav", volume=0.5, extra="sounds/drone_ambient.ogg")
    return SETTINGS, entities
