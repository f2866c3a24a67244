# Nightmare chapter 3, "13-Kabus3": the drowned kitchen. Dark water rises slowly over the
# floor; Hilde wades round the table and, if she catches the player, the dream does not end:
# the view blurs, the player wakes in a cold sweat to her scream and stands again at the foot
# of the stairs. A doll's head on the dresser turns to watch; past the pantry a small figure
# starts to follow and screams once when looked at; the pantry's far corner is a sunken hole
# that holds whoever steps in until they drown (the fail panel). Up the stairs, the white door
# leads on.
from geometry import (model, prop, strip_all, stripped, sting, figure_mesh, chapter_message, STONE, WOOD, WOOD_DARK, box, visual, room, point_lamp, cold_spot, trigger,
                      player, ambience, ads, splash, flicker, pulse)
from nightmare_parts import shadow_body, chaser_animator, fail_panel

SETTINGS = {"ambient": [0.07, 0.09, 0.11], "fogColor": [0.02, 0.045, 0.055], "fogDensity": 0.08}
WALLS = [0.17, 0.19, 0.2]
TILES = [0.12, 0.13, 0.13]


def kitchen():
    out = room("Mutfak", -4, 4, 0, 14, height=3.2, floor=TILES, walls=WALLS, ceiling=[0.06, 0.07, 0.08],
               gaps={"N": [(2.8, 1.2, 2.4)]})
    out += [prop("Mutfak Masası", "table", [0, 0, 7], color=WOOD_DARK, scale=[2.0 / 1.4, 0.9 / 0.785, 1.2 / 0.8],
                 collider=([2.0, 0.9, 1.2], [0, 0.45, 0])),
            prop("Tezgah", "counter_500", [-3.6, 0, 4], yaw=90, color=STONE, texture="tiles", scale=[1, 1, 0.7 / 0.6],
                 collider=([5.0, 0.9, 0.7], [0, 0.45, 0])),
            stripped(box("Büfe", [3.6, 0.6, 4.5], [0.7, 1.2, 1.6], WOOD)),
            prop("Büfe Gövde", "sideboard", [3.6, 0, 4.5], yaw=270, color=WOOD),
            box("Kiler Bölmesi", [-2.0, 1.6, 11.0], [4.0, 3.2, 0.2], WALLS)]
    # The way up: steps from the north door to the landing with the white door.
    steps = strip_all([box(f"Basamak {i + 1}", [2.8, 0.1 * (i + 1), 14.2 + 0.4 * i], [1.4, 0.2 * (i + 1), 0.4],
                           WOOD_DARK) for i in range(6)])
    steps.append(prop("Merdiven Basamakları", "stairs_dream", [2.8, 0, 14.0], color=WOOD_DARK))
    landing = box("Sahanlık", [2.8, 0.6, 17.5], [1.4, 1.2, 2.2], WOOD_DARK)
    out += room("Merdiven", 2.0, 3.6, 14.0, 18.6, height=4.6, floor=TILES, walls=WALLS, skip=("S",))
    return out + steps + [landing]


def water():
    """The water over the floor: seen, not solid, rising by a few centimetres a minute."""
    rise = {"type": "Animator", "states": [{"name": "Rise", "clip": "rise"}],
            "clips": [{"name": "rise", "length": 90, "animatesPosition": True,
                       "keys": [{"time": 0, "position": [0, 0.08, 7]}, {"time": 90, "position": [0, 0.4, 7]}]}]}
    return {"name": "Su", "position": [0, 0.08, 7], "scale": [7.9, 1, 13.9],
            "parts": [{"type": "MeshRenderer", "mesh": "plane",
                       "materials": [{"color": [0.05, 0.12, 0.15, 0.8], "emission": [0.0, 0.03, 0.04]}]}, rise]}


