# Story chapter 3, "3-Tavan": the attic corridor the basement stairs lead up to. A narrow
# passage under the roof beams with the family's old things, a few lines of narration and a
# low door at its end that takes the player on to the nursery (chapter 4).
from geometry import (prop, model, stripped, leaf_mesh, handle_mesh, WOOD, WOOD_DARK, box, visual, room, door_gap, plain_door, point_lamp, cold_spot, trigger,
                      player, ambience, ads, splash, narration)

SETTINGS = {"ambient": [0.06, 0.058, 0.07], "fogColor": [0.01, 0.01, 0.014], "fogDensity": 0.09}


def shell():
    out = room("Tavan Arası", -1.3, 1.3, 0, 14, height=2.4, floor=[0.2, 0.15, 0.1], walls=[0.24, 0.2, 0.16],
               ceiling=[0.14, 0.12, 0.1], gaps={"N": [(0, 0.9, 1.7)], "E": [door_gap(6)]})
    out += room("Oda", 1.3, 4.5, 4.5, 7.5, height=2.4, floor=[0.2, 0.15, 0.1], walls=[0.24, 0.2, 0.16], skip=("W",))
    beams = [visual(f"Kiriş {i + 1}", [0, 2.25, 1 + 1.5 * i], [2.6, 0.18, 0.18], WOOD_DARK) for i in range(9)]
    slopes = [visual(f"Çatı {side}", [x, 2.0, 7], [0.1, 1.0, 14], WOOD_DARK, rotation=(0, 0, rot))
              for side, x, rot in (("Sol", -1.05, -35), ("Sağ", 1.05, 35))]
    return out + beams + slopes


def clutter():
    return [stripped(box("Bavul", [-0.85, 0.2, 3.0], [0.5, 0.4, 0.8], [0.3, 0.18, 0.1])),
            prop("Bavul Gövde", "suitcase", [-0.85, 0, 3.0], color=[0.3, 0.18, 0.1], texture="fabric"),
            stripped(box("Koli 1", [0.9, 0.25, 9.0], [0.5, 0.5, 0.5], [0.35, 0.28, 0.18])),
            stripped(box("Koli 2", [0.9, 0.7, 9.1], [0.4, 0.4, 0.4], [0.35, 0.28, 0.18])),
            prop("Koli 1 Kartonu", "carton", [0.9, 0, 9.0], yaw=180, color=[0.35, 0.28, 0.18], texture="none",
                 scale=[0.5, 0.5, 0.5]),
            prop("Koli 2 Kartonu", "carton", [0.9, 0.5, 9.1], yaw=100, color=[0.35, 0.28, 0.18], texture="none",
                 scale=[0.4, 0.4, 0.4]),
            stripped(box("Sallanan At", [-0.8, 0.35, 11.0], [0.3, 0.7, 0.9], [0.45, 0.3, 0.2])),
            prop("Sallanan At Gövde", "rocking_horse", [-0.8, 0, 11.0], yaw=180, color=[0.45, 0.3, 0.2], texture="wood"),
            prop("Çocuk Yatağı", "bed", [3.3, 0, 6.8], yaw=90, color=WOOD, scale=[0.8, 0.9, 0.7],
                 collider=([0.8, 0.5, 1.4], [0, 0.25, 0])),
            visual("Fotoğraflar", [4.38, 1.4, 6.0], [0.02, 0.6, 1.2], [0.55, 0.5, 0.42], emission=[0.05, 0.04, 0.03]),
            model("Küçük Kapı Çerçevesi", "door_frame", [0, 0, 14.0], [0.9 / 1.1, 1.7 / 2.25, 1], [0.1, 0.08, 0.06])]


def exit_door():
    return {"name": "Küçük Kapı", "tag": "KacısKapıları", "position": [0, 0, 14],
            "parts": [{"type": "CollisionShape", "center": [0, 0.85, 0], "size": [0.9, 1.7, 0.12]},
                      {"type": "AudioSource", "spatial": True},
                      {"type": "KacısBolumleriKapı", "GerekliObjeSayisi": 0, "HataMesajiString": "EksikNesne_Note",
                       "sesler": ["sounds/door_slam.wav", "sounds/door_locked.wav"], "LevelSelectButtonIndex": 4,
                       "SplashScreen": "SplashScreen"}],
            "children": [leaf_mesh("Küçük Kapı Panel", [0, 0.85, 0], [0.88, 1.68, 0.08], [0.28, 0.2, 0.14]),
                         handle_mesh("Küçük Kapı Kolu", [0.33, 0.8, 0], thickness=0.08),
                         visual("Küçük Kapı Işığı", [0, 0.85, 0.1], [0.7, 1.4, 0.01], [0.3, 0.02, 0.02],
                                emission=[0.25, 0.02, 0.02])]}


def lights():
    return [point_lamp("Tavan Ampulü", [0, 2.12, 2.5], color=(1.0, 0.7, 0.4), intensity=3.0, range_=5.5, hanging=0.08),
            point_lamp("Tavan Ampulü 2", [0, 2.12, 9.5], color=(1.0, 0.6, 0.35), intensity=2.2, range_=5.0, hanging=0.08),
            cold_spot("Çatı Penceresi", [3.0, 2.3, 6.0], intensity=3.0, range_=5, angle=40),
            point_lamp("Kapı Işığı", [0, 1.0, 13.4], color=(0.9, 0.1, 0.08), intensity=1.8, range_=3.0, bulb=False)]


def subtitles():
    return [trigger("Varış Altyazısı", [0, 1, 3.6], [2.4, 2, 0.8], {"type": "GecikmeliAltyazi", "TriggerNote": "Subtitle9"}),
            trigger("Oda Altyazısı", [2.6, 1, 6.0], [1.6, 2, 2.6],
                    {"type": "DelayliAltyaziTetik", "TriggerNote1": "Subtitle10", "TriggerNote2": "Subtitle23"}),
            trigger("Kapı Altyazısı", [0, 1, 12.0], [2.4, 2, 0.8], {"type": "AltyaziTrigger"})]


def build():
    entities = [ads(), {"template": "chapter-hud"}, {"template": "pause-menu"}, splash("SplashScreen", 4)]
    entities += shell() + clutter() + [exit_door()] + lights() + subtitles()
    entities.append(plain_door("Oda Kapısı", [1.3, 0, 6], 270))
    entities.append(player([0, 0, 1.0], 0))
    entities += ambience(clip="sounds/house_night.wav", volume=0.6, extra="sounds/wind_loop.wav") + [narration()]
    return SETTINGS, entities
