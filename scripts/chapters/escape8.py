# Escape chapter 8, "28-Sapel": a chapel in the woods beyond the tunnels, the last place with a
# bell. The bell rope is tied up out of reach; its pull hangs in the vestry chest
# (ToplanabilenNesneler, counted 0/1 by the rope). Halfway up the aisle Hilde leaps out of
# the confessional: twelve taps in five seconds throw her off (QuickEvent), too few and the
# fail panel. The altar candles can be lit with a tap (İsiklar, IsıklarinAcılmasi). With the
# pull fixed, ringing the bell opens the way on (chapter 9).
from geometry import (prop, stripped, WOOD, WOOD_DARK, STONE, box, visual, room, chest, point_lamp, cold_spot, trigger, held_item,
                      ambience, pulse)
from family1 import the_player, scene_camera, figure, staged, moving, shake, struggling, struggle_hint, hint_fields, leaving
from kit import opening, exit_door

SETTINGS = {"ambient": [0.065, 0.065, 0.085], "fogColor": [0.012, 0.012, 0.018], "fogDensity": 0.07}


def nave():
    out = room("Şapel", -3.5, 3.5, 0, 16, height=5.0, walls=[0.3, 0.29, 0.27], floor=STONE,
               gaps={"E": [(12.5, 1.0, 2.2)]})
    out += room("Giyinme Odası", 3.5, 6.5, 11, 14, height=2.6, skip=("W",), walls=[0.25, 0.22, 0.2])
    out += [stripped(box(f"Sıra {i + 1} {'Sol' if side < 0 else 'Sağ'}", [side * 1.9, 0.4, 2 + 1.6 * i], [2.0, 0.8, 0.5],
                         WOOD_DARK))
            for i in range(5) for side in (-1, 1)]
    out += [prop(f"Sıra {i + 1} {'Sol' if side < 0 else 'Sağ'} Gövde", "pew", [side * 1.9, 0, 2 + 1.6 * i], color=WOOD_DARK)
            for i in range(5) for side in (-1, 1)]
    out += [stripped(box("Sunak", [0, 0.55, 14.6], [2.4, 1.1, 0.9], [0.6, 0.58, 0.55])),
            prop("Sunak Gövde", "altar", [0, 0, 14.6], yaw=180, color=[0.6, 0.58, 0.55], texture="concrete"),
            stripped(box("Günah Çıkarma Hücresi", [-3.0, 1.2, 9.5], [1.0, 2.4, 1.6], WOOD)),
            prop("Günah Çıkarma Hücresi Gövde", "confessional", [-3.0, 0, 9.5], yaw=90, color=WOOD),
            visual("Vitray", [0, 3.4, 15.9], [2.0, 2.6, 0.05], [0.5, 0.1, 0.1], emission=[0.4, 0.08, 0.06])]
    return out


def candles():
    flames = []
    for i, x in enumerate((-0.8, 0, 0.8)):
        flame = point_lamp(f"Mum Alevi {i + 1}", [x, 1.45, 14.6], color=(1.0, 0.7, 0.35), intensity=1.2, range_=4,
                           bulb=False)
        flame["active"] = False
        flame["children"] = [visual(f"Mum Alevi {i + 1} Işığı", [0, 0, 0], [0.04, 0.07, 0.04], [1, 0.8, 0.4],
                                    emission=[2, 1.3, 0.4], shape="sphere")]
        flames.append(flame)
    sticks = [visual(f"Mum {i + 1}", [x, 1.25, 14.6], [0.06, 0.3, 0.06], [0.9, 0.88, 0.8], shape="cylinder")
              for i, x in enumerate((-0.8, 0, 0.8))]
    lighter = {"name": "Sunak Mumları", "tag": "İsiklar", "position": [0, 1.25, 14.6],
               "parts": [{"type": "CollisionShape", "size": [2.0, 0.4, 0.3]},
                         {"type": "AudioSource", "clip": "sounds/light_switch.wav"},
                         {"type": "IsıklarinAcılmasi", "Lights": [f["name"] for f in flames]}]}
    return flames + sticks + [lighter]


