# The depiction scene, "11-CennetTasviri": where the family sequences end. A slow camera ride
# through a white, warm place, the wife and the daughter walking away into the light; after
# 67 s the ride gives way to the panel that replays it or continues into the nightmares.
from geometry import _rect, figure_mesh, box, visual, point_lamp, ambience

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
                                         [0, 0, 0], height, color, facing="+z")]}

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


def build():
    backdrop = {"name": "Panel Kamerası", "position": [0, 3, -4],
                "parts": [{"type": "Camera", "background": [0.05, 0.045, 0.04]}]}
    director = {"name": "Tasvir", "parts": [{"type": "TasvirScript", "Canvas": "Tasvir Sonu", "Video": "Video"}]}
    entities = [director, end_panel(), ride(), backdrop]
    entities += ambience(clip="sounds/wind_loop.wav", volume=0.3)
    return SETTINGS, entities
