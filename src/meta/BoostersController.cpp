/*
 * Keeps booster counts and unlimited periods and takes boosters through activation, spending and
 * deactivation. ActivateBooster only marks a booster; the level start event spends those marked or
 * unlimited, and the level end or the next lobby clears the marks. Counts and periods live in the
 * saved state, where GetState creates missing entries, while gifts, marks and the level's tally
 * are held in memory. Init subscribes to the events and installs the controller as the gateway;
 * Reset takes both back.
 */
#include "meta/BoostersController.h"

#include "core/GameState.h"
#include "core/config/defs/DefsController.h"
#include "core/utils/Exceptions.h"
#include "engine/Log.h"
#include "events/EventManager.h"
#include "events/LevelEvents.h"
#include "events/MetaEvents.h"
#include "game/level/LevelServices.h"
#include "meta/LocksController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <limits>
#include <memory>
#include <vector>

namespace Quarvel::Core::State {

using Ostrel::Events::EventManager;

namespace {

std::string MemberName(BoosterName booster) { return Utils::EnumTraits<BoosterName>::ToString(booster); }

std::string LowerName(BoosterName booster) {
    std::string name = MemberName(booster);
    // The character is taken as unsigned because std::tolower is undefined for negative values
    // other than EOF.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

// An empty result means the booster has no lock, which IsBoosterAvailable treats as open.
std::optional<LockId> LockOf(BoosterName booster) {
    switch (booster) {
    case BoosterName::SuperStaff:
        return LockId::SuperStaff;
    case BoosterName::DoubleIncome:
        return LockId::DoubleIncome;
    case BoosterName::SuperStation:
        return LockId::SuperStation;
    case BoosterName::Sale:
        return LockId::Sale;
    case BoosterName::Drone:
        return LockId::Drone;
    default:
        return std::nullopt;
    }
}

// The level's and the stations' view of the boosters: whichever controller is live answers;
// none runs no booster.
class LevelBoosters final : public Game::IBoosterState {
public:
    bool IsBoosterActive(BoosterName booster) const override {
        BoostersController* boosters = BoostersController::Instance();
        return boosters && boosters->IsBoosterActive(booster);
    }
};

void ReportFlow(std::int32_t amount, const std::string& source, const std::string& purchaseSource, BoosterName booster) {
    if (IEconomyAnalytics* analytics = MetaGateways::Analytics()) analytics->BoostersFlow(amount, source, purchaseSource, LowerName(booster));
}

} // namespace

void BoostersController::Init() {
    EventManager::Subscribe(this, &BoostersController::OnLobbyWillStart);
    EventManager::Subscribe(this, &BoostersController::OnLevelDidStart);
    EventManager::Subscribe(this, &BoostersController::OnLevelEnd);
    // Not owned: Reset takes it back before the controller goes.
    MetaGateways::SetBoosters(std::shared_ptr<IBoostersGateway>(std::shared_ptr<void>(), this));
    // The adapter keeps no pointer to this controller, so unlike the gateway above it may stay
    // installed after Reset.
    Game::LevelServices::Current().Boosters = std::make_shared<LevelBoosters>();
}

void BoostersController::Unsubscribe() {
    EventManager::Unsubscribe(this, &BoostersController::OnLobbyWillStart);
    EventManager::Unsubscribe(this, &BoostersController::OnLevelDidStart);
    EventManager::Unsubscribe(this, &BoostersController::OnLevelEnd);
}

void BoostersController::Reset() {
    // Cleared only when the gateway is still this object, so a controller that installed itself
    // later is not removed.
    if (MetaGateways::Boosters() == this) MetaGateways::SetBoosters(nullptr);
    state = Boosters::State();
    freeBoosters.clear();
    activeBoosters.clear();
    spentPerLevel.clear();
    Unsubscribe();
    StateController<BoostersController>::Reset();
}

void BoostersController::Load(const pugi::xml_node& node) {
    state.Load(node);
    // Unknown names are gathered first and erased after the loop, since erasing during it could
    // break the iteration.
    std::vector<std::string> unknown;
    for (auto& [name, booster] : state.BoosterStates) {
        const auto parsed = Utils::EnumTraits<BoosterName>::TryParseExact(name);
        if (!parsed || *parsed == BoosterName::None) {
            unknown.push_back(name);
            continue;
        }
        if (booster.Count < 0) {
            Engine::Log::Warning("BoostersController.Load() {0}: count {1} is below 0: 0 is kept", name, booster.Count);
            booster.Count = 0;
        }
        // Must come before the unlimited check below, which then sees the stopped timer and clears
        // the flag as well.
        if (booster.UnlimitedTimer.DeltaTime.Span < 0) {
            Engine::Log::Warning("BoostersController.Load() {0}: unlimited timer length {1} is below 0: no timer", name,
                                 booster.UnlimitedTimer.DeltaTime.ToString());
            booster.UnlimitedTimer.Stop();
        }
        if (booster.IsUnlimited && !booster.UnlimitedTimer.IsActive()) {
            // Without a period nothing would ever end it.
            Engine::Log::Warning("BoostersController.Load() {0}: unlimited without a running timer: not unlimited", name);
            booster.IsUnlimited = false;
        }
    }
    for (const auto& name : unknown) {
        Engine::Log::Warning("BoostersController.Load() unknown booster '{0}' is skipped", name);
        state.BoosterStates.Erase(name);
    }
}

void BoostersController::PostLoad() {
    // Announce reads through GetState, so a booster absent from the save gets its entry with the
    // defined start count here.
    for (const BoosterName booster : AllBoosters) Announce(booster);
}

void BoostersController::Save(pugi::xml_node& element) { state.Save(element); }

const BoosterInfo* BoostersController::FindBoosterInfo(BoosterName booster) const {
    const DefsController* defs = DefsController::Instance();
    if (!defs) return nullptr;
    for (const auto& info : defs->DefsHolder().BoostersDefs.Boosteres()) {
        if (info.Name == booster) return &info;
    }
    return nullptr;
}

const BoosterInfo& BoostersController::GetBoosterInfo(BoosterName booster) const {
    const BoosterInfo* info = FindBoosterInfo(booster);
    if (!info) throw Utils::InvalidOperationException(fmt::format("BoosterInfo {0} not found", MemberName(booster)));
    return *info;
}

// Entries are keyed by the member name, as in the save. A missing one is created from the
// definition, so this throws when the booster has neither an entry nor a definition. Even plain
// queries such as GetBoosterCount can therefore add an entry.
BoosterState& BoostersController::GetState(BoosterName booster) {
    const std::string name = MemberName(booster);
    if (BoosterState* found = state.BoosterStates.Find(name)) return *found;
    // Reaches the file with the next save.
    state.BoosterStates.TryAdd(name, BoosterState(name, GetBoosterInfo(booster).StartCount));
    return *state.BoosterStates.Find(name);
}

std::int32_t BoostersController::GetBoosterCount(BoosterName booster) { return GetState(booster).Count; }

bool BoostersController::IsBoosterUnlimited(BoosterName booster) { return GetState(booster).IsUnlimited; }

// An unlimited booster counts as active without having been activated.
bool BoostersController::IsBoosterActive(BoosterName booster) { return activeBoosters.count(booster) > 0 || IsBoosterUnlimited(booster); }

bool BoostersController::IsBoosterInstant(BoosterName booster) {
    switch (booster) {
    case BoosterName::SuperStaff:
    case BoosterName::DoubleIncome:
    case BoosterName::SuperStation:
        return false;
    case BoosterName::Sale:
    case BoosterName::Drone:
        return true;
    default:
        throw Utils::InvalidOperationException(fmt::format("IsBoosterInstant BoosterName.{0}", MemberName(booster)));
    }
}

bool BoostersController::IsBoosterAvailable(BoosterName booster) {
    const auto lock = LockOf(booster);
    const LocksController* locks = LocksController::Instance();
    // Without a live locks controller, each booster counts as available.
    return !lock || !locks || locks->IsUnlocked(*lock);
}

void BoostersController::Announce(BoosterName booster) { EventManager::Fire(Events::Booster_CountChange(booster, GetState(booster).Count)); }

void BoostersController::AddBooster(BoosterName booster, std::int32_t count, const std::string& source, const std::string& purchaseSource) {
    BoosterState& entry = GetState(booster);
    // Added in 64 bits so the sum cannot overflow before the clamp. A count of 3 with -5 gives -2
    // and is stored as 0.
    const std::int64_t sum = static_cast<std::int64_t>(entry.Count) + count;
    entry.Count = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<std::int32_t>::max()));
    Announce(booster);
    Owner.Save();
    ReportFlow(count, source, purchaseSource, booster);
}

