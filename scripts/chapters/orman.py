# Story chapter 7, "1-ilk map devamı" (build index 7, where the forest's narration, title and
# chapter message are): the intro ride of the opening scene loads it by this name. The forest
# opening (OrmanBaslangic) runs the scene 10 % fast with the controls hidden while a camera
# drifts over the wrecked car with three lines (AnimCamController); then the new hands, time at 1,
# the player's view and the chapter start message; the late controls bring the lantern. A path
# through the trees stages the scares one trigger at a time: the whispers that hold the player
# back (SesTrigger), a shadow that crosses the path (AnimasyonTrigger), a swing that stops
# (AnimOnOffTrigger), eyes in the dark (ObjeOnOff), the view from the well (CameraChangeTrigger),
# things thrown from the dark (AddForceTetik), crows at random branches (RandomSpawn); the lights
# of the house at the end take the player on (OrmanNextLevel).
from geometry import (prop, stripped, model, sting, figure_mesh, surface, _rect, WOOD, WOOD_DARK, box, visual, point_lamp, cold_spot, trigger, player, ambience, ads, splash,
                      chapter_message)
from geometry import moonlight, sky
from escape_parts import animator, volume

SETTINGS = {"ambient": [0.09, 0.1, 0.13], "fogColor": [0.045, 0.055, 0.075], "fogDensity": 0.075}
GROUND = [0.14, 0.16, 0.1]
BARK = [0.16, 0.12, 0.09]
LEAVES = [0.07, 0.11, 0.07]


def ground():
    out = [surface(box("Orman Zemini", [0, -0.1, 28], [16, 0.2, 66], GROUND, texture="grass"), "grass"),
           visual("Patika", [0, 0.005, 28], [2.2, 0.01, 60], [0.14, 0.11, 0.08], texture="soil")]
    for side, x in (("Sol", -6.5), ("Sağ", 6.5)):
        out.append(box(f"Orman Sınırı {side}", [x, 2, 28], [1.0, 4, 66], [0.02, 0.03, 0.02]))
    out.append(box("Orman Sınırı Arka", [0, 2, -4.5], [14, 4, 1.0], [0.02, 0.03, 0.02]))
    out.append(box("Orman Sınırı Ön", [0, 2, 61], [14, 4, 1.0], [0.02, 0.03, 0.02]))
    trees = []
    for i in range(15):
        z = 1.5 + 4 * i
        for side, x in (("Sol", -3.2 - (i % 3) * 0.7), ("Sağ", 3.0 + ((i + 1) % 3) * 0.8)):
            name = f"Ağaç {side} {i + 1}"
            trees.append(prop(name, "tree", [x, 0, z], yaw=(i * 47 + (31 if side == "Sol" else 0)) % 360, color=BARK,
                              texture="bark", collider=([0.5, 6, 0.5], [0, 3, 0])))
            trees.append(prop(f"{name} Dalları", "tree_crown", [x, 0.6, z], yaw=(i * 71) % 360, color=LEAVES,
                              texture="none"))
    return out + trees


def wreck():
    body = prop("Araba Gövdesi", "car", [0.4, 0.15, 3.0], color=[0.16, 0.17, 0.2], texture="rust",
                collider=([1.8, 1.3, 4.1], [0, 0.65, 0]))
    body["rotation"] = [0, 18, 6]
    car = [body, visual("Kırık Cam", [0.72, 1.2, 3.75], [1.3, 0.45, 0.04], [0.3, 0.35, 0.4], rotation=(25, 18, 6))]
    # The headlights die some seconds into the chapter (ObjeDelete hides them in every later frame).
    lights = {"name": "Far Işıkları", "position": [1.1, 0.7, 4.9], "rotation": [8, 18, 0],
              "parts": [{"type": "Light", "kind": "spot", "color": [1.0, 0.92, 0.75], "intensity": 3.0, "range": 14,
                         "spotAngle": 38}],
              "children": [visual("Far Sol", [-0.6, 0, 0], [0.25, 0.15, 0.05], [1, 1, 0.9], emission=[2, 1.9, 1.6]),
                           visual("Far Sağ", [0.6, 0, 0], [0.25, 0.15, 0.05], [1, 1, 0.9], emission=[2, 1.9, 1.6])]}
    dying = {"name": "Akü", "parts": [{"type": "ObjeDelete", "hand": "Far Işıkları", "countdown": 25}]}
    return car + [lights, dying]