def hilde():
    nodes = [{"name": f"Hilde Durağı {i + 1}", "position": p}
             for i, p in enumerate([[-2.2, 0, 8.0], [2.2, 0, 8.0], [2.2, 0, 4.0], [-2.2, 0, 4.0]])]
    chaser = {"name": "Hilde", "position": [-2.2, 0, 8.0],
              "parts": [{"type": "AudioSource", "clip": "sounds/death_hit.wav", "enabled": False, "playOnLoad": True},
                        *chaser_animator(),
                        {"type": "Patrol", "Patrol_": True, "Nodes": [n["name"] for n in nodes], "PatrolSpeed": 0.015},
                        {"type": "Dream8OzelPlayerSeekAndAttack", "SeekRange": 3.5, "AttackRange": 1.1,
                         "Player": "Player", "Speed": 0.035, "SettingButton": "SettingsButton", "Controls": "Controls"},
                        {"type": "Dream8Manager", "SettingsButton": "SettingsButton", "Controls": "Controls",
                         "Player": "Player", "PlayerEl": "Eller", "UyanmaAnim": "Uyanış",
                         "HildeCıglıkAnim": "Hilde Çığlığı", "PlayerIsınlanmaNoktası": "Merdiven Dibi"}],
              "children": shadow_body("Hilde", color=(0.12, 0.09, 0.09), eyes=(0.9, 0.85, 0.7), kind="hilde")}
    return nodes + [chaser]


def waking():
    """What the catch shows: the waking-up room and Hilde's scream, both off until the catch."""
    wake_light = point_lamp("Uyanış Işığı", [0, 2.4, -3], color=(0.55, 0.6, 0.75), intensity=1.2, range_=5, bulb=False)
    wake = {"name": "Uyanış", "active": False,
            "parts": [{"type": "AudioSource", "clip": "sounds/heartbeat.wav", "playOnLoad": True, "loop": True,
                       "volume": 0.7}],
            "children": [wake_light]}
    scream = {"name": "Hilde Çığlığı", "active": False,
              "parts": [{"type": "AudioSource", "clip": "sounds/scream.wav", "playOnLoad": True}]}
    respawn = {"name": "Merdiven Dibi", "position": [2.8, 0.9, 12.8], "rotation": [0, 0, 0]}
    return [wake, scream, respawn]


def watchers():
    head = {"name": "Bebek Kafası", "position": [3.6, 1.38, 4.5],
            "parts": [{"type": "PlayerHareketIzleme", "Player": "Player"}],
            "children": [visual("Bebek Kafası Yüz", [0, 0, 0], [0.22, 0.24, 0.22], [0.75, 0.68, 0.62], shape="sphere"),
                         visual("Bebek Gözü Sol", [-0.05, 0.03, -0.1], [0.04, 0.04, 0.02], [0.02, 0.02, 0.02]),
                         visual("Bebek Gözü Sağ", [0.05, 0.03, -0.1], [0.04, 0.04, 0.02], [0.02, 0.02, 0.02])]}
    scream = {"type": "Animator", "enabled": False, "states": [{"name": "Scream", "clip": "scream"}],
              "clips": [{"name": "scream", "length": 0.6, "animatesScale": True,
                         "keys": [{"time": 0, "scale": [1, 1, 1]}, {"time": 0.6, "scale": [1.15, 1.3, 1.15]}]}]}
    follower = {"name": "Küçük Gölge", "active": False, "position": [-3.0, 0, 12.6],
                "parts": [{"type": "AudioSource", "clip": "sounds/scream.wav", "enabled": False, "playOnLoad": True},
                          scream,
                          {"type": "FollowPlayer", "SeekRange": 9, "Player": "Player", "Speed": 0.02,
                           "FollowDistance": 2.5}],
                "children": [figure_mesh("Küçük Gölge Beden", "child", [0, 0, 0], 1.1, [0.05, 0.05, 0.06],
                                         motion="FigureWalker",
                                         head=[visual("Küçük Gölge Gözler", [0, 1.07, -0.125], [0.1, 0.025, 0.025],
                                                      [0.8, 0.8, 0.9], emission=[0.6, 0.6, 0.8])])]}
    bring = trigger("Kiler Eşiği", [-2.0, 1, 12.2], [3.6, 2, 0.8],
                    {"type": "PlayerFollowTetik", "TakipEdenObje": "Küçük Gölge"})
    bring_sting = sting("Kiler Vurgusu", [-2.0, 1, 12.2], [3.6, 2, 0.8])
    return [head, follower, bring, bring_sting]


