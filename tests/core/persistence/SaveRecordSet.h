/*
 * Supplies the registrations that connect a game state to plain save records. SaveRecordSet
 * creates one controller per record, and Rows() wraps each in a factory under its save key. The
 * factories return the set's own controllers, so whatever the game state loads can be read, or
 * changed before a save, through the set. Keys without saved state get an empty record.
 */
#pragma once

// Every save record behind a game state, without the test framework, so the fuzz target of the
// save reader uses the same set as the tests.
#include "core/GameState.h"
#include "core/persistence/CoreStates.h"
#include "core/persistence/EconomyStates.h"
#include "core/persistence/MonetizationStates.h"
#include "core/persistence/ProgressState.h"

#include <memory>
#include <stdexcept>
#include <string_view>

namespace QuarvelTest {

// A state controller that only hands its element to one record.
template <typename R>
class RecordController final : public Quarvel::Core::IStateController {
public:
    // The lifecycle hooks do nothing, Reset included, so a record changes only through Load or
    // through code that reaches it directly.
    void Init() override {}
    void PostInit() override {}
    void Update() override {}
    void Reset() override {}
    void Load(const pugi::xml_node& node) override { Record.Load(node); }
    void PostLoad() override {}
    void Save(pugi::xml_node& element) override {
        Record.Save(element);
        // The element is already filled when this throws, so a caller that catches the error is
        // left with the written content. The flag is not cleared, and later saves fail too.
        if (FailSave) throw std::runtime_error("cannot write the record");
    }
    void OnAppFocus(bool) override {}

    R Record;
    bool FailSave = false; // Save throws after writing (a record that cannot be written)
};

// The keys without saved state.
struct EmptyRecord {
    // The node is ignored, and returning the record keeps the same shape as UpgradesRecord.
    EmptyRecord& Load(pugi::xml_node) { return *this; }
    void Save(pugi::xml_node) const {}
};

// The upgrades controller's dictionary.
struct UpgradesRecord {
    Quarvel::Core::State::Upgrade::Dictionary Upgs;
    UpgradesRecord& Load(pugi::xml_node node) {
        // The dictionary is replaced as a whole, so upgrades from an earlier load do not survive
        // if the new element lacks them.
        Upgs = Quarvel::Core::State::Upgrade::LoadDictionary(node);
        return *this;
    }
    // A pugi node is a handle, so writing through this copy still changes the caller's element.
    void Save(pugi::xml_node elem) const { Quarvel::Core::State::Upgrade::SaveDictionary(elem, Upgs); }
};

namespace S = Quarvel::Core::State;

// Every key of the save in registration order, each with its record; Rows() registers them.
struct SaveRecordSet {
    template <typename R>
    using Ptr = std::shared_ptr<RecordController<R>>;
    template <typename R>
    static Ptr<R> Make() {
        return std::make_shared<RecordController<R>>();
    }

    // Each new set gets fresh controllers, but a copy of a set shares them with the original.
    Ptr<S::Time::State> Time = Make<S::Time::State>();
    Ptr<S::Settings::State> Settings = Make<S::Settings::State>();
    Ptr<S::Lives::State> Lives = Make<S::Lives::State>();
    Ptr<S::RateUs::State> RateUs = Make<S::RateUs::State>();
    Ptr<S::Tutorials::State> Tutorials = Make<S::Tutorials::State>();
    Ptr<S::PlayerReturn::State> PlayerReturn = Make<S::PlayerReturn::State>();
    Ptr<S::DailyBonus::State> DailyBonus = Make<S::DailyBonus::State>();
    Ptr<S::ChapterChest::State> ChapterChest = Make<S::ChapterChest::State>();
    Ptr<S::Analytics::State> Analytics = Make<S::Analytics::State>();
    Ptr<S::Balance::State> Balance = Make<S::Balance::State>();
    Ptr<S::Boosters::State> Boosters = Make<S::Boosters::State>();
    Ptr<S::Progress::LevelProgressState> Progress = Make<S::Progress::LevelProgressState>();
    Ptr<UpgradesRecord> Upgrades = Make<UpgradesRecord>();
    Ptr<S::AdState::State> Ads = Make<S::AdState::State>();
    Ptr<S::Notifications::State> Notifications = Make<S::Notifications::State>();
    Ptr<S::OffersState> Offers = Make<S::OffersState>();
    Ptr<S::PurchasesState> Purchases = Make<S::PurchasesState>();

    Quarvel::Core::GameState::Registrations Rows() const {
        auto empty = [](std::string_view key) -> Quarvel::Core::GameState::Registration {
            // A new controller is made each time the factory runs, as there is nothing in it to
            // look at later.
            return {key, [](Quarvel::Core::GameState&) { return Make<EmptyRecord>(); }};
        };
        auto held = [](std::string_view key, std::shared_ptr<Quarvel::Core::IStateController> controller) -> Quarvel::Core::GameState::Registration {
            // The lambda holds its own shared pointer, so the controller outlives the set if a
            // registration does.
            return {key, [controller](Quarvel::Core::GameState&) { return controller; }};
        };
        // A new field also needs a row here, or its record is never registered. Keys may differ
        // from field names, as "ads_controller" does for Ads.
        return {empty("defs"),
                held("time", Time),
                empty("pause"),
                empty("locks"),
                held("settings", Settings),
                empty("level"),
                held("lives", Lives),
                held("rate_us", RateUs),
                held("tutorials", Tutorials),
                empty("rewards"),
                held("player_return", PlayerReturn),
                held("daily_bonus", DailyBonus),
                held("chapter_chest_controller", ChapterChest),
                empty("sounds"),
                empty("network"),
                empty("music"),
                held("analytics", Analytics),
                held("balance", Balance),
                held("boosters", Boosters),
                held("progress", Progress),
                held("upgrades", Upgrades),
                held("ads_controller", Ads),
                held("notifications", Notifications),
                held("offers", Offers),
                held("purchases", Purchases)};
    }
};

} // namespace QuarvelTest
