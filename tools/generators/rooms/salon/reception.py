"""The reception (x -1.7 to 7): the cash machine with the bank note behind its mask, the desk with the
receipt printer and the computer.

Guided, the salon's controller moves these itself: the note drops out of the machine's slot (it rests
inside, where the mask hides it, and falls 6 units to the floor in front), is carried onto the computer,
and the receipt comes up out of the printer to (3.92, -0.61). In free play the machine's dispenser hands
out notes tagged "cash" at its tray, the computer's ComputerSelectionScript takes one after a job is
chosen and prints a copy of the receipt template, whose ReceiptScript opens the booked chair."""

from . import common

ART = common.ART
FLOOR = common.FLOOR_Y

ATM_X = -0.6
ATM_BOTTOM = -3.3
ATM_TOP = ATM_BOTTOM + 6.2
SLOT_Y = ATM_TOP - 3.0  # the note slot, at y 300 of the 620 px picture
DESK_X = 3.5  # the desk is 7 wide; its receipt slot (x 392 of 700) is at 3.92
DESK_BOTTOM = -3.4
DESK_TOP = DESK_BOTTOM + 2.7  # the top's surface at y 30 of the 300 px picture
COMPUTER_X = 5.6
PRINTER_X = 3.92

ATM_ORDER = common.floor_order(ATM_BOTTOM)
DESK_ORDER = common.floor_order(DESK_BOTTOM)
ON_DESK = DESK_ORDER + 20
NOTE_ORDER = ATM_ORDER + 60
NOTES = 3  # free play's notes in the dispenser

COMPUTER = "/Reception/Computer"
RECEIPT_OUT = [PRINTER_X, -0.61]


def note_picture():
    return common.sprite(ART + "bank_note.svg", NOTE_ORDER, pivot=[0.5, 0.5], maskInteraction="VisibleOutsideMask")


def cash_machine():
    mask_height = ATM_TOP - SLOT_Y
    return {"name": "Cash Machine", "position": [ATM_X, ATM_BOTTOM],
            "//": "Guided: a tap drops the note out of the slot. Free play: its dispenser hands a note out at the tray.",
            # Above the tray: a note lying on the floor in front is picked, not the machine.
            "components": [common.sprite(ART + "cash_machine.svg", ATM_ORDER, pivot=[0.5, 0]), common.box([2.2, 5.2], [0, 3.6]),
                           {"type": "ObjectGenerator", "enabled": False, "fields": {
                               "arrayOfObjectsHolding": [f"/Reception/Cash Note {i + 1}" for i in range(NOTES)],
                               "isObjectToHideAutoAtStart": True, "instantiationPoint": "./Tray Point",
                               "isGenerateInfinite": True, "tappingSound": "sounds/cash_machine.wav"}}],
            "children": [
                # Hides the note while it is inside the machine, above the slot.
                {"name": "Note Mask", "position": [0, round(SLOT_Y - ATM_BOTTOM + mask_height / 2, 3)],
                 "scale": [2.2, round(mask_height, 3)],
                 "components": [{"type": "SpriteMask", "fields": {"sprite": ART + "mask.svg"}}]},
                {"name": "Tray Point", "position": [0.9, 0.7]}]}


def money():
    """The guided activity's note, inside the machine behind the mask."""
    return {"name": "dollar", "position": [ATM_X, round(SLOT_Y + 2.4, 3)],
            "components": [note_picture(), common.pick_box((1.3, 0.7), (0.5, 0.5)),
                           {"type": "Animator", "enabled": False, "fields": {"clips": ["animations/salon/note_flutter.json"]}},
                           {"type": "Interactable", "fields": {"isAllowToDrag": False, "arrayOfAreasToCollideWith": [],
                                                               "tappingSound": "sounds/paper_rustle.wav"}},
                           common.body()]}


