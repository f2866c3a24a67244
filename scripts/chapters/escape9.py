# Escape chapter 9, "29-Kapi": the churchyard behind the chapel and its iron gate, the last
# gate out of Hilde's land. The gate's key lies broken in four pieces on four graves
# (ToplanabilenNesnelerBabasız, pick-up ray TipIndex 1, counted 0/4 by the gate; each piece
# adds to the gate's outline count, the fourth lights it). A stone angel turns its head after
# the player (PlayerHareketIzleme); the camera shows him from the angel's eyes as he passes
# the middle of the yard, and the next step gives the view back (CameraChangeTrigger); crows settle on random stones (RandomSpawn).
# With the key whole the gate opens (KacisBolumleriItemGecme): home (chapter 10).
from geometry import (stripped, STONE, box, visual, model, prop, point_lamp, cold_spot, trigger, player, ambience, pulse)
from geometry import moonlight, sky
from kit import opening, find

SETTINGS = {"ambient": [0.11, 0.12, 0.14], "fogColor": [0.05, 0.055, 0.065], "fogDensity": 0.06}
GRAVES = [(-4, 4), (3.5, 6), (-3, 11), (4, 13)]
ANGEL_STONE = [0.45, 0.45, 0.44]


def yard():
    out = [box("Mezarlık Toprağı", [0, -0.1, 9], [14, 0.2, 20], [0.1, 0.1, 0.08])]
    out += [box(f"Duvar {s}", [x, 0.7, 9], [0.3, 1.4, 20], STONE) for s, x in (("Batı", -7), ("Doğu", 7))]
    out += [box("Duvar Güney", [0, 0.7, -1], [14, 1.4, 0.3], STONE),
            box("Duvar Kuzey Sol", [-4, 0.9, 19], [6, 1.8, 0.3], STONE), box("Duvar Kuzey Sağ", [4, 0.9, 19], [6, 1.8, 0.3], STONE)]
    for i, (x, z) in enumerate(GRAVES):
        out += [stripped(box(f"Mezar Taşı {i + 1}", [x, 0.5, z + 0.9], [0.8, 1.0, 0.15], [0.35, 0.35, 0.36])),
                prop(f"Mezar Taşı {i + 1} Gövde", "gravestone", [x, 0, z + 0.9], yaw=180, color=[0.35, 0.35, 0.36],
                     texture="concrete"),
                stripped(box(f"Mezar {i + 1}", [x, 0.1, z], [0.9, 0.2, 1.7], [0.2, 0.19, 0.17])),
                prop(f"Mezar {i + 1} Taşı", "grave", [x, 0, z], color=[0.2, 0.19, 0.17], texture="concrete")]
    old = [(-5.5, 8), (5.5, 9.5), (-1.5, 15), (1.8, 2.5), (-5.5, 15.5)]
    out += [stripped(box(f"Eski Taş {i + 1}", [x, 0.35, z], [0.5, 0.7, 0.12], [0.3, 0.3, 0.31])) for i, (x, z) in enumerate(old)]
    out += [prop(f"Eski Taş {i + 1} Gövde", "gravestone", [x, 0, z], yaw=180 + (-8, 5, 12, -4, 7)[i],
                 color=[0.3, 0.3, 0.31], texture="concrete", scale=[0.5 / 0.8, 0.7, 0.12 / 0.15])
            for i, (x, z) in enumerate(old)]
    return out


def pieces():
    out = [find(f"Anahtar Parçası {i + 1}", [x, 0.28, z - 0.3], [0.75, 0.6, 0.3], (0.2, 0.04, 0.06), outline="Parça Sayacı",
                line="Parça Altyazısı") for i, (x, z) in enumerate(GRAVES)]
    out.append({"name": "Parça Sayacı", "parts": [{"type": "AdetliOutlineEffect", "OutlineEffectObject": "Demir Kapı",
                                                   "IstenenAdet": 4}]})
    out.append({"name": "Parça Altyazısı", "parts": [{"type": "AdetliAltyaziTetik", "AltyaziMesajiString": "Sub_Gate3",
                                                     "GerekliTriggerAdet": 4}]})
    return out


