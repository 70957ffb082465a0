#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine::test {

// A fresh folder under the system's temporary folder, removed with everything in it on destruction.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return path_; }
    [[nodiscard]] std::filesystem::path operator/(const std::filesystem::path& name) const {
        return path_ / name;
    }
    // Names of the entries in the folder, sorted.
    [[nodiscard]] std::vector<std::string> Names() const;

private:
    std::filesystem::path path_;
};

// Whole file as a string; empty when it cannot be read.
[[nodiscard]] std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& bytes);

} // namespace engine::test
