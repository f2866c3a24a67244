# Story chapter 9, "9-HildeOdasi": Hilde's own room at the top of the house, where the
# daughter's voice comes from. A music box turns on the dresser and stops for good a few
# seconds in (ZamanliAnimDurdurma); something knocks from inside the wardrobe, over and over
# (AnimasyonLoop). Two tall mirrors watch the room; turning each one to the wall (CornerRotater,
# pick-up ray TipIndex 4, counted 0/2) opens the niche behind it, and stepping into each niche
# counts (TetikliObjeler). With both niches found, the little door behind the bed lets the
# father through to his daughter's voice: the last night (chapter 10).
from geometry import (prop, model, group, cabinet, stripped, strip_all, WOOD, WOOD_DARK, box, visual, figure_mesh, room,
                      point_lamp, cold_spot, trigger, player, ambience, pulse,
                      flicker)
from kit import opening, exit_door

SETTINGS = {"ambient": [0.055, 0.045, 0.05], "fogColor": [0.012, 0.006, 0.006], "fogDensity": 0.08}
WALLPAPER = [0.28, 0.2, 0.2]


def shell():
    out = room("Hilde'nin Odası", -4, 4, 0, 8, height=3.0, walls=WALLPAPER, floor=[0.18, 0.12, 0.08],
               gaps={"W": [(4.0, 1.0, 2.2)], "E": [(4.0, 1.0, 2.2)], "N": [(2.6, 0.9, 1.6)]})
    out += room("Batı Nişi", -5.4, -4, 3.2, 4.8, height=2.4, skip=("E",), walls=[0.15, 0.1, 0.1])
    out += room("Doğu Nişi", 4, 5.4, 3.2, 4.8, height=2.4, skip=("W",), walls=[0.15, 0.1, 0.1])
    return out


def furniture():
    bed = strip_all([box("Hilde'nin Yatağı", [1.2, 0.3, 6.6], [2.0, 0.6, 2.2], [0.35, 0.2, 0.2]),
                     box("Yatak Başı", [1.2, 0.8, 7.8], [2.0, 1.6, 0.15], WOOD_DARK)])
    bed.append(prop("Hilde'nin Yatağı Gövde", "bed", [1.2, 0, 6.6], color=[0.35, 0.2, 0.2], texture="fabric",
                    scale=[2.0, 1.1, 1.1]))
    dresser = [stripped(box("Şifonyer", [-3.0, 0.5, 7.5], [1.4, 1.0, 0.5], WOOD_DARK)),
               cabinet("Şifonyer", [-3.0, 0, 7.5], 180, [1.4, 1.0, 0.5], drawers=3)]
    spin = {"name": "spin", "length": 3, "loop": True, "animatesRotation": True,
            "keys": [{"time": 0, "euler": [0, 0, 0]}, {"time": 1.5, "euler": [0, 180, 0]}, {"time": 3, "euler": [0, 360, 0]}]}
    dancer = {"name": "Müzik Kutusu Balerini", "position": [-3.0, 1.12, 7.4],
              "parts": [{"type": "Animator", "states": [{"name": "Spin", "clip": "spin"}], "clips": [spin]},
                        {"type": "ZamanliAnimDurdurma", "AnimTime": 6}],
              # a porcelain dancer 0.2 high, her tutu about her hips
              "children": [figure_mesh("Balerin", "woman", [0, 0, 0], 0.2, [0.9, 0.85, 0.85]),
                           visual("Balerin Eteği", [0, 0.11, 0], [0.1, 0.015, 0.1], [0.9, 0.7, 0.75], shape="cylinder")]}
    box_ = box("Müzik Kutusu", [-3.0, 1.06, 7.4], [0.3, 0.12, 0.2], [0.5, 0.3, 0.2])
    # Shut: two leaves just inside the front, behind the one that knocks.
    wardrobe = [stripped(box("Hilde'nin Dolabı", [-3.3, 1.0, 1.0], [1.2, 2.0, 0.7], WOOD_DARK)),
                group("Hilde'nin Dolabı Görünüşü",
                      [model("Hilde'nin Dolabı Gövde", "wardrobe", [0, 0, 0], [1, 1, 0.7 / 0.6], WOOD_DARK)] +
                      [model(f"Hilde'nin Dolabı Kapak {side}", "cabinet_leaf", [x, 1.0, 0.33], [0.59 / 0.6, 1.84 / 1.85, 1],
                             WOOD_DARK) for side, x in (("Sol", -0.3), ("Sağ", 0.3))], [-3.3, 0, 1.0])]
    shake = {"name": "knock", "length": 1.4, "animatesRotation": True,
             "keys": [{"time": 0, "euler": [0, 0, 0]}, {"time": 0.1, "euler": [0, -6, 0]}, {"time": 0.25, "euler": [0, 0, 0]},
                      {"time": 0.45, "euler": [0, -8, 0]}, {"time": 0.6, "euler": [0, 0, 0]}, {"time": 1.4, "euler": [0, 0, 0]}]}
    knock = {"name": "Dolap Vuruşu", "active": False,
             "parts": [{"type": "Animator", "states": [{"name": "Knock", "clip": "knock"}], "clips": [shake]},
                       {"type": "AudioSource", "clip": "sounds/knock.wav", "playOnLoad": True, "spatial": True}],
             "children": [model("Dolap Kapağı", "cabinet_leaf", [0.55, 0, 0], [1.1 / 0.6, 1.9 / 1.85, 0.04 / 0.03], WOOD)]}
    knocker = {"name": "Dolap Kapağı Yeri", "position": [-3.85, 1.0, 1.36],
               "parts": [{"type": "AnimasyonLoop", "HildeAttack": "Dolap Vuruşu"}]}
    return bed + dresser + [box_, dancer] + wardrobe + [knock, knocker]


