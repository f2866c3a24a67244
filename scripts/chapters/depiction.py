# The depiction scene, "11-CennetTasviri": where the family sequences end. A slow camera ride
# through a white, warm place, the wife and the daughter walking away into the light; after
# 67 s the ride gives way to the panel that replays it or continues into the drowned kitchen
# (13). The narration is the timed list of its build index; a faint clock in the corner counts
# the ride down (GerisayimBolumBitis), and at its end records the nightmare chapter and brings
# up the same panel, so a player who continues has the next chapter unlocked. The ride can be
# paused (InGameSettingsWithoutControls: no controls to set in a ride).
from geometry import _rect, ads, figure_mesh, box, visual, point_lamp, ambience, narration

SETTINGS = {"ambient": [0.32, 0.3, 0.27], "fogColor": [0.85, 0.82, 0.76], "fogDensity": 0.05}
PALE = [0.82, 0.8, 0.74]


def ride():
    """The "video": the ride's camera, the light and the two figures, all under one entity
    that the depiction hides at the end."""
    clip = {"name": "ride", "length": 67, "animatesPosition": True, "animatesRotation": True,
            "keys": [{"time": 0, "position": [0, 1.6, 0], "euler": [0, 0, 0]},
                     {"time": 30, "position": [0.8, 1.9, 14], "euler": [-4, 6, 0]},
                     {"time": 67, "position": [0, 2.4, 30], "euler": [-8, 0, 0]}]}
    camera = {"name": "Tasvir Kamerası", "position": [0, 1.6, 0],
              "parts": [{"type": "Camera", "fieldOfView": 55, "farPlane": 90, "depth": 1,
                         "background": [0.9, 0.88, 0.82]},
                        {"type": "Animator", "states": [{"name": "Ride", "clip": "ride"}], "clips": [clip]}]}
    def figure(name, x, height, color):
        walk = {"name": "walk", "length": 67, "animatesPosition": True,
                "keys": [{"time": 0, "position": [x, 0, 8]}, {"time": 67, "position": [x, 0, 34]}]}
        return {"name": name, "position": [x, 0, 8],
                "parts": [{"type": "Animator", "states": [{"name": "Walk", "clip": "walk"}], "clips": [walk]}],
                "children": [figure_mesh(f"{name} Beden", "child" if height < 1.3 else "woman" if height < 1.75 else "man",
                                         [0, 0, 0], height, color, facing="+z", motion="FigureWalker", motion_speed=0.4)]}

    ground = [box("Bulut Zemini", [0, -0.1, 20], [40, 0.2, 60], PALE, solid=False),
              visual("Işık Kapısı", [0, 4, 46], [10, 8, 0.2], [1, 1, 1], emission=[2.4, 2.3, 2.1])]
    pillars = [visual(f"Sütun {2 * i + j + 1}", [sx * 4.5, 3, 6 + i * 8], [0.6, 3, 0.6], [0.9, 0.88, 0.84],
                      shape="cylinder") for i in range(4) for j, sx in enumerate((-1, 1))]
    lights = [point_lamp("Sıcak Işık", [0, 6, 20], color=(1.0, 0.93, 0.8), intensity=2.2, range_=40, bulb=False),
              point_lamp("Kapı Işığı", [0, 4, 42], color=(1.0, 0.97, 0.9), intensity=3.0, range_=25, bulb=False)]
    children = [camera, figure("Karımız", -0.5, 1.7, [0.85, 0.83, 0.8]), figure("Kızımız", 0.5, 1.15, [0.9, 0.88, 0.86])]
    return {"name": "Video", "children": children + ground + pillars + lights}


def _button(name, caption, anchor_y, operation):
    return {"name": name,
            "parts": [_rect([0.5, anchor_y], [0.5, anchor_y], [-170, -34], [170, 34]),
                      {"type": "UiImage", "color": [0.25, 0.22, 0.18, 0.9]},
                      {"type": "UiButton", "onClick": [{"target": "Tasvir", "type": "TasvirScript",
                                                         "operation": operation, "argKind": "none"}]}],
            "children": [{"name": caption, "parts": [_rect([0, 0], [1, 1], [0, 0], [0, 0]),
                                                     {"type": "UiText", "text": "", "fontSize": 30, "alignment": 4,
                                                      "color": [0.95, 0.93, 0.88, 1]}]}]}


def end_panel():
    return {"name": "Tasvir Sonu", "active": False, "parts": [{"type": "Canvas", "sortingOrder": 5}],
            "children": [{"name": "Tasvir Sonu Perde", "parts": [_rect([0, 0], [1, 1], [0, 0], [0, 0]),
                                                                  {"type": "UiImage", "color": [0.05, 0.045, 0.04, 0.85]}]},
                         _button("Tekrar İzle", "ReplayButtonText", 0.5, "ReplayScene"),
                         _button("Devam Et", "BackToMainMenuButtonText", 0.65, "OpenMainMenu")]}


def _pause_button(name, caption, anchor_y, operation, arg=None, symbol=""):
    binding = {"target": "Tasvir Duraklatma", "type": "InGameSettingsWithoutControls", "operation": operation,
               "argKind": "none"}
    if arg is not None:
        binding.update({"argKind": "int", "intArg": arg})
    return {"name": name,
            "parts": [_rect([0.5, anchor_y], [0.5, anchor_y], [-160, -30], [160, 30]),
                      {"type": "UiImage", "color": [0.2, 0.18, 0.15, 0.92]}, {"type": "UiButton", "onClick": [binding]}],
            "children": [{"name": caption, "parts": [_rect([0, 0], [1, 1], [0, 0], [0, 0]),
                                                     {"type": "UiText", "text": symbol, "fontSize": 28, "alignment": 4,
                                                      "color": [0.95, 0.93, 0.88, 1]}]}]}


