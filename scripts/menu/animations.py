# The animator controllers of the main menu panels. Each panel sits at scale 0 while closed
# (the retained UI draws nothing of an entity with a zero scale) and opens through a short
# clip into the open state that the panel behaviour accepts as "open": until then its canvas
# group takes no taps. A panel opening waits for the one closing to be gone, so two panels'
# texts never show at once.

OPEN_SECONDS = 0.25
CLOSE_SECONDS = 0.2
HIDDEN = [0, 0, 0]
FLAT = [1, 0.02, 1]  # opening unfolds the panel from a line; shown, the panel is never flat
SHOWN = [1, 1, 1]


def _clip(name, length, *keys):
    return {"name": name, "length": length, "keys": [{"time": t, "scale": s} for t, s in keys]}


def controller(open_state):
    return {
        "clips": [
            _clip("Hidden", 0.05, (0, HIDDEN)),
            _clip("Opening", CLOSE_SECONDS + OPEN_SECONDS, (0, HIDDEN), (CLOSE_SECONDS - 0.001, HIDDEN),
                  (CLOSE_SECONDS, FLAT), (CLOSE_SECONDS + OPEN_SECONDS, SHOWN)),
            _clip("Shown", 0.05, (0, SHOWN)),
            _clip("Closing", CLOSE_SECONDS, (0, SHOWN), (CLOSE_SECONDS, FLAT)),
        ],
        "states": [
            {"name": "Closed", "clip": "Hidden"},
            {"name": "Opening", "clip": "Opening"},
            {"name": open_state, "clip": "Shown"},
            {"name": "Closing", "clip": "Closing"},
        ],
        "transitions": [
            {"from": "Closed", "to": "Opening", "parameter": "IsOpen", "value": True},
            {"from": "Opening", "to": open_state, "afterClip": True},
            {"from": "Opening", "to": "Closing", "parameter": "IsOpen", "value": False},
            {"from": open_state, "to": "Closing", "parameter": "IsOpen", "value": False},
            {"from": "Closing", "to": "Opening", "parameter": "IsOpen", "value": True},
            {"from": "Closing", "to": "Closed", "afterClip": True},
        ],
    }
