# Escape chapter 2, "22-Fabrika": an abandoned factory floor. The exit door at the end of the
# north corridor opens once three things are done (KacısBolumleriKapı, 3): both pressure plates
# of the floor stepped on (TetikliObjeler) and the foreman's special key taken from the office
# (FabrikaKacisBicaklarinHareketi), whose animator then lifts the spinning blades out of the
# corridor. A guard walks round the machines with his lamp and hunts whoever comes near
# (PlayerSeekAndAttack); a fire walks the east aisle and burns whoever it touches (PatrolAtes);
# walking into the turning blades is a struggle to pull free (QuickEvent). Each killer opens its
# own fail panel, whose line names it. The first tap anywhere starts the press (DoorOpenTrigger).
# The west door leads into the storeroom scene; coming back puts the player at "DonusBaslangic"
# (Fabrika1eDonus in the storeroom, FabrikaStartPosition here). The exit leads on to the cottage.
from geometry import (prop, model, leaf_mesh, handle_mesh, door_frame, strip_all, stripped, figure_mesh, wall_segments, STONE, WOOD, WOOD_DARK, BRASS, box, visual, group, room, door_gap, plain_door, passage_door,
                      point_lamp, cold_spot, trigger, player, arrival, ambience, ads, splash, dark_overlay, flicker, sting)
from escape_parts import restarter, fail_panel, animator
from family1 import scene_camera, figure, staged, moving, shake, struggle_hint, hint_fields
from nightmare_parts import chaser_animator

SETTINGS = {"ambient": [0.07, 0.075, 0.08], "fogColor": [0.012, 0.013, 0.014], "fogDensity": 0.075}
STORE_INDEX = 32
CONCRETE = [0.2, 0.2, 0.19]
STEEL = [0.28, 0.29, 0.31]
RUST = [0.32, 0.16, 0.08]


def shell():
    out = room("Fabrika", -8, 8, 0, 20, height=5.0, floor=CONCRETE, walls=[0.23, 0.22, 0.21], ceiling=[0.1, 0.1, 0.11],
               gaps={"W": [door_gap(4)], "N": [(0, 1.8, 2.6)], "E": [door_gap(14)]})
    out += room("Çıkış Koridoru", -0.9, 0.9, 20, 27.5, height=2.6, floor=CONCRETE, walls=STONE, ceiling=[0.1, 0.1, 0.11],
                skip=("S",), floor_surface="metal")
    # The office in the south-west corner of the hall, its door in its east wall.
    office = [0.26, 0.24, 0.2]
    out += wall_segments("Ofis Duvar S", "x", 12, -7.9, -3.4, 2.6, [], office)
    out += wall_segments("Ofis Duvar N", "x", 18, -7.9, -3.4, 2.6, [], office)
    out += wall_segments("Ofis Duvar E", "z", -3.5, 11.9, 18.1, 2.6, [door_gap(15)], office)
    out += [box("Ofis Tavan", [-5.75, 2.7, 15], [4.7, 0.2, 6.2], [0.12, 0.11, 0.1]),
            visual("Ofis Halısı", [-5.75, 0.005, 15], [3.6, 0.01, 4.6], [0.2, 0.09, 0.07])]
    # The closet behind the trap door: a grate keeps the player out of the furnace glow.
    out += [box("Fırın Dolabı Zemin", [8.6, -0.1, 14], [1.2, 0.2, 1.4], CONCRETE),
            box("Fırın Dolabı Arka", [9.25, 1.25, 14], [0.1, 2.5, 1.4], RUST),
            box("Fırın Dolabı Sol", [8.6, 1.25, 13.3], [1.2, 2.5, 0.1], RUST),
            box("Fırın Dolabı Sağ", [8.6, 1.25, 14.7], [1.2, 2.5, 0.1], RUST),
            box("Fırın Dolabı Tavan", [8.6, 2.5, 14], [1.2, 0.1, 1.4], RUST),
            stripped(box("Fırın Izgarası", [8.35, 1.1, 14], [0.06, 2.2, 1.0], [0.08, 0.08, 0.08])),
            prop("Fırın Izgarası Çubukları", "grate", [8.35, 1.1, 14], yaw=90, color=[0.08, 0.08, 0.08], texture="none"),
            visual("Fırın Közleri", [9.15, 0.9, 14], [0.05, 1.2, 1.0], [0.4, 0.08, 0.0], emission=[2.2, 0.6, 0.05])]
    return out


