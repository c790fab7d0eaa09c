#pragma once

#include "meta/MetaWorld.h"
#include "meta/ProgressController.h"
#include "meta/rewards/ChapterChestController.h"
#include "meta/rewards/DailyBonusController.h"
#include "meta/rewards/PlayerReturnController.h"
#include "meta/rewards/RateUsController.h"
#include "meta/rewards/RewardWindows.h"

#include <fmt/format.h>

#include <chrono>
#include <string>

namespace QuarvelTest {

// The meta-game world with progress and the four reward controllers, on a fake clock that starts
// at noon of day 0 (2026-01-01) in UTC with no time-zone offset.
class RewardsWorld : public MetaWorld {
protected:
    using DailyBonusController = Quarvel::Core::State::DailyBonusController;
    using PlayerReturnController = Quarvel::Core::State::PlayerReturnController;
    using ChapterChestController = Quarvel::Core::State::ChapterChestController;
    using RateUsController = Quarvel::Core::State::RateUsController;

    static constexpr std::int64_t Day0 = 1767225600; // 2026-01-01 00:00 UTC

    void SetUp() override {
        MetaWorld::SetUp();
        AtDay(0);
    }

    void TearDown() override {
        // A test's stand-in windows must not outlive it.
        namespace S = Quarvel::Core::State;
        S::RewardWindows::DailyBonus = nullptr;
        S::RewardWindows::PlayerReturnStart = nullptr;
        S::RewardWindows::PlayerReturnProgress = nullptr;
        S::RewardWindows::PlayerReturnFinish = nullptr;
        S::RewardWindows::WaitForChestHidden = nullptr;
        MetaWorld::TearDown();
    }

    void AddRows(GameState::Registrations& rows) override {
        namespace S = Quarvel::Core::State;
        rows.push_back(GameState::Constructed<S::ProgressController>("progress"));
        rows.push_back(GameState::Constructed<S::RateUsController>("rate_us"));
        rows.push_back(GameState::Constructed<S::PlayerReturnController>("player_return"));
        rows.push_back(GameState::Constructed<S::DailyBonusController>("daily_bonus"));
        rows.push_back(GameState::Constructed<S::ChapterChestController>("chapter_chest_controller"));
    }

    // The clock at `hour` of day `day` (fractions allowed).
    void AtDay(double day, double hour = 12.0) {
        const auto seconds = static_cast<std::int64_t>(day * 86'400.0 + hour * 3'600.0);
        Clock->Set(Engine::IClock::TimePoint{std::chrono::seconds{Day0 + seconds}});
    }
    static std::int64_t UnixAt(double day, double hour = 12.0) { return Day0 + static_cast<std::int64_t>(day * 86'400.0 + hour * 3'600.0); }

    // A save at level index `level` with further elements.
    static std::string SaveAt(int level, const std::string& more = "") {
        return fmt::format(
            R"(<root version="4"><balance start_balance_applied="True"/><progress region="0" location="0" level="{0}">)"
            R"(<region name="City" region="0" location="0" level="{0}"><location name="Downtown" region="0" location="0" level="{0}"/>)"
            R"(</region></progress>{1}</root>)",
            level, more);
    }
    // The save text of what the state holds now (to start a later run from it).
    std::string Saved() const { return Storage->Text; }

    static DailyBonusController& Daily() { return *DailyBonusController::Instance(); }
    static PlayerReturnController& Return() { return *PlayerReturnController::Instance(); }
    static ChapterChestController& Chest() { return *ChapterChestController::Instance(); }
    static RateUsController& RateUs() { return *RateUsController::Instance(); }
};

} // namespace QuarvelTest
