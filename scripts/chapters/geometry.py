# Greybox building blocks for the chapter scenes: boxes, rooms with door gaps, hinged doors,
# drawers, cupboards, lamps, trigger volumes and the scene's shared entities (player, ads,
# ambience, splash panel). Every helper returns plain scene-file entity objects.
import math

from figure_poses import rest
from figure_rig import PIECES, piece_offsets
from materials import textured

WALL = 0.2          # wall thickness
DOOR_W = 1.0        # door opening width
DOOR_H = 2.2        # door opening height
PLAYER_CENTRE = 0.9  # the character body's position is its capsule's centre, half its 1.8 height
EYE_HEIGHT = 1.6

# Colours of the greybox palette: dark, dusty and cold, with warm wood.
PLASTER = [0.30, 0.29, 0.27]
PLASTER_DARK = [0.20, 0.19, 0.18]
FLOORBOARDS = [0.21, 0.15, 0.10]
CEILING = [0.17, 0.17, 0.18]
STONE = [0.19, 0.20, 0.21]
WOOD = [0.33, 0.21, 0.12]
WOOD_DARK = [0.22, 0.14, 0.09]
BRASS = [0.80, 0.62, 0.25]


# The palette's surfaces with a texture of their own; other colours stay plain.
PALETTE_TEXTURES = {tuple(FLOORBOARDS): "wood", tuple(WOOD): "wood", tuple(WOOD_DARK): "wood",
                    tuple(PLASTER): "plaster", tuple(PLASTER_DARK): "plaster", tuple(CEILING): "plaster",
                    tuple(STONE): "brick"}


def material(color, emission=None, texture=None):
    """A plain colour, or a texture (named, or the palette colour's own) whose mean is `color`;
    texture="none" keeps a palette colour plain."""
    texture = texture or PALETTE_TEXTURES.get(tuple(color))
    if texture and texture != "none":
        return textured(texture, color, emission)
    m = {"color": color}
    if emission:
        m["emission"] = emission
    return m


def mesh(shape="box", color=PLASTER, emission=None, texture=None):
    part = {"type": "MeshRenderer", "materials": [material(color, emission, texture)]}
    if shape != "box":
        part["mesh"] = shape
    return part


def box(name, pos, size, color=PLASTER, solid=True, static=True, emission=None, shape="box", rotation=None,
        texture=None):
    """A scaled box (or other primitive) with a matching collision shape."""
    e = {"name": name, "position": list(pos), "scale": list(size), "parts": [mesh(shape, color, emission, texture)]}
    if static:
        e["static"] = True
    if rotation:
        e["rotation"] = list(rotation)
    if solid:
        e["parts"].append({"type": "CollisionShape"})
    return e


def visual(name, pos, size, color=PLASTER, emission=None, shape="box", rotation=None, texture=None):
    """A box that is only seen: used inside entities that carry their own collision shape."""
    e = {"name": name, "position": list(pos), "scale": list(size), "parts": [mesh(shape, color, emission, texture)]}
    if rotation:
        e["rotation"] = list(rotation)
    return e


# The modelled figures (scripts/make-models, made at build time) and their own heights.
FIGURE_HEIGHTS = {"woman": 1.66, "hilde": 1.7, "man": 1.8, "child": 1.15, "shadow": 2.05}


# Controllers of figures that move in place (their carrier's motion plays no part).
IN_PLACE_CONTROLLERS = ("FigureHildeReach", "FigureStruggle")


def figure_mesh(name, kind, feet, height, color, facing="-z", emission=None, motion=None, motion_speed=None,
                pose=None, head=(), animated=False):
    """A modelled figure ("woman", "hilde", "man", "child", "shadow") standing at `feet` in its
    parent's frame, `height` tall, its face toward `facing` ("-z" or "+z"). `pose` ("plain",
    "hilde", "long"; by default Hilde's own and the shadow's long arms) is where the limbs rest.
    A figure that moves (`motion`, or `animated` when an animator above it has tracks for its
    limbs) is in pieces: the entity carries the hips, its children the limbs
    (figure_rig.PIECES: "Torso", "Torso/ArmL/ForearmL", "LegL/ShinL", ...), each at its joint,
    so that tracks turn them; one that stands still is one mesh in its rest pose. `motion`
    names a controller in content/animations for an animator of the figure's own (with
    MovingParameters for "IsMoving" and "IsRunning" when it is a walker), so that it walks and
    runs as whatever carries it moves; `motion_speed` is its playback speed. `head` lists
    entities placed in the parent's frame (eyes, a face) that go with the head: in a figure in
    pieces they are moved under the torso, so that they lean and lunge with it."""
    s = round(height / FIGURE_HEIGHTS[kind], 4)
    style = pose or {"hilde": "hilde", "shadow": "long"}.get(kind, "plain")
    if not (motion or animated):
        e = visual(name, feet, [s, s, s], list(color), emission=emission,
                   shape=f"generated/models/figure_{kind}_{style}.obj")
        if facing == "+z":
            e["rotation"] = [0, 180, 0]
        if head:
            e["children"] = [_into_figure(h, feet, s, facing, (0, 0, 0), [0, 0, 0]) for h in head]
        return e
    offsets = piece_offsets(kind)

    def piece(piece_name):
        e = {"name": piece_name, "position": list(offsets[piece_name]),
             "parts": [mesh(f"generated/models/figure_{kind}_{piece_name.lower()}.obj", list(color), emission)]}
        if any(rest(style, piece_name)):
            e["rotation"] = rest(style, piece_name)
        kids = [piece(p) for p, parent, _ in PIECES if parent == piece_name]
        if piece_name == "Torso":
            kids += [_into_figure(h, feet, s, facing, offsets["Torso"], rest(style, "Torso")) for h in head]
        if kids:
            e["children"] = kids
        return e

    e = {"name": name, "position": list(feet), "scale": [s, s, s],
         "parts": [mesh(f"generated/models/figure_{kind}_hips.obj", list(color), emission)],
         "children": [piece(p) for p, parent, _ in PIECES if parent is None]}
    if facing == "+z":
        e["rotation"] = [0, 180, 0]
    if motion:
        e["parts"] += figure_motion(motion, motion_speed, walks=motion not in IN_PLACE_CONTROLLERS)
    return e


