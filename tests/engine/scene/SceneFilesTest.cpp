/*
 * Loads scenes and prefabs from JSON and checks the object trees, resolved references and error
 * messages that come out. The fixture writes one sprite and the prefab Characters/Woman and
 * installs scene loading; most tests then pass a scene to Load and look its objects up by path.
 * Probe components log their lifecycle calls in one shared list, which shows whether game code ran
 * and for which object, so some tests clear that list before the part they measure. Failed loads
 * are judged by the text left in error and by what is still in the world.
 */
#include "engine/scene/SceneFiles.h"

#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/PrefabLibrary.h"
#include "support/Probe.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

namespace {

using support::Probe;

class SceneFilesTest : public support::WorldFixture {
protected:
    void SetUp() override {
        // The size given here is what the sprite's pixelSize is compared with later.
        WriteSvg("art/test/background.svg", 400, 200);
        // The prefab refers to itself in three ways: the root's probe points down with
        // "/Body/Head" and at itself with "#me", and the head's probe points back up with "/".
        // Tests that make copies of it use these to see that each copy refers to its own objects.
        WriteAsset("prefabs/Characters/Woman.json", R"({
            "name": "Woman", "id": "me",
            "components": [ { "type": "TestProbe", "fields": { "target": "/Body/Head", "other": "#me" } } ],
            "children": [ { "name": "Body", "children": [
                { "name": "Head", "components": [ { "type": "TestProbe", "fields": { "target": "/", "count": 1 } } ] } ] } ] })");
        engine::SceneFiles::Install(world());
    }

    // Loads json as the scene called name without a scene file on disk. Messages still call it
    // scenes/<name>.json, and the "scene" value inside must equal name or the load is refused. The
    // error is cleared first so that a check on it sees this load's text and not an earlier one's.
    bool Load(const std::string& name, const std::string& json) {
        error.clear();
        return engine::SceneFiles::LoadFromString(world(), name, json, error);
    }

    // Holds the text of the last failed Load. One text can report several problems, so tests
    // search it for substrings.
    std::string error;
};

TEST_F(SceneFilesTest, BuildsTreeTransformsComponentsAndAssets) {
    ASSERT_TRUE(Load("Test Room", R"({ "scene": "Test Room", "objects": [
        { "name": "Room", "tag": "Ground", "position": [1, 2], "rotation": 90, "scale": [2, 3],
          "components": [ { "type": "SpriteRenderer",
                            "fields": { "sprite": "art/test/background.svg", "sortingOrder": -10,
                                        "color": "#ff000080", "pivot": [0.5, 0] } } ],
          "children": [ { "name": "Lamp", "active": false, "position": [0, 1, -1] } ] },
        { "name": "Second", "// note": "comments are ignored", "components": [
            { "type": "SpriteRenderer", "enabled": false } ] } ] })"))
        << error;

    EXPECT_EQ(world().scenes().activeSceneName(), "Test Room");
    ASSERT_EQ(world().sceneRoots().size(), 2u);
    engine::GameObject* room = world().Find("/Room");
    ASSERT_TRUE(room);
    EXPECT_EQ(room->tag(), "Ground");
    // With no "layer" in the JSON the object lands on layer 0.
    EXPECT_EQ(room->layer(), 0);
    // Short forms are filled out: a position of [1, 2] gets z 0, a scale of [2, 3] gets z 1, and a
    // single rotation number is degrees about z.
    EXPECT_EQ(room->transform().localPosition(), glm::vec3(1, 2, 0));
    EXPECT_NEAR(room->transform().localEulerAngles().z, 90.0f, 1e-3f);
    EXPECT_EQ(room->transform().localScale(), glm::vec3(2, 3, 1));
    auto* sprite = room->GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(sprite && sprite->sprite);
    EXPECT_EQ(sprite->sprite->pixelSize, glm::vec2(400, 200));
    EXPECT_EQ(sprite->sortingOrder, -10);
    // The last two digits of #ff000080 are the alpha: 0x80 is 128 of 255.
    EXPECT_NEAR(sprite->color.a, 128.0f / 255.0f, 1e-4f);
    EXPECT_EQ(sprite->pivot, glm::vec2(0.5f, 0.0f));

    // Find passes over inactive objects, as the check on the same path below shows, so the lamp
    // has to be fetched with the other lookup.
    engine::GameObject* lamp = world().FindIncludingInactive("/Room/Lamp");
    ASSERT_TRUE(lamp);
    EXPECT_FALSE(lamp->activeSelf());
    EXPECT_EQ(world().Find("/Room/Lamp"), nullptr);
    // World position goes through the parent's rotation and scale: (0,1) scaled by 3 in y, turned 90°.
    EXPECT_NEAR(lamp->transform().position().x, 1.0f - 3.0f, 1e-4f);
    // The turned offset is (-3, 0), which leaves y at the room's own 2.
    EXPECT_NEAR(lamp->transform().position().y, 2.0f, 1e-4f);
    // Disabling a component does not deactivate its object, so Find still returns Second.
    EXPECT_FALSE(world().Find("Second")->GetComponent<engine::SpriteRenderer>()->enabled());
}