def mirror(name, side):
    """A tall mirror standing in the niche's mouth, hinged at its edge; a tap turns it to the wall."""
    x = -4.0 if side < 0 else 4.0
    pivot = {"name": f"{name} Menteşe", "position": [x, 0, 3.5], "rotation": [0, 0, 0],
             "children": [{"name": name, "tag": "ToplanabilenNesne", "position": [0, 1.1, 0.5],
                           "parts": [{"type": "CollisionShape", "size": [0.12, 2.2, 1.0]},
                                     {"type": "AudioSource", "clip": "sounds/door_creak.wav", "spatial": True},
                                     {"type": "CornerRotater", "RotateYValue": -90 * side, "smooth": 2.0,
                                      "sesler": ["sounds/door_creak.wav"], "Corner": f"{name} Menteşe"}],
                           "children": [model(f"{name} Çerçeve", "picture_frame", [0, 0, 0], [1.0, 2.2, 2.0],
                                              WOOD_DARK, rotation=[0, 90 if side < 0 else 270, 0]),
                                        visual(f"{name} Cam", [0.06 * -side, 0, 0], [0.01, 2.0, 0.85],
                                               [0.55, 0.6, 0.65], emission=[0.05, 0.06, 0.07])]}]}
    niche = trigger(f"{name} Nişi", [x + 0.8 * side, 1, 4.0], [0.8, 2, 1.2],
                    {"type": "TetikliObjeler", "AdetliOutlineVarMi": True, "Adetli": "Niş Sayacı"})
    drawing = visual(f"{name} Resmi", [x + 1.38 * side, 1.3, 4.0], [0.02, 0.4, 0.3], [0.8, 0.75, 0.6],
                     emission=[0.08, 0.06, 0.05])
    return [pivot, niche, drawing]


def exit_():
    door = exit_door("Küçük Kapı", [2.6, 0, 7.95], 2, 10, size=(0.9, 1.6), color=(0.25, 0.16, 0.14),
                     refusal="Sub_Hilde1", glow=(0.3, 0.04, 0.03), counter=False)
    door["parts"].append({"type": "OutlineHighlight", "enabled": False, "color": [0.9, 0.8, 0.5, 1]})
    counter = {"name": "Niş Sayacı", "parts": [{"type": "AdetliOutlineEffect", "OutlineEffectObject": "Küçük Kapı",
                                                 "IstenenAdet": 2}]}
    return [door, counter]


def lines():
    return [trigger("Oda Altyazısı", [0, 1, 1.6], [3, 2, 0.6], {"type": "GecikmeliAltyazi", "TriggerNote": "Sub_Hilde2"}),
            trigger("Dolap Altyazısı", [-2.6, 1, 2.0], [1.2, 2, 0.6],
                    {"type": "GenelAltyaziTetik", "AltyaziMesajiString": "Sub_Hilde3"})]


def lights():
    return [pulse(point_lamp("Gece Lambası", [-3.0, 1.4, 7.2], color=(1.0, 0.4, 0.3), intensity=1.8, range_=5.0,
                             bulb=False), (0.35, 0.08, 0.06), rate=0.35),
            flicker(point_lamp("Tavan Lambası", [0, 2.7, 4.0], color=(1.0, 0.65, 0.4), intensity=2.0, range_=7.0),
                    (0.12, 0.05, 0.03), frequency=1.2),
            point_lamp("Kapı Aralığı", [2.6, 0.8, 7.6], color=(0.9, 0.15, 0.1), intensity=1.0, range_=2.5, bulb=False),
            cold_spot("Ay Işığı", [0, 2.9, 1.0], intensity=1.2, range_=5, angle=50)]


def build():
    entities = opening(10)
    entities += shell() + furniture() + mirror("Batı Aynası", -1) + mirror("Doğu Aynası", 1) + exit_() + lines()
    entities += lights()
    entities.append(player([0, 0, 0.8], 0, pick_up=4))
    entities += ambience(extra="sounds/heartbeat.wav")
    return SETTINGS, entities
