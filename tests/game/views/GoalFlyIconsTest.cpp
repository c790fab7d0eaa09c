/*
 * Checks that likes and happy faces won during a client's visit start as flying icons, reach the
 * right goal and are counted there. The fixture joins a map for the client, an overlay for its
 * bubbles and a hud that holds both the goals and the flying icons. StartLevel sets the goals,
 * announces the level and makes the visit, and the tests then tap or deliver foods through the
 * view. NewIcons reports what has started since its last call, so it must be called before an icon
 * ends its flight.
 */
#include "game/views/ClientsWorld.h"
#include "game/views/GoalWidgetFixture.h"

#include "core/config/defs/LevelsDefs.h"
#include "engine/GameObject.h"
#include "engine/iso/IsoObject.h"
#include "engine/iso/IsoWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/LevelEvents.h"
#include "events/TimeEvents.h"
#include "game/views/AmountProgressView.h"
#include "game/views/ClientLookView.h"
#include "game/views/FlyingIcon.h"
#include "game/views/LevelGoalWidgets.h"
#include "game/views/LevelGoalsHolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <set>

namespace QuarvelTest {
namespace {

using Quarvel::Core::Defs::ObjectiveType;
using Stage = Game::ClientLookView::Stage;

// A client on a map with the level's goals in the interface: what it wins on the map flies to
// the goal it counts for.
class GoalFlyIconsTest : public ClientsWorld {
protected:
    void SetUp() override {
        ClientsWorld::SetUp();
        map = Engine::GameObject::Create("Map");
        map->AddComponent<Engine::Iso::IsoWorld>();
        overlay = Engine::GameObject::Create("Overlay");
        overlay->AddComponent<Engine::UI::Canvas>();
        hud = Engine::GameObject::Create("Hud");
        hud->AddComponent<Engine::UI::Canvas>();
        auto goals = Engine::GameObject::Create("Goals", hud.get());
        // Inactive until the holder knows its icon parent and has its three widgets, so that it
        // does not wake up half wired.
        goals->SetActive(false);
        holder = goals->AddComponent<Game::LevelGoalsHolder>();
        holder->flyingIconParent = hud;
        // The goals stand 200 units apart, far more than the tolerance of ExpectAt, so an icon
        // that flew to the wrong goal could not pass for the right one.
        Widget<Game::LevelScoreWidget>(*goals, ObjectiveType::SCORE, "Goals/Score", {-300.0F, 500.0F});
        likes = Widget<Game::LevelLikesWidget>(*goals, ObjectiveType::LIKES, "Goals/Like", {-100.0F, 500.0F});
        emojis = Widget<Game::LevelEmojiWidget>(*goals, ObjectiveType::EMOJI, "Goals/Emoji", {100.0F, 500.0F});
        goals->SetActive(true);
    }
    void TearDown() override {
        holder.reset();
        ClientsWorld::TearDown();
    }
    // Adds a goal to the holder, places it and gives its image a sprite. The tests recognise a
    // flying icon by that sprite name.
    template <typename T>
    std::shared_ptr<T> Widget(Engine::GameObject& parent, ObjectiveType type, const std::string& sprite, Engine::Vector2 at) {
        auto widget = AddGoalWidget<T>(*holder, parent, type);
        Engine::UI::RectTransform::Of(*widget->GetGameObject())->SetAnchoredPosition(at);
        widget->goalImage->SetSprite(sprite);
        return widget;
    }
    // The goals go into the level before its start is announced, and the visit comes after that. A
    // goal of 0 leaves that kind out of the level. A test that starts several levels passes a new
    // place id each time.
    void StartLevel(int likesGoal, int emojiGoal, const std::string& placeId = "A") {
        Quarvel::Configs::GoalConfigData goals;
        goals.GoldScore = 100;
        goals.LikesCount = likesGoal;
        goals.SmilesCount = emojiGoal;
        level.Goals = Defs::GoalInfo(goals);
        // The event carries a pointer to the fixture's own level, which lives as long as the test,
        // so a listener may go on reading it.
        Ostrel::Events::EventManager::Fire(Quarvel::Events::Level_WillStart(&level));
        view = Visit(placeId, "client_02", {FoodType::SODA}, false, map.get());
        look = Game::ClientLookView::Attach(*view, *overlay);
        Frames(1);
    }
    // The icons that started since the last call, by the sprite they show, with where they
    // started.
    std::multimap<std::string, Engine::Vector3> NewIcons() {
        // A multimap, because two icons with the same sprite can start between two calls and both
        // have to count.
        std::multimap<std::string, Engine::Vector3> started;
        for (const auto& icon : hud->GetComponentsInChildren<Game::FlyingIcon>(true)) {
            // The insert fails for an icon that an earlier call returned, so each icon is reported
            // once, with its position at the first sighting. Called late, this would give a point
            // along the flight instead of the start.
            if (!seen.insert(icon).second) continue;
            started.emplace(icon->_icon->Sprite(), Engine::UI::RectTransform::Of(*icon->GetGameObject())->Position());
        }
        return started;
    }
    // Finds the character by the object name "Look" among the client's children. If there is none,
    // the failure is recorded and the origin returned, so the test goes on to its next check.
    Engine::Vector2 CharacterOnScreen() const {
        for (const auto& iso : view->GetGameObject()->GetComponentsInChildren<Engine::Iso::IsoObject>(true)) {
            if (iso->GetGameObject()->Name() == "Look") return iso->ScreenCenter().value();
        }
        ADD_FAILURE() << "no character";
        return {};
    }
    Engine::Vector3 ImageOf(const Game::LevelGoalWidget& widget) const {
        return Engine::UI::RectTransform::Of(*widget.goalImage->GetGameObject())->Position();
    }
    // Allows half a unit either way on x and y and ignores z.
    static void ExpectAt(const Engine::Vector3& at, Engine::Vector2 expected) {
        EXPECT_NEAR(at.x, expected.x, 0.5F);
        EXPECT_NEAR(at.y, expected.y, 0.5F);
    }
    // The visit from the call to the review's tap; the foods come in the given band.
    void PlayVisit(Game::TimerType deliveryBand, std::map<std::string, int>& flown) {
        // Adds the icons started since the last count to the tally. It runs right after each step
        // that can win something, because an icon is destroyed within about 3 s and would be gone
        // after the longer wait below.
        const auto count = [&] {
            for (const auto& [sprite, at] : NewIcons()) ++flown[sprite];
        };
        view->OnPointerDown(); // answered
        count();
        App().RunSeconds(1.2); // the order shows
        // The patience timers follow the scaled clock's ticks.
        if (deliveryBand != Game::TimerType::FAST)
            Ostrel::Events::EventManager::Fire(
                Quarvel::Events::ScaledTimeTick(std::chrono::seconds(deliveryBand == Game::TimerType::MEDIUM ? 11 : 16)));
        // By now the clock has jumped 11 s for MEDIUM, 16 s for SLOW and not at all for FAST. The
        // foods that follow are therefore delivered in the band asked for.
        Frames(2);
        view->Client()->PutFoods({FoodType::SODA});
        count();
        App().RunSeconds(3.5);
        // ASSERT leaves only this helper, not the test that called it, and works only in a
        // function returning void. That is why the tally is passed in by reference.
        ASSERT_EQ(look->CurrentStage(), Stage::Review);
        view->OnPointerDown();
        count();
    }

