# Nightmare chapter 4, "14-Aile": the family's dream. In the hall a knife flies past into the
# daughter's door (the knife-throw shot); in the living room doorway Hilde leaps at the player
# (a tap struggle: win it and walk on, lose it and the fail panel opens); the kitchen doorway
# is hung with knives that kill whoever steps through. At the daughter's door she is dragged
# into her room and the player struggles with Hilde for her; won or lost, it ends in the
# depiction scene. The other way out is the cellar: Hilde is already there with her, and what
# the player is made to watch opens the cellar's door on to Hilde's house.
import math

from geometry import (stripped, model, leaf_mesh, handle_mesh, prop, figure_mesh, footsteps, lantern, STONE, WOOD, WOOD_DARK, PLASTER_DARK, box, visual, room, point_lamp, cold_spot, trigger,
                      ambience, ads, splash, flicker, pulse, EYE_HEIGHT, PLAYER_CENTRE, _rect)
from nightmare_parts import fail_panel

SETTINGS = {"ambient": [0.1, 0.07, 0.075], "fogColor": [0.04, 0.02, 0.025], "fogDensity": 0.08}
WALLS = [0.24, 0.2, 0.19]
FLOOR = [0.18, 0.12, 0.08]


def house():
    out = room("Hol", -1.2, 1.2, 0, 12, height=3.0, floor=FLOOR, walls=WALLS,
               gaps={"W": [(6.0, 1.2, 2.3)], "E": [(4.5, 1.2, 2.3), (9.0, 1.2, 2.3)], "N": [(0, 1.2, 2.3)]})
    out += room("Salon", -6, -1.2, 3.5, 9, height=3.0, floor=FLOOR, walls=[0.22, 0.19, 0.2], skip=("E",))
    out += room("Mutfak", 1.2, 5, 7.5, 10.5, height=3.0, floor=STONE, walls=WALLS, skip=("W",))
    out += room("Bodrum", 1.2, 6, 2.5, 6.5, height=2.6, floor=[0.14, 0.14, 0.15], walls=[0.17, 0.17, 0.18],
                skip=("W",))
    out += room("Kızımızın Odası", -2.5, 2.5, 12, 17, height=2.8, floor=[0.22, 0.16, 0.16],
                walls=[0.3, 0.24, 0.26], skip=("S",))
    out += [stripped(box("Kanepe", [-5.2, 0.4, 6.2], [0.9, 0.8, 2.2], [0.25, 0.1, 0.1])),
            prop("Kanepe Gövde", "sofa", [-5.2, 0, 6.2], yaw=90, color=[0.25, 0.1, 0.1], texture="fabric"),
            prop("Yatak", "bed", [1.6, 0, 15.8], color=[0.5, 0.45, 0.5], texture="fabric", scale=[1.4, 1, 1],
                 collider=([1.4, 0.6, 2.0], [0, 0.3, 0])),
            prop("Mutfak Tezgahı", "counter_260", [4.5, 0, 9.0], yaw=270, color=WOOD, scale=[1, 1, 0.8 / 0.6],
                 collider=([2.6, 0.9, 0.8], [0, 0.45, 0]))]
    return out


def the_player():
    """The player of this chapter: its camera entity is the "Main Camera" the knife trap blurs;
    the hands play their idle clip until the trap stops it."""
    hands_idle = {"name": "Idle", "length": 2, "loop": True, "animatesPosition": True,
                  "keys": [{"time": 0, "position": [0.25, -0.35, 0.4]}, {"time": 1, "position": [0.25, -0.33, 0.4]},
                           {"time": 2, "position": [0.25, -0.35, 0.4]}]}
    view = {"name": "Main Camera", "position": [0, EYE_HEIGHT - PLAYER_CENTRE, 0],
            "parts": [{"type": "Camera", "fieldOfView": 62, "nearPlane": 0.05, "farPlane": 60, "background": [0, 0, 0]},
                      {"type": "BlurEffect", "iterations": 3},
                      {"type": "InteractScripts", "Camera_": "Main Camera", "HandTex": "textures/hand.png"}],
            "children": [{"name": "Eller", "position": [0.25, -0.35, 0.4],
                          "parts": [{"type": "ClipAnimation", "clips": [hands_idle], "playOnLoad": "Idle"}],
                          "children": [model("Eller Kol", "forearm_r", [0, 0, 0], [1, 1, 1], [0.55, 0.42, 0.36],
                                             texture="none")]}]}
    view["children"].append(lantern())
    walk, step_sources = footsteps()
    return {"name": "Player", "tag": "Player", "position": [0, PLAYER_CENTRE, 1.0],
            "parts": [{"type": "CharacterBody", "view": "Main Camera", "walkSpeed": 2.2}, walk],
            "children": [view] + step_sources}