// A is listed before B yet points at B and its child, so references cannot be resolved while the
// objects are still being read in order; the whole tree has to exist first.
TEST_F(SceneFilesTest, ResolvesEveryReferenceFormIncludingForwardOnesBeforeAwake) {
    ASSERT_TRUE(Load("Refs", R"({ "scene": "Refs", "objects": [
        { "name": "A", "components": [ { "type": "TestProbe", "fields": {
              "label": "abs", "target": "/B/Point0", "other": "/B", "targets": ["./Kid", "../B", "#bee", "."] } } ],
          "children": [ { "name": "Kid", "components": [
              { "type": "TestProbe", "fields": { "label": "kid", "target": "..", "other": "/B#TestProbe" } } ] } ] },
        { "name": "B", "id": "bee", "components": [ { "type": "TestProbe", "fields": { "label": "b", "other": null } } ],
          "children": [ { "name": "Point0" } ] } ] })"))
        << error;

    Probe* a = world().Find("/A")->GetComponent<Probe>();
    Probe* kid = world().Find("/A/Kid")->GetComponent<Probe>();
    Probe* b = world().Find("/B")->GetComponent<Probe>();
    EXPECT_EQ(a->target.get(), world().Find("/B/Point0"));
    // The probe noted the name of its target inside Awake; a reference filled in later would have
    // left this without "Point0".
    EXPECT_EQ(a->targetAtAwake, "Point0") << "references are resolved before any Awake";
    EXPECT_EQ(a->other.get(), b) << "a plain path gives the object's first component of the field's type";
    ASSERT_EQ(a->targets.size(), 4u);
    // The four entries are a child of the holder, a sibling reached through "..", an object found
    // by id, and the holder itself. A is a root object, so its ".." is the top level of the scene,
    // where B is found.
    EXPECT_EQ(a->targets[0].get(), world().Find("/A/Kid"));
    EXPECT_EQ(a->targets[1].get(), world().Find("/B"));
    EXPECT_EQ(a->targets[2].get(), world().Find("/B"));
    EXPECT_EQ(a->targets[3].get(), world().Find("/A"));
    EXPECT_EQ(kid->target.get(), world().Find("/A"));
    // Naming the type with "#TestProbe" leads to the same component that A got from the plain path
    // "/B".
    EXPECT_EQ(kid->other.get(), b);
    // A null in the JSON is accepted and leaves the reference empty.
    EXPECT_FALSE(b->other);
}

