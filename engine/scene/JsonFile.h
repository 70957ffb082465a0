#pragma once

#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Reads scene, prefab and other JSON data files. An error is reported with the file's label (its
// path below the asset folder), the line and the column, so a typo is found at once: bad syntax, a
// number beyond the range of a double, nesting deeper than kMaxNesting. Only regular files are read,
// so a folder or a pipe in a file's place is an error too, and never blocks.
class JsonFile {
public:
    // Lists and objects inside one another: the scenes nest some 20 levels; thousands would overflow
    // the stack of whatever walks the document.
    static constexpr int kMaxNesting = 256;
    static constexpr std::size_t kMaxFileBytes = 64 * 1024 * 1024;

    [[nodiscard]] static std::optional<nlohmann::json> Parse(std::string_view text, const std::string& label,
                                                             std::string& error);
    [[nodiscard]] static std::optional<nlohmann::json> Read(const std::filesystem::path& file,
                                                            const std::string& label, std::string& error);
};

} // namespace engine
