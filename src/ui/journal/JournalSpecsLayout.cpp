/*
 * Shows an item's characteristics as bars that compare the current tier with the next one. Setup
 * hides what the last item left, then takes bars from a pool in the order of the item's upgrades
 * and clones the template when the pool runs out. Each bar reads its values from the asset by
 * tier; the numbers reach the text as localization parameters, which have to be set before the
 * term is applied.
 */
#include "ui/journal/JournalSpecsLayout.h"

#include "core/components/LocaleUtils.h"
#include "core/utils/EnumTraits.h"
#include "engine/localization/LocalizationParamsManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/journal/JournalTerms.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Quarvel::UI {

namespace {

// Writes the shortest text that reads back as the same float, so 0.1f gives 0.1 without trailing
// digits.
std::string Number(float value) { return fmt::format("{}", value); }

void SetParameter(Engine::GameObject& object, const char* name, float value) {
    // The component is reused when present, so bars taken from the pool overwrite their old
    // values.
    auto parameters = object.GetComponent<Engine::LocalizationParamsManager>();
    if (!parameters) parameters = object.AddComponent<Engine::LocalizationParamsManager>();
    parameters->SetParameterValue(name, Number(value), false);
}

} // namespace

void JournalUpgradeBar::RemapReferences(const Engine::UI::CloneMap& map) {
    leftValLabel = map.Map(leftValLabel);
    rightValLabel = map.Map(rightValLabel);
    bar = map.Map(bar);
    directionMask = map.Map(directionMask);
    arrow = map.Map(arrow);
    descriptionLabel = map.Map(descriptionLabel);
}

float JournalUpgradeBar::Fill(float vCur, float vFirst, float vLast) {
    // One value at every tier: the characteristic is as good as it gets.
    if (vFirst == vLast) return 1.0f;
    // The ratio is 1 at the first tier and 0 at the last. Rising values invert it: from 10 to 50,
    // a current 20 gives 0.75 and so a fill of 0.25. Falling values keep it, so the bar starts
    // full and drains: from 10 to 2, a current 8 gives 0.75.
    const float fill = std::fabs((vCur - vLast) / (vFirst - vLast));
    return vLast >= vFirst ? 1.0f - fill : fill;
}

void JournalUpgradeBar::Set(const Configs::AUpgradeableAsset& upgrade, std::int32_t tier, std::int32_t nextTier, std::int32_t tierCount,
                            const std::string& type) {
    auto* object = GetGameObject();
    object->SetName(type);
    if (descriptionLabel) Utils::LocaleUtils::SetLocale(descriptionLabel, JournalTerms::SpecTerm(type, "Desc"));
    const float vCur = upgrade.GetShopItemValue(tier);
    const float vNext = upgrade.GetShopItemValue(nextTier);
    const float vFirst = upgrade.GetShopItemValue(0);
    const float vLast = upgrade.GetShopItemValue(tierCount - 1);
    const float fill = Fill(vCur, vFirst, vLast);
    if (bar) bar->SetFillAmount(fill);
    // False at the last tier, where both indices are the same, and also when two neighbouring
    // tiers share a value. Only the left value is shown then.
    const bool changes = vCur != vNext;
    if (rightValLabel) rightValLabel->GetGameObject()->SetActive(changes);
    if (arrow) arrow->SetActive(changes);
    if (directionMask) directionMask->GetGameObject()->SetActive(changes);
    if (changes) {
        // Both labels read from the bar's own object, which is why it is passed along with each
        // term.
        SetParameter(*object, "LEFT VALUE", vCur);
        SetParameter(*object, "RIGHT VALUE", vNext);
        Utils::LocaleUtils::SetLocale(leftValLabel, JournalTerms::SpecTerm(type, "Val/Left"), object);
        Utils::LocaleUtils::SetLocale(rightValLabel, JournalTerms::SpecTerm(type, "Val/Right"), object);
        if (directionMask) {
            auto scale = directionMask->LocalScale();
            // Mirrored when values fall towards the last tier, so the mask points the way the bar
            // will move.
            scale.x = vLast >= vFirst ? 1.0f : -1.0f;
            directionMask->SetLocalScale(scale);
            auto position = directionMask->AnchoredPosition();
            // Starts the mask where the fill ends: a bar 200 wide filled to 0.25 puts it at 50.
            position.x = (bar ? Engine::UI::RectTransform::Of(*bar->GetGameObject())->Size().x : 0.0f) * fill;
            directionMask->SetAnchoredPosition(position);
        }
    } else if (leftValLabel) {
        // This term is applied without a parameter object, so the value goes onto the label's own
        // object instead of the bar's.
        SetParameter(*leftValLabel->GetGameObject(), "LEFT VALUE", vCur);
        Utils::LocaleUtils::SetLocale(leftValLabel, JournalTerms::SpecTerm(type, "Val/Left"));
    }
}

void JournalSpecsLayout::Setup(const Game::UpgradeShop::Item& info, std::int32_t curTier) {
    // Hides the previous item's bars, including those this item will not need, and the template if
    // it sits here too.
    for (const auto& child : GetGameObject()->Children()) child->SetActive(false);
    const std::int32_t count = info.TiersCount();
    // Both indices are held to the last tier. With four tiers, tier 1 is compared with 2, while
    // tier 3 is compared with itself and shows no change.
    const std::int32_t tier = std::min(curTier, count - 1);
    const std::int32_t next = std::min(tier + 1, count - 1);
    std::size_t used = 0;
    for (const auto& [attribute, asset] : info.upgrades) {
        if (attribute == Game::UpgradeAttribute::None || !asset || !barTemplate) continue;
        // Skipped attributes do not advance the counter, so bars are used without gaps; equality
        // means that the pool is used up.
        if (used == bars.size()) {
            auto copy = Engine::UI::Instantiate(*barTemplate->GetGameObject(), GetGameObject());
            bars.push_back(copy->GetComponent<JournalUpgradeBar>());
        }
        const auto& bar = bars[used++];
        bar->GetGameObject()->SetActive(true);
        bar->Set(*asset, tier, next, count, Core::Utils::EnumTraits<Game::UpgradeAttribute>::ToString(attribute));
    }
}

} // namespace Quarvel::UI
