# The panels of the main menu: main, modes, the three chapter selects, options, story,
# about us, the two confirmations and the thanks panel (all on "MainCanvas"), the first-run
# panel and the loading panel on canvases of their own.
from ui import (BLOOD, DIM, at, button, call, caption, captioned, click, fill, gradient, highlight, image, lock,
                panel, rect, set_active, show, text)

import json as _json
import os as _os

# This game's own store page, rated from the extras panel.
with open(_os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "..", "..", "content", "settings.json"),
          encoding="utf-8") as _f:
    THIS_GAME = _json.load(_f)["links"]["thisGame"]

# Language buttons: the catalogue code and the language's own name.
LANGUAGES = [("EN", "English"), ("TR", "Türkçe"), ("DE", "Deutsch"), ("ES", "Español"), ("FR", "Français"),
             ("PT", "Português"), ("RU", "Русский"), ("ZH", "中文"), ("HI", "हिन्दी"), ("ID", "Indonesia")]
QUALITIES = [("Low", 0), ("Medium", 3), ("High", 4)]
MODES = [  # chapter select panel, mode button, first chapter button (0-based), caption key index
    ("HikayeBolumleriSecme", "StoryModeButton"),
    ("KabusBolumleriSecme", "NightmareModeButton"),
    ("KacisBolumleriSecme", "EscapeModeButton"),
]


def chapter_scene(button_index):
    """The scene each chapter button loads: story 1..10, nightmare 11..20, escape 21..30."""
    return button_index + 1


def language_buttons(prefix, target, part, y0, y1):
    out = []
    for i, (code, name) in enumerate(LANGUAGES):
        x = 0.18 + (i % 5) * 0.16
        y = y0 if i < 5 else y1
        b = captioned(f"{prefix}{code}", at(x, y, 190, 50),
                      [call(target, part, "ChangeLanguage", "text", code), click()], name, 24)
        # The chosen language is marked, whichever panel chose it.
        b["children"].insert(0, highlight(f"{prefix}{code}Mark"))
        b["children"].append({"name": f"{prefix}{code}Marker",
                              "parts": [{"type": "LanguageMark", "Code": code, "Mark": f"{prefix}{code}Mark"}]})
        out.append(b)
    return out


def quality_buttons(names, target, part, y):
    """names(level) -> (button, highlight, caption) entity names."""
    out = []
    for i, (level, index) in enumerate(QUALITIES):
        b, h, c = names(level)
        out.append(button(b, at(0.3 + i * 0.2, y, 230, 54),
                          [call(target, part, "GraphicSettings", "int", index), click()],
                          [highlight(h), caption(c, "", 26)]))
    return out


def door():
    """A door ajar at the right of the main panel: a dark frame, the light through the gap and
    the light it spills on the floor, wider the nearer it comes."""
    out = [image("DoorFrame", rect((0.815, 0.22), (0.905, 0.84)), [0.09, 0.075, 0.07, 0.9]),
           image("DoorLeaf", rect((0.822, 0.235), (0.898, 0.84)), [0.03, 0.025, 0.025, 1]),
           image("DoorGap", rect((0.862, 0.235), (0.868, 0.84)), [0.85, 0.64, 0.42, 0.3])]
    bands = 15
    for i in range(bands):
        half = 0.004 + 0.004 * i
        top = 0.84 + 0.01 * i
        out.append(image(f"DoorSpill{i + 1}", rect((0.865 - half, top), (0.865 + half, top + 0.01)),
                         [0.85, 0.62, 0.4, 0.09 * (1 - i / bands)]))
    return out


def main_menu():
    entries = [("NewGameButton", [call("MainCanvas", "SettingPrefs", "NewGameButtonBehavior"), click()]),
               ("SelectLevelButton", show("GenelLevellar")),
               ("StoryButton", show("StoryMenu")),
               ("AboutUsButton", show("AboutUsMenu")),
               ("OptionsButton", show("OptionsMenu")),
               ("ExitButton", show("ExitMenu"))]
    children = door() + [
                text("GameTitle", at(0.5, 0.16, 900, 130), "GLOAM", 112, [0.8, 0.76, 0.7, 1]),
                image("GameTitleRule", at(0.5, 0.26, 240, 3), BLOOD)]
    for i, (name, bindings) in enumerate(entries):
        children.append(captioned(name, at(0.5, 0.37 + i * 0.09, 330, 54), bindings))
    children.append(button("ExtrasButton", rect((0, 0), (0, 0), (30, 24), (250, 80)), show("ExtrasMenu"),
                           [keyed("ExtrasButtonText", "Extras_Button", 26)]))
    children.append(button("WatchVideoButton", rect((1, 0), (1, 0), (-190, 24), (-30, 80)),
                           [call("Ads", "TumReklamlarınKombini", "ShowMainMenuRewardedVideo"), click()],
                           [text("HeartIcon", rect((0, 0), (0.45, 1)), "♥", 34, BLOOD),
                            text("TotalHeartText", rect((0.45, 0), (1, 1), (0, 0), (-14, 0)), "1x", 28,
                                 align=3)]))
    return panel("MainMenu", "MainMenuPanel", children)


