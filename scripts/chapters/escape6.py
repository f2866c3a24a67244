# Escape chapter 6, "26-Firin": the furnace hall under the pump house, every firebox roaring.
# The way up is a service hatch whose lock needs three iron pins that lie by the furnaces
# (ToplanaBilenNesnelerBabasizV2, pick-up ray TipIndex 7, counted 0/3 on the hatch); the third
# lights the hatch's outline and brings a counted line (AdetliOutlineEffect,
# AdetliAltyaziTetik). Two fires walk the aisles between the furnaces and burn whoever they
# touch (PatrolAtes, fail panel); one furnace door bursts open as the player passes
# (AddForceTetik throwing its door). With all three pins the hatch lets him up: chapter 7.
from geometry import (STONE, box, visual, model, figure_mesh, room, point_lamp, cold_spot, trigger, player, ambience, flicker,
                      pulse)
from kit import opening

SETTINGS = {"ambient": [0.09, 0.04, 0.02], "fogColor": [0.06, 0.02, 0.005], "fogDensity": 0.06}
PIN_LINE = "Pim Altyazısı"


def hall():
    out = room("Fırın Salonu", -6, 6, 0, 16, height=4.0, walls=[0.2, 0.12, 0.08], floor=STONE)
    for i, z in enumerate((3, 8, 13)):
        for side in (-1, 1):
            name = f"Fırın {i + 1} {'Batı' if side < 0 else 'Doğu'}"
            out.append(box(name, [side * 4.6, 1.4, z], [2.4, 2.8, 2.6], [0.18, 0.16, 0.15]))
            out.append(visual(f"{name} Ağzı", [side * 3.38, 1.0, z], [0.04, 0.8, 1.0], [1, 0.4, 0.1],
                              emission=[2.0, 0.6, 0.1]))
    return out


def pin(name, pos):
    return {"name": name, "tag": "ToplanabilenNesne", "position": list(pos),
            "parts": [{"type": "CollisionShape", "size": [0.4, 0.12, 0.12]},
                      {"type": "AudioSource", "clip": "sounds/item_pickup.wav"},
                      {"type": "ToplanaBilenNesnelerBabasizV2", "OutlineAcilacakMi": True, "AdetliOutline": "Pim Sayacı",
                       "AltyaziVarMi": True, "AdetliAltyazi": PIN_LINE}],
            "children": [visual(f"{name} Demir", [0, 0, 0], [0.36, 0.05, 0.05], [0.4, 0.38, 0.36], emission=[0.2, 0.08, 0.02])]}


def fires():
    """Two men on fire walking the aisles (PatrolAtes, turned to face each new heading): a
    glowing figure in pieces that walks as it moves, tongues of flame off its head, shoulders and
    arms, and the flickering firelight it casts about it."""
    out = []
    for n, (x, z0, z1) in enumerate([(-1.6, 5, 14), (1.6, 14, 2)]):
        name = f"Yürüyen Ateş {n + 1}"
        nodes = [{"name": f"Ateş {n + 1} Nokta {k + 1}", "position": [x, 0.8, z]} for k, z in enumerate((z0, z1))]
        fire = {"name": name, "position": [x, 0.8, z0],
                "parts": [{"type": "CollisionShape", "shape": "sphere", "radius": 0.6, "isTrigger": True},
                          {"type": "AudioSource", "clip": "sounds/scream.wav", "playOnLoad": True, "enabled": False},
                          {"type": "Light", "color": [1, 0.45, 0.1], "range": 5, "intensity": 2.0},
                          {"type": "PatrolAtes", "Patrol_": True, "Nodes": [nd["name"] for nd in nodes],
                           "PatrolSpeed": 0.02, "PlayerMainCamera": "View", "DeadPanel": "DeadPanel",
                           "SettingButton": "SettingsButton", "Controls": "Controls", "CallAds": "Ads"}],
                # a charred body glowing through, under its flames, its feet on the floor 0.8 below
                # the walker's centre
                "children": [figure_mesh(f"{name} Beden", "man", [0, -0.8, 0], 1.8, [0.2, 0.08, 0.04],
                                         emission=[0.55, 0.14, 0.02], motion="FigureWalker"),
                             model(f"{name} Alevleri", "flames", [0, -0.8, 0], [1, 1, 1], [1.0, 0.5, 0.12],
                                   emission=[2.0, 0.75, 0.12], texture="none"),
                             # Its roar and crackle, heard down the aisle before it turns the corner.
                             {"name": f"{name} Sesi",
                              "parts": [{"type": "AudioSource", "clip": "sounds/fire_loop.wav", "loop": True,
                                         "playOnLoad": True, "spatial": True, "volume": 0.8}]}]}
        out += nodes + [flicker(fire, (0.75, 0.3, 0.06), frequency=0.12)]
    return out


