#pragma once

#include "engine/Component.h"
#include "engine/ui/Cloning.h"

#include <memory>
#include <string>

namespace Engine::UI {
class Image;
class Text;
} // namespace Engine::UI

namespace Quarvel::UI {

// One payout of an offer view: its count, its picture and the term its tooltip explains it with.
class OfferPayoutItem final : public Engine::Component, public Engine::UI::ICloneableComponent {
public:
    OfferPayoutItem() = default;
    OfferPayoutItem(const OfferPayoutItem& other)
        : Component(), ICloneableComponent(), amountLabel(other.amountLabel), icon(other.icon), tooltipTerm(other.tooltipTerm) {}

    std::shared_ptr<Engine::UI::Text> amountLabel;
    std::shared_ptr<Engine::UI::Image> icon; // optional
    std::string tooltipTerm;

    void Set(const std::string& amount, const std::string& term, const std::string& sprite);

    std::shared_ptr<Engine::Component> CloneComponent() const override { return std::make_shared<OfferPayoutItem>(*this); }
    void RemapReferences(const Engine::UI::CloneMap& map) override;
};

} // namespace Quarvel::UI
