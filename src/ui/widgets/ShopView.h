#pragma once

#include "engine/Component.h"
#include "meta/purchases/IPurchaseOffers.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Quarvel::UI {

// One page of the shop: slots of lots under its content. A slot holds two little lots or one
// big lot; a big lot after one little lot joins that lot's slot.
class ShopView final : public Engine::Component {
public:
    std::shared_ptr<Engine::GameObject> content;
    // Blueprint resource paths of a slot and of the three lot kinds.
    std::string slotTemplate;
    std::string lotSample_lil;
    std::string lotSample_big;
    std::string lotSample_offer;
    float showTime = 0.15f;
    float showDelay = 0.06f;

    void AddOffers(const std::vector<Core::State::OfferPtr>& offers, const Core::State::OfferPtr& expensiveBig, const std::string& source);
    void AddElem(const std::shared_ptr<Engine::GameObject>& element);
    void Show();
    void Hide();
    void Clear();

    // A new object of a blueprint under the parent; null (logged) when it cannot be built.
    static std::shared_ptr<Engine::GameObject> Build(const std::string& path, Engine::GameObject* parent);

    int BigSlotsCount() const { return bigSlotsCount; }
    const std::vector<std::shared_ptr<Engine::GameObject>>& Lots() const { return lots; }
    const std::vector<std::shared_ptr<Engine::GameObject>>& Slots() const { return slots; }

private:
    std::shared_ptr<Engine::GameObject> NewSlot();

    std::vector<std::shared_ptr<Engine::GameObject>> lots;
    std::vector<std::shared_ptr<Engine::GameObject>> slots;
    std::shared_ptr<Engine::GameObject> currentSlot;
    int bigSlotsCount = 0;
};

} // namespace Quarvel::UI