// A set, so a second gift of the same booster before the first is spent adds nothing.
void BoostersController::AddFreeBooster(BoosterName booster) { freeBoosters.insert(booster); }

void BoostersController::AddUnlimitedTime(BoosterName booster, TimeDelta span) {
    if (IsBoosterInstant(booster)) throw Utils::InvalidOperationException(fmt::format("AddUnlimitedTime BoosterName.{0}", MemberName(booster)));
    BoosterState& entry = GetState(booster);
    entry.IsUnlimited = true;
    // A running period is lengthened, and listeners get only the new remaining time. The change to
    // unlimited is announced just when a period starts.
    if (entry.UnlimitedTimer.IsTicking()) {
        entry.UnlimitedTimer.IncreaseDelta(span);
    } else {
        entry.UnlimitedTimer.Start(span);
        EventManager::Fire(Events::Booster_UnlimitedChange(booster, true));
    }
    EventManager::Fire(Events::Booster_UnlimitedTimerChange(booster, entry.UnlimitedTimer.NextTickDelta()));
    Owner.Save();
}

bool BoostersController::ActivateBooster(BoosterName booster) {
    if (IsBoosterInstant(booster)) return false;
    if (!IsBoosterUnlimited(booster)) {
        // One gift or one counted booster is enough. Nothing is taken yet: the count drops only in
        // TrySpendBooster.
        if (freeBoosters.count(booster) == 0 && GetBoosterCount(booster) <= 0) return false;
        activeBoosters.insert(booster);
        Announce(booster);
    }
    EventManager::Fire(Events::Booster_Activated(booster));
    return true;
}

