#pragma once

#include "meta/Offer.h"
#include "ui/AWindow.h"
#include "ui/ICommandCreator.h"
#include "ui/IInjectable.h"

#include <memory>
#include <string>

namespace Engine {
class GameObject;
}

namespace Quarvel::Configs {
class OffersVisual;
}

namespace Quarvel::Core::State {
class AnalyticsController;
class OffersController;
} // namespace Quarvel::Core::State

namespace Quarvel::Events {
struct Purchase_Complete;
}

namespace Quarvel::UI {

class BalanceCrystalWidget;
class OfferView;

// One offer: the view chosen by the offer's window key is built inside; the window hides when a
// purchase completes, on the view's cancel, and on the back key.
class OfferWindow final : public AWindow, public ICommandCreatorHolder, public IInjectable {
public:
    static constexpr const char* DefaultView = "default";

    std::shared_ptr<Engine::GameObject> viewParent;      // optional: the window's own object
    std::shared_ptr<BalanceCrystalWidget> crystalWidget; // optional

    void Inject(Engine::DI::Container& container) override;
    void Init(Core::State::OffersController* offersController);
    void Show(std::shared_ptr<Core::State::Offer> offer, const std::string& source);

    std::shared_ptr<ICommandCreator> CommandCreator() override;
    const std::shared_ptr<OfferView>& View() const { return view; }

protected:
    void OnDisable() override;

private:
    void OnPurchaseComplete(const Events::Purchase_Complete& event);

    std::shared_ptr<Quarvel::Configs::OffersVisual> offersVisual;
    std::shared_ptr<OfferView> view;
    std::shared_ptr<Core::State::AnalyticsController> analytics;
};

} // namespace Quarvel::UI
