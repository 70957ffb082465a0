"""The press effects of a room's interface buttons and the room's advertisement policy, as one entry of
the room's PARTS (rooms/scene.py): ui_effects() adds the object "UIEffects" with its
UIEffectAndAdsScript (a click, a burst of sparkles at the button, a cheer half a second later), and
wire() lists the room's buttons in it and makes each call PlaySound with its index before its own
operation. Buttons of the pop-ups and of prefab copies keep their own sounds, and so does the settings
button, which is listed but clicks through its pop-up (two clicks at once would be one too many); a
button that leaves the room is tagged "MainMenuButton", so every button stops while the room is left.

A room shows no banner and asks for no interstitial after it, unless it says so."""

OBJECT = "UIEffects"
TARGET = f"/{OBJECT}#UIEffectAndAdsScript"
POP_UPS = ("Settings", "Information")
LEAVING = ("Next Button",)  # buttons that leave the room
OWN_SOUND = ("Settings Button",)  # buttons whose pop-up clicks for them


class _Part:
    def __init__(self, banner, interstitial):
        self._banner, self._interstitial = banner, interstitial

    def build(self):
        sparkles = {"name": "Sparkles", "components": [{"type": "ParticleSystem", "fields": {
            "duration": 0.6, "loop": False, "playOnAwake": False, "startLifetime": 0.8, "startSpeed": 4.0,
            "startSize": 0.4, "startColor": [1, 0.9, 0.3, 1], "endColor": [1, 0.9, 0.3, 0], "gravity": 2.0,
            "rateOverTime": 0, "bursts": [{"time": 0, "count": 24}], "shape": "Circle", "radius": 0.6,
            "sprite": "art/common/sparkle.svg", "sortingLayerName": "Foreground", "sortingOrder": 10}}]}
        script = {"type": "UIEffectAndAdsScript", "fields": {
            "UIButtons": [], "audioClipList": ["sounds/button_click.wav", "sounds/pop.wav"],
            "cheerUpSounds": ["sounds/cheer_yay.ogg", "sounds/cheer_hooray.ogg", "sounds/cheer_well_done.ogg"],
            "effectPS": [f"/{OBJECT}/Sparkles#ParticleSystem"],
            "showBannerAd": self._banner, "showInterstitialAds": self._interstitial}}
        return {"objects": [{"name": OBJECT, "components": [script], "children": [sparkles]}]}


def ui_effects(banner=False, interstitial=False):
    return _Part(banner, interstitial)


def wire(objects):
    """Lists every Button of the room's own objects (not the pop-ups, not prefab copies) in the
    UIEffects object, in tree order, and binds each but the settings button to PlaySound with its
    index."""
    effects = next((o for o in objects if o.get("name") == OBJECT), None)
    if effects is None:
        return
    buttons = []

    def collect(entry, path):
        if "prefab" in entry or entry.get("name") in POP_UPS and path.count("/") == 1:
            return
        button = next((c for c in entry.get("components", []) if c["type"] == "Button"), None)
        if button is not None:
            if entry["name"] not in OWN_SOUND:
                fields = button.setdefault("fields", {})
                fields["onClick"] = [{"target": TARGET, "operation": "PlaySound", "argument": len(buttons)},
                                     *fields.get("onClick", [])]
            if entry["name"] in LEAVING:
                entry["tag"] = "MainMenuButton"
            buttons.append(path)
        for child in entry.get("children", []):
            collect(child, f"{path}/{child['name']}")

    for o in objects:
        if "name" in o:
            collect(o, "/" + o["name"])
    effects["components"][0]["fields"]["UIButtons"] = buttons
