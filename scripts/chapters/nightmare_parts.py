# Pieces the later nightmare chapters share: the fail panel with its retry and main-menu
# buttons, dream doors that move by themselves, a chaser body that grows from the floor, and
# wall writings in each of the ten languages.
from geometry import _rect, figure_mesh, visual, hinge_for, door_shape, door_leaf, door_frame, WOOD_DARK

FAIL_BUTTON = [0.16, 0.05, 0.05, 0.95]
FAIL_CAPTION = [0.95, 0.9, 0.85, 1]


def restarter():
    """What the fail panel's buttons call: the reload of this scene and the main menu load."""
    return {"name": "Restarter", "parts": [{"type": "RestartMap"}, {"type": "SahneYoneticisi"}]}


def _fail_button(name, caption, anchor_y, binding):
    return {"name": name,
            "parts": [_rect([0.5, anchor_y], [0.5, anchor_y], [-150, -32], [150, 32]),
                      {"type": "UiImage", "color": FAIL_BUTTON},
                      {"type": "UiButton", "onClick": [binding]}],
            "children": [{"name": caption, "parts": [_rect([0, 0], [1, 1], [0, 0], [0, 0]),
                                                     {"type": "UiText", "text": "", "fontSize": 28,
                                                      "color": FAIL_CAPTION}]}]}


def fail_message(key):
    """The fail panel's line naming what killed the player, from the text catalogue."""
    return {"name": "DeadPanelMessage", "parts": [_rect([0.1, 0.22], [0.9, 0.42], [0, 0], [0, 0]),
                                                  {"type": "UiText", "text": "", "fontSize": 34, "alignment": 4,
                                                   "wordWrap": True, "color": [0.92, 0.82, 0.76, 1]},
                                                  {"type": "CatalogueText", "key": key}]}


def fail_panel(killer=None):
    """The fail panel of the death flow: inactive until a threat's fail sequence opens it; its
    time stop holds the scene while it is open; captions are filled from the catalogue, and
    the text `killer` says what killed the player."""
    retry = _fail_button("RetryButton", "RetryButtonText", 0.55,
                         {"target": "Restarter", "type": "RestartMap", "operation": "Restart", "argKind": "none"})
    menu = _fail_button("DeadMenuButton", "BackToMainMenuButtonText", 0.7,
                        {"target": "Restarter", "type": "SahneYoneticisi", "operation": "SceneLoad",
                         "argKind": "text", "textArg": "0-Menu"})
    panel = {"name": "DeadPanel", "active": False,
             "parts": [_rect([0, 0], [1, 1], [0, 0], [0, 0]), {"type": "UiImage", "color": [0.12, 0.0, 0.0, 0.82]},
                       {"type": "DeadMenuTimeStop"}],
             "children": [retry, menu] + ([fail_message(killer)] if killer else [])}
    return [restarter(), {"name": "DeadCanvas", "parts": [{"type": "Canvas", "sortingOrder": 6}], "children": [panel]}]


def dream_door(name, centre, yaw, color=WOOD_DARK, opens=270):
    """A DreamOtomatikOzelKapı door: the leaf lies on its back (270 about x) and turns about its
    local y to `opens` when told; with 270 it swings toward the yawed +z side."""
    leaf = {"name": name, "rotation": [270, 0, 0],
            "parts": [door_shape(), {"type": "AudioSource", "clip": "sounds/door_creak.wav", "spatial": True},
                      {"type": "DreamOtomatikOzelKapı", "DoorOpenAngle": opens, "smooth": 2.0}],
            "children": door_leaf(name, color)}
    return {"name": f"{name} Menteşe", "position": hinge_for(centre, yaw), "rotation": [0, yaw, 0],
            "children": [leaf, door_frame(f"{name} Kasa", WOOD_DARK)]}


# One line of wall writing per language, as the writings of a dream house would be painted.
WRITINGS = {
    "En": ("SHE IS IN THE WALLS", "WAKE UP"),
    "Tr": ("O DUVARLARIN İÇİNDE", "UYAN"),
    "De": ("SIE IST IN DEN WÄNDEN", "WACH AUF"),
    "Es": ("ELLA ESTÁ EN LAS PAREDES", "DESPIERTA"),
    "Fr": ("ELLE EST DANS LES MURS", "RÉVEILLE-TOI"),
    "Pt": ("ELA ESTÁ NAS PAREDES", "ACORDE"),
    "Id": ("DIA ADA DI DALAM DINDING", "BANGUN"),
    "Ru": ("ОНА В СТЕНАХ", "ПРОСНИСЬ"),
    "Cn": ("她在墙里", "醒醒"),
    "Hı": ("वह दीवारों में है", "जागो"),
}


def wall_writings(name, spots, color=(0.6, 0.03, 0.02)):
    """Duvaryazilari and one inactive group of 3D texts per language; `spots` are (position,
    yaw) pairs for the lines, the yaw pointing the text's forward axis into its wall."""
    groups, fields = [], {}
    for code, lines in WRITINGS.items():
        kids = []
        for i, (pos, yaw) in enumerate(spots):
            kids.append({"name": f"{name} {code} {i + 1}", "position": list(pos), "rotation": [0, yaw, 0],
                         "parts": [{"type": "Text3D", "text": lines[i % len(lines)], "characterSize": 0.16,
                                    "color": list(color) + [1]}]})
        group = {"name": f"{name} {code}", "active": False, "children": kids}
        groups.append(group)
        fields[f"{code}Textureleri"] = group["name"]
    return [{"name": name, "parts": [dict({"type": "Duvaryazilari"}, **fields)]}] + groups


def shadow_body(name, color=(0.04, 0.03, 0.03), eyes=(1.0, 0.1, 0.05), kind="shadow", height=1.8):
    """A chaser's body, `height` tall at its entity's own scale, standing on its entity's
    origin, so that a growing scale lifts it from the floor; its face is on the local -z side,
    which the chase step turns to the player. Glowing eyes show it in the dark, and a whisper at
    its place grows as it comes near."""
    k = height / 1.8
    eye_at = [round(c * k, 4) for c in {"shadow": [0, 1.66, -0.23], "hilde": [0, 1.66, -0.315]}[kind]]
    eye_size = [round(c * k, 4) for c in (0.12, 0.03, 0.03)]
    return [figure_mesh(f"{name} Beden", kind, [0, 0, 0], height, color, animated=True,
                        head=[visual(f"{name} Gözler", eye_at, eye_size, list(eyes), emission=list(eyes))]),
            {"name": f"{name} Fısıltısı", "position": [0, round(1.6 * k, 4), 0],
             "parts": [{"type": "AudioSource", "clip": "sounds/whisper.wav", "volume": 0.8, "loop": True,
                        "playOnLoad": True, "spatial": True}]}]


def chaser_animator(kind="hilde"):
    """The pursuit's animator and what it reads: the chasers set "IsFound" while running and
    "IsCatched" at the catch; a MovingParameter sets "IsMoving" while a patrol walks it. Its
    tracks move the limbs of the figure below (Run, and the Attack lunge, which holds)."""
    controller = "FigureHildeChaser" if kind == "hilde" else "FigureChaser"
    return [{"type": "Animator", "controller": controller}, {"type": "MovingParameter"}]
