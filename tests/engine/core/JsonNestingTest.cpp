#include "engine/core/JsonNesting.h"

#include <gtest/gtest.h>
#include <string>

namespace engine {
namespace {

TEST(JsonNesting, FindsTheFirstBracketBeyondTheLimit) {
    struct Case {
        std::string json;
        int limit;
        std::optional<std::size_t> at;
    };
    const Case cases[] = {
        {"[1, 2]", 1, std::nullopt},
        {"[[1]]", 1, 1},
        {R"({"a": [{"b": 1}]})", 3, std::nullopt},
        {R"({"a": [{"b": 1}]})", 2, 7},
        // Siblings do not add up: only the depth counts.
        {"[[], [], [[]]]", 2, 10},
        // Brackets in strings, escaped quotes included, are text.
        {R"(["[[[", "\"[[[", {"k[": "}}]"}])", 2, std::nullopt},
        {R"(["\\", [[]]])", 2, 8},
        {std::string(100000, '[') + std::string(100000, ']'), 256, 256},
        // Unbalanced closers do not go below zero.
        {"]]]][[", 1, 5},
        {"", 0, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FindNestingBeyond(c.json, c.limit), c.at) << c.json.substr(0, 40);
    }
}

} // namespace
} // namespace engine
