#include "core/persistence/EconomyStates.h"

#include "core/persistence/DeviceTime.h"
#include "core/utils/XmlUtils.h"

namespace Quarvel::Core::State {

namespace X = Ostrel::Utils::XmlUtils;

Lives::State& Lives::State::Load(pugi::xml_node node) {
    LiveTimer.Load(node);
    Lives = X::GetAttrValue(node, "lives", Lives);
    IsUnlimited = X::GetAttrValue(node, "unlimited", IsUnlimited);
    UnlimitedTimer = X::LoadFromXPath(node, "unlimited", UnlimitedTimer);
    return *this;
}

void Lives::State::Save(pugi::xml_node elem) const {
    LiveTimer.Save(elem);
    X::AddAttrValue(elem, "lives", Lives);
    X::AddAttrValue(elem, "unlimited", IsUnlimited);
    X::SaveToNewChild(elem, "unlimited", UnlimitedTimer);
}

PlayerReturn::State::State() : LastSessionTime(DeviceLocalNow()) {}

PlayerReturn::State& PlayerReturn::State::Load(pugi::xml_node node) {
    PlayerType = X::GetAttrValue(node, "player_type", ReturnedPlayerType::None);
    LastSessionTime = X::GetAttrValue(node, "last_session_time", DeviceLocalNow());
    BaseRewardConfirmed = X::GetAttrValue(node, "base_reward_confirmed", false);
    Wins = X::GetAttrValue<std::int32_t>(node, "wins", 0);
    ShownWins = X::GetAttrValue<std::int32_t>(node, "shown_wins", -1);
    return *this;
}

void PlayerReturn::State::Save(pugi::xml_node elem) const {
    X::AddAttrValue(elem, "player_type", PlayerType);
    X::AddAttrValue(elem, "last_session_time", LastSessionTime);
    X::AddAttrValue(elem, "base_reward_confirmed", BaseRewardConfirmed);
    X::AddAttrValue(elem, "wins", Wins);
    X::AddAttrValue(elem, "shown_wins", ShownWins);
}

DailyBonus::State::State() : NextTierAvailable(DeviceLocalToday()) {}

DailyBonus::State& DailyBonus::State::Load(pugi::xml_node node) {
    RewardBonusTier = X::GetAttrValue(node, "tier_name", DailyBonusTierName::Day_0);
    NextTierAvailable = X::GetAttrValue(node, "next_tier_availiable", DeviceLocalToday());
    return *this;
}

void DailyBonus::State::Save(pugi::xml_node elem) const {
    X::AddAttrValue(elem, "tier_name", RewardBonusTier);
    X::AddAttrValue(elem, "next_tier_availiable", NextTierAvailable);
}

ChapterChest::State& ChapterChest::State::Load(pugi::xml_node node) {
    CollectedRewardsByLevel = X::LoadNodeList(node, "collected_rewards", "level_id");
    return *this;
}

void ChapterChest::State::Save(pugi::xml_node elem) const { X::SaveNodeList(elem, "collected_rewards", "level_id", CollectedRewardsByLevel); }

Balance::State& Balance::State::Load(pugi::xml_node node) {
    StartBalanceApplied = X::GetAttrValue(node, "start_balance_applied", false);
    SoftCurrency = X::GetAttrValue<std::int32_t>(node, "softCurrency", 0);
    HardCurrency = X::GetAttrValue<std::int32_t>(node, "hardCurrency", 0);
    return *this;
}

void Balance::State::Save(pugi::xml_node elem) const {
    X::AddAttrValue(elem, "start_balance_applied", StartBalanceApplied);
    X::AddAttrValue(elem, "softCurrency", SoftCurrency);
    X::AddAttrValue(elem, "hardCurrency", HardCurrency);
}

BoosterState& BoosterState::Load(pugi::xml_node node) {
    Count = X::GetAttrValue<std::int32_t>(node, "count", 0);
    IsUnlimited = X::GetAttrValue(node, "unlimited", false);
    UnlimitedTimer = X::LoadFromXPath(node, "unlimited", OffTimer());
    return *this;
}

void BoosterState::Save(pugi::xml_node elem) const {
    X::AddAttrValue(elem, "count", Count);
    X::AddAttrValue(elem, "unlimited", IsUnlimited);
    X::SaveToNewChild(elem, "unlimited", UnlimitedTimer);
}

Boosters::State& Boosters::State::Load(pugi::xml_node node) {
    BoosterStates = X::LoadNodeDict(node, "booster", [](const std::string& name) { return BoosterState(name, 0); });
    return *this;
}

void Boosters::State::Save(pugi::xml_node elem) const { X::SaveNodeDict(elem, "booster", BoosterStates); }

} // namespace Quarvel::Core::State
