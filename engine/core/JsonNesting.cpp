/*
 * Scans the text once with a depth counter and an in-string flag, without recursion, so its own
 * stack use does not grow with the nesting.
 */
#include "engine/core/JsonNesting.h"

namespace engine {

std::optional<std::size_t> FindNestingBeyond(std::string_view json, int limit) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (inString) {
            if (c == '\\') {
                ++i; // whatever is escaped, it ends no string
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // The bracket is counted before the test: with limit 2, "[[[" returns 2, the offset of
            // the third bracket.
            if (++depth > limit) {
                return i;
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return std::nullopt;
}

} // namespace engine
