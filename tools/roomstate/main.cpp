// roomstate: look inside room state files and make them by hand.
//   roomstate dump FILE.dat          prints the record as JSON
//   roomstate write FILE.json FILE.dat  writes the record the JSON describes
#include "RoomStateJson.h"
#include "game/persistence/MyLevelData.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string_view>

namespace {

// Returns 2 for a bad command line, so scripts can tell it from the 1 that dump() and write()
// return when a file fails.
int usage() {
    std::cerr << "usage: roomstate dump FILE.dat\n"
                 "       roomstate write FILE.json FILE.dat\n";
    return 2;
}

// Only the JSON goes to standard output and errors go to standard error, so the output can be
// redirected to a file and given to write().
int dump(const char* path) {
    auto data = game::MyLevelData::ReadFile(path);
    if (!data) {
        std::cerr << path << ": " << data.error().message << "\n";
        return 1;
    }
    std::cout << roomstate::Print(roomstate::ToJson(data.value()));
    return 0;
}

int write(const char* jsonPath, const char* datPath) {
    std::ifstream in(jsonPath);
    if (!in) {
        std::cerr << jsonPath << ": cannot open\n";
        return 1;
    }
    // With exceptions turned off, a syntax error gives a discarded value, tested below.
    nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded()) {
        std::cerr << jsonPath << ": not valid JSON\n";
        return 1;
    }
    // The whole record is converted before the output is touched, so bad JSON leaves an existing
    // FILE.dat as it was.
    auto data = roomstate::FromJson(json);
    if (!data) {
        std::cerr << jsonPath << ": " << data.error().message << "\n";
        return 1;
    }
    if (auto written = data->WriteFile(datPath); !written) {
        std::cerr << written.error().message << "\n";
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == "dump") {
        return dump(argv[2]);
    }
    if (argc == 4 && std::string_view(argv[1]) == "write") {
        return write(argv[2], argv[3]);
    }
    return usage();
}
