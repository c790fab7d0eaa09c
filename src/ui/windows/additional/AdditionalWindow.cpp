/*
 * Opens one window in two modes and carries out the sale. ShowOneLive clears boosterInfo and
 * ShowBooster fills it, and Buy looks at that alone to choose between a life and a booster pack. A
 * sale needs the balance controller, enough crystals and the goods from AdditionalGoods; a short
 * balance goes to the shop through the opener registered there. AdditionalGoods also resolves who
 * delivers, preferring an object passed to Set over the game's own controllers.
 */
#include "ui/windows/additional/AdditionalWindow.h"

#include "core/GameState.h"
#include "core/components/LocaleUtils.h"
#include "core/config/defs/DefsController.h"
#include "core/utils/EnumTraits.h"
#include "core/utils/Format.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "meta/BalanceController.h"
#include "meta/BoostersController.h"
#include "meta/LivesController.h"
#include "meta/MetaGateways.h"
#include "meta/ResettableSlot.h"
#include "ui/WindowController.h"
#include "ui/windows/additional/AdditionalGoods.h"

namespace Quarvel::UI {

using Core::State::BalanceController;
using Core::State::BoosterName;
using Core::State::PriceInfo;

namespace {
using ShopOpener = std::function<void(const std::string&)>;

// The lives and boosters controllers themselves, once both exist.
class ControllersGoods final : public IAdditionalGoods {
public:
    // Instance is used unchecked in these methods because Get hands this object out only when both
    // controllers exist.
    bool IsMaxLives() const override { return Core::State::LivesController::Instance()->IsMaxLives(); }
    void AddLive() override { Core::State::LivesController::Instance()->AddLive(); }
    void ActivateBooster(BoosterName booster) override { Core::State::BoostersController::Instance()->ActivateBooster(booster); }
};
} // namespace

void AdditionalGoods::Set(std::shared_ptr<IAdditionalGoods> goods) { Core::State::ResettableSlot<IAdditionalGoods>::Set(std::move(goods)); }
IAdditionalGoods* AdditionalGoods::Get() {
    if (auto* set = Core::State::ResettableSlot<IAdditionalGoods>::Get()) return set;
    static ControllersGoods controllers;
    // Tested on each call, so the result follows the controllers as they come into being.
    return Core::State::LivesController::Instance() && Core::State::BoostersController::Instance() ? &controllers : nullptr;
}
void AdditionalGoods::SetShopOpener(ShopOpener opener) {
    // An empty function is stored as null, so OpenShop logs a warning instead of calling an empty
    // std::function, which would throw.
    Core::State::ResettableSlot<const ShopOpener>::Set(opener ? std::make_shared<const ShopOpener>(std::move(opener)) : nullptr);
}
void AdditionalGoods::OpenShop(const std::string& source) {
    if (const auto* opener = Core::State::ResettableSlot<const ShopOpener>::Get()) (*opener)(source);
    else Engine::Log::Warning("AdditionalWindow: no shop to open for '" + source + "'");
}

void AdditionalWindow::Start() {
    if (!buyBtn) return;
    std::weak_ptr<AdditionalWindow> weak = SharedFromThis<AdditionalWindow>();
    buyBtn->OnClick.AddListener([weak] {
        if (auto self = weak.lock()) self->Buy();
    });
}

void AdditionalWindow::ShowOneLive() {
    // Without definitions the earlier price stays in use, at first the member's default.
    if (const auto* defs = Core::DefsController::Instance()) oneLivePrice = defs->DefsHolder().LivesDefs.LivePrice;
    boosterInfo.reset();
    if (boostersPlace) boostersPlace->GetGameObject()->SetActive(false);
    if (livePlace) livePlace->SetActive(true);
    Utils::LocaleUtils::SetLocale(title, "Windows/Additional/LivesTitle");
    Utils::LocaleUtils::SetLocale(description, "Lives/MakeToCont");
    if (amountText) amountText->SetText(Core::Utils::Format("{0}", oneLivePrice.HardCurrency));
    // Rewarded ads come with the ads controller; until then the ad button stays hidden.
    if (adButton) adButton->SetActive(false);
    if (auto window = controller()) window->Show();
}

void AdditionalWindow::ShowBooster(BoosterName booster) {
    // Cleared before the search so that an empty value after the loop can only mean that no
    // definition matched, not that an older booster is still held.
    boosterInfo.reset();
    if (const auto* defs = Core::DefsController::Instance()) {
        for (const auto& info : defs->DefsHolder().BoostersDefs.Boosteres()) {
            if (info.Name == booster) {
                boosterInfo = info;
                break;
            }
        }
    }
    if (!boosterInfo) {
        Engine::Log::Error("AdditionalWindow.ShowBooster() no definition of the booster " + Core::Utils::EnumTraits<BoosterName>::ToString(booster));
        return;
    }
    const std::string name = Core::Utils::EnumTraits<BoosterName>::ToString(booster);
    if (livePlace) livePlace->SetActive(false);
    if (boostersPlace) boostersPlace->GetGameObject()->SetActive(true);
    Utils::LocaleUtils::SetLocale(title, "Boosters/" + name + "/Name");
    Utils::LocaleUtils::SetLocale(description, "Boosters/" + name + "/Description");
    if (boostCountText) boostCountText->SetText(Core::Utils::Format("x{0}", boosterInfo->PackAmount));
    if (amountText) amountText->SetText(Core::Utils::Format("{0}", boosterInfo->PriceCryst));
    if (adButton) adButton->SetActive(false);
    if (auto window = controller()) window->Show();
}

// Grants nothing itself; it only closes the window.
void AdditionalWindow::HandleLifeAdFinished() { Hide(); }

void AdditionalWindow::Hide() {
    if (auto window = controller()) window->Hide();
}

// All the checks come before the first change, so each early return leaves the balance and the
// goods as they were. The returns that open the shop do not hide this window.
void AdditionalWindow::Buy() {
    auto* balance = BalanceController::Instance();
    auto* goods = AdditionalGoods::Get();
    if (!balance) return;
    if (boosterInfo) {
        const auto price = PriceInfo::FromHardCurrency(boosterInfo->PriceCryst);
        if (!balance->IsEnough(price)) {
            AdditionalGoods::OpenShop("boosters");
            return;
        }
        auto* boosters = Core::State::MetaGateways::Boosters();
        // Both are required before charging: the gateway receives the pack, and goods activates
        // the booster.
        if (!boosters || !goods) {
            Engine::Log::Error("AdditionalWindow.Buy() no boosters controller: nothing is sold");
            return;
        }
        // The price and the pack in one write: a stop between them cannot keep one without the other.
        auto group = balance->Owner.BeginUnsaveGroup();
        // AddBalance is given a signed change, so a price of 30 is passed as 30 below zero.
        balance->AddBalance(PriceInfo::Zero() - price, "buy_booster");
        boosters->AddBooster(boosterInfo->Name, boosterInfo->PackAmount, "crystal_exchange", "");
        goods->ActivateBooster(boosterInfo->Name);
    } else {
        // Full lives close the window before the price is considered, so the player is neither
        // charged nor sent to the shop. With no goods this test is skipped, and a player who can
        // pay is stopped by the later check instead.
        if (goods && goods->IsMaxLives()) {
            Hide();
            return;
        }
        if (!balance->IsEnough(oneLivePrice)) {
            AdditionalGoods::OpenShop("out_of_lives");
            return;
        }
        if (!goods) {
            Engine::Log::Error("AdditionalWindow.Buy() no lives controller: nothing is sold");
            return;
        }
        auto group = balance->Owner.BeginUnsaveGroup();
        balance->AddBalance(PriceInfo::Zero() - oneLivePrice, "buy_life");
        goods->AddLive();
    }
    Hide();
}

} // namespace Quarvel::UI
