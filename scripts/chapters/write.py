# Writes scene files in the layout a level designer reads: one key per line, short objects
# and lists of plain values on one line.
import json


def _flat(o):
    return json.dumps(o, ensure_ascii=False)


def _short(o):
    return len(_flat(o)) < 110


def dump(o, ind=0):
    sp = "  " * ind
    if isinstance(o, float):
        return _flat(round(o, 4))
    if isinstance(o, dict):
        if _short(o):
            return _flat(_rounded(o))
        items = [f"{sp}  {_flat(k)}: {dump(v, ind + 1)}" for k, v in o.items()]
        return "{\n" + ",\n".join(items) + "\n" + sp + "}"
    if isinstance(o, list):
        if all(not isinstance(x, (dict, list)) for x in o) or _short(o):
            return _flat(_rounded(o))
        return "[\n" + ",\n".join(f"{sp}  {dump(x, ind + 1)}" for x in o) + "\n" + sp + "]"
    return _flat(o)


def _rounded(o):
    if isinstance(o, float):
        r = round(o, 4)
        return int(r) if r == int(r) and abs(r) < 1e6 else r
    if isinstance(o, list):
        return [_rounded(x) for x in o]
    if isinstance(o, dict):
        return {k: _rounded(v) for k, v in o.items()}
    return o


def write_scene(path, settings, entities):
    scene = {"settings": settings, "entities": entities}
    with open(path, "w", encoding="utf-8") as f:
        f.write(dump(_rounded(scene)) + "\n")
