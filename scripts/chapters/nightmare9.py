# Nightmare chapter 9, "19-DigerBaba": the family's house in the dream, with someone else
# living the father's life. The living-room portrait shows the family; each time the father
# steps back into the room, the man in it is not him (ArabaSilTrigger swaps the two pictures).
# The other father stands at the end of the hall and watches him wherever he goes
# (PlayerHareketIzleme); once he has seen the kitchen he follows at a distance
# (PlayerFollowTetik, FollowPlayer) and screams once when looked in the face. Three things of
# the real family are hidden in the house's drawers and cupboards (ToplanabilenNesneler,
# counted 0/3); with all three the front door lets the father out: chapter 10.
from geometry import (model, figure_mesh, PLASTER, PLASTER_DARK, WOOD_DARK, visual, room, door_gap, dresser, wardrobe, point_lamp,
                      cold_spot, trigger, player, held_item, ambience, flicker)
from kit import opening, exit_door

SETTINGS = {"ambient": [0.06, 0.055, 0.07], "fogColor": [0.02, 0.015, 0.025], "fogDensity": 0.07}
FOUND_LINE = "Aile Altyazısı"
FATHER = [0.3, 0.3, 0.35]


def shell():
    out = room("Rüya Holü", -1.5, 1.5, 0, 12, gaps={"W": [door_gap(3)], "E": [door_gap(8)]}, walls=PLASTER)
    out += room("Rüya Salonu", -7, -1.5, 0, 6, skip=("E",), walls=PLASTER_DARK)
    out += room("Rüya Mutfağı", 1.5, 7, 5, 11, skip=("W",), floor=[0.16, 0.16, 0.15])
    return out


def portrait():
    def picture(name, face_color):
        return {"name": name, "position": [-4.2, 1.7, 5.88],
                "children": [model(f"{name} Çerçeve", "picture_frame", [0, 0, 0], [1.2, 0.9, 1.0], WOOD_DARK,
                                   rotation=[0, 180, 0]),
                             visual(f"{name} Karımız", [-0.3, -0.05, -0.03], [0.2, 0.45, 0.01], [0.75, 0.65, 0.6]),
                             visual(f"{name} Kızımız", [0.0, -0.15, -0.03], [0.15, 0.3, 0.01], [0.8, 0.7, 0.65]),
                             visual(f"{name} Baba", [0.3, -0.02, -0.03], [0.22, 0.5, 0.01], face_color)]}
    return [picture("Aile Portresi", [0.6, 0.5, 0.45]), picture("Diğer Portre", [0.1, 0.1, 0.12]),
            trigger("Salon Eşiği", [-2.3, 1, 3], [0.8, 2, 1.2],
                    {"type": "ArabaSilTrigger", "pickup": "Aile Portresi", "pickup1": "Diğer Portre"})]


def other_father():
    watcher = {"name": "Diğer Baba", "position": [0, 0.9, 11.3],
               "parts": [{"type": "PlayerHareketIzleme", "Player": "Player"}],
               "children": [figure_mesh("Diğer Baba Beden", "man", [0, -0.9, 0], 1.8, FATHER, motion="FigureWalker",
                                        head=[visual("Diğer Baba Yüz", [0, 0.65, -0.17], [0.2, 0.25, 0.02],
                                                     [0.55, 0.5, 0.45])])]}
    follower = {"name": "Takip Eden Baba", "active": False, "position": [4, 0.9, 10.5],
                "parts": [{"type": "AudioSource", "clip": "sounds/scream.wav", "enabled": False, "playOnLoad": True},
                          {"type": "Animator", "enabled": False, "states": [{"name": "Scream", "clip": "scream"}],
                           "clips": [{"name": "scream", "length": 0.6, "animatesScale": True,
                                      "keys": [{"time": 0, "scale": [1, 1, 1]}, {"time": 0.6, "scale": [1.1, 1.25, 1.1]}]}]},
                          {"type": "FollowPlayer", "SeekRange": 9, "Player": "Player", "Speed": 0.02,
                           "FollowDistance": 2.2}],
                "children": [figure_mesh("Takip Eden Baba Beden", "man", [0, -0.9, 0], 1.8, FATHER, motion="FigureWalker",
                                         head=[visual("Takip Eden Baba Yüz", [0, 0.65, -0.17], [0.2, 0.25, 0.02],
                                                      [0.1, 0.1, 0.1])])]}
    bring = trigger("Mutfak Eşiği", [2.3, 1, 8], [0.8, 2, 1.2],
                    {"type": "PlayerFollowTetik", "TakipEdenObje": "Takip Eden Baba"})
    return [watcher, follower, bring]


