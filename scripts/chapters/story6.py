# Story chapter 6, "6-Bahce": the garden behind the house at night, the family car parked by
# the back gate. The car keys are in the drawer of the potting bench in the shed
# (ToplanabilenNesneler, counted 0/1 by the car's door). Hilde walks the hedge path between
# the shed and the car (Patrol) and hunts the player down when he comes too near
# (PlayerSeekAndAttack: the run hint, the catch, the fail panel). With the keys, the car door
# records the chapter and starts the drive (CameraFreeLook): the view leaves the player for the
# camera on the back seat, then the one over the bonnet, and the forest loads by its name.
from geometry import (stripped, strip_all, model, leaf_mesh, handle_mesh, prop, WOOD_DARK, STONE, box, visual, room, dresser, point_lamp, cold_spot, trigger, player,
                      held_item, ambience, flicker)
from geometry import moonlight, sky

from kit import opening, exit_door, hunter

SETTINGS = {"ambient": [0.1, 0.11, 0.15], "fogColor": [0.05, 0.06, 0.09], "fogDensity": 0.045}
HEDGE = [0.06, 0.12, 0.06]
GRASS = [0.08, 0.11, 0.07]


def garden():
    out = [box("Çimen", [0, -0.1, 10], [24, 0.2, 24], GRASS),
           box("Ev Duvarı", [0, 2.5, -1.5], [24, 5, 0.4], [0.22, 0.21, 0.2]),
           leaf_mesh("Arka Kapı", [0, 1.1, -1.27], [1.0, 2.2, 0.05], WOOD_DARK),
           handle_mesh("Arka Kapı Kolu", [0.38, 1.0, -1.27]),
           model("Arka Kapı Kasası", "door_frame", [0, 0, -1.39], [1, 1, 1], WOOD_DARK)]
    out += [stripped(box(f"Çit {side}", [x, 0.8, 10], [0.2, 1.6, 24], WOOD_DARK)) for side, x in (("Batı", -12), ("Doğu", 12))]
    out += [stripped(box("Çit Kuzey", [0, 0.8, 22], [24, 1.6, 0.2], WOOD_DARK))]
    # the boards face the garden
    out += [prop(f"Çit {side} Tahtaları", "board_fence_2400", pos, yaw=yaw, color=WOOD_DARK)
            for side, pos, yaw in (("Batı", [-12, 0, 10], 90), ("Doğu", [12, 0, 10], 270), ("Kuzey", [0, 0, 22], 180))]
    # The hedges leave a path from the back door to the shed and another toward the car.
    out += strip_all([box("Çit Sırası 1", [3, 0.9, 6], [8, 1.8, 0.8], HEDGE), box("Çit Sırası 2", [-3, 0.9, 13], [10, 1.8, 0.8], HEDGE),
                      box("Çit Sırası 3", [7, 0.9, 12], [0.8, 1.8, 6], HEDGE)])
    out += [prop("Çit Sırası 1 Yaprakları", "hedge_800", [3, 0, 6], color=HEDGE, texture="grass"),
            prop("Çit Sırası 2 Yaprakları", "hedge_1000", [-3, 0, 13], color=HEDGE, texture="grass"),
            prop("Çit Sırası 3 Yaprakları", "hedge_600", [7, 0, 12], yaw=90, color=HEDGE, texture="grass")]
    out += [visual("Taş Yol", [-2, 0.01, 5], [1.2, 0.02, 10], STONE),
            stripped(box("Kuyu Bileziği", [-8, 0.4, 4], [1.4, 0.8, 1.4], STONE, shape="cylinder")),
            prop("Kuyu Bileziği Gövde", "well", [-8, 0, 4], yaw=30, color=STONE, texture="brick")]
    return out


def shed():
    out = room("Kulübe", -10, -5, 15, 20, height=2.4, floor=[0.17, 0.14, 0.1], walls=[0.25, 0.18, 0.12],
               gaps={"S": [(-7.5, 1.1, 2.1)]})
    keys = held_item("Araba Anahtarı", [0, -0.08, 0], "Saksı Tezgahı Çekmece 2", None,
                     [visual("Araba Anahtarı Halka", [0, 0, 0], [0.08, 0.02, 0.08], [0.75, 0.75, 0.78],
                             emission=[0.2, 0.2, 0.22], shape="cylinder")], clip="sounds/key_pickup.wav",
                     size=(0.16, 0.06, 0.16))
    keys["parts"][2]["AltyaziVarMi"] = False
    del keys["parts"][2]["AdetliAltyazi"]
    bench = dresser("Saksı Tezgahı", [-9.6, 0, 17.5], 90, [[], [keys]], width=1.2, depth=0.55, color=[0.3, 0.22, 0.15])
    pots = [stripped(box(f"Saksı {i + 1}", [-7 + 0.5 * i, 0.2, 19.6], [0.35, 0.4, 0.35], [0.45, 0.22, 0.12], shape="cylinder"))
            for i in range(3)]
    pots += [prop(f"Saksı {i + 1} Gövde", "flower_pot", [-7 + 0.5 * i, 0, 19.6], yaw=70 * i, color=[0.45, 0.22, 0.12],
                  texture="concrete") for i in range(3)]
    return out + bench + pots + [flicker(point_lamp("Kulübe Ampulü", [-7.5, 2.1, 17.5], intensity=1.8, range_=5.0),
                                         (0.1, 0.06, 0.03), frequency=0.8)]


