/*
 * Checks that shader time properties follow the real clock, each scaled by its own factor, while
 * the game's time scale is 0.
 */
#include "core/MaterialTimeSetter.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "support/TestWorld.h"

using namespace Engine;

namespace {

class MaterialTimeSetterTest : public QuarvelTest::TestWorld {};

TEST_F(MaterialTimeSetterTest, ShaderClocksFollowRealTimeWhileTheGameIsPaused) {
    auto water = std::make_shared<Material>("Water");
    auto glow = std::make_shared<Material>("Glow");
    auto object = GameObject::Create("Fx");
    auto setter = object->AddComponent<Quarvel::MaterialTimeSetter>();
    // The entry without a material must be skipped without disturbing the others.
    setter->materials = {{water, "_Time", 1.0f}, {glow, "_Phase", 0.5f}, {nullptr, "_Time", 1.0f}};
    Time::SetTimeScale(0);
    Frames(60);
    const auto now = static_cast<float>(Time::RealtimeSinceStartup());
    EXPECT_GT(now, 0.9f);
    EXPECT_FLOAT_EQ(water->GetFloat("_Time"), now);
    // With a clock of 1.0, _Time would read 1.0 and _Phase 0.5.
    EXPECT_FLOAT_EQ(glow->GetFloat("_Phase"), now * 0.5f);
    EXPECT_FALSE(glow->HasProperty("_Time"));
}

} // namespace
