#include "platform/fluid_engine.h"

#include <gtest/gtest.h>

namespace staffora {
namespace {

TEST(FluidEngine, MakesASynthesizerWithoutAnyAudioDevice) {
    FluidEngine engine;
    EXPECT_TRUE(engine.ok());
    // Checks that a freshly constructed engine reports success, exposes a synthesizer and gives a
    // non-empty library version.
    EXPECT_NE(engine.synth(), nullptr);
    EXPECT_FALSE(FluidEngine::library_version().empty());
}

}  // namespace
}  // namespace staffora