def scene_camera(name, pos, rotation):
    return {"name": name, "position": list(pos), "rotation": list(rotation),
            "parts": [{"type": "Camera", "fieldOfView": 58, "farPlane": 40, "depth": 2, "background": [0, 0, 0]}]}


def figure(name, pos, height=1.8, color=(0.1, 0.08, 0.08), rotation=None, motion=None):
    if height < 0.8:  # someone lying on the floor: a man on his back, head toward +z
        e = figure_mesh(name, "man", [pos[0], pos[1] + 0.12, pos[2] - 0.9], 1.75, color)
        e["rotation"] = [90, 0, 0]
        return e
    kind = "hilde" if "Hilde" in name else "child" if height < 1.3 else "woman" if "Karımız" in name else "man"
    e = figure_mesh(name, kind, list(pos), height, color, motion=motion)
    if rotation:
        e["rotation"] = list(rotation)
    return e


def facing_yaw(frm, to):
    """The yaw that turns a figure at `frm` (its face on -z) toward `to`."""
    return round(math.degrees(math.atan2(-(to[0] - frm[0]), -(to[2] - frm[2]))), 1)


def leaving(name, start, end, height=1.8, color=(0.1, 0.08, 0.08)):
    """A figure at its rig's origin that walks the way the rig is carried, from `start` to `end`."""
    motion = "FigureHildeChaser" if "Hilde" in name else "FigureWalker"
    return figure(name, [0, 0, 0], height, color, rotation=[0, facing_yaw(start, end), 0], motion=motion)


def struggling(hilde_name, hilde_pos, other_name, other_pos, height=1.8, color=(0.3, 0.25, 0.22)):
    """Hilde and the one she has seized, face to face: she reaches and grapples, they push back."""
    return [figure(hilde_name, hilde_pos, rotation=[0, facing_yaw(hilde_pos, other_pos), 0], motion="FigureHildeReach"),
            figure(other_name, other_pos, height=height, color=color, rotation=[0, facing_yaw(other_pos, hilde_pos), 0],
                   motion="FigureStruggle")]


def shake(name, length, amplitude, base):
    """A clip that shakes its entity about `base`: the greybox struggle."""
    x, y, z = base
    keys = [{"time": t * length / 4, "position": [x + (amplitude if t % 2 else -amplitude), y, z]} for t in range(5)]
    return {"name": name, "length": length, "loop": True, "animatesPosition": True, "keys": keys}


def moving(name, length, start, end, loop=False):
    return {"name": name, "length": length, "loop": loop, "animatesPosition": True,
            "keys": [{"time": 0, "position": list(start)}, {"time": length, "position": list(end)}]}


def staged(name, camera, figures, clip, at=(0, 0, 0), enabled=False):
    """A prepared scene entity: its own camera and the figures under an animated rig."""
    rig = {"name": f"{name} Sahne", "position": list(at),
           "parts": [{"type": "Animator", "enabled": enabled, "states": [{"name": clip["name"], "clip": clip["name"]}],
                      "clips": [clip]}],
           "children": figures}
    return {"name": name, "active": False, "children": [camera, rig]}