def machines():
    belt = stripped(box("Konveyör", [0, 0.45, 10], [1.4, 0.9, 8], STEEL))
    press_frame = strip_all([box("Pres Ayağı Sol", [-0.95, 1.6, 10], [0.2, 3.2, 0.4], RUST),
                             box("Pres Ayağı Sağ", [0.95, 1.6, 10], [0.2, 3.2, 0.4], RUST),
                             box("Pres Kirişi", [0, 3.3, 10], [2.1, 0.3, 0.5], RUST)])
    press_frame += [prop("Pres Gövdesi", "press_frame", [0, 0, 10], color=RUST, texture="rust"),
                    prop("Konveyör Şasisi", "conveyor", [0, 0, 10], color=STEEL, texture="none"),
                    prop("Konveyör Bandı", "conveyor_belt", [0, 0, 10], color=[0.04, 0.04, 0.04], texture="none")]
    # The press head: still until the first tap anywhere enables its animator.
    press = {"name": "Pres", "position": [0, 2.6, 10],
             "parts": [animator("FabrikaPres", enabled=False)],
             "children": [model("Pres Kafası", "press_head", [0, 0, 0], [1, 1, 1], [0.35, 0.33, 0.3])]}
    starter = {"name": "Makine Şalteri", "parts": [{"type": "DoorOpenTrigger", "anim": "Pres"}]}
    crates = strip_all([box("Kasa 1", [-6.8, 0.5, 1.2], [1.0, 1.0, 1.0], WOOD),
                        box("Kasa 2", [-6.8, 1.4, 1.3], [0.8, 0.8, 0.8], WOOD),
                        box("Varil 1", [6.9, 0.5, 1.5], [0.7, 1.0, 0.7], RUST, shape="cylinder"),
                        box("Varil 2", [6.9, 0.5, 2.5], [0.7, 1.0, 0.7], RUST, shape="cylinder")])
    crates += [prop("Kasa 1 Gövde", "crate", [-6.8, 0, 1.2], color=WOOD),
               prop("Kasa 2 Gövde", "crate", [-6.8, 1.0, 1.3], yaw=90, color=WOOD, scale=[0.8, 0.8, 0.8]),
               prop("Varil 1 Gövde", "drum", [6.9, 0, 1.5], color=RUST, texture="rust", scale=[0.7, 1.0, 0.7]),
               prop("Varil 2 Gövde", "drum", [6.9, 0, 2.5], yaw=130, color=RUST, texture="rust", scale=[0.7, 1.0, 0.7]),
              prop("Tezgah", "table", [-2.5, 0, 17.5], color=STEEL, texture="rust", scale=[2.0 / 1.4, 0.9 / 0.785, 0.9 / 0.8],
                   collider=([2.0, 0.9, 0.9], [0, 0.45, 0])),
              prop("Dolap Sırası", "lockers", [7.6, 0, 18.5], yaw=270, color=STEEL, texture="rust",
                   collider=([2.6, 2.4, 0.6], [0, 1.2, 0]))]
    return [belt, press, starter] + press_frame + crates


def plates():
    """The two pressure plates that count for the exit door and its outline."""
    out = []
    for i, (x, z) in enumerate([(4.5, 5.0), (-5.0, 8.5)]):
        out.append(visual(f"Basınç Plakası {i + 1} Yüzey", [x, 0.01, z], [1.2, 0.02, 1.2], [0.3, 0.27, 0.12],
                          emission=[0.12, 0.1, 0.02]))
        out.append(trigger(f"Basınç Plakası {i + 1}", [x, 0.6, z], [1.2, 1.2, 1.2],
                           {"type": "TetikliObjeler", "AdetliOutlineVarMi": True, "Adetli": "Plaka Sayacı"}))
    out.append({"name": "Plaka Sayacı", "parts": [{"type": "AdetliOutlineEffect", "OutlineEffectObject": "Çıkış Kapısı",
                                                   "IstenenAdet": 2}]})
    return out