def _into_figure(entity, feet, scale, facing, joint, joint_euler):
    """`entity`, placed in the figure's parent frame, as a child of the figure (or of its piece
    at `joint`, turned about x by `joint_euler`) that shows in the same place."""
    x, y, z = (entity["position"][i] - feet[i] for i in range(3))
    if facing == "+z":
        x, z = -x, -z
    x, y, z = x / scale - joint[0], y / scale - joint[1], z / scale - joint[2]
    a = math.radians(-joint_euler[0])  # undo the piece's turn
    y, z = y * math.cos(a) - z * math.sin(a), y * math.sin(a) + z * math.cos(a)
    out = dict(entity, position=[round(x, 4), round(y, 4), round(z, 4)])
    out["scale"] = [round(c / scale, 4) for c in entity.get("scale", [1, 1, 1])]
    if joint_euler[0]:
        out["rotation"] = [-joint_euler[0], 0, 0]
    return out


def figure_motion(controller, speed=None, walks=True):
    """The parts that move a figure: an animator on the controller and, for a walker, the two
    bools it switches on as the figure's entity moves (walking above 0.3 m/s, running above
    2.5 m/s)."""
    animator = {"type": "Animator", "controller": controller}
    if speed:
        animator["speed"] = speed
    if not walks:
        return [animator]
    return [animator, {"type": "MovingParameter"},
            {"type": "MovingParameter", "parameter": "IsRunning", "minSpeed": 2.5}]


def prop(name, kind, pos, yaw=0, color=WOOD, texture=None, collider=None, scale=None, emission=None):
    """A modelled prop (scripts/make-models: "tree", "tree_crown", "car", "rocking_chair", "bed",
    "table", "chair", "stove", "bathtub", "bookcase", "rack", the factory's machines, the
    cottage's parts, the flights of stairs ...) standing at `pos`, turned `yaw` about y and
    scaled by `scale`; `collider` (size, centre) makes it solid. Its material is the colour's
    own texture (or `texture`) at world scale."""
    e = {"name": name, "position": list(pos),
         "parts": [mesh(f"generated/models/prop_{kind}.obj", color, emission, texture=texture)]}
    if yaw:
        e["rotation"] = [0, yaw, 0]
    if scale:
        e["scale"] = [round(v, 4) for v in scale]
    if collider:  # given unscaled, in the prop's turned frame
        size, centre = collider
        k = scale or [1, 1, 1]
        e["parts"].append({"type": "CollisionShape", "size": [round(v / s, 4) for v, s in zip(size, k)],
                           "center": [round(v / s, 4) for v, s in zip(centre, k)]})
        e["static"] = True
    return e


# Models that carry their own texture coordinates (scripts/make-models), for parts that move:
# their texture keeps to the part rather than to the world.
OWN_UV = {"door_leaf", "cabinet_leaf", "drawer_front", "chest_lid"}


def model(name, kind, pos, size_scale, color=WOOD, rotation=None, emission=None, texture=None):
    """A modelled part that is only seen (inside an entity with its own collision shape)."""
    e = visual(name, pos, [round(v, 4) for v in size_scale], color, emission=emission,
               shape=f"generated/models/prop_{kind}.obj", rotation=rotation, texture=texture)
    m = e["parts"][0]["materials"][0]
    if kind in OWN_UV and "uvScale" in m:
        m["uvScale"] = 0
    return e


def leaf_mesh(name, centre, size, color, rotation=None):
    """A panelled door leaf `size` (width, height, thickness) about `centre` in a frame with y
    up (or, with rotation (90, 0, 0), in a door's frame with z up)."""
    w, h, t = size
    return model(name, "door_leaf", centre, [w, h / 2.2, t / 0.05], color, rotation=rotation)


def handle_mesh(name, pos, thickness=0.05, rotation=None):
    """A lever handle on both faces of a leaf `thickness` thick; its levers point toward -x."""
    return model(name, "door_handle", pos, [1, 1, thickness / 0.05], BRASS, rotation=rotation)


