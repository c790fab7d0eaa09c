/*
 * Holds the two currency amounts and passes each gain or spending through ApplyChange, which
 * clamps, stores, fires BalanceChange and then reports to analytics. The direct setters only store
 * and save. Loading repairs the amounts first, and PostLoad then grants the start balance if the
 * flag says it is still due. An exchange runs later, from the window's confirmation, and uses the
 * same add and subtract path.
 */
#include "meta/BalanceController.h"

#include "core/GameState.h"
#include "core/config/defs/DefsController.h"
#include "core/utils/XmlUtils.h"
#include "engine/Log.h"
#include "events/EventManager.h"
#include "events/MetaEvents.h"
#include "meta/MetaGateways.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace Quarvel::Core::State {

namespace XmlUtils = Ostrel::Utils::XmlUtils;

namespace {

// Kept in 64 bits so that sums of two 32-bit amounts can be compared with it before narrowing.
constexpr std::int64_t MaxAmount = std::numeric_limits<std::int32_t>::max();

// A saved amount as the controller can hold it: unreadable -> 0, below 0 -> 0, beyond the
// 32-bit range -> the largest value, each with a warning.
std::int32_t LoadAmount(pugi::xml_node node, const char* name) {
    const pugi::xml_attribute attr = node.attribute(name);
    // A missing attribute is no error: it counts as 0 without a warning.
    if (!attr) return 0;
    std::int64_t value = 0;
    if (!XmlUtils::TryParseText(attr.value(), value)) {
        Engine::Log::Warning("BalanceController.Load() '{0}' is no number ('{1}'): 0 is kept", name, attr.value());
        return 0;
    }
    if (value < 0) {
        Engine::Log::Warning("BalanceController.Load() '{0}' is negative ({1}): 0 is kept", name, value);
        return 0;
    }
    if (value > MaxAmount) {
        Engine::Log::Warning("BalanceController.Load() '{0}' is beyond the largest amount ({1}): {2} is kept", name, value, MaxAmount);
        return static_cast<std::int32_t>(MaxAmount);
    }
    return static_cast<std::int32_t>(value);
}

} // namespace

void BalanceController::Reset() {
    state = Balance::State();
    StateController<BalanceController>::Reset();
}

void BalanceController::Load(const pugi::xml_node& node) {
    state.Load(node);
    // These overwrite what state.Load read for the two amounts, so they must come after it.
    state.SoftCurrency = LoadAmount(node, "softCurrency");
    state.HardCurrency = LoadAmount(node, "hardCurrency");
    // Without the attribute, the flag stays as state.Load left it.
    if (const pugi::xml_attribute flag = node.attribute("start_balance_applied")) {
        bool applied = false;
        if (!XmlUtils::TryParseText(flag.value(), applied)) {
            // A save with a balance record belongs to a player who has started: granting the
            // start balance again would pay it twice.
            Engine::Log::Warning("BalanceController.Load() 'start_balance_applied' is unreadable ('{0}'): taken as applied", flag.value());
            applied = true;
        }
        state.StartBalanceApplied = applied;
    }
}

void BalanceController::PostLoad() { TryApplyStartBalance(); }

void BalanceController::Save(pugi::xml_node& element) { state.Save(element); }

// Narrows a 64-bit sum to a storable amount. With 30 coins and a change of -50 the sum is -20, and
// 0 is stored.
std::int32_t BalanceController::Settle(std::int64_t amount, const char* currency) const {
    if (amount < 0) return 0;
    if (amount > MaxAmount) {
        Engine::Log::Error("BalanceController.AddBalance() {0} would pass the largest amount ({1}): {2} is stored", currency, amount, MaxAmount);
        return static_cast<std::int32_t>(MaxAmount);
    }
    return static_cast<std::int32_t>(amount);
}

void BalanceController::ApplyChange(std::int64_t soft, std::int64_t hard, const std::string& flowSource) {
    const PriceInfo stored(Settle(state.SoftCurrency + soft, "coins"), Settle(state.HardCurrency + hard, "crystals"));
    SetBalance(stored);
    // Fired after the store, so a listener that asks for the balance already gets the new one.
    Ostrel::Events::EventManager::Fire(Events::BalanceChange(GetBalance()));

    IEconomyAnalytics* analytics = MetaGateways::Analytics();
    if (!analytics) return;
    if (soft != 0) analytics->GoldFlow(soft, flowSource);
    if (hard != 0) analytics->CrystalsFlow(hard, flowSource);
}

void BalanceController::AddBalance(const PriceInfo& value, const std::string& flowSource) {
    ApplyChange(value.SoftCurrency, value.HardCurrency, flowSource);
}

