# Escape chapter 3, "23-Kulube": a cottage in a clearing at night, against the clock
# (ZamanBolumYoneticisi, 90 s). The cottage door opens and closes with the key E (CottageDoor),
# as does the porch light (CottagePorchlight); inside, the lights come on by themselves one by
# one once the player steps in (OtomatikIsıklar). Two fuse boxes, one in the cottage and one on
# the woodshed, each light their floodlight (ElektirikKutusuYavru, pick-up ray TipIndex 6); the
# second opens the chapter end panel with its continue button usable (won). When the clock runs
# out first, the same panel opens with continue left unusable (lost). Continue records the
# escape progress through the exit gate and loads the greenhouse (24); a rocking chair starts by itself,
# a figure appears at the tree line, the controls come a moment after the start.
from geometry import (prop, model, leaf_mesh, handle_mesh, strip_all, stripped, figure_mesh, surface, WOOD, WOOD_DARK, BRASS, box, visual, wall_segments, door_gap,
                      point_lamp, cold_spot, trigger, player, ambience, ads, splash)
from geometry import moonlight, sky
from escape_parts import restarter, chapter_end_panel, clock_text, animator

SETTINGS = {"ambient": [0.08, 0.085, 0.11], "fogColor": [0.045, 0.055, 0.08], "fogDensity": 0.05}
TIME_LIMIT = 90
GRASS = [0.15, 0.19, 0.11]
LOGS = [0.26, 0.17, 0.1]


def clearing():
    out = [surface(box("Açıklık Zemini", [0, -0.1, 10], [22, 0.2, 26], GRASS, texture="grass"), "grass")]
    for side, pos, size in (("Sol", [-11, 2, 10], [1, 4, 26]), ("Sağ", [11, 2, 10], [1, 4, 26]),
                            ("Arka", [0, 2, -3], [22, 4, 1]), ("Ön", [0, 2, 23], [22, 4, 1])):
        out.append(box(f"Ağaç Duvarı {side}", pos, size, [0.015, 0.025, 0.015]))
    for i, (x, z) in enumerate([(-8, 2), (-7, 8), (-8.5, 15), (-6, 20), (8, 3), (7.5, 9), (8.8, 14), (5, 21)]):
        out.append(prop(f"Çam {i + 1}", "tree", [x, 0, z], yaw=(i * 67) % 360, color=[0.14, 0.1, 0.07], texture="bark",
                        scale=[1.2, 1.15, 1.2], collider=([0.6, 5, 0.6], [0, 2.5, 0])))
        out.append(prop(f"Çam {i + 1} Dalları", "tree_crown", [x, 0.8, z], yaw=(i * 41) % 360, color=[0.04, 0.07, 0.04],
                        texture="none", scale=[1.0, 1.15, 1.0]))
    return out