def stripped(entity):
    """A box kept for its collision shape alone: a modelled prop now shows it."""
    entity["parts"] = [p for p in entity["parts"] if p["type"] != "MeshRenderer"]
    return entity


def strip_all(entities):
    return [stripped(e) for e in entities]


def group(name, children, pos=(0, 0, 0), rotation=None):
    e = {"name": name, "position": list(pos), "children": children}
    if rotation:
        e["rotation"] = list(rotation)
    return e


def wall_segments(prefix, axis, fixed, start, end, height, gaps, color, texture=None):
    """A wall along `axis` ('x' or 'z') at the other coordinate `fixed`, from start to end,
    with door gaps [(centre, width, gap_height)], each topped by a lintel."""
    out, cursor, n = [], start, 0
    for centre, width, gap_h in sorted(gaps) + [(None, 0, 0)]:
        seg_end = end if centre is None else centre - width / 2
        if seg_end - cursor > 0.01:
            n += 1
            out.append(_wall_box(f"{prefix} {n}", axis, fixed, cursor, seg_end, 0, height, color, texture))
        if centre is None:
            break
        if height - gap_h > 0.01:
            n += 1
            out.append(_wall_box(f"{prefix} {n}", axis, fixed, centre - width / 2, centre + width / 2, gap_h, height, color,
                                 texture))
        cursor = centre + width / 2
    return out


def _wall_box(name, axis, fixed, a, b, y0, y1, color, texture=None):
    mid, length = (a + b) / 2, b - a
    if axis == "x":
        return box(name, [mid, (y0 + y1) / 2, fixed], [length, y1 - y0, WALL], color, texture=texture)
    return box(name, [fixed, (y0 + y1) / 2, mid], [WALL, y1 - y0, length], color, texture=texture)


def surface(entity, kind):
    """Marks what a floor is made of ("wood", "stone", "grass", "metal"): the player's steps
    sound by it. Returns the entity."""
    entity["parts"].append({"type": "Surface", "kind": kind})
    return entity


def floor_kind(color):
    """Brown floors are boards; grey ones (the three channels within a few hundredths) stone."""
    return "stone" if max(color) - min(color) < 0.03 else "wood"


def room(prefix, x0, x1, z0, z1, height=3.0, gaps=None, floor=FLOORBOARDS, walls=PLASTER, ceiling=CEILING,
         skip=(), floor_surface=None, wall_texture=None):
    """Floor, ceiling and four walls; gaps maps a side ('W' x=x0, 'E' x=x1, 'S' z=z0, 'N' z=z1)
    to door gaps; sides in `skip` are left out (shared with a neighbour). The floor's surface
    is `floor_surface`, or boards or stone by its colour, and textured to match; walls take
    `wall_texture`, else the palette's own (brick for stone), else wallpaper on warm colours
    and plaster on the rest; ceilings are plaster."""
    if not wall_texture:
        warm = walls[0] > walls[2] + 0.02
        wall_texture = PALETTE_TEXTURES.get(tuple(walls)) or ("wallpaper" if warm else "plaster")
    gaps = gaps or {}
    cx, cz, sx, sz = (x0 + x1) / 2, (z0 + z1) / 2, x1 - x0, z1 - z0
    kind = floor_surface or floor_kind(floor)
    floor_texture = {"wood": "wood", "stone": "concrete", "grass": "grass", "metal": "rust"}.get(kind)
    out = [surface(box(f"{prefix} Zemin", [cx, -0.1, cz], [sx + WALL, 0.2, sz + WALL], floor, texture=floor_texture),
                   kind),
           box(f"{prefix} Tavan", [cx, height + 0.1, cz], [sx + WALL, 0.2, sz + WALL], ceiling, texture="plaster")]
    sides = {"W": ("z", x0, z0, z1), "E": ("z", x1, z0, z1), "S": ("x", z0, x0, x1), "N": ("x", z1, x0, x1)}
    for side, (axis, fixed, a, b) in sides.items():
        if side in skip:
            continue
        g = [(c, w, h) for c, w, h in gaps.get(side, [])]
        out += wall_segments(f"{prefix} Duvar {side}", axis, fixed, a - WALL / 2, b + WALL / 2, height, g, walls,
                             wall_texture)
    return out


def door_gap(centre):
    return (centre, DOOR_W + 0.1, DOOR_H + 0.05)


def _rot_y(yaw, v):
    r = math.radians(yaw)
    return [math.cos(r) * v[0] + math.sin(r) * v[2], v[1], -math.sin(r) * v[0] + math.cos(r) * v[2]]


def door_leaf(name, color=WOOD, knob=True):
    """The visible leaf in a door's own frame, where z is up and x runs from the hinge: a
    panelled leaf and its lever handle."""
    kids = [leaf_mesh(f"{name} Panel", [0.5, 0, DOOR_H / 2], [DOOR_W - 0.02, DOOR_H - 0.02, 0.05], color,
                      rotation=(90, 0, 0))]
    if knob:
        kids.append(handle_mesh(f"{name} Kulp", [0.88, 0, 1.0], rotation=(90, 0, 0)))
    return kids