def modes():
    children = [text("ModesTitle", at(0.5, 0.16, 900, 90), "GLOAM", 64, [0.5, 0.46, 0.42, 1])]
    for i, (target, name) in enumerate(MODES):
        children.append(captioned(name, at(0.5, 0.36 + i * 0.13, 400, 66), show(target), "", 30))
    children.append(captioned("ModesReturnButton", at(0.5, 0.84, 300, 54), show("MainMenu", "UiBack")))
    return panel("GenelLevellar", "GenelLevellarPanel", children)


def chapter_select(target, first):
    children = [text(target + "Header", at(0.5, 0.1, 1000, 60), "", 38)]
    for j in range(10):
        b = first + j
        n = b + 1
        x = 0.29 if j < 5 else 0.71
        y = 0.23 + (j % 5) * 0.115
        children.append(button(f"ChapterButton{n}", at(x, y, 500, 62),
                               [call("SplashScreen 1", "LoadingScript", "LevelİndexSelect", "int", chapter_scene(b)),
                                click()],
                               [caption(f"ChapterButton{n}Text", "", 24, align=3), lock(f"ChapterLock{n}")],
                               interactable=False))
    children.append(captioned(target + "ReturnButton", at(0.5, 0.88, 300, 54), show("GenelLevellar", "UiBack")))
    return panel(target, "BolumlerPanel", children)


def options():
    children = [text("OptionsHeader", at(0.5, 0.09, 1000, 60), "", 38),
                text("OptionsLanguageHeader", at(0.5, 0.19, 900, 44), "", 28, DIM)]
    children += language_buttons("OptionsLanguage", "MainCanvas", "SettingPrefs", 0.28, 0.37)
    children.append(text("OptionsGraphicHeader", at(0.5, 0.5, 900, 44), "", 28, DIM))
    children += quality_buttons(lambda q: (f"Options{q}Quality", f"Options{q}Highlight", f"Options{q}QualityText"),
                                "MainCanvas", "SettingPrefs", 0.6)
    children.append(captioned("OptionsReturnButton", at(0.5, 0.84, 300, 54), show("MainMenu", "UiBack")))
    children.append(captioned("LanguageTestButton", rect((1, 1), (1, 1), (-130, -86), (-30, -32)),
                              [set_active("LanguageTest", True)] +
                              [set_active(name, False) for name in COVERING_TEST_SCREEN] + [click()], "Aa", 26))
    return panel("OptionsMenu", "StoryAboutUsPanel", children)


def long_text(name, text_name, return_name):
    return panel(name, "StoryAboutUsPanel", [
        image(name + "Page", rect((0.1, 0.07), (0.9, 0.79)), [0.05, 0.04, 0.04, 0.85]),
        text(text_name, rect((0.1, 0.07), (0.9, 0.79), (40, 30), (-40, -30)), "", 25, align=0, wrap=True),
        captioned(return_name, at(0.5, 0.88, 300, 54), show("MainMenu", "UiBack")),
    ])


def confirmation(name, prefix, yes_bindings):
    return panel(name, "ExitPanel", [
        image(prefix + "Box", at(0.5, 0.48, 820, 300), [0.05, 0.04, 0.04, 0.92]),
        image(prefix + "BoxRule", at(0.5, 0.48 - 150 / 720, 820, 3), BLOOD),
        text(prefix + "CheckText", at(0.5, 0.41, 760, 110), "", 32, wrap=True),
        captioned(prefix + "YesButton", at(0.4, 0.58, 200, 56), yes_bindings),
        captioned(prefix + "NoButton", at(0.6, 0.58, 200, 56), show("MainMenu", "UiBack")),
    ])


