# Story chapter 1, "1-Ev": the house at night. A hall with the living room and the kitchen on
# the left, the stairs and the bedroom on the right and the basement door at its end. The key
# to downstairs lies in a bedroom drawer; the basement door only gives way in a later load of
# the house, after the night upstairs (the stairs door loads the house again and the player
# comes back down at "UstKatKapisiYeri").
from geometry import (chapter_message, mesh, prop, cabinet, stripped, model, leaf_mesh, handle_mesh, strip_all, PLASTER, PLASTER_DARK, WOOD, WOOD_DARK, BRASS, STONE, CEILING, box, visual, group,
                      room, door_gap, plain_door, passage_door, dresser, wardrobe, point_lamp, cold_spot,
                      trigger, player, arrival, ambience, ads, splash, dark_overlay, wall_note, flicker, narration)

SETTINGS = {"ambient": [0.07, 0.068, 0.085], "fogColor": [0.01, 0.01, 0.016], "fogDensity": 0.06}


def shell():
    out = []
    out += room("Hol", -1.5, 1.5, 0, 12, gaps={"W": [door_gap(3), door_gap(9)], "E": [door_gap(2.5), door_gap(8)],
                                               "N": [door_gap(0)]})
    out += room("Salon", -7, -1.5, 0, 6, skip=("E",), walls=PLASTER_DARK)
    out += room("Mutfak", -7, -1.5, 6, 12, skip=("E", "S"), floor=[0.16, 0.16, 0.15])
    out += room("Yatak Odası", 1.5, 7, 5, 12, skip=("W",), walls=[0.27, 0.25, 0.24])
    out += room("Merdivenlik", 1.5, 4.5, 0, 5, skip=("W", "N"), walls=PLASTER_DARK)
    out += room("Bodrum Sahanlığı", -1, 1, 12, 14, skip=("S",), walls=STONE, floor=STONE)
    return out


def night_report():
    return {"type": "GenelAltyaziTetik", "AltyaziMesajiString": "Sub_Night1", "AdetliMi": True,
            "AdetliAltyazi": "Gece Altyazısı"}


def hall():
    front_door = group("Ön Kapı", [leaf_mesh("Ön Kapı Panel", [0, 1.1, 0.125], [1.0, 2.2, 0.05], WOOD_DARK),
                                   handle_mesh("Ön Kapı Kolu", [0.38, 1.0, 0.125]),
                                   model("Ön Kapı Kasa", "door_frame", [0, 0, 0.02], [1, 1, 1], WOOD_DARK),
                                   visual("Ön Kapı Zincir", [0.3, 1.2, 0.17], [0.04, 0.5, 0.02], [0.3, 0.3, 0.32])],
                       [0, 0, 0])
    rug = visual("Hol Halısı", [0, 0.005, 6], [1.3, 0.01, 8], [0.22, 0.07, 0.06])
    portrait = model("Hilde Portresi", "picture_frame", [-1.38, 1.7, 6], [0.6, 0.8, 1.0], [0.12, 0.1, 0.08],
                     rotation=[0, 90, 0])
    portrait_face = visual("Hilde Portresi Yüz", [-1.35, 1.75, 6], [0.01, 0.3, 0.22], [0.55, 0.5, 0.45])
    console = [stripped(box("Hol Konsolu", [1.25, 0.4, 5.5], [0.4, 0.8, 1.0], WOOD_DARK)),
               cabinet("Hol Konsolu", [1.25, 0, 5.5], 270, [1.0, 0.8, 0.4], drawers=2)]
    clock = [stripped(box("Duvar Saati", [1.3, 1.0, 10.5], [0.3, 2.0, 0.5], WOOD_DARK)),
             prop("Duvar Saati Kasası", "longcase_clock", [1.3, 0, 10.5], yaw=270, color=WOOD_DARK)]
    clock_face = visual("Duvar Saati Kadran", [1.14, 1.6, 10.5], [0.02, 0.3, 0.3], [0.6, 0.55, 0.45], shape="sphere")
    return [front_door, rug, portrait, portrait_face] + console + clock + [clock_face,
            point_lamp("Hol Lambası", [0, 2.55, 3.5], intensity=3.3, range_=7.5),
            point_lamp("Hol Lambası 2", [0, 2.55, 9.5], color=(1.0, 0.6, 0.35), intensity=3.0, range_=6.5),
            arrival("UstKatKapisiYeri", [0.7, 0, 2.5]),
            arrival("BodrumKapisiYeri", [0, 0, 11.0])]


