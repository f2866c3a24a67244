# Story chapter 5, "5-Mektuplar": Hilde's study behind the laundry, where the letters are. A
# book-lined room with a writing desk, an armchair and a doll's house. Three letters lie about
# (ToplanabilenNesnelerBabasız, pick-up ray TipIndex 1); each one found unlocks its entry in
# the notes panel at the left of the screen (NotlarKontrol: the entries stop time while read).
# The rocking chair by the window starts by itself when the player passes it (Trigger), the
# doll's house lights up from inside (AnimasyonSinirsizTetik on its lamp's animator). With all
# three letters the bookcase gives way (KacisBolumleriItemGecme): the way on to the garden.
from geometry import (prop, strip_all, model, _rect, PLASTER_DARK, WOOD, WOOD_DARK, box, visual, room, point_lamp, cold_spot, trigger,
                      player, ambience, pulse)
from escape_parts import animator
from kit import opening, find

SETTINGS = {"ambient": [0.06, 0.055, 0.06], "fogColor": [0.01, 0.008, 0.008], "fogDensity": 0.07}
LETTERS_LINE = "Mektup Altyazısı"
ENTRIES = 3


def shell():
    out = room("Çalışma Odası", -4, 4, 0, 7, height=2.8, walls=PLASTER_DARK, floor=[0.2, 0.13, 0.09])
    shelves = [prop(f"Kitaplık {i + 1}", "bookcase_wide", [-3 + 2 * i, 0, 6.7], yaw=180, color=WOOD_DARK,
                    collider=([1.9, 2.4, 0.4], [0, 1.2, 0])) for i in range(4) if i != 1]
    spines = [prop(f"Kitaplar {i + 1}", "books_wide" + ("_b" if i % 2 else ""), [-3 + 2 * i, 0, 6.7], yaw=180,
                   color=[0.32, 0.13, 0.1], texture="fabric") for i in range(4) if i != 1]
    return out + shelves + spines


def furniture():
    desk = [prop("Yazı Masası", "table", [-2.8, 0, 2.0], color=WOOD, scale=[1, 0.82 / 0.785, 1],
                 collider=([1.4, 0.82, 0.7], [0, 0.41, 0])),  # its top under the first letter
            prop("Masa Sandalyesi", "chair", [-2.8, 0, 1.2], color=WOOD_DARK, collider=([0.5, 0.5, 0.5], [0, 0.25, 0]))]
    armchair = strip_all([box("Koltuk", [2.8, 0.3, 1.6], [1.0, 0.6, 0.9], [0.3, 0.1, 0.1]),
                          box("Koltuk Arkalık", [2.8, 0.8, 1.15], [1.0, 0.8, 0.2], [0.3, 0.1, 0.1])])
    armchair.append(prop("Koltuk Gövde", "armchair", [2.8, 0, 1.6], color=[0.3, 0.1, 0.1], texture="fabric"))
    # Its front (and the glow's window) faces the room, toward -z.
    dollhouse = strip_all([box("Bebek Evi", [3.2, 0.5, 4.82], [1.0, 1.0, 0.6], [0.5, 0.38, 0.3]),
                           visual("Bebek Evi Çatısı", [3.2, 1.15, 4.8], [1.1, 0.3, 0.7], [0.35, 0.12, 0.1])])
    dollhouse += [prop("Bebek Evi Gövde", "dollhouse", [3.2, 0, 4.82], yaw=180, color=[0.5, 0.38, 0.3], texture="wood")]
    # The glow in its windows is no bigger than a speck until its animator starts.
    lamp = {"name": "Bebek Evi Işığı", "position": [3.2, 0.6, 4.49], "scale": [0.001, 0.001, 0.001],
            "parts": [{"type": "MeshRenderer", "materials": [{"color": [1.0, 0.75, 0.4], "emission": [1.6, 1.0, 0.4]}]},
                      animator("BebekEviIsigi", enabled=False)]}
    chair = {"name": "Pencere Sandalyesi", "position": [0.2, 0.1, 0.8],
             "parts": [animator("KulubeSandalye", enabled=False)],
             "children": [prop("Pencere Sandalyesi Gövde", "rocking_chair", [0, -0.1, 0], yaw=180, color=WOOD)]}
    return desk + armchair + dollhouse + [lamp, chair]


def letters():
    paper = [0.85, 0.8, 0.68]
    return [find("Mektup 1", [-2.6, 0.83, 2.1], paper, (0.22, 0.02, 0.3), line=LETTERS_LINE, note=("Notlar", 0)),
            find("Mektup 2", [2.4, 0.06, 2.4], paper, (0.22, 0.02, 0.3), line=LETTERS_LINE, note=("Notlar", 1)),
            find("Mektup 3", [3.2, 1.36, 4.8], paper, (0.22, 0.02, 0.3), line=LETTERS_LINE, note=("Notlar", 2))]