TEST_F(SceneFilesTest, PrefabInstancesAreSeparateCopiesWithOverrides) {
    ASSERT_TRUE(Load("Two Women", R"({ "scene": "Two Women", "objects": [
        { "name": "Room" },
        { "prefab": "Characters/Woman", "name": "FemaleCharacter 1", "position": [2, -3, 0], "id": "w1",
          "overrides": { "Body/Head": { "active": false },
                         "": { "components": { "TestProbe": { "count": 7, "target": "/Room" } } } } },
        { "prefab": "Characters/Woman", "children": [ { "name": "Extra" } ],
          "components": [ { "type": "SpriteRenderer" } ] },
        { "name": "Watcher", "components": [ { "type": "TestProbe", "fields": { "target": "#w1/Body" } } ] } ] })"))
        << error;

    // The first instance is renamed by its "name"; the second gives none and keeps the prefab's
    // own name, Woman.
    engine::GameObject* first = world().Find("/FemaleCharacter 1");
    engine::GameObject* second = world().Find("/Woman");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->transform().localPosition(), glm::vec3(2, -3, 0));
    // An override key is a path below the root of the copy, and the empty key means that root
    // itself. The change must reach the first copy and leave the second as the prefab describes
    // it.
    EXPECT_FALSE(world().FindIncludingInactive("/FemaleCharacter 1/Body/Head")->activeSelf());
    EXPECT_TRUE(world().Find("/Woman/Body/Head")->activeSelf());

    Probe* p1 = first->GetComponent<Probe>();
    Probe* p2 = second->GetComponent<Probe>();
    // Inside an override, components are picked out by their type, so this sets fields on the
    // probe the prefab already has. Fields that are not mentioned, such as other, keep the
    // prefab's values.
    EXPECT_EQ(p1->count, 7);
    EXPECT_EQ(p1->target.get(), world().Find("/Room")) << "override values resolve in the scene";
    EXPECT_EQ(p1->other.get(), p1) << "ids inside a prefab belong to its copy";
    // Both copies carry the id "me" in the same scene without clashing, because each copy looks
    // ids up among its own objects.
    EXPECT_EQ(p2->other.get(), p2);
    EXPECT_EQ(p2->target.get(), world().Find("/Woman/Body/Head")) << "\"/\" inside a prefab is its root";
    EXPECT_EQ(world().Find("/Woman/Body/Head")->GetComponent<Probe>()->target.get(), second);
    // Children and components given on an instance are added to those of the prefab; this copy
    // still has its Body and its probe.
    EXPECT_TRUE(world().Find("/Woman/Extra"));
    EXPECT_TRUE(second->GetComponent<engine::SpriteRenderer>());
    // The id w1 was given on the instance, so it belongs to the scene and other scene objects can
    // use it, with further steps down into the copy.
    EXPECT_EQ(world().Find("/Watcher")->GetComponent<Probe>()->target.get(),
              world().Find("/FemaleCharacter 1/Body"));
}

// An override may add objects below any object of the copy: they come after its own children, and
// what they refer to resolves in the scene, like the instance's own additions.
TEST_F(SceneFilesTest, AnOverrideAddsChildrenBelowAnObjectOfTheCopy) {
    // The raw string needs its own json delimiter: the name "foam (2)" contains a closing bracket
    // followed by a quote, which would end a plain raw string there.
    ASSERT_TRUE(Load("Salon", R"json({ "scene": "Salon", "objects": [
        { "name": "Shower" },
        { "prefab": "Characters/Woman", "name": "Customer",
          "overrides": { "Body/Head": { "children": [
              { "name": "HeadCollider", "tag": "hairCollider",
                "components": [ { "type": "TestProbe", "fields": { "target": "/Shower", "other": "/Customer" } } ] } ] },
                         "Body": { "children": [ { "name": "foam (2)" } ] } } },
        { "prefab": "Characters/Woman", "name": "Other" } ] })json"))
        << error;

    engine::GameObject* head = world().Find("/Customer/Body/Head");
    ASSERT_TRUE(head);
    ASSERT_EQ(head->childCount(), 1);
    engine::GameObject* added = head->child(0);
    EXPECT_EQ(added->name(), "HeadCollider");
    EXPECT_EQ(added->tag(), "hairCollider");
    EXPECT_EQ(added->GetComponent<Probe>()->target.get(), world().Find("/Shower"));
    EXPECT_EQ(added->GetComponent<Probe>()->other.get(), world().Find("/Customer")->GetComponent<Probe>());
    engine::GameObject* body = world().Find("/Customer/Body");
    // Two children are expected: the prefab's Head and the foam from the override. The override of
    // Body/Head, a deeper object, is applied in the same load.
    ASSERT_EQ(body->childCount(), 2);
    EXPECT_EQ(body->child(0)->name(), "Head") << "the prefab's own children stay first";
    EXPECT_EQ(body->child(1)->name(), "foam (2)");
    EXPECT_EQ(world().Find("/Other/Body")->childCount(), 1) << "another copy gets none of it";

    // A single object in place of a list is refused, even though its contents would make a valid
    // child.
    EXPECT_FALSE(Load("Bad", R"({ "scene": "Bad", "objects": [
        { "prefab": "Characters/Woman", "overrides": { "Body": { "children": { "name": "X" } } } } ] })"));
    EXPECT_NE(error.find("override \"children\" must be a list of objects"), std::string::npos) << error;
}