def office():
    key = {"name": "Ustabaşı Anahtarı", "tag": "FabrikaOzelAnahtar", "position": [-6.4, 0.95, 15.0],
           "parts": [{"type": "CollisionShape", "size": [0.3, 0.12, 0.2]},
                     {"type": "AudioSource", "clip": "sounds/key_pickup.wav"},
                     {"type": "OutlineHighlight", "color": [0.95, 0.8, 0.35, 1]},
                     {"type": "FabrikaKacisBicaklarinHareketi", "anim": "Bıçaklar"}],
           "children": [visual("Ustabaşı Anahtarı Halka", [-0.09, 0, 0], [0.1, 0.02, 0.1], BRASS, emission=[0.3, 0.22, 0.05],
                               shape="cylinder"),
                        visual("Ustabaşı Anahtarı Gövde", [0.05, 0, 0], [0.2, 0.02, 0.035], BRASS, emission=[0.3, 0.22, 0.05])]}
    desk = prop("Ofis Masası", "table", [-6.4, 0, 15.0], color=WOOD_DARK, scale=[1, 0.94 / 0.785, 1],
                collider=([1.4, 0.94, 0.8], [0, 0.47, 0]))  # its top under the key
    door = plain_door("Ofis Kapısı", [-3.5, 0, 15], 270, color=[0.25, 0.22, 0.18])
    opener = trigger("Ofis Kapısı Sensörü", [-2.4, 1, 15], [1.4, 2, 1.6], {"type": "KapıAcmaTrigger", "Kapı": "Ofis Kapısı"})
    glint = trigger("Ofis Eşiği", [-4.6, 1, 15], [1.0, 2, 1.6], {"type": "OutlineEffectTrigger",
                                                                 "OutlineEffectObject": "Ustabaşı Anahtarı"})
    # The office's back door is locked for good; its rattle (KilitliKapıSesi) answers no tap.
    locked = {"name": "Arşiv Kapısı", "position": [-5.5, 0, 17.85],
              "parts": [{"type": "CollisionShape", "center": [0, 1.1, 0], "size": [1.0, 2.2, 0.1]},
                        {"type": "AudioSource", "clip": "sounds/door_locked.wav", "spatial": True},
                        {"type": "KilitliKapıSesi"}],
              "children": [leaf_mesh("Arşiv Kapısı Panel", [0, 1.1, 0], [1.0, 2.2, 0.06], WOOD_DARK),
                           handle_mesh("Arşiv Kapısı Kolu", [0.38, 1.0, 0], thickness=0.06),
                           visual("Arşiv Kapısı Kilit", [0.38, 1.0, -0.05], [0.08, 0.12, 0.04], BRASS)]}
    return [desk, key, door, opener, glint, locked]


def trap_door():
    """The furnace closet's door (tag "TuzakKapı"): a tap opens it slowly on the glow behind the
    grate, then it slams shut and only knocks from then on."""
    leaf = {"name": "Fırın Kapısı", "tag": "TuzakKapı",
            "parts": [{"type": "CollisionShape", "center": [0.5, 1.1, 0], "size": [1.0, 2.2, 0.1]},
                      {"type": "AudioSource", "spatial": True},
                      {"type": "HildeKapıyıArkadanKapatıcak", "OpenValues": [0, 80, 0], "CloseValues": [0, 0, 0],
                       "SesKontrol": True, "smooth": 1.2,
                       "sesler": ["sounds/door_creak.wav", "sounds/door_slam.wav", "sounds/knock.wav"]}],
            "children": [leaf_mesh("Fırın Kapısı Panel", [0.5, 1.1, 0], [0.98, 2.18, 0.07], RUST),
                         handle_mesh("Fırın Kapısı Kol", [0.88, 1.0, 0], thickness=0.07)]}
    return [group("Fırın Kapısı Menteşe", [leaf, door_frame("Fırın Kapısı Kasa", RUST)], [8.0, 0, 14.5], [0, 90, 0])]


# Which fail panel each killer opens, and the line it names the killer with.
KILLERS = {"Bekçi": "Fail_FactoryGuard", "Ateş": "Fail_FactoryFire", "Bıçak": "Fail_FactoryBlades"}


def fail_panels():
    """One fail panel per killer ("DeadPanel Bekçi" ...), each with its own line; only the one
    that opens is active, so its captions are the ones the death flow finds by name."""
    out = []
    for killer, key in KILLERS.items():
        canvas = fail_panel(key)
        canvas["name"] = f"DeadCanvas {killer}"
        canvas["children"][0]["name"] = f"DeadPanel {killer}"
        out.append(canvas)
    return out