def door_frame(name, color=WOOD, rotation=None):
    """The lined and cased frame of a door gap (door_gap) at the hinge's end of the opening,
    in the hinge's frame: the opening is centred half a door's width along x."""
    return model(name, "door_frame", [DOOR_W / 2, 0, 0], [1, 1, 1], color, rotation=rotation)


def door_shape():
    return {"type": "CollisionShape", "center": [0.5, 0, DOOR_H / 2], "size": [DOOR_W, 0.1, DOOR_H]}


def hinge_for(centre, yaw):
    """The hinge position of a door whose opening is centred at `centre` (floor level) and whose
    leaf runs from the hinge along the yawed x axis."""
    d = _rot_y(yaw, [1, 0, 0])
    return [centre[0] - d[0] * DOOR_W / 2, 0, centre[2] - d[2] * DOOR_W / 2]


def plain_door(name, centre, yaw, color=WOOD, sound="sounds/door_creak.wav", angle=90):
    """A DoorScript door: it turns about its local z, so the hinge tips that axis upright.
    With angle 90 it swings toward the yawed -z side."""
    leaf = {"name": name, "tag": "DoorObject",
            "parts": [door_shape(),
                      {"type": "AudioSource", "clip": sound, "spatial": True},
                      {"type": "DoorScript", "DoorOpenAngle": angle}],
            "children": door_leaf(name, color)}
    frame = door_frame(f"{name} Kasa", WOOD_DARK, rotation=(90, 0, 0))
    return group(f"{name} Menteşe", [leaf, frame], hinge_for(centre, yaw), [-90, yaw, 0])


def passage_door(name, centre, yaw, key, index, genel, loading, color=WOOD_DARK):
    """A DoorLockedScript door: closed at (270, 0, 0), it opens to (270, 270, 0), toward the
    yawed +z side."""
    leaf = {"name": name, "tag": "LockedDoorObject", "rotation": [270, 0, 0],
            "parts": [door_shape(),
                      {"type": "AudioSource", "spatial": True},
                      {"type": "DoorLockedScript", "ProgressKeyName": key, "DoorIndex": index,
                       "sesler": ["sounds/door_open.wav", "sounds/door_locked.wav"],
                       "GenelScreen": genel, "LoadingScreen": loading}],
            "children": door_leaf(name, color)}
    return group(f"{name} Menteşe", [leaf, door_frame(f"{name} Kasa", WOOD_DARK)], hinge_for(centre, yaw), [0, yaw, 0])


def drawer(name, pos, yaw, contents=(), size=(0.7, 0.22, 0.45), slide=0.38, color=WOOD):
    """A NesnelerinHareketi drawer: a tray that slides out along the yawed +z axis to a world
    position; `contents` sit on its bottom, in the drawer's frame."""
    w, h, d = size
    out = _rot_y(yaw, [0, 0, slide])
    target = [pos[0] + out[0], pos[1], pos[2] + out[2]]
    t = 0.02
    kids = [visual(f"{name} Taban", [0, -h / 2 + t / 2, 0], [w, t, d], color),
            model(f"{name} Ön", "drawer_front", [0, 0.01, d / 2 - t / 2], [(w + 0.04) / 0.74, (h + 0.02) / 0.26, 1],
                  color),
            model(f"{name} Kulp", "knob", [-w / 4, 0.01, d / 2 + 0.005], [1, 1, 1], BRASS),
            model(f"{name} Kulp 2", "knob", [w / 4, 0.01, d / 2 + 0.005], [1, 1, 1], BRASS),
            visual(f"{name} Arka", [0, 0, -d / 2 + t / 2], [w, h, t], color),
            visual(f"{name} Sol", [-w / 2 + t / 2, 0, 0], [t, h, d], color),
            visual(f"{name} Sağ", [w / 2 - t / 2, 0, 0], [t, h, d], color)]
    kids += list(contents)
    return {"name": name, "tag": "InteractifNesne", "position": list(pos), "rotation": [0, yaw, 0],
            "parts": [{"type": "CollisionShape", "size": [w, h, d]},
                      {"type": "AudioSource", "clip": "sounds/drawer_open.wav", "spatial": True},
                      {"type": "NesnelerinHareketi", "Eksen": 0, "ValueX": round(target[0], 3),
                       "ValueY": round(target[1], 3), "ValueZ": round(target[2], 3), "SesKontrol": True}],
            "children": kids}


