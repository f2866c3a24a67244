# Nightmare chapter 6, "16-KirmiziOrman": a red forest under a red moon, after Hilde's house.
# The father wakes on a path between dead trees; Hilde stands up behind him a few seconds in
# and comes after him (PlayerSeekAndAttack with a long reach, no patrol to go back to), so the
# chapter is a run: along the winding path, past the fallen trunk and a red well, to the
# white gate at its end. The gate's threshold opens it after a breath (TetikliBolumGecis):
# chapter 7. Stopping to look back costs the lead; a catch is the fail panel.
import math

from geometry import prop, stripped, box, visual, point_lamp, cold_spot, trigger, player, ambience, pulse
from geometry import moonlight, sky
from kit import opening, exit_door, hunter

SETTINGS = {"ambient": [0.12, 0.035, 0.035], "fogColor": [0.17, 0.025, 0.02], "fogDensity": 0.07}
BARK = [0.08, 0.03, 0.03]
# The path's bends (x, z): the trees stand clear of it on both sides.
PATH = [(0, 0), (0, 10), (5, 16), (5, 26), (-2, 32), (-2, 42), (-7, 48), (-7, 56), (0, 62), (0, 66)]


def _near_path(x, z, clear=1.8):
    for (x0, z0), (x1, z1) in zip(PATH, PATH[1:]):
        dx, dz = x1 - x0, z1 - z0
        t = max(0.0, min(1.0, ((x - x0) * dx + (z - z0) * dz) / (dx * dx + dz * dz)))
        if (x - x0 - t * dx) ** 2 + (z - z0 - t * dz) ** 2 < clear * clear:
            return True
    return False


def forest():
    out = [box("Kızıl Toprak", [0, -0.1, 33], [34, 0.2, 74], [0.14, 0.04, 0.03])]
    n = 0
    for i in range(-7, 7):
        for j in range(0, 35):
            x, z = i * 2.3 + (j % 3) * 0.6, j * 2.0 + (i % 2) * 0.9
            # Clear of the path, and only as deep as the fog lets a walker see: trees further out cost
            # the renderer and show nothing.
            if _near_path(x, z) or not _near_path(x, z, clear=5.0):
                continue
            n += 1
            out.append(prop(f"Kuru Ağaç {n}", "tree", [x, 0, z], yaw=(n * 53) % 360, color=BARK, texture="bark",
                            collider=([0.45, 5, 0.45], [0, 2.5, 0])))
    for k, ((x0, z0), (x1, z1)) in enumerate(zip(PATH, PATH[1:])):
        cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
        length = ((x1 - x0) ** 2 + (z1 - z0) ** 2) ** 0.5
        yaw = math.degrees(math.atan2(x1 - x0, z1 - z0))
        out.append(visual(f"Patika {k + 1}", [cx, 0.01, cz], [1.4, 0.02, length + 1.4], [0.22, 0.08, 0.06],
                          rotation=(0, yaw, 0)))
    # The bends, named for whoever walks the path.
    out += [{"name": f"Dönemeç {k + 1}", "position": [x, 0.9, z]} for k, (x, z) in enumerate(PATH[1:])]
    out += [stripped(box("Devrik Gövde", [6.6, 0.3, 21], [1.2, 0.6, 0.6], BARK, shape="cylinder")),
            prop("Devrik Gövde Ağacı", "log", [6.6, 0, 21], yaw=10, color=BARK, texture="bark")]
    return out


def gate():
    door = exit_door("Beyaz Kapı", [0, 0, 67], 0, 7, color=(0.9, 0.88, 0.84), glow=(1.0, 0.95, 0.9), counter=False)
    frame = [box("Kapı Sütunu Sol", [-0.75, 1.2, 67], [0.3, 2.4, 0.3], [0.8, 0.78, 0.74]),
             box("Kapı Sütunu Sağ", [0.75, 1.2, 67], [0.3, 2.4, 0.3], [0.8, 0.78, 0.74])]
    threshold = trigger("Kapı Eşiği", [0, 1, 65.2], [3, 2, 1.0],
                        {"type": "TetikliBolumGecis", "DelayTime": 1.0, "Kapi": "Beyaz Kapı"})
    return [door, threshold] + frame


def build():
    entities = opening(17, fail="Fail_Dream")
    entities += forest() + gate()
    chaser = hunter("Kızıl Hilde", [0, 0.9, -3], [(0, -3)], seek=30.0, attack=1.1, speed=0.03, run_note="Run_Note")
    chaser[0]["active"] = False
    entities += chaser
    entities.append({"name": "Hilde Uyanıyor", "parts": [{"type": "EllerSonradanGelsin", "Countdown": 4.0,
                                                          "Hands": "Kızıl Hilde"}]})
    entities += [trigger("Orman Altyazısı", [0, 1, 2.0], [2, 2, 0.6], {"type": "GecikmeliAltyazi", "TriggerNote": "Sub_Red1"}),
                 trigger("Gövde Altyazısı", [5, 1, 19], [2.4, 2, 0.6],
                         {"type": "GenelAltyaziTetik", "AltyaziMesajiString": "Sub_Red2"}),
                 pulse(moonlight("Kızıl Ay", color=(1.0, 0.22, 0.16), intensity=0.9, rotation=(40, 180, 0)),
                       (0.55, 0.08, 0.05), rate=0.2),
                 trigger("Kuyu Altyazısı", [-7, 1, 51], [2.4, 2, 0.6],
                         {"type": "GenelAltyaziTetik", "AltyaziMesajiString": "Sub_Red3"}),
                 stripped(box("Kızıl Kuyu", [-9.2, 0.4, 52], [1.4, 0.8, 1.4], [0.2, 0.06, 0.05], shape="cylinder")),
                 prop("Kızıl Kuyu Gövde", "well", [-9.2, 0, 52], yaw=-20, color=[0.2, 0.06, 0.05], texture="brick"),
                 point_lamp("Kapı Parıltısı", [0, 1.5, 66.3], color=(1.0, 0.95, 0.9), intensity=2.5, range_=6, bulb=False)]
    entities.append(sky(player([0, 0, 0.5], 0, steps="grass"), SETTINGS["fogColor"]))
    entities += ambience(clip="sounds/wind_loop.wav", volume=0.6, extra="sounds/whisper.wav")
    return SETTINGS, entities
