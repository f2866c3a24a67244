# Story chapter 10, "10-Safak": the last night, on the landing outside the nursery where the
# wife and the daughter sleep. The father has to last until daybreak (GerisayimBolumBitis,
# the clock at the top of the screen) while Hilde walks the landing (Patrol) and hunts him
# when he strays into her path (PlayerSeekAndAttack). The build index's own narration plays
# (Altyazilar). Knocks come from downstairs now and then, and the nursery's bulb goes on and
# off by itself (BelliAralıklarlaSes, SeyirenIsik). When the clock runs out she is gone, and
# the end card closes the story: its words, the credits and the way back to the main menu.
import math

from geometry import (prop, model, stripped, figure_mesh, PLASTER_DARK, WOOD, WOOD_DARK, box, room, door_gap, point_lamp,
                      cold_spot, trigger, player, ambience, narration, flicker)
from escape_parts import clock_text
from kit import opening, hunter, end_card

SETTINGS = {"ambient": [0.045, 0.045, 0.06], "fogColor": [0.01, 0.01, 0.015], "fogDensity": 0.07}
NIGHT_LEFT = 150


# The beds' mattresses are 0.56 high, their pillows 0.85 (of a 1.9 long bed) from the centre
# toward the bed's -z.
MATTRESS, PILLOW = 0.56, 0.85
CHILD_BED, BIG_BED = [-4.05, 0, 9.4], [-2.05, 0, 8.95]


def asleep(name, kind, height, color, bed, yaw, bed_scale, back_y, blanket_color):
    """Someone asleep on their back in the bed at `bed` (turned `yaw`, scaled `bed_scale`): the
    figure lies with its head on the pillow, sunk a little into the mattress (its feet at
    `back_y`), under a blanket drawn up to the chest."""
    r = math.radians(yaw)
    to_head = [-math.sin(r), 0, -math.cos(r)]  # the bed's -z, turned
    head = [bed[i] + to_head[i] * PILLOW * bed_scale[2] for i in range(3)]
    feet = [round(head[0] - to_head[0] * 0.92 * height, 3), back_y, round(head[2] - to_head[2] * 0.92 * height, 3)]
    body = figure_mesh(name, kind, feet, height, color)
    body["rotation"] = [90, (yaw + 180) % 360, 0]  # on the back, the face up, the head on the pillow
    cover = model(f"{name} Yorganı", "blanket", [bed[0], MATTRESS, bed[2]], [bed_scale[0], 1.25, bed_scale[2]],
                  blanket_color, rotation=[0, yaw, 0], texture="fabric")
    return [body, cover]


def shell():
    out = room("Sahanlık", -5, 5, 0, 6, height=2.7, walls=PLASTER_DARK, gaps={"N": [door_gap(-3)]})
    out += room("Çocuk Odası", -5, -1, 6, 10, height=2.7, skip=("S",), walls=[0.3, 0.26, 0.28])
    out += [stripped(box("Korkuluk", [2.5, 0.5, 0.4], [4.6, 1.0, 0.1], WOOD_DARK)),
            prop("Korkuluk Gövde", "railing_460", [2.5, 0, 0.4], color=WOOD_DARK),
            box("Merdiven Boşluğu", [2.5, -0.5, 0.4], [4.6, 0.2, 0.6], WOOD_DARK),
            # the beds along the far wall, head to head in the middle: from the door one sees
            # the sleepers side on, their faces close together
            prop("Çocuk Yatağı", "bed", CHILD_BED, yaw=90, color=[0.5, 0.35, 0.4],
                 collider=([1.1, 0.6, 2.0], [0, 0.3, 0])),
            prop("Büyük Yatak", "bed", BIG_BED, yaw=270, color=[0.35, 0.3, 0.3], texture="fabric", scale=[1.6, 1, 0.9],
                 collider=([1.6, 0.6, 1.8], [0, 0.3, 0])),
            *asleep("Uyuyan Karımız", "woman", 1.62, [0.7, 0.6, 0.55], BIG_BED, 90, [1.6, 1, 0.9], 0.6,
                    [0.55, 0.5, 0.6]),
            *asleep("Uyuyan Kızımız", "child", 1.1, [0.8, 0.7, 0.65], CHILD_BED, 270, [1, 1, 1], 0.59,
                    [0.6, 0.42, 0.48]),
            stripped(box("Sandık", [4.2, 0.3, 5.4], [1.0, 0.6, 0.6], WOOD)),
            prop("Sandık Gövde", "chest", [4.2, 0, 5.4], yaw=180, color=WOOD),
            model("Sandık Kapağı", "chest_lid", [4.2, 0.575, 5.4], [1 / 1.02, 1, 0.6 / 0.62], WOOD, rotation=[0, 180, 0])]
    return out


def build():
    entities = opening(None, fail="Fail_Caught")
    entities += [clock_text("Gece Saati"), end_card("Son Kart", "Son_Hikaye")]
    entities.append({"name": "Gecenin Sonu",
                     "parts": [{"type": "GerisayimBolumBitis", "BolumZamanSiniri": NIGHT_LEFT,
                                "GeriSayimText": "Gece Saati Yazı", "LevelSelectButtonIndex": 10,
                                "SplashScreen": "Son Kart", "PatrolHilde": "Sahanlıktaki Hilde"}]})
    entities += shell()
    entities += hunter("Sahanlıktaki Hilde", [4, 0.9, 3], [(4, 3), (-0.5, 3), (-0.5, 1.2), (4, 1.2)], seek=3.2,
                       speed=0.03)
    entities += [trigger("Kapı Altyazısı", [-3, 1, 5.2], [1.2, 2, 0.6],
                         {"type": "GenelAltyaziTetik", "AltyaziMesajiString": "Sub_Dawn1"}),
                 flicker(point_lamp("Sahanlık Lambası", [0, 2.4, 3], intensity=2.2, range_=7.0), (0.1, 0.05, 0.03)),
                 # The night's long minutes: knocking downstairs now and then, the nursery's
                 # ceiling bulb going on and off by itself.
                 {"name": "Alt Kat Vuruşları", "position": [2.5, -1.0, 0.4],
                  "parts": [{"type": "AudioSource", "clip": "sounds/knock.wav", "spatial": True},
                            {"type": "BelliAralıklarlaSes", "Dongu1": 7, "Dongu2": 13}]},
                 point_lamp("Çocuk Odası Ampulü", [-3, 2.4, 8.0], color=(1.0, 0.7, 0.45), intensity=1.4, range_=5.0),
                 {"name": "Gidip Gelen Işık", "parts": [{"type": "SeyirenIsik", "myLight": "Çocuk Odası Ampulü"}]},
                 point_lamp("Gece Lambası", [-3.0, 0.6, 9.6], color=(0.6, 0.5, 1.0), intensity=1.0, range_=3.5, bulb=False),
                 cold_spot("Ay Işığı", [-3, 2.6, 8], intensity=1.0, range_=5, angle=45)]
    entities.append(player([-3, 0, 7.5], 180))
    entities += ambience(extra="sounds/heartbeat.wav") + [narration()]
    return SETTINGS, entities
