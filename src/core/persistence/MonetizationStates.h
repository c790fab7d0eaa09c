#pragma once

#include "core/utils/DateTime.h"
#include "core/utils/OrderedMap.h"
#include "meta/OffTimer.h"

#include <pugixml.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The saved records of the upgrades, ads, offers and purchases keys.
namespace Quarvel::Core::State {

// One upgrade item's state; its name is the key of the "upgrades" element's dictionary.
class Upgrade {
public:
    // Nothing installed or shown yet, the delivery stopped.
    explicit Upgrade(std::string name = {});

    std::string Name;
    std::int32_t ShownTier = -1; // the highest tier presented to the player
    std::int32_t Packed = 0;     // delivered tiers waiting to be installed
    OffTimer Timer;              // the delivery of an ordered tier

    // The highest tier installed; -1 when none. Setting a different one fires
    // Upgrades_UpgradeTierChange with the name; Load sets it without the event.
    std::int32_t Tier() const { return tier; }
    void SetTier(std::int32_t value);
    std::int32_t NextTier() const { return tier + 1; }

    Upgrade& Load(pugi::xml_node node);
    void Save(pugi::xml_node elem) const;
    // The stored fields, listed once for loading and saving.
    template <typename Self, typename Fields>
    static void Describe(Self& self, Fields& fields);

    // The "upgrades" element: one child "upgrade" per entry, made with its id as name.
    using Dictionary = Utils::OrderedMap<std::string, std::shared_ptr<Upgrade>>;
    static Dictionary LoadDictionary(pugi::xml_node node);
    static void SaveDictionary(pugi::xml_node elem, const Dictionary& upgrades);

private:
    std::int32_t tier = -1;
};

// One rewarded-ad kind's window; its name is the key of the ads record's dictionary.
class AdsState {
public:
    AdsState() = default;
    explicit AdsState(std::string name) : Name(std::move(name)) {}

    std::string Name;
    OffTimer Timer;         // the cooldown of the current window; absent keeps it
    std::int32_t Count = 0; // ads shown in the current window

    AdsState& Load(pugi::xml_node node);
    void Save(pugi::xml_node elem) const;
    // The stored fields, listed once for loading and saving.
    template <typename Self, typename Fields>
    static void Describe(Self& self, Fields& fields);
};

namespace AdState {
// The element "ads_controller".
class State {
public:
    Utils::OrderedMap<std::string, AdsState> AdsStates;
    std::int32_t TotalWatchedAds = 0;
    bool IsTvShown = false;

    State& Load(pugi::xml_node node);
    void Save(pugi::xml_node elem) const;
    // The stored fields, listed once for loading and saving.
    template <typename Self, typename Fields>
    static void Describe(Self& self, Fields& fields);
};
} // namespace AdState

// One offer slot.
class OfferState {
public:
    OffTimer Timer;          // the offer's lifetime in the slot; child "timer"
    OffTimer GlobalCooldown; // between cyclic offers; child "global_cooldown"
    std::string Id;          // empty when the slot holds none
    bool HasBeenSeen = false;

    OfferState& Load(pugi::xml_node node);
    void Save(pugi::xml_node elem) const;
    // The stored fields, listed once for loading and saving.
    template <typename Self, typename Fields>
    static void Describe(Self& self, Fields& fields);
};

// The element "offers": three slots, each a fresh one when its child is missing.
class OffersState {
public:
    OfferState CyclicOffer;
    OfferState LoseOffer;
    OfferState WinOffer;
    bool ShowOfferIdInWindows = false;

    OffersState& Load(pugi::xml_node node);
    void Save(pugi::xml_node elem) const;
    // The stored fields, listed once for loading and saving.
    template <typename Self, typename Fields>
    static void Describe(Self& self, Fields& fields);
};

// One purchase.
class PurchaseInfo {
public:
    PurchaseInfo();

    std::string Name;
    std::int32_t Compensated = 0; // read back only by the save migration
    Utils::DateTime Timestamp;    // local clock
    std::string TransactionId;    // the store's transaction, once paid out; empty before

    PurchaseInfo& Load(pugi::xml_node node);
    void Save(pugi::xml_node elem) const;
    // The stored fields, listed once for loading and saving.
    template <typename Self, typename Fields>
    static void Describe(Self& self, Fields& fields);
};

// The element "purchases".
class PurchasesState {
public:
    static constexpr std::size_t MaxPurchasesInfos = 100;

    PurchasesState();

    std::int32_t Count = 0;
    Utils::DateTime FirstPurchaseDate; // local clock; meaningful once FirstPurchaseDateSet
    bool FirstPurchaseDateSet = false;
    std::vector<PurchaseInfo> PurchasesInfos; // newest first

    // Puts the purchase first and drops the oldest beyond MaxPurchasesInfos.
    void AddPurchaseInfo(PurchaseInfo info);

    PurchasesState& Load(pugi::xml_node node);
    void Save(pugi::xml_node elem) const;
    // The stored fields, listed once for loading and saving.
    template <typename Self, typename Fields>
    static void Describe(Self& self, Fields& fields);
};

} // namespace Quarvel::Core::State