def thanks():
    return image("ThanksPanel", fill(), [0.01, 0.008, 0.01, 0.96], raycast=True, active=False, children=[
        text("ThanksHeart", at(0.5, 0.38, 300, 160), "♥", 130, BLOOD),
        text("ThanksPlusOne", at(0.5, 0.55, 300, 60), "+1", 40),
        captioned("ThanksOkButton", at(0.5, 0.72, 240, 56),
                  [call("MainCanvas", "SettingPrefs", "CloseThankPanel"), click()]),
    ])


def keyed(name, key, size=26, r=None, wrap=False):
    """A caption that follows the text catalogue: key's text in the chosen language."""
    e = text(name, r or rect((0, 0), (1, 1), (12, 0), (-12, 0)), "", size, wrap=wrap)
    e["parts"].append({"type": "CatalogueText", "key": key})
    return e


# The sibling games by their own names, which no language translates.
SIBLING_GAMES = ["Last Lamp", "Hollow Ward", "Night Ferry"]
SOCIAL_PAGES = ["Instagram", "YouTube"]


def extras():
    """Links out of the game: the sibling games (a panel the first button folds out), the
    maker's pages (a pair the second button shows or hides), a rating for this game, and the
    card for the next game, which shows each time the menu starts until it is closed. Where
    each link leads is in the \"links\" of content/settings.json."""
    games = [captioned(f"MoreGame{i + 1}", at(0.5, 0.2 + i * 0.3, 300, 50),
                       [call("ExtrasLinks", "MoreGamesPanel", "OpenURL", "int", i), click()], name, 24)
             for i, name in enumerate(SIBLING_GAMES)]
    social = [captioned(f"SocialButton{i + 1}", at(0.61 + i * 0.17, 0.48, 200, 50),
                        [call("ExtrasLinks", "SocialMenu", "OpenURL", "int", i), click()], name, 24, active=False)
              for i, name in enumerate(SOCIAL_PAGES)]
    children = [
        keyed("ExtrasHeader", "Extras_Header", 38, at(0.5, 0.1, 1000, 60)),
        button("MoreGamesButton", at(0.3, 0.3, 360, 56),
               [call("ExtrasLinks", "MoreGamesPanel", "ChangePanelStatus"), click()],
               [keyed("MoreGamesButtonText", "Extras_MoreGames")]),
        image("SiblingGamesPanel", rect((0.56, 0.2), (0.9, 0.42)), [0.05, 0.04, 0.04, 0.9], active=False,
              children=games),
        button("FollowButton", at(0.3, 0.48, 360, 56),
               [call("ExtrasLinks", "ButtonsInactive", "check"), click()],
               [keyed("FollowButtonText", "Extras_Follow")]),
    ] + social + [
        button("RateButton", at(0.3, 0.64, 360, 56),
               [call("RateClick", "OpenPage", "OpenUrl", "text", THIS_GAME)],
               [keyed("RateButtonText", "Extras_Rate"),
                {"name": "RateClick",
                 "parts": [{"type": "AudioSource", "clip": "sounds/ui_click.wav", "volume": 0.7, "spatial": False},
                           {"type": "OpenPage", "audio": "sounds/ui_click.wav"}]}]),
        image("PromoPanel", rect((0.2, 0.3), (0.8, 0.72)), [0.03, 0.025, 0.025, 0.97], raycast=True, active=False,
              children=[image("PromoRule", rect((0, 0), (1, 0), (0, 0), (0, 3)), BLOOD),
                        keyed("PromoText", "Extras_Promo", 28, rect((0, 0), (1, 0.62), (40, 30), (-40, 0)),
                              wrap=True),
                        button("PromoOpenButton", at(0.33, 0.8, 260, 56),
                               [call("ExtrasLinks", "NewGamePanelControl", "OpenURLCross"), click()],
                               [keyed("PromoOpenButtonText", "Extras_PromoOpen")]),
                        button("PromoCloseButton", at(0.67, 0.8, 260, 56),
                               [set_active("PromoPanel", False), click("UiBack")],
                               [keyed("PromoCloseButtonText", "Extras_PromoClose")])]),
        button("TeaserButton", at(0.3, 0.76, 360, 56),
               [set_active("Teaser", True)] + [set_active(name, False) for name in COVERING_TEST_SCREEN] + [click()],
               [keyed("TeaserButtonText", "Extras_Teaser_Button")]),
        button("ExtrasReturnButton", at(0.5, 0.88, 300, 54), show("MainMenu", "UiBack"),
               [keyed("ExtrasReturnButtonText", "Extras_Return")]),
    ]
    children.append({"name": "ExtrasLinks", "parts": [
        {"type": "MoreGamesPanel", "Panel": "SiblingGamesPanel"},
        {"type": "SocialMenu"},
        {"type": "ButtonsInactive", "btn1": "SocialButton1", "btn2": "SocialButton2", "Active": False},
        {"type": "NewGamePanelControl", "NewGamePanel": "PromoPanel"}]})
    return panel("ExtrasMenu", "StoryAboutUsPanel", children)


