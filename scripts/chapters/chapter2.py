# Story chapter 2, "2-Bodrum": the basement under the house, reached through the basement door
# of chapter 1 (the player arrives at "BodrumKapisiYeri", at the foot of the stairs). Three
# things of the family lie in a workbench drawer, a chest and the pantry cupboard; the iron
# door at the far end lets the player out once all three are found.
from geometry import (prop, model, stripped, leaf_mesh, handle_mesh, strip_all, STONE, WOOD, WOOD_DARK, BRASS, box, visual, room, door_gap, plain_door, dresser, wardrobe,
                      chest, held_item, point_lamp, cold_spot, trigger, player, arrival, ambience, ads, splash, pulse, flicker, narration)

SETTINGS = {"ambient": [0.1, 0.1, 0.12], "fogColor": [0.012, 0.014, 0.02], "fogDensity": 0.06}
ITEMS_LINE = "Eşyalar Altyazısı"


def shell():
    out = room("Bodrum", -5, 5, 0, 10, height=2.6, floor=[0.14, 0.14, 0.14], walls=STONE, ceiling=[0.12, 0.12, 0.13],
               gaps={"S": [(0, 1.7, 2.6)], "E": [door_gap(7.5)], "N": [(-2.5, 1.2, 2.3)]})
    out += room("Kiler", 5, 9, 5, 10, height=2.6, floor=[0.14, 0.14, 0.14], walls=STONE, skip=("W",))
    out += room("Bodrum Merdiveni", -0.85, 0.85, -4.2, 0, height=5.0, floor=STONE, walls=STONE, skip=("N",))
    steps = strip_all([box(f"Basamak {i + 1}", [0, 0.12 * (i + 1), -0.35 - 0.33 * i], [1.6, 0.24 * (i + 1), 0.33],
                           WOOD_DARK) for i in range(10)])
    steps.append(prop("Bodrum Merdiveni Basamakları", "stairs_cellar", [0, 0, -0.185], yaw=180, color=WOOD_DARK))
    steps.append(box("Merdiven Sahanlığı", [0, 1.2, -3.85], [1.6, 2.4, 0.5], WOOD_DARK))
    top_door = leaf_mesh("Bodrum Üst Kapısı", [0, 3.5, -4.08], [1.0, 2.2, 0.05], WOOD_DARK)
    steps.append(handle_mesh("Bodrum Üst Kapısı Kolu", [0.38, 3.4, -4.08]))
    spots = [(-2, 4), (2, 4), (-2, 7.5), (2, 7.5)]
    pillars = [stripped(box(f"Direk {i + 1}", [x, 1.3, z], [0.4, 2.6, 0.4], [0.22, 0.22, 0.23])) for i, (x, z) in enumerate(spots)]
    pillars += [prop(f"Direk {i + 1} Taşları", "pillar", [x, 0, z], color=[0.22, 0.22, 0.23], texture="brick")
                for i, (x, z) in enumerate(spots)]
    return out + steps + [top_door] + pillars


