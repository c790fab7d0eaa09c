/*
 * Keeps one record per shop upgrade and moves each purchase through its stages. RaiseTier charges
 * the player and starts the record's timer; Update, or PayoffTimer for crystals, turns the
 * delivery into a packed tier and lists the record in finishedUpgrades; CleanFinishedUpgrades then
 * adds the packed tiers to the owned one. A delivery time of 0 takes the short way through
 * InstantUpgrade. Init installs the controller as the upgrades gateway and as the record source
 * that UpgradeValues reads, and Reset withdraws both. The dictionary and the finished list share
 * the same record objects, so a change through one is seen through the other.
 */
#include "meta/upgrades/UpgradesController.h"

#include "core/GameState.h"
#include "core/utils/Exceptions.h"
#include "engine/Log.h"
#include "events/EventManager.h"
#include "events/MetaEvents.h"
#include "events/StateEvents.h"
#include "events/WindowEvents.h"
#include "game/upgrades/UpgradeSeams.h"
#include "meta/BalanceController.h"
#include "meta/upgrades/RecommendationController.h"
#include "meta/upgrades/UpgradesSeams.h"
#include "ui/WindowController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Quarvel::Meta {

using Core::Utils::EnumTraits;
using Ostrel::Events::EventManager;

namespace {

// The upgrade values' and the shop's view of the records: whichever controller is live answers.
class ControllerRecords final : public Game::IUpgradeRecords {
public:
    // Uses the lookup that returns null, so an upgrade the shop lacks reaches UpgradeValues as
    // tier -1 and not as an exception.
    std::shared_ptr<Core::State::Upgrade> GetUpgradeData(const std::string& id) override {
        UpgradesController* upgrades = UpgradesController::Instance();
        return upgrades ? upgrades->FindUpgradeData(id) : nullptr;
    }
    // Saves through the owner directly, without the StateChanged event that Changed() fires.
    void Save() override {
        if (UpgradesController* upgrades = UpgradesController::Instance()) upgrades->Owner.Save();
    }
};

// One opener for the whole process, held in a function-local static: it can be installed before a
// controller exists and is kept across Reset. It is empty until then, which the delivery routine
// tests for.
std::function<Engine::Routine()>& DeliveryWindowOpener() {
    static std::function<Engine::Routine()> opener;
    return opener;
}

// Every shop item fetches its record again (the records were replaced or are gone).
void RefreshShop() {
    if (auto shop = Game::UpgradeSeams::CityShop()) shop->Reset();
}

} // namespace

UpgradesController::UpgradesController(Core::GameState& owner) : Core::StateController<UpgradesController>(owner) {
    // Seeding each type with -1 lets GetPresentedTier treat a missing key as an invalid type, and
    // makes tier 0 count as not yet presented.
    for (const UpgradeType type : AllUpgradeTypes) presentedTiers[type] = -1;
}

void UpgradesController::SetDeliveryWindowOpener(std::function<Engine::Routine()> opener) { DeliveryWindowOpener() = std::move(opener); }

std::string UpgradesController::GetUpgradeIdByType(UpgradeType type) { return UpgradeValues::GetUpgradeIdByType(type); }

UpgradesController::UpgradeType UpgradesController::GetUpgradeTypeById(const std::string& id) {
    const auto type = EnumTraits<UpgradeType>::TryParse(id, false);
    if (!type) throw Core::Utils::ArgumentException("Can't parse UpgradeType for upgradeId " + id);
    return *type;
}

UpgradesController::Item* UpgradesController::ShopItem(const std::string& id) {
    const auto shop = Game::UpgradeSeams::CityShop();
    return shop ? shop->GetItem(id) : nullptr;
}

// The index of the last tier: 3 for an item with four tiers, and -1 for an item with none or an
// unknown id. With -1, RaiseTier refuses even a record at tier -1.
std::int32_t UpgradesController::LastTier(const std::string& id) {
    const Item* item = ShopItem(id);
    return item ? item->TiersCount() - 1 : -1;
}

std::int32_t UpgradesController::CurrentLevelIndex() { return Game::UpgradeSeams::CurrentLevelIndex(); }