def struggle_hint(name):
    """What a struggle shows over its scene while the taps count (TapHint, TapHintFill): a hand
    that beats like a heart, the "tap" line and a bar the taps fill, between the top fifth (where
    taps do not count) and the subtitles. Inactive until the struggle shows it; nothing of it
    takes a press, so every tap reaches the struggle's own tap area."""
    beat = {"name": "beat", "length": 0.5, "loop": True, "animatesScale": True,
            "keys": [{"time": 0, "scale": [1, 1, 1]}, {"time": 0.12, "scale": [1.3, 1.3, 1]},
                     {"time": 0.5, "scale": [1, 1, 1]}]}
    hand = {"name": f"{name} El", "parts": [_rect([0.5, 0.32], [0.5, 0.32], [-56, -56], [56, 56]),
                                             {"type": "UiImage", "texture": "textures/hand.png",
                                              "color": [1, 0.93, 0.85, 0.9], "raycastTarget": False},
                                             {"type": "Animator", "states": [{"name": "Beat", "clip": "beat"}],
                                              "clips": [beat]}]}
    line = {"name": f"{name} Yazı", "parts": [_rect([0.2, 0.42], [0.8, 0.5], [0, 0], [0, 0]),
                                               {"type": "UiText", "text": "", "fontSize": 40, "alignment": 4,
                                                "color": [1, 0.92, 0.85, 1]},
                                               {"type": "CatalogueText", "key": "Tap_Hint"}]}
    frame = {"name": f"{name} Çerçeve", "parts": [_rect([0.5, 0.54], [0.5, 0.54], [-244, -14], [244, 14]),
                                                   {"type": "UiImage", "color": [0.06, 0.02, 0.02, 0.75],
                                                    "raycastTarget": False}]}
    bar = {"name": f"{name} Dolum", "parts": [_rect([0.5, 0.54], [0.5, 0.54], [-240, -10], [240, 10]),
                                               {"type": "UiImage", "color": [0.8, 0.12, 0.08, 0.95], "fillAmount": 0,
                                                "fillMethod": "horizontal", "raycastTarget": False}]}
    return {"name": name, "active": False, "parts": [{"type": "Canvas", "sortingOrder": 5}],
            "children": [hand, line, frame, bar]}


def hint_fields(name):
    """The struggle's fields that point at its hint."""
    return {"TapHint": name, "TapHintFill": f"{name} Dolum"}


def knife_throw():
    knife = {"name": "Uçan Bıçak", "position": [-0.6, 1.5, 6.5],
             "parts": [{"type": "Animator", "states": [{"name": "Throw", "clip": "throw"}],
                        "clips": [moving("throw", 0.6, [-0.6, 1.5, 6.5], [0.3, 1.4, 11.85])]}],
             "children": [visual("Uçan Bıçak Ağzı", [0, 0, 0.1], [0.05, 0.02, 0.3], [0.75, 0.75, 0.8],
                                 emission=[0.2, 0.2, 0.22])]}
    view = {"name": "Bıçak Bakış Noktası", "position": [0.6, 1.7, 8.5], "rotation": [5, 200, 0]}
    temp = {"name": "Geçici Kamera", "active": False, "position": [0, 1.6, 3.0],
            "parts": [{"type": "Camera", "fieldOfView": 58, "farPlane": 40, "depth": 2, "background": [0, 0, 0]}]}
    shot = trigger("Hol Eşiği", [0, 1, 3.0], [2.2, 2, 0.6],
                   {"type": "BıcakFırlatma", "anim": "Uçan Bıçak", "PlayerCamera": "Main Camera",
                    "TargetCamera": "Bıçak Bakış Noktası", "GeciciKamera": "Geçici Kamera", "Kontroller": "Controls",
                    "OtherUI": "SettingsButton"})
    return [knife, view, temp, shot]