def car():
    body = [prop("Araba Gövdesi", "car", [7, 0, 18], color=[0.12, 0.14, 0.18], collider=([2.0, 1.3, 4.2], [0, 0.65, 0])),
            visual("Araba Farı Sol", [6.4, 0.8, 20.12], [0.3, 0.15, 0.05], [0.9, 0.9, 0.8], emission=[0.3, 0.3, 0.25]),
            visual("Araba Farı Sağ", [7.6, 0.8, 20.12], [0.3, 0.15, 0.05], [0.9, 0.9, 0.8], emission=[0.3, 0.3, 0.25])]
    door = exit_door("Araba Kapısı", [5.95, 0, 17.6], 1, 7, yaw=90, size=(1.0, 1.4), color=(0.13, 0.15, 0.2),
                     refusal="Sub_Garden1", splash_name="Araba Yolculuğu", panelled=False)
    return body + [door]


def drive():
    """The drive away: inactive until the car door opens. The back-seat camera takes the view,
    the one over the bonnet follows for the last three seconds, then the forest loads."""
    clip = {"name": "drive", "length": 8, "animatesPosition": True,
            "keys": [{"time": 0, "position": [0, 0, 0]}, {"time": 8, "position": [0, 0, 14]}]}
    back_seat = {"name": "Arka Koltuk Kamerası", "position": [7, 1.5, 16.8], "rotation": [6, 0, 0],
                 "parts": [{"type": "Camera", "fieldOfView": 60, "depth": 2, "background": [0, 0, 0]}]}
    bonnet = {"name": "Kaput Kamerası", "position": [7, 1.9, 21.5], "rotation": [12, 180, 0],
              "parts": [{"type": "Camera", "fieldOfView": 55, "depth": 2, "enabled": False, "background": [0, 0, 0]}]}
    mover = {"name": "Yolculuk", "parts": [{"type": "Animator", "states": [{"name": "Drive", "clip": "drive"}],
                                            "clips": [clip], "enabled": True}],
             "children": [back_seat, bonnet]}
    return {"name": "Araba Yolculuğu", "active": False,
            "parts": [{"type": "CameraFreeLook", "timer": 7, "FreeCam": "Arka Koltuk Kamerası",
                       "FixedCam": "Kaput Kamerası", "CarAnim": "Yolculuk", "Reklamlar": "Ads"}],
            "children": [mover]}


def lines():
    return [trigger("Bahçe Altyazısı", [-2, 1, 1.5], [3, 2, 0.6], {"type": "GecikmeliAltyazi", "TriggerNote": "Sub_Garden2"}),
            trigger("Kulübe Altyazısı", [-7.5, 1, 15.6], [1.4, 2, 0.6],
                    {"type": "GenelAltyaziTetik", "AltyaziMesajiString": "Sub_Garden3"})]


def lights():
    return [moonlight("Ay Işığı", intensity=0.5),
            point_lamp("Arka Kapı Lambası", [0, 2.6, -1.0], color=(1.0, 0.6, 0.3), intensity=2.5, range_=7.0),
            cold_spot("Araba Üstü", [7, 6, 18], intensity=1.2, range_=9, angle=40)]


def build():
    entities = opening(None, fail="Fail_Caught")
    entities += garden() + shed() + car() + [drive()] + lines() + lights()
    entities += hunter("Bahçedeki Hilde", [9.5, 0.9, 9], [(9.5, 9), (9.5, 15), (4.5, 9.5)], seek=4.0)
    entities.append(sky(player([-2, 0, 0.6], 0, pick_up=0, steps="grass"), SETTINGS["fogColor"]))
    entities += ambience(clip="sounds/wind_loop.wav", volume=0.5, extra="sounds/drone_ambient.ogg")
    return SETTINGS, entities
