/*
 * Sets up two empty glasses and a bottle for pouring tests, with a second fixture that adds a cap
 * to the bottle. Pouring is triggered by handing a glass a contact directly, so no physics step
 * has to bring the two together. What a test sees then depends on the item held in
 * ItemMover::selectedItem, the bottle's tag and the GameManager flags, which the test sets itself.
 */
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/props/drinks/DrinkPouringScript.h"
#include "game/props/drinks/LidOffScript.h"
#include "support/RoomFixture.h"

namespace game::test {

// Bottles, caps and poured glasses.
class BottleFixture : public RoomFixture {
protected:
    BottleFixture() {
        glassA = &MakeGlass("GlassA", {0.0f, -2.0f});
        glassB = &MakeGlass("GlassB", {-4.0f, -2.0f});
        bottle = &MakeItem("Bottle", {4.0f, -2.0f}, 5, {0.5f, 1.5f});
        bottle->gameObject().setTag("drink");
        bottle->gameObject().AddComponent<engine::AudioSource>();
        engine::GameObject& stream = MakeObject("Stream", {4.0f, -1.3f}, &bottle->gameObject());
        particles = &stream.AddComponent<engine::ParticleSystem>();
        // The stream stays off at the start, so isPlaying tells a test whether a pour is running.
        particles->playOnAwake = false;
    }

    DrinkPouringScript& MakeGlass(const std::string& name, glm::vec2 at) {
        Interactable& item = MakeItem(name, at, 3, {0.4f, 0.6f});
        engine::GameObject& juice = MakeObject(name + " Juice", at, &item.gameObject());
        engine::SpriteRenderer& sprite = AddSprite(juice, 4, {0.2f, 0.0f});
        // With the pivot at the bottom edge, a growing height raises the surface while the base
        // stays in place. The liquid starts 0.2 wide and 0 high, which is an empty glass.
        sprite.pivot = {0.5f, 0.0f};
        return item.gameObject().AddComponent<DrinkPouringScript>();
    }
    static engine::SpriteRenderer& Liquid(DrinkPouringScript& glass) {
        // Relies on the juice being the glass's first child, so nothing may be parented to the
        // glass before it.
        return *glass.gameObject().child(0)->GetComponent<engine::SpriteRenderer>();
    }
    // The bottle, being dragged, touches the glass.
    void Touch(DrinkPouringScript& glass, engine::GameObject& body) {
        engine::Collision2D contact;
        contact.gameObject = &body;
        glass.OnCollisionEnter2D(contact);
    }
    void DragOnto(DrinkPouringScript& glass) {
        // The bottle has to be in the hand before the contact arrives, because a touch with
        // nothing held does not pour.
        ItemMover::selectedItem = &bottle->gameObject();
        Touch(glass, bottle->gameObject());
    }
    Interactable& Item(DrinkPouringScript& glass) { return *glass.GetComponent<Interactable>(); }

    DrinkPouringScript* glassA = nullptr;
    DrinkPouringScript* glassB = nullptr;
    Interactable* bottle = nullptr;
    engine::ParticleSystem* particles = nullptr;
};

// The cap is a child of the bottle, and that is what keeps this bottle closed: detaching it lets
// the bottle pour. The base constructor has already run, so the bottle exists when the cap is
// attached.
class BottleCapFixture : public BottleFixture {
protected:
    BottleCapFixture() {
        engine::GameObject& capObject = MakeObject("Cap", {4.0f, -1.1f}, &bottle->gameObject());
        AddSprite(capObject, 6, {0.3f, 0.2f});
        AddBox(capObject, {0.3f, 0.2f});
        capItem = &capObject.AddComponent<Interactable>();
        cap = &capObject.AddComponent<LidOffScript>();
    }
    Interactable* capItem = nullptr;
    LidOffScript* cap = nullptr;
};

} // namespace game::test