def ambush():
    """Hilde in the living room doorway: QuickEvent, 12 taps in 5 s."""
    # Inside the living room, a couple of metres back from the two: they are seen side on by
    # the doorway, no wall between them and the camera, in the left third of the view, where
    # the struggle's hint in the middle leaves them clear.
    cam = scene_camera("Saldırı Kamerası", [-2.9, 1.7, 3.65], [10, 51, 0])
    struggle = staged("Boğuşma", cam, struggling("Boğuşma Hilde", [-0.35, 0, 0], "Boğuşma Baba", [0.35, 0, 0]),
                      shake("struggle", 0.4, 0.06, [-2.0, 0, 6.0]), at=(-2.0, 0, 6.0))
    escape = staged("Kurtulma", cam, [leaving("Kurtulma Hilde", [-2.0, 0, 6.0], [-5.0, 0, 6.0])],
                    moving("escape", 2.0, [-2.0, 0, 6.0], [-5.0, 0, 6.0]), at=(-2.0, 0, 6.0))
    death = staged("Ölme", cam, [figure("Ölme Hilde", [0, 0, 0]), figure("Ölme Baba", [0.5, 0, 0], height=0.4,
                                                                             color=(0.3, 0.25, 0.22))],
                   moving("death", 2.5, [-2.0, 0, 6.0], [-1.8, 0, 6.2]), at=(-2.0, 0, 6.0))
    for item in (escape, death):
        item["children"][0] = dict(cam, name=f"{item['name']} Kamerası")
    sound = {"name": "Boğuşma Sesi", "parts": [{"type": "AudioSource", "clip": "sounds/scream.wav", "enabled": False,
                                               "playOnLoad": True}]}
    event = trigger("Salon Kapısı", [-1.0, 1, 6.0], [0.8, 2, 1.2],
                    {"type": "QuickEvent", "BogusmaItem": "Boğuşma", "BogusmaAnim": "Boğuşma Sahne",
                     "KurtulmaItem": "Kurtulma", "KurtulmaAnim": "Kurtulma Sahne", "OlmeItem": "Ölme",
                     "OlmeAnim": "Ölme Sahne", "player": "Player", "audio": "Boğuşma Sesi", "DeadPanel": "DeadPanel",
                     "SettingButton": "SettingsButton", "CallAds": "Ads", "Controls": "Controls",
                     **hint_fields("Boğuşma İpucu")})
    return [struggle, escape, death, sound, event, struggle_hint("Boğuşma İpucu")]


def knife_trap():
    knives = [visual(f"Asılı Bıçak {i + 1}", [1.25, 1.2 + 0.25 * (i % 3), 8.5 + 0.25 * i], [0.03, 0.3, 0.05],
                     [0.7, 0.7, 0.75], emission=[0.15, 0.15, 0.16]) for i in range(4)]
    trap = trigger("Bıçak Tuzağı", [1.8, 1, 9.0], [0.8, 2, 1.2],
                   {"type": "BicakTetik", "CallDie": "Salon Kapısı", "ElAnimasyonu": "Eller"})
    trap["parts"].insert(1, {"type": "AudioSource", "clip": "sounds/death_hit.wav"})
    return knives + [trap]


