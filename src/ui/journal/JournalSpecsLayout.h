#pragma once

#include "engine/ui/UIBehaviour.h"
#include "game/upgrades/UpgradeShop.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine::UI {
class Image;
class RectTransform;
class Text;
} // namespace Engine::UI

namespace Quarvel::UI {

// One characteristic of an upgrade on the journal's card: its value now and at the next tier,
// and a bar of where the value stands between the first and the last tier.
class JournalUpgradeBar final : public Engine::UI::UIBehaviour {
public:
    QUARVEL_UI_CLONEABLE(JournalUpgradeBar)

    std::shared_ptr<Engine::UI::Text> leftValLabel;
    std::shared_ptr<Engine::UI::Text> rightValLabel;
    std::shared_ptr<Engine::UI::Image> bar;
    std::shared_ptr<Engine::UI::RectTransform> directionMask;
    std::shared_ptr<Engine::GameObject> arrow;
    std::shared_ptr<Engine::UI::Text> descriptionLabel;

    void Set(const Configs::AUpgradeableAsset& upgrade, std::int32_t tier, std::int32_t nextTier, std::int32_t tierCount, const std::string& type);
    // Where vCur stands from vFirst (0) to vLast (1), as the bar shows it; 1 when every tier has one value.
    static float Fill(float vCur, float vFirst, float vLast);

    void RemapReferences(const Engine::UI::CloneMap& map) override;
};

// The card's characteristics: one bar per attribute the item's tiers change. Bars are reused
// from one item to the next.
class JournalSpecsLayout final : public Engine::UI::UIBehaviour {
public:
    QUARVEL_UI_CLONEABLE(JournalSpecsLayout)

    std::shared_ptr<JournalUpgradeBar> barTemplate;

    void Setup(const Game::UpgradeShop::Item& info, std::int32_t curTier);
    const std::vector<std::shared_ptr<JournalUpgradeBar>>& Bars() const { return bars; }

    void RemapReferences(const Engine::UI::CloneMap& map) override {
        barTemplate = map.Map(barTemplate);
        bars.clear();
    }

private:
    std::vector<std::shared_ptr<JournalUpgradeBar>> bars;
};

} // namespace Quarvel::UI
