# Building blocks of the chapters added after the first ones: the shared opening (panels, the
# chapter start message, the loading panel of the exit, the fail panel), exit doors, loose
# finds, fuse boxes, a hunting figure on patrol, a read button for paper notes and the end
# card of the last chapter of a mode. Every helper returns plain scene-file entity objects.
from geometry import (_rect, ads, chapter_message, splash, visual, trigger, figure_mesh, leaf_mesh, handle_mesh, BRASS)
from nightmare_parts import fail_panel, chaser_animator


def opening(next_index, message=True, fail=None, splash_name="SplashScreen", counter=True, camera=None):
    """The panels every chapter starts with, in the order the gates need them: the HUD (with
    the counter text, hidden for a chapter with nothing to count), the pause menu, the start
    message of the build index, the exit's loading panel and, for chapters that can kill, the
    fail panel with the text key of what killed the player (`fail`)."""
    hud = {"template": "chapter-hud"}
    if not counter:
        hud["override"] = {"ObjeToplamUI/UiText": {"enabled": False}}
    pause = {"template": "pause-menu"}
    if camera:  # a player whose view is not named "View" (the family chapters' "Main Camera")
        pause["override"] = {"InGameSettings": {"CameraBlur": camera}}
    out = [ads(), hud, pause]
    if message:
        out.append(chapter_message())
    if next_index is not None:
        out.append(splash(splash_name, next_index))
    if fail:
        out += fail_panel(fail)
    return out


def exit_door(name, pos, required, chapter, yaw=0, size=(1.1, 2.2), color=(0.2, 0.18, 0.17), glow=None,
              refusal="EksikNesne_Note", counter=True, closes_line=None, splash_name="SplashScreen", panelled=True):
    """A KacısBolumleriKapı door: refuses with `refusal` until `required` finds are counted,
    then records `chapter` and brings up the loading panel. A door is a panelled leaf with a
    handle; a gate that is no door (a hatch, a rope, a car door, a sluice: not `panelled`) a
    plain slab."""
    w, h = size
    gate = {"type": "KacısBolumleriKapı", "GerekliObjeSayisi": required, "HataMesajiString": refusal,
            "sesler": ["sounds/gate_success.wav", "sounds/gate_refuse.wav"], "LevelSelectButtonIndex": chapter,
            "SplashScreen": splash_name}
    if counter:
        gate["ToplanicakObjeArayüzGoster"] = 1
    if closes_line:
        gate["AltyaziKapat"] = closes_line
    if panelled:
        kids = [leaf_mesh(f"{name} Kanat", [0, h / 2, 0], [w - 0.02, h - 0.02, 0.1], list(color)),
                handle_mesh(f"{name} Kolu", [w / 2 - 0.13, 1.0, 0], thickness=0.1)]
    else:
        kids = [visual(f"{name} Kanat", [0, h / 2, 0], [w - 0.02, h - 0.02, 0.1], list(color))]
    if glow:
        kids.append(visual(f"{name} Aralık", [0, h / 2, -0.07], [w - 0.3, h - 0.3, 0.01], list(glow),
                           emission=list(glow)))
    return {"name": name, "tag": "KacısKapıları", "position": list(pos), "rotation": [0, yaw, 0],
            "parts": [{"type": "CollisionShape", "center": [0, h / 2, 0], "size": [w, h, 0.14]},
                      {"type": "AudioSource", "spatial": True}, gate],
            "children": kids}


def record_gate(name, chapter, splash_name="SplashScreen"):
    """An exit gate with nothing to find that a panel's button taps: it records `chapter` and
    brings up the loading panel (no body, no tag: only the button reaches it)."""
    return {"name": name,
            "parts": [{"type": "AudioSource"},
                      {"type": "KacısBolumleriKapı", "GerekliObjeSayisi": 0, "HataMesajiString": "EksikNesne_Note",
                       "sesler": ["sounds/gate_success.wav", "sounds/gate_refuse.wav"],
                       "LevelSelectButtonIndex": chapter, "SplashScreen": splash_name}]}


def find(name, pos, color, size=(0.18, 0.14, 0.18), shape="box", line=None, outline=None, note=None):
    """A loose find for the pick-up ray with TipIndex 1 (ToplanabilenNesnelerBabasız): it
    counts toward the KacisBolumleriItemGecme exit, feeds a counted line, lights a counted
    outline and can unlock an entry of the notes panel."""
    part = {"type": "ToplanabilenNesnelerBabasız"}
    if line:
        part.update({"AltyaziVarMi": True, "AdetliAltyazi": line})
    if outline:
        part.update({"OutlineAcilacakMi": True, "AdetliOutline": outline})
    if note is not None:
        part.update({"ArayuzNotVarMi": 1, "Notlar": note[0], "NotIndex": note[1]})
    glow = [c * 0.3 for c in color]
    return {"name": name, "tag": "ToplanabilenNesne", "position": list(pos),
            "parts": [{"type": "CollisionShape", "size": [max(s, 0.12) for s in size]},
                      {"type": "AudioSource", "clip": "sounds/item_pickup.wav"}, part],
            "children": [visual(f"{name} Gövde", [0, 0, 0], list(size), list(color), emission=glow, shape=shape)]}


