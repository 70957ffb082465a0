"""The art generator: draws every SVG under assets/art/ from code, and the notes that go with them.

The pictures are plain flat shapes with a dark outline, so they are easier to keep consistent
(palette, outline width, joint positions) as code than as hand-edited files. One module per picture
group, each writing the folder of the same name below assets/art/; they share the palette
(palette.py), the SVG writer (svg.py) and the drawing helpers (shapes.py, icons.py, scenery.py).

Only what nanosvg (SDL2_image) draws is used: path, rect, circle, ellipse, polygon, groups with
transforms, linear gradients. No text, filters, masks, CSS or links.
"""

import importlib
import re
import xml.etree.ElementTree as ET

from ..outputs import generated_by, module_file
from .registry import REGISTRY

# The picture groups, each a module here. A new room adds its module and its name to this list.
GROUPS = ["common", "menu", "loading", "town", "characters", "dining", "giftshop", "test", "gate", "popups",
          "ads", "clothes", "boutique", "app", "bakery", "salon", "wedding"]

for _group in GROUPS:
    importlib.import_module(f".{_group}", __name__)


def build(prefixes=()):
    """{path below assets/: text} of every picture and note whose name starts with one of `prefixes`
    (all of them when there are none)."""
    out = {}
    for name, fn in sorted(REGISTRY.items()):
        if prefixes and not any(name.startswith(p) for p in prefixes):
            continue
        drawn = fn()
        for n, text in (drawn if isinstance(drawn, dict) else {name: drawn}).items():
            if "." not in n:  # a picture; the notes name their generator themselves
                n += ".svg"
                text = f"<!-- {generated_by('make-art', module_file(fn.__module__))} -->\n" + text
            out["art/" + n] = text
    return out


ALLOWED = {"svg", "defs", "g", "path", "rect", "circle", "ellipse", "polygon", "line", "linearGradient", "stop"}


def validate(rel, text):
    """Problems with one generated SVG: missing size attributes or elements nanosvg cannot draw."""
    if not rel.endswith(".svg"):
        return []
    probs = []
    root = ET.fromstring(text)
    w, h, vb = root.get("width"), root.get("height"), root.get("viewBox")
    if not (w and h and vb):
        probs.append("needs width, height and viewBox")
    elif vb.split() != ["0", "0", w, h]:
        probs.append(f"viewBox {vb} does not match {w} x {h}")
    for el in root.iter():
        tag = el.tag.split("}")[-1]
        if tag not in ALLOWED:
            probs.append(f"element <{tag}> is not allowed")
    if re.search(r'href=|url\((?!#)', text):
        probs.append("external reference")
    return [f"assets/{rel}: {p}" for p in probs]
