#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

// A fresh folder for one fuzzer's files, below `base`, removed when the fuzzer exits. Aborts when
// none can be made: a fuzzer without its folder would only report that.
inline const std::filesystem::path& ScratchFolder(const std::filesystem::path& base,
                                                  const std::string& name) {
    static std::filesystem::path folder;
    std::string pattern = (base / ("playtown-" + name + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::abort();
    }
    folder = pattern;
    std::atexit([] { std::filesystem::remove_all(folder); });
    return folder;
}
