#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

#include <memory>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Quarvel::UI {

// Places an offer view's payout items.
class OfferLayoutFitter : public Engine::Component {
public:
    virtual void Fit(const std::shared_ptr<Engine::GameObject>& item) = 0;
    virtual void SetSize(float x, float y) = 0;
};

// Puts items into authored slots in order; items beyond the last slot stay where they are.
class OfferLayoutFitter1 final : public OfferLayoutFitter {
public:
    std::vector<std::shared_ptr<Engine::GameObject>> layoutsOrder;

    void Fit(const std::shared_ptr<Engine::GameObject>& item) override;
    void SetSize(float x, float y) override { itemSize = {x, y}; }
    int InsertsCount() const { return insertsCount; }

protected:
    void Awake() override;

private:
    Engine::Vector2 itemSize{};
    int insertsCount = 0;
};

} // namespace Quarvel::UI
