#pragma once

#include "engine/Component.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine::Iso {
class IsoSprite;
class IsoWorld;
} // namespace Engine::Iso

namespace Quarvel::Game {

// Lifts the sprites below an object onto other sorting layers, or further up their layer, for an
// effect that must draw above the rest, and puts them back afterwards. Repeated changes do not
// stack.
class SortingLayerChanger : public Engine::Component {
public:
    // Sorting-layer name -> the layer used instead.
    std::map<std::string, std::string> changeLayers;
    // Sorting-layer name -> added to the sorting order.
    std::map<std::string, int> addOrder;

    void ChangeWithChildren();
    void RevertWithChildren();
    // Logs every name of both tables that the world does not define.
    void Validate(const Engine::Iso::IsoWorld& world) const;

private:
    using SpriteRef = std::weak_ptr<Engine::Iso::IsoSprite>;
    std::vector<std::pair<SpriteRef, std::optional<std::string>>> cachedLayerIds;
    std::vector<std::pair<SpriteRef, int>> cachedSortingOrder;
};

// Moves a sprite to another layer while a booster is pre-spent, so that it draws above the
// booster's screen fader.
class SortingLayerEventHandler : public Engine::Component {
public:
    std::string SortingLayerOnTrigger = "UICanvas";

    void OnPrespentStart();
    void OnPrespentEnd();

protected:
    void Start() override;

private:
    std::shared_ptr<Engine::Iso::IsoSprite> sprite;
    std::optional<std::string> sortingLayerOnStart;
};

} // namespace Quarvel::Game