def living_room():
    return [stripped(box("Kanepe", [-5.8, 0.25, 1.0], [2.2, 0.5, 0.9], [0.25, 0.14, 0.12])),
            stripped(box("Kanepe Arkalık", [-5.8, 0.65, 0.6], [2.2, 0.5, 0.2], [0.25, 0.14, 0.12])),
            prop("Kanepe Gövde", "sofa", [-5.8, 0, 1.0], color=[0.25, 0.14, 0.12], texture="fabric"),
            prop("Sehpa", "table", [-5.8, 0, 2.3], color=WOOD, scale=[1.2 / 1.4, 0.4 / 0.785, 0.6 / 0.8],
                 collider=([1.2, 0.4, 0.6], [0, 0.2, 0])),
            stripped(box("Şömine", [-6.75, 0.6, 4.0], [0.3, 1.2, 1.6], [0.25, 0.23, 0.22])),
            prop("Şömine Gövde", "fireplace", [-6.75, 0, 4.0], yaw=90, color=[0.25, 0.23, 0.22], texture="brick"),
            visual("Şömine İsi", [-6.84, 0.35, 4.0], [0.02, 0.68, 0.78], [0.03, 0.025, 0.02], texture="none"),
            visual("Şömine Közleri", [-6.6, 0.12, 4.0], [0.2, 0.1, 0.8], [0.3, 0.05, 0.0], emission=[1.2, 0.3, 0.05]),
            prop("Sallanan Sandalye", "rocking_chair", [-3.2, 0, 4.8], yaw=200, color=WOOD_DARK,
                 collider=([0.6, 0.9, 0.6], [0, 0.45, 0])),
            point_lamp("Şömine Işığı", [-6.2, 0.5, 4.0], color=(1.0, 0.45, 0.15), intensity=4.0, range_=6.0, bulb=False),
            wardrobe("Vitrin", [-4.0, 0, 0.42], 0, width=1.0, depth=0.5, height=1.9)]


def kitchen():
    unit = dresser("Mutfak Dolabı", [-6.62, 0, 8.0], 90, [[], [visual("Kaşıklar", [0, -0.07, 0], [0.3, 0.02, 0.1], [0.6, 0.6, 0.62])]],
                   width=1.0, depth=0.55, color=[0.3, 0.3, 0.28])
    return unit + [
        prop("Mutfak Tezgahı", "counter_200", [-6.62, 0, 9.9], yaw=90, color=[0.3, 0.3, 0.28], scale=[1, 1, 0.55 / 0.6],
             collider=([2.0, 0.9, 0.55], [0, 0.45, 0])),
        stripped(box("Buzdolabı", [-6.55, 0.95, 11.4], [0.7, 1.9, 0.7], [0.5, 0.52, 0.5])),
        prop("Buzdolabı Gövde", "fridge", [-6.55, 0, 11.4], yaw=90, color=[0.5, 0.52, 0.5], texture="none"),
        prop("Masa", "table", [-4.2, 0, 9.0], color=WOOD, scale=[1, 0.53, 1.12], collider=([1.4, 0.41, 0.9], [0, 0.205, 0])),
        prop("Mutfak Sobası", "stove", [-5.3, 0, 11.62], yaw=180, color=[0.07, 0.07, 0.075], texture="none",
             collider=([0.66, 0.78, 0.54], [0, 0.39, 0])),
        prop("Mutfak Sobası Ateşi", "stove_glow", [-5.3, 0, 11.62], yaw=180, color=[0.4, 0.1, 0.0],
             emission=[1.6, 0.5, 0.08]),
        visual("Mum", [-4.0, 0.48, 9.1], [0.05, 0.14, 0.05], [0.9, 0.88, 0.8], shape="cylinder"),
        visual("Mum Alevi", [-4.0, 0.58, 9.1], [0.03, 0.05, 0.03], [1, 0.7, 0.3], emission=[2.0, 1.1, 0.3], shape="sphere"),
        point_lamp("Mum Işığı", [-4.0, 0.7, 9.1], color=(1.0, 0.6, 0.3), intensity=3.0, range_=4.5, bulb=False),
        visual("Mutfak Penceresi", [-3.5, 1.7, 11.89], [1.2, 1.0, 0.02], [0.1, 0.12, 0.18], emission=[0.05, 0.07, 0.12]),
        dict(point_lamp("Mutfak Lambası", [-4.3, 2.55, 9.0], color=(1.0, 0.78, 0.55), intensity=3.0, range_=6.5),
             active=False),
        {"name": "Mutfak Işık Anahtarı", "tag": "İsiklar", "position": [-1.62, 1.3, 9.95], "scale": [0.04, 0.14, 0.09],
         "parts": [mesh("box", [0.75, 0.72, 0.65]), {"type": "CollisionShape"},
                   {"type": "AudioSource", "clip": "sounds/light_switch.wav", "spatial": True},
                   {"type": "IsıklarinAcılmasi", "Lights": ["Mutfak Lambası"]}]},
        cold_spot("Ay Işığı Mutfak", [-3.5, 2.4, 11.6], rotation=(35, 180, 0), intensity=3.5, range_=8, angle=45)]


