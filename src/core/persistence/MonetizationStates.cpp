#include "core/persistence/MonetizationStates.h"

#include "core/persistence/DeviceTime.h"
#include "core/utils/XmlUtils.h"
#include "events/EventManager.h"
#include "events/MetaEvents.h"

namespace Quarvel::Core::State {

namespace X = Ostrel::Utils::XmlUtils;

Upgrade::Upgrade(std::string name) : Name(std::move(name)) {}

void Upgrade::SetTier(std::int32_t value) {
    if (tier == value) return;
    tier = value;
    Ostrel::Events::EventManager::Fire(Events::Upgrades_UpgradeTierChange(Name));
}

Upgrade& Upgrade::Load(pugi::xml_node node) {
    Name = X::GetAttrValue(node, "name", "");
    tier = X::GetAttrValue<std::int32_t>(node, "tier", 0);
    ShownTier = X::GetAttrValue(node, "shownTier", ShownTier);
    Packed = X::GetAttrValue<std::int32_t>(node, "packed", 0);
    Timer.Load(node);
    return *this;
}

void Upgrade::Save(pugi::xml_node elem) const {
    X::AddAttrValue(elem, "name", Name);
    X::AddAttrValue(elem, "tier", tier);
    X::AddAttrValue(elem, "shownTier", ShownTier);
    if (Packed > 0) X::AddAttrValue(elem, "packed", Packed);
    Timer.Save(elem);
}

Upgrade::Dictionary Upgrade::LoadDictionary(pugi::xml_node node) {
    return X::LoadNodeDict(node, "upgrade", [](const std::string& id) { return std::make_shared<Upgrade>(id); });
}

void Upgrade::SaveDictionary(pugi::xml_node elem, const Dictionary& upgrades) { X::SaveNodeDict(elem, "upgrade", upgrades); }

AdsState& AdsState::Load(pugi::xml_node node) {
    Timer.Load(node);
    Count = X::GetAttrValue<std::int32_t>(node, "count", 0);
    return *this;
}

void AdsState::Save(pugi::xml_node elem) const {
    Timer.Save(elem);
    X::AddAttrValue(elem, "count", Count);
}

AdState::State& AdState::State::Load(pugi::xml_node node) {
    AdsStates = X::LoadNodeDict(node, "adtype", [](const std::string& name) { return AdsState(name); });
    TotalWatchedAds = X::GetAttrValue<std::int32_t>(node, "watched_ads", 0);
    IsTvShown = X::GetAttrValue(node, "is_tv_shown", false);
    return *this;
}

void AdState::State::Save(pugi::xml_node elem) const {
    X::SaveNodeDict(elem, "adtype", AdsStates);
    X::AddAttrValue(elem, "watched_ads", TotalWatchedAds);
    X::AddAttrValue(elem, "is_tv_shown", IsTvShown);
}

OfferState& OfferState::Load(pugi::xml_node node) {
    Timer = X::LoadFromXPath(node, "timer", Timer);
    GlobalCooldown = X::LoadFromXPath(node, "global_cooldown", GlobalCooldown);
    Id = X::GetAttrValue(node, "name", Id);
    HasBeenSeen = X::GetAttrValue(node, "has_been_seen", false);
    return *this;
}

void OfferState::Save(pugi::xml_node elem) const {
    X::SaveToNewChild(elem, "timer", Timer);
    X::SaveToNewChild(elem, "global_cooldown", GlobalCooldown);
    X::AddAttrValue(elem, "name", Id);
    X::AddAttrValue(elem, "has_been_seen", HasBeenSeen);
}

OffersState& OffersState::Load(pugi::xml_node node) {
    CyclicOffer = X::LoadFromXPath(node, "cyclic", OfferState());
    LoseOffer = X::LoadFromXPath(node, "lose", OfferState());
    WinOffer = X::LoadFromXPath(node, "win", OfferState());
    ShowOfferIdInWindows = X::GetAttrValue(node, "dsoiiw", false);
    return *this;
}

void OffersState::Save(pugi::xml_node elem) const {
    X::SaveToNewChild(elem, "cyclic", CyclicOffer);
    X::SaveToNewChild(elem, "lose", LoseOffer);
    X::SaveToNewChild(elem, "win", WinOffer);
    X::AddAttrValue(elem, "dsoiiw", ShowOfferIdInWindows);
}

PurchaseInfo::PurchaseInfo() : Timestamp(DeviceLocalNow()) {}

PurchaseInfo& PurchaseInfo::Load(pugi::xml_node node) {
    Name = X::GetAttrValue(node, "name", "");
    Compensated = X::GetAttrValue<std::int32_t>(node, "compensated", 0);
    Timestamp = X::GetAttrValue(node, "timestamp", Timestamp);
    TransactionId = X::GetAttrValue(node, "transaction_id", "");
    return *this;
}

void PurchaseInfo::Save(pugi::xml_node elem) const {
    X::AddAttrValue(elem, "name", Name);
    X::AddAttrValue(elem, "compensated", Compensated);
    X::AddAttrValue(elem, "timestamp", Timestamp);
    if (!TransactionId.empty()) X::AddAttrValue(elem, "transaction_id", TransactionId);
}

PurchasesState::PurchasesState() : FirstPurchaseDate(DeviceLocalNow()) {}

void PurchasesState::AddPurchaseInfo(PurchaseInfo info) {
    PurchasesInfos.insert(PurchasesInfos.begin(), std::move(info));
    if (PurchasesInfos.size() > MaxPurchasesInfos) PurchasesInfos.resize(MaxPurchasesInfos);
}

PurchasesState& PurchasesState::Load(pugi::xml_node node) {
    Count = X::GetAttrValue(node, "count", Count);
    FirstPurchaseDate = X::GetAttrValue(node, "first_purchase_date", DeviceLocalNow());
    FirstPurchaseDateSet = X::GetAttrValue(node, "first_purchase_date_set", false);
    PurchasesInfos = X::LoadNodeList(node, "purchase", [](int) { return PurchaseInfo(); });
    return *this;
}

void PurchasesState::Save(pugi::xml_node elem) const {
    X::AddAttrValue(elem, "count", Count);
    X::AddAttrValue(elem, "first_purchase_date", FirstPurchaseDate);
    X::AddAttrValue(elem, "first_purchase_date_set", FirstPurchaseDateSet);
    X::SaveNodeList(elem, "purchase", PurchasesInfos);
}

} // namespace Quarvel::Core::State
