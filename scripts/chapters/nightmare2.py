# Nightmare chapter 7, "17-Kabus7": the endless hallway of a dream house. Seven doors open by
# themselves one after another; behind the fourth lies the kitchen with the knife. Hilde waits
# at the far end and refuses the player who comes without it; with the knife, a tap on her is
# the stabbing that ends the dream. Behind the sixth door a shadow grows while the player is
# near and, once grown, hunts and kills: the fail panel.
import figure_poses as fp
from geometry import (prop, stripped, figure_mesh, chapter_message, STONE, WOOD, box, visual, room, point_lamp, cold_spot, player, ambience,
                      ads, splash, flicker, pulse)
from nightmare_parts import (fail_panel, dream_door, wall_writings, shadow_body, chaser_animator)

SETTINGS = {"ambient": [0.11, 0.05, 0.055], "fogColor": [0.07, 0.012, 0.018], "fogDensity": 0.085}
WALLS = [0.21, 0.15, 0.15]
FLOOR = [0.14, 0.1, 0.09]

# Door openings along the hallway: (z, side); side W is x = -1.5, E is x = 1.5.
DOORS = [(3.5, "W"), (6.5, "E"), (9.5, "W"), (12.5, "E"), (15.5, "W"), (18.5, "E"), (21.5, "W")]
KITCHEN_DOOR = 3
SHADOW_DOOR = 5


def hallway():
    gaps = {"W": [], "E": []}
    for z, side in DOORS:
        gaps[side].append((z, 1.1, 2.25))
    out = room("Koridor", -1.5, 1.5, 0, 24, height=3.0, floor=FLOOR, walls=WALLS, ceiling=[0.07, 0.04, 0.04], gaps=gaps)
    # A shallow closet behind every door but the kitchen's and the shadow's.
    for i, (z, side) in enumerate(DOORS):
        if i in (KITCHEN_DOOR, SHADOW_DOOR):
            continue
        x0, x1 = (-2.7, -1.5) if side == "W" else (1.5, 2.7)
        out += room(f"Dolap {i + 1}", x0, x1, z - 0.8, z + 0.8, height=2.4, floor=FLOOR, walls=WALLS,
                    skip=("E",) if side == "W" else ("W",))
    out += room("Mutfak", 1.5, 5.5, 10.5, 14.5, height=2.8, floor=STONE, walls=[0.2, 0.17, 0.15], skip=("W",))
    out += room("Gölge Odası", 1.5, 4.5, 17.3, 19.7, height=2.6, floor=FLOOR, walls=[0.12, 0.08, 0.08], skip=("W",))
    out += [prop("Mutfak Masası", "table", [4.2, 0, 12.5], color=WOOD, scale=[1, 0.8 / 0.785, 1],
                 collider=([1.4, 0.8, 0.8], [0, 0.4, 0])),
            stripped(box("Kaide", [0, 0.25, 23.3], [1.6, 0.5, 0.8], STONE)),
            prop("Kaide Taşı", "pedestal", [0, 0, 23.3], color=STONE, texture="concrete", scale=[1.6, 0.5, 0.8])]
    return out


def doors():
    out = []
    for i, (z, side) in enumerate(DOORS):
        x, yaw = (-1.5, 270) if side == "W" else (1.5, 90)
        out.append(dream_door(f"Rüya Kapısı {i + 1}", [x, 0, z], yaw))
    manager = {"name": "Kapı Yöneticisi",
               "parts": [{"type": "RasgaleKapıManager", "Kapılar": [f"Rüya Kapısı {i + 1}" for i in range(7)],
                          "DegisiklikZamanAralıgı": 3}]}
    return out + [manager]