def fuse_box(name, pos, yaw, needed, chapter, line=None, splash_name="SplashScreen"):
    """A main power box (ElektirikKutulariAna, pick-up ray TipIndex 5): each one thrown counts;
    the last one records `chapter` and brings up the loading panel."""
    part = {"type": "ElektirikKutulariAna", "GerekliSalterSayisi": needed,
            "Sesler": ["sounds/light_switch.wav", "sounds/gate_success.wav"], "LevelSelectButtonIndex": chapter,
            "SplashScreen": splash_name}
    if line:
        part.update({"AdetliMi": True, "AdetliAltyazi": line})
    return {"name": name, "tag": "ToplanabilenNesne", "position": list(pos), "rotation": [0, yaw, 0],
            "parts": [{"type": "CollisionShape", "size": [0.5, 0.6, 0.2]}, {"type": "AudioSource"},
                      {"type": "OutlineHighlight", "enabled": True, "color": [0.95, 0.8, 0.3, 1]}, part],
            "children": [visual(f"{name} Gövde", [0, 0, 0], [0.5, 0.6, 0.18], [0.28, 0.3, 0.29]),
                         visual(f"{name} Kolu", [0.12, 0, 0.1], [0.05, 0.2, 0.05], [0.7, 0.55, 0.1],
                                emission=[0.3, 0.2, 0.02])]}


def hunter(name, pos, nodes, seek=6.0, attack=1.2, speed=0.035, patrol_speed=0.02, color=(0.05, 0.04, 0.04),
           eyes=(1.0, 0.15, 0.05), run_note="Run_Note"):
    """A figure that walks its patrol nodes and, when the player comes within `seek`, breaks off
    to hunt them down (PlayerSeekAndAttack); a catch opens the fail panel. `nodes` are (x, z)
    points at floor level."""
    node_entities = [{"name": f"{name} Nokta {i + 1}", "position": [x, 0.9, z]} for i, (x, z) in enumerate(nodes)]
    body = {"name": name, "position": list(pos),
            # Both sounds play when the chase switches them on (playOnLoad), not only on a load.
            "parts": [{"type": "AudioSource", "clip": "sounds/death_hit.wav", "enabled": False, "playOnLoad": True},
                      *chaser_animator(),
                      {"type": "Patrol", "Patrol_": True, "Nodes": [n["name"] for n in node_entities],
                       "PatrolSpeed": patrol_speed},
                      {"type": "PlayerSeekAndAttack", "SeekRange": seek, "AttackRange": attack, "Player": "Player",
                       "Speed": speed, "ReturnPatrol": True, "ChaseSesKaynagı": f"{name} Takip Sesi",
                       "RunNote": run_note, "DeadPanel": "DeadPanel", "SettingButton": "SettingsButton",
                       "Controls": "Controls", "CallAds": "Ads", "ChaseSting": f"{name} Vurgusu"}],
            # Hilde herself, her face on the local -z side that the chase turns to the player, and a
            # dim cold light at her back that lights what is behind her, so she stands out against
            # it before she is near.
            "children": [figure_mesh(f"{name} Beden", "hilde", [0, -0.9, 0], 1.75, list(color), animated=True,
                                     head=[visual(f"{name} Gözler", [0, 0.69, -0.31], [0.1, 0.025, 0.03], list(eyes),
                                                  emission=list(eyes))]),
                         {"name": f"{name} Ardındaki Işık", "position": [0, 0.9, 0.8],
                          "parts": [{"type": "Light", "color": [0.55, 0.6, 0.75], "range": 3.5, "intensity": 1.3}]}]}
    chase = {"name": f"{name} Takip Sesi", "parts": [{"type": "AudioSource", "clip": "sounds/heartbeat.wav",
                                                      "loop": True, "spatial": False, "enabled": False,
                                                      "playOnLoad": True}]}
    # The moment she breaks off her round to hunt is heard: a sting over the heartbeat.
    sting = {"name": f"{name} Vurgusu", "parts": [{"type": "AudioSource", "clip": "sounds/chase_sting.wav",
                                                   "spatial": False, "volume": 0.8}]}
    return [body, chase, sting] + node_entities


