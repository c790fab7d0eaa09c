/*
 * Loads and saves the upgrade, ads, offer and purchase records as XML nodes. Each record lists its
 * fields once in a Describe template, which Load runs through LoadFields and Save through
 * SaveFields, so a field added there takes part in both. Self is a template parameter because Save
 * passes a const record and Load a mutable one. The quoted names are the save format: renaming one
 * cuts the field off from existing saves.
 */
#include "core/persistence/MonetizationStates.h"

#include "core/persistence/DeviceTime.h"
#include "core/utils/XmlFields.h"
#include "events/EventManager.h"
#include "events/MetaEvents.h"

namespace Quarvel::Core::State {

namespace X = Ostrel::Utils::XmlUtils;

Upgrade::Upgrade(std::string name) : Name(std::move(name)) {}

// The tier is stored before the event fires, so a handler that reads Tier() finds the new value.
// Going from 1 to 2 fires once; setting 2 again returns early with no event.
void Upgrade::SetTier(std::int32_t value) {
    if (tier == value) return;
    tier = value;
    Ostrel::Events::EventManager::Fire(Events::Upgrades_UpgradeTierChange(Name));
}

template <typename Self, typename Fields>
void Upgrade::Describe(Self& self, Fields& fields) {
    fields.Attr("name", self.Name, "");
    // Bound to the field itself and not through SetTier, which is what keeps loading free of
    // events.
    fields.Attr("tier", self.tier, 0);
    fields.Attr("shownTier", self.ShownTier);
    fields.SparseAttr("packed", self.Packed, 0, [](std::int32_t packed) { return packed > 0; });
    fields.Inline(self.Timer);
}
Upgrade& Upgrade::Load(pugi::xml_node node) { return X::LoadFields(*this, node); }
void Upgrade::Save(pugi::xml_node elem) const { X::SaveFields(*this, elem); }

Upgrade::Dictionary Upgrade::LoadDictionary(pugi::xml_node node) {
    return X::LoadNodeDict(node, "upgrade", [](const std::string& id) { return std::make_shared<Upgrade>(id); });
}

void Upgrade::SaveDictionary(pugi::xml_node elem, const Dictionary& upgrades) { X::SaveNodeDict(elem, "upgrade", upgrades); }

template <typename Self, typename Fields>
void AdsState::Describe(Self& self, Fields& fields) {
    fields.Inline(self.Timer);
    fields.Attr("count", self.Count, 0);
}
AdsState& AdsState::Load(pugi::xml_node node) { return X::LoadFields(*this, node); }
void AdsState::Save(pugi::xml_node elem) const { X::SaveFields(*this, elem); }

template <typename Self, typename Fields>
void AdState::State::Describe(Self& self, Fields& fields) {
    // AdsState::Describe doesn't list Name, so the dictionary key is its only stored form, and the
    // factory puts it back into the record.
    fields.Dict("adtype", self.AdsStates, [](const std::string& name) { return AdsState(name); });
    fields.Attr("watched_ads", self.TotalWatchedAds, 0);
    fields.Attr("is_tv_shown", self.IsTvShown, false);
}
AdState::State& AdState::State::Load(pugi::xml_node node) { return X::LoadFields(*this, node); }
void AdState::State::Save(pugi::xml_node elem) const { X::SaveFields(*this, elem); }

template <typename Self, typename Fields>
void OfferState::Describe(Self& self, Fields& fields) {
    fields.Child("timer", self.Timer);
    fields.Child("global_cooldown", self.GlobalCooldown);
    fields.Attr("name", self.Id);
    fields.Attr("has_been_seen", self.HasBeenSeen, false);
}
OfferState& OfferState::Load(pugi::xml_node node) { return X::LoadFields(*this, node); }
void OfferState::Save(pugi::xml_node elem) const { X::SaveFields(*this, elem); }

template <typename Self, typename Fields>
void OffersState::Describe(Self& self, Fields& fields) {
    // The fresh OfferState stands in for a missing child, so loading over a used record doesn't
    // leave an old offer in the slot.
    fields.Child("cyclic", self.CyclicOffer, OfferState());
    fields.Child("lose", self.LoseOffer, OfferState());
    fields.Child("win", self.WinOffer, OfferState());
    fields.Attr("dsoiiw", self.ShowOfferIdInWindows, false);
}
OffersState& OffersState::Load(pugi::xml_node node) { return X::LoadFields(*this, node); }
void OffersState::Save(pugi::xml_node elem) const { X::SaveFields(*this, elem); }

// Stamped on construction, so create the record when the purchase happens. A loaded one starts
// with the current time too, until its stored timestamp is read.
PurchaseInfo::PurchaseInfo() : Timestamp(DeviceLocalNow()) {}

template <typename Self, typename Fields>
void PurchaseInfo::Describe(Self& self, Fields& fields) {
    fields.Attr("name", self.Name, "");
    fields.Attr("compensated", self.Compensated, 0);
    fields.Attr("timestamp", self.Timestamp);
    fields.SparseAttr("transaction_id", self.TransactionId, "");
}
PurchaseInfo& PurchaseInfo::Load(pugi::xml_node node) { return X::LoadFields(*this, node); }
void PurchaseInfo::Save(pugi::xml_node elem) const { X::SaveFields(*this, elem); }

PurchasesState::PurchasesState() : FirstPurchaseDate(DeviceLocalNow()) {}

// With 100 purchases held, the insert makes 101 and the resize cuts the last, which is the oldest.
// Count and the first purchase date are not touched here; the caller keeps them.
void PurchasesState::AddPurchaseInfo(PurchaseInfo info) {
    PurchasesInfos.insert(PurchasesInfos.begin(), std::move(info));
    if (PurchasesInfos.size() > MaxPurchasesInfos) PurchasesInfos.resize(MaxPurchasesInfos);
}

template <typename Self, typename Fields>
void PurchasesState::Describe(Self& self, Fields& fields) {
    fields.Attr("count", self.Count);
    // Passes the function and not its result, so no clock value is fixed at this point. The flag
    // below tells whether the date is a real one.
    fields.Attr("first_purchase_date", self.FirstPurchaseDate, DeviceLocalNow);
    fields.Attr("first_purchase_date_set", self.FirstPurchaseDateSet, false);
    // Describe applies no limit to the list. If 120 entries were loaded, they would stay until the
    // next AddPurchaseInfo, which makes 121 and cuts to 100. The order of the elements matters, as
    // the newest must stay first.
    fields.List("purchase", self.PurchasesInfos, [](int) { return PurchaseInfo(); });
}
PurchasesState& PurchasesState::Load(pugi::xml_node node) { return X::LoadFields(*this, node); }
void PurchasesState::Save(pugi::xml_node elem) const { X::SaveFields(*this, elem); }

} // namespace Quarvel::Core::State