TEST_F(SceneFilesTest, LoadsSceneFilesByNameWithSpacesAndDots) {
    WriteAsset("scenes/7. Dining Room Scene.json",
               R"({ "scene": "7. Dining Room Scene", "objects": [ { "name": "Table" } ] })");
    ASSERT_TRUE(world().scenes().Exists("7. Dining Room Scene"));
    EXPECT_FALSE(world().scenes().Exists("8. Nowhere"));
    // The checks wait for a Step, so they hold whether the scene is switched within the call or
    // during the next frame.
    ASSERT_TRUE(world().scenes().LoadScene("7. Dining Room Scene"));
    Step();
    EXPECT_EQ(world().scenes().activeSceneName(), "7. Dining Room Scene");
    EXPECT_TRUE(world().Find("Table"));
    // The name has a dot of its own, so just the final .json may be removed; cutting at the first
    // dot would list this scene as "7".
    EXPECT_EQ(engine::SceneFiles::List(world()), std::vector<std::string>{"7. Dining Room Scene"});
}

// Each bad document must fail with a message naming the file, the object and the field, and leave
// the previous scene loaded.
struct BadCase {
    // Label printed when a check fails; the loader does not see it.
    const char* what;
    // The whole document, loaded under the scene name Bad.
    const char* json;
    std::vector<const char*> expected; // substrings of the error
};

// Builds on SceneFilesTest for its Load and for the Characters/Woman prefab, which the bad
// override case needs.
class SceneFileErrors : public SceneFilesTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(SceneFileErrors, NameFileObjectAndFieldAndKeepTheOldScene) {
    ASSERT_TRUE(Load("Old", R"({ "scene": "Old", "objects": [ { "name": "Keeper",
        "components": [ { "type": "TestProbe" } ] } ] })"))
        << error;
    // Lets Keeper get through its first frame, so that its start-up events are in the list before
    // the list is cleared and do not count against the failed load.
    Step();
    Probe::Events().clear();

    const BadCase& c = GetParam();
    EXPECT_FALSE(Load("Bad", c.json)) << c.what;
    for (const char* part : c.expected) {
        EXPECT_NE(error.find(part), std::string::npos) << c.what << ": missing \"" << part << "\" in:\n"
                                                       << error;
    }
    EXPECT_EQ(world().scenes().activeSceneName(), "Old");
    EXPECT_TRUE(world().Find("/Keeper"));
    // Keeper is the old scene's one root; a second root would be a piece of the refused scene.
    EXPECT_EQ(world().sceneRoots().size(), 1u);
    EXPECT_TRUE(Probe::Events().empty()) << "no lifecycle step for a scene that failed to build";
    Step(); // the discarded objects must not be touched again
    // Exactly one Update shows that the old scene goes on running and was not woken a second time.
    EXPECT_EQ(Probe::EventsOf("Keeper:"), std::vector<std::string>{"Keeper:Update"});
}

