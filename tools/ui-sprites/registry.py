"""The list of sprites: each entry knows its size, where the game uses it and how to draw it."""

SPRITES = []


def sprite(name, w, h, group, what, where, tint=False, slices=None):
    """Registers a drawing function for one sprite file."""
    def deco(fn):
        if any(s["name"] == name for s in SPRITES):
            raise ValueError(f"sprite {name} registered twice")
        SPRITES.append(dict(name=name, w=w, h=h, group=group, what=what, where=where,
                            tint=tint, slices=slices, draw=fn))
        return fn
    return deco
