#include "engine/Application.h"
#include "engine/resources/SpriteLibrary.h"
#include "game/views/ViewSprites.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace QuarvelTest {
namespace {

namespace Sprites = Quarvel::Game::ViewSprites;
using Quarvel::Game::FoodType;

// Every picture the level's views ask for ships in the manifests, so no level draws a
// placeholder; the client characters of the decks are checked with the decks.
class ViewSpritesTest : public TestWorld {};

TEST_F(ViewSpritesTest, EveryViewSpriteShipsInTheManifests) {
    Engine::SpriteLibrary sprites;
    sprites.LoadAll();
    std::vector<std::string> names = {Sprites::MoodHappy,    Sprites::MoodWaiting,  Sprites::MoodAngry, Sprites::BubbleCall, Sprites::BubblePlate,
                                      Sprites::BubbleDishes, Sprites::BubbleReview, Sprites::TimerBack, Sprites::TimerFill,  Sprites::StationTimer,
                                      Sprites::StationReady, Sprites::HintRing,     Sprites::Courier,   Sprites::Truck,      Sprites::ThinkBubble,
                                      Sprites::TaskMarker,   Sprites::BagSlot,      Sprites::Drone,     Sprites::Fader,      Sprites::DroneMask,
                                      Sprites::HudPanel,     Sprites::GoalScore,    Sprites::GoalLikes, Sprites::GoalEmoji,  Sprites::GoalClients,
                                      Sprites::BarBack,      Sprites::BarFill,      Sprites::BarGlow,   Sprites::Phone,      Sprites::Finger};
    for (const auto food : {FoodType::NONE, FoodType::SODA, FoodType::HOTDOG, FoodType::FRIES, FoodType::RECYCLE})
        names.push_back(Sprites::FoodIcon(food));
    for (const auto& name : names) EXPECT_TRUE(sprites.Contains(name)) << name;
    // A soda and a hot dog must not look alike.
    EXPECT_NE(sprites.Get(Sprites::FoodIcon(FoodType::SODA)).Fill, sprites.Get(Sprites::FoodIcon(FoodType::HOTDOG)).Fill);
    EXPECT_NE(sprites.Get(Sprites::MoodWaiting).Fill, sprites.Get(Sprites::MoodAngry).Fill);
}

} // namespace
} // namespace QuarvelTest