void UpgradesController::Init() {
    records = std::make_shared<ControllerRecords>();
    Game::UpgradeSeams::SetRecords(records);
    // Not owned: Reset takes it back before the controller goes.
    Core::State::MetaGateways::SetUpgrades(std::shared_ptr<Core::State::IUpgradesGateway>(std::shared_ptr<void>(), this));
    CreateUpgrades();
}

void UpgradesController::Reset() {
    // Withdraws the gateway only if it is still this controller, so one that another controller
    // has installed stays in place. The records are compared in the same way below.
    if (Core::State::MetaGateways::Upgrades() == this) Core::State::MetaGateways::SetUpgrades(nullptr);
    EventManager::Unsubscribe(this, &UpgradesController::OnWindowHide);
    upgs.Clear();
    finishedUpgrades.clear();
    pendingActions.clear();
    deliveryWindowOpen = false;
    FreePayoff = false;
    StateController<UpgradesController>::Reset();
    if (records && Game::UpgradeSeams::Records() == records.get()) Game::UpgradeSeams::SetRecords(nullptr);
    records.reset();
}

// The starting tier is the last one in the unbroken run of auto-unlocked tiers from tier 0. With
// tiers unlocking at levels 0, 2 and 5 and a current level index of 3, the record starts at tier
// 1. If tier 0 has to be bought, it starts at -1.
std::shared_ptr<Core::State::Upgrade> UpgradesController::CreateUpgradeState(const Item& item) const {
    auto record = std::make_shared<Upgrade>(item.Name);
    std::int32_t tier = -1;
    const std::int32_t level = CurrentLevelIndex();
    for (std::int32_t t = 0; t < item.TiersCount(); ++t) {
        const auto& data = item.tiers[static_cast<std::size_t>(t)];
        // Stops at the first tier that fails: a later auto-unlocked tier must not carry the player
        // past one that has to be bought.
        if (!data.AutoUnlockAtLevel || data.UnlocksAtLevel > level) break;
        tier = t;
    }
    record->SetTier(tier);
    return record;
}

void UpgradesController::CreateUpgrades() {
    const auto shop = Game::UpgradeSeams::CityShop();
    if (!shop) return;
    for (const auto& item : shop->Items()) {
        // Only gaps are filled. Existing records keep their progress, so this can be called again
        // at any time.
        if (!upgs.Find(item->Name)) upgs.Set(item->Name, CreateUpgradeState(*item));
    }
}

bool UpgradesController::CheckExistance(const std::string& id) const { return upgs.Find(id) != nullptr; }

bool UpgradesController::CheckUpgradeReceived(const std::string& id) const {
    const auto* record = upgs.Find(id);
    // Packed tiers do not count as received until CleanFinishedUpgrades has added them.
    return record && (*record)->Tier() >= 0;
}

std::shared_ptr<Core::State::Upgrade> UpgradesController::FindUpgradeData(const std::string& id) {
    if (const auto* record = upgs.Find(id)) return *record;
    // Records are made on demand, which covers a shop that was not there at Init and items absent
    // from a loaded save. After this the id is missing only if the shop is missing or does not
    // list it.
    CreateUpgrades();
    const auto* record = upgs.Find(id);
    return record ? *record : nullptr;
}

std::shared_ptr<Core::State::Upgrade> UpgradesController::GetUpgradeData(const std::string& id) {
    auto record = FindUpgradeData(id);
    if (!record) throw Core::Utils::InvalidOperationException("cant find upgrade data state by id: " + id);
    return record;
}

// Works from the item alone, so it needs no shop lookup and makes just this one record.
std::shared_ptr<Core::State::Upgrade> UpgradesController::GetUpgradeData(const Item& item) {
    if (const auto* record = upgs.Find(item.Name)) return *record;
    auto record = CreateUpgradeState(item);
    upgs.Set(item.Name, record);
    return record;
}

// Reads only what is already in the dictionary. UpgradeValues::GetCurUpgradeTier goes through
// FindUpgradeData instead, and may create the records on the way.
std::int32_t UpgradesController::GetCurUpgradeTier(UpgradeType type) const {
    const auto* record = upgs.Find(GetUpgradeIdByType(type));
    return record ? (*record)->Tier() : -1;
}