// Cases with several expected parts need one load to report all of them, so the loader may not
// stop at the first bad field. A syntax error is located at the end of the unexpected token: in
// the first case "tag" covers columns 19 to 23. The number cases fail at different stages: 1e400
// does not fit a double and is refused while parsing, whereas 3000000000 (above 2147483647) and
// -1e39 (a float ends near 3.4e38) parse well and are refused by the field they are meant for.
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneFileErrors,
    ::testing::Values(
        BadCase{"malformed",
                "{ \"scene\": \"Bad\",\n  \"objects\": [\n    { \"name\": \"A\" \"tag\": \"x\" } ] }",
                {"scenes/Bad.json: line 3, column 23", "syntax error"}},
        BadCase{"unknown type",
                R"({ "scene": "Bad", "objects": [ { "name": "A", "children": [ { "name": "B",
                    "components": [ { "type": "SpriteRender" } ] } ] } ] })",
                {"scenes/Bad.json: /A/B: unknown component type \"SpriteRender\""}},
        BadCase{"unknown field",
                R"({ "scene": "Bad", "objects": [ { "name": "A", "components": [
                    { "type": "SpriteRenderer", "fields": { "sortOrder": 3 } } ] } ] })",
                {"scenes/Bad.json: /A: SpriteRenderer: unknown field \"sortOrder\""}},
        BadCase{"wrong shape",
                R"({ "scene": "Bad", "objects": [ { "name": "A", "components": [
                    { "type": "SpriteRenderer", "fields": { "sortingOrder": "front", "pivot": [0.2, "x"] } } ] } ] })",
                {"/A: SpriteRenderer.sortingOrder: expected a whole number, not \"front\"",
                 "/A: SpriteRenderer.pivot: expected a value shaped like [0.5,0.5], not [0.2,\"x\"]"}},
        BadCase{
            "bad reference",
            R"({ "scene": "Bad", "objects": [ { "name": "A", "components": [
                    { "type": "TestProbe", "fields": { "target": "/A/Point9" } } ] } ] })",
            {"/A: TestProbe.target: reference \"/A/Point9\" does not resolve: /A has no child \"Point9\""}},
        BadCase{
            "unknown id",
            R"({ "scene": "Bad", "objects": [ { "name": "A", "components": [
                    { "type": "TestProbe", "fields": { "targets": ["#nobody"] } } ] } ] })",
            {"/A: TestProbe.targets: reference \"#nobody\" does not resolve: no object has id \"nobody\""}},
        BadCase{"reference without a start",
                R"({ "scene": "Bad", "objects": [ { "name": "A", "components": [
                    { "type": "TestProbe", "fields": { "target": "A" } } ] } ] })",
                {"/A: TestProbe.target: reference \"A\" must start with"}},
        BadCase{"component of the wrong type",
                R"({ "scene": "Bad", "objects": [ { "name": "A", "components": [ { "type": "SpriteRenderer" },
                    { "type": "TestProbe", "fields": { "other": "/A#SpriteRenderer" } } ] } ] })",
                {"/A: TestProbe.other: reference \"/A#SpriteRenderer\": a SpriteRenderer does not fit this "
                 "field"}},
        BadCase{"no component of the field's type",
                R"({ "scene": "Bad", "objects": [ { "name": "A", "components": [
                    { "type": "TestProbe", "fields": { "other": "/B" } } ] }, { "name": "B" } ] })",
                {"/A: TestProbe.other: reference \"/B\" does not resolve: /B has no component of the field's "
                 "type"}},
        BadCase{"missing asset",
                R"({ "scene": "Bad", "objects": [ { "name": "A", "components": [
                    { "type": "SpriteRenderer", "fields": { "sprite": "art/none.svg" } } ] } ] })",
                {"/A: SpriteRenderer.sprite: missing asset \"art/none.svg\""}},
        BadCase{
            "unknown prefab",
            R"({ "scene": "Bad", "objects": [ { "name": "A", "children": [ { "prefab": "Characters/Man" } ] } ] })",
            {"scenes/Bad.json: /A: unknown prefab \"Characters/Man\" (no file "
             "prefabs/Characters/Man.json)"}},
        BadCase{"bad override",
                R"({ "scene": "Bad", "objects": [ { "prefab": "Characters/Woman",
                    "overrides": { "Body/Hed": { "active": false }, "Body": { "components": { "Camera": {} } } } } ] })",
                {"/Woman: override \"Body/Hed\": no such object in the prefab",
                 "/Woman/Body: override: the object has no Camera"}},
        BadCase{"unknown keys, missing name, bad layer",
                R"({ "scene": "Bad", "objects": [ { "name": "A", "layr": "x" }, { "tag": "t" },
                    { "name": "C", "layer": "Nope" }, { "name": "D/E" } ], "extra": 1 })",
                {"/A: unknown key \"layr\"", "an object needs a \"name\"", "/C: unknown layer \"Nope\"",
                 "unknown key \"extra\"", "may not contain '/'"}},
        BadCase{
            "duplicate id",
            R"({ "scene": "Bad", "objects": [ { "name": "A", "id": "x" }, { "name": "B", "id": "x" } ] })",
            {"/B: id \"x\" is already used by /A"}},
        BadCase{"scene name differs from the file",
                R"({ "scene": "Other", "objects": [] })",
                {"holds scene \"Other\" but is named after \"Bad\""}},
        BadCase{"a number beyond the range of a double",
                "{ \"scene\": \"Bad\",\n  \"objects\": [ { \"name\": \"A\", \"position\": [1e400, 0] } ] }",
                {"scenes/Bad.json: line 2, column 44: number overflow parsing '1e400'"}},
        BadCase{"numbers beyond their fields' types",
                R"({ "scene": "Bad", "objects": [ { "name": "A", "rotation": 1e300, "components": [
                    { "type": "SpriteRenderer", "fields": { "sortingOrder": 3000000000 } },
                    { "type": "Camera", "fields": { "orthographicSize": -1e39 } } ] } ] })",
                {"/A: \"rotation\" must be degrees about z or [x, y, z], not 1e+300",
                 "/A: SpriteRenderer.sortingOrder: 3000000000 is out of range for this field",
                 "/A: Camera.orthographicSize: -1e+39 is out of range for this field"}},
        BadCase{"a sorting layer that is not defined",
                R"({ "scene": "Bad", "objects": [ { "name": "A", "components": [
                    { "type": "SpriteRenderer", "fields": { "sortingLayerName": "No Such Layer" } } ] } ] })",
                {"/A: SpriteRenderer.sortingLayerName: unknown sorting layer \"No Such Layer\" (one of "}}));

