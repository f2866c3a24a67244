# Story chapter 8, "8-Donus": back at the house after the forest, the same night. Arriving
# records the chapter (CurrentLevelControlUnit), since the forest leaves by a path, not a gate.
# The front door stands open; the house number "20" hangs beside it. The father must look into
# both bedrooms before he goes up to the nursery: each threshold counts (TetikliObjeler) and
# the second lights the nursery door's outline (AdetliOutlineEffect). In the hall a figure
# stands behind him once he has passed it (ArkanaBakTuzakScript) and is gone, with the house
# number, when he turns at the stairs (ArkanaBakTuzakScript2). His hands come back a moment
# after he arrives (EllerSonradanGelsin).
from geometry import (prop, cabinet, stripped, strip_all, figure_mesh, PLASTER_DARK, WOOD_DARK, BRASS, box, visual, room, door_gap, point_lamp, cold_spot, trigger,
                      player, ambience, flicker, pulse)
from kit import opening, exit_door

SETTINGS = {"ambient": [0.07, 0.07, 0.09], "fogColor": [0.01, 0.01, 0.016], "fogDensity": 0.07}


def shell():
    out = strip_all([box("Veranda", [0, -0.1, 1.5], [5, 0.2, 3], [0.25, 0.2, 0.15]),
                     box("Veranda Çatısı", [0, 3.1, 1.5], [5, 0.2, 3], WOOD_DARK)])
    out.append(prop("Veranda Gövde", "veranda", [0, 0, 1.5], color=[0.25, 0.2, 0.15], texture="wood"))
    out += room("Dönüş Holü", -1.5, 1.5, 3, 15, gaps={"S": [door_gap(0)], "W": [door_gap(8.5)], "E": [door_gap(8.5)],
                                                     "N": [door_gap(0)]})
    out += room("Yatak Odası", -6, -1.5, 6, 11, skip=("E",), walls=[0.27, 0.25, 0.24])
    out += room("Kızın Odası", 1.5, 6, 6, 11, skip=("W",), walls=[0.3, 0.24, 0.26])
    out += room("Çocuk Odası Sahanlığı", -1.2, 1.2, 15, 17, skip=("S",), walls=PLASTER_DARK)
    return out


def details():
    number = {"name": "20", "position": [0.9, 1.9, 2.9],
              "children": [visual("Kapı Numarası Levha", [0, 0, 0], [0.3, 0.2, 0.03], BRASS, emission=[0.2, 0.15, 0.05]),
                           {"name": "Kapı Numarası Yazı", "position": [0, 0, -0.02], "rotation": [0, 180, 0],
                            "parts": [{"type": "Text3D", "text": "20", "characterSize": 0.1,
                                       "color": [0.1, 0.08, 0.05, 1]}]}]}
    figure = {"name": "Arkadaki Figür", "position": [0, 0, 5.2],
              "children": [figure_mesh("Arkadaki Figür Beden", "hilde", [0, 0, 0], 1.75, [0.03, 0.03, 0.035],
                                       facing="+z"),
                           visual("Arkadaki Figür Yüz", [0, 1.6, 0.12], [0.14, 0.18, 0.03], [0.7, 0.68, 0.64],
                                  emission=[0.2, 0.2, 0.19])]}
    beds = [prop("Çift Kişilik Yatak", "bed", [-4.2, 0, 9.5], color=[0.35, 0.3, 0.28], texture="fabric", scale=[2.0, 1, 1.1],
                 collider=([2.0, 0.6, 2.2], [0, 0.3, 0])),
            prop("Kızın Yatağı", "bed", [4.4, 0, 9.8], color=[0.45, 0.3, 0.35], collider=([1.0, 0.5, 1.9], [0, 0.25, 0])),
            visual("Devrik Lamba", [3.0, 0.1, 7.0], [0.5, 0.15, 0.15], [0.5, 0.45, 0.3]),
            stripped(box("Hol Konsolu", [-1.25, 0.4, 12.5], [0.4, 0.8, 1.0], WOOD_DARK)),
            cabinet("Hol Konsolu", [-1.25, 0, 12.5], 90, [1.0, 0.8, 0.4], drawers=2)]
    return [number, figure] + beds