// Listeners run before the save is requested, so state they change in response is already in place
// by then.
void UpgradesController::Changed() {
    EventManager::Fire(Events::StateChanged());
    Owner.Save();
}

void UpgradesController::AddFinished(const std::shared_ptr<Upgrade>& record) {
    // A record is listed once, however many tiers wait in it, because Packed holds the count. A
    // second entry would report the same upgrade as received twice.
    if (std::find(finishedUpgrades.begin(), finishedUpgrades.end(), record) == finishedUpgrades.end()) finishedUpgrades.push_back(record);
}

void UpgradesController::Pack(const std::shared_ptr<Upgrade>& record) {
    record->Packed += 1;
    record->Timer.Stop();
    AddFinished(record);
}

bool UpgradesController::RaiseTier(const std::string& id, const TierData& tier) {
    const auto* found = upgs.Find(id);
    auto* balance = Core::State::BalanceController::Instance();
    if (!found || !balance) return false;
    // Copies the shared pointer out of the dictionary, so the record stays valid while the balance
    // change and the event listeners below run.
    const auto record = *found;
    if (record->Timer.IsActive()) {
        Engine::Log::Warning("UpgradesController.RaiseTier() {0}: a delivery is running", id);
        return false;
    }
    // Packed tiers are already paid for and count towards the limit. With a last tier of 3, an
    // owned tier of 1 and 2 packed, nothing is left to buy.
    if (record->Tier() + record->Packed >= LastTier(id)) {
        Engine::Log::Warning("UpgradesController.RaiseTier() {0}: the last tier is owned or on its way", id);
        return false;
    }
    const Core::State::PriceInfo price(tier.PriceCoins, tier.PriceCryst);
    if (balance->GetSoftCurrency() < price.SoftCurrency || balance->GetHardCurrency() < price.HardCurrency) return false;

    // The group lives until the function returns, so it spans the charge, the start of the
    // delivery and the save in Changed().
    auto group = Owner.BeginUnsaveGroup();
    balance->SubBalance(price, "upgrade");
    // Must come before InstantUpgrade, which raises Tier(): afterwards the + 1 would name the tier
    // after the bought one.
    if (auto* analytics = UpgradesSeams::Analytics()) analytics->UpgradeBought(id, record->Tier() + 1);
    if (tier.DeliveryTime != 0) {
        const auto span = TimeDelta::FromMin(static_cast<float>(tier.DeliveryTime));
        record->Timer.Start(span);
        EventManager::Fire(Events::Upgrades_DeliveryLaunched(id, span));
    } else {
        InstantUpgrade(id);
    }
    Changed();
    return true;
}

// Skips the packed stage and the finished list, so no delivery window follows. It does not save;
// RaiseTier does so through Changed() right after the call.
void UpgradesController::InstantUpgrade(const std::string& id) {
    const auto record = FindUpgradeData(id);
    if (!record) return;
    record->SetTier(std::min(record->Tier() + 1, LastTier(id)));
    record->Timer.Stop();
    if (auto* analytics = UpgradesSeams::Analytics()) analytics->UpgradeReceived(id, record->Tier());
    EventManager::Fire(Events::Upgrades_UpgradeDelivered(id));
}

// Only collects work while walking the dictionary and runs it afterwards. The actions fire events,
// and a listener that adds or removes records in the middle of the loop would invalidate the
// iteration.
void UpgradesController::Update() {
    for (const auto& [id, record] : upgs) {
        if (record->Timer.TryComplete()) {
            // The record is captured as a shared pointer, so it outlives the dictionary entry if
            // an earlier action removes it.
            pendingActions.push_back([this, name = id, record = record] {
                record->Packed += 1;
                AddFinished(record);
                Changed();
                EventManager::Fire(Events::Upgrades_UpgradeDelivered(name));
            });
        } else if (record->Timer.IsActive()) {
            pendingActions.push_back(
                [name = id, left = record->Timer.NextTickDelta()] { EventManager::Fire(Events::Upgrades_TimerChange(true, name, left)); });
        }
    }
    // Takes the list out before running it: an action that leads to new pending work, or to Reset
    // clearing the list, does not touch the vector being walked.
    auto actions = std::exchange(pendingActions, {});
    for (auto& action : actions) action();
}