// Children nested 20,000 deep overflowed the stack of the loader; now the file is refused where
// its nesting passes the limit, before anything is built.
TEST_F(SceneFilesTest, NestingBeyondTheLimitIsALocatedError) {
    // The document is built without line breaks, so the expected column can be worked out from
    // string lengths alone.
    const std::string start = R"({ "scene": "Deep", "objects": [)";
    // Each level opens two brackets, its object and its list of children, and begins with the
    // object's bracket.
    const std::string level = R"({ "name": "Level", "children": [)";
    std::string json = start;
    for (int i = 0; i < 20000; ++i) {
        json += level;
    }
    json += R"({ "name": "Leaf" })";
    // Closes each level again, so that the text is well formed and depth is the one reason to
    // refuse it.
    for (int i = 0; i < 20000; ++i) {
        json += "] }";
    }
    json += "] }";
    // In front of level 128's bracket stand start and 127 whole levels; the 1 is added because
    // columns count from 1. Comparing the whole text also shows that nothing else is reported.
    EXPECT_FALSE(Load("Deep", json));
    // The 257th bracket: the document's own, the object list's, then two a level: level 128's object.
    EXPECT_EQ(error, "scenes/Deep.json: line 1, column " +
                         std::to_string(start.size() + 127 * level.size() + 1) +
                         ": lists and objects nest deeper than 256 levels")
        << error.substr(0, 200);
}

