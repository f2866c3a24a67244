# Key-frame motion for the figures in pieces (figure_rig): clips that turn the limbs about
# their joints, as tracks aimed at the limb entities by name. scripts/make-figure-animations
# writes them into the controllers in content/animations/; chapter scripts use them inline.
# Angles are Euler degrees about the limb's joint: +x swings an arm or leg forward (toward the
# face, -z), -x on a shin bends the knee, -x on the torso leans it forward.
import math

from figure_rig import PIECES

LIMBS = [name for name, _, _ in PIECES]
_PARENT = {name: parent for name, parent, _ in PIECES}


def path(limb):
    """The limb's path below the figure's own entity ("Torso/ArmL/ForearmL")."""
    return limb if not _PARENT[limb] else path(_PARENT[limb]) + "/" + limb


# Rest poses by style: "plain" arms hang; "hilde" holds them out before her, clawing.
REST = {
    "plain": {"ArmL": [0, 0, -3], "ArmR": [0, 0, 3], "ForearmL": [8, 0, 0], "ForearmR": [8, 0, 0]},
    "hilde": {"Torso": [-6, 0, 0], "ArmL": [62, 0, -6], "ArmR": [70, 0, 6], "ForearmL": [22, 0, 0],
              "ForearmR": [14, 0, 0]},
    "long": {"Torso": [-4, 0, 0], "ArmL": [6, 0, -5], "ArmR": [6, 0, 5], "ForearmL": [10, 0, 0],
             "ForearmR": [10, 0, 0]},
}

# How far the legs swing, by style: Hilde's stay inside her dress.
STRIDE = {"plain": 1.0, "hilde": 0.55, "long": 1.0}


def rest(style, limb):
    return list(REST[style].get(limb, [0, 0, 0]))


def _plus(a, b):
    return [round(x + y, 2) for x, y in zip(a, b)]


def clip(name, length, loop, style, moves, prefix=""):
    """A clip of `length` seconds whose tracks key every limb: `moves` maps a limb to a list
    of (phase 0..1, offset from the style's rest pose); a limb not in `moves` holds its rest
    pose, so that entering the clip puts the whole figure in place. `prefix` ("Hilde Beden/")
    aims the tracks at one figure among several below the animator."""
    tracks = []
    for limb in LIMBS:
        keys = moves.get(limb, [(0, [0, 0, 0])])
        tracks.append({"target": prefix + path(limb) if prefix else limb,
                       "keys": [{"time": round(p * length, 4), "euler": _plus(rest(style, limb), off)} for p, off in keys]})
    return {"name": name, "length": length, "loop": loop, "tracks": tracks}


def wave(fn, steps=8):
    """A loop of offsets sampled from fn(phase) at `steps` even phases (the last repeats the
    first, so the loop closes)."""
    keys = [(i / steps, fn(i / steps)) for i in range(steps)]
    return keys + [(1.0, fn(0.0))]


def swing(amplitude, shift=0.0):
    """Forward (+x) by `amplitude` at phase `shift`, back by as much half a cycle later."""
    return wave(lambda p: [round(amplitude * math.cos(2 * math.pi * (p - shift)), 2), 0, 0])


def knee(bend, shift=0.0):
    """The knee of a stepping leg: nearly straight while the foot is down and pushing back,
    bent most as the leg swings through (a quarter cycle before it is furthest forward)."""
    def at(p):
        q = (p - shift) % 1.0
        flex = max(0.0, math.sin(2 * math.pi * (q - 0.5)))  # the swing half: 0.5..1
        return [round(-4 - bend * flex, 2), 0, 0]
    return wave(at)


def idle(style, length=3.2):
    """Standing, breathing: the torso sways a little, the arms with it."""
    sway = [(0, [0, 0, 0]), (0.5, [-3, 2, 0]), (1, [0, 0, 0])]
    arm = [(0, [0, 0, 0]), (0.5, [4, 0, 0]), (1, [0, 0, 0])]
    arm2 = [(0, [0, 0, 0]), (0.5, [-3, 0, 0]), (1, [0, 0, 0])]
    return clip("idle", length, True, style, {"Torso": sway, "ArmL": arm, "ArmR": arm2})


def gait(name, style, length, leg, arm, bend, lean, arms_swing=True):
    """A walk or a run: legs swing against each other, knees bend as a foot comes forward,
    the arms swing against the legs (or stay held out, bobbing, when `arms_swing` is off),
    the torso leans into it and turns with the hips."""
    leg, bend = leg * STRIDE[style], bend * STRIDE[style]
    moves = {
        "LegL": swing(leg), "LegR": swing(leg, 0.5), "ShinL": knee(bend), "ShinR": knee(bend, 0.5),
        "Torso": [(0, [lean, 4, 0]), (0.25, [lean - 2, 0, 0]), (0.5, [lean, -4, 0]), (0.75, [lean - 2, 0, 0]),
                  (1, [lean, 4, 0])],
    }
    if arms_swing:
        moves.update({"ArmL": swing(arm, 0.5), "ArmR": swing(arm),
                      "ForearmL": [(0, [arm * 0.8, 0, 0]), (1, [arm * 0.8, 0, 0])],
                      "ForearmR": [(0, [arm * 0.8, 0, 0]), (1, [arm * 0.8, 0, 0])]})
    else:
        bob = [(0, [0, 0, 0]), (0.25, [arm, 0, 0]), (0.5, [0, 0, 0]), (0.75, [arm, 0, 0]), (1, [0, 0, 0])]
        moves.update({"ArmL": bob, "ArmR": [(p, [-v[0], 0, 0]) for p, v in bob]})
    return clip(name, length, True, style, moves)