def cottage():
    """The cottage: its walls, floor and roof boxes stay for their collision shapes, while the
    round logs, the gabled roof, the porch and the windows are what the player sees."""
    walls = []
    walls += wall_segments("Kulübe Duvar S", "x", 10, -3.1, 3.1, 2.6, [door_gap(0)], LOGS)
    walls += wall_segments("Kulübe Duvar N", "x", 16, -3.1, 3.1, 2.6, [], LOGS)
    walls += wall_segments("Kulübe Duvar W", "z", -3, 10, 16, 2.6, [], LOGS)
    walls += wall_segments("Kulübe Duvar E", "z", 3, 10, 16, 2.6, [], LOGS)
    walls = strip_all(walls)
    walls += [box("Kulübe Tabanı", [0, 0.02, 13], [6, 0.04, 6], [0.2, 0.14, 0.09]),
              stripped(box("Kulübe Çatısı", [0, 2.75, 13], [6.8, 0.3, 6.8], [0.12, 0.08, 0.06])),
              stripped(box("Sundurma", [0, 0.05, 9.2], [3, 0.1, 1.4], WOOD_DARK)),
              prop("Kulübe Kütükleri", "cottage_logs", [0, 0, 13], color=LOGS, texture="bark"),
              prop("Kulübe Çatı Kaplaması", "cottage_roof", [0, 0, 13], color=[0.12, 0.08, 0.06]),
              prop("Sundurma Döşemesi", "cottage_porch", [0, 0, 9.2], color=WOOD_DARK),
              model("Kulübe Kapı Kasası", "door_frame", [0, 0, 10], [1, 1, 1.3], WOOD_DARK),
              prop("Kulübe Sobası", "stove", [-1.0, 0.04, 15.5], yaw=180, color=[0.07, 0.07, 0.075], texture="none",
                   collider=([0.66, 0.78, 0.54], [0, 0.39, 0])),
              prop("Kulübe Sobası Ateşi", "stove_glow", [-1.0, 0.04, 15.5], yaw=180, color=[0.4, 0.1, 0.0],
                   emission=[1.6, 0.5, 0.08]),
              prop("Masa", "table", [1.8, 0.04, 14.5], color=WOOD, scale=[1.2 / 1.4, 0.76 / 0.785, 1],
                   collider=([1.2, 0.8, 0.8], [0, 0.4, 0])),
              prop("Yatak", "bed", [-2.1, 0.04, 14.2], color=[0.3, 0.26, 0.22], scale=[1.4, 1, 1.1],
                   collider=([1.4, 0.6, 2.2], [0, 0.3, 0])),
              visual("Yatak Battaniyesi", [-2.1, 0.615, 14.0], [1.35, 0.03, 1.6], [0.3, 0.12, 0.1], texture="fabric")]
    for side, x in (("Doğu", 3.0), ("Batı", -3.0)):
        walls += [model(f"Kulübe Penceresi {side}", "window_frame", [x, 1.4, 12.5], [1, 1, 1], WOOD_DARK),
                  visual(f"Kulübe Penceresi {side} Cam", [x, 1.4, 12.5], [0.01, 0.7, 0.9], [0.03, 0.04, 0.06],
                         emission=[0.02, 0.025, 0.04])]
    # The door turns about its hinge on the west jamb; the key E moves it while the player is near.
    door = {"name": "Kulübe Kapısı", "position": [-0.5, 0, 10],
            "parts": [{"type": "CollisionShape", "center": [0.5, 1.1, 0], "size": [1.0, 2.2, 0.08]},
                      {"type": "CottageDoor", "doorOpenAngle": -100, "speed": 4, "doorSqueak": "sounds/door_creak.wav"}],
            "children": [leaf_mesh("Kulübe Kapısı Panel", [0.5, 1.1, 0], [0.98, 2.18, 0.06], WOOD_DARK),
                         handle_mesh("Kulübe Kapısı Kolu", [0.88, 1.0, 0], thickness=0.06)]}
    porch = {"name": "Sundurma Lambası", "position": [0, 2.35, 9.75], "scale": [0.22, 0.22, 0.22],
             "parts": [{"type": "MeshRenderer", "mesh": "sphere",
                        "materials": [{"color": [0.55, 0.5, 0.38]}, {"color": [0.9, 0.85, 0.6]}]},
                       {"type": "CottagePorchlight", "playerInRange": True, "lightSwitchSound": "sounds/light_switch.wav"}],
             "children": [{"name": "Sundurma Işığı", "parts": [{"type": "Light", "enabled": False, "color": [1, 0.85, 0.5],
                                                                "intensity": 2.2, "range": 6}]}]}
    return walls + [door, porch]


def inside_lights():
    lamps = []
    for i, pos in enumerate([[-1.5, 2.2, 12], [1.5, 2.2, 14.5]]):
        lamp = point_lamp(f"Kulübe Lambası {i + 1}", pos, color=(1.0, 0.7, 0.4), intensity=2.0, range_=5, hanging=0.2)
        lamp["active"] = False
        lamps.append(lamp)
    switch = {"name": "Işık Şalteri", "tag": "İsiklar", "position": [1.0, 1.3, 10.15],
              "parts": [{"type": "CollisionShape", "size": [0.15, 0.22, 0.06]},
                        {"type": "AudioSource", "clip": "sounds/light_switch.wav"},
                        {"type": "IsıklarinAcılmasi", "Lights": [lamp["name"] for lamp in lamps]}],
              "children": [visual("Işık Şalteri Kapak", [0, 0, 0], [0.15, 0.22, 0.04], [0.7, 0.68, 0.6])]}
    sensor = trigger("Kulübe Girişi", [0, 1, 11.2], [1.6, 2, 0.8], {"type": "OtomatikIsıklar", "Isıklar": "Işık Şalteri"})
    return lamps + [switch, sensor]


def fuse_box(name, pos, yaw, spot_name, spot_pos):
    spot = cold_spot(spot_name, spot_pos, color=(0.95, 0.95, 0.85), intensity=3.5, range_=9, angle=60)
    spot["active"] = False
    box_ = {"name": name, "tag": "ToplanabilenNesne", "position": list(pos), "rotation": [0, yaw, 0],
            "parts": [{"type": "CollisionShape", "size": [0.5, 0.6, 0.2]},
                      {"type": "AudioSource", "clip": "sounds/light_switch.wav"},
                      {"type": "ElektirikKutusuYavru", "GerekliSalterSayisi": 2, "SpotLight": spot_name,
                       "LevelSelectButtonIndex": 1}],
            "children": [visual(f"{name} Gövde", [0, 0, 0], [0.5, 0.6, 0.18], [0.3, 0.32, 0.3]),
                         visual(f"{name} Kolu", [0.12, 0, 0.1], [0.05, 0.2, 0.05], [0.6, 0.1, 0.08],
                                emission=[0.3, 0.03, 0.02])]}
    return [box_, spot]