std::int32_t UpgradesController::UpgradePayoffPrice(float minutes) {
    // Written as a negated comparison so that a NaN also costs nothing.
    if (FreePayoff || !(minutes > 0.0F)) return 0;
    // Two crystals for each full half hour, plus two: 29 minutes cost 2, 30 minutes cost 4 and 45
    // minutes cost 4.
    return static_cast<std::int32_t>(std::floor(minutes / 30.0F)) * 2 + 2;
}

bool UpgradesController::PayoffTimer(const std::string& id) {
    const auto* found = upgs.Find(id);
    if (!found || !(*found)->Timer.IsActive()) return false;
    const auto record = *found;
    auto* balance = Core::State::BalanceController::Instance();
    const TimeDelta left = record->Timer.NextTickDelta();
    // The division is done in double, so part minutes are kept. A delivery whose time has run out
    // but which Update has not yet packed costs 0.
    const std::int32_t price = left.Span > 0 ? UpgradePayoffPrice(static_cast<float>(static_cast<double>(left.Span) / TimeDelta::TicksPerMinute)) : 0;
    // The balance controller is needed only when there is something to pay, so a free finish works
    // without one.
    if (price > 0 && (!balance || balance->GetHardCurrency() < price)) return false;

    auto group = Owner.BeginUnsaveGroup();
    if (auto* analytics = UpgradesSeams::Analytics()) analytics->UpgradeSpeedup(id, record->Tier() + 1, price);
    if (price > 0) balance->SubBalance(Core::State::PriceInfo(0, price), "upgrade_speedup");
    // Pack stops the timer as well, so Update cannot complete the same delivery again.
    Pack(record);
    EventManager::Fire(Events::Upgrades_UpgradeDelivered(id));
    Changed();
    return true;
}

bool UpgradesController::HalfTimeById(const std::string& id) {
    const auto* found = upgs.Find(id);
    if (!found) {
        Engine::Log::Warning("UpgradesController.HalfTimeById() unknown upgrade '{0}': nothing halved", id);
        return false;
    }
    auto& timer = (*found)->Timer;
    // A stopped or already ended delivery has nothing to halve; a new timer would give a tier.
    if (!timer.IsTicking()) return false;
    const double hours = static_cast<double>(timer.NextTickDelta().Span) / TimeDelta::TicksPerHour;
    // Restarts the timer from now with half of what is left: 3 hours remaining become 5400
    // seconds. The part already waited is not carried over, because the remaining time leaves it
    // out.
    timer.Start(TimeDelta::FromSec(static_cast<float>(hours * 0.5 * 60 * 60)));
    return true;
}

// Adds each record's packed tiers to its owned tier, capped at the last one: tier 1 with 2 packed
// becomes 3. Packed must return to 0, or the next call would grant the same tiers again. With
// nothing finished, no event is fired and nothing is saved.
void UpgradesController::CleanFinishedUpgrades() {
    const bool any = !finishedUpgrades.empty();
    for (const auto& record : finishedUpgrades) {
        record->SetTier(std::min(record->Tier() + record->Packed, LastTier(record->Name)));
        record->Packed = 0;
        if (auto* analytics = UpgradesSeams::Analytics()) analytics->UpgradeReceived(record->Name, record->Tier());
    }
    if (any) Changed();
    finishedUpgrades.clear();
}

// Walks the auto-unlocked tiers in rising order. With unlock levels 0, 2 and 5, a level index of 3
// lifts a record from -1 to 0 and then to 1. With forceDown, a record at tier 2 falls to 1 on the
// same data, since its third tier is not yet reached. Tiers that have to be bought are passed
// over.
void UpgradesController::PushAutoUnlocks(bool forceDown, bool overwritePreview) {
    const std::int32_t level = CurrentLevelIndex();
    for (const auto& [id, record] : upgs) {
        const Item* item = ShopItem(id);
        if (!item) continue;
        for (std::int32_t j = 0; j < item->TiersCount(); ++j) {
            const auto& data = item->tiers[static_cast<std::size_t>(j)];
            if (!data.AutoUnlockAtLevel) continue;
            // The test includes an equal tier, so overwritePreview also brings ShownTier into line
            // when the tier itself does not change.
            if (level >= data.UnlocksAtLevel && record->Tier() <= j) {
                record->SetTier(j);
                if (overwritePreview) record->ShownTier = j;
            } else if (level < data.UnlocksAtLevel && forceDown && record->Tier() >= j) {
                record->SetTier(j - 1);
                if (overwritePreview) record->ShownTier = j - 1;
            }
        }
    }
}

