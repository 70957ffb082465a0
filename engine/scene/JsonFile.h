#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Reads scene, prefab and other JSON data files. A syntax error is reported with the file's label
// (its path below the asset folder), the line and the column, so a typo is found at once.
class JsonFile {
public:
    [[nodiscard]] static std::optional<nlohmann::json> Parse(std::string_view text, const std::string& label,
                                                             std::string& error);
    [[nodiscard]] static std::optional<nlohmann::json> Read(const std::filesystem::path& file,
                                                            const std::string& label, std::string& error);
};

} // namespace engine