def drowning_hole():
    """BodrumTuzakScript: the controls shrink to nothing and 18 s later the fail panel opens."""
    hole = visual("Kiler Çukuru Su", [-3.3, 0.02, 13.3], [1.2, 0.02, 1.2], [0.01, 0.03, 0.05], emission=[0, 0.01, 0.02])
    trap = trigger("Kiler Çukuru", [-3.3, 1, 13.3], [1.0, 2, 1.0],
                   {"type": "BodrumTuzakScript", "DeadPanel": "DeadPanel", "CallAds": "Ads"})
    # Seen and heard before it is stepped in: a cold gleam off the deep water lights the corner
    # from below, and the water there churns louder than the rest of the floor.
    gleam = {"name": "Kiler Çukuru Parıltısı", "position": [-3.3, 0.5, 13.3],
             "parts": [{"type": "Light", "color": [0.25, 0.6, 0.65], "range": 2.6, "intensity": 2.0}]}
    churn = {"name": "Kiler Çukuru Sesi", "position": [-3.3, 0.3, 13.3],
             "parts": [{"type": "AudioSource", "clip": "sounds/water_loop.wav", "loop": True, "playOnLoad": True,
                        "spatial": True, "volume": 1.0}]}
    return [hole, trap, gleam, churn]


def exit_door():
    gate = {"name": "Beyaz Kapı", "tag": "KacısKapıları", "position": [2.8, 1.2, 18.55],
            "parts": [{"type": "CollisionShape", "center": [0, 1.2, 0], "size": [1.2, 2.4, 0.12]},
                      {"type": "AudioSource", "spatial": True},
                      {"type": "KacısBolumleriKapı", "GerekliObjeSayisi": 0, "HataMesajiString": "EksikNesne_Note",
                       "sesler": ["sounds/gate_success.wav", "sounds/gate_refuse.wav"], "LevelSelectButtonIndex": 4,
                       "SplashScreen": "SplashScreen"}],
            "children": [visual("Beyaz Kapı Işık", [0, 1.2, -0.02], [1.18, 2.38, 0.06], [1, 1, 1],
                                emission=[1.8, 1.8, 1.9])]}
    return [gate]


def lights():
    return [flicker(point_lamp("Mutfak Lambası", [0, 2.7, 7], color=(0.75, 0.85, 0.95), intensity=1.6, range_=8.0),
                    (0.1, 0.12, 0.15), frequency=1.2),
            cold_spot("Pencere Işığı", [-3.0, 3.0, 2.0], color=(0.35, 0.5, 0.7), intensity=1.3, range_=6, angle=50),
            pulse(point_lamp("Merdiven Lambası", [2.8, 3.8, 16.5], color=(0.95, 0.9, 0.8), intensity=1.4, range_=5.0),
                  (0.3, 0.28, 0.25), rate=0.4)]


def the_player():
    p = player([0, 0, 1.5], 0)
    p["children"].append({"name": "Eller", "active": False, "position": [0.25, 1.2, 0.35],
                          "children": [model("Eller Kol", "forearm_r", [0, 0, 0], [1, 1, 1], [0.55, 0.42, 0.36],
                                             texture="none")]})
    return p


def build():
    entities = [ads(), {"template": "chapter-hud"}, {"template": "pause-menu"}, chapter_message(),
                splash("SplashScreen", 14)]
    entities += fail_panel("Fail_Drowned")
    entities += kitchen() + [water()] + hilde() + waking() + watchers() + drowning_hole() + exit_door() + lights()
    entities.append(the_player())
    entities += ambience(clip="sounds/water_loop.wav", volume=0.6, extra="sounds/drone_ambient.ogg")
    return SETTINGS, entities