def furniture():
    photo = held_item("Aile Fotoğrafı", [0, -0.08, 0], "Tezgah Çekmece 2", ITEMS_LINE,
                      [visual("Aile Fotoğrafı Çerçeve", [0, 0, 0], [0.22, 0.02, 0.16], [0.45, 0.35, 0.2]),
                       visual("Aile Fotoğrafı Resim", [0, 0.012, 0], [0.17, 0.005, 0.12], [0.7, 0.65, 0.55],
                              emission=[0.08, 0.07, 0.05])], size=(0.22, 0.06, 0.16))
    bench = dresser("Tezgah", [-4.62, 0, 3.0], 90, [[], [photo]], width=1.2, depth=0.55, color=[0.26, 0.2, 0.15])
    bear = held_item("Oyuncak Ayı", [0, 0.2, 0], "Sandık Kapağı", ITEMS_LINE,
                     [visual("Oyuncak Ayı Gövde", [0, 0, 0], [0.18, 0.22, 0.14], [0.45, 0.3, 0.18], shape="sphere"),
                      visual("Oyuncak Ayı Baş", [0, 0.16, 0], [0.13, 0.13, 0.13], [0.45, 0.3, 0.18], shape="sphere")],
                     size=(0.2, 0.3, 0.16))
    box_chest = chest("Sandık", [4.3, 0, 2.6], 270, [bear])
    necklace = held_item("Gümüş Kolye", [0, 1.08, 0], "Eski Dolap Kapak", ITEMS_LINE,
                         [visual("Gümüş Kolye Zincir", [0, 0, 0], [0.16, 0.02, 0.16], [0.75, 0.75, 0.8],
                                 emission=[0.1, 0.1, 0.12], shape="cylinder")], size=(0.18, 0.06, 0.18))
    cupboard = wardrobe("Eski Dolap", [8.62, 0, 8.2], 270, [necklace], width=0.9, depth=0.5, height=1.9, single=True)
    crate = [stripped(box("Kasa", [-3.8, 0.3, 8.6], [0.8, 0.6, 0.6], WOOD)),
             prop("Kasa Gövde", "crate", [-3.8, 0, 8.6], color=WOOD, scale=[0.8, 0.6, 0.6])]
    candles = [visual(f"Bodrum Mumu {i + 1}", [-3.8 + dx, 0.68, 8.6 + dz], [0.05, 0.16, 0.05], [0.9, 0.88, 0.8],
                      emission=[0.3, 0.2, 0.1], shape="cylinder") for i, (dx, dz) in enumerate([(-0.2, 0), (0.05, 0.1), (0.22, -0.08)])]
    flames = [visual(f"Bodrum Mumu Alevi {i + 1}", [-3.8 + dx, 0.79, 8.6 + dz], [0.03, 0.05, 0.03], [1, 0.7, 0.3],
                     emission=[2.0, 1.1, 0.3], shape="sphere") for i, (dx, dz) in enumerate([(-0.2, 0), (0.05, 0.1), (0.22, -0.08)])]
    shelves = [box("Raf", [0, 1.0, 9.7], [2.4, 2.0, 0.4], WOOD_DARK)]
    shelves = strip_all(shelves) + [
        prop(f"Raf {side}{suffix}", kind, [x, 0, 9.7], yaw=180, color=color, scale=[1.2, 1, 1], texture=texture)
        for side, x in (("Sol", -0.6), ("Sağ", 0.6))
        for kind, suffix, color, texture in (("bookcase", "", WOOD_DARK, None),
                                             ("books", " Eşyaları", [0.3, 0.22, 0.16], "fabric"))] + [prop("Kazan", "boiler", [3.6, 0, 8.9], yaw=180, color=[0.2, 0.18, 0.16], texture="rust",
                                                   collider=([1.0, 1.6, 1.0], [0, 0.8, 0]))]
    mattress = [stripped(box("Eski Şilte", [-3.6, 0.1, 6.2], [1.8, 0.2, 0.9], [0.3, 0.28, 0.22])),
                prop("Eski Şilte Gövde", "mattress", [-3.6, 0, 6.2], yaw=4, color=[0.3, 0.28, 0.22], texture="fabric")]
    return bench + [box_chest, cupboard] + crate + mattress + candles + flames + shelves


def exit_gate():
    gate = {"name": "Çıkış Kapısı", "tag": "KacısKapıları", "position": [-2.5, 0, 10],
            "parts": [{"type": "CollisionShape", "center": [0, 1.15, 0], "size": [1.2, 2.3, 0.14]},
                      {"type": "AudioSource", "spatial": True},
                      {"type": "KacısBolumleriKapı", "GerekliObjeSayisi": 3, "HataMesajiString": "EksikNesne_Note",
                       "sesler": ["sounds/gate_success.wav", "sounds/gate_refuse.wav"],
                       "ToplanicakObjeArayüzGoster": 1, "LevelSelectButtonIndex": 3, "SplashScreen": "SplashScreen",
                       "AltyaziKapat": ITEMS_LINE}],
            "children": [model("Çıkış Kapısı Sac", "metal_door", [0, 1.15, 0], [1, 1, 1], [0.2, 0.21, 0.23], texture="rust"),
                         visual("Çıkış Kapısı Sürgü", [0.35, 1.1, -0.07], [0.3, 0.08, 0.04], [0.35, 0.3, 0.25])]}
    warning = visual("Çıkış Lambası", [-2.5, 2.42, 9.82], [0.18, 0.1, 0.08], [0.6, 0.05, 0.05], emission=[1.6, 0.1, 0.05])
    return [gate, warning]


