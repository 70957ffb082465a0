"""The dining room's entertainment corner."""


def build():
    return {"objects": [], "camera_children": []}
