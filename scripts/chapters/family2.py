# Nightmare chapter 5, "15-Hilde": Hilde's house, where the wife is. In the kitchen Hilde has
# her at knifepoint: a long tap struggle (18 taps). Won, the wife breaks free and the rescue
# plays out without the player's hands: Hilde, the stabbing, the closing camera and the end
# card, whose menu goes on to the red forest (16) through an exit gate that records the chapter.
# Lost, the fail panel. Upstairs, the bedroom door opens on the other
# ending: the wife's own death struggle, which ends in the depiction scene.
from geometry import (prop, figure_mesh, STONE, WOOD, box, visual, room, point_lamp, cold_spot, trigger, ambience, ads, flicker,
                      pulse, _rect, splash)
from nightmare_parts import fail_panel
from family1 import the_player, scene_camera, figure, staged, moving, shake, struggling, struggle_hint, hint_fields, leaving

SETTINGS = {"ambient": [0.1, 0.07, 0.075], "fogColor": [0.04, 0.02, 0.025], "fogDensity": 0.08}
WALLS = [0.23, 0.18, 0.18]
FLOOR = [0.17, 0.11, 0.08]
WIFE = (0.7, 0.62, 0.58)
FATHER = (0.3, 0.25, 0.22)


def house():
    out = room("Hol", -1.2, 1.2, 0, 10, height=3.0, floor=FLOOR, walls=WALLS,
               gaps={"W": [(4.0, 1.2, 2.3)], "N": [(0, 1.2, 2.3)]})
    out += room("Mutfak", -6, -1.2, 1.5, 6.5, height=3.0, floor=STONE, walls=WALLS, skip=("E",))
    out += room("Yatak Odası", -2.5, 2.5, 10, 15, height=2.8, floor=[0.2, 0.14, 0.14], walls=[0.26, 0.2, 0.22],
                skip=("S",))
    out += [prop("Mutfak Masası", "table", [-4.6, 0, 4.0], color=WOOD, scale=[1, 0.8 / 0.785, 1.25],
                 collider=([1.4, 0.8, 1.0], [0, 0.4, 0])),
            prop("Yatak", "bed", [1.4, 0, 13.6], color=[0.45, 0.38, 0.4], texture="fabric", scale=[1.6, 1, 1],
                 collider=([1.6, 0.6, 2.0], [0, 0.3, 0]))]
    return out


def kitchen_struggle():
    """KarimizAnimBicaklanmQuick: the escape scene keeps the stage; the freed wife's body
    lands in the rescue's trigger volume, which starts the rescue cutscene."""
    # turned far enough that the two stand right of the struggle's hint, not under it
    cam = scene_camera("Bıçak Kamerası", [-1.6, 1.7, 2.2], [12, 290, 0])
    struggle = staged("Bıçak Boğuşma", cam,
                      struggling("Bıçak Boğuşma Hilde", [0, 0, 0], "Bıçak Boğuşma Karımız", [0.4, 0, 0.1], height=1.7,
                                 color=WIFE),
                      shake("struggle", 0.3, 0.05, [-3.6, 0, 4.0]), at=(-3.6, 0, 4.0))
    freed = {"name": "Kurtulan Karımız", "position": [-3.0, 1.0, 3.0],
             "parts": [{"type": "CollisionShape", "shape": "capsule", "radius": 0.25, "height": 1.7},
                       {"type": "PhysicsBody", "mass": 50}],
             "children": [figure_mesh("Kurtulan Karımız Beden", "woman", [0, -0.85, 0], 1.7, WIFE)]}
    escape = staged("Bıçak Kurtulma", dict(cam, name="Bıçak Kurtulma Kamerası"),
                    [leaving("Geri Çekilen Hilde", [-3.6, 0, 4.0], [-5.2, 0, 5.6])],
                    moving("escape", 2.0, [-3.6, 0, 4.0], [-5.2, 0, 5.6]), at=(-3.6, 0, 4.0))
    escape["children"].append(freed)
    death = staged("Bıçak Ölme", dict(cam, name="Bıçak Ölme Kamerası"),
                   [figure("Bıçak Ölme Hilde", [0, 0, 0]), figure("Yatan Baba", [0.6, 0, 0], height=0.35, color=FATHER)],
                   moving("death", 2.0, [-3.6, 0, 4.0], [-3.5, 0, 4.2]), at=(-3.6, 0, 4.0))
    sound = {"name": "Bıçak Boğuşma Sesi", "parts": [{"type": "AudioSource", "clip": "sounds/scream.wav",
                                                     "enabled": False, "playOnLoad": True}]}
    event = trigger("Mutfak Eşiği", [-1.6, 1, 4.0], [0.8, 2, 1.2],
                    {"type": "KarimizAnimBicaklanmQuick", "BogusmaItem": "Bıçak Boğuşma",
                     "BogusmaAnim": "Bıçak Boğuşma Sahne", "KurtulmaItem": "Bıçak Kurtulma",
                     "KurtulmaAnim": "Bıçak Kurtulma Sahne", "OlmeItem": "Bıçak Ölme", "OlmeAnim": "Bıçak Ölme Sahne",
                     "player": "Player", "audio": "Bıçak Boğuşma Sesi", "DeadPanel": "DeadPanel",
                     "SettingButton": "SettingsButton", "Controls": "Controls", **hint_fields("Bıçak İpucu")})
    return [struggle, escape, death, sound, event, struggle_hint("Bıçak İpucu")]


