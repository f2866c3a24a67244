# Escape chapter 10, "30-Ev": home. Dawn over a lane and a small house with a lit window,
# nothing like Hilde's. The father walks up the garden path (the gate squeaks, the wind chime
# plays on a timer, BelliAralıklarlaSes) to the front door, which opens for him with nothing
# to find; it records the last escape chapter and hands the view to the closing shot
# (CameraFreeLook2: the camera behind him, then the one at the window for the last seconds),
# which brings up the end card of the escapes: the closing words, the credits and the main menu.
from geometry import prop, stripped, box, visual, point_lamp, cold_spot, trigger, player, ambience
from geometry import sky
from nightmare_parts import restarter
from kit import opening, exit_door, end_card

SETTINGS = {"ambient": [0.22, 0.2, 0.2], "fogColor": [0.5, 0.42, 0.4], "fogDensity": 0.03}


def lane():
    out = [box("Çimen", [0, -0.1, 10], [24, 0.2, 30], [0.2, 0.28, 0.15]),
           visual("Bahçe Yolu", [0, 0.01, 8], [1.2, 0.02, 14], [0.5, 0.45, 0.4])]
    out += [stripped(box(f"Çit {i + 1}", [x, 0.4, 1.5], [4.5, 0.8, 0.1], [0.85, 0.82, 0.78])) for i, x in enumerate((-3.1, 3.1))]
    out += [prop(f"Çit {i + 1} Tahtaları", "picket_fence_450", [x, 0, 1.5], yaw=180, color=[0.85, 0.82, 0.78], texture="none")
            for i, x in enumerate((-3.1, 3.1))]
    house = [stripped(box("Ev", [0, 2.0, 18], [8, 4, 6], [0.75, 0.68, 0.6])),
             stripped(visual("Çatı", [0, 4.6, 18], [8.6, 1.2, 6.6], [0.45, 0.2, 0.15])),
             prop("Ev Duvarları", "house_body", [0, 0, 18], yaw=180, color=[0.75, 0.68, 0.6], texture="plaster"),
             prop("Ev Çatısı", "house_roof", [0, 0, 18], yaw=180, color=[0.45, 0.2, 0.15], texture="none"),
             visual("Karanlık Pencere", [-2.5, 1.8, 14.98], [1.2, 1.0, 0.02], [0.07, 0.08, 0.1]),
             visual("Pencere", [2.5, 1.8, 14.98], [1.2, 1.0, 0.02], [1, 0.85, 0.55], emission=[1.4, 1.0, 0.5]),
             box("Basamak", [0, 0.1, 14.6], [1.6, 0.2, 0.8], [0.6, 0.58, 0.55])]
    chime = {"name": "Rüzgar Çanı", "position": [-1.2, 2.4, 14.6],
             "parts": [{"type": "AudioSource", "clip": "sounds/ui_click.wav", "spatial": True},
                       {"type": "BelliAralıklarlaSes", "Dongu1": 3, "Dongu2": 7}],
             "children": [visual("Rüzgar Çanı Boruları", [0, -0.2, 0], [0.15, 0.4, 0.15], [0.7, 0.7, 0.72], shape="cylinder")]}
    return out + house + [chime]


def ride():
    behind = {"name": "Arka Kamera", "position": [0, 1.9, 10.5], "rotation": [8, 0, 0],
              "parts": [{"type": "Camera", "fieldOfView": 60, "depth": 2, "enabled": False, "background": [0.6, 0.5, 0.45]}]}
    window = {"name": "Pencere Kamerası", "position": [2.5, 1.8, 15.6], "rotation": [5, 200, 0],
              "parts": [{"type": "Camera", "fieldOfView": 55, "depth": 3, "enabled": False, "background": [0.6, 0.5, 0.45]}]}
    return {"name": "Eve Dönüş", "active": False,
            "parts": [{"type": "CameraFreeLook2", "timer": 9, "FreeCam": "Arka Kamera", "FixedCam": "Pencere Kamerası",
                       "SplashScreen": "Kacis Son Kartı"}],
            "children": [behind, window]}


def build():
    entities = opening(None) + [restarter(), end_card("Kacis Son Kartı", "Kacis_Son")]
    entities += lane() + [ride()]
    entities.append(exit_door("Ön Kapı", [0, 0, 14.95], 0, 10, color=(0.35, 0.2, 0.12), splash_name="Eve Dönüş",
                              counter=False))
    entities += [trigger("Yol Altyazısı", [0, 1, 3.0], [2, 2, 0.6], {"type": "GecikmeliAltyazi", "TriggerNote": "Sub_Home1"}),
                 trigger("Kapı Önü Altyazısı", [0, 1, 12.0], [2, 2, 0.6],
                         {"type": "GenelAltyaziTetik", "AltyaziMesajiString": "Sub_Home2"}),
                 cold_spot("Şafak Güneşi", [-6, 10, 2], color=(1.0, 0.8, 0.6), intensity=2.4, range_=30, angle=70,
                           rotation=(60, 30, 0)),
                 point_lamp("Pencere Işığı", [2.5, 1.8, 15.5], color=(1.0, 0.8, 0.5), intensity=1.5, range_=5, bulb=False)]
    entities.append(sky(player([0, 0, 0.4], 0, steps="grass"), SETTINGS["fogColor"]))
    entities += ambience(clip="sounds/wind_loop.wav", volume=0.3)
    return SETTINGS, entities
