# Escape chapter 1, "21-Kacis": a cellar with a hatch in its ceiling. A battery, a fuse and a
# crowbar lie about; with all three the ladder lets the player up through the hatch, whose
# daylight comes on three seconds before the way on to the factory.
from geometry import (prop, model, stripped, chapter_message, STONE, WOOD, WOOD_DARK, BRASS, box, visual, room, point_lamp, cold_spot, trigger, player,
                      ambience, ads, splash)

SETTINGS = {"ambient": [0.06, 0.062, 0.07], "fogColor": [0.01, 0.012, 0.012], "fogDensity": 0.07}
FOUND_LINE = "Kaçış Altyazısı"


def cellar():
    out = room("Mahzen", -4, 4, 0, 8, height=2.5, floor=[0.15, 0.14, 0.13], walls=STONE, ceiling=[0.12, 0.11, 0.1])
    # Two bookcases before the collision box "Raf Sol", their fourth shelf under the fuse.
    cases = [prop(f"Raf Sol {k + 1}{suffix}", kind, [-3.6, 0, 4.0 + dz], yaw=90, color=color, texture=texture,
                  scale=[1.25, 0.96, 1.25])
             for k, dz in enumerate((-0.625, 0.625))
             for kind, suffix, color, texture in (("bookcase", "", WOOD_DARK, None),
                                                  ("books", " Kitapları", [0.3, 0.2, 0.16], "fabric"))]
    return out + cases + [stripped(box("Raf Sol", [-3.7, 1.0, 4.0], [0.5, 2.0, 2.5], WOOD_DARK)),
                  stripped(box("Fıçı 1", [3.4, 0.45, 1.0], [0.7, 0.9, 0.7], [0.3, 0.2, 0.12], shape="cylinder")),
                  stripped(box("Fıçı 2", [3.4, 0.45, 2.0], [0.7, 0.9, 0.7], [0.3, 0.2, 0.12], shape="cylinder")),
                  prop("Fıçı 1 Gövde", "barrel", [3.4, 0, 1.0], color=[0.3, 0.2, 0.12], texture="wood", scale=[0.7, 0.9, 0.7]),
                  prop("Fıçı 2 Gövde", "barrel", [3.4, 0, 2.0], yaw=40, color=[0.3, 0.2, 0.12], texture="wood",
                       scale=[0.7, 0.9, 0.7]),
                  prop("Masa", "table", [2.8, 0, 5.5], color=WOOD, scale=[1.2 / 1.4, 0.8 / 0.785, 1],
                       collider=([1.2, 0.8, 0.8], [0, 0.4, 0])),
                  stripped(box("Kasa", [-2.0, 0.3, 7.2], [0.8, 0.6, 0.7], WOOD)),
                  prop("Kasa Gövde", "crate", [-2.0, 0, 7.2], color=WOOD, scale=[0.8, 0.6, 0.7])]


def item(name, pos, model, size):
    return {"name": name, "tag": "ToplanabilenNesne", "position": list(pos),
            "parts": [{"type": "CollisionShape", "size": list(size)},
                      {"type": "AudioSource", "clip": "sounds/item_pickup.wav"},
                      {"type": "ToplanabilenNesnelerBabasız", "OutlineAcilacakMi": True, "AdetliOutline": "Çıkış Sayacı",
                       "AltyaziVarMi": True, "AdetliAltyazi": FOUND_LINE}],
            "children": model}


def items():
    return [item("Pil", [2.6, 0.86, 5.4], [visual("Pil Gövde", [0, 0, 0], [0.08, 0.14, 0.08], [0.2, 0.5, 0.25],
                                                    emission=[0.05, 0.2, 0.08], shape="cylinder")], (0.12, 0.16, 0.12)),
            item("Sigorta", [-3.35, 1.2, 4.3], [visual("Sigorta Gövde", [0, 0, 0], [0.1, 0.06, 0.16], [0.7, 0.6, 0.3],
                                                         emission=[0.2, 0.15, 0.05])], (0.14, 0.1, 0.2)),
            item("Levye", [-2.0, 0.64, 7.1], [visual("Levye Gövde", [0, 0, 0], [0.6, 0.04, 0.04], [0.45, 0.1, 0.08],
                                                      emission=[0.15, 0.02, 0.02])], (0.62, 0.08, 0.1))]


def hatch():
    ladder = {"name": "Merdiven", "tag": "KacısObjeleri", "position": [0, 0, 4.0],
              "parts": [{"type": "CollisionShape", "center": [0, 1.25, 0], "size": [0.7, 2.5, 0.2]},
                        {"type": "OutlineHighlight", "color": [0.95, 0.85, 0.5, 1]},
                        {"type": "KacisBolumleriItemGecme", "GerekliObjeSayisi": 3, "HataMesajiString": "Sub_Escape2",
                         "LevelSelectButtonIndex": 2, "SplashScreen": "SplashScreen", "GecikmeVarMi": True,
                         "GecikmeAcilacakObject": "Kapak Işığı"}],
              "children": [model("Merdiven Gövde", "ladder", [0, 0, 0], [1, 1, 1], WOOD)]}
    lid = model("Kapak", "chest_lid", [0, 2.5, 4.3], [0.9 / 1.02, 0.06 / 0.05, 0.9 / 0.62], WOOD_DARK)
    daylight = {"name": "Kapak Işığı", "active": False, "position": [0, 2.45, 4.3],
                "parts": [{"type": "Light", "kind": "point", "color": [0.95, 0.95, 1.0], "intensity": 4.0, "range": 6}],
                "children": [visual("Kapak Aralığı", [0, 0.03, 0], [0.8, 0.01, 0.8], [1, 1, 1], emission=[2, 2, 2])]}
    counter = {"name": "Çıkış Sayacı", "parts": [{"type": "AdetliOutlineEffect", "OutlineEffectObject": "Merdiven",
                                                  "IstenenAdet": 3}]}
    return [ladder, lid, daylight, counter, box("Kapak Kilidi", [0.35, 2.42, 4.3], [0.12, 0.1, 0.12], BRASS)]


def lights():
    return [point_lamp("Mahzen Ampulü", [0, 2.1, 2.0], color=(1.0, 0.72, 0.45), intensity=3.2, range_=6.0, hanging=0.3),
            point_lamp("Fener", [2.8, 1.0, 5.6], color=(1.0, 0.55, 0.25), intensity=2.5, range_=4.0, bulb=False),
            cold_spot("Kapak Sızıntısı", [0, 2.45, 4.3], intensity=2.2, range_=4, angle=30)]


def subtitles():
    return [trigger("Kaçış Başlangıcı", [0, 1, 1.0], [3, 2, 1.4], {"type": "GecikmeliAltyazi", "TriggerNote": "Sub_Escape1"}),
            trigger("Ayak Sesleri", [0, 1, 6.5], [3, 2, 1.0], {"type": "GenelAltyaziTetik", "AltyaziMesajiString": "Sub_Escape3"}),
            {"name": FOUND_LINE, "parts": [{"type": "AdetliAltyaziTetik", "AltyaziMesajiString": "Sub_Escape4",
                                            "GerekliTriggerAdet": 3}]}]


def build():
    entities = [ads(), {"template": "chapter-hud"}, {"template": "pause-menu"}, chapter_message(), splash("SplashScreen", 22)]
    entities += cellar() + items() + hatch() + lights() + subtitles()
    entities.append(player([0, 0, 1.0], 0, pick_up=1))
    entities += ambience()
    return SETTINGS, entities
