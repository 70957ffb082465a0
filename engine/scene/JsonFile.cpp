#include "engine/scene/JsonFile.h"

#include <fstream>
#include <sstream>

namespace engine {

std::optional<nlohmann::json> JsonFile::Parse(std::string_view text, const std::string& label,
                                              std::string& error) {
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        // nlohmann reports a byte offset (one past the bad character); count lines ourselves so the
        // message reads the same whatever the library version.
        const std::size_t at = e.byte == 0 ? 0 : std::min(e.byte - 1, text.size());
        int line = 1;
        int column = 1;
        for (std::size_t i = 0; i < at; ++i) {
            if (text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        std::string reason = e.what();
        if (const auto p = reason.find("syntax error"); p != std::string::npos) {
            reason = reason.substr(p);
        }
        error =
            label + ": line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + reason;
        return std::nullopt;
    }
}

std::optional<nlohmann::json> JsonFile::Read(const std::filesystem::path& file, const std::string& label,
                                             std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = label + ": cannot open " + file.string();
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), label, error);
}

} // namespace engine