// The shop must be in place first, because SanitizeLoaded drops each record whose item it cannot
// find. The finished list is emptied since it points at the replaced records, and is rebuilt from
// the packed counts.
void UpgradesController::Load(const pugi::xml_node& node) {
    upgs = Upgrade::LoadDictionary(node);
    finishedUpgrades.clear();
    // Must run before the timers complete: it stops deliveries that have no tier left to fill, so
    // the added packed tier below still fits.
    SanitizeLoaded();
    for (const auto& [id, record] : upgs) {
        if (record->Timer.TryComplete()) record->Packed += 1;
        if (record->Packed > 0) AddFinished(record);
    }
    RefreshShop();
}

void UpgradesController::SanitizeLoaded() {
    const auto now = Core::State::OffTimer::CurrentTime();
    // Unknown ids are gathered first and erased after the loop, because erasing from the
    // dictionary while walking it would break the iteration.
    std::vector<std::string> unknown;
    for (auto& [id, record] : upgs) {
        const Item* item = ShopItem(id);
        if (!item) {
            unknown.push_back(id);
            continue;
        }
        record->Name = id;
        const std::int32_t last = item->TiersCount() - 1;
        // The tier is corrected before the packed count, whose limit is worked out from it.
        if (record->Tier() > last || record->Tier() < -1) {
            const std::int32_t kept = std::clamp(record->Tier(), -1, last);
            Engine::Log::Warning("UpgradesController.Load() {0}: tier {1} is outside -1..{2}: {3} is kept", id, record->Tier(), last, kept);
            record->SetTier(kept);
        }
        if (record->Packed < 0 || record->Tier() + record->Packed > last) {
            // With a last tier of 3, an owned tier of 2 and 4 packed, one packed tier is kept.
            const std::int32_t kept = std::clamp(record->Packed, 0, std::max(0, last - record->Tier()));
            Engine::Log::Warning("UpgradesController.Load() {0}: {1} packed tiers do not fit: {2} kept", id, record->Packed, kept);
            record->Packed = kept;
        }
        auto& timer = record->Timer;
        if (!timer.IsActive()) continue;
        if (timer.DeltaTime.Span < 0 || record->Tier() + record->Packed >= last) {
            Engine::Log::Warning("UpgradesController.Load() {0}: a delivery of length {1} cannot run: stopped", id, timer.DeltaTime.ToString());
            timer.Stop();
        } else if (timer.StartTime > now) {
            // A start ahead of the clock would make the delivery last longer than it was bought for.
            Engine::Log::Warning("UpgradesController.Load() {0}: the delivery starts in the future: it starts now", id);
            timer.StartTime = now;
        }
    }
    for (const auto& id : unknown) {
        Engine::Log::Warning("UpgradesController.Load() unknown upgrade '{0}' is skipped", id);
        upgs.Erase(id);
    }
}

void UpgradesController::Save(pugi::xml_node& element) { Upgrade::SaveDictionary(element, upgs); }

Engine::Routine UpgradesController::TryShowDeliveryWindowCoroutine() {
    if (!finishedUpgrades.empty() && !deliveryWindowOpen && DeliveryWindowOpener()) {
        // Subscribes before the window opens, so a hide that happens while the opener is still
        // running is not missed.
        EventManager::Subscribe(this, &UpgradesController::OnWindowHide);
        deliveryWindowOpen = true;
        co_await DeliveryWindowOpener()();
        // Not shown at all (a bad blueprint, the manager gone): nothing is left to wait for.
        if (deliveryWindowOpen) {
            deliveryWindowOpen = false;
            EventManager::Unsubscribe(this, &UpgradesController::OnWindowHide);
        }
    }
    while (deliveryWindowOpen) co_await Engine::NextFrame{};
}