def walk(style, length=None):
    """A walk of about 1.1 m/s at speed 1; Hilde's short steps under her dress come quicker
    (0.8 m/s), so her feet keep up with her round."""
    length = length or (0.8 if style == "hilde" else 1.1)
    return gait("walk", style, length, 20, 16, 38, -2, arms_swing=style != "hilde")


def run(style, length=0.62):
    return gait("run", style, length, 34, 32, 75, -12, arms_swing=style != "hilde")


def lunge(style, length=0.45):
    """The attack: a step in with the left leg, the torso thrown forward, both arms thrust out
    at the face (Hilde's hands close like claws). Held at its end."""
    arms_out = 100 - rest(style, "ArmL")[0]
    claw = 10 if style == "hilde" else -5
    k = STRIDE[style]
    moves = {
        "Torso": [(0, [0, 0, 0]), (0.6, [-24, -6, 0]), (1, [-20, -4, 0])],
        "ArmL": [(0, [0, 0, 0]), (0.25, [-15, 0, 0]), (0.7, [arms_out + 8, 0, 6]), (1, [arms_out, 0, 4])],
        "ArmR": [(0, [0, 0, 0]), (0.25, [-15, 0, 0]), (0.7, [arms_out + 12, 0, -6]), (1, [arms_out + 4, 0, -4])],
        "ForearmL": [(0, [0, 0, 0]), (0.7, [-8, 0, 0]), (1, [claw, 0, 0])],
        "ForearmR": [(0, [0, 0, 0]), (0.7, [-8, 0, 0]), (1, [claw, 0, 0])],
        "LegL": [(0, [0, 0, 0]), (0.6, [38 * k, 0, 0]), (1, [34 * k, 0, 0])],
        "ShinL": [(0, [0, 0, 0]), (0.6, [-30 * k, 0, 0]), (1, [-26 * k, 0, 0])],
        "LegR": [(0, [0, 0, 0]), (0.6, [-22 * k, 0, 0]), (1, [-20 * k, 0, 0])],
        "ShinR": [(0, [0, 0, 0]), (0.6, [-12 * k, 0, 0]), (1, [-10 * k, 0, 0])],
    }
    return clip("lunge", length, False, style, moves)


def reach(style, length=0.8, prefix=""):
    """Arms coming up and out toward someone before her, the torso bending after them."""
    up = 78 - rest(style, "ArmL")[0]
    moves = {"Torso": [(0, [0, 0, 0]), (1, [-14, 0, 0])],
             "ArmL": [(0, [0, 0, 0]), (1, [up, 0, 0])], "ArmR": [(0, [0, 0, 0]), (1, [up + 6, 0, 0])],
             "ForearmL": [(0, [0, 0, 0]), (1, [18, 0, 0])], "ForearmR": [(0, [0, 0, 0]), (1, [10, 0, 0])]}
    return clip("reach", length, False, style, moves, prefix)


def grapple(style, length=0.7, prefix=""):
    """Holding on and wrestling: the arms, out at the reach, push and pull in turn; the
    torso rocks; the feet shift."""
    up = 78 - rest(style, "ArmL")[0]
    moves = {"Torso": [(0, [-14, 5, 0]), (0.5, [-8, -5, 0]), (1, [-14, 5, 0])],
             "ArmL": [(0, [up, 0, 0]), (0.5, [up - 22, 0, 0]), (1, [up, 0, 0])],
             "ArmR": [(0, [up - 18, 0, 0]), (0.5, [up + 8, 0, 0]), (1, [up - 18, 0, 0])],
             "ForearmL": [(0, [18, 0, 0]), (0.5, [40, 0, 0]), (1, [18, 0, 0])],
             "ForearmR": [(0, [40, 0, 0]), (0.5, [12, 0, 0]), (1, [40, 0, 0])],
             "LegL": [(0, [12, 0, 0]), (0.5, [6, 0, 0]), (1, [12, 0, 0])],
             "LegR": [(0, [-8, 0, 0]), (0.5, [-14, 0, 0]), (1, [-8, 0, 0])],
             "ShinL": [(0, [-10, 0, 0]), (1, [-10, 0, 0])], "ShinR": [(0, [-6, 0, 0]), (1, [-6, 0, 0])]}
    return clip("grapple", length, True, style, moves, prefix)


def inline(c):
    """The clip for a scene file's inline Animator: each track says which channel it animates."""
    out = dict(c)
    out["tracks"] = [dict(t, animatesRotation=True) for t in c["tracks"]]
    return out