def opening_shot():
    """The opening camera: an animated camera over the wreck with three lines; at its end the
    player's view takes over and the chapter start message opens."""
    return {"name": "Açılış Kamerası", "position": [4.5, 2.6, -3.5], "rotation": [12, -40, 0],
            "parts": [{"type": "Camera", "fieldOfView": 55, "nearPlane": 0.05, "farPlane": 60, "depth": 1,
                       "background": SETTINGS["fogColor"]},
                      animator("OrmanAcilis"),
                      {"type": "AnimCamController", "AltyaziCikisTime": [8.2, 10.1, 12, 14], "BolumMesaji": "Bölüm Mesajı",
                       "Controls": "Controls", "MainCamera": "View"}]}


def scares():
    out = []
    # The whispers: a wall of cold holds the player until they have been heard.
    out.append({"name": "Fısıltılar", "position": [0, 1, 12.5],
                "parts": [{"type": "CollisionShape", "shape": "sphere", "radius": 2.2, "isTrigger": True},
                          {"type": "CollisionShape", "size": [12, 2, 0.3], "center": [0, 0, 0.8]},
                          {"type": "AudioSource", "clip": "sounds/whisper.wav"},
                          {"type": "SesTrigger"}]})
    # A shadow crosses the path once.
    out.append({"name": "Gölge", "position": [-5.5, 0.9, 21],
                "parts": [animator("OrmanGolge", enabled=False)],
                "children": [dict(figure_mesh("Gölge Gövde", "shadow", [0, -0.9, 0], 2.0, [0.01, 0.01, 0.01],
                                              motion="FigureShadowWalker"), rotation=[0, -90, 0])]})  # faces +x, the way it runs
    out.append(trigger("Gölge Tetiği", [0, 1, 17], [4.4, 2, 0.8], {"type": "AnimasyonTrigger", "anim": "Gölge"}))
    out.append(sting("Gölge Vurgusu", [0, 1, 17], [4.4, 2, 0.8]))
    # The swing on the oak swings by itself until the player comes close.
    out.append({"name": "Salıncak", "position": [3.4, 3.4, 24],
                "parts": [animator("OrmanSalincak")],
                "children": [visual("Salıncak İp Sol", [-0.3, -1.2, 0], [0.02, 2.4, 0.02], [0.3, 0.26, 0.2]),
                             visual("Salıncak İp Sağ", [0.3, -1.2, 0], [0.02, 2.4, 0.02], [0.3, 0.26, 0.2]),
                             visual("Salıncak Oturak", [0, -2.4, 0], [0.8, 0.05, 0.3], WOOD)]})
    out.append(stripped(box("Salıncak Dalı", [3.4, 3.45, 24], [1.6, 0.15, 0.15], BARK, solid=False)))
    out.append(prop("Salıncak Dalı Gövde", "bough", [3.4, 3.45, 24], color=BARK, texture="bark"))
    out.append(trigger("Salıncak Tetiği", [0, 1, 23], [4.4, 2, 0.8], {"type": "AnimOnOffTrigger", "Obje": "Salıncak"}))
    # Eyes open in the dark to the left.
    out.append({"name": "Kırmızı Gözler", "active": False, "position": [-4.6, 1.7, 31],
                "parts": [{"type": "Light", "color": [1, 0.1, 0.05], "intensity": 0.8, "range": 2}],
                "children": [visual("Göz Sol", [-0.09, 0, 0], [0.06, 0.04, 0.04], [1, 0.1, 0.05], emission=[3, 0.2, 0.1],
                                    shape="sphere"),
                             visual("Göz Sağ", [0.09, 0, 0], [0.06, 0.04, 0.04], [1, 0.1, 0.05], emission=[3, 0.2, 0.1],
                                    shape="sphere")]})
    out.append(trigger("Gözler Tetiği", [0, 1, 27], [4.4, 2, 0.8], {"type": "ObjeOnOff", "Obje": "Kırmızı Gözler"}))
    return out


def well():
    """The old well: stepping past it shows the player from down the well's shaft, the next step
    gives the view back."""
    stones = [stripped(box("Kuyu Duvarı", [-2.4, 0.4, 33], [1.4, 0.8, 1.4], [0.2, 0.2, 0.21], shape="cylinder")),
              prop("Kuyu Duvarı Gövde", "well", [-2.4, 0, 33], yaw=75, color=[0.2, 0.2, 0.21], texture="brick"),
              visual("Kuyu Ağzı", [-2.4, 0.81, 33], [1.1, 0.02, 1.1], [0.0, 0.0, 0.0], shape="cylinder")]
    cam = {"name": "Kuyu Kamerası", "position": [-2.4, 0.6, 33], "rotation": [-35, 60, 0],
           "parts": [{"type": "Camera", "enabled": False, "fieldOfView": 70, "nearPlane": 0.05, "farPlane": 40,
                      "depth": 2, "background": [0, 0, 0]}]}
    there = trigger("Kuyu Bakışı", [0, 1, 33], [4.4, 2, 0.8], {"type": "CameraChangeTrigger", "camera1": "View",
                                                              "camera2": "Kuyu Kamerası"})
    back = trigger("Kuyu Bakışı Dönüş", [0, 1, 36.5], [4.4, 2, 0.8], {"type": "CameraChangeTrigger",
                                                                      "camera1": "Kuyu Kamerası", "camera2": "View"})
    return stones + [cam, there, back]