def lights():
    return [pulse(point_lamp("Mum Işığı", [-3.8, 1.0, 8.4], color=(1.0, 0.55, 0.25), intensity=3.2, range_=5.0, bulb=False),
                  (0.6, 0.28, 0.1), rate=0.9),
            point_lamp("Tezgah Ampulü", [-3.9, 2.1, 3.0], color=(1.0, 0.75, 0.45), intensity=3.2, range_=5.5, hanging=0.3),
            cold_spot("Izgara Işığı", [1.0, 2.55, 5.5], intensity=3.4, range_=7, angle=55),
            point_lamp("Çıkış Işığı", [-2.5, 2.2, 9.4], color=(1.0, 0.12, 0.08), intensity=2.4, range_=4.0, bulb=False),
            flicker(point_lamp("Kiler Lambası", [7.0, 2.3, 7.5], color=(0.9, 0.7, 0.5), intensity=2.2, range_=4.5,
                               hanging=0.2), (0.15, 0.1, 0.07), frequency=1.2),
            point_lamp("Merdiven Işığı", [0, 4.6, -3.4], color=(0.8, 0.6, 0.4), intensity=1.2, range_=3.5, bulb=False)]


def subtitles():
    return [trigger("Varış Altyazısı", [0, 1, 6.2], [3.4, 2, 0.8], {"type": "GecikmeliAltyazi", "TriggerNote": "Sub_Basement1"}),
            trigger("Orta Altyazı", [0, 1, 4.5], [3.4, 2, 0.8], {"type": "GenelAltyaziTetik", "AltyaziMesajiString": "Sub_Basement2"}),
            trigger("Mum Altyazısı", [-3.0, 1, 7.6], [2.0, 2, 1.6],
                    {"type": "DelayliAltyaziTetik", "TriggerNote1": "Sub_Basement3", "TriggerNote2": "Sub_Basement4"}),
            # The basement's own narration: three lines the player walks into (AltyazilarBodrum on the player).
            # Not at the arrival point: an entry in the scene's first physics step comes before the
            # trigger has found the player's narration.
            trigger("Bodrum Anlatımı 1", [0, 1, 2.6], [3.4, 2, 0.8], {"type": "AltyazilarBodrumTetikleri", "AltyaziIndex": 0}),
            trigger("Bodrum Anlatımı 2", [-2.5, 1, 9.0], [1.6, 2, 0.8], {"type": "AltyazilarBodrumTetikleri", "AltyaziIndex": 1}),
            trigger("Bodrum Anlatımı 3", [6.6, 1, 7.8], [1.6, 2, 2.4], {"type": "AltyazilarBodrumTetikleri", "AltyaziIndex": 2}),
            {"name": ITEMS_LINE, "parts": [{"type": "AdetliAltyaziTetik", "AltyaziMesajiString": "Subtitle21",
                                            "GerekliTriggerAdet": 3}]}]


def build():
    # The panels first: the gate finds the counter text when it loads.
    entities = [ads(), {"template": "chapter-hud"}, {"template": "pause-menu"}, splash("SplashScreen", 3)]
    entities += shell() + furniture() + exit_gate() + lights() + subtitles()
    entities.append(plain_door("Kiler Kapısı", [5, 0, 7.5], 270))
    entities += [arrival("BodrumKapisiYeri", [0, 0, 0.8]), arrival("UstKatKapisiYeri", [0, 2.4, -3.6])]
    body = player([0, 0, 0.8], 0, pick_up=0, start_position=True, steps="stone")
    body["parts"].append({"type": "AltyazilarBodrum"})
    entities.append(body)
    # Arriving down the stairs from the house records the chapter, so quitting here keeps it.
    entities.append({"name": "Bölüm Kaydı", "parts": [{"type": "CurrentLevelControlUnit", "NextCurrentLevelIndex": 2}]})
    entities += ambience(extra="sounds/heartbeat.wav") + [narration()]
    return SETTINGS, entities
