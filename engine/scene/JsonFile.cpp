#include "engine/scene/JsonFile.h"

#include "engine/core/JsonNesting.h"
#include "engine/platform/ReadRegularFile.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// "line L, column C" of a byte offset, counted by us so that messages read the same whatever the
// library version.
std::string Where(std::string_view text, std::size_t at) {
    at = std::min(at, text.size());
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
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The parser's message without its "[json.exception...]" prefix.
std::string Reason(const Json::exception& e) {
    std::string reason = e.what();
    if (const auto p = reason.find("] "); p != std::string::npos && reason.starts_with("[json.exception")) {
        reason = reason.substr(p + 2);
    }
    return reason;
}

// A reader that builds nothing and only keeps where parsing stopped: errors that come without a
// position (a number beyond the range of a double) are found again with it, as a byte offset.
class ErrorPosition final : public nlohmann::json_sax<Json> {
public:
    std::size_t position = 0;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    // `at` is one past the token the parser stopped on: the error points at the token's start.
    bool parse_error(std::size_t at, const std::string& token, const nlohmann::detail::exception&) override {
        position = at >= token.size() ? at - token.size() : 0;
        return false;
    }
};

} // namespace

std::optional<Json> JsonFile::Parse(std::string_view text, const std::string& label, std::string& error) {
    if (const auto at = FindNestingBeyond(text, kMaxNesting)) {
        error = label + ": " + Where(text, *at) + ": lists and objects nest deeper than " +
                std::to_string(kMaxNesting) + " levels";
        return std::nullopt;
    }
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& e) {
        // nlohmann reports a byte offset one past the bad character.
        std::string reason = e.what();
        if (const auto p = reason.find("syntax error"); p != std::string::npos) {
            reason = reason.substr(p);
        }
        error = label + ": " + Where(text, e.byte == 0 ? 0 : e.byte - 1) + ": " + reason;
    } catch (const Json::exception& e) {
        ErrorPosition locate;
        (void)Json::sax_parse(text.begin(), text.end(), &locate);
        error = label + ": " + Where(text, locate.position) + ": " + Reason(e);
    }
    return std::nullopt;
}

std::optional<Json> JsonFile::Read(const std::filesystem::path& file, const std::string& label,
                                   std::string& error) {
    std::string reason;
    const std::optional<std::string> text = ReadRegularFile(file, kMaxFileBytes, reason);
    if (!text) {
        error = label + ": cannot read " + file.string() + ": " + reason;
        return std::nullopt;
    }
    return Parse(*text, label, error);
}

} // namespace engine