void BoostersController::DeactivateBooster(BoosterName booster) {
    if (activeBoosters.erase(booster) > 0) Announce(booster);
}

void BoostersController::DeactivateAllBoosters() {
    // The tally goes with the marks, so GetActivatedBoostersPerLevel has to be read before this
    // runs.
    spentPerLevel.clear();
    for (const BoosterName booster : AllBoosters) DeactivateBooster(booster);
}

// Tests the same condition as TrySpendBooster but only fires the event; count, gift and tally stay
// as they are.
bool BoostersController::TryPrespendBooster(BoosterName booster) {
    if (!IsBoosterUnlimited(booster) && freeBoosters.count(booster) == 0 && GetBoosterCount(booster) <= 0) return false;
    EventManager::Fire(Events::Booster_PreSpend(booster));
    return true;
}

bool BoostersController::TrySpendBooster(BoosterName booster) {
    // Returns before the tally, so uses during an unlimited period do not show in the spending per
    // level.
    if (IsBoosterUnlimited(booster)) {
        EventManager::Fire(Events::Booster_Spent(booster));
        return true;
    }
    BoosterState& entry = GetState(booster);
    if (freeBoosters.count(booster) == 0 && entry.Count <= 0) return false;
    // A gift goes first: erase returns 1 when there was one, and count and analytics are left
    // alone. With a gift and a count of 2, the first spending leaves 2 and the second leaves 1.
    if (freeBoosters.erase(booster) == 0) {
        entry.Count = std::max(0, entry.Count - 1);
        ReportFlow(-1, "level", "", booster);
    }
    ++spentPerLevel[booster];
    Announce(booster);
    EventManager::Fire(Events::Booster_Spent(booster));
    Owner.Save();
    return true;
}

void BoostersController::SpendActiveBoosters() {
    for (const BoosterName booster : AllBoosters) {
        // Covers unlimited boosters too; for them the spending only fires Booster_Spent.
        if (IsBoosterActive(booster)) TrySpendBooster(booster);
    }
}

std::map<std::string, std::int32_t> BoostersController::GetActivatedBoostersPerLevel() const {
    std::map<std::string, std::int32_t> result;
    for (const BoosterName booster : AllBoosters) {
        const auto found = spentPerLevel.find(booster);
        // A booster that was not spent still gets its key, with 0.
        result[LowerName(booster)] = found == spentPerLevel.end() ? 0 : found->second;
    }
    return result;
}

void BoostersController::Update() {
    for (const BoosterName booster : AllBoosters) {
        BoosterState& entry = GetState(booster);
        // Boosters without a period fire nothing here; the others send either their end or their
        // remaining time on each update.
        if (!entry.IsUnlimited) continue;
        if (entry.UnlimitedTimer.TryComplete()) {
            // Flag and timer are cleared before the event, so a listener asking IsBoosterUnlimited
            // already gets false.
            entry.IsUnlimited = false;
            entry.UnlimitedTimer = OffTimer();
            EventManager::Fire(Events::Booster_UnlimitedChange(booster, false));
            Owner.Save();
        } else {
            EventManager::Fire(Events::Booster_UnlimitedTimerChange(booster, entry.UnlimitedTimer.NextTickDelta()));
        }
    }
}

void BoostersController::OnLobbyWillStart(const Events::Lobby_WillStart& /*event*/) { DeactivateAllBoosters(); }
// Spending keeps the marks, so activated boosters stay active through the level until a
// deactivation event.
void BoostersController::OnLevelDidStart(const Events::Level_DidStart& /*event*/) { SpendActiveBoosters(); }
void BoostersController::OnLevelEnd(const Events::Level_End& /*event*/) { DeactivateAllBoosters(); }

} // namespace Quarvel::Core::State