def thrown(name, pos, model, direction, up, forward, size, ball=False):
    parts = [{"type": "CollisionShape", "size": list(size)},
             {"type": "PhysicsBody", "mass": 1, "isKinematic": True},
             {"type": "AudioSource", "clip": "sounds/knock.wav", "spatial": True},
             {"type": "AddForceObje", "enabled": False, "ItisYonu": direction, "UpThrust": up, "ForwardThrust": forward}]
    if ball:
        parts.append({"type": "Ball"})
    return {"name": name, "position": list(pos), "parts": parts, "children": model}


def throwers():
    """A child's ball, a stone and a branch, flung onto the path from both sides."""
    items = [thrown("Çocuk Topu", [-4.2, 0.3, 40], [visual("Çocuk Topu Gövde", [0, 0, 0], [0.3, 0.3, 0.3], [0.6, 0.1, 0.1],
                                                              shape="sphere")], 2, 4, 9, (0.3, 0.3, 0.3), ball=True),
             thrown("Taş", [4.0, 0.2, 41], [visual("Taş Gövde", [0, 0, 0], [0.3, 0.25, 0.3], [0.25, 0.25, 0.26])],
                    3, 5, 8, (0.3, 0.25, 0.3)),
             thrown("Kırık Dal", [4.2, 0.3, 39], [visual("Kırık Dal Gövde", [0, 0, 0], [1.0, 0.1, 0.1], BARK)],
                    3, 6, 6, (1.0, 0.1, 0.1))]
    tetik = volume("Fırlatma Tetiği", [0, 1, 38], [4.4, 2, 0.8],
                   [{"type": "AddForceTetik", "Objeler": ["Çocuk Topu", "Taş", "Kırık Dal"]}],
                   [{"type": "AudioSource", "clip": "sounds/scream.wav"}])
    return items + [tetik]


def crows():
    points = [{"name": f"Karga Dalı {i + 1}", "position": p, "rotation": [0, r, 0]}
              for i, (p, r) in enumerate([([-3.0, 4.2, 43], 90), ([3.1, 4.4, 45], -90), ([-3.6, 4.0, 48], 70),
                                          ([3.4, 4.1, 50], -110)])]
    template = {"name": "Karga", "active": False,
                # perched on the branch's point, its beak toward +z
                "children": [model("Karga Gövde", "crow", [0, -0.12, 0], [1.5, 1.5, 1.5], [0.02, 0.02, 0.025],
                                   rotation=[0, 180, 0], texture="none"),
                             visual("Karga Gözü", [0, 0.15, 0.2], [0.1, 0.025, 0.025], [0.8, 0.7, 0.2],
                                    emission=[1.2, 1.0, 0.2])]}
    spawner = {"name": "Kargalar", "parts": [{"type": "RandomSpawn", "maxNumbers": 4, "Spawn": 2,
                                              "teleport": [p["name"] for p in points], "Cenevar": ["Karga"]}]}
    return points + [template, spawner]


def house_lights():
    front = [visual("Ev Cephesi", [0, 2.5, 59.5], [7, 5, 0.3], [0.1, 0.09, 0.08]),
             visual("Ev Penceresi 1", [-1.8, 2.4, 59.3], [0.9, 1.1, 0.05], [1, 0.7, 0.35], emission=[1.6, 1.0, 0.4]),
             visual("Ev Penceresi 2", [1.8, 2.4, 59.3], [0.9, 1.1, 0.05], [1, 0.7, 0.35], emission=[1.6, 1.0, 0.4]),
             point_lamp("Ev Işığı", [0, 2.2, 58.2], color=(1.0, 0.7, 0.35), intensity=2.5, range_=9, bulb=False)]
    exit_ = trigger("Evin Işıkları", [0, 1, 55], [4.4, 2, 1.0], {"type": "OrmanNextLevel", "SplashScreen": "SplashScreen"})
    return front + [exit_]


def lines():
    def line(name, z, key):
        return trigger(name, [0, 1, z], [4.4, 2, 0.8], {"type": "GenelAltyaziTetik", "AltyaziMesajiString": key})
    return [line("Sessizlik Altyazısı", 25.5, "Subtitle22"), line("Gözler Altyazısı", 29.5, "Subtitle13")]