def bedroom():
    key = {"name": "Bodrum Anahtarı", "tag": "Key", "position": [0.1, -0.07, 0],
           "parts": [{"type": "CollisionShape", "size": [0.22, 0.08, 0.12]},
                     {"type": "KeyScript", "KeyIndex": 0},
                     # The key destroys itself as it is taken: its sound plays on after it.
                     {"type": "AudioSource", "clip": "sounds/key_pickup.wav", "playOnDestroy": True, "spatial": True}],
           "children": [visual("Anahtar Halka", [-0.07, 0, 0], [0.07, 0.015, 0.07], BRASS, emission=[0.25, 0.18, 0.04],
                               shape="cylinder"),
                        visual("Anahtar Gövde", [0.04, 0, 0], [0.14, 0.015, 0.025], BRASS, emission=[0.25, 0.18, 0.04]),
                        # Goes with the key: a key taken in an earlier load sends nobody to bed.
                        trigger("Anahtar Sayacı", [0, 0.5, 0.9], [2.0, 2.0, 1.2], night_report())]}
    letters = visual("Eski Mektuplar", [-0.1, -0.08, 0], [0.25, 0.03, 0.18], [0.6, 0.56, 0.45])
    chest = dresser("Şifonyer", [6.62, 0, 7.2], 270, [[letters], [key], []])
    return chest + [
        stripped(box("Şifonyer Lambası Ayak", [6.62, 0.98, 7.45], [0.1, 0.22, 0.1], BRASS)),
        prop("Şifonyer Lambası Gövde", "lamp_base", [6.62, 0.87, 7.45], color=BRASS),
        model("Şifonyer Lambası Şapka", "lamp_shade", [6.62, 1.06, 7.45], [1, 1, 1], [0.5, 0.4, 0.3],
              emission=[0.32, 0.18, 0.07], texture="fabric"),
        point_lamp("Şifonyer Lambası", [5.9, 1.3, 7.45], color=(1.0, 0.68, 0.4), intensity=3.0, range_=4.5, bulb=False),
        point_lamp("Yatak Odası Lambası", [4.2, 2.55, 8.5], color=(0.95, 0.7, 0.5), intensity=2.2, range_=6.5),
        prop("Yatak", "bed", [5.9, 0, 10.4], color=WOOD_DARK, scale=[1.5, 1, 1.05], collider=([1.5, 0.5, 2.1], [0, 0.25, 0])),
        visual("Yatak Yatak Örtüsü", [5.9, 0.575, 10.2], [1.45, 0.03, 1.7], [0.35, 0.33, 0.38], texture="fabric"),
        visual("Yastık", [5.9, 0.63, 11.2], [1.0, 0.1, 0.35], [0.55, 0.55, 0.55], texture="fabric"),
        stripped(box("Komodin", [4.8, 0.3, 11.5], [0.5, 0.6, 0.5], WOOD)),
        cabinet("Komodin", [4.8, 0, 11.5], 180, [0.5, 0.6, 0.5], drawers=2, color=WOOD),
        point_lamp("Gece Lambası", [4.8, 0.85, 11.5], color=(1.0, 0.65, 0.35), intensity=3.0, range_=5.0, hanging=0.0),
        wardrobe("Gardırop", [3.0, 0, 11.58], 180),
        visual("Yatak Odası Penceresi", [6.89, 1.7, 9.0], [0.02, 1.1, 1.2], [0.1, 0.12, 0.18], emission=[0.05, 0.07, 0.12]),
        cold_spot("Ay Işığı Yatak Odası", [6.5, 2.5, 9.0], rotation=(40, 270, 0), intensity=3.5, range_=8, angle=45)]


