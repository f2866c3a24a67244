# The figures' proportions and joints, shared by scripts/make-models (which models each piece
# around its joint) and the chapter scripts (which place the pieces as an entity with limb
# children, so that a clip turns a limb about its joint). Model units: the feet on the origin,
# the face toward -z, the figure's left on -x. Plain Python, no numpy.
import math

# Each figure's build: height, `build` (girth), `arm_length`, `hunch` (the back bends the
# shoulders forward), `head` (size), a dress, hair.
FIGURES = {
    "woman": dict(height=1.66, dress=True, hair=True, build=0.9),
    "hilde": dict(height=1.7, dress=True, hair=True, build=0.85, hunch=0.6),
    "man": dict(height=1.8, build=1.15),
    "child": dict(height=1.15, head=1.25, build=0.85, hair=True),
    "shadow": dict(height=2.05, build=0.75, arm_length=1.45, hunch=0.35, head=0.85),
}

# The pieces: (entity name, parent piece or None for the figure's own entity, joint). The
# figure's own entity carries the hips (and a dress); the torso carries neck, head and hair.
PIECES = [
    ("Torso", None, "waist"),
    ("ArmL", "Torso", "shoulder_l"),
    ("ForearmL", "ArmL", "elbow_l"),
    ("ArmR", "Torso", "shoulder_r"),
    ("ForearmR", "ArmR", "elbow_r"),
    ("LegL", None, "hip_l"),
    ("ShinL", "LegL", "knee_l"),
    ("LegR", None, "hip_r"),
    ("ShinR", "LegR", "knee_r"),
]


def shape(kind):
    d = dict(height=1.7, build=1.0, arm_length=1.0, hunch=0.0, head=1.0, dress=False, hair=False)
    d.update(FIGURES[kind])
    return d


def _norm(v):
    n = math.sqrt(sum(c * c for c in v))
    return tuple(c / n for c in v)


def _add(a, b, k=1.0):
    return tuple(x + k * y for x, y in zip(a, b))


def joints(kind):
    """Every joint of the figure and the rest directions of its limbs, in model units."""
    f = shape(kind)
    s, build, hunch = f["height"] / 1.7, f["build"], f["hunch"]
    hip = 0.95 * s
    lean = -0.18 * hunch * s
    shoulder_y = 1.42 * s - 0.08 * hunch * s
    j = {"s": s, "hip_y": hip, "lean": lean, "shoulder_y": shoulder_y, "waist": (0.0, hip, 0.0)}
    j["neck"] = (0.0, shoulder_y + 0.06 * s, lean)
    j["head"] = _add(j["neck"], (0.0, 0.14 * s * f["head"], -0.04 * hunch * s))
    upper, lower = 0.3 * s * f["arm_length"], 0.28 * s * f["arm_length"]
    for side, tag in ((-1, "l"), (1, "r")):
        shoulder = (0.2 * s * build * side, shoulder_y - 0.02 * s, lean)
        down = _norm((0.05 * side, -1.0, 0.0))
        bend = _norm(_add(down, (0.0, 0.0, -0.15)))  # the forearm hangs a little forward
        elbow = _add(shoulder, down, upper)
        j[f"shoulder_{tag}"], j[f"elbow_{tag}"] = shoulder, elbow
        j[f"wrist_{tag}"] = _add(elbow, bend, lower)
        j[f"arm_dir_{tag}"], j[f"forearm_dir_{tag}"] = down, bend
        x = 0.1 * s * build * side
        j[f"hip_{tag}"] = (x, hip - 0.05 * s, 0.0)
        j[f"knee_{tag}"] = (x, 0.5 * s, 0.0)
        j[f"ankle_{tag}"] = (x, 0.08 * s, 0.0)
    return j


def piece_offsets(kind):
    """Each piece's joint relative to its parent piece's joint (the figure's origin for a
    piece without a parent): the local position of the limb entity."""
    j = joints(kind)
    at = {name: j[joint] for name, _, joint in PIECES}
    out = {}
    for name, parent, joint in PIECES:
        base = at[parent] if parent else (0.0, 0.0, 0.0)
        out[name] = tuple(round(a - b, 4) for a, b in zip(j[joint], base))
    return out