def counting():
    out = [trigger(f"{room_} Eşiği", [x, 1, 8.5], [0.8, 2, 1.2],
                   {"type": "TetikliObjeler", "AdetliOutlineVarMi": True, "Adetli": "Oda Sayacı"})
           for room_, x in (("Yatak Odası", -2.3), ("Kızın Odası", 2.3))]
    out.append({"name": "Oda Sayacı", "parts": [{"type": "AdetliOutlineEffect", "OutlineEffectObject": "Çocuk Odası Kapısı",
                                                 "IstenenAdet": 2}]})
    door = exit_door("Çocuk Odası Kapısı", [0, 0, 16.8], 2, 9, refusal="Sub_Back1", color=(0.3, 0.22, 0.24))
    door["parts"].append({"type": "OutlineHighlight", "enabled": False, "color": [0.9, 0.8, 0.5, 1]})
    return out + [door]


def traps():
    return [trigger("Arkana Bak", [0, 1, 7.0], [2.6, 2, 0.5], {"type": "ArkanaBakTuzakScript", "Plane": "Arkadaki Figür"}),
            trigger("Arkana Bak 2", [0, 1, 13.5], [2.6, 2, 0.5],
                    {"type": "ArkanaBakTuzakScript2", "Plane": "Arkadaki Figür"}),
            trigger("Yatak Odası Altyazısı", [-3.0, 1, 8.5], [0.6, 2, 1.2],
                    {"type": "GenelAltyaziTetik", "AltyaziMesajiString": "Sub_Back2"}),
            trigger("Kızın Odası Altyazısı", [3.0, 1, 8.5], [0.6, 2, 1.2],
                    {"type": "GenelAltyaziTetik", "AltyaziMesajiString": "Sub_Back3"})]


def lights():
    return [point_lamp("Veranda Lambası", [0, 2.8, 1.5], color=(1.0, 0.65, 0.35), intensity=3.0, range_=8.0),
            flicker(point_lamp("Hol Lambası", [0, 2.6, 9.0], intensity=3.0, range_=8.0), (0.15, 0.08, 0.04)),
            pulse(point_lamp("Çocuk Odası Işığı", [0, 1.5, 16.2], color=(0.9, 0.3, 0.25), intensity=2.2, range_=4.5,
                             bulb=False), (0.3, 0.05, 0.04), rate=0.5),
            point_lamp("Devrik Lamba Işığı", [3.0, 0.35, 7.0], color=(1.0, 0.75, 0.45), intensity=1.6, range_=4.5,
                       bulb=False),
            cold_spot("Ay Işığı", [0, 8, 0], intensity=1.4, range_=10, angle=45)]


def build():
    entities = opening(9)
    entities.append({"name": "Bölüm Kaydı", "parts": [{"type": "CurrentLevelControlUnit", "NextCurrentLevelIndex": 8}]})
    entities += shell() + details() + counting() + traps() + lights()
    body = player([0, 0, 0.8], 0)
    body["children"][0]["children"] = [{"name": "Eller", "position": [0, -0.45, 0.45],
                                        "children": [visual("El Sol", [-0.25, 0, 0], [0.1, 0.08, 0.22], [0.55, 0.42, 0.35]),
                                                     visual("El Sağ", [0.25, 0, 0], [0.1, 0.08, 0.22], [0.55, 0.42, 0.35])]}]
    entities.append(body)
    entities.append({"name": "Geri Gelen Eller", "parts": [{"type": "EllerSonradanGelsin", "Countdown": 2.0, "Hands": "Eller"}]})
    entities += ambience(extra="sounds/whisper.wav")
    return SETTINGS, entities