def hatch():
    gate = {"name": "Servis Kapağı", "tag": "KacısObjeleri", "position": [0, 0, 15.85],
            "parts": [{"type": "CollisionShape", "center": [0, 1.0, 0], "size": [1.2, 1.4, 0.14]},
                      {"type": "OutlineHighlight", "enabled": False, "color": [1.0, 0.7, 0.3, 1]},
                      {"type": "KacisBolumleriItemGecme", "GerekliObjeSayisi": 3, "HataMesajiString": "Sub_Furnace1",
                       "LevelSelectButtonIndex": 7, "SplashScreen": "SplashScreen"}],
            "children": [model("Servis Kapağı Sac", "metal_door", [0, 1.0, 0], [1, 1.38 / 2.28, 1], [0.3, 0.28, 0.26],
                               texture="rust"),
                         visual("Servis Kapağı Kilidi", [0.4, 1.0, -0.07], [0.15, 0.25, 0.05], [0.5, 0.4, 0.2])]}
    counter = {"name": "Pim Sayacı", "parts": [{"type": "AdetliOutlineEffect", "OutlineEffectObject": "Servis Kapağı",
                                                 "IstenenAdet": 3}]}
    return [gate, counter]


def burst():
    # Flung toward the aisle (world left, -x) and up.
    door = {"name": "Fırın Kapağı", "position": [3.3, 1.0, 8.0],
            "parts": [{"type": "CollisionShape", "size": [0.08, 0.9, 1.1]},
                      {"type": "PhysicsBody", "mass": 4, "isKinematic": True},
                      {"type": "AudioSource", "clip": "sounds/door_slam.wav", "spatial": True},
                      {"type": "AddForceObje", "enabled": False, "ItisYonu": 3, "UpThrust": 3, "ForwardThrust": 6}],
            "children": [model("Fırın Kapağı Sac", "metal_door", [0, 0, 0], [1.1 / 1.18, 0.9 / 2.28, 0.08 / 0.1],
                               [0.2, 0.18, 0.17], rotation=[0, 90, 0], texture="rust")]}
    tetik = trigger("Fırın Patlaması", [0, 1, 7.0], [1.6, 2, 0.6], {"type": "AddForceTetik", "Objeler": ["Fırın Kapağı"]})
    tetik["parts"].insert(1, {"type": "AudioSource", "clip": "sounds/door_slam.wav"})
    return [door, tetik]


def build():
    entities = opening(27, fail="Fail_Furnace")
    entities += hall() + fires() + hatch() + burst()
    entities += [pin("Demir Pim 1", [-3.2, 0.06, 4.6]), pin("Demir Pim 2", [3.2, 0.06, 11.4]), pin("Demir Pim 3", [-3.2, 0.06, 14.6]),
                 {"name": PIN_LINE, "parts": [{"type": "AdetliAltyaziTetik", "AltyaziMesajiString": "Sub_Furnace2",
                                               "GerekliTriggerAdet": 3}]},
                 trigger("Fırın Altyazısı", [0, 1, 1.4], [3, 2, 0.6], {"type": "GecikmeliAltyazi", "TriggerNote": "Sub_Furnace3"}),
                 flicker(point_lamp("Fırın Işığı 1", [0, 3.5, 4], color=(1.0, 0.45, 0.15), intensity=2.6, range_=9,
                                    bulb=False), (0.6, 0.2, 0.05), frequency=0.4),
                 pulse(point_lamp("Fırın Işığı 2", [0, 3.5, 12], color=(1.0, 0.4, 0.12), intensity=2.4, range_=9,
                                  bulb=False), (0.5, 0.15, 0.04), rate=0.6),
                 cold_spot("Kapak Işığı", [0, 3.8, 15.2], color=(0.8, 0.85, 1.0), intensity=1.4, range_=5, angle=35)]
    entities.append(player([0, 0, 0.8], 0, pick_up=7, steps="stone"))
    entities += ambience(extra="sounds/drone_ambient.ogg")
    return SETTINGS, entities
