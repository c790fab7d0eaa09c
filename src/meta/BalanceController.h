#pragma once

#include "core/StateController.h"
#include "core/persistence/EconomyStates.h"
#include "engine/di/Container.h"
#include "meta/PriceInfo.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Quarvel::Core::State {

// State controller "balance": the player's coins and crystals, the only place where currency is
// added or taken. Every change keeps both currencies within 0 and the 32-bit maximum, is saved,
// announced with BalanceChange and reported to analytics with its source.
class BalanceController final : public StateController<BalanceController> {
public:
    using Inject = Engine::DI::Inject<GameState&>;

    static constexpr std::int32_t EXCHANGE_RATE = 50; // coins per crystal

    explicit BalanceController(GameState& owner) : StateController<BalanceController>(owner) {}

    void Reset() override;
    // Out-of-range or unreadable amounts load as the nearest sound value, with a warning each.
    void Load(const pugi::xml_node& node) override;
    void PostLoad() override;
    void Save(pugi::xml_node& element) override;

    PriceInfo GetBalance() const { return {state.SoftCurrency, state.HardCurrency}; }
    std::int32_t GetSoftCurrency() const { return state.SoftCurrency; }
    std::int32_t GetHardCurrency() const { return state.HardCurrency; }
    bool IsEnough(const PriceInfo& price) const { return GetBalance().IsEnough(price); }
    bool IsEnoughSoftCurrency(const PriceInfo& price) const { return state.SoftCurrency >= price.SoftCurrency; }

    // Adds a possibly negative amount. A spending beyond the balance stores 0 (callers check
    // IsEnough first); a sum beyond the 32-bit range stores the largest value and logs an error.
    void AddBalance(const PriceInfo& value, const std::string& flowSource);
    void SubBalance(const PriceInfo& value, const std::string& flowSource);
    // Stores both currencies, each at least 0, with one save.
    void SetBalance(const PriceInfo& balance);
    void SetSoftCurrency(std::int32_t amount);
    void SetHardCurrency(std::int32_t amount);

    // Grants the defined start balance once; true when it did.
    bool TryApplyStartBalance();

    // The crystals that cover `lack` missing coins: one for every started EXCHANGE_RATE coins.
    static std::int32_t ExchangeCrystals(std::int32_t lack);
    // Offers to pay the coins the player lacks for `originalPrice` with crystals, through the
    // exchange window. On confirmation the crystals are taken, the coins granted and `callback`
    // run, all in one save; the confirmation works once and only while the crystals are there.
    // False when nothing is lacking or no window can be shown.
    bool TryExchangeCurrency(std::function<void()> callback, const PriceInfo& originalPrice);

private:
    void ApplyChange(std::int64_t soft, std::int64_t hard, const std::string& flowSource);
    std::int32_t Settle(std::int64_t amount, const char* currency) const;

    Balance::State state;
};

} // namespace Quarvel::Core::State
