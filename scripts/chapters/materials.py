# The surface materials the chapters use: each texture's name, its size in the world (metres per
# repeat) and the mean colour scripts/make-materials gives it. A chapter asks for a material with
# the colour it wants on average; the tint is that colour over the texture's mean, so the lit
# rooms keep the brightness they were designed with while the texture adds the detail.
FOLDER = "generated/materials"

# name: (metres per repeat, mean colour of the texture)
MATERIALS = {
    "wood": (1.2, [0.55, 0.38, 0.24]),
    "plaster": (1.5, [0.62, 0.60, 0.56]),
    "wallpaper": (1.0, [0.52, 0.48, 0.40]),
    "tiles": (0.8, [0.60, 0.60, 0.57]),
    "concrete": (2.0, [0.50, 0.50, 0.48]),
    "brick": (1.2, [0.50, 0.33, 0.27]),
    "rust": (1.0, [0.45, 0.27, 0.16]),
    "fabric": (0.4, [0.45, 0.40, 0.38]),
    "bark": (1.0, [0.32, 0.25, 0.19]),
    "grass": (1.5, [0.22, 0.30, 0.14]),
    "soil": (1.5, [0.30, 0.23, 0.17]),
}


def textured(name, color, emission=None):
    """A material with the named texture (and its normal map) at world scale, tinted so that
    its mean colour is `color`."""
    scale, mean = MATERIALS[name]
    tint = [round(min(1.6, c / m), 3) for c, m in zip(color, mean)]
    m = {"color": tint, "texture": f"{FOLDER}/{name}.png", "normalMap": f"{FOLDER}/{name}_normal.png",
         "uvScale": scale}
    if emission:
        m["emission"] = emission
    return m