Engine::RoutineHandle UpgradesController::TryShowDeliveryWindow(Engine::ICoroutineRunner& host) {
    return host.StartCoroutine(TryShowDeliveryWindowCoroutine());
}

void UpgradesController::OnWindowHide(const Events::Window_Hide& event) {
    // Only the delivery window's own hide ends the wait.
    if (!event.Window || event.Window->Type != UI::WindowType::DeliveryWindow) return;
    deliveryWindowOpen = false;
    EventManager::Unsubscribe(this, &UpgradesController::OnWindowHide);
}

std::int32_t UpgradesController::GetPresentedTier(UpgradeType type) const {
    const auto found = presentedTiers.find(type);
    if (found == presentedTiers.end())
        throw Core::Utils::ArgumentException(fmt::format("Can't get presentedTier for {0} {1}", "UpgradeType", static_cast<std::int32_t>(type)));
    return found->second;
}

// Records the owned tier of each item the journal does not lock, which is what
// HasAnyNonPresentedUpgrade compares against. Taking the larger value keeps a presented tier from
// falling when an owned tier does.
void UpgradesController::MarkAllUnlockedAsPresented() {
    const auto shop = Game::UpgradeSeams::CityShop();
    if (!shop) return;
    for (const auto& item : shop->Items()) {
        if (item->IsJournalLocked()) continue;
        const auto type = EnumTraits<UpgradeType>::TryParseExact(item->Name);
        if (!type) continue;
        auto& presented = presentedTiers[*type];
        presented = std::max(presented, item->Tier());
    }
}

// Writes the type only when it returns true; otherwise the caller's value is left alone.
bool UpgradesController::HasAnyNonPresentedUpgrade(UpgradeType& type) const {
    auto* recommendation = RecommendationController::Instance();
    auto* balance = Core::State::BalanceController::Instance();
    if (!recommendation || !balance) return false;
    const auto id = recommendation->RecommendedUpgrade();
    if (!id) return false;
    const Item* item = ShopItem(*id);
    const auto parsed = EnumTraits<UpgradeType>::TryParseExact(*id);
    // The empty check has to come before the indexing below, as an item without tiers has no next
    // tier to read.
    if (!item || !parsed || item->IsJournalLocked() || item->tiers.empty()) return false;
    const auto& next = item->tiers[static_cast<std::size_t>(item->NextTier())];
    if (balance->GetHardCurrency() < next.PriceCryst || balance->GetSoftCurrency() < next.PriceCoins) return false;
    // With a level index of 4, a tier recommended for level 5 passes and one for level 6 does not.
    if (next.RecommendLevel > CurrentLevelIndex() + 1) return false;
    if (item->Tier() <= GetPresentedTier(*parsed)) return false;
    type = *parsed;
    return true;
}

void UpgradesController::PlusTimeById(const std::string& id, float hours) {
    if (const auto* record = upgs.Find(id)) (*record)->Timer.PlusTime(hours);
}

// Sets the tier directly and leaves Packed alone. The record is still listed as finished, so the
// delivery window has something to show, and CleanFinishedUpgrades caps the tier when it runs.
void UpgradesController::DebugRaiseTier(const std::string& id, std::int32_t tier) {
    const auto record = FindUpgradeData(id);
    if (!record) return;
    record->SetTier(tier);
    AddFinished(record);
    EventManager::Fire(Events::Upgrades_UpgradeDelivered(id));
    Changed();
}

// Packs one more tier for each unlocked upgrade that is already owned, with or without a running
// delivery. There is no limit check here; CleanFinishedUpgrades caps the result at the last tier.
void UpgradesController::DebugDeliver() {
    const auto shop = Game::UpgradeSeams::CityShop();
    if (!shop) return;
    for (const auto& item : shop->Items()) {
        if (item->IsLocked() || item->Tier() < 0) continue;
        const auto record = FindUpgradeData(item->Name);
        if (!record) continue;
        Pack(record);
        EventManager::Fire(Events::Upgrades_UpgradeDelivered(item->Name));
    }
}

} // namespace Quarvel::Meta
