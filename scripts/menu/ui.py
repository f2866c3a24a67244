# Building blocks of the main menu's retained UI: rectangles, texts, buttons, panels and
# the UI bindings, written as scene-file entities (templates from content/templates/ui-*).

CAPTION = [0.86, 0.83, 0.78, 1]
DIM = [0.62, 0.58, 0.54, 1]
BLOOD = [0.62, 0.09, 0.07, 1]

PANEL_CONTROLLERS = {  # controller file -> the open state that Menu accepts
    "MainMenuPanel": "MainMenuOpen",
    "BolumlerPanel": "BolumlerMenuOpen",
    "StoryAboutUsPanel": "StoryAboutUsOpen",
    "ExitPanel": "ExitMenuOpen",
    "GenelLevellarPanel": "GenelLevellarOpen",
}


def rect(amin, amax, omin=(0, 0), omax=(0, 0)):
    return {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax),
            "offsetMin": list(omin), "offsetMax": list(omax)}


def at(x, y, w, h):
    """A w x h rectangle (reference pixels) centred on the anchor point (x, y) of the parent."""
    return rect((x, y), (x, y), (-w / 2, -h / 2), (w / 2, h / 2))


def fill(inset=0):
    return rect((0, 0), (1, 1), (inset, inset), (-inset, -inset))


def image(name, r, color, raycast=False, active=True, children=None):
    e = {"name": name, "parts": [r, {"type": "UiImage", "color": color, "raycastTarget": raycast}]}
    if not active:
        e["active"] = False
    if children:
        e["children"] = children
    return e


def gradient(name, start, end, rgb, step_alpha, bands=12):
    """Bands from `start` to `end` (fractions of the height), each a little denser toward `end`."""
    out = []
    for i in range(bands):
        edge = start + (end - start) * i / bands
        lo, hi = sorted((edge, end))
        out.append(image(f"{name}{i + 1}", rect((0, lo), (1, hi)), rgb + [step_alpha]))
    return out


def text(name, r, content="", size=26, color=CAPTION, align=4, wrap=False):
    return {"name": name, "parts": [r, {"type": "UiText", "text": content, "fontSize": size, "color": color,
                                        "alignment": align, "wordWrap": wrap}]}


def caption(name, content="", size=26, align=4, color=CAPTION):
    ui = {"text": content, "fontSize": size, "alignment": align}
    if color is not CAPTION:
        ui["color"] = color
    return {"template": "ui-caption", "name": name, "override": {"UiText": ui}}


def call(target, part, operation, kind="none", arg=None):
    b = {"target": target, "type": part, "operation": operation, "argKind": kind}
    if kind in ("int", "float", "text"):
        b[kind + "Arg"] = arg
    return b


def set_active(target, on):
    return call(target, "Entity", "SetActive", "int", 1 if on else 0)


def click(sound="UiClick"):
    return call(sound, "AudioSource", "Play")


def show(panel, sound="UiClick"):
    """The bindings of a panel-switching button."""
    return [call("MainCanvas", "MenuManager", "showMenu", "text", panel), click(sound)]


def button(name, r, bindings, children, interactable=True, color=None, active=True):
    over = {"RectTransform": {k: v for k, v in r.items() if k != "type"},
            "UiButton": {"onClick": bindings}}
    if not interactable:
        over["UiButton"]["interactable"] = False
    if color:
        over["UiImage"] = {"color": color}
    b = {"template": "ui-button", "name": name, "override": over, "children": children}
    if not active:
        b["active"] = False
    return b


def captioned(name, r, bindings, content="", size=26, **kw):
    """A button whose caption child is named NAME + "Text"."""
    return button(name, r, bindings, [caption(name + "Text", content, size)], **kw)


def panel(name, controller, children):
    assert controller in PANEL_CONTROLLERS
    return {"template": "ui-panel", "name": name, "override": {"Animator": {"controller": controller}},
            "children": children}


def highlight(name):
    return {"template": "ui-highlight", "name": name}


def lock(name):
    return {"template": "ui-lock", "name": name}
