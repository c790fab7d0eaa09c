#pragma once

#include "engine/Component.h"
#include "game/BusSubscription.h"
#include "game/stations/StationVisuals.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine::Iso {
class IsoSprite;
}
namespace Engine::Motion {
class Animator;
class ParticleSystem;
class SkeletonAnimation;
} // namespace Engine::Motion
namespace Engine::UI {
class Text;
}
namespace Quarvel::Events {
struct AnswerOnCall;
struct Level_WillStart;
struct OrdersAppearanceFinished;
} // namespace Quarvel::Events

namespace Quarvel::Game {

// The first appearance of a station bought as an upgrade: its placeholder fades out as the
// station fades in, about a second in all.
class StationAppearAnimation : public Engine::Component, public IStationAppearAnimation {
public:
    std::shared_ptr<Engine::Motion::ParticleSystem> appearEffect; // optional
    std::shared_ptr<Engine::GameObject> spritesRoot;
    std::shared_ptr<Engine::GameObject> replacement; // optional

    void Prepare() override { PrepareToAppear(); }
    Engine::Routine Animate() override { return AnimateAppear(); }
    void PrepareToAppear();
    Engine::Routine AnimateAppear();

private:
    std::vector<std::pair<std::shared_ptr<Engine::Iso::IsoSprite>, float>> Sprites(const std::shared_ptr<Engine::GameObject>& root) const;
};

// The old value, the change and the new value over a station or the courier after an upgrade.
class ValesUpgradeAnimation : public Engine::Component, public IValuesUpgradeAnimation {
public:
    std::shared_ptr<Engine::Motion::Animator> textsAnimator;
    std::shared_ptr<Engine::UI::Text> oldText;
    std::shared_ptr<Engine::UI::Text> cangeText;
    std::shared_ptr<Engine::UI::Text> resultText;

    // The change as shown: "+" before a rise.
    static std::string ChangeText(float oldValue, float newValue);
    static std::string Number(float value);
    Engine::Routine AnimateUpgrade(UpgradeAttribute attribute, float oldValue, float newValue) override;
};

// The skeletal character at the cargo station: idle until the level runs, on the phone at each
// answered call.
class CargoStationAnimation : public Engine::Component {
public:
    enum class AnimationType { IDLE_PHONE = 0, IDLE_INNACTIVE = 1, IDLE_INNACTIVE2 = 2 };

    std::map<AnimationType, std::string> animations;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Logs "cant find animation by type: {0}" and gives none for a type without animation.
    const std::string* Find(AnimationType type) const;
    void OnAnswerOnCall(const Events::AnswerOnCall& event);
    void OnLevelWillStart(const Events::Level_WillStart& event);
    void OnOrdersAppearanceFinished(const Events::OrdersAppearanceFinished& event);

    std::shared_ptr<Engine::Motion::SkeletonAnimation> skeleton;
    BusSubscription answer;
    BusSubscription levelStart;
    BusSubscription ordersAppeared;
};

} // namespace Quarvel::Game
