/*
 * Finds how large a picture is without decoding its pixels, and registers the loader that builds a
 * Sprite asset from that. The loader resolves the path and calls ReadPixelSize, which reads the
 * file and picks the SVG or PNG parser by extension. Each parser gives a size, or nothing along
 * with an error text, and a sprite is made only when there is a size.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Assets.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

namespace engine {

glm::vec2 Sprite::worldSize() const {
    return pixelSize / kPixelsPerUnit;
}

namespace {
std::optional<float> Attribute(const std::string& tag, const char* name) {
    // The whitespace before the name keeps "width" from matching inside "stroke-width". Plain
    // numbers and px match; "100%" or "10mm" do not, so such a file falls through to its viewBox.
    const std::regex re(std::string("\\s") + name + "\\s*=\\s*[\"']\\s*([0-9.]+)\\s*(px)?\\s*[\"']");
    std::smatch m;
    if (std::regex_search(tag, m, re)) {
        return std::strtof(m[1].str().c_str(), nullptr);
    }
    return std::nullopt;
}

std::optional<glm::vec2> SvgSize(const std::string& text, std::string& error) {
    const auto start = text.find("<svg");
    if (start == std::string::npos) {
        error = "no <svg> element";
        return std::nullopt;
    }
    const auto end = text.find('>', start);
    // Cut to the opening tag, so that the width of a child element is never taken for the
    // picture's.
    const std::string tag = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    const auto w = Attribute(tag, "width");
    const auto h = Attribute(tag, "height");
    if (w && h && *w > 0 && *h > 0) {
        return glm::vec2(*w, *h);
    }
    // The first two numbers, the origin, are skipped: "0 0 200 100" gives 200 by 100.
    const std::regex vb("viewBox\\s*=\\s*[\"']\\s*[-0-9.]+[ ,]+[-0-9.]+[ ,]+([0-9.]+)[ ,]+([0-9.]+)");
    std::smatch m;
    if (std::regex_search(tag, m, vb)) {
        return glm::vec2(std::strtof(m[1].str().c_str(), nullptr), std::strtof(m[2].str().c_str(), nullptr));
    }
    error = "the <svg> element has no width/height or viewBox";
    return std::nullopt;
}

std::optional<glm::vec2> PngSize(const std::string& bytes, std::string& error) {
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
    // 24 bytes reach just past the height: signature 0-7, chunk length 8-11, "IHDR" 12-15, width
    // 16-19, height 20-23.
    if (bytes.size() < 24 || bytes.compare(0, 8, reinterpret_cast<const char*>(signature), 8) != 0 ||
        bytes.compare(12, 4, "IHDR") != 0) {
        error = "not a PNG file";
        return std::nullopt;
    }
    auto be32 = [&](std::size_t at) {
        // Big-endian. The cast to uint8_t stops a signed char from 0x80 up spreading its sign over
        // the higher bytes; 00 00 01 2C gives 300.
        return (std::uint32_t(std::uint8_t(bytes[at])) << 24) |
               (std::uint32_t(std::uint8_t(bytes[at + 1])) << 16) |
               (std::uint32_t(std::uint8_t(bytes[at + 2])) << 8) | std::uint32_t(std::uint8_t(bytes[at + 3]));
    };
    return glm::vec2(static_cast<float>(be32(16)), static_cast<float>(be32(20)));
}
} // namespace

std::optional<glm::vec2> Sprite::ReadPixelSize(const std::string& file, bool& isVector, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open " + file;
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    const std::string bytes = ss.str();
    isVector = file.size() > 4 && file.compare(file.size() - 4, 4, ".svg") == 0;
    return isVector ? SvgSize(bytes, error) : PngSize(bytes, error);
}

namespace {
// The constant exists for its initialiser, which registers the loader during static
// initialisation.
const bool loaderRegistered = Assets::RegisterLoader(
    std::type_index(typeid(Sprite)), [](Assets& assets, const std::string& path, std::string& error) {
        bool vector = false;
        auto size = Sprite::ReadPixelSize(assets.Resolve(path).string(), vector, error);
        if (!size) {
            return std::shared_ptr<const Asset>();
        }
        auto sprite = std::make_shared<Sprite>();
        sprite->path = path;
        sprite->pixelSize = *size;
        sprite->isVector = vector;
        return std::shared_ptr<const Asset>(std::move(sprite));
    });
} // namespace

} // namespace engine