def pause():
    """A pause for the ride, which has no controls to set: InGameSettingsWithoutControls with
    resume, the three qualities, restart and the main menu behind a confirmation. Its main-menu
    button shows a house, since the end panel's continue caption carries the caption name the
    menu would fill."""
    menu = {"name": "Tasvir Menüsü", "active": False,
            "parts": [_rect([0, 0], [1, 1], [0, 0], [0, 0]), {"type": "UiImage", "color": [0.04, 0.035, 0.03, 0.86]}],
            "children": [_pause_button("Tasvir Devam", "ResumeButtonText", 0.25, "OnMenuStatusChange"),
                         _pause_button("Tasvir Düşük", "LowQualityButtonText", 0.36, "GraphicSettings", 0),
                         _pause_button("Tasvir Orta", "MediumQualityButtonText", 0.45, "GraphicSettings", 3),
                         _pause_button("Tasvir Yüksek", "HighQualityButtonText", 0.54, "GraphicSettings", 4),
                         _pause_button("Tasvir Yeniden", "RestartButtonText", 0.66, "RestartCurrentLevel"),
                         _pause_button("Tasvir Ana Menü", "Tasvir Ana Menü İşareti", 0.76, "BackToMainMenuConfirmOpen",
                                       symbol="⌂")]}
    quit_ = {"name": "Tasvir Çıkış", "active": False,
             "parts": [_rect([0.25, 0.3], [0.75, 0.7], [0, 0], [0, 0]), {"type": "UiImage", "color": [0.06, 0.05, 0.04, 0.97]}],
             "children": [{"name": "QuitConfirm", "parts": [_rect([0.05, 0.55], [0.95, 0.9], [0, 0], [0, 0]),
                                                           {"type": "UiText", "text": "", "fontSize": 28, "alignment": 4,
                                                            "wordWrap": True, "color": [0.92, 0.88, 0.82, 1]}]},
                          dict(_pause_button("Tasvir Çıkış Evet", "QuitYesButtonText", 0.3, "QuitConfirmed"),
                               parts=[_rect([0.3, 0.3], [0.3, 0.3], [-90, -28], [90, 28]),
                                      {"type": "UiImage", "color": [0.3, 0.08, 0.06, 0.95]},
                                      {"type": "UiButton", "onClick": [{"target": "Tasvir Duraklatma",
                                                                         "type": "InGameSettingsWithoutControls",
                                                                         "operation": "QuitConfirmed", "argKind": "none"}]}]),
                          dict(_pause_button("Tasvir Çıkış Hayır", "QuitNoButtonText", 0.3, "QuitDenied"),
                               parts=[_rect([0.7, 0.3], [0.7, 0.3], [-90, -28], [90, 28]),
                                      {"type": "UiImage", "color": [0.2, 0.18, 0.15, 0.95]},
                                      {"type": "UiButton", "onClick": [{"target": "Tasvir Duraklatma",
                                                                         "type": "InGameSettingsWithoutControls",
                                                                         "operation": "QuitDenied", "argKind": "none"}]}])]}
    opener = {"name": "Tasvir Duraklat",
              "parts": [_rect([1, 0], [1, 0], [-86, 52], [-22, 112]), {"type": "UiImage", "color": [0.1, 0.09, 0.08, 0.6]},
                        {"type": "UiButton", "onClick": [{"target": "Tasvir Duraklatma",
                                                           "type": "InGameSettingsWithoutControls",
                                                           "operation": "OnMenuStatusChange", "argKind": "none"}]}],
              "children": [{"name": "Tasvir Duraklat İşareti",
                            "parts": [_rect([0, 0], [1, 1], [0, 0], [0, 0]),
                                      {"type": "UiText", "text": "II", "fontSize": 30, "alignment": 4,
                                       "color": [0.9, 0.88, 0.82, 1]}]}]}
    canvas = {"name": "Tasvir Duraklatma",
              "parts": [{"type": "Canvas", "sortingOrder": 8},
                        {"type": "InGameSettingsWithoutControls", "InGameMenu": "Tasvir Menüsü", "QuitMenu": "Tasvir Çıkış",
                         "RestartBtn": "Tasvir Yeniden", "ToMainMenuBtn": "Tasvir Ana Menü", "CallAds": "Ads"}],
              "children": [opener, menu, quit_]}
    return canvas


def build():
    backdrop = {"name": "Panel Kamerası", "position": [0, 3, -4],
                "parts": [{"type": "Camera", "background": [0.05, 0.045, 0.04]}]}
    director = {"name": "Tasvir", "parts": [{"type": "TasvirScript", "Canvas": "Tasvir Sonu", "Video": "Video"}]}
    clock = {"name": "Tasvir Saati", "parts": [{"type": "Canvas", "sortingOrder": 4}],
             "children": [{"name": "Tasvir Saati Yazı",
                           "parts": [_rect([1, 0], [1, 0], [-150, 12], [-16, 44]),
                                     {"type": "UiText", "text": "", "fontSize": 22, "alignment": 5,
                                      "color": [0.45, 0.42, 0.36, 0.55]}]}]}
    # 67.9 s: the countdown ends at 0.9 s left, the moment the ride gives way to the panel.
    ending = {"name": "Tasvir Sonu Kaydı",
              "parts": [{"type": "GerisayimBolumBitis", "BolumZamanSiniri": 67.9, "GeriSayimText": "Tasvir Saati Yazı",
                         "LevelSelectButtonIndex": 3, "SplashScreen": "Tasvir Sonu", "PatrolHilde": "Video"}]}
    entities = [ads(), director, end_panel(), ride(), backdrop, clock, ending, narration(), pause()]
    entities += ambience(clip="sounds/wind_loop.wav", volume=0.3)
    return SETTINGS, entities