void BalanceController::SubBalance(const PriceInfo& value, const std::string& flowSource) {
    // Negated in 64 bits: the negation of the smallest 32-bit amount does not fit 32 bits.
    ApplyChange(-std::int64_t{value.SoftCurrency}, -std::int64_t{value.HardCurrency}, flowSource);
}

void BalanceController::SetBalance(const PriceInfo& balance) {
    // Holds back the two saves below until the group ends with the method, so no save falls
    // between the two currencies.
    auto group = Owner.BeginUnsaveGroup();
    SetSoftCurrency(balance.SoftCurrency);
    SetHardCurrency(balance.HardCurrency);
}

void BalanceController::SetSoftCurrency(std::int32_t amount) {
    state.SoftCurrency = std::max(amount, 0);
    Owner.Save();
}

void BalanceController::SetHardCurrency(std::int32_t amount) {
    state.HardCurrency = std::max(amount, 0);
    Owner.Save();
}

bool BalanceController::TryApplyStartBalance() {
    if (state.StartBalanceApplied) return false;
    // Set before the grant, because AddBalance saves and fires an event: the flag goes out with
    // the money, and a listener calling back in here gets false.
    state.StartBalanceApplied = true;
    const DefsController* defs = DefsController::Instance();
    AddBalance(defs ? defs->DefsHolder().StartBalance : PriceInfo::Zero(), "start_balance");
    return true;
}

// Taking off 0.1 keeps an exact multiple from costing one crystal more. 50 coins: 49.9 / 50 floors
// to 0, plus 1 is 1. 51 coins: 50.9 / 50 floors to 1, plus 1 is 2.
std::int32_t BalanceController::ExchangeCrystals(std::int32_t lack) {
    // Single precision as the exchange window has always shown it.
    return static_cast<std::int32_t>(std::floor((static_cast<float>(lack) - 0.1F) / static_cast<float>(EXCHANGE_RATE))) + 1;
}

bool BalanceController::TryExchangeCurrency(std::function<void()> callback, const PriceInfo& originalPrice) {
    const std::int64_t lack = std::int64_t{originalPrice.SoftCurrency} - state.SoftCurrency;
    if (lack <= 0) {
        // Nothing to cover: the formula would take crystals for no coins (or grant crystals).
        Engine::Log::Warning("BalanceController.TryExchangeCurrency() no coins are lacking for {0}", originalPrice.ToString());
        return false;
    }
    const ExchangeWindowOpener* window = MetaGateways::ExchangeWindow();
    if (!window) {
        Engine::Log::Error("BalanceController.TryExchangeCurrency() the exchange window is not available");
        return false;
    }
    // Fits 32 bits: the lack is above 0 here and, with a balance of at least 0, no larger than the
    // price.
    const auto coins = static_cast<std::int32_t>(lack);
    // For a price of 300 coins and 2 crystals with 180 coins owned, 120 are lacking, which makes 3
    // crystals. The window is given 5 as the total, while the confirmation itself takes only the
    // 3.
    const std::int32_t crystals = ExchangeCrystals(coins);
    // Shared, because std::function may copy the action: a confirmation through one copy must
    // block the others too.
    auto done = std::make_shared<bool>(false);
    auto action = [done, coins, crystals, callback = std::move(callback)] {
        // Looked up on confirmation instead of capturing this, since the controller may be gone by
        // the time the window answers.
        BalanceController* balance = Instance();
        if (!balance) {
            Engine::Log::Error("BalanceController.TryExchangeCurrency() the balance is gone");
            return;
        }
        if (*done) {
            Engine::Log::Warning("BalanceController.TryExchangeCurrency() the exchange was already made");
            return;
        }
        // Checked again here, as crystals may have been spent while the window was open.
        if (balance->GetHardCurrency() < crystals) {
            Engine::Log::Warning("BalanceController.TryExchangeCurrency() {0} crystals needed, {1} owned", crystals, balance->GetHardCurrency());
            return;
        }
        *done = true;
        // Spans both changes and the callback, so a save cannot catch the crystals taken without
        // the coins granted.
        auto group = balance->Owner.BeginUnsaveGroup();
        balance->SubBalance(PriceInfo::FromHardCurrency(crystals), "crystal_exchange");
        balance->AddBalance(PriceInfo::FromSoftCurrency(coins), "crystal_exchange");
        if (callback) callback();
    };
    (*window)(originalPrice.SoftCurrency, coins, PriceInfo::Saturate(std::int64_t{crystals} + originalPrice.HardCurrency), std::move(action));
    return true;
}

} // namespace Quarvel::Core::State