def dresser(name, pos, yaw, drawers, width=0.8, depth=0.5, color=WOOD_DARK):
    """A chest of drawers facing the yawed +z: a carcass of boards and a stack of drawers.
    `drawers` lists the contents of each drawer, bottom first."""
    n = len(drawers)
    dh = 0.24
    height = 0.12 + n * (dh + 0.02) + 0.04
    if n <= 4:
        parts = [model(f"{name} Gövde", f"dresser_{n}", [0, 0, 0], [width / 0.8, 1, depth / 0.5], color)]
    else:
        parts = [visual(f"{name} Sol", [-width / 2 + 0.02, height / 2, 0], [0.04, height, depth], color),
                 visual(f"{name} Sağ", [width / 2 - 0.02, height / 2, 0], [0.04, height, depth], color),
                 visual(f"{name} Arka", [0, height / 2, -depth / 2 + 0.02], [width, height, 0.04], color),
                 visual(f"{name} Üst", [0, height - 0.02, 0], [width + 0.04, 0.04, depth + 0.04], color),
                 visual(f"{name} Baza", [0, 0.06, 0], [width, 0.12, depth], color)]
    carcass = {"name": name, "static": True, "position": list(pos), "rotation": [0, yaw, 0],
               "parts": [{"type": "CollisionShape", "center": [0, height / 2, -depth / 2 + 0.04], "size": [width, height, 0.08]}],
               "children": parts}
    result = [carcass]
    for i, contents in enumerate(drawers):
        local = [0, 0.12 + 0.01 + dh / 2 + i * (dh + 0.02), 0.02]
        off = _rot_y(yaw, local)
        world = [pos[0] + off[0], pos[1] + off[1], pos[2] + off[2]]
        result.append(drawer(f"{name} Çekmece {i + 1}", [round(v, 3) for v in world], yaw, contents,
                             size=(width - 0.1, dh, depth - 0.08)))
    return result


def cabinet(name, pos, yaw, size, drawers=2, color=WOOD_DARK):
    """A small chest of drawers that does not open (a night table, a hall console), facing the
    yawed +z with its foot at `pos`, `size` (width, height, depth): the carcass of a chest of
    `drawers` drawers scaled to it, with its drawer fronts and knobs. Seen only: the box it
    stands for keeps the collision shape."""
    w, h, d = size
    k = [w / 0.8, h / (0.16 + drawers * 0.26), d / 0.5]
    kids = [model(f"{name} Gövde", f"dresser_{drawers}", [0, 0, 0], k, color)]
    for i in range(drawers):
        y = (0.25 + 0.26 * i) * k[1]
        z = d / 2 - 0.015
        kids += [model(f"{name} Çekmece {i + 1}", "drawer_front", [0, y, z], [k[0], k[1], 1], color),
                 model(f"{name} Kulp {i + 1}", "knob", [0, y, z + 0.015], [1, 1, 1], BRASS)]
    return group(f"{name} Görünüşü", kids, pos, [0, yaw, 0] if yaw else None)


def wardrobe(name, pos, yaw, inside=(), width=1.2, depth=0.6, height=2.0, color=WOOD_DARK, single=False):
    """A wardrobe facing the yawed +z with two doors (or one, `single`) that turn open
    (NesnelerinHareketi, Donme). `inside` entities are placed in the wardrobe's frame (floor at
    y=0, centre of the box)."""
    t = 0.04
    body = [model(f"{name} Gövde", "wardrobe", [0, 0, 0], [width / 1.2, height / 2.0, depth / 0.6], color)]
    shell = [box(f"{name} Yan Sol", [-width / 2 + t / 2, height / 2, 0], [t, height, depth], color, static=False),
             box(f"{name} Yan Sağ", [width / 2 - t / 2, height / 2, 0], [t, height, depth], color, static=False),
             box(f"{name} Sırt", [0, height / 2, -depth / 2 + t / 2], [width, height, t], color, static=False)]
    for s in shell:
        s["parts"] = [s["parts"][1]]  # collision only; the boards above are what is seen
    half = width - 0.02 if single else width / 2 - 0.01
    doors = []
    for side, sign in ((("Kapak", -1),) if single else (("Sol", -1), ("Sağ", 1))):
        hinge_x = sign * (width / 2 - 0.01)
        leaf_x = -sign * half / 2
        door_name = f"{name} {side}" if single else f"{name} Kapak {side}"
        doors.append({"name": door_name, "tag": "InteractifNesne",
                      "position": [hinge_x, 0.1, depth / 2 + 0.02],
                      "parts": [{"type": "CollisionShape", "center": [leaf_x, (height - 0.15) / 2, 0],
                                 "size": [half, height - 0.15, 0.04]},
                                {"type": "AudioSource", "clip": "sounds/door_creak.wav", "spatial": True},
                                {"type": "NesnelerinHareketi", "Eksen": 1, "ValueX": 0, "ValueY": sign * 105,
                                 "ValueZ": 0, "SesKontrol": True, "smooth": 2.5}],
                      "children": [model(f"{door_name} Panel", "cabinet_leaf", [leaf_x, (height - 0.15) / 2, 0],
                                         [(half - 0.01) / 0.6, (height - 0.16) / 1.85, 1], color),
                                   model(f"{door_name} Kulp", "pull", [-sign * (half - 0.08), 1.0, 0.015], [1, 1, 1],
                                         BRASS)]})
    return {"name": name, "position": list(pos), "rotation": [0, yaw, 0],
            "children": body + shell + doors + list(inside)}