def gate():
    bars = [visual(f"Kapı Parmaklığı {i + 1}", [-0.9 + 0.2 * i, 1.1, 0], [0.05, 2.2, 0.05], [0.12, 0.12, 0.13]) for i in range(10)]
    return {"name": "Demir Kapı", "tag": "KacısObjeleri", "position": [0, 0, 19],
            "parts": [{"type": "CollisionShape", "center": [0, 1.1, 0], "size": [2.0, 2.2, 0.2]},
                      {"type": "OutlineHighlight", "enabled": False, "color": [0.8, 0.85, 1.0, 1]},
                      {"type": "KacisBolumleriItemGecme", "GerekliObjeSayisi": 4, "HataMesajiString": "Sub_Gate1",
                       "LevelSelectButtonIndex": 10, "SplashScreen": "SplashScreen"}],
            "children": bars + [visual("Kapı Kilidi", [0.1, 1.1, -0.06], [0.2, 0.25, 0.06], [0.4, 0.35, 0.2])]}


def angel():
    # The statue turns on its plinth (about its centre, 1.0 over the plinth's top), its face on
    # -z toward the player; the stone keeps to the statue as it turns.
    body = model("Taş Melek Beden", "angel", [0, -1.0, 0], [1, 1, 1], ANGEL_STONE, texture="concrete")
    body["parts"][0]["materials"][0]["uvScale"] = 0
    statue = {"name": "Taş Melek", "position": [5.5, 1.6, 17.5],
              "parts": [{"type": "PlayerHareketIzleme", "Player": "Player"}], "children": [body]}
    pedestal = prop("Melek Kaidesi", "angel_plinth", [5.5, 0, 17.5], color=ANGEL_STONE, texture="concrete",
                    collider=([0.9, 0.6, 0.9], [0, 0.3, 0]))
    pedestal["parts"][0]["materials"][0]["uvScale"] = 0
    eyes = {"name": "Melek Gözü", "position": [5.3, 2.2, 17.3], "rotation": [10, 240, 0],
            "parts": [{"type": "Camera", "fieldOfView": 55, "depth": 2, "enabled": False,
                       "background": SETTINGS["fogColor"]}]}
    there = trigger("Melek Bakışı", [0, 1, 9], [4, 2, 0.6],
                    {"type": "CameraChangeTrigger", "camera1": "View", "camera2": "Melek Gözü"})
    back = trigger("Melek Bakışı Dönüş", [0, 1, 10.5], [4, 2, 0.6],
                   {"type": "CameraChangeTrigger", "camera1": "Melek Gözü", "camera2": "View"})
    return [statue, pedestal, eyes, there, back]


def crows():
    crow = {"name": "Karga", "active": False,
            "children": [model("Karga Gövde", "crow", [0, -0.1, 0], [1.1, 1.1, 1.1], [0.02, 0.02, 0.02], texture="none")]}
    spots = [{"name": f"Karga Taşı {i + 1}", "position": p, "rotation": [0, 30 * i, 0]}
             for i, p in enumerate([[-5.5, 0.8, 8], [5.5, 0.8, 9.5], [-1.5, 0.8, 15], [1.8, 0.8, 2.5], [-5.5, 0.8, 15.5]])]
    return spots + [crow, {"name": "Kargalar", "parts": [{"type": "RandomSpawn", "maxNumbers": 5, "Spawn": 2,
                                                          "Cenevar": ["Karga"], "teleport": [p["name"] for p in spots]}]}]


def build():
    entities = opening(30)
    entities += yard() + pieces() + [gate()] + angel() + crows()
    entities += [trigger("Mezarlık Altyazısı", [0, 1, 1.4], [4, 2, 0.6], {"type": "GecikmeliAltyazi", "TriggerNote": "Sub_Gate2"}),
                 pulse(moonlight("Soluk Ay", intensity=0.7, rotation=(45, 210, 0)), (0.42, 0.46, 0.6), rate=0.2),
                 point_lamp("Kapı Feneri", [1.4, 2.4, 18.7], color=(1.0, 0.7, 0.4), intensity=1.8, range_=6)]
    entities.append(sky(player([0, 0, 0.6], 0, pick_up=1, steps="grass"), SETTINGS["fogColor"]))
    entities += ambience(clip="sounds/wind_loop.wav", volume=0.6, extra="sounds/drone_ambient.ogg")
    return SETTINGS, entities