def daughter():
    """The daughter's door: she is dragged away (ActiveScript), then the struggle for her
    (KizimizOlum, 10 taps in 5 s); either way the depiction follows."""
    standing = figure("Duran Kız", [0, 0, 15.0], height=1.15, color=(0.75, 0.7, 0.72))
    entry_cam = scene_camera("Odaya Giriş", [0, 1.7, 12.3], [12, 0, 0])
    entry_cam["active"] = False
    drag = {"name": "Sürüklenme", "active": False,
            "parts": [{"type": "Animator", "states": [{"name": "Drag", "clip": "drag"}],
                       "clips": [moving("drag", 4.0, [0, 0, 15.0], [-1.8, 0, 16.6])]}],
            "children": [figure("Sürüklenen Kız", [0, 0, 0], height=1.15, color=(0.75, 0.7, 0.72), motion="FigureStruggle"),
                         figure("Sürükleyen Hilde", [0, 0, 0.6], motion="FigureHildeReach")]}
    cam = scene_camera("Kızımız Kamerası", [0.8, 1.6, 13.0], [12, 330, 0])
    struggle = staged("Kızımız Boğuşma", cam, struggling("Kızımız Boğuşma Hilde", [0, 0, 0], "Kızımız Boğuşma Baba",
                                                         [0.4, 0, -0.2]),
                      shake("struggle", 0.4, 0.06, [-1.6, 0, 16.0]), at=(-1.6, 0, 16.0))
    escape = staged("Kızımız Kurtulma", dict(cam, name="Kızımız Kurtulma Kamerası"),
                    [leaving("Kurtulan Kız", [-1.6, 0, 16.0], [0.4, 0, 13.4], height=1.15, color=(0.75, 0.7, 0.72))],
                    moving("escape", 3.0, [-1.6, 0, 16.0], [0.4, 0, 13.4]), at=(-1.6, 0, 16.0))
    death = staged("Kızımız Ölme", dict(cam, name="Kızımız Ölme Kamerası"),
                   [figure("Kızımız Ölme Hilde", [0, 0, 0]),
                    figure("Yatan Kız", [0.5, 0, 0], height=0.3, color=(0.75, 0.7, 0.72))],
                   moving("death", 3.0, [-1.6, 0, 16.0], [-1.7, 0, 16.3]), at=(-1.6, 0, 16.0))
    sound = {"name": "Kızımız Boğuşma Sesi", "parts": [{"type": "AudioSource", "clip": "sounds/scream.wav",
                                                       "enabled": False, "playOnLoad": True}]}
    later = {"name": "Fısıltı", "active": False, "position": [0, 1.5, 16],
             "parts": [{"type": "AudioSource", "clip": "sounds/whisper.wav", "playOnLoad": True}]}
    fight = {"name": "Kızımız Mücadelesi",
             "parts": [{"type": "KizimizOlum", "enabled": False, "BogusmaItem": "Kızımız Boğuşma",
                        "BogusmaAnim": "Kızımız Boğuşma Sahne", "OlmeItem": "Kızımız Ölme",
                        "OlmeAnim": "Kızımız Ölme Sahne", "KurtulmaItem": "Kızımız Kurtulma",
                        "KurtulmaAnim": "Kızımız Kurtulma Sahne", "player": "Player", "audio": "Kızımız Boğuşma Sesi",
                        **hint_fields("Kızımız İpucu")}]}
    door = trigger("Kızımızın Kapısı", [0, 1, 11.4], [2.2, 2, 0.6],
                   {"type": "ActiveScript", "script": "Kızımız Mücadelesi", "DuranKiz": "Duran Kız",
                    "OdayaGiris": "Odaya Giriş", "Suruklenme": "Sürüklenme", "SuruklenmeAnim": "Sürüklenme",
                    "Player": "Player", "Controls": "Controls", "SesObjesi": "Fısıltı"})
    return [standing, entry_cam, drag, struggle, escape, death, sound, later, fight, door, struggle_hint("Kızımız İpucu")]