def blade_struggle():
    """Walking into the turning blades catches the player's coat: twelve taps in five seconds
    pull free (QuickEvent), too few and the blades win. The volume is a sphere on the blades'
    hub, so it turns with them and rises out of reach when they are lifted."""
    cam = scene_camera("Bıçak Kamerası", [0.7, 1.75, 21.0], [8, 345, 0])
    caught = staged("Bıçak Boğuşma", cam, [figure("Takılan Beden", [0, 0, 0], color=(0.12, 0.12, 0.14),
                                                 rotation=[0, 180, 0], motion="FigureStruggle")],
                    shake("struggle", 0.25, 0.05, [0, 0, 22.35]), at=(0, 0, 22.35))
    freed = staged("Bıçak Kurtulma", dict(cam, name="Bıçak Kurtulma Kamerası"),
                   [figure("Kurtulan Beden", [0, 0, 0], color=(0.12, 0.12, 0.14), rotation=[0, 180, 0])],
                   moving("escape", 1.5, [0, 0, 22.35], [0, 0, 21.0]), at=(0, 0, 22.35))
    dead = staged("Bıçak Ölme", dict(cam, name="Bıçak Ölme Kamerası"),
                  [figure("Düşen Beden", [0, 0, 0], height=0.4, color=(0.12, 0.12, 0.14))],
                  moving("death", 2.5, [0, 0, 22.2], [0, 0, 21.9]), at=(0, 0, 22.2))
    # The corridor lamp is behind the blades: a cold light over the shoulder shows the body.
    for item in (caught, freed, dead):
        item["children"].append({"name": f"{item['name']} Işığı", "position": [0.6, 2.3, 21.2],
                                 "parts": [{"type": "Light", "color": [0.7, 0.8, 1.0], "range": 3.5, "intensity": 1.3}]})
    sound = {"name": "Bıçak Boğuşma Sesi", "parts": [{"type": "AudioSource", "clip": "sounds/scream.wav",
                                                     "enabled": False, "playOnLoad": True}]}
    catch = {"name": "Bıçak Tehlikesi", "position": [0, 0, -0.45],
             "parts": [{"type": "CollisionShape", "shape": "sphere", "radius": 0.85, "isTrigger": True},
                       {"type": "QuickEvent", "BogusmaItem": "Bıçak Boğuşma", "BogusmaAnim": "Bıçak Boğuşma Sahne",
                        "KurtulmaItem": "Bıçak Kurtulma", "KurtulmaAnim": "Bıçak Kurtulma Sahne",
                        "OlmeItem": "Bıçak Ölme", "OlmeAnim": "Bıçak Ölme Sahne", "player": "Player",
                        "audio": "Bıçak Boğuşma Sesi", "DeadPanel": "DeadPanel Bıçak",
                        "SettingButton": "SettingsButton", "CallAds": "Ads", "Controls": "Controls",
                        **hint_fields("Bıçak İpucu")}]}
    # Heard before they are seen: the whine of the turning blades, loudest at the hub.
    whine = {"name": "Bıçak Vınlaması", "parts": [{"type": "AudioSource", "clip": "sounds/machines_loop.wav",
                                                   "loop": True, "playOnLoad": True, "spatial": True,
                                                   "volume": 0.9}]}
    return [caught, freed, dead, sound, struggle_hint("Bıçak İpucu")], [catch, whine]


def corridor():
    scenes, on_hub = blade_struggle()
    blades = {"name": "Bıçaklar", "position": [0, 1.3, 23],
              "parts": [{"type": "CollisionShape", "size": [1.7, 1.7, 0.2]},
                        animator("FabrikaBicaklar")],
              "children": [model("Bıçak Rotoru", "blades", [0, 0, 0], [1, 1, 1], [0.6, 0.6, 0.62], emission=[0.05, 0.05, 0.05])]
              + on_hub}
    hub = model("Bıçak Yuvası", "blade_housing", [0, 2.55, 23], [1, 1, 1], [0.05, 0.05, 0.05])
    gate = {"name": "Çıkış Kapısı", "tag": "KacısKapıları", "position": [0, 0, 27.4],
            "parts": [{"type": "CollisionShape", "center": [0, 1.2, 0], "size": [1.6, 2.4, 0.15]},
                      {"type": "AudioSource", "spatial": True},
                      {"type": "OutlineHighlight", "color": [0.9, 0.85, 0.55, 1]},
                      {"type": "KacısBolumleriKapı", "GerekliObjeSayisi": 3, "HataMesajiString": "EksikNesne_Note",
                       "sesler": ["sounds/gate_success.wav", "sounds/gate_refuse.wav"], "ToplanicakObjeArayüzGoster": 1,
                       "LevelSelectButtonIndex": 3, "SplashScreen": "SplashScreen"}],
            "children": [leaf_mesh("Çıkış Kapısı Panel", [0, 1.2, 0], [1.58, 2.38, 0.1], [0.22, 0.24, 0.26]),
                         handle_mesh("Çıkış Kapısı Kolu", [0.62, 1.05, 0], thickness=0.1),
                         visual("Çıkış Tabelası", [0, 2.45, -0.08], [0.6, 0.18, 0.04], [0.1, 0.4, 0.15],
                                emission=[0.1, 0.9, 0.3])]}
    return [blades, hub, gate] + scenes