def finds():
    locket = held_item("Madalyon", [0, -0.08, 0], "Salon Komodini Çekmece 1", FOUND_LINE,
                       [visual("Madalyon Gövde", [0, 0, 0], [0.1, 0.02, 0.1], [0.8, 0.65, 0.3], emission=[0.2, 0.15, 0.05],
                               shape="cylinder")], size=(0.14, 0.06, 0.14))
    drawing = held_item("Kızın Resmi", [0, -0.08, 0], "Mutfak Dolabı Çekmece 2", FOUND_LINE,
                        [visual("Kızın Resmi Kağıt", [0, 0, 0], [0.22, 0.01, 0.16], [0.9, 0.88, 0.8],
                                emission=[0.1, 0.1, 0.08])], size=(0.22, 0.06, 0.16))
    ring = held_item("Yüzük", [0, 1.08, 0], "Hol Dolabı Kapak", FOUND_LINE,
                     [visual("Yüzük Gövde", [0, 0, 0], [0.06, 0.02, 0.06], [0.9, 0.8, 0.4], emission=[0.3, 0.25, 0.1],
                             shape="cylinder")], size=(0.12, 0.06, 0.12))
    out = dresser("Salon Komodini", [-6.62, 0, 2.5], 90, [[locket]], width=0.9, depth=0.5)
    out += dresser("Mutfak Dolabı", [6.62, 0, 8.0], 270, [[], [drawing]], width=1.0, depth=0.55)
    out.append(wardrobe("Hol Dolabı", [1.18, 0, 10.8], 270, [ring], width=0.9, depth=0.5, height=1.9, single=True))
    out.append({"name": FOUND_LINE, "parts": [{"type": "AdetliAltyaziTetik", "AltyaziMesajiString": "Sub_Other3",
                                              "GerekliTriggerAdet": 3}]})
    return out


def build():
    entities = opening(20)
    entities += shell() + portrait() + other_father() + finds()
    entities.append(exit_door("Ön Kapı", [0, 0, 0.1], 3, 10, yaw=180, refusal="Sub_Other1", color=(0.22, 0.15, 0.1),
                              closes_line=FOUND_LINE))
    entities += [trigger("Hol Altyazısı", [0, 1, 2.0], [2.6, 2, 0.6], {"type": "GecikmeliAltyazi", "TriggerNote": "Sub_Other2"}),
                 flicker(point_lamp("Rüya Hol Lambası", [0, 2.55, 6], intensity=2.6, range_=8), (0.2, 0.1, 0.05)),
                 point_lamp("Rüya Salon Lambası", [-4.2, 2.5, 3], color=(1.0, 0.6, 0.4), intensity=1.8, range_=6),
                 point_lamp("Rüya Mutfak Lambası", [4.2, 2.5, 8], color=(0.8, 0.85, 0.9), intensity=1.6, range_=6),
                 cold_spot("Rüya Penceresi", [0, 2.8, 1.0], intensity=1.0, range_=5, angle=45)]
    entities.append(player([0, 0, 1.2], 0, pick_up=0))
    entities += ambience(extra="sounds/whisper.wav")
    return SETTINGS, entities
