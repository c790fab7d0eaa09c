/*
 * Gives meta-game tests a game state over the shipped definitions, an in-memory save and a journal
 * of what the controllers do. SetUp puts one JournalingGateways object behind five gateway slots;
 * its entries and those of the balance event go to the same Log, so their order is kept. Start
 * then builds the state, appends the rows a derived fixture adds, loads the save, moves the
 * journal to Loading and zeroes the write counter. The controllers are reached through their
 * static instances, so they can be used after Start and not before.
 */
#pragma once

#include "core/GameStateTestSupport.h"
#include "core/TimeController.h"
#include "core/config/defs/DefsController.h"
#include "events/EventManager.h"
#include "events/MetaEvents.h"
#include "meta/BalanceController.h"
#include "meta/MetaGateways.h"
#include "meta/RewardsController.h"

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace QuarvelTest {

// Stand-ins for the controllers the meta-game core calls; each call lands in the journal.
class JournalingGateways final : public Quarvel::Core::State::IEconomyAnalytics,
                                 public Quarvel::Core::State::ILivesGateway,
                                 public Quarvel::Core::State::IBoostersGateway,
                                 public Quarvel::Core::State::ILocksGateway,
                                 public Quarvel::Core::State::IUpgradesGateway {
public:
    using BoosterName = Quarvel::Core::State::BoosterName;
    using LockId = Quarvel::Core::State::LockId;

    // Holds a reference, so the journal has to outlive this object. Start empties Log in place
    // instead of replacing it, which keeps the reference valid across restarts.
    explicit JournalingGateways(Journal& journal) : _journal(journal) {}

    void GoldFlow(std::int64_t amount, const std::string& source) override { Note(fmt::format("gold_flow {} {}", amount, source)); }
    void CrystalsFlow(std::int64_t amount, const std::string& source) override { Note(fmt::format("crystals_flow {} {}", amount, source)); }
    void LevelStart(std::int32_t attempt) override { Note(fmt::format("level_start {}", attempt)); }
    // The quotes keep an empty source visible, as in "boosters_flow -1 'level' '' superstaff".
    void BoostersFlow(std::int32_t amount, const std::string& source, const std::string& purchaseSource, const std::string& type) override {
        Note(fmt::format("boosters_flow {} '{}' '{}' {}", amount, source, purchaseSource, type));
    }
    // Lives and boosters both have a call of this name; the first word of the entry tells them
    // apart.
    void AddUnlimitedTime(std::int32_t minutes) override { Note(fmt::format("lives unlimited {}", minutes)); }
    void RestoreDroppedLive() override { Note("lives restore"); }
    void AddBooster(BoosterName name, std::int32_t count, const std::string& source, const std::string& purchaseSource) override {
        Note(fmt::format("booster {} {} '{}' '{}'", Name(name), count, source, purchaseSource));
    }
    void AddUnlimitedTime(BoosterName name, std::int32_t minutes) override { Note(fmt::format("booster unlimited {} {}", Name(name), minutes)); }
    // A question rather than an action, so it is answered without an entry in the journal.
    bool IsLocked(LockId id) const override { return Locked.count(id) > 0; }
    void PushAutoUnlocks(bool force, bool silent) override { Note(fmt::format("upgrades auto unlocks {} {}", force, silent)); }

    // Empty at first, which means that nothing is locked until a test adds an id.
    std::set<LockId> Locked;

private:
    static std::string Name(BoosterName name) { return Quarvel::Core::Utils::EnumTraits<BoosterName>::ToString(name); }
    void Note(std::string entry) { _journal.push_back(std::move(entry)); }
    Journal& _journal;
};

// A game state of the definitions, the clock and the meta-game controllers a test names, over
// the shipped content, with the save in memory and every gateway journaled.
class MetaWorld : public StateWorld {
protected:
    using GameState = Quarvel::Core::GameState;

    void SetUp() override {
        StateWorld::SetUp();
        Gateways = std::make_shared<JournalingGateways>(Log);
        namespace S = Quarvel::Core::State;
        S::MetaGateways::SetAnalytics(Gateways);
        S::MetaGateways::SetLives(Gateways);
        S::MetaGateways::SetBoosters(Gateways);
        S::MetaGateways::SetLocks(Gateways);
        S::MetaGateways::SetUpgrades(Gateways);
        Ostrel::Events::EventManager::Subscribe<Quarvel::Events::BalanceChange>(
            nullptr, Ostrel::Events::EventManager::Action<Quarvel::Events::BalanceChange>::FromCallable(
                         [this](const Quarvel::Events::BalanceChange& e) { Log.push_back("BalanceChange " + e.NewBalance.ToString()); }));
    }
    // The state goes first, while the things set up by the base class still exist.
    void TearDown() override {
        State.reset();
        StateWorld::TearDown();
    }

    // Extra rows after "defs", "time", "rewards" and "balance" (progress tests add theirs).
    virtual void AddRows(GameState::Registrations& /*rows*/) {}

    // Builds the state, loads `save` (none: a fresh install) and moves the journal to Loading.
    GameState& Start(const std::string& save = "") {
        using namespace Quarvel::Core;
        // Copied before anything else, because the argument is a reference and may point to
        // Storage->Text itself, which is assigned below.
        const std::string text = save;
        // The old state is gone before the new one is made, so two sets of controllers never
        // compete for the static instances.
        State.reset();
        Storage->Text = text;
        State = std::make_unique<GameState>();
        State->SetSaveStorage(Storage);
        GameState::Registrations rows{
            GameState::Constructed<DefsController>("defs"),
            GameState::Constructed<TimeController>("time"),
            GameState::Constructed<State::RewardsController>("rewards"),
            GameState::Constructed<State::BalanceController>("balance"),
        };
        // Added rows come after the four above, in the order the fixture gives them.
        AddRows(rows);
        State->SetRegistrations(std::move(rows));
        State->Reload(false);
        // Takes the entries of the load and leaves Log empty, so a test sees just what its own
        // calls caused.
        Loading = std::exchange(Log, {});
        // Saves made while loading are not counted: a test that expects one write means one after
        // Start.
        Storage->Writes = 0;
        return *State;
    }

    // Dereferences the instance without a check, so Start must have run first.
    static Quarvel::Core::State::BalanceController& Balance() { return *Quarvel::Core::State::BalanceController::Instance(); }
    static Quarvel::Core::State::RewardsController& Rewards() { return *Quarvel::Core::State::RewardsController::Instance(); }

    // The saved element of `key` as written last.
    std::string SavedElement(const std::string& key) const {
        pugi::xml_document document;
        // Text that does not parse gives an empty string, and so does a missing element, since
        // printing an empty node writes nothing.
        if (!document.load_string(Storage->Text.c_str())) return "";
        std::ostringstream text;
        // The raw format adds no indents or line breaks, so a test can search the result for an
        // attribute such as lives="4".
        document.child("root").child(key.c_str()).print(text, "", pugi::format_raw);
        return text.str();
    }

    // Kept here so that a test can reach Locked; the gateway slots share the same object.
    std::shared_ptr<JournalingGateways> Gateways;
    Journal Loading; // what the last Start journaled
    std::unique_ptr<GameState> State;
};

} // namespace QuarvelTest
