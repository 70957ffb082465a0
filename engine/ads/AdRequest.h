#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {

// What an advertisement is asked for with: keywords describing the app and extra key-value pairs
// the ad network reads (a network's own switches, such as the one for non-personalised ads).
struct AdRequest {
    std::vector<std::string> keywords;
    std::map<std::string, std::string> extras;

    AdRequest& AddKeyword(std::string keyword) {
        keywords.push_back(std::move(keyword));
        return *this;
    }
    AdRequest& AddExtra(std::string key, std::string value) {
        extras[std::move(key)] = std::move(value);
        return *this;
    }

    friend bool operator==(const AdRequest&, const AdRequest&) = default;
};

} // namespace engine