// The values are Idle = 0, Slow = 1 and Fast = 2, so the number 1 must give Slow. An unknown name
// is answered with the list of names that would fit.
TEST_F(SceneFilesTest, EnumsByNameOrNumber) {
    ASSERT_TRUE(Load("Enums", R"({ "scene": "Enums", "objects": [
        { "name": "A", "components": [ { "type": "TestProbe", "fields": { "mode": "Fast" } } ] },
        { "name": "B", "components": [ { "type": "TestProbe", "fields": { "mode": 1 } } ] } ] })"))
        << error;
    EXPECT_EQ(world().Find("A")->GetComponent<Probe>()->mode, support::ProbeMode::Fast);
    EXPECT_EQ(world().Find("B")->GetComponent<Probe>()->mode, support::ProbeMode::Slow);
    EXPECT_FALSE(Load("Enums", R"({ "scene": "Enums", "objects": [
        { "name": "A", "components": [ { "type": "TestProbe", "fields": { "mode": "Quick" } } ] } ] })"));
    EXPECT_NE(error.find("/A: TestProbe.mode: unknown value \"Quick\" (one of Idle, Slow, Fast)"),
              std::string::npos)
        << error;
}

// A number that is none of the values is located like any other bad field.
TEST_F(SceneFilesTest, EnumNumberOutOfRangeIsAnError) {
    // 3 is the first number past Fast = 2. For a bad number the message lists each name with its
    // value, where a bad name gets the names alone.
    EXPECT_FALSE(Load("Enums", R"({ "scene": "Enums", "objects": [
        { "name": "A", "components": [ { "type": "TestProbe", "fields": { "mode": 3 } } ] } ] })"));
    EXPECT_NE(error.find("/A: TestProbe.mode: unknown value 3 (one of Idle = 0, Slow = 1, Fast = 2)"),
              std::string::npos)
        << error;
}

// The scene asks for A, A's child asks for B and B's child asks for A again, which would expand
// without end. The message gives the chain from the first prefab to the one that repeats.
TEST_F(SceneFilesTest, PrefabCycleIsAnError) {
    WriteAsset("prefabs/Loop/A.json", R"({ "name": "A", "children": [ { "prefab": "Loop/B" } ] })");
    WriteAsset("prefabs/Loop/B.json", R"({ "name": "B", "children": [ { "prefab": "Loop/A" } ] })");
    EXPECT_FALSE(Load("Cycle", R"({ "scene": "Cycle", "objects": [ { "prefab": "Loop/A" } ] })"));
    EXPECT_NE(error.find("prefab cycle: Loop/A -> Loop/B -> Loop/A"), std::string::npos) << error;
}

TEST_F(SceneFilesTest, BadPrefabFileNamesThePrefabFileAndLine) {
    // The closing brace where a child or "]" should come is the 16th character of the second line.
    // The scene that uses the prefab has no mistake, so the message must point at the prefab's
    // file.
    WriteAsset("prefabs/Broken.json", "{ \"name\": \"X\",\n \"children\": [ }");
    EXPECT_FALSE(Load("Uses Broken", R"({ "scene": "Uses Broken", "objects": [ { "prefab": "Broken" } ] })"));
    EXPECT_NE(error.find("prefabs/Broken.json: line 2, column 16"), std::string::npos) << error;

    WriteAsset("prefabs/BadField.json",
               R"({ "name": "X", "components": [ { "type": "TestProbe", "fields": { "count": 1.5 } } ] })");
    EXPECT_FALSE(
        Load("Uses Bad", R"({ "scene": "Uses Bad", "objects": [ { "prefab": "BadField", "name": "Y" } ] })"));
    // The object is called /X, the prefab's own name, although the instance renames it Y: the path
    // has to lead to the mistake in the prefab's file.
    EXPECT_NE(error.find("prefabs/BadField.json: /X: TestProbe.count: expected a whole number, not 1.5"),
              std::string::npos)
        << error;
}

