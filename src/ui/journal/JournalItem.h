/*
 * A journal row is bound to its item and window through Set and shown as selected through Block.
 * It shares ownership of the item and its widgets, but only points back at the window.
 */
#pragma once

#include "engine/ui/UIBehaviour.h"
#include "game/upgrades/UpgradeShop.h"

#include <memory>
#include <vector>

namespace Engine::UI {
class Button;
class Image;
class Text;
class Toggle;
} // namespace Engine::UI

namespace Quarvel::Events {
struct Upgrades_TimerChange;
struct Upgrades_UpgradeTierChange;
struct Upgrades_RecommendationUpdated;
} // namespace Quarvel::Events

namespace Quarvel::UI {

class JournalWindow;

// One row of the upgrades journal: the item's title, its tier marks, and the lock, recommended
// and last-tier marks. A tap selects it.
class JournalItem final : public Engine::UI::UIBehaviour {
public:
    QUARVEL_UI_CLONEABLE(JournalItem)
    static constexpr const char* BlinkingParameter = "blinking";

    std::shared_ptr<Engine::UI::Text> titleLabel;
    std::shared_ptr<Engine::GameObject> lockObject;
    std::shared_ptr<Engine::GameObject> selected;
    std::shared_ptr<Engine::GameObject> upgsLayout;
    // Pattern for the tier marks; Set hides it and clones it under upgsLayout.
    std::shared_ptr<Engine::UI::Toggle> upgSample;
    std::shared_ptr<Engine::GameObject> recommended;
    // Shown once the item's tier reaches the number of its marks.
    std::shared_ptr<Engine::GameObject> maxRate;

    void Set(std::shared_ptr<Game::UpgradeShop::Item> item, JournalWindow* window);
    void Block(bool block, bool instantTransition);
    const std::shared_ptr<Game::UpgradeShop::Item>& Item() const { return item; }
    // May be longer than the current item needs, with the surplus inactive, and may hold null
    // entries.
    const std::vector<std::shared_ptr<Engine::UI::Toggle>>& TierMarks() const { return upgToggles; }
    // Attaches the tap listener on first success; null if the object has no Button.
    std::shared_ptr<Engine::UI::Button> RowButton();

    void RemapReferences(const Engine::UI::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTimerChange(const Events::Upgrades_TimerChange& event);
    void OnTierChange(const Events::Upgrades_UpgradeTierChange& event);
    void OnRecommendationUpdated(const Events::Upgrades_RecommendationUpdated& event);
    void SetBlinking(const std::shared_ptr<Engine::UI::Toggle>& mark, bool blinking);

    std::shared_ptr<Game::UpgradeShop::Item> item;
    // Not owned. A tap checks it only for null, so the window must outlive the row or be replaced
    // through Set.
    JournalWindow* window = nullptr;
    std::shared_ptr<Engine::UI::Button> btn;
    std::vector<std::shared_ptr<Engine::UI::Toggle>> upgToggles;
    // True while subscribed, so repeated enabling does not subscribe twice.
    bool listening = false;
};

} // namespace Quarvel::UI