def hands():
    """The old hands (empty), the new hands (holding a lantern) and the lantern's light, all on
    the view; the forest opening and the late controls switch them."""
    old = {"name": "Eski Eller", "position": [0, -0.45, 0.45],
           "children": [model("Eski El Sol", "forearm_l", [-0.25, 0, 0], [1, 1, 1], [0.55, 0.42, 0.35], texture="none"),
                        model("Eski El Sağ", "forearm_r", [0.25, 0, 0], [1, 1, 1], [0.55, 0.42, 0.35], texture="none")]}
    new = {"name": "Yeni Eller", "position": [0, -0.45, 0.45],
           "children": [model("Yeni El Sağ", "forearm_r", [0.25, 0, 0], [1, 1, 1], [0.5, 0.38, 0.32], texture="none"),
                        # held up before him, its glass in the corner of the view; the iron catches
                        # the glow of its own flame
                        model("Fener Gövde", "lantern", [0.22, 0.1, 0.02], [1, 1, 1], [0.1, 0.085, 0.07],
                              emission=[0.16, 0.1, 0.04], texture="none"),
                        model("Fener Camı", "lantern_glass", [0.22, 0.1, 0.02], [1, 1, 1], [1.0, 0.8, 0.5],
                              emission=[1.4, 0.85, 0.3], texture="none")]}
    lantern = {"name": "Fener Işığı", "position": [0.25, -0.3, 0.5],
               "parts": [{"type": "Light", "color": [1.0, 0.68, 0.32], "intensity": 2.6, "range": 7}]}
    return [old, new, lantern]


def late_controls():
    """The touch pieces the late controls scale: a joystick backdrop and a look pad of their own,
    and the toggle that lets touches on other UI count for the controls (UICompatibility)."""
    backdrop = {"name": "BackGround", "parts": [_rect([0, 1], [0, 1], [40, -300], [300, -40]),
                                                {"type": "UiImage", "color": [0.05, 0.05, 0.06, 0.35]}]}
    pad = {"name": "TurnAndLookTouchpad", "parts": [_rect([0.55, 0.2], [1, 1], [0, 0], [0, 0]),
                                                   {"type": "LookPad"}]}
    toggle = {"name": "Dokunma Uyumu", "parts": [_rect([0, 0], [0, 0], [24, 96], [72, 144]),
                                                 {"type": "UiImage", "texture": "textures/hand.png",
                                                  "color": [0.7, 0.7, 0.75, 0.5]},
                                                 {"type": "UiToggle", "isOn": False,
                                                  "onValueChanged": [{"target": "Dokunma Uyumu",
                                                                      "type": "UICompatibility",
                                                                      "operation": "SetCompatibility",
                                                                      "argKind": "value"}]},
                                                 {"type": "UICompatibility"}]}
    return {"name": "Orman Dokunmatik", "parts": [{"type": "Canvas", "sortingOrder": 1}],
            "children": [backdrop, pad, toggle]}


def message():
    """The chapter start message, opened by the opening shot rather than at the start."""
    m = chapter_message()
    m["parts"][0]["enabled"] = False
    m["parts"][1]["GecikmeVar"] = True
    return m


def build():
    late = {"name": "Geç Kontroller", "parts": [{"type": "JoystickActive", "hand": "Fener Işığı", "countdown": 15}]}
    opening = {"name": "Orman Açılışı", "parts": [{"type": "OrmanBaslangic", "CountDown": 13.8, "Controls": "Controls",
                                                   "eskiel": "Eski Eller", "yeniel": "Yeni Eller"}]}
    entities = [ads(), {"template": "chapter-hud"}, {"template": "pause-menu"}, late_controls(), message(),
                splash("SplashScreen", 8), late, opening, opening_shot()]
    entities += ground() + wreck() + scares() + well() + throwers() + crows() + house_lights() + lines()
    p = sky(player([0, 0, 6.0], 0, steps="grass"), SETTINGS["fogColor"])
    view = p["children"][0]
    view["active"] = False
    view["children"] = hands()
    entities.append(p)
    entities += [cold_spot("Ay Işığı Araba", [0.5, 8, 3], intensity=4.0, range_=16, angle=45),
                 moonlight("Ay Işığı 1", intensity=0.35, rotation=(50, -20, 0)),
                 cold_spot("Ay Işığı 2", [0, 8, 34], intensity=2.6, range_=16, angle=50),
                 # moonlight through a gap in the canopy, on the path beyond where the shadow crosses
                 cold_spot("Açıklık Işığı", [0, 6, 24.5], intensity=2.4, range_=9, angle=70),
                 {"name": "Orman Anlatımı", "parts": [{"type": "AltyazilarOrman"}]}]
    entities += ambience(clip="sounds/wind_loop.wav", volume=0.6, extra="sounds/drone_ambient.ogg")
    return SETTINGS, entities