def stairs_and_basement():
    steps = strip_all([box(f"Merdiven Basamağı {i + 1}", [3.4, 0.1 + 0.2 * i, 0.6 + 0.3 * i], [1.6, 0.2 + 0.4 * i, 0.3],
                           WOOD_DARK) for i in range(8)])
    steps.append(prop("Merdiven", "stairs_house", [3.4, 0, 0.45], color=WOOD_DARK))
    pit = visual("Bodrum Karanlığı", [0, 0.01, 13.3], [1.7, 0.02, 1.3], [0, 0, 0])
    return steps + [pit] + [
        point_lamp("Merdiven Lambası", [3.4, 2.6, 3.8], color=(0.9, 0.65, 0.4), intensity=2.0, range_=4.0),
        cold_spot("Bodrum Soğuğu", [0, 2.6, 13.2], color=(0.35, 0.45, 0.7), intensity=2.5, range_=4.5, angle=50)]


def wall_notes():
    """The ground floor's scrawls, filled by ZeminKat in the current language."""
    notes = [wall_note("Zemin Yazısı 1", [-1.38, 1.45, 7.4], 270),
             wall_note("Zemin Yazısı 2", [1.38, 1.9, 9.5], 90),
             wall_note("Zemin Yazısı 3", [0, 2.6, 11.88], 0, size=0.1),
             wall_note("Zemin Yazısı 4", [-4.5, 1.6, 5.88], 0, size=0.16),
             wall_note("Zemin Yazısı 5", [-6.88, 1.8, 9.9], 270),
             wall_note("Zemin Yazısı 6", [6.88, 1.5, 10.8], 90, size=0.2)]
    writer = {"name": "Zemin Yazıları", "parts": [{"type": "ZeminKat", **{f"Note{i}": f"Zemin Yazısı {i}" for i in range(1, 7)}}]}
    return notes + [writer]


def doors():
    return [plain_door("Salon Kapısı", [-1.5, 0, 3], 90),
            plain_door("Mutfak Kapısı", [-1.5, 0, 9], 90),
            plain_door("Yatak Odası Kapısı", [1.5, 0, 8], 270, sound="sounds/door_open.wav"),
            passage_door("Merdiven Kapısı", [1.5, 0, 2.5], 90, "", 3, "Geçiş Perdesi", "SplashScreen Üst Kat"),
            passage_door("Bodrum Kapısı", [0, 0, 12], 0, "DownStairsKey", 4, "Geçiş Perdesi", "SplashScreen")]


