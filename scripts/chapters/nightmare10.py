# Nightmare chapter 10, "20-SonRuya": the last dream. A long jetty over black water leads to a
# door standing on its own at the end. The lanterns along the jetty light one by one once the
# father steps on it (OtomatikIsıklar on the lantern row, IsıklarinAcılmasi); his wife and
# daughter wait half-way and are gone when he reaches them (ObjeOnOff). The door opens for
# him without a key (KacisBolumleriItemGecme with a delay: its light, three seconds, and the
# progress), and the end card of the nightmares closes the mode.
from geometry import (prop, stripped, model, leaf_mesh, handle_mesh, figure_mesh, WOOD, WOOD_DARK, box, visual, point_lamp, cold_spot, trigger, player, ambience, pulse)
from geometry import moonlight, sky
from nightmare_parts import restarter
from kit import opening, end_card

SETTINGS = {"ambient": [0.08, 0.09, 0.13], "fogColor": [0.03, 0.045, 0.07], "fogDensity": 0.06}
WIFE, DAUGHTER = [0.85, 0.83, 0.8], [0.9, 0.88, 0.86]


def jetty():
    out = [box("Kara Su", [0, -0.6, 20], [40, 0.2, 60], [0.0, 0.01, 0.02], solid=False),
           box("İskele", [0, -0.1, 15], [2.4, 0.2, 32], [0.2, 0.14, 0.09])]
    out += [box(f"İskele Kazığı {i + 1}", [side * 1.1, -0.4, 1 + 2.5 * i], [0.2, 0.8, 0.2], WOOD_DARK, shape="cylinder")
            for i in range(12) for side in (-1, 1)]
    out += [stripped(box(f"Korkuluk {s}", [x, 0.5, 15], [0.08, 1.0, 32], WOOD_DARK)) for s, x in (("Sol", -1.15), ("Sağ", 1.15))]
    out += [prop(f"Korkuluk {s} Gövde", "railing_jetty", [x, 0, 15], yaw=90, color=WOOD_DARK)
            for s, x in (("Sol", -1.15), ("Sağ", 1.15))]
    return out


def lanterns():
    lamps = []
    for i in range(6):
        lamp = point_lamp(f"Fener {i + 1}", [1.0 if i % 2 else -1.0, 1.2, 3 + 4.5 * i], color=(1.0, 0.7, 0.4),
                          intensity=2.2, range_=6.0, hanging=0.1)
        lamp["active"] = False
        lamps.append(lamp)
    row = {"name": "Fener Sırası", "position": [0, 0.9, 0.3],
           "parts": [{"type": "AudioSource", "clip": "sounds/light_switch.wav"},
                     {"type": "IsıklarinAcılmasi", "Lights": [lamp["name"] for lamp in lamps]}]}
    sensor = trigger("İskele Başı", [0, 1, 1.5], [2.2, 2, 0.6], {"type": "OtomatikIsıklar", "Isıklar": "Fener Sırası"})
    return lamps + [row, sensor]


def family():
    wife = {"name": "Bekleyen Karımız", "position": [-0.4, 0, 16],
            "children": [figure_mesh("Bekleyen Karımız Beden", "woman", [0, 0, 0], 1.66, WIFE, facing="+z",
                                     motion="FigureWalker")]}
    girl = {"name": "Bekleyen Kızımız", "position": [0.4, 0, 16.2],
            "children": [figure_mesh("Bekleyen Kızımız Beden", "child", [0, 0, 0], 1.15, DAUGHTER, facing="+z",
                                     motion="FigureWalker")]}
    # The same step on the boards takes both away, one volume for each.
    gone = [trigger(f"Veda {n}", [0, 1, 14.5], [2.2, 2, 0.5], {"type": "ObjeOnOff", "Obje": target})
            for n, target in (("Karımız", "Bekleyen Karımız"), ("Kızımız", "Bekleyen Kızımız"))]
    return [wife, girl] + gone


def last_door():
    light = {"name": "Son Kapı Işığı", "active": False, "position": [0, 1.2, 29.6],
             "parts": [{"type": "Light", "kind": "point", "color": [1, 0.97, 0.92], "intensity": 5, "range": 14}],
             "children": [visual("Son Kapı Aralığı", [0, 0, 0.2], [0.9, 2.0, 0.02], [1, 1, 1], emission=[3, 2.9, 2.7])]}
    door = {"name": "Son Kapı", "tag": "KacısObjeleri", "position": [0, 0, 30],
            "parts": [{"type": "CollisionShape", "center": [0, 1.1, 0], "size": [1.1, 2.2, 0.14]},
                      {"type": "OutlineHighlight", "enabled": True, "color": [0.95, 0.9, 0.8, 1]},
                      {"type": "KacisBolumleriItemGecme", "GerekliObjeSayisi": 0, "LevelSelectButtonIndex": 10,
                       "SplashScreen": "Kabus Son Kartı", "GecikmeVarMi": True, "GecikmeAcilacakObject": "Son Kapı Işığı"}],
            "children": [leaf_mesh("Son Kapı Kanat", [0, 1.1, 0], [1.08, 2.18, 0.1], [0.9, 0.88, 0.85]),
                         handle_mesh("Son Kapı Kolu", [0.42, 1.0, 0], thickness=0.1),
                         model("Son Kapı Kasası", "door_frame", [0, 0, 0], [1.08, 1, 0.75], WOOD)]}
    return [light, door]


def build():
    entities = opening(None, counter=False) + [restarter(), end_card("Kabus Son Kartı", "Kabus_Son")]
    entities += jetty() + lanterns() + family() + last_door()
    entities += [trigger("İskele Altyazısı", [0, 1, 3.5], [2.2, 2, 0.6],
                         {"type": "GecikmeliAltyazi", "TriggerNote": "Sub_Last1"}),
                 trigger("Veda Altyazısı", [0, 1, 15.5], [2.2, 2, 0.5],
                         {"type": "GenelAltyaziTetik", "AltyaziMesajiString": "Sub_Last2"}),
                 point_lamp("İskele Başı Feneri", [0, 1.6, 0.8], color=(0.8, 0.85, 1.0), intensity=1.6, range_=7, bulb=False),
                 pulse(moonlight("Solgun Ay", color=(0.6, 0.65, 0.9), intensity=0.4, rotation=(35, 200, 0)),
                       (0.3, 0.32, 0.45), rate=0.15)]
    entities.append(sky(player([0, 0, 0.4], 0), SETTINGS["fogColor"]))
    entities += ambience(clip="sounds/wind_loop.wav", volume=0.4, extra="sounds/drone_ambient.ogg")
    return SETTINGS, entities