def knife():
    return {"name": "Bıçak", "tag": "ToplanabilenNesne", "position": [4.2, 0.86, 12.5],
            "parts": [{"type": "CollisionShape", "size": [0.5, 0.1, 0.2]},
                      {"type": "AudioSource", "clip": "sounds/item_pickup.wav"},
                      {"type": "Dream7BicakAlma", "Items": ["Hilde"]}],
            "children": [visual("Bıçak Ağzı", [0.08, 0, 0], [0.3, 0.02, 0.06], [0.75, 0.75, 0.8], emission=[0.2, 0.2, 0.22]),
                         visual("Bıçak Sapı", [-0.16, 0, 0], [0.14, 0.04, 0.05], [0.2, 0.1, 0.05])]}


def hilde():
    # Breathing (her scale) while she sways and her hands twitch (her limbs' tracks).
    breathing = fp.inline(fp.idle("hilde", length=2))
    breathing.update({"animatesScale": True,
                      "keys": [{"time": 0, "scale": [1.03, 1.03, 1.03]}, {"time": 1, "scale": [1.04, 1.05, 1.04]},
                               {"time": 2, "scale": [1.03, 1.03, 1.03]}]})
    idle = {"type": "Animator", "states": [{"name": "Idle", "clip": "idle"}], "clips": [breathing]}
    # Stabbed: she reels back, arms flung up, knees giving.
    recoil = fp.inline(fp.clip("stab", 1.5, False, "hilde", {
        "Torso": [(0, [0, 0, 0]), (0.3, [26, 0, 0]), (1, [20, 0, 6])],
        "ArmL": [(0, [0, 0, 0]), (0.3, [80, 0, -25]), (1, [60, 0, -35])],
        "ArmR": [(0, [0, 0, 0]), (0.3, [75, 0, 25]), (1, [40, 0, 30])],
        "ForearmL": [(0, [0, 0, 0]), (0.3, [30, 0, 0]), (1, [10, 0, 0])],
        "ForearmR": [(0, [0, 0, 0]), (0.3, [30, 0, 0]), (1, [10, 0, 0])],
        "LegL": [(0, [0, 0, 0]), (1, [18, 0, 0])], "ShinL": [(0, [0, 0, 0]), (1, [-35, 0, 0])],
        "LegR": [(0, [0, 0, 0]), (1, [10, 0, 0])], "ShinR": [(0, [0, 0, 0]), (1, [-25, 0, 0])]},
        prefix="Hilde Beden/"))
    recoil.update({"animatesRotation": True, "keys": [{"time": 0, "euler": [0, 180, 0]}, {"time": 1.5, "euler": [30, 180, 0]}]})
    stab = {"type": "Animator", "enabled": False, "states": [{"name": "Stab", "clip": "stab"}], "clips": [recoil]}
    # The body stands on the floor, 1.5 below the entity; she faces the entity's +z.
    body = figure_mesh("Hilde Beden", "hilde", [0, -1.5, 0], 1.75, [0.13, 0.1, 0.1], facing="+z", animated=True)
    body["parts"].append(idle)
    sources = [{"name": f"Hilde Ses {i}", "position": [0, 1.5, 23.0], "parts": [{"type": "AudioSource"}]} for i in (1, 2, 3)]
    return sources + [{
        "name": "Hilde", "tag": "DreamHilde", "position": [0, 1.5, 23.0], "rotation": [0, 180, 0],
        "parts": [{"type": "CollisionShape", "size": [0.7, 2.0, 0.6]},
                  {"type": "OutlineHighlight", "color": [0.9, 0.15, 0.1, 1]}, stab,
                  {"type": "Dream7HildeBicaklama", "GerekliObjeSayisi": 1,
                   "sesler": ["sounds/scream.wav", "sounds/death_hit.wav", "sounds/whisper.wav", "sounds/thunder.wav"],
                   "SesKaynagı1": "Hilde Ses 1", "SesKaynagı2": "Hilde Ses 2", "SesKaynagı3": "Hilde Ses 3",
                   "HildeIdleAnim": "Hilde Beden", "Player": "Player", "LevelSelectButtonIndex": 8,
                   "SplashScreen": "SplashScreen", "SettingsButton": "SettingsButton",
                   "OffUIs": ["Controls", "ObjeToplamUI"]}],
        "children": [body, visual("Hilde Yüz", [0, 0.12, 0.23], [0.14, 0.18, 0.03], [0.7, 0.66, 0.6])]}]