def point_lamp(name, pos, color=(1.0, 0.72, 0.42), intensity=1.0, range_=6.0, bulb=True, hanging=0.5):
    """A warm ceiling lamp: a point light with a glowing bulb and its cord."""
    kids = []
    if bulb:
        kids = [visual(f"{name} Ampul", [0, 0, 0], [0.14, 0.14, 0.14], [1.0, 0.85, 0.6],
                       emission=[c * 2.2 for c in color], shape="sphere"),
                visual(f"{name} Abajur", [0, 0.1, 0], [0.34, 0.14, 0.34], [0.12, 0.1, 0.08], shape="cylinder"),
                visual(f"{name} Kablo", [0, 0.1 + hanging / 2, 0], [0.015, hanging, 0.015], [0.05, 0.05, 0.05])]
    return {"name": name, "position": list(pos),
            "parts": [{"type": "Light", "kind": "point", "color": list(color), "intensity": intensity, "range": range_}],
            "children": kids}


def cold_spot(name, pos, color=(0.45, 0.55, 0.8), intensity=1.2, range_=8.0, angle=40, rotation=(90, 0, 0)):
    """A cold spot light (moonlight through a window); the default points straight down."""
    return {"name": name, "position": list(pos), "rotation": list(rotation),
            "parts": [{"type": "Light", "kind": "spot", "color": list(color), "intensity": intensity,
                       "range": range_, "spotAngle": angle}]}


def moonlight(name, color=(0.5, 0.6, 0.85), intensity=0.45, rotation=(55, 30, 0)):
    """Moonlight over an open place: a directional light, so the whole place keeps a floor of
    light to walk by however far it reaches (the default falls steeply from one side)."""
    return {"name": name, "rotation": list(rotation),
            "parts": [{"type": "Light", "kind": "directional", "color": list(color), "intensity": intensity}]}


def sky(player_entity, colour):
    """Gives the player's view an open place's sky: the colour its fog fades into, so that far
    trees and roofs, and a figure standing among them, show as silhouettes against it."""
    for part in player_entity["children"][0]["parts"]:
        if part["type"] == "Camera":
            part["background"] = list(colour[:3])
    return player_entity


def trigger(name, pos, size, behaviour):
    return {"name": name, "position": list(pos), "scale": list(size),
            "parts": [{"type": "CollisionShape", "isTrigger": True}, behaviour]}


def sting(name, pos, size, clip="sounds/scare_sting.wav", volume=0.8):
    """A sting the first time the player crosses a volume (SesTrigger): laid over a scare's own
    trigger, it marks the moment a threat shows itself."""
    t = trigger(name, pos, size, {"type": "SesTrigger"})
    t["parts"].insert(1, {"type": "AudioSource", "clip": clip, "volume": volume, "spatial": False})
    return t


STEP_CLIPS = {"wood": ["sounds/footstep1.wav", "sounds/footstep2.wav"],
              "stone": ["sounds/step_stone1.wav", "sounds/step_stone2.wav"],
              "grass": ["sounds/step_grass1.wav", "sounds/step_grass2.wav"],
              "metal": ["sounds/step_metal1.wav", "sounds/step_metal2.wav"]}


def footsteps(default="wood"):
    """The player's steps: one FootStepSound with its own audio source per surface, and the
    WalkCalls part that calls the one underfoot 60 times a second of walking (a step every
    half second); floors without a Surface sound as `default`."""
    children, calls = [], []
    for kind, clips in STEP_CLIPS.items():
        name = f"Adımlar {kind}"
        children.append({"name": name, "position": [0, -PLAYER_CENTRE, 0],
                         "parts": [{"type": "AudioSource", "clip": clips[0], "volume": 0.55, "spatial": False},
                                   {"type": "FootStepSound", "m_FootstepSounds": clips}]})
        call = {"target": name, "type": "FootStepSound", "operation": "FootStepSound_"}
        calls.append({"surface": kind, "call": call})
        if kind == default:
            calls.append({"surface": "default", "call": call})
    return {"type": "WalkCalls", "calls": calls}, children


def lantern(intensity=2.0, range_=6.5):
    """The light the player carries: a dim warm glow around the view, so that no place is
    ever too dark to find one's way, while the rooms' own lights and the dark beyond the glow
    still set the mood."""
    return {"name": "Taşınan Işık", "position": [0.25, -0.2, 0.3],
            "parts": [{"type": "Light", "kind": "point", "color": [1.0, 0.82, 0.6], "intensity": intensity,
                       "range": range_}]}


def player(pos, yaw=0, pick_up=None, key_gui=False, start_position=False, steps="wood"):
    """The player: a character body, the view with the camera, the interaction ray and (when
    asked) the pick-up ray with its TipIndex, the key display and the start position; the
    footsteps, `steps` being the sound of floors that say nothing of their own."""
    view_parts = [{"type": "Camera", "fieldOfView": 62, "nearPlane": 0.05, "farPlane": 60,
                   "background": [0.0, 0.0, 0.0]},
                  {"type": "BlurEffect", "iterations": 3},
                  {"type": "InteractScripts", "Camera_": "View", "HandTex": "textures/hand.png"}]
    if pick_up is not None:
        view_parts.append({"type": "ItemToplama", "TipIndex": pick_up})
    parts = [{"type": "CharacterBody", "view": "View", "walkSpeed": 2.2}]
    if key_gui:
        parts.append({"type": "AnahtarAlmakGui", "KeyTex": "textures/key.png", "KeyIndex": 0})
    if start_position:
        parts.append({"type": "StartPosition"})
    walk, step_sources = footsteps(steps)
    parts.append(walk)
    centre = [pos[0], pos[1] + PLAYER_CENTRE, pos[2]]
    return {"name": "Player", "tag": "Player", "position": centre, "rotation": [0, yaw, 0], "parts": parts,
            "children": [{"name": "View", "position": [0, EYE_HEIGHT - PLAYER_CENTRE, 0], "parts": view_parts,
                          "children": [lantern()]}] + step_sources}