TEST_F(SceneFilesTest, RuntimePrefabInstantiateWakesTheCopyOrLeavesNothing) {
    ASSERT_TRUE(Load("Room", R"({ "scene": "Room", "objects": [ { "name": "Shelf" } ] })")) << error;
    auto& prefabs = world().service<engine::PrefabLibrary>();
    engine::GameObject* woman = prefabs.Instantiate("Characters/Woman", world().Find("Shelf"));
    ASSERT_TRUE(woman);
    EXPECT_EQ(woman->path(), "/Shelf/Woman");
    // The prefab's "/" still means the root of the copy when that copy hangs below another object.
    EXPECT_EQ(woman->GetComponent<Probe>()->target.get(), world().Find("/Shelf/Woman/Body/Head"));
    // No Step has run yet, so Awake and OnEnable must have happened within Instantiate itself. The
    // head's probe logs under its own name and is not in this list.
    EXPECT_EQ(Probe::EventsOf("Woman:"), (std::vector<std::string>{"Woman:Awake", "Woman:OnEnable"}));

    Probe::Events().clear();
    std::string why;
    EXPECT_EQ(prefabs.Instantiate("Nope", nullptr, why), nullptr);
    EXPECT_NE(why.find("unknown prefab \"Nope\""), std::string::npos) << why;
    // Define adds a prefab from JSON with no file on disk, though messages still name
    // prefabs/Half.json. Its root is valid and its child is not, so a failure here has to do away
    // with a root that could have been built.
    prefabs.Define("Half",
                   nlohmann::json::parse(R"({ "name": "Half", "components": [ { "type": "TestProbe" } ],
        "children": [ { "name": "Bad", "components": [ { "type": "Nope" } ] } ] })"));
    // Tried without a parent and then below Shelf, since a half-made copy could be left behind
    // among the scene's roots or among the parent's children.
    EXPECT_EQ(prefabs.Instantiate("Half", nullptr, why), nullptr);
    EXPECT_EQ(prefabs.Instantiate("Half", world().Find("Shelf"), why), nullptr);
    // why holds the text of the second attempt, hence the path through Shelf.
    EXPECT_NE(why.find("prefabs/Half.json: /Shelf/Half/Bad: unknown component type \"Nope\""),
              std::string::npos)
        << why;
    // Runs a frame before looking, so that anything still waiting to be woken or removed has had
    // its turn.
    Step();
    EXPECT_EQ(world().Find("Half"), nullptr);
    EXPECT_EQ(world().Find("Shelf")->childCount(), 1) << "only the good copy is left";
    EXPECT_TRUE(Probe::EventsOf("Half:").empty()) << "a failed copy runs no lifecycle step";
}

// Check takes the name of a scene file and resolves its references as a load does, which is how
// the missing /Z is found, but it makes no scene active.
TEST_F(SceneFilesTest, CheckBuildsWithoutRunningGameCode) {
    WriteAsset("scenes/Good.json", R"({ "scene": "Good", "objects": [ { "name": "A",
        "components": [ { "type": "TestProbe", "fields": { "target": "/A" } } ] } ] })");
    WriteAsset("scenes/Wrong.json", R"({ "scene": "Wrong", "objects": [ { "name": "A",
        "components": [ { "type": "TestProbe", "fields": { "target": "/Z" } } ] } ] })");
    std::string why;
    EXPECT_TRUE(engine::SceneFiles::Check(world(), "Good", why)) << why;
    EXPECT_FALSE(engine::SceneFiles::Check(world(), "Wrong", why));
    EXPECT_NE(why.find("scenes/Wrong.json: /A: TestProbe.target: reference \"/Z\""), std::string::npos)
        << why;
    EXPECT_TRUE(engine::SceneFiles::CheckPrefab(world(), "Characters/Woman", why)) << why;
    // The Step gives objects left over from the checks a chance to wake or update; an empty event
    // list afterwards shows that there were none with a probe.
    Step();
    EXPECT_TRUE(Probe::Events().empty());
    EXPECT_TRUE(world().sceneRoots().empty());
}

} // namespace
