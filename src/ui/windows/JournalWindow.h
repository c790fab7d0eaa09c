#pragma once

#include "engine/Routine.h"
#include "meta/upgrades/UpgradeType.h"
#include "ui/AWindow.h"

#include <list>
#include <memory>
#include <optional>
#include <vector>

namespace Engine::UI {
class RectTransform;
class ScrollRect;
} // namespace Engine::UI

namespace Quarvel::Events {
struct Window_Show;
struct Upgrades_UpgradeDelivered;
} // namespace Quarvel::Events

namespace Quarvel::UI {

class JournalCard;
class JournalItem;

// The upgrades journal: a scrolling list of the city's upgrades and the card of the selected one.
// Rows are made from the authored template and reused from one showing to the next.
class JournalWindow final : public AWindow {
public:
    std::shared_ptr<JournalItem> journalItem; // the row template, inactive
    std::shared_ptr<JournalCard> cardItem;
    float autoScrollMaxSpeed = 0.3f;

    // Selects the row of `selectedItemType`, else the recommended upgrade's, else the first.
    void Show(std::optional<Meta::UpgradeType> selectedItemType = std::nullopt);
    void SwitchItem(JournalItem* item, bool instantSwitchOff, bool instantSwitchOn);
    void SnapTo(const std::shared_ptr<Engine::UI::RectTransform>& target);
    // The lobby start's journal step: unless a lobby tutorial ran, queues the journal on an
    // upgrade the player can buy and has not been shown, and waits until it has hidden.
    static Engine::Routine LobbyJournalStep(bool lobbyTutorialRan);

    const std::list<std::shared_ptr<JournalItem>>& Rows() const { return itemViewsActive; }
    JournalItem* CurrentItem() const { return currentItem; }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnWindowShow(const Events::Window_Show& event);
    void OnUpgradeDelivered(const Events::Upgrades_UpgradeDelivered& event);

    std::list<std::shared_ptr<JournalItem>> itemViewsActive;
    std::vector<std::shared_ptr<JournalItem>> itemViewsInactive;
    std::shared_ptr<Engine::UI::ScrollRect> scrollRect;
    JournalItem* currentItem = nullptr;
    bool initialized = false;
    bool listening = false;
};

} // namespace Quarvel::UI