def arrival(name, feet):
    """A start position target: the player's body centre stands there."""
    return {"name": name, "position": [feet[0], feet[1] + PLAYER_CENTRE, feet[2]]}


def narration():
    """The story chapters' timed lines, chosen by the scene's build index (Altyazilar)."""
    return {"name": "Anlatım", "parts": [{"type": "Altyazilar"}]}


def ambience(clip="sounds/drone_ambient.ogg", volume=0.55, extra=None):
    out = [{"name": "Ortam Sesi", "parts": [{"type": "AudioSource", "clip": clip, "volume": volume, "loop": True,
                                             "playOnLoad": True, "spatial": False}]}]
    if extra:
        out.append({"name": "Ortam Sesi 2", "parts": [{"type": "AudioSource", "clip": extra, "volume": 0.35,
                                                       "loop": True, "playOnLoad": True, "spatial": False}]})
    return out


def ads():
    return {"name": "Ads", "parts": [{"type": "TumReklamlarınKombini", "ReklamModul": 0}]}


def _rect(amin, amax, omin, omax):
    return {"type": "RectTransform", "anchorMin": amin, "anchorMax": amax, "offsetMin": omin, "offsetMax": omax}


def splash(name, next_index, suffix=""):
    """The loading panel of a chapter exit: inactive until the exit activates it; MiniLoading
    then asks for an ad, loads `next_index` in the background and fills the bar."""
    bar, pct, bg = f"LoadingBar{suffix}", f"LoadingPercent{suffix}", f"LoadingBackground{suffix}"
    return {"name": name, "active": False,
            "parts": [{"type": "Canvas", "sortingOrder": 10},
                      {"type": "MiniLoading", "NextLevelIndex": next_index, "loadingBar": bar, "percent": pct,
                       "CallAds": "Ads"}],
            "children": [
                {"name": bg, "parts": [_rect([0, 0], [1, 1], [0, 0], [0, 0]),
                                       {"type": "UiImage", "color": [0.01, 0.0, 0.0, 1]}]},
                {"name": "LoadingText", "parts": [_rect([0.5, 0.5], [0.5, 0.5], [-300, -90], [300, -30]),
                                                  {"type": "UiText", "text": "", "fontSize": 40, "alignment": 4,
                                                   "color": [0.85, 0.8, 0.75, 1]}]},
                {"name": f"LoadingBarFrame{suffix}", "parts": [_rect([0.5, 0.5], [0.5, 0.5], [-304, 6], [304, 34]),
                                                               {"type": "UiImage", "color": [0.15, 0.12, 0.12, 1]}]},
                {"name": bar, "parts": [_rect([0.5, 0.5], [0.5, 0.5], [-300, 10], [300, 30]),
                                        {"type": "UiImage", "color": [0.55, 0.06, 0.05, 1], "fillAmount": 0,
                                         "fillMethod": "horizontal"}]},
                {"name": pct, "parts": [_rect([0.5, 0.5], [0.5, 0.5], [-100, 44], [100, 84]),
                                        {"type": "UiText", "text": "", "fontSize": 26, "alignment": 4,
                                         "color": [0.7, 0.65, 0.6, 1]}]}]}


def dark_overlay(name):
    """What a passage door shows besides its loading panel: the screen going black."""
    return {"name": name, "active": False, "parts": [{"type": "Canvas", "sortingOrder": 9}],
            "children": [{"name": f"{name} Perde", "parts": [_rect([0, 0], [1, 1], [0, 0], [0, 0]),
                                                            {"type": "UiImage", "color": [0, 0, 0, 1]}]}]}


