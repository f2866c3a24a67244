# Nightmare chapter 8, "18-Uyanis": a dream of the daughter's ward, rows of empty beds in the
# dark. The father must switch on the three night-lights by the beds (ElektirikKutusuYavru,
# pick-up ray TipIndex 6: each lights its bed, 0/3..3/3) before the dream takes him: some
# seconds in his view starts to swim and grows blurrier for as long as he stays
# (BlurIcın, Blur2). Two sleepwalking children walk the aisles (Patrol). The third light opens
# the chapter end panel won; its continue button records the chapter through a gate with
# nothing to find and loads chapter 9; retry and the main menu are on the same panel.
from geometry import prop, figure_mesh, visual, room, point_lamp, cold_spot, trigger, player, ambience, pulse
from escape_parts import chapter_end_panel, restarter
from kit import opening, record_gate

SETTINGS = {"ambient": [0.05, 0.055, 0.07], "fogColor": [0.01, 0.012, 0.016], "fogDensity": 0.09}


def ward():
    out = room("Koğuş", -5, 5, 0, 16, height=3.0, walls=[0.3, 0.32, 0.3], floor=[0.2, 0.22, 0.21])
    for i in range(4):
        for side in (-1, 1):
            out.append(prop(f"Yatak {i + 1} {'Sol' if side < 0 else 'Sağ'}", "bed", [3.6 * side, 0, 2.5 + i * 3.5],
                            color=[0.55, 0.55, 0.52], collider=([1.1, 0.7, 2.0], [0, 0.35, 0])))
    return out


def night_light(name, pos, yaw, spot_pos):
    spot = {"name": f"{name} Işığı", "active": False, "position": list(spot_pos),
            "parts": [{"type": "Light", "kind": "point", "color": [1.0, 0.8, 0.5], "intensity": 2.6, "range": 5}]}
    lamp = {"name": name, "tag": "ToplanabilenNesne", "position": list(pos), "rotation": [0, yaw, 0],
            "parts": [{"type": "CollisionShape", "size": [0.3, 0.4, 0.3]},
                      {"type": "AudioSource", "clip": "sounds/light_switch.wav"},
                      {"type": "ElektirikKutusuYavru", "GerekliSalterSayisi": 3, "SpotLight": spot["name"],
                       "LevelSelectButtonIndex": 8}],
            "children": [visual(f"{name} Gövde", [0, 0, 0], [0.2, 0.3, 0.2], [0.8, 0.75, 0.6], shape="cylinder"),
                         visual(f"{name} Şapka", [0, 0.2, 0], [0.3, 0.12, 0.3], [0.6, 0.3, 0.3], shape="cylinder")]}
    return [lamp, spot]


def sleepwalkers():
    out = []
    for n, (x, z0, z1) in enumerate([(-1.2, 2, 14), (1.2, 14, 2)]):
        nodes = [{"name": f"Uyurgezer {n + 1} Nokta {k + 1}", "position": [x, 0.7, z]} for k, z in enumerate((z0, z1))]
        body = {"name": f"Uyurgezer {n + 1}", "position": [x, 0.7, z0],
                "parts": [{"type": "Patrol", "Patrol_": True, "Nodes": [nd["name"] for nd in nodes], "PatrolSpeed": 0.012}],
                "children": [figure_mesh(f"Uyurgezer {n + 1} Beden", "child", [0, -0.7, 0], 1.2, [0.85, 0.85, 0.8],
                                         motion="FigureWalker", motion_speed=0.6)]}
        out += [body] + nodes
    return out


def build():
    panel = chapter_end_panel({"target": "Uyanış Kaydı", "type": "KacısBolumleriKapı", "operation": "KapıyıAc",
                               "argKind": "none"})
    entities = opening(19) + [restarter(), panel, record_gate("Uyanış Kaydı", 9)]
    entities += ward() + sleepwalkers()
    entities += night_light("Gece Lambası 1", [-2.6, 0.9, 2.0], 0, [-3.6, 1.6, 2.5])
    entities += night_light("Gece Lambası 2", [2.6, 0.9, 9.0], 0, [3.6, 1.6, 9.5])
    entities += night_light("Gece Lambası 3", [-2.6, 0.9, 13.0], 0, [-3.6, 1.6, 13.0])
    entities += [trigger("Koğuş Altyazısı", [0, 1, 1.5], [3, 2, 0.6], {"type": "GecikmeliAltyazi", "TriggerNote": "Sub_Ward1"}),
                 trigger("Yatak Altyazısı", [0, 1, 9], [3, 2, 0.6],
                         {"type": "GenelAltyaziTetik", "AltyaziMesajiString": "Sub_Ward2"}),
                 pulse(point_lamp("Nöbet Lambası", [0, 2.7, 8], color=(0.5, 0.7, 0.9), intensity=2.0, range_=10),
                       (0.05, 0.08, 0.1), rate=0.25),
                 cold_spot("Pencere", [0, 2.8, 15], intensity=1.0, range_=6, angle=45)]
    body = player([0, 0, 0.6], 0, pick_up=6)
    view = body["children"][0]
    view["parts"].append({"type": "Blur2", "enabled": False, "blurSpread": 0.5})
    entities.append(body)
    entities.append({"name": "Uyku Bulanıklığı", "parts": [{"type": "BlurIcın", "Sure": 12, "Blur": "View"}]})
    entities += ambience(extra="sounds/heartbeat.wav")
    return SETTINGS, entities