def teaser():
    """The next game's teaser over a dark screen: "COMING SOON" (drawn in the GUI pass, which
    is why the extras button takes the menu's canvases away first) and a line about it, then
    the menu starts again."""
    return {"name": "Teaser", "active": False,
            "parts": [{"type": "Canvas", "sortingOrder": 4},
                      {"type": "ComingSoon", "Countdown": 8}],
            "children": [image("TeaserShade", rect((0, 0.7), (1, 1)), [0.01, 0.008, 0.01, 1]),
                         keyed("TeaserText", "Extras_Teaser", 30, rect((0.15, 0.74), (0.85, 0.92)), wrap=True)]}


def ad_test():
    """The ad check screen, opened from the language test screen: it sets the networks up when
    it first opens, shows the banner, has a button per ad kind and marks each kind once it is
    ready; its reset starts the menu again."""
    kinds = [("AfisBanner", "Banner", "AfisShowBanner"), ("AfisInterstitial", "Interstitial", "AfisInterstitial"),
             ("VitrinVideoRewarded", "Rewarded", "ShowRewardedVideo"), ("VitrinSkipable", "Video", "ShowSkipable")]
    children = [image("AdTestBackground", fill(), [0.02, 0.018, 0.02, 1], raycast=True),
                text("AdTestTitle", at(0.5, 0.1, 900, 60), "Ads", 38)]
    for i, (name, label, op) in enumerate(kinds):
        y = 0.25 + i * 0.12
        children.append(captioned(f"AdTest{label}", at(0.36, y, 300, 54),
                                  [call("AdTest", "SadeceAfisTest", op), click()], label, 26))
        children.append(text(f"{name}ReadyText", at(0.64, y, 300, 54), "...", 26, DIM))
    for i, (label, op) in enumerate([("Hide banner", "AfisHideBanner"), ("Reset", "ResetLevel")]):
        children.append(captioned(f"AdTest{op}", at(0.36 + i * 0.28, 0.76, 300, 54),
                                  [call("AdTest", "SadeceAfisTest", op), click()], label, 26))
    children.append(captioned("AdTestBack", at(0.5, 0.88, 300, 54),
                              [call("AdTest", "SadeceAfisTest", "AfisHideBanner"), set_active("LanguageTest", True),
                               set_active("AdTest", False), click("UiBack")], "Back", 26))
    return {"name": "AdTest", "active": False,
            "parts": [{"type": "Canvas", "sortingOrder": 6},
                      {"type": "SadeceAfisTest", "AfisBannerReadyText": "AfisBannerReadyText",
                       "AfisInterstitialReadyText": "AfisInterstitialReadyText",
                       "VitrinVideoRewardedReadyText": "VitrinVideoRewardedReadyText",
                       "VitrinSkipableReadyText": "VitrinSkipableReadyText"}],
            "children": children}


def main_canvas_panels():
    out = [main_menu(), modes()]
    out += [chapter_select(target, 10 * i) for i, (target, _) in enumerate(MODES)]
    out += [options(),
            long_text("StoryMenu", "StoryFullText", "StoryReturnButton"),
            long_text("AboutUsMenu", "AboutUsFullText", "AboutUsReturnButton"),
            confirmation("ExitMenu", "Exit", [call("MainCanvas", "MenuManager", "ExitGame"), click()]),
            confirmation("NewGameMenu", "NewGame", [call("MainCanvas", "MenuManager", "NewGameConfirm"), click()]),
            extras(),
            thanks()]
    return out


def first_open_panel():
    children = [image("FirstOpenBackground", fill(), [0.025, 0.02, 0.025, 1], raycast=True),
                text("FirstOpenTitle", at(0.5, 0.08, 600, 70), "GLOAM", 52, [0.5, 0.46, 0.42, 1]),
                text("Language Text", at(0.5, 0.19, 900, 44), "", 30)]
    children += language_buttons("FirstLanguage", "FirstOpen", "FirstOpen", 0.28, 0.37)
    children.append(text("Graphic Text", at(0.5, 0.5, 900, 44), "", 30))
    children += quality_buttons(lambda q: (f"First{q}Quality", f"First{q}Highlight", f"{q}QualityButtonText"),
                                "FirstOpen", "FirstOpen", 0.6)
    children.append(button("FirstOpenOkButton", at(0.5, 0.8, 260, 60),
                           [call("FirstOpen", "FirstOpen", "CloseFirstOpen"), click()],
                           [caption("OkText", "", 28)], color=[0.32, 0.07, 0.06, 0.95]))
    return {"name": "FirstOpenPanel", "active": False,
            "parts": [{"type": "Canvas", "enabled": False, "sortingOrder": 5}], "children": children}