def free_note(i):
    entry = common.item(f"Cash Note {i + 1}", "bank_note.svg", (130, 70), NOTE_ORDER, [], tag="cash", pivot=(0.5, 0.5),
                        tap="sounds/paper_rustle.wav", placed="sounds/paper_rustle.wav")
    entry["position"] = [ATM_X, round(SLOT_Y + 2.4, 3)]
    entry["//"] = "Held by the cash machine's dispenser until a tap hands it out (free play)."
    return entry


def desk():
    return {"name": "Reception Desk", "position": [DESK_X, DESK_BOTTOM],
            "children": [common.picture(ART + "reception_desk.svg", DESK_ORDER),
                         common.ground("Desk Top", [0, 2.7], 6.6)]}


def printer():
    """Taps print nothing on their own: it answers with its buzz and a puff of paper."""
    return {"name": "Receipt Printer", "position": [PRINTER_X, DESK_TOP],
            # Its box is its lower half: a printed receipt standing in its slot takes a press on itself.
            "components": [common.sprite(ART + "receipt_printer.svg", ON_DESK + 5, pivot=[0.5, 0]), common.box([1.4, 0.5], [0, 0.25]),
                           {"type": "AirFreshnerScript", "fields": {"airFreshnerSound": "sounds/receipt_print.wav",
                                                                    "airFreshnerPS": "./Printer Sparkles"}}],
            "children": [common.effect("Printer Sparkles", [0, 0.9], "art/common/sparkle.svg", count=8, speed=1.5)]}


def receipt():
    """The guided receipt: behind the desk's front until a payment brings it up out of the printer."""
    return {"name": "Receipt", "position": [PRINTER_X, round(DESK_TOP - 1.0, 3)],
            "components": [common.sprite(ART + "receipt.svg", DESK_ORDER - 5, pivot=[0.5, 0]), common.pick_box((0.8, 1.16)),
                           {"type": "Animator", "enabled": False, "fields": {"clips": ["animations/salon/receipt_wiggle.json"]}}]}


def receipt_template():
    """Free play prints copies of this one; the copy's collider comes on, tagged with its job, when it is out."""
    return {"name": "Receipt Template", "position": [PRINTER_X, round(DESK_TOP - 1.0, 3)], "//save": False,
            "components": [common.sprite(ART + "receipt.svg", DESK_ORDER - 5, pivot=[0.5, 0]),
                           common.pick_box((0.8, 1.16), enabled=False),
                           {"type": "ReceiptScript", "fields": {
                               "computer": COMPUTER, "pedicurePlacingArea": "/pedicure (2)/Pedicure Seat",
                               "hairDryAndSpaPlacingArea": "/SofaObject/Hair Seat", "tapSound": "sounds/snap.wav"}}]}


def computer():
    return {"name": "Computer", "position": [COMPUTER_X, DESK_TOP],
            "//": "Guided, the salon's controller books and takes the note here; in free play its ComputerSelectionScript.",
            "components": [common.sprite(ART + "computer.svg", ON_DESK, pivot=[0.5, 0]), common.box([2.0, 1.7], [0, 0.85]),
                           {"type": "ComputerSelectionScript", "enabled": False, "fields": {
                               "optionPopUp": "/Canvas/Free Job PopUp",
                               "optionButton": ["/Canvas/Free Job PopUp/Pedicure", "/Canvas/Free Job PopUp/Hair Dry And Spa"],
                               "computerScreen": "./Computer Screen", "receipt": "/Reception/Receipt Template",
                               "tappingSound": "sounds/button_click.wav", "cashSound": "sounds/cash_register.wav",
                               "completeSound": "sounds/chime.wav", "completePS": "/Main Camera/Checklist/Effects/Complete Effect"}}],
            "children": [{"name": "Computer Screen", "position": [0, 1.02],
                          "components": [common.sprite(ART + "computer_screen.svg", ON_DESK + 1, pivot=[0.5, 0.5])]}]}


def build():
    children = [cash_machine(), money()] + [free_note(i) for i in range(NOTES)] + [desk(), receipt(), receipt_template(),
                                                                                   printer(), computer()]
    return {"objects": [{"name": "Reception", "children": children}], "camera_children": []}
