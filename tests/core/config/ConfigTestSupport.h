#pragma once

#include "support/TempDir.h"
#include "support/TestWorld.h"

#include <string_view>

namespace QuarvelTest {

// A test world whose assets folder is a fresh temporary one.
class ConfigAssetsTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        App().AssetsPath = Assets.Path();
    }
    void Write(std::string_view relative, std::string_view content) { Assets.Write(relative, content); }

    TempDir Assets;
};

} // namespace QuarvelTest