def subtitles():
    rooms = {"type": "AdetliAltyaziTetik", "AltyaziMesajiString": "Subtitle22", "GerekliTriggerAdet": 3}
    counted = lambda: {"type": "GenelAltyaziTetik", "AltyaziMesajiString": "Subtitle22", "AdetliMi": True,
                       "AdetliAltyazi": "Odalar Altyazısı"}
    night = night_report
    return [
        trigger("Giriş Altyazısı", [0, 1, 1.2], [2.8, 2, 1.6], {"type": "GecikmeliAltyazi", "TriggerNote": "Sub_Intro1"}),
        trigger("Hol Altyazısı", [0, 1, 6.5], [2.8, 2, 0.8],
                {"type": "DelayliAltyaziTetik", "TriggerNote1": "Sub_Intro3", "TriggerNote2": "Sub_Intro4"}),
        trigger("Merdiven Altyazısı", [0.75, 1, 2.5], [1.3, 2, 1.2],
                {"type": "GenelAltyaziTetik", "AltyaziMesajiString": "Sub_Intro2"}),
        trigger("Salon Altyazısı", [-4.5, 1, 3.0], [2.0, 2, 2.0], {"type": "AltyaziTrigger"}),
        trigger("Mutfak Altyazısı", [-4.5, 1, 9.0], [2.0, 2, 4.0], {"type": "GenelAltyaziTetik", "AltyaziMesajiString": "Subtitle5"}),
        trigger("Anahtar Altyazısı", [5.7, 1, 7.2], [0.8, 2, 2.0], {"type": "AnahtarBulunmaAltyaziTetik"}),
        trigger("Bodrum Kapısı Altyazısı", [0, 1, 10.6], [2.8, 2, 0.8],
                {"type": "GenelAltyaziTetik", "AltyaziMesajiString": "BodrumKapisi_Note"}),
        {"name": "Odalar Altyazısı", "parts": [rooms]},
        # Both the key's drawer and the basement door seen: the night upstairs comes first.
        {"name": "Gece Altyazısı", "parts": [{"type": "AdetliAltyaziTetik", "AltyaziMesajiString": "Sub_Night1",
                                              "GerekliTriggerAdet": 2}]},
        trigger("Bodrum Kapısı Sayacı", [0, 1, 10.6], [2.8, 2, 0.8], night()),
        trigger("Salon Sayacı", [-2.3, 1, 3], [0.6, 2, 1.2], counted()),
        trigger("Mutfak Sayacı", [-2.3, 1, 9], [0.6, 2, 1.2], counted()),
        trigger("Yatak Odası Sayacı", [2.3, 1, 8], [0.6, 2, 1.2], counted()),
    ]


def build():
    # The panels first: the gates find the counter text when they load.
    entities = [ads(), {"template": "chapter-hud"}, {"template": "pause-menu"}, chapter_message(),
                dark_overlay("Geçiş Perdesi"), splash("SplashScreen", 2), splash("SplashScreen Üst Kat", 1, " Üst Kat")]
    entities += shell() + hall() + living_room() + kitchen() + bedroom() + stairs_and_basement() + doors()
    entities += subtitles() + wall_notes()
    entities.append(player([0, 0, 1.0], 0, key_gui=True, start_position=True))
    entities += ambience(clip="sounds/house_night.wav", volume=0.6, extra="sounds/wind_loop.wav") + [narration()]
    entities += night_falls()
    return SETTINGS, entities


def night_falls():
    """The house is quiet when the player arrives; 45 s in the night turns: the far hall lamp
    starts to fail, a cold light shows at the basement end and a low drone rises under the
    room tone (ZamanAyarlamaScript sets the group active)."""
    tension = {"name": "Gece Gerilimi", "active": False, "children": [
        flicker(point_lamp("Hol Lambası 2 Arıza", [0, 2.5, 9.5], color=(0.5, 0.2, 0.12), intensity=1.6, range_=6.0,
                           bulb=False), (0.0, 0.0, 0.0), frequency=1.3),
        cold_spot("Bodrum Ucu Soğuk Işık", [0, 2.9, 12.5], intensity=1.0, range_=6, angle=50),
        {"name": "Gece Uğultusu", "parts": [{"type": "AudioSource", "clip": "sounds/drone_ambient.ogg", "volume": 0.4,
                                             "loop": True, "playOnLoad": True, "spatial": False}]}]}
    timer = {"name": "Gece Zamanlayıcı", "parts": [{"type": "ZamanAyarlamaScript", "Objetipi": 1, "GecikmeSuresi": 45,
                                                   "Objeler": ["Gece Gerilimi"]}]}
    return [tension, timer]