def threats():
    guard_nodes = [{"name": f"Bekçi Noktası {i + 1}", "position": p}
                   for i, p in enumerate([[-3.2, 0.9, 6], [-3.2, 0.9, 14], [3.2, 0.9, 14], [3.2, 0.9, 6]])]
    # The guard walks toward his local -z, where his face, his eyes and his lamp are: his lamp
    # throws his shadow ahead and lights the player he turns to, and the chase brings the
    # heartbeat and the run line before he can catch.
    guard = {"name": "Bekçi", "position": [-3.2, 0.9, 6],
             "parts": [{"type": "AudioSource", "clip": "sounds/death_hit.wav", "enabled": False, "playOnLoad": True},
                       *chaser_animator("man"),
                       {"type": "Patrol", "Patrol_": True, "Nodes": [n["name"] for n in guard_nodes], "PatrolSpeed": 0.02},
                       {"type": "PlayerSeekAndAttack", "SeekRange": 3.2, "AttackRange": 1.0, "Player": "Player",
                        "Speed": 0.03, "ReturnPatrol": True, "ChaseSesKaynagı": "Bekçi Takip Sesi",
                        "RunNote": "Run_Note", "DeadPanel": "DeadPanel Bekçi", "SettingButton": "SettingsButton",
                        "Controls": "Controls", "CallAds": "Ads", "ChaseSting": "Bekçi Vurgusu"}],
             # He faces the way he walks: a patrol goes along its walker's local -z.
             "children": [figure_mesh("Bekçi Gövde", "man", [0, -0.9, 0], 1.85, [0.04, 0.04, 0.045], animated=True,
                                      head=[visual("Bekçi Gözleri", [0, 0.8, -0.12], [0.12, 0.03, 0.03], [0.5, 0.5, 0.4],
                                                   emission=[0.8, 0.7, 0.4])]),
                          {"name": "Bekçi Feneri", "position": [0.25, 0.1, -0.35],
                           "parts": [{"type": "Light", "color": [1, 0.8, 0.5], "range": 4, "intensity": 1.4}],
                           "children": [visual("Bekçi Feneri Camı", [0, 0, 0], [0.1, 0.14, 0.1], [0.9, 0.75, 0.4],
                                               emission=[1.4, 1.0, 0.5])]}]}
    chase = {"name": "Bekçi Takip Sesi", "parts": [{"type": "AudioSource", "clip": "sounds/heartbeat.wav",
                                                    "loop": True, "spatial": False, "enabled": False,
                                                    "playOnLoad": True}]}
    fire_nodes = [{"name": "Ateş Noktası 1", "position": [6.0, 0.6, 8.0]},
                  {"name": "Ateş Noktası 2", "position": [6.0, 0.6, 12.5]}]
    fire = {"name": "Yürüyen Ateş", "position": [6.0, 0.6, 8.0],
            "parts": [{"type": "CollisionShape", "shape": "sphere", "radius": 0.6, "isTrigger": True},
                      {"type": "AudioSource", "clip": "sounds/scream.wav", "playOnLoad": True, "enabled": False},
                      {"type": "Light", "color": [1, 0.45, 0.1], "range": 5, "intensity": 2.0},
                      {"type": "PatrolAtes", "Patrol_": True, "Nodes": [n["name"] for n in fire_nodes], "PatrolSpeed": 0.025,
                       "PlayerMainCamera": "View", "DeadPanel": "DeadPanel Ateş", "SettingButton": "SettingsButton",
                       "Controls": "Controls", "CallAds": "Ads"}],
            # Its roar and crackle go where it goes, loudest as it nears.
            "children": [figure_mesh("Yürüyen Ateş Alevi", "man", [0, -0.6, 0], 1.8, [0.25, 0.08, 0.02],
                                     emission=[1.6, 0.5, 0.08], motion="FigureWalker"),
                         {"name": "Yürüyen Ateş Sesi", "parts": [{"type": "AudioSource", "clip": "sounds/fire_loop.wav",
                                                                  "loop": True, "playOnLoad": True, "spatial": True,
                                                                  "volume": 0.9}]}]}
    # Stepping into the east aisle, the fire ahead in its own light: the sting says it is a threat.
    reveal = sting("Ateş Vurgusu", [6.0, 1, 6.2], [3.0, 2, 0.6], clip="sounds/chase_sting.wav", volume=0.7)
    guard_sting = {"name": "Bekçi Vurgusu", "parts": [{"type": "AudioSource", "clip": "sounds/chase_sting.wav",
                                                        "spatial": False, "volume": 0.8}]}
    return guard_nodes + [guard, chase, guard_sting] + fire_nodes + [fire, reveal]