def basement():
    """BodrumKızımızAksiyon: the cellar cutscene. Its throat-cutting scene drops the daughter's
    doll into the cellar door's threshold, which tries the door once the cutscene has counted
    its one object."""
    rig = {"name": "Bodrum Kamerası", "active": False, "position": [1.6, 1.8, 3.0], "rotation": [10, 60, 0],
           "parts": [{"type": "Camera", "fieldOfView": 58, "farPlane": 40, "depth": 2, "background": [0, 0, 0]},
                     {"type": "Animator", "enabled": False, "states": [{"name": "Pan", "clip": "pan"}],
                      "clips": [moving("pan", 9.5, [1.6, 1.8, 3.0], [2.2, 1.9, 3.4])]}]}
    hilde = figure("Bodrum Hilde", [5.0, 0, 5.6])
    hilde["active"] = False
    copy = figure("Bodrum Baba Kopyası", [3.2, 0, 3.6], color=(0.3, 0.25, 0.22))
    copy["active"] = False
    girl = figure("Bodrum Kızımız", [4.4, 0, 5.0], height=1.15, color=(0.75, 0.7, 0.72))
    doll = {"name": "Düşen Bebek", "position": [4.6, 1.6, 3.4],
            "parts": [{"type": "CollisionShape", "shape": "sphere", "radius": 0.15}, {"type": "PhysicsBody", "mass": 1}],
            # a rag doll the size of the ball it falls as
            "children": [figure_mesh("Düşen Bebek Beden", "child", [0, -0.15, 0], 0.3, [0.8, 0.7, 0.65])]}
    cut = {"name": "Boğazlanma", "active": False,
           "children": [figure("Boğazlanma Hilde", [4.6, 0, 5.2], rotation=[0, facing_yaw([4.6, 0, 5.2], [4.4, 0, 5.0]), 0],
                               motion="FigureHildeReach"),
                        visual("Bodrum Kan", [4.4, 0.01, 5.0], [1.0, 0.01, 0.8], [0.35, 0.02, 0.02]), doll]}
    cue = trigger("Bodrum Merdiveni", [1.7, 1, 4.5], [0.6, 2, 1.2],
                  {"type": "BodrumKızımızAksiyon", "Player": "Player", "Camera": "Bodrum Kamerası",
                   "Hilde": "Bodrum Hilde", "PlayerCopy": "Bodrum Baba Kopyası", "Kızımız": "Bodrum Kızımız",
                   "BogazlanmaPref": "Boğazlanma"})
    gate = {"name": "Bodrum Kapısı", "tag": "KacısKapıları", "position": [5.9, 0, 3.4], "rotation": [0, 90, 0],
            "parts": [{"type": "CollisionShape", "center": [0, 1.1, 0], "size": [1.0, 2.2, 0.12]},
                      {"type": "AudioSource", "spatial": True},
                      {"type": "KacısBolumleriKapı", "GerekliObjeSayisi": 1, "HataMesajiString": "EksikNesne_Note",
                       "sesler": ["sounds/gate_success.wav", "sounds/gate_refuse.wav"], "LevelSelectButtonIndex": 5,
                       "SplashScreen": "SplashScreen"}],
            "children": [leaf_mesh("Bodrum Kapısı Panel", [0, 1.1, 0], [1.0, 2.2, 0.08], [0.2, 0.16, 0.14]),
                         handle_mesh("Bodrum Kapısı Kolu", [0.38, 1.0, 0], thickness=0.08)]}
    threshold = trigger("Bodrum Kapısı Eşiği", [4.6, 0.5, 3.4], [1.0, 1.0, 1.0],
                        {"type": "TetikliBolumGecis", "DelayTime": 1.5, "Kapi": "Bodrum Kapısı"})
    return [rig, hilde, copy, girl, cut, cue, gate, threshold]


def lights():
    return [flicker(point_lamp("Hol Lambası", [0, 2.6, 4.0], color=(1.0, 0.7, 0.45), intensity=2.2, range_=7.0),
                    (0.25, 0.12, 0.06), frequency=0.9),
            point_lamp("Hol Lambası 2", [0, 2.6, 9.5], color=(1.0, 0.6, 0.42), intensity=1.4, range_=5.0),
            point_lamp("Salon Lambası", [-3.6, 2.6, 6.2], color=(0.9, 0.55, 0.4), intensity=2.2, range_=7.0),
            point_lamp("Mutfak Lambası", [3.2, 2.6, 9.0], color=(0.8, 0.8, 0.75), intensity=1.2, range_=4.5),
            pulse(point_lamp("Oda Lambası", [0, 2.4, 14.5], color=(1.0, 0.45, 0.5), intensity=1.8, range_=6.0),
                  (0.3, 0.08, 0.1), rate=0.5),
            cold_spot("Hol Penceresi", [0, 2.9, 10.5], color=(0.4, 0.5, 0.75), intensity=1.0, range_=5, angle=45),
            flicker(point_lamp("Bodrum Lambası", [3.8, 2.3, 4.5], color=(0.7, 0.75, 0.8), intensity=1.2, range_=5.0),
                    (0.1, 0.1, 0.12), frequency=1.4)]


def build():
    pause = {"template": "pause-menu", "override": {"InGameSettings": {"CameraBlur": "Main Camera"}}}
    entities = [ads(), {"template": "chapter-hud"}, pause]
    entities += fail_panel("Fail_Family")
    entities += [splash("SplashScreen", 15)]
    entities += house() + knife_throw() + ambush() + knife_trap() + daughter() + basement() + lights()
    entities.append(the_player())
    # The cellar cutscene silences the ambient sound by the name "Cevre".
    drone = ambience(clip="sounds/house_night.wav", volume=0.55, extra="sounds/heartbeat.wav")
    drone[0]["name"] = "Cevre"
    entities += drone
    return SETTINGS, entities