def loading_panel():
    content = [
        image("LoadingBackground", fill(), [0.012, 0.01, 0.012, 1], raycast=True),
    ] + gradient("LoadingFloorGlow", 0.7, 1.0, [0.22, 0.03, 0.025], 0.025) + [
        text("LoadingGameTitle", at(0.5, 0.3, 600, 80), "GLOAM", 56, [0.4, 0.37, 0.34, 1]),
        text("LoadingTitle", at(0.5, 0.5, 800, 60), "", 36),
        image("LoadingBarFrame", at(0.5, 0.6, 660, 22), [0.13, 0.1, 0.1, 1]),
        {"name": "LoadingBar", "parts": [at(0.5, 0.6, 650, 12),
                                         {"type": "UiImage", "color": BLOOD, "fillAmount": 0,
                                          "fillMethod": "horizontal", "raycastTarget": False}]},
        text("LoadingPercent", at(0.5, 0.67, 200, 40), "", 26, DIM),
    ]
    return {"name": "SplashScreen 1",
            "parts": [{"type": "Canvas", "sortingOrder": -1},
                      {"type": "LoadingScript", "BackGround": "LoadingBackground", "loadingBar": "LoadingBar",
                       "percent": "LoadingPercent", "CallAds": "Ads"}],
            "children": [{"name": "LoadingPanel", "parts": [fill()], "children": content}]}


# What covers the language test screen: the GUI pass draws below the retained UI.
COVERING_TEST_SCREEN = ["MenuBackdrop", "MainCanvas", "LoadingPanel"]


def language_test():
    """The language test screen (drawn by LanguageScript in the GUI pass) over the menu, with
    quality buttons that do not store their level."""
    quality = [("SetLow", "0"), ("SetMedium", "3"), ("SetHigh", "5")]
    children = []
    for i, (op, label) in enumerate(quality):
        children.append(captioned(f"QualityTest{label}", rect((0, 1), (0, 1), (40 + i * 90, -86), (120 + i * 90, -32)),
                                  [call("LanguageTest", "SetQuality", op), click()], label, 26))
    # The two-language headers: fixed English or Turkish words, whatever the catalogue says,
    # and the choice kept for the next visit.
    for i, (code, op) in enumerate([("EN", "En"), ("TR", "Tr")]):
        children.append(captioned(f"HeaderTest{code}", rect((1, 0), (1, 0), (-330 + i * 150, 30), (-200 + i * 150, 84)),
                                  [call("LanguageTest", "OyuncuTercihleri", op), click()], code, 26))
    for i, (name, content) in enumerate([("MainMenuHeaderText", "Main Menu"), ("StartHeaderText", "Select Level"),
                                         ("SettingsHeaderText", "Settings")]):
        children.append(text(name, rect((1, 0), (1, 0), (-330, 100 + i * 44), (-30, 140 + i * 44)), content, 26,
                             DIM, align=5))
    children.append(captioned("AdTestButton", rect((1, 0), (1, 0), (-480, 30), (-350, 84)),
                              [set_active("AdTest", True), set_active("LanguageTest", False), click()], "Ads", 26))
    children.append(captioned("LanguageTestBack", rect((1, 1), (1, 1), (-330, -86), (-40, -32)),
                              [set_active(name, True) for name in COVERING_TEST_SCREEN] +
                              [set_active("LanguageTest", False), click("UiBack")]))
    return {"name": "LanguageTest", "active": False,
            "parts": [{"type": "Canvas", "sortingOrder": 4},
                      {"type": "LanguageScript", "loadingText": "LanguageTestBackText"},
                      {"type": "SetQuality"},
                      {"type": "OyuncuTercihleri", "MainMenuHeaderText": "MainMenuHeaderText",
                       "StartHeaderText": "StartHeaderText", "SettingsHeaderText": "SettingsHeaderText",
                       "EnButton": "HeaderTestEN", "TrButton": "HeaderTestTR"}],
            "children": children}
