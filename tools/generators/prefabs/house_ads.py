"""The game's own advertisements (prefabs/HouseAds/), one prefab per ad unit of the house SDK
(engine/ads/HouseAdSdk: unit "Salon" is prefabs/HouseAds/Salon.json): a full-screen invitation to a
room of the town with a close button that works at once, and the banner, a strip at the top of the
screen that leaves the bottom of it (the character bar, small palms) free. The picture is the
advertisement: a tap on it asks for the grown-up gate before its page opens. Positions and sizes are
reference pixels of the 1920 x 1080 canvas (two thirds of that on a 1280 x 720 screen)."""

from ..outputs import json_text, module_file

FOLDER = "HouseAds"
# In front of every pop-up of a scene, behind the grown-up gate (1000).
ORDER = 990
DIM = [0.16, 0.12, 0.23, 0.6]
VIEW = {"picture": "/Picture#Button", "closeButton": "/Close#Button"}
SITE = "https://playtown.example/rooms/"
INVITES = {"Salon": "salon", "Bakery": "bakery", "Boutique": "boutique", "Rewarded": "boutique"}
AD_W, AD_H = 1400, 800
Y = -40  # the picture's centre: low enough that the banner above it leaves its close button free
BANNER_W, BANNER_H = 1280, 150


def rect(size):
    return {"type": "RectTransform", "fields": {"size": list(size)}}


def image_button(name, position, size, sprite):
    return {"name": name, "position": list(position),
            "components": [rect(size), {"type": "Image", "fields": {"sprite": sprite}}, {"type": "Button"}]}


def interstitial(unit, room):
    # The close button sits on the picture's top right corner: 120 px (80 px at 1280 x 720).
    close = image_button("Close", (AD_W / 2 - 40, Y + AD_H / 2 - 40), (120, 120), "art/common/close_button.svg")
    return {"name": "HouseAd",
            "components": [{"type": "Canvas", "fields": {"sortingOrder": ORDER}},
                           {"type": "HouseAdView", "fields": {**VIEW, "link": SITE + room}}],
            "children": [{"name": "Backdrop", "components": [
                             rect((4000, 1400)), {"type": "Image", "fields": {"color": DIM, "raycastTarget": True}}]},
                         image_button("Picture", (0, Y), (AD_W, AD_H), f"art/ads/invite_{room}.svg"),
                         close]}


def banner():
    # Its top edge 12 px below the screen's top; the bottom 86 % of the screen stays free.
    y = 540 - 12 - BANNER_H / 2
    return {"name": "HouseBanner",
            "components": [{"type": "Canvas", "fields": {"sortingOrder": ORDER - 10}},
                           {"type": "HouseAdView", "fields": {"picture": "/Picture#Button", "link": SITE + "town"}}],
            "children": [image_button("Picture", (0, y), (BANNER_W, BANNER_H), "art/ads/banner.svg")]}


def build():
    prefabs = {unit: interstitial(unit, room) for unit, room in INVITES.items()}
    prefabs["Banner"] = banner()
    return {f"prefabs/{FOLDER}/{name}.json": json_text(data, 1, "make-house-ads", module_file(__name__))
            for name, data in prefabs.items()}
