# Story chapter 4, "4-Sigortalar": the old wing of the house, the night the power went. An
# L-shaped corridor from the attic stairs past the laundry to the boiler room. The father's
# own line about the corridor plays on arrival (AltyazilarZemin); a page in his handwriting
# lies on the corridor table (NoteOpen, read through the eye button), and stepping up to it
# brings his line about it (AltyazilarZeminTetik1). A bloody handprint on the laundry mirror
# is gone once he steps through the door (DeleteNote). Three fuse boxes (ElektirikKutulariAna,
# pick-up ray TipIndex 5) count 0/3..2/3, the second with a counted line; the last brings the power back and leads on to the
# letters (chapter 5). On the desk by the boiler an old laptop still runs on its battery:
# stepping up to it takes the view to its screen (BilgisayarTetikler), where it boots and
# shows photos of the family asleep; his line about them comes 18 s in, then the view and the
# controls come back.
from geometry import (prop, model, stripped, PLASTER_DARK, STONE, WOOD, WOOD_DARK, box, visual, room, door_gap, point_lamp, cold_spot,
                      trigger, player, ambience, flicker)
from kit import opening, fuse_box, paper_note

SETTINGS = {"ambient": [0.05, 0.05, 0.065], "fogColor": [0.008, 0.008, 0.012], "fogDensity": 0.08}
POWER_LINE = "Güç Altyazısı"


def shell():
    out = room("Kanat Koridoru", -1.2, 1.2, 0, 10, height=2.6, walls=PLASTER_DARK,
               gaps={"E": [door_gap(4.0)]}, skip=("N",))
    out += room("Çamaşırhane", 1.2, 5.5, 2.5, 6.5, height=2.6, skip=("W",), floor=[0.18, 0.18, 0.17])
    out += room("Kazan Dairesi", -3.0, 3.0, 10, 15, height=2.8, gaps={"S": [door_gap(0)]}, walls=STONE, floor=STONE)
    return out


def furniture():
    table = prop("Koridor Masası", "table", [-0.95, 0, 2.2], yaw=90, color=WOOD_DARK, scale=[1.0 / 1.4, 0.8 / 0.785, 0.45 / 0.8],
                 collider=([1.0, 0.8, 0.45], [0, 0.4, 0]))
    mirror = visual("Çamaşırhane Aynası", [5.38, 1.5, 4.5], [0.03, 1.0, 0.7], [0.55, 0.6, 0.62],
                    emission=[0.04, 0.05, 0.05])
    hand = visual("Kanlı El İzi", [5.35, 1.55, 4.4], [0.01, 0.22, 0.16], [0.45, 0.02, 0.02], emission=[0.15, 0.0, 0.0])
    machines = [stripped(box("Çamaşır Makinesi", [4.9, 0.45, 3.0], [0.7, 0.9, 0.7], [0.7, 0.7, 0.68])),
                prop("Çamaşır Makinesi Gövde", "washing_machine", [4.9, 0, 3.0], yaw=270, color=[0.7, 0.7, 0.68],
                     texture="none"),
                stripped(box("Çamaşır Sepeti", [2.0, 0.3, 6.0], [0.6, 0.6, 0.5], [0.4, 0.33, 0.22])),
                prop("Çamaşır Sepeti Gövde", "basket", [2.0, 0, 6.0], yaw=15, color=[0.4, 0.33, 0.22], texture="fabric"),
                prop("Küvet", "bathtub", [5.0, 0, 5.55], yaw=90, color=[0.78, 0.77, 0.72], texture="none",
                     collider=([1.66, 0.62, 0.78], [0, 0.31, 0])),
                visual("Küvet Suyu", [5.0, 0.5, 5.55], [0.54, 0.01, 1.16], [0.04, 0.05, 0.05], emission=[0.01, 0.012, 0.012])]
    boiler = [prop("Kazan", "boiler", [0, 0, 14.3], yaw=180, color=[0.22, 0.2, 0.18], texture="rust", scale=[1.6, 2.2 / 1.6, 1.0],
                   collider=([1.6, 2.2, 1.0], [0, 1.1, 0])),
              stripped(box("Boru 1", [-1.5, 2.4, 12.5], [0.15, 0.15, 5.0], [0.3, 0.28, 0.25])),
              prop("Boru 1 Gövde", "pipe_500", [-1.5, 2.4, 12.5], color=[0.3, 0.28, 0.25], texture="rust", scale=[0.5, 0.5, 1]),
              stripped(box("Eski Sandık", [2.4, 0.35, 13.8], [0.9, 0.7, 0.6], WOOD)),
              prop("Eski Sandık Gövde", "chest", [2.4, 0, 13.8], yaw=180, color=WOOD, scale=[0.9, 0.65 / 0.55, 1]),
              model("Eski Sandık Kapağı", "chest_lid", [2.4, 0.675, 13.8], [0.9 / 1.02, 1, 0.6 / 0.62], WOOD,
                    rotation=[0, 180, 0])]
    return [table, mirror, hand] + machines + boiler


def boxes():
    return [fuse_box("Koridor Sigortası", [1.1, 1.4, 8.0], 270, 3, 5, line=POWER_LINE),
            fuse_box("Çamaşırhane Sigortası", [3.5, 1.4, 6.4], 180, 3, 5, line=POWER_LINE),
            fuse_box("Kazan Sigortası", [-2.9, 1.4, 12.5], 90, 3, 5, line=POWER_LINE)]


