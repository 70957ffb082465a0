/*
 * Checks how a reference string is split into where the search starts, the child steps to follow
 * and an optional component type, and which strings are refused. Parse gives a result that tests
 * false on failure and puts the reason in its error argument.
 */
#include "engine/scene/ObjectReference.h"

#include <gtest/gtest.h>

namespace {

using engine::ObjectReference;
using Start = ObjectReference::Start;

// An accepted string and the parts expected from it; id and type are "" when the string has none.
struct ParseCase {
    const char* text;
    Start start;
    const char* id;
    std::vector<std::string> steps;
    const char* type;
};

class ObjectReferenceParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ObjectReferenceParse, SplitsStartStepsAndType) {
    const ParseCase& c = GetParam();
    std::string error;
    auto ref = ObjectReference::Parse(c.text, error);
    ASSERT_TRUE(ref) << error;
    EXPECT_EQ(ref->start, c.start);
    EXPECT_EQ(ref->id, c.id);
    EXPECT_EQ(ref->steps, c.steps);
    EXPECT_EQ(ref->componentType, c.type);
}

// A leading "." adds no step, while ".." is kept as one.
INSTANTIATE_TEST_SUITE_P(
    Cases, ObjectReferenceParse,
    ::testing::Values(
        ParseCase{"/Room/Table", Start::Scope, "", {"Room", "Table"}, ""},
        ParseCase{"/", Start::Scope, "", {}, ""},
        ParseCase{"/7. Dining Room/Big Table", Start::Scope, "", {"7. Dining Room", "Big Table"}, ""},
        ParseCase{"./Point0", Start::Holder, "", {"Point0"}, ""},
        ParseCase{"../Table", Start::Holder, "", {"..", "Table"}, ""},
        ParseCase{".", Start::Holder, "", {}, ""},
        ParseCase{".#SpriteRenderer", Start::Holder, "", {}, "SpriteRenderer"},
        ParseCase{"#room", Start::Id, "room", {}, ""},
        ParseCase{"#room/Lamp", Start::Id, "room", {"Lamp"}, ""},
        ParseCase{"#room#Camera", Start::Id, "room", {}, "Camera"},
        ParseCase{"/Room/Table#BoxCollider2D", Start::Scope, "", {"Room", "Table"}, "BoxCollider2D"}));

// "Table" has no start marker, "#" and "#/x" have an empty id, and "/Room#" has an empty type.
TEST(ObjectReference, RejectsAmbiguousOrEmptyForms) {
    for (const char* text : {"Table", "", "#", "/Room#", "Room/Table", "...", "#/x"}) {
        std::string error;
        EXPECT_FALSE(ObjectReference::Parse(text, error)) << text;
        EXPECT_NE(error.find('"'), std::string::npos) << "error should quote the reference: " << error;
    }
}

} // namespace
