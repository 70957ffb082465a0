"""A tiny SVG writer: the shapes, groups and linear gradients nanosvg (SDL2_image) draws, written with
the palette's outline by default. Numbers are written with at most two decimals."""

from .palette import OUT, OW

def _num(v):
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return s if s not in ("-0", "") else "0"
    return str(v)


def _attrs(kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        out.append(f'{k.rstrip("_").replace("_", "-")}="{_num(v)}"')
    return " ".join(out)


def _style(fill, stroke, sw, extra):
    kw = {"fill": fill if fill is not None else "none"}
    if stroke and sw:
        kw.update(stroke=stroke, stroke_width=sw, stroke_linejoin="round", stroke_linecap="round")
    kw.update(extra)
    return kw


def rect(x, y, w, h, fill, rx=0, stroke=OUT, sw=OW, **kw):
    a = {"x": x, "y": y, "width": w, "height": h}
    if rx:
        a.update(rx=rx, ry=rx)
    a.update(_style(fill, stroke, sw, kw))
    return f"<rect {_attrs(a)}/>"


def circle(cx, cy, r, fill, stroke=OUT, sw=OW, **kw):
    a = {"cx": cx, "cy": cy, "r": r}
    a.update(_style(fill, stroke, sw, kw))
    return f"<circle {_attrs(a)}/>"


def ellipse(cx, cy, rx, ry, fill, stroke=OUT, sw=OW, **kw):
    a = {"cx": cx, "cy": cy, "rx": rx, "ry": ry}
    a.update(_style(fill, stroke, sw, kw))
    return f"<ellipse {_attrs(a)}/>"


def poly(pts, fill, stroke=OUT, sw=OW, **kw):
    a = {"points": " ".join(f"{_num(float(x))},{_num(float(y))}" for x, y in pts)}
    a.update(_style(fill, stroke, sw, kw))
    return f"<polygon {_attrs(a)}/>"


def path(d, fill, stroke=OUT, sw=OW, **kw):
    a = {"d": d}
    a.update(_style(fill, stroke, sw, kw))
    return f"<path {_attrs(a)}/>"


def line(pts, stroke=OUT, sw=OW, **kw):
    d = "M" + " L".join(f"{_num(float(x))} {_num(float(y))}" for x, y in pts)
    return path(d, None, stroke, sw, **kw)


def g(*children, transform=None, **kw):
    a = {"transform": transform}
    a.update(kw)
    return f"<g {_attrs(a)}>" + "".join(flat(children)) + "</g>"


def flat(items):
    out = []
    for it in items:
        if it is None:
            continue
        if isinstance(it, (list, tuple)):
            out.extend(flat(it))
        else:
            out.append(it)
    return out


_grads = []


def grad(gid, x1, y1, x2, y2, stops):
    """Linear gradient in bounding-box units; returns the fill reference."""
    s = "".join(f'<stop offset="{_num(float(o))}" stop-color="{c}"/>' for o, c in stops)
    # nanosvg reads bare numbers as user units, so bounding-box positions are written as percentages.
    pc = lambda v: f"{_num(float(v) * 100)}%"
    _grads.append(f'<linearGradient id="{gid}" x1="{pc(x1)}" y1="{pc(y1)}" x2="{pc(x2)}" y2="{pc(y2)}">{s}</linearGradient>')
    return f"url(#{gid})"


def vgrad(gid, top, bottom, mid=None):
    stops = [(0, top), (1, bottom)] if mid is None else [(0, top), (0.5, mid), (1, bottom)]
    return grad(gid, 0, 0, 0, 1, stops)


def svg(w, h, *children):
    defs = "<defs>" + "".join(_grads) + "</defs>" if _grads else ""
    _grads.clear()
    body = "".join(flat(children))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{_num(w)}" height="{_num(h)}" '
            f'viewBox="0 0 {_num(w)} {_num(h)}">{defs}{body}</svg>\n')
