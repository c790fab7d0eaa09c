/*
 * Reports the rating prompt to analytics and binds its two answers. Both buttons log their answer
 * and then hide the window; agreeing also starts the rating activity.
 */
#include "ui/windows/rewards/RateUsWindow.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "meta/rewards/RateUsController.h"
#include "meta/rewards/RewardFlowAnalytics.h"
#include "ui/WindowController.h"

namespace Quarvel::UI {

using Core::State::RewardFlowAnalytics;

void RateUsWindow::Start() {
    if (auto* analytics = RewardFlowAnalytics::Get()) {
        analytics->OnRateUsWindowShown();
        analytics->RateUsShown();
    }
    // The listeners share one hide helper that holds the window weakly, so it does nothing once
    // the window is gone.
    std::weak_ptr<RateUsWindow> weak = SharedFromThis<RateUsWindow>();
    const auto hide = [weak] {
        auto self = weak.lock();
        if (!self) return;
        if (auto window = self->controller()) window->Hide();
    };
    if (agreeButton) {
        agreeButton->OnClick.AddListener([hide] {
            if (auto* analytics = RewardFlowAnalytics::Get()) analytics->RateUsConfirmed();
            // The window is told to hide before the rating activity starts, so the prompt is not
            // left waiting behind it.
            hide();
            if (auto* rateUs = Core::State::RateUsController::Instance()) rateUs->ShowRateUsActivity();
        });
    }
    if (refuseButton) {
        refuseButton->OnClick.AddListener([hide] {
            if (auto* analytics = RewardFlowAnalytics::Get()) analytics->RateUsRejected();
            hide();
        });
    }
}

void RateUsWindow::OnDisable() {
    // Runs whichever way the window goes, so the hide is reported without an answer too.
    if (auto* analytics = RewardFlowAnalytics::Get()) analytics->OnRateUsWindowHide();
}

} // namespace Quarvel::UI