def paper_note(name, pos, yaw, image, reach=(1.6, 2, 1.6)):
    """A paper note (NoteOpen) lying on a surface and an eye button that shows it full screen:
    the button appears once the player steps up to the note (ObjeOnOff) and stays."""
    note = {"name": name, "position": list(pos), "rotation": [0, yaw, 0], "scale": [0.28, 0.01, 0.36],
            "parts": [{"type": "MeshRenderer", "materials": [{"texture": image, "color": [0.95, 0.92, 0.85]}]},
                      {"type": "AudioSource", "clip": "sounds/ui_click.wav"},
                      {"type": "NoteOpen", "OpenAble": True}]}
    button = {"name": f"{name} Oku", "active": False, "parts": [{"type": "Canvas", "sortingOrder": 3}],
              "children": [{"name": f"{name} Oku Düğmesi",
                            "parts": [_rect([0.5, 0.75], [0.5, 0.75], [-60, -60], [60, 60]),
                                      {"type": "UiImage", "texture": "textures/eye.png",
                                       "color": [0.95, 0.9, 0.8, 0.9]},
                                      {"type": "UiButton",
                                       "onClick": [{"target": name, "type": "NoteOpen", "operation": "ChangeOpenStatus",
                                                    "argKind": "none"}]}]}]}
    near = trigger(f"{name} Yakını", [pos[0], 1, pos[2]], list(reach), {"type": "ObjeOnOff", "Obje": f"{name} Oku"})
    return [note, button, near]


def end_card(name, note_key):
    """The end card of a mode's last chapter, inactive until the chapter's end activates it: a
    special note panel (OzelNotPaneli) with the closing words of `note_key` over black, opening
    with time stopped, the credits rising behind it (AutoScrolling), and its OK button, which
    closes the panel and loads the main menu. The chapter needs the restarter (fail panel)."""
    credits = {"name": f"{name} Jenerik", "position": [0, 0, 0],
               "parts": [_rect([0.3, 0.05], [0.7, 0.2], [0, 0], [0, 0]),
                         {"type": "UiText", "text": "gloam", "fontSize": 30, "alignment": 4,
                          "color": [0.6, 0.55, 0.5, 1]},
                         {"type": "AutoScrolling", "StartScroling": True}]}
    ok = [{"target": name, "type": "OzelNotPaneli", "operation": "BaslangicMesajiniKapat", "argKind": "none"},
          {"target": "Restarter", "type": "SahneYoneticisi", "operation": "SceneLoad", "argKind": "text",
           "textArg": "0-Menu"}]
    return {"name": name, "active": False,
            "parts": [{"type": "Canvas", "sortingOrder": 11},
                      {"type": "OzelNotPaneli", "BolumNoteString": note_key, "BolumBaslangicMesajıText": f"{name} Metni",
                       "BolumMesajıOkText": f"{name} Tamam Yazısı", "Reklamlar": "Ads"}],
            "children": [
                {"name": f"{name} Perde", "parts": [_rect([0, 0], [1, 1], [0, 0], [0, 0]),
                                                    {"type": "UiImage", "color": [0.0, 0.0, 0.0, 1]}]},
                {"name": "MaskScroolRect", "parts": [_rect([0, 0], [1, 1], [0, 0], [0, 0])], "children": [credits]},
                # The closing words grow with the screen's width (AutoFontSize: 34 at 1280).
                {"name": f"{name} Metni", "parts": [_rect([0.12, 0.35], [0.88, 0.8], [0, 0], [0, 0]),
                                                    {"type": "UiText", "text": "", "fontSize": 34, "alignment": 4,
                                                     "wordWrap": True, "color": [0.9, 0.85, 0.78, 1]},
                                                    {"type": "AutoFontSize", "Multiple": 0.0266}]},
                {"name": f"{name} Tamam",
                 "parts": [_rect([0.5, 0.88], [0.5, 0.88], [-120, -32], [120, 32]),
                           {"type": "UiImage", "color": [0.2, 0.05, 0.05, 0.95]}, {"type": "UiButton", "onClick": ok}],
                 "children": [{"name": f"{name} Tamam Yazısı",
                               "parts": [_rect([0, 0], [1, 1], [0, 0], [0, 0]),
                                         {"type": "UiText", "text": "", "fontSize": 28, "alignment": 4,
                                          "color": [0.95, 0.9, 0.85, 1]}]}]}]}


def key_light(name, pos):
    return visual(name, pos, [0.06, 0.06, 0.06], BRASS, emission=[0.6, 0.45, 0.1], shape="sphere")