def lights():
    return [point_lamp("Hol Lambası 1", [0, 4.4, 4.0], color=(0.85, 0.9, 1.0), intensity=3.4, range_=11.0, hanging=0.5),
            flicker(point_lamp("Hol Lambası 2", [0, 4.4, 14.0], color=(0.8, 0.85, 1.0), intensity=3.2, range_=11.0,
                               hanging=0.5), (0.12, 0.13, 0.16), frequency=0.9),
            point_lamp("Ofis Lambası", [-5.8, 2.2, 15.0], color=(1.0, 0.7, 0.4), intensity=2.0, range_=4.5, hanging=0.15),
            point_lamp("Fırın Parıltısı", [8.8, 1.0, 14.0], color=(1.0, 0.35, 0.05), intensity=2.5, range_=3.0, bulb=False),
            point_lamp("Koridor Lambası", [0, 2.3, 25.5], color=(0.3, 1.0, 0.45), intensity=1.6, range_=4.0, hanging=0.05),
            # over the far end of the west aisle, so the guard walks against its light
            point_lamp("Batı Koridoru Lambası", [-3.2, 3.4, 15.5], color=(0.8, 0.85, 1.0), intensity=2.6, range_=8.0,
                       hanging=0.3),
            cold_spot("Çatı Penceresi", [-4, 4.8, 3], intensity=1.4, range_=7, angle=45)]


def subtitles():
    return [trigger("Fabrika Girişi", [0, 1, 3.2], [10, 2, 0.8], {"type": "GecikmeliAltyazi", "TriggerNote": "Sub_Factory1"}),
            trigger("Koridor Ağzı", [0, 1, 20.4], [1.6, 2, 0.6],
                    {"type": "GenelAltyaziTetik", "AltyaziMesajiString": "Sub_Factory2"}),
            trigger("Fırın Önü", [6.7, 1, 14.5], [1.0, 2, 2.0],
                    {"type": "GenelAltyaziTetik", "AltyaziMesajiString": "Sub_Factory3"})]


def depot_door():
    return [passage_door("Depo Kapısı", [-8, 0, 4], 90, "", 0, "Geçiş Perdesi", "SplashScreen Depo", color=[0.24, 0.2, 0.16]),
            arrival("DonusBaslangic", [-6.6, 0, 5.2])]


def build():
    entities = [ads(), {"template": "chapter-hud"}, {"template": "pause-menu"}, restarter(), *fail_panels(),
                splash("SplashScreen", 23), splash("SplashScreen Depo", STORE_INDEX, " Depo"), dark_overlay("Geçiş Perdesi")]
    entities += shell() + machines() + plates() + office() + trap_door() + corridor() + threats() + lights()
    entities += depot_door() + subtitles()
    p = player([0, 0, 1.5], 0, pick_up=7)
    p["parts"].append({"type": "FabrikaStartPosition"})
    entities.append(p)
    entities += ambience(clip="sounds/machines_loop.wav", volume=0.5, extra="sounds/drone_ambient.ogg")
    return SETTINGS, entities