def bookcase():
    """The bookcase that gives way: the chapter's exit, once the three letters are found."""
    return {"name": "Gizli Kitaplık", "tag": "KacısObjeleri", "position": [-1, 0, 6.7],
            "parts": [{"type": "CollisionShape", "center": [0, 1.2, 0], "size": [1.9, 2.4, 0.4]},
                      {"type": "OutlineHighlight", "enabled": False, "color": [0.9, 0.75, 0.4, 1]},
                      {"type": "KacisBolumleriItemGecme", "GerekliObjeSayisi": 3, "HataMesajiString": "Sub_Letters1",
                       "LevelSelectButtonIndex": 6, "SplashScreen": "SplashScreen"}],
            "children": [model("Gizli Kitaplık Gövde", "bookcase_wide", [0, 0, 0], [1, 1, 1], WOOD_DARK, rotation=(0, 180, 0)),
                         model("Gizli Kitaplık Kitapları", "books_wide", [0, 0, 0], [1, 1, 1], [0.27, 0.11, 0.09],
                               rotation=(0, 180, 0), texture="fabric")]}


def notes_panel():
    """The notes panel: an entry button per letter down the left edge (locked until its letter
    is found), and the letter's page over the screen with its OK button."""
    kids, buttons, pages, texts, oks = [], [], [], [], []
    for i in range(ENTRIES):
        b, page, text, ok = f"Not Girişi {i + 1}", f"Not Sayfası {i + 1}", f"Not Metni {i + 1}", f"Not Tamam {i + 1}"
        kids.append({"name": b, "parts": [_rect([0, 0.62 - 0.12 * i], [0, 0.62 - 0.12 * i], [16, -36], [96, 36]),
                                           {"type": "UiImage", "texture": "textures/note.png",
                                            "color": [0.95, 0.9, 0.8, 0.95]},
                                           {"type": "UiButton", "onClick": [
                                               {"target": "Notlar", "type": "NotlarKontrol",
                                                "operation": "BaslangicMesajiniAc", "argKind": "int", "intArg": i}]}]})
        kids.append({"name": page, "active": False,
                     "parts": [_rect([0.18, 0.12], [0.82, 0.88], [0, 0], [0, 0]),
                               {"type": "UiImage", "color": [0.84, 0.79, 0.66, 0.97]}],
                     "children": [{"name": text, "parts": [_rect([0.08, 0.25], [0.92, 0.92], [0, 0], [0, 0]),
                                                           {"type": "UiText", "text": "", "fontSize": 30,
                                                            "alignment": 0, "wordWrap": True,
                                                            "color": [0.12, 0.08, 0.06, 1]}]},
                                  {"name": f"{ok} Düğmesi",
                                   "parts": [_rect([0.5, 0.1], [0.5, 0.1], [-90, -28], [90, 28]),
                                             {"type": "UiImage", "color": [0.3, 0.1, 0.06, 0.95]},
                                             {"type": "UiButton", "onClick": [
                                                 {"target": "Notlar", "type": "NotlarKontrol",
                                                  "operation": "BaslangicMesajiniKapat", "argKind": "int",
                                                  "intArg": i}]}],
                                   "children": [{"name": ok, "parts": [_rect([0, 0], [1, 1], [0, 0], [0, 0]),
                                                                       {"type": "UiText", "text": "", "fontSize": 26,
                                                                        "alignment": 4,
                                                                        "color": [0.95, 0.9, 0.85, 1]}]}]}]})
        buttons.append(b), pages.append(page), texts.append(text), oks.append(ok)
    return {"name": "Notlar", "parts": [{"type": "Canvas", "sortingOrder": 4},
                                        {"type": "NotlarKontrol", "MesajButtons": buttons, "NotlarObject": pages,
                                         "NotlarText": texts, "OkeyTexts": oks, "OyunİciNotlarBaslangicSeriNo": 7,
                                         "Reklamlar": "Ads"}],
            "children": kids}


def scares():
    return [trigger("Sandalye Tetiği", [0.2, 1, 2.2], [2.0, 2, 0.6], {"type": "Trigger", "anim": "Pencere Sandalyesi"}),
            trigger("Bebek Evi Tetiği", [2.6, 1, 4.0], [1.4, 2, 0.6],
                    {"type": "AnimasyonSinirsizTetik", "anim": "Bebek Evi Işığı"}),
            trigger("Çalışma Odası Altyazısı", [0, 1, 1.2], [3, 2, 0.6],
                    {"type": "GecikmeliAltyazi", "TriggerNote": "Sub_Letters2"}),
            {"name": LETTERS_LINE, "parts": [{"type": "AdetliAltyaziTetik", "AltyaziMesajiString": "Sub_Letters3",
                                              "GerekliTriggerAdet": 3}]}]


def lights():
    return [pulse(point_lamp("Masa Lambası", [-2.8, 1.2, 2.2], color=(1.0, 0.65, 0.3), intensity=2.0, range_=4.5,
                             bulb=False), (0.5, 0.25, 0.1), rate=0.4),
            point_lamp("Tavan Lambası", [0, 2.5, 3.5], color=(1.0, 0.7, 0.45), intensity=1.6, range_=7.0),
            cold_spot("Pencere Işığı", [0.2, 2.6, 0.6], intensity=1.8, range_=5, angle=40)]


def build():
    entities = opening(6) + [notes_panel()]
    entities += shell() + furniture() + letters() + [bookcase()] + scares() + lights()
    entities.append(player([0, 0, 0.6], 0, pick_up=1))
    entities += ambience(extra="sounds/whisper.wav")
    return SETTINGS, entities
