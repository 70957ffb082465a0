/*
 * Registers the click recorder and its four operations by name during static initialisation, so
 * that scene text and bindings can refer to them.
 */
#include "InterfaceFixture.h"

#include "engine/core/Reflection.h"

namespace engine::test {
namespace {

const bool recorderRegistered =
    RegisterType<ClickRecorder, Behaviour>("InterfaceTestClickRecorder", [](auto& t) {
        t.op("Ping", &ClickRecorder::Ping);
        t.op("TakeInt", &ClickRecorder::TakeInt);
        t.op("TakeFloat", &ClickRecorder::TakeFloat);
        t.op("TakeString", &ClickRecorder::TakeString);
    });

} // namespace
} // namespace engine::test
