#include "engine/platform/DeviceServices.h"

#include "engine/platform/DesktopLinkOpener.h"
#include "engine/platform/Log.h"

#include <SDL.h>
#include <algorithm>
#include <cctype>

namespace engine {

namespace {

// Longer than any link the game has; a guard against handing megabytes to another program.
constexpr std::size_t kMaxLinkLength = 8192;

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

// The host part of an authority "user@host:port" or "[v6]:port".
std::string_view HostOf(std::string_view authority) {
    if (std::size_t at = authority.rfind('@'); at != std::string_view::npos) {
        authority.remove_prefix(at + 1);
    }
    if (!authority.empty() && authority.front() == '[') {
        std::size_t close = authority.find(']');
        return close == std::string_view::npos ? std::string_view() : authority.substr(1, close - 1);
    }
    return authority.substr(0, authority.find(':'));
}

std::string PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0 || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += c;
        } else {
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0x0f];
        }
    }
    return encoded;
}

// A refused link as it can safely appear in one log line: bytes outside printable ASCII become %XX
// and very long links are cut.
std::string ForLog(std::string_view link) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    static constexpr std::size_t kShown = 200;
    std::string shown;
    for (char c : link.substr(0, kShown)) {
        auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f) {
            shown += c;
        } else {
            shown += '%';
            shown += kHex[byte >> 4];
            shown += kHex[byte & 0x0f];
        }
    }
    if (link.size() > kShown) {
        shown += "...";
    }
    return shown;
}

} // namespace

DeviceServices::DeviceServices(DeviceSettings settings)
    : settings_(std::move(settings)), opener_(DesktopLinkOpener()) {}

DeviceServices::LinkOpener DeviceServices::SetLinkOpener(LinkOpener opener) {
    if (!opener) {
        opener = DesktopLinkOpener();
    }
    std::swap(opener_, opener);
    return opener;
}

bool DeviceServices::IsOpenableLink(std::string_view link) {
    if (link.size() > kMaxLinkLength) {
        return false;
    }
    // Printable ASCII only: no spaces, line breaks or other control characters that could split
    // the link or change its meaning for the program that receives it. Other text must be
    // percent-encoded.
    bool printable = std::all_of(link.begin(), link.end(), [](char c) {
        auto byte = static_cast<unsigned char>(c);
        return byte > 0x20 && byte < 0x7f;
    });
    if (!printable) {
        return false;
    }
    std::string_view rest;
    if (StartsWithNoCase(link, "https://")) {
        rest = link.substr(8);
    } else if (StartsWithNoCase(link, "http://")) {
        rest = link.substr(7);
    } else {
        return false;
    }
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    return !HostOf(authority).empty();
}

bool DeviceServices::OpenLink(std::string_view link) {
    if (!IsOpenableLink(link)) {
        Log::Warning("DeviceServices::OpenLink(): refused '" + ForLog(link) +
                     "': only http and https links with a host are opened");
        return false;
    }
    // Every way out of the game leaves a trace of where it went.
    Log::Info("DeviceServices::OpenLink(): opening " + std::string(link));
    return opener_(std::string(link));
}

std::string DeviceServices::StoreDetailsLink(std::string_view packageIdentifier) const {
    const std::string& base = settings_.storeDetailsBase;
    return base + (base.find('?') == std::string::npos ? "?id=" : "&id=") + PercentEncode(packageIdentifier);
}

bool DeviceServices::OpenStorePage(std::string_view packageIdentifier) {
    if (packageIdentifier.empty()) {
        Log::Warning("DeviceServices::OpenStorePage(): no package identifier");
        return false;
    }
    return OpenLink(StoreDetailsLink(packageIdentifier));
}

void DeviceServices::KeepScreenAwake(bool keepAwake) {
    keptAwake_ = keepAwake;
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        return;
    }
    if (keepAwake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

} // namespace engine