def yard():
    shed = [stripped(box("Odunluk", [6, 1.1, 18.5], [2.4, 2.2, 1.6], LOGS, texture="bark")),
            prop("Odunluk Gövde", "woodshed", [6, 0, 18.5], yaw=180, color=LOGS, texture="wood"),
            stripped(box("Kütük Yığını", [4.4, 0.4, 18.2], [0.8, 0.8, 1.4], [0.3, 0.2, 0.12])),
            prop("Kütük Yığını Odunları", "log_pile", [4.4, 0, 18.2], color=[0.3, 0.2, 0.12], texture="bark")]
    boxes = fuse_box("Kulübe Sigortası", [0, 1.4, 15.85], 180, "Kulübe Projektörü", [0, 2.45, 13]) + \
        fuse_box("Odunluk Sigortası", [6, 1.3, 17.65], 180, "Avlu Projektörü", [3, 5, 8])
    chair = {"name": "Sallanan Sandalye", "position": [1.1, 0.1, 9.3],
             "parts": [animator("KulubeSandalye", enabled=False),
                       {"type": "ZamanAyarlamaScript", "Objetipi": 0, "GecikmeSuresi": 8}],
             "children": [prop("Sandalye", "rocking_chair", [0, -0.1, 0], yaw=180, color=WOOD)]}
    figure = {"name": "Ağaçlardaki Figür", "active": False, "position": [-7.2, 0.95, 17.5],
              # It stands and sways, its pale face on its leaning head turned to the shed and the
              # player (toward -z).
              "children": [figure_mesh("Figür Gövde", "shadow", [0, -0.95, 0], 2.0, [0.01, 0.01, 0.012],
                                       motion="FigureShadowWalker",
                                       head=[visual("Figür Yüzü", [0, 0.88, -0.255], [0.16, 0.2, 0.03], [0.6, 0.6, 0.58],
                                                    emission=[0.25, 0.25, 0.24])])]}
    appear = {"name": "Figür Zamanlayıcı", "parts": [{"type": "ZamanAyarlamaScript", "Objetipi": 1, "GecikmeSuresi": 20,
                                                      "Objeler": ["Ağaçlardaki Figür"]}]}
    return shed + boxes + [chair, figure, appear]


def exit_record():
    """The gate the end panel's continue button tries: nothing left to find, so it records the
    escape progress and brings up the loading panel for the next chapter."""
    return {"name": "Kaçış Kaydı",
            "parts": [{"type": "AudioSource"},
                      {"type": "KacısBolumleriKapı", "GerekliObjeSayisi": 0, "HataMesajiString": "EksikNesne_Note",
                       "sesler": ["sounds/gate_success.wav", "sounds/gate_refuse.wav"], "LevelSelectButtonIndex": 4,
                       "SplashScreen": "SplashScreen"}]}


def build():
    panel = chapter_end_panel({"target": "Kaçış Kaydı", "type": "KacısBolumleriKapı", "operation": "KapıyıAc",
                               "argKind": "none"})
    clock = clock_text("Saat")
    entities = [ads(), {"template": "chapter-hud"}, {"template": "pause-menu"}, restarter(), panel, clock,
                splash("SplashScreen", 24), exit_record(),
                {"name": "Zaman", "parts": [{"type": "ZamanBolumYoneticisi", "BolumZamanSiniri": TIME_LIMIT,
                                             "GeriSayimText": "Saat Yazı"}]},
                {"name": "Kare Hızı", "parts": [{"type": "FPSGostergesi"}]}]
    entities += clearing() + cottage() + inside_lights() + yard()
    entities.append(trigger("Açıklık Altyazısı", [0, 1, 3.5], [8, 2, 0.8],
                            {"type": "GecikmeliAltyazi", "TriggerNote": "Sub_Cottage1"}))
    p = sky(player([0, 0, 2.0], 0, pick_up=6, steps="grass"), SETTINGS["fogColor"])
    view = p["children"][0]
    view["children"] += [{"name": "Eller", "position": [0, -0.45, 0.45],
                         "children": [model("El Sol", "forearm_l", [-0.25, 0, 0], [1, 1, 1], [0.55, 0.42, 0.35],
                                            texture="none"),
                                      model("El Sağ", "forearm_r", [0.25, 0, 0], [1, 1, 1], [0.55, 0.42, 0.35],
                                            texture="none")]}]
    entities.append(p)
    entities.append({"name": "Geç Joystickler", "parts": [{"type": "JoystickCreate", "JoystickLeft": "MobileJoystick",
                                                           "JoystickRight": "TouchPad", "Hands": "Eller",
                                                           "countdown": 1.5}]})
    entities += [moonlight("Ay Işığı", intensity=0.4),
                 point_lamp("Pencere Parıltısı", [2.6, 1.5, 12.5], color=(0.5, 0.2, 0.1), intensity=0.6, range_=2,
                            bulb=False)]
    entities += ambience(clip="sounds/wind_loop.wav", volume=0.5, extra="sounds/drone_ambient.ogg")
    return SETTINGS, entities
