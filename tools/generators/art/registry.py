"""The table of pictures: every drawing registers itself under the name of the file it writes."""

# name (a path below assets/art/ without ".svg") -> function drawing it. A function may instead return
# {name: text} for several files (a set of pictures drawn together, or a note such as "town/VEHICLES.md").
REGISTRY = {}


def art(name):
    def deco(fn):
        REGISTRY[name] = fn
        return fn
    return deco