def _card(name, symbol, button, operation_binding):
    """A full-screen card with one button marked by a symbol rather than a caption."""
    return {"name": name, "active": False, "parts": [{"type": "Canvas", "sortingOrder": 7}],
            "children": [{"name": f"{name} Perde", "parts": [_rect([0, 0], [1, 1], [0, 0], [0, 0]),
                                                              {"type": "UiImage", "color": [0.02, 0.01, 0.01, 0.9]}]},
                         {"name": button, "parts": [_rect([0.5, 0.6], [0.5, 0.6], [-90, -40], [90, 40]),
                                                    {"type": "UiImage", "color": [0.25, 0.06, 0.05, 0.95]},
                                                    {"type": "UiButton", "onClick": [operation_binding]}],
                          "children": [{"name": f"{button} İşareti",
                                        "parts": [_rect([0, 0], [1, 1], [0, 0], [0, 0]),
                                                  {"type": "UiText", "text": symbol, "fontSize": 40, "alignment": 4,
                                                   "color": [0.9, 0.85, 0.8, 1]}]}]}]}


def rescue():
    """KarımızKurtarmaAnimControl: the rescue cutscene on the kitchen's far side."""
    opening = {"name": "Başlangıç Kamerası", "active": False, "position": [-2.0, 1.8, 1.8],
               "parts": [{"type": "Camera", "fieldOfView": 58, "farPlane": 40, "depth": 3, "background": [0, 0, 0]},
                         {"type": "Animator", "enabled": False, "states": [{"name": "Pan", "clip": "pan"}],
                          "clips": [moving("pan", 9.5, [-2.0, 1.8, 1.8], [-2.4, 1.9, 3.0])]}]}
    closing = {"name": "Bitiş Kamerası", "active": False, "position": [-1.8, 2.2, 6.0], "rotation": [20, 225, 0],
               "parts": [{"type": "Camera", "fieldOfView": 58, "farPlane": 40, "depth": 3, "background": [0, 0, 0]},
                         {"type": "Animator", "states": [{"name": "Rise", "clip": "rise"}],
                          "clips": [moving("rise", 5, [-1.8, 2.2, 6.0], [-2.0, 2.8, 6.3])]}]}
    old_cam = scene_camera("Eski Kamera", [-1.7, 1.6, 5.5], [8, 230, 0])
    hilde = figure("Kurtarma Hilde", [-5.2, 0, 5.2])
    hilde["active"] = False
    copy = figure("Babanın Kopyası", [-4.4, 0, 4.6], color=FATHER)
    copy["active"] = False
    stab = {"name": "Bıçaklanma", "active": False, "position": [-4.8, 0, 4.9],
            "children": [figure("Bıçaklanan Hilde", [0, 0, 0], height=0.4),
                         visual("Kan", [0, 0.01, 0], [1.2, 0.01, 0.9], [0.35, 0.02, 0.02])]}
    old_pose = figure("Eski Poz", [-4.2, 0, 3.2], color=FATHER)
    new_pose = figure("Yeni Poz", [-4.2, 0, 3.2], height=1.1, color=FATHER)
    new_pose["active"] = False
    end_card = _card("Bitiş Kartı", "▶", "Bitiş Kartı Devam",
                     {"target": "Kurtarma", "type": "KarımızKurtarmaAnimControl", "operation": "EndMenuAc",
                      "argKind": "none"})
    end_menu = _card("Son Menü", "▶", "Son Menü Devam",
                     {"target": "Bölüm Kaydı", "type": "KacısBolumleriKapı", "operation": "KapıyıAc",
                      "argKind": "none"})
    cue = trigger("Kurtarma", [-3.0, 1, 3.0], [1.4, 2, 1.4],
                  {"type": "KarımızKurtarmaAnimControl", "Player": "Player", "PlayerCam": "Main Camera",
                   "BaslangicCameraAnim": "Başlangıç Kamerası", "BitisCameraAnim": "Bitiş Kamerası",
                   "AnimEskiCam": "Eski Kamera", "Hilde": "Kurtarma Hilde", "PlayerCopy": "Babanın Kopyası",
                   "BicaklanmaPref": "Bıçaklanma", "Controls": "Controls", "EskiBizimPozlama": "Eski Poz",
                   "YeniBizimPozlama": "Yeni Poz", "BitisCanvas": "Bitiş Kartı", "EndMenu": "Son Menü"})
    return [opening, closing, old_cam, hilde, copy, stab, old_pose, new_pose, end_card, end_menu, cue]


