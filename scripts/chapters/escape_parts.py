# Building blocks of the later escape and story chapters that the first chapters did not need:
# the fail panel of the death flow with its restarter, the chapter end panel of the timed
# chapters, an on-screen clock, animated entities and small trigger helpers.
from geometry import _rect
from nightmare_parts import fail_message


def restarter():
    """What the fail panel's and the end panel's buttons call: reload the scene or load the menu."""
    return {"name": "Restarter", "parts": [{"type": "RestartMap"}, {"type": "SahneYoneticisi"}]}


def _button(name, anchor_y, caption, binding, x=0.5, width=150):
    return {"name": name,
            "parts": [_rect([x, anchor_y], [x, anchor_y], [-width, -32], [width, 32]),
                      {"type": "UiImage", "color": [0.16, 0.05, 0.05, 0.95]},
                      {"type": "UiButton", "onClick": [binding]}],
            "children": [{"name": caption, "parts": [_rect([0, 0], [1, 1], [0, 0], [0, 0]),
                                                     {"type": "UiText", "text": "", "fontSize": 28, "alignment": 4,
                                                      "color": [0.95, 0.9, 0.85, 1]}]}]}


RETRY = {"target": "Restarter", "type": "RestartMap", "operation": "Restart", "argKind": "none"}
TO_MENU = {"target": "Restarter", "type": "SahneYoneticisi", "operation": "SceneLoad", "argKind": "text",
           "textArg": "0-Menu"}


def fail_panel(killer=None):
    """The death flow's fail panel (inactive until a threat opens it): retry and main menu; its
    DeadMenuTimeStop holds time while it shows; the text `killer` says what killed the player."""
    panel = {"name": "DeadPanel", "active": False,
             "parts": [_rect([0, 0], [1, 1], [0, 0], [0, 0]), {"type": "UiImage", "color": [0.12, 0.0, 0.0, 0.82]},
                       {"type": "DeadMenuTimeStop"}],
             "children": [_button("RetryButton", 0.55, "RetryButtonText", RETRY),
                          _button("DeadMenuButton", 0.7, "BackToMainMenuButtonText", TO_MENU)]
             + ([fail_message(killer)] if killer else [])}
    return {"name": "DeadCanvas", "parts": [{"type": "Canvas", "sortingOrder": 6}], "children": [panel]}


def chapter_end_panel(continue_binding, ads="Ads"):
    """The chapter end panel: the first child of "BolumGecmeVeZamanPaneli", inactive until a
    countdown or the last power box opens it. The continue button is authored not interactable;
    a win makes it usable first, which picks the message (BitisButtonlariKendiCevirisi)."""
    cont = _button("DevamEtButton", 0.5, "DevamEtButtonText", continue_binding)
    cont["parts"][2]["interactable"] = False
    message = {"name": "BitisPanelMesajText", "parts": [_rect([0.15, 0.2], [0.85, 0.38], [0, 0], [0, 0]),
                                                        {"type": "UiText", "text": "", "fontSize": 36, "alignment": 4,
                                                         "wordWrap": True, "color": [0.92, 0.86, 0.78, 1]}]}
    panel = {"name": "BitisPaneli", "active": False,
             "parts": [_rect([0, 0], [1, 1], [0, 0], [0, 0]), {"type": "UiImage", "color": [0.02, 0.01, 0.01, 0.88]},
                       {"type": "BitisButtonlariKendiCevirisi", "CallAds": ads}],
             "children": [message, cont, _button("BitisRetryButton", 0.64, "RetryButtonText", RETRY),
                          _button("BitisMenuButton", 0.78, "BackToMainMenuButtonText", TO_MENU)]}
    return {"name": "BolumGecmeVeZamanPaneli", "parts": [{"type": "Canvas", "sortingOrder": 7}], "children": [panel]}


def clock_text(name):
    """A UI text at the top of the screen for a chapter countdown."""
    return {"name": name, "parts": [{"type": "Canvas", "sortingOrder": 4}],
            "children": [{"name": f"{name} Yazı", "parts": [_rect([0.5, 0], [0.5, 0], [-120, 16], [120, 64]),
                                                            {"type": "UiText", "text": "", "fontSize": 40,
                                                             "alignment": 1, "color": [0.9, 0.25, 0.2, 1]}]}]}


def animator(controller, enabled=True):
    part = {"type": "Animator", "controller": controller}
    if not enabled:
        part["enabled"] = False
    return part


def volume(name, pos, size, behaviours, extra_parts=()):
    """A trigger volume carrying several parts (a sound for SesTrigger, a second box ...)."""
    return {"name": name, "position": list(pos), "scale": list(size),
            "parts": [{"type": "CollisionShape", "isTrigger": True}] + list(extra_parts) + list(behaviours)}
