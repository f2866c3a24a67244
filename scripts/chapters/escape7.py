# Escape chapter 7, "27-Tuneller": the old drainage tunnels under the furnace, where the way
# splits. The lamps of the right-hand tunnel come on one after another once the player steps
# toward them (OtomatikIsıklar, IsıklarinAcılmasi); the left-hand tunnel whispers his
# daughter's name, holds him until he has heard it (SesTrigger with a solid second box) and
# ends at a dead end where Hilde waits in the dark and hunts whoever comes near
# (PlayerSeekAndAttack). Two chests along the lit tunnel hold the gate's crank handle and its
# pin (ToplanabilenNesneler, counted 0/2 by the gate); the sluice gate at its end lets him out
# to the chapel (chapter 8).
from geometry import STONE, visual, room, chest, point_lamp, trigger, player, held_item, ambience, pulse
from kit import opening, exit_door, hunter

SETTINGS = {"ambient": [0.03, 0.035, 0.035], "fogColor": [0.005, 0.008, 0.008], "fogDensity": 0.1}
DAMP = [0.16, 0.18, 0.17]


def tunnels():
    out = room("Giriş Tüneli", -1.2, 1.2, 0, 8, height=2.4, walls=DAMP, floor=STONE, skip=("N",))
    out += room("Kavşak", -6, 6, 8, 10.4, height=2.4, walls=DAMP, floor=STONE, gaps={"S": [(0, 2.4, 2.4)]})
    out += room("Sağ Tünel", 4.8, 6, 10.4, 24, height=2.4, walls=DAMP, floor=STONE, skip=("S",))
    out += room("Sol Tünel", -6, -4.8, 10.4, 20, height=2.4, walls=DAMP, floor=STONE, skip=("S",))
    return out


def right_lights():
    lamps = []
    for i in range(4):
        lamp = point_lamp(f"Tünel Lambası {i + 1}", [5.4, 2.1, 12 + 3.5 * i], color=(1.0, 0.75, 0.45), intensity=2.0,
                          range_=5.0, hanging=0.1)
        lamp["active"] = False
        lamps.append(lamp)
    switch = {"name": "Tünel Devresi", "position": [5.4, 1.0, 10.6],
              "parts": [{"type": "AudioSource", "clip": "sounds/light_switch.wav"},
                        {"type": "IsıklarinAcılmasi", "Lights": [lamp["name"] for lamp in lamps]}]}
    sensor = trigger("Sağ Tünel Ağzı", [4.0, 1, 9.2], [0.6, 2, 2.2], {"type": "OtomatikIsıklar", "Isıklar": "Tünel Devresi"})
    return lamps + [switch, sensor]


def voices():
    # A cold that holds the player in the tunnel's mouth until the whisper has been heard.
    whisper = {"name": "Fısıltı", "position": [-5.4, 1, 12.0],
               "parts": [{"type": "CollisionShape", "shape": "sphere", "radius": 1.2, "isTrigger": True},
                         {"type": "CollisionShape", "size": [1.2, 2, 0.2], "center": [0, 0, 0.8]},
                         {"type": "AudioSource", "clip": "sounds/whisper.wav"},
                         {"type": "SesTrigger"}]}
    return [whisper] + hunter("Karanlıktaki Hilde", [-5.4, 0.9, 19.0], [(-5.4, 19.0), (-5.4, 17.5)], seek=4.0)


def finds():
    crank = held_item("Vana Kolu", [0, 0.15, 0], "Birinci Sandık Kapağı", None,
                      [visual("Vana Kolu Demir", [0, 0, 0], [0.5, 0.05, 0.05], [0.4, 0.35, 0.3], emission=[0.05, 0.04, 0.03])],
                      size=(0.5, 0.1, 0.1))
    pin = held_item("Kapak Pimi", [0, 0.15, 0], "İkinci Sandık Kapağı", None,
                    [visual("Kapak Pimi Demir", [0, 0, 0], [0.06, 0.25, 0.06], [0.5, 0.45, 0.35], emission=[0.08, 0.06, 0.04])],
                    size=(0.12, 0.3, 0.12))
    for item in (crank, pin):
        item["parts"][2]["AltyaziVarMi"] = False
        del item["parts"][2]["AdetliAltyazi"]
    return [chest("Birinci Sandık", [5.45, 0, 15.5], 270, [crank], size=(0.8, 0.45, 0.5)),
            chest("İkinci Sandık", [5.45, 0, 20.5], 270, [pin], size=(0.8, 0.45, 0.5))]


def build():
    entities = opening(28, fail="Fail_Caught")
    entities += tunnels() + right_lights() + voices() + finds()
    entities.append(exit_door("Savak Kapağı", [5.4, 0, 23.85], 2, 8, refusal="Sub_Tunnel1", color=(0.25, 0.27, 0.25), panelled=False))
    entities += [trigger("Tünel Altyazısı", [0, 1, 2.0], [2.2, 2, 0.6], {"type": "GecikmeliAltyazi", "TriggerNote": "Sub_Tunnel2"}),
                 trigger("Kavşak Altyazısı", [0, 1, 7.4], [2.2, 2, 0.5],
                         {"type": "GenelAltyaziTetik", "AltyaziMesajiString": "Sub_Tunnel3"}),
                 pulse(point_lamp("Giriş Işığı", [0, 2.1, 3], color=(0.7, 0.8, 0.75), intensity=1.2, range_=6),
                       (0.1, 0.12, 0.11), rate=0.3),
                 point_lamp("Sol Tünel Işıltısı", [-5.4, 0.4, 18], color=(0.6, 0.1, 0.08), intensity=1.8, range_=6,
                            bulb=False)]
    entities.append(player([0, 0, 0.8], 0, pick_up=0, steps="stone"))
    entities += ambience(extra="sounds/wind_loop.wav")
    return SETTINGS, entities
