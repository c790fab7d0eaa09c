#include "game/views/ClientIconOrderPlate.h"

#include "core/utils/EnumTraits.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Quarvel::Game {

void ClientIconOrderPlate::SetOrder(const std::vector<FoodType>& foods) {
    const std::size_t n = foods.size();
    if (n > orderSprites.size()) throw std::runtime_error(fmt::format("only {0} items supported. requested amount {1}", orderSprites.size(), n));
    for (std::size_t i = 0; i < orderSprites.size(); ++i) {
        const auto& slot = orderSprites[i];
        if (!slot) continue;
        const bool shown = i < n;
        slot->GetGameObject()->SetActive(shown);
        if (!shown) continue;
        if (n - 1 < positions.size() && i < positions[n - 1].size()) {
            Engine::UI::RectTransform::Of(*slot->GetGameObject())->SetAnchoredPosition(positions[n - 1][i]);
        }
        const auto icon = icons.find(foods[i]);
        if (icon == icons.end()) {
            // Missing art: the placeholder, not a stopped level.
            Engine::Log::Error("cant find sprite settings by Type {0}", Core::Utils::EnumTraits<FoodType>::ToString(foods[i]));
            slot->SetSprite(MissingIcon);
            continue;
        }
        slot->SetSprite(icon->second);
    }
}

} // namespace Quarvel::Game