def shadow():
    return {"name": "Gölge", "position": [3.3, 0, 18.5],
            "parts": [{"type": "AudioSource", "clip": "sounds/death_hit.wav", "enabled": False, "playOnLoad": True},
                      *chaser_animator("shadow"),
                      {"type": "DreamAraziTakipSaldırı", "SeekRange": 3.6, "AttackRange": 1.0, "Player": "Player",
                       "Speed": 0.05, "DeadPanel": "DeadPanel", "SettingButton": "SettingsButton",
                       "Controls": "Controls"}],
            # Small at first (0.57 m at the growth's start), it grows to 2.46 m, under the
            # 2.6 m ceiling of its room.
            "children": shadow_body("Gölge", height=0.82)}


def lights():
    blinking = point_lamp("Titreyen Ampul", [0, 2.6, 9.5], color=(0.9, 0.5, 0.3), intensity=1.6, range_=5.0)
    return [flicker(point_lamp("Koridor Lambası", [0, 2.6, 2.5], color=(1.0, 0.45, 0.3), intensity=2.2, range_=7.0),
                    (0.2, 0.05, 0.03), frequency=0.8),
            blinking,
            {"name": "Seyiren Işık", "parts": [{"type": "SeyirenIsik", "myLight": "Titreyen Ampul"}]},
            point_lamp("Mutfak Lambası", [3.5, 2.3, 12.5], color=(0.8, 0.8, 0.75), intensity=2.2, range_=5.5),
            flicker(point_lamp("Koridor Lambası 2", [0, 2.6, 16.0], color=(1.0, 0.4, 0.25), intensity=1.6, range_=6.0),
                    (0.15, 0.04, 0.02), frequency=1.1),
            pulse(point_lamp("Hilde Işığı", [0, 2.6, 22.0], color=(1.0, 0.15, 0.1), intensity=3.4, range_=6.0, bulb=False),
                  (0.3, 0.03, 0.02), rate=0.5),
            cold_spot("Gölge Odası Işığı", [3.3, 2.5, 18.5], color=(0.35, 0.4, 0.6), intensity=2.2, range_=5, angle=75)]


def sounds():
    knock = {"name": "Kapı Vuruşu", "position": [0, 1.5, 24],
             "parts": [{"type": "AudioSource", "clip": "sounds/knock.wav", "spatial": True},
                       {"type": "BelliAralıklarlaSes", "Dongu1": 4, "Dongu2": 9}]}
    return [knock] + ambience(extra="sounds/heartbeat.wav")


# Each line on a stretch of wall between two doors, clear of their cased frames.
WRITING_SPOTS = [([-1.38, 1.7, 6.5], 270), ([1.38, 1.9, 15.0], 90)]


def build():
    entities = [ads(), {"template": "chapter-hud"}, {"template": "pause-menu"}, chapter_message(),
                splash("SplashScreen", 18)]
    entities += fail_panel("Fail_Dream")
    entities += hallway() + doors() + [knife()] + hilde() + [shadow()] + lights()
    entities += wall_writings("Duvar Yazıları", WRITING_SPOTS)
    entities.append(player([0, 0, 1.0], 0, pick_up=2))
    # The stabbing takes the player away; this view, below the player's, then shows Hilde's
    # recoil from where the player stood, instead of a black screen.
    entities.append({"name": "Bitiş Kamerası", "position": [0.35, 1.55, 20.9], "rotation": [0, 0, 0],
                     "parts": [{"type": "Camera", "fieldOfView": 58, "farPlane": 40, "depth": -1,
                                "background": [0, 0, 0]}]})
    entities += sounds()
    return SETTINGS, entities
