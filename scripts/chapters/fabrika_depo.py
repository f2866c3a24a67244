# The factory's storeroom, "22-FabrikaDepo" (build index 32, outside the chapter ranges, so
# nothing here records progress): a side room off the factory floor. Two spare parts lie on
# the shelves (ToplanaBilenNesnelerBabasizV2, pick-up ray TipIndex 7); finding both lights the
# outline of the way back and brings a counted line. The threshold in front of that door
# (Fabrika1eDonus) marks the return, so the factory puts the player at "DonusBaslangic".
from geometry import (prop, stripped, WOOD, WOOD_DARK, box, visual, room, passage_door, point_lamp, trigger, player, ambience, ads,
                      splash, dark_overlay, flicker)

SETTINGS = {"ambient": [0.05, 0.05, 0.055], "fogColor": [0.01, 0.01, 0.012], "fogDensity": 0.09}
FACTORY_INDEX = 22
FOUND_LINE = "Depo Sayacı Altyazısı"
STEEL = [0.28, 0.29, 0.31]


def shell():
    out = room("Depo", -3, 3, 0, 8, height=3.0, floor=[0.18, 0.18, 0.17], walls=[0.22, 0.21, 0.2],
               ceiling=[0.1, 0.1, 0.1], gaps={"S": [(2.0, 1.1, 2.25)]})
    shelves = []
    for i, x in enumerate([-2.6, 2.6]):
        shelves.append(prop(f"Raf {i + 1}", "rack", [x, 0, 4.5], color=STEEL, texture="rust",
                            collider=([0.6, 2.2, 4.0], [0, 1.1, 0])))
    shelves += [stripped(box("Kasa Yığını", [-1.0, 0.4, 7.2], [1.6, 0.8, 0.9], WOOD)),
                stripped(box("Kasa Yığını Üst", [-1.2, 1.0, 7.2], [1.0, 0.5, 0.8], WOOD_DARK)),
                prop("Kasa Yığını 1", "crate", [-1.4, 0, 7.2], color=WOOD, scale=[0.8, 0.8, 0.9]),
                prop("Kasa Yığını 2", "crate", [-0.6, 0, 7.2], yaw=180, color=WOOD, scale=[0.8, 0.8, 0.9]),
                prop("Kasa Yığını 3", "crate", [-1.2, 0.8, 7.2], color=WOOD_DARK, scale=[1.0, 0.45, 0.8]),
                visual("Çamur İzleri", [0.2, 0.005, 4], [0.5, 0.01, 6], [0.1, 0.07, 0.05])]
    return out + shelves


def part(name, pos, model, size):
    return {"name": name, "tag": "ToplanabilenNesne", "position": list(pos),
            "parts": [{"type": "CollisionShape", "size": list(size)},
                      {"type": "AudioSource", "clip": "sounds/item_pickup.wav"},
                      {"type": "ToplanaBilenNesnelerBabasizV2", "OutlineAcilacakMi": True, "AdetliOutline": "Depo Sayacı",
                       "AltyaziVarMi": True, "AdetliAltyazi": FOUND_LINE}],
            "children": model}


def parts():
    return [part("Dişli Çark", [-2.2, 1.45, 3.5],
                 [visual("Dişli Çark Gövde", [0, 0, 0], [0.25, 0.05, 0.25], [0.5, 0.45, 0.35], emission=[0.15, 0.12, 0.05],
                         shape="cylinder")], (0.3, 0.1, 0.3)),
            part("Yağ Tenekesi", [2.2, 0.75, 5.5],
                 [visual("Yağ Tenekesi Gövde", [0, 0, 0], [0.2, 0.3, 0.2], [0.5, 0.2, 0.1], emission=[0.15, 0.05, 0.02],
                         shape="cylinder")], (0.24, 0.34, 0.24)),
            {"name": "Depo Sayacı", "parts": [{"type": "AdetliOutlineEffect", "OutlineEffectObject": "Fabrika Kapısı",
                                               "IstenenAdet": 2}]},
            {"name": FOUND_LINE, "parts": [{"type": "AdetliAltyaziTetik", "AltyaziMesajiString": "Subtitle13",
                                            "GerekliTriggerAdet": 2}]}]


def way_back():
    door = passage_door("Fabrika Kapısı", [2.0, 0, 0], 0, "", 0, "Geçiş Perdesi", "SplashScreen", color=[0.24, 0.2, 0.16])
    door["children"][0]["parts"].append({"type": "OutlineHighlight", "color": [0.9, 0.85, 0.55, 1]})
    threshold = trigger("Dönüş Eşiği", [2.0, 1, 0.75], [1.2, 2, 0.7], {"type": "Fabrika1eDonus"})
    return [door, threshold]


def build():
    entities = [ads(), {"template": "chapter-hud"}, {"template": "pause-menu"}, splash("SplashScreen", FACTORY_INDEX),
                dark_overlay("Geçiş Perdesi")]
    entities += shell() + parts() + way_back()
    entities += [flicker(point_lamp("Depo Lambası", [0, 2.6, 4.0], color=(1.0, 0.75, 0.45), intensity=2.8, range_=7.5,
                                    hanging=0.3), (0.2, 0.12, 0.06), frequency=1.1)]
    entities.append(player([-1.0, 0, 1.4], 0, pick_up=7))
    entities += ambience(clip="sounds/machines_loop.wav", volume=0.3, extra="sounds/whisper.wav")
    return SETTINGS, entities
