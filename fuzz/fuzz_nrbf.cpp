// Any byte string must come back from the reader as a graph or an error: no crash, no leak, no
// hang, no allocation beyond what the input justifies. What decodes as a room record must also
// survive our writer unchanged.
#include "engine/nrbf/Reader.h"
#include "game/persistence/MyLevelData.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    auto graph = engine::nrbf::Reader::Read(bytes);
    if (graph) {
        // Touch every lookup the decoders use, on whatever the stream held.
        for (const engine::nrbf::Object& object : graph->objects()) {
            if (graph->Find(object.id) == nullptr) {
                __builtin_trap();
            }
        }
    }
    auto record = game::MyLevelData::Decode(bytes);
    if (record.ok() && !graph.ok()) {
        __builtin_trap(); // a record can only come from a readable stream
    }
    if (record) {
        (void)record->CheckFitsRoom({4, 4, 1, 1, 1});
        const std::vector<std::uint8_t> encoded = record->Encode();
        auto again = game::MyLevelData::Decode(encoded);
        if (!again || again->Encode() != encoded) {
            __builtin_trap();
        }
    }
    return 0;
}
