/*
 * Binds the economy records to XML with one field list per record, used by both Load and Save
 * through the shared helpers. Fields given a default are reset to it when their data is missing;
 * those without one keep what the record holds. The two records with dates also need a
 * constructor, because their starting value comes from the device clock and not from a constant.
 */
#include "core/persistence/EconomyStates.h"

#include "core/persistence/DeviceTime.h"
#include "core/utils/XmlFields.h"

namespace Quarvel::Core::State {

namespace X = Ostrel::Utils::XmlUtils;

template <typename Self, typename Fields>
void Lives::State::Describe(Self& self, Fields& fields) {
    fields.Inline(self.LiveTimer);
    fields.Attr("lives", self.Lives);
    fields.Attr("unlimited", self.IsUnlimited);
    // The attribute and the child can both be called "unlimited", since XML keeps attribute and
    // element names apart.
    fields.Child("unlimited", self.UnlimitedTimer);
}
Lives::State& Lives::State::Load(pugi::xml_node node) { return X::LoadFields(*this, node); }
void Lives::State::Save(pugi::xml_node elem) const { X::SaveFields(*this, elem); }

PlayerReturn::State::State() : LastSessionTime(DeviceLocalNow()) {}

template <typename Self, typename Fields>
void PlayerReturn::State::Describe(Self& self, Fields& fields) {
    fields.Attr("player_type", self.PlayerType, ReturnedPlayerType::None);
    // The function itself is passed, not its result, so Describe does not read the clock.
    fields.Attr("last_session_time", self.LastSessionTime, DeviceLocalNow);
    fields.Attr("base_reward_confirmed", self.BaseRewardConfirmed, false);
    fields.Attr("wins", self.Wins, 0);
    // A new record starts at 0, but a save without this attribute gives -1, which keeps the two
    // cases apart.
    fields.Attr("shown_wins", self.ShownWins, -1);
}
PlayerReturn::State& PlayerReturn::State::Load(pugi::xml_node node) { return X::LoadFields(*this, node); }
void PlayerReturn::State::Save(pugi::xml_node elem) const { X::SaveFields(*this, elem); }

DailyBonus::State::State() : NextTierAvailable(DeviceLocalToday()) {}

template <typename Self, typename Fields>
void DailyBonus::State::Describe(Self& self, Fields& fields) {
    fields.Attr("tier_name", self.RewardBonusTier, DailyBonusTierName::Day_0);
    // This exact spelling is what saves contain; under another one the stored date would be missed
    // and today's midnight used.
    fields.Attr("next_tier_availiable", self.NextTierAvailable, DeviceLocalToday);
}
DailyBonus::State& DailyBonus::State::Load(pugi::xml_node node) { return X::LoadFields(*this, node); }
void DailyBonus::State::Save(pugi::xml_node elem) const { X::SaveFields(*this, elem); }

template <typename Self, typename Fields>
void ChapterChest::State::Describe(Self& self, Fields& fields) {
    fields.List("collected_rewards", "level_id", self.CollectedRewardsByLevel);
}
ChapterChest::State& ChapterChest::State::Load(pugi::xml_node node) { return X::LoadFields(*this, node); }
void ChapterChest::State::Save(pugi::xml_node elem) const { X::SaveFields(*this, elem); }

template <typename Self, typename Fields>
void Balance::State::Describe(Self& self, Fields& fields) {
    fields.Attr("start_balance_applied", self.StartBalanceApplied, false);
    fields.Attr("softCurrency", self.SoftCurrency, 0);
    fields.Attr("hardCurrency", self.HardCurrency, 0);
}
Balance::State& Balance::State::Load(pugi::xml_node node) { return X::LoadFields(*this, node); }
void Balance::State::Save(pugi::xml_node elem) const { X::SaveFields(*this, elem); }

template <typename Self, typename Fields>
void BoosterState::Describe(Self& self, Fields& fields) {
    fields.Attr("count", self.Count, 0);
    fields.Attr("unlimited", self.IsUnlimited, false);
    // A missing child resets the timer to a default OffTimer, whereas the lives record keeps its
    // timer.
    fields.Child("unlimited", self.UnlimitedTimer, OffTimer());
}
BoosterState& BoosterState::Load(pugi::xml_node node) { return X::LoadFields(*this, node); }
void BoosterState::Save(pugi::xml_node elem) const { X::SaveFields(*this, elem); }

template <typename Self, typename Fields>
void Boosters::State::Describe(Self& self, Fields& fields) {
    // The name comes from the key, as Describe does not store it.
    fields.Dict("booster", self.BoosterStates, [](const std::string& name) { return BoosterState(name, 0); });
}
Boosters::State& Boosters::State::Load(pugi::xml_node node) { return X::LoadFields(*this, node); }
void Boosters::State::Save(pugi::xml_node elem) const { X::SaveFields(*this, elem); }

} // namespace Quarvel::Core::State