def ambush():
    # Over the pews, a couple of metres back: the two side on before the confessional, in the
    # left third of the view, where the struggle's hint in the middle leaves them clear.
    cam = scene_camera("Saldırı Kamerası", [-2.3, 1.7, 7.15], [10, 51, 0])
    struggle = staged("Boğuşma", cam, struggling("Boğuşma Hilde", [-0.35, 0, 0], "Boğuşma Baba", [0.35, 0, 0]),
                      shake("struggle", 0.4, 0.06, [-1.4, 0, 9.5]), at=(-1.4, 0, 9.5))
    escape = staged("Kurtulma", dict(cam, name="Kurtulma Kamerası"), [leaving("Kurtulma Hilde", [-1.4, 0, 9.5], [-3.0, 0, 9.5])],
                    moving("escape", 2.0, [-1.4, 0, 9.5], [-3.0, 0, 9.5]), at=(-1.4, 0, 9.5))
    death = staged("Ölme", dict(cam, name="Ölme Kamerası"),
                   [figure("Ölme Hilde", [0, 0, 0]), figure("Ölme Baba", [0.5, 0, 0], height=0.4, color=(0.3, 0.25, 0.22))],
                   moving("death", 2.5, [-1.4, 0, 9.5], [-1.2, 0, 9.7]), at=(-1.4, 0, 9.5))
    sound = {"name": "Boğuşma Sesi", "parts": [{"type": "AudioSource", "clip": "sounds/scream.wav", "enabled": False,
                                               "playOnLoad": True}]}
    event = trigger("Hücre Önü", [0, 1, 9.5], [2.0, 2, 0.8],
                    {"type": "QuickEvent", "BogusmaItem": "Boğuşma", "BogusmaAnim": "Boğuşma Sahne",
                     "KurtulmaItem": "Kurtulma", "KurtulmaAnim": "Kurtulma Sahne", "OlmeItem": "Ölme",
                     "OlmeAnim": "Ölme Sahne", "player": "Player", "audio": "Boğuşma Sesi", "DeadPanel": "DeadPanel",
                     "SettingButton": "SettingsButton", "CallAds": "Ads", "Controls": "Controls",
                     **hint_fields("Boğuşma İpucu")})
    return [struggle, escape, death, sound, event, struggle_hint("Boğuşma İpucu")]


def bell():
    pull = held_item("Çan Kolu", [0, 0.15, 0], "Giyinme Sandığı Kapağı", None,
                     [visual("Çan Kolu Tahta", [0, 0, 0], [0.3, 0.06, 0.06], WOOD)], size=(0.32, 0.1, 0.1))
    pull["parts"][2]["AltyaziVarMi"] = False
    del pull["parts"][2]["AdetliAltyazi"]
    rope = exit_door("Çan İpi", [2.6, 0, 15.2], 1, 9, size=(0.3, 2.6), color=(0.5, 0.4, 0.25), refusal="Sub_Chapel1", panelled=False)
    rope["parts"][2]["sesler"] = ["sounds/thunder.wav", "sounds/gate_refuse.wav"]
    return [chest("Giyinme Sandığı", [5.9, 0, 12.5], 270, [pull], size=(0.9, 0.5, 0.5)), rope]


def build():
    entities = opening(29, fail="Fail_Caught", camera="Main Camera")
    entities += nave() + candles() + ambush() + bell()
    entities += [trigger("Şapel Altyazısı", [0, 1, 1.4], [3, 2, 0.6], {"type": "GecikmeliAltyazi", "TriggerNote": "Sub_Chapel2"}),
                 trigger("Giyinme Altyazısı", [4.2, 1, 12.5], [0.6, 2, 1.0],
                         {"type": "GenelAltyaziTetik", "AltyaziMesajiString": "Sub_Chapel3"}),
                 pulse(point_lamp("Vitray Işığı", [0, 3.5, 15.2], color=(0.9, 0.2, 0.15), intensity=2.0, range_=9,
                                  bulb=False), (0.3, 0.05, 0.04), rate=0.3),
                 point_lamp("Giriş Lambası", [0, 3.0, 2], color=(1.0, 0.7, 0.45), intensity=1.6, range_=8),
                 # a votive candle by the confessional, where she waits
                 point_lamp("Hücre Mumu", [-2.2, 0.9, 8.3], color=(1.0, 0.62, 0.35), intensity=2.2, range_=5, bulb=False),
                 cold_spot("Ay Işığı", [0, 4.8, 8], intensity=2.0, range_=9, angle=75)]
    p = the_player()
    p["position"] = [0, 0.9, 0.8]
    p["children"][0]["parts"].append({"type": "ItemToplama", "TipIndex": 0})
    entities.append(p)
    entities += ambience(extra="sounds/whisper.wav")
    return SETTINGS, entities