def bedroom():
    """The other ending: the bedroom door starts the wife's death struggle (ActiveScript2,
    KarimizOlum), after the opening view of the room."""
    giris = scene_camera("Yatak Odası Girişi", [0, 1.7, 10.4], [10, 0, 0])
    hilde = figure("Yatak Odası Hilde", [-1.2, 0, 13.5])
    cam = scene_camera("Karımız Kamerası", [0.6, 1.6, 11.0], [12, 335, 0])
    struggle = staged("Karımız Boğuşma", cam,
                      struggling("Karımız Boğuşma Hilde", [0, 0, 0], "Karımız Boğuşma Karımız", [0.4, 0, 0.1],
                                 height=1.7, color=WIFE),
                      shake("struggle", 0.4, 0.06, [-1.0, 0, 13.2]), at=(-1.0, 0, 13.2))
    escape = staged("Karımız Kurtulma", dict(cam, name="Karımız Kurtulma Kamerası"),
                    [leaving("Kurtulan Karımız İkinci", [-1.0, 0, 13.2], [0.5, 0, 11.0], height=1.7, color=WIFE)],
                    moving("escape", 3.0, [-1.0, 0, 13.2], [0.5, 0, 11.0]), at=(-1.0, 0, 13.2))
    death = staged("Karımız Ölme", dict(cam, name="Karımız Ölme Kamerası"),
                   [figure("Karımız Ölme Hilde", [0, 0, 0]),
                    figure("Yatan Karımız", [0.5, 0, 0], height=0.3, color=WIFE)],
                   moving("death", 3.0, [-1.0, 0, 13.2], [-1.1, 0, 13.4]), at=(-1.0, 0, 13.2))
    fight = {"name": "Karımız Mücadelesi",
             "parts": [{"type": "KarimizOlum", "enabled": False, "BogusmaItem": "Karımız Boğuşma",
                        "BogusmaAnim": "Karımız Boğuşma Sahne", "OlmeItem": "Karımız Ölme",
                        "OlmeAnim": "Karımız Ölme Sahne", "KurtulmaItem": "Karımız Kurtulma",
                        "KurtulmaAnim": "Karımız Kurtulma Sahne", "Hilde": "Yatak Odası Hilde",
                        **hint_fields("Karımız İpucu")}]}
    starter = {"name": "Karımız Başlangıç", "active": False,
               "parts": [{"type": "ActiveScript2", "script": "Karımız Mücadelesi", "Giris": "Yatak Odası Girişi"}],
               "children": [giris]}
    # The threshold starts the opening view and takes the player's body and controls away.
    doors = [trigger(f"Yatak Odası Kapısı{suffix}", [0, 1, 9.6], [2.2, 2, 0.6], {"type": "ObjeOnOff", "Obje": target})
             for suffix, target in (("", "Karımız Başlangıç"), (" Oyuncu", "Player"), (" Kontroller", "Controls"))]
    return [hilde, struggle, escape, death, fight, starter, struggle_hint("Karımız İpucu")] + doors


def lights():
    return [flicker(point_lamp("Hol Lambası", [0, 2.6, 3.0], color=(1.0, 0.6, 0.4), intensity=2.2, range_=7.0),
                    (0.2, 0.08, 0.05), frequency=0.9),
            point_lamp("Hol Lambası 2", [0, 2.6, 7.0], color=(1.0, 0.6, 0.42), intensity=1.4, range_=5.0),
            point_lamp("Mutfak Lambası", [-3.8, 2.6, 4.0], color=(0.85, 0.8, 0.7), intensity=1.4, range_=6.0),
            pulse(point_lamp("Yatak Odası Lambası", [0, 2.4, 12.5], color=(1.0, 0.3, 0.3), intensity=1.8, range_=6.0),
                  (0.3, 0.05, 0.05), rate=0.5),
            cold_spot("Hol Penceresi", [0, 2.9, 7.5], color=(0.4, 0.5, 0.75), intensity=1.0, range_=5, angle=45)]


def build():
    pause = {"template": "pause-menu", "override": {"InGameSettings": {"CameraBlur": "Main Camera"}}}
    entities = [ads(), {"template": "chapter-hud"}, pause]
    entities += fail_panel("Fail_Hilde")
    # What the end menu's button taps: nothing left to find, so it records the chapter and loads the next.
    entities += [splash("SplashScreen", 16),
                 {"name": "Bölüm Kaydı",
                  "parts": [{"type": "AudioSource"},
                            {"type": "KacısBolumleriKapı", "GerekliObjeSayisi": 0, "HataMesajiString": "EksikNesne_Note",
                             "sesler": ["sounds/gate_success.wav", "sounds/gate_refuse.wav"],
                             "LevelSelectButtonIndex": 6, "SplashScreen": "SplashScreen"}]}]
    entities += house() + kitchen_struggle() + rescue() + bedroom() + lights()
    p = the_player()
    p["children"][0]["parts"].append({"type": "OutlineHighlight", "enabled": True, "color": [0.9, 0.2, 0.15, 1]})
    entities.append(p)
    entities += ambience(clip="sounds/house_night.wav", volume=0.55, extra="sounds/heartbeat.wav")
    return SETTINGS, entities