def lines():
    return [trigger("Not Yakını Altyazısı", [0, 1, 1.6], [2.2, 2, 0.6], {"type": "AltyazilarZeminTetik1",
                                                                          "Altyazi": "Player"}),
            trigger("Ayna Silinmesi", [1.6, 1, 4.0], [0.6, 2, 1.2], {"type": "DeleteNote", "Note": "Kanlı El İzi"}),
            trigger("Kazan Altyazısı", [0, 1, 10.6], [2.2, 2, 0.6],
                    {"type": "GenelAltyaziTetik", "AltyaziMesajiString": "Sub_Power2"}),
            {"name": POWER_LINE, "parts": [{"type": "AdetliAltyaziTetik", "AltyaziMesajiString": "Sub_Power3",
                                            "GerekliTriggerAdet": 2}]}]


def computer():
    """The laptop on the boiler room desk, the close-up camera with the hands on its keys,
    and the trigger in front of the desk that sits the player down."""
    desk = prop("Bekçi Masası", "table", [2.45, 0, 11.6], yaw=90, color=WOOD_DARK, scale=[1.2 / 1.4, 0.76 / 0.785, 1.0],
                collider=([1.2, 0.76, 0.8], [0, 0.38, 0]))
    laptop = [visual("Dizüstü Gövde", [2.45, 0.775, 11.6], [0.35, 0.02, 0.45], [0.08, 0.08, 0.09]),
              visual("Dizüstü Kapak", [2.64, 0.93, 11.6], [0.02, 0.3, 0.45], [0.06, 0.06, 0.07]),
              visual("Bekleme Işığı", [2.3, 0.79, 11.8], [0.015, 0.01, 0.015], [0.2, 0.6, 0.3],
                     emission=[0.2, 0.9, 0.4])]
    boot = visual("Ekran Açılışı", [2.625, 0.93, 11.6], [0.005, 0.27, 0.41], [0.1, 0.14, 0.22],
                  emission=[0.12, 0.2, 0.35])
    boot["active"] = False
    photos = [visual(f"Fotoğraf {i + 1}", [2.62, 1.0 - 0.13 * (i // 2), 11.5 + 0.2 * (i % 2)], [0.004, 0.1, 0.16],
                     [0.5, 0.48, 0.42], emission=[0.42 - 0.06 * i, 0.4 - 0.06 * i, 0.36 - 0.05 * i])
              for i in range(4)]
    shown = {"name": "Ekran Fotoğrafları", "active": False, "children": photos}
    hands = [visual("Sol El", [-0.13, -0.2, 0.5], [0.08, 0.035, 0.16], [0.62, 0.48, 0.4]),
             visual("Sağ El", [0.13, -0.2, 0.5], [0.08, 0.035, 0.16], [0.62, 0.48, 0.4])]
    camera = {"name": "Bilgisayar Kamerası", "position": [1.8, 1.2, 11.6], "rotation": [28, 90, 0],
              "parts": [{"type": "Camera", "enabled": False, "fieldOfView": 55, "nearPlane": 0.05, "farPlane": 20,
                         "depth": 2, "background": [0, 0, 0]}],
              "children": [{"name": "Klavyedeki Eller", "children": hands}]}
    sit = trigger("Bilgisayar Başı", [1.75, 1, 11.6], [0.7, 2, 1.2],
                  {"type": "BilgisayarTetikler", "camera1": "View", "camera2": "Bilgisayar Kamerası",
                   "Kol": "Kol", "Kol2": "Klavyedeki Eller", "Compt1": "Ekran Açılışı",
                   "Compt2": "Ekran Fotoğrafları", "TotalAnimTime": 25, "AnimTime1": 2, "AnimTime2": 9,
                   "AltyaziZemin": "Player"})
    return [desk] + laptop + [boot, shown, camera, sit]


def lights():
    return [flicker(point_lamp("Koridor Ampulü", [0, 2.3, 3.0], color=(1.0, 0.62, 0.35), intensity=2.2, range_=6.0),
                    (0.08, 0.04, 0.02), frequency=0.5),
            point_lamp("Çamaşırhane Ampulü", [3.3, 2.3, 4.5], color=(0.8, 0.85, 0.9), intensity=1.4, range_=5.0),
            flicker(point_lamp("Kazan Işığı", [0, 1.0, 13.6], color=(1.0, 0.35, 0.1), intensity=2.4, range_=6.0,
                               bulb=False), (0.4, 0.1, 0.03), frequency=0.3),
            cold_spot("Koridor Penceresi", [0, 2.5, 8.5], intensity=1.4, range_=5, angle=45)]


def build():
    entities = opening(5)
    entities += shell() + furniture() + boxes() + lines() + computer() + lights()
    entities += paper_note("Koridor Notu", [-0.95, 0.81, 2.2], 90, "textures/note.png")
    body = player([0, 0, 0.8], 0, pick_up=5)
    body["parts"].append({"type": "AltyazilarZemin"})
    # His sleeve at the edge of the view, which the hands on the keys replace at the laptop.
    body["children"][0]["children"].append(visual("Kol", [0.3, -0.34, 0.5], [0.09, 0.09, 0.36], [0.16, 0.15, 0.17]))
    entities.append(body)
    entities += ambience(extra="sounds/knock.wav")
    return SETTINGS, entities