    Defs::LevelInfo level;
    std::shared_ptr<Engine::GameObject> map;
    std::shared_ptr<Engine::GameObject> overlay;
    std::shared_ptr<Engine::GameObject> hud;
    std::shared_ptr<Game::LevelGoalsHolder> holder;
    std::shared_ptr<Game::LevelLikesWidget> likes;
    std::shared_ptr<Game::LevelEmojiWidget> emojis;
    std::shared_ptr<Game::MapClientView> view;
    std::shared_ptr<Game::ClientLookView> look;
    // Holds the icons themselves, so a destroyed icon can still be asked about and a new one
    // cannot be mistaken for it by reusing its address.
    std::set<std::shared_ptr<Game::FlyingIcon>> seen;
};

TEST_F(GoalFlyIconsTest, ALikeFliesFromTheClientToItsGoalWhichCountsIt) {
    StartLevel(5, 2);
    EXPECT_EQ(likes->balanceText->GetText(), "0/5");
    view->OnPointerDown(); // answered in time: a like
    const auto icons = NewIcons();
    // ASSERT, because the next lines read the first element, which an empty result does not have.
    ASSERT_EQ(icons.size(), 1U);
    ASSERT_EQ(icons.begin()->first, "Goals/Like");
    ExpectAt(icons.begin()->second, CharacterOnScreen());
    // No time has run since the tap, so the goal counts the like when it is won and not when the
    // icon lands.
    EXPECT_EQ(likes->balanceText->GetText(), "1/5");
    // It flies on to the likes goal, not to another.
    const auto icon = *seen.begin();
    // After 2 s the icon has arrived and still exists. One more second and it is destroyed.
    App().RunSeconds(2.0);
    const auto at = Engine::UI::RectTransform::Of(*icon->GetGameObject())->Position();
    const auto goal = ImageOf(*likes);
    ExpectAt(at, {goal.x, goal.y});
    App().RunSeconds(1.0);
    EXPECT_TRUE(icon->IsDestroyed());
}

TEST_F(GoalFlyIconsTest, AHappyFaceFliesFromTheTappedReviewToItsGoalWhichCountsIt) {
    StartLevel(5, 2);
    view->OnPointerDown();
    App().RunSeconds(1.2);
    view->Client()->PutFoods({FoodType::SODA});
    App().RunSeconds(3.5);
    ASSERT_EQ(look->CurrentStage(), Stage::Review);
    // Throws away the icons of the earlier steps, so the next call returns only what the tap on
    // the review starts.
    NewIcons();
    Engine::Vector3 bubble{};
    // The bubble's position is taken before the tap, while the review is still showing.
    for (const auto& image : overlay->GetComponentsInChildren<Engine::UI::Image>())
        if (image->GetGameObject()->Name() == "Bubble") bubble = Engine::UI::RectTransform::Of(*image->GetGameObject())->Position();
    EXPECT_EQ(emojis->balanceText->GetText(), "0/2");
    view->OnPointerDown(); // the review
    const auto icons = NewIcons();
    // Looked up by sprite and not taken as the first element, since a like may start with the same
    // tap.
    const auto emoji = icons.find("Goals/Emoji");
    ASSERT_NE(emoji, icons.end());
    EXPECT_EQ(icons.count("Goals/Emoji"), 1U);
    ExpectAt(emoji->second, {bubble.x, bubble.y});
    EXPECT_EQ(emojis->balanceText->GetText(), "1/2");
}

TEST_F(GoalFlyIconsTest, OnlyWhatIsWonFliesAndOnlyToAGoalOfTheLevel) {
    struct Case {
        const char* name;
        int likesGoal;
        int emojiGoal;
        bool likesLocked;
        Game::TimerType deliveryBand;
        int likesFlown;
        int emojisFlown;
    };
    // Each row gives the goals, the lock and the delivery band, then the likes and happy faces
    // expected to fly. A visit in time wins three likes and one face. Late foods leave one like,
    // the one for the answer, which was won before the clock was moved.
    const Case cases[] = {
        {"every step in time", 5, 2, false, Game::TimerType::FAST, 3, 1},
        // The client keeps its late band into the review, whose timer starts in time.
        {"the foods late", 5, 2, false, Game::TimerType::MEDIUM, 1, 0},
        {"the foods very late", 5, 2, false, Game::TimerType::SLOW, 1, 0},
        {"no likes goal", 0, 2, false, Game::TimerType::FAST, 0, 1},
        {"no happy faces goal", 5, 0, false, Game::TimerType::FAST, 3, 0},
        {"likes still locked", 5, 2, true, Game::TimerType::FAST, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The locks outlive a case, so each one sets or clears them again before its level starts.
        if (c.likesLocked) Locks->Locked.insert(LockId::Likes);
        else Locks->Locked.clear();
        // The case's name doubles as the place id, which gives every visit in the loop a place of
        // its own.
        StartLevel(c.likesGoal, c.emojiGoal, c.name);
        std::map<std::string, int> flown;
        PlayVisit(c.deliveryBand, flown);
        // Indexing the map gives 0 for a sprite that never flew, so the rows that expect none need
        // no separate check.
        EXPECT_EQ(flown["Goals/Like"], c.likesFlown);
        EXPECT_EQ(flown["Goals/Emoji"], c.emojisFlown);
        // Lets the last icons finish their flight, then removes the client so that it cannot win
        // anything in the next case.
        App().RunSeconds(3.0);
        Engine::Object::DestroyImmediate(view->GetGameObject());
    }
}

} // namespace
} // namespace QuarvelTest