def chest(name, pos, yaw, inside=(), size=(1.0, 0.55, 0.6), color=WOOD_DARK):
    """A chest facing the yawed +z whose lid turns up about its back edge (NesnelerinHareketi,
    Donme). Its boards are solid one by one, so the ray reaches `inside` (chest frame, floor
    at y=0) only once the lid is open and has lost its collision shape."""
    w, h, d = size
    t = 0.05
    boards = [box(f"{name} Ön", [0, h / 2, d / 2 - t / 2], [w, h, t], color, static=False),
              box(f"{name} Arka", [0, h / 2, -d / 2 + t / 2], [w, h, t], color, static=False),
              box(f"{name} Sol", [-w / 2 + t / 2, h / 2, 0], [t, h, d], color, static=False),
              box(f"{name} Sağ", [w / 2 - t / 2, h / 2, 0], [t, h, d], color, static=False),
              box(f"{name} Taban", [0, t / 2, 0], [w, t, d], color, static=False)]
    for b in boards:
        stripped(b)  # the modelled body below is what is seen
    boards += [model(f"{name} Gövde", "chest", [0, 0, 0], [w / 1.0, h / 0.55, d / 0.6], color),
               visual(f"{name} Kilit", [0, h - 0.08, d / 2 + 0.012], [0.08, 0.1, 0.02], BRASS)]
    lid = {"name": f"{name} Kapağı", "tag": "InteractifNesne", "position": [0, h, -d / 2],
           "parts": [{"type": "CollisionShape", "center": [0, 0.025, d / 2], "size": [w + 0.02, 0.05, d + 0.02]},
                     {"type": "AudioSource", "clip": "sounds/door_creak.wav", "spatial": True},
                     {"type": "NesnelerinHareketi", "Eksen": 1, "ValueX": -100, "ValueY": 0, "ValueZ": 0,
                      "SesKontrol": True, "smooth": 2.5}],
           "children": [model(f"{name} Kapağı Panel", "chest_lid", [0, 0.025, d / 2], [(w + 0.02) / 1.02, 1, (d + 0.02) / 0.62],
                              color)]}
    return {"name": name, "position": list(pos), "rotation": [0, yaw, 0], "children": boards + [lid] + list(inside)}


def held_item(name, pos, holder, counted_line, model, clip="sounds/item_pickup.wav", size=(0.2, 0.12, 0.2)):
    """A ToplanabilenNesneler item kept in `holder` (a drawer, lid or cupboard door); it reports
    to the counted line when taken."""
    return {"name": name, "tag": "ToplanabilenNesne", "position": list(pos),
            "parts": [{"type": "CollisionShape", "size": list(size)},
                      {"type": "AudioSource", "clip": clip},
                      {"type": "ToplanabilenNesneler", "Babası": holder, "AltyaziVarMi": True,
                       "AdetliAltyazi": counted_line}],
            "children": model}


def wall_note(name, pos, yaw, color=(0.62, 0.04, 0.03), size=0.12):
    """An empty 3D text on a wall for ZeminKat to fill; it reads along its right axis to a
    viewer looking down its forward axis, so `yaw` points that axis into the wall."""
    return {"name": name, "position": list(pos), "rotation": [0, yaw, 0],
            "parts": [{"type": "Text3D", "text": "", "characterSize": size, "color": list(color) + [1]}]}


def flicker(light_entity, dim, frequency=0.7):
    """Makes a lamp flicker between its colour and `dim` (distortedLight)."""
    light_entity["parts"].append({"type": "distortedLight", "distortColor": list(dim) + [1],
                                  "blinkFrequency": frequency})
    return light_entity


def pulse(light_entity, low, rate=0.6):
    """Makes a light breathe between its colour and `low` (lerpedLight)."""
    light_entity["parts"].append({"type": "lerpedLight", "distortColor": list(low) + [1], "blinkFrequency": rate})
    return light_entity


def chapter_message():
    """The chapter start message (BolumMesajıKontrol): the text of the scene's build index over a
    dark card, open from the first frame with time stopped until its OK button closes it. A dim
    veil over the whole screen takes every press while it shows, so nothing reaches the view."""
    card = [
        {"name": "Bölüm Mesajı Perde", "parts": [_rect([0, 0], [1, 1], [0, 0], [0, 0]),
                                                 {"type": "UiImage", "color": [0, 0, 0, 0.45]}]},
        {"name": "Bölüm Mesajı Kart", "parts": [_rect([0.2, 0.22], [0.8, 0.72], [0, 0], [0, 0]),
                                                {"type": "UiImage", "color": [0.02, 0.015, 0.015, 0.92]}]},
        {"name": "Bölüm Mesajı Metni", "parts": [_rect([0.24, 0.28], [0.76, 0.56], [0, 0], [0, 0]),
                                                 {"type": "UiText", "text": "", "fontSize": 34, "alignment": 4,
                                                  "wordWrap": True, "color": [0.88, 0.82, 0.74, 1]}]},
        {"name": "Bölüm Mesajı Tamam",
         "parts": [_rect([0.5, 0.62], [0.5, 0.62], [-110, -30], [110, 30]),
                   {"type": "UiImage", "color": [0.3, 0.06, 0.05, 0.95]},
                   {"type": "UiButton", "onClick": [{"target": "Bölüm Mesajı", "type": "BolumMesajıKontrol",
                                                      "operation": "BaslangicMesajiniKapat", "argKind": "none"}]}],
         "children": [{"name": "Bölüm Mesajı Tamam Yazısı",
                       "parts": [_rect([0, 0], [1, 1], [0, 0], [0, 0]),
                                 {"type": "UiText", "text": "", "fontSize": 28, "alignment": 4,
                                  "color": [0.9, 0.85, 0.8, 1]}]}]}]
    return {"name": "Bölüm Mesajı",
            "parts": [{"type": "Canvas", "sortingOrder": 5},
                      {"type": "BolumMesajıKontrol", "BolumBaslangicMesajıText": "Bölüm Mesajı Metni",
                       "BolumMesajıText": "Bölüm Mesajı Tamam Yazısı", "Reklamlar": "Ads"}],
            "children": card}
