# Escape chapter 5, "25-Pompa": the pump house under the greenhouse, filling with black water.
# Three valve wheels stand along the channel and the boiler wall (ElektirikKutulariAna, pick-up
# ray TipIndex 5, counted 0/3, the second with a counted line); the third drains the room and
# leads on to the furnace (chapter 6). The water rises the whole time (its animator); if the
# valves are not shut in time it closes over the player and the chapter starts again through
# its own loading panel (NextLevel showing a MiniLoading of this scene).
from geometry import (prop, stripped, STONE, WOOD_DARK, box, visual, room, point_lamp, cold_spot, trigger, player, ambience, flicker,
                      splash)
from kit import opening, fuse_box

SETTINGS = {"ambient": [0.04, 0.05, 0.06], "fogColor": [0.01, 0.015, 0.02], "fogDensity": 0.08}
FLOOD_SECONDS = 75
VALVE_LINE = "Vana Altyazısı"


def shell():
    out = room("Pompa Dairesi", -5, 5, 0, 12, height=3.4, walls=STONE, floor=[0.13, 0.14, 0.14])
    out += [box("Kanal Kenarı Sol", [-1.4, 0.2, 6], [0.3, 0.4, 10], STONE),
            box("Kanal Kenarı Sağ", [1.4, 0.2, 6], [0.3, 0.4, 10], STONE),
            stripped(box("Pompa", [3.6, 1.0, 10.6], [1.6, 2.0, 1.4], [0.25, 0.27, 0.26])),
            prop("Pompa Gövde", "pump", [3.6, 0, 10.6], yaw=180, color=[0.25, 0.27, 0.26], texture="rust"),
            stripped(box("Boru Hattı", [-4.6, 2.6, 6], [0.3, 0.3, 11], [0.3, 0.22, 0.16])),
            prop("Boru Hattı Gövde", "pipe_1100", [-4.6, 2.6, 6], color=[0.3, 0.22, 0.16], texture="rust"),
            stripped(box("Merdiven Sahanlığı", [-3.5, 0.6, 1.0], [2.0, 1.2, 1.6], WOOD_DARK)),
            prop("Merdiven Sahanlığı Tahtaları", "platform", [-3.5, 0, 1.0], color=WOOD_DARK)]
    return out


def water():
    rise = {"name": "rise", "length": FLOOD_SECONDS, "animatesPosition": True,
            "keys": [{"time": 0, "position": [0, 0.05, 6]}, {"time": FLOOD_SECONDS, "position": [0, 2.4, 6]}]}
    return {"name": "Kara Su", "position": [0, 0.05, 6],
            "parts": [{"type": "Animator", "states": [{"name": "Rise", "clip": "rise"}], "clips": [rise]}],
            "children": [visual("Su Yüzeyi", [0, 0, 0], [9.8, 0.04, 11.8], [0.02, 0.04, 0.05], emission=[0.0, 0.01, 0.015])]}


def valves():
    # The fuse-box helper's body reads as a wheel on its stem once turned face-on.
    out = [fuse_box("Kanal Vanası", [-1.2, 1.1, 4.0], 90, 3, 6, line=VALVE_LINE),
           fuse_box("Pompa Vanası", [2.7, 1.3, 10.6], 270, 3, 6, line=VALVE_LINE),
           fuse_box("Duvar Vanası", [-4.85, 1.4, 9.0], 90, 3, 6, line=VALVE_LINE)]
    out.append({"name": VALVE_LINE, "parts": [{"type": "AdetliAltyaziTetik", "AltyaziMesajiString": "Sub_Pump3",
                                              "GerekliTriggerAdet": 2}]})
    return out


def build():
    entities = opening(26) + [splash("Sel Perdesi", 25, " Sel")]
    entities.append({"name": "Sel", "parts": [{"type": "NextLevel", "Countdown": FLOOD_SECONDS, "LoadingScreen": "Sel Perdesi"}]})
    entities += shell() + [water()] + valves()
    entities += [trigger("Pompa Altyazısı", [-2.5, 1, 2.4], [2.4, 2, 0.6],
                         {"type": "GecikmeliAltyazi", "TriggerNote": "Sub_Pump1"}),
                 trigger("Pompa Yanı Altyazısı", [2.0, 1, 8.5], [2.4, 2, 0.6],
                         {"type": "GenelAltyaziTetik", "AltyaziMesajiString": "Sub_Pump2"}),
                 flicker(point_lamp("Pompa Lambası", [0, 3.0, 6], color=(0.8, 0.9, 1.0), intensity=2.2, range_=9),
                         (0.1, 0.12, 0.15), frequency=0.6),
                 point_lamp("Sahanlık Lambası", [-3.5, 2.8, 1.0], color=(1.0, 0.7, 0.4), intensity=1.4, range_=4),
                 cold_spot("Izgara Işığı", [0, 3.3, 8], intensity=1.2, range_=6, angle=40)]
    entities.append(player([-2.5, 0, 1.2], 0, pick_up=5, steps="stone"))
    entities += ambience(extra="sounds/drone_ambient.ogg")
    return SETTINGS, entities
