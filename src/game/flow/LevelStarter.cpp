/*
 * Runs the scene from load to result: it builds the level controllers, plays either the lobby
 * chain or a level, and pays out the win or loss. The long sequences are coroutines that wait for
 * windows, while a time tick drives the end check during play. IsPlaying links the two sides: it
 * is set when a level starts and cleared when its result begins, and the tick, the quit reports
 * and the lobby fallback all read it. CurLevelInfo must be filled before play, because the events,
 * the countdown and the scoring use that copy.
 */
#include "game/flow/LevelStarter.h"

#include "core/utils/EnumTraits.h"
#include "core/utils/Format.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/ScopeExit.h"
#include "events/EventManager.h"
#include "events/LevelEvents.h"
#include "events/TimeEvents.h"
#include "game/boosters/DroneController.h"
#include "game/clients/ClientsController.h"
#include "game/clients/CustomerOrderController.h"
#include "game/couriers/CourierController.h"
#include "game/flow/CanvasManager.h"
#include "game/flow/LevelFlowSeams.h"
#include "game/flow/LevelTimer.h"
#include "game/level/LevelController.h"
#include "game/level/LevelScoreController.h"
#include "game/level/LevelServices.h"
#include "game/orders/OrdersController.h"
#include "game/orders/OrdersManager.h"
#include "game/stations/StationsController.h"
#include "meta/BalanceController.h"
#include "meta/BoostersController.h"
#include "meta/LivesController.h"
#include "meta/ProgressController.h"
#include "meta/rewards/DailyBonusController.h"
#include "meta/rewards/PlayerReturnController.h"
#include "meta/upgrades/RecommendationController.h"
#include "meta/upgrades/UpgradesController.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/AnalyticsUtils.h"
#include "services/analytics/UserFlowStepsAnalytics.h"
#include "ui/BackButtonController.h"
#include "ui/WindowManager.h"
#include "ui/widgets/ChapterChestWidget.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace Quarvel::Game {

using Core::State::BalanceController;
using Core::State::BoostersController;
using Core::State::LivesController;
using Core::State::LockId;
using Core::State::ProgressController;
using Ostrel::Events::EventManager;
using P = Utils::AnalyticsUtils::Parameter;

namespace {

// Lives as the level start reads them; a game state without lives never refuses a level.
std::int32_t LivesLeft() {
    const auto* lives = LivesController::Instance();
    return lives ? lives->Lives() : 1;
}

LevelController* Level() { return LevelController::Instance(); }

// Divides as doubles so that part of a second survives: half of TicksPerSecond gives 0.5, which
// still counts as time left in the end check.
double TotalSeconds(Ostrel::State::Common::TimeDelta span) {
    return static_cast<double>(span.Span) / static_cast<double>(Ostrel::State::Common::TimeDelta::TicksPerSecond);
}

std::string LowerName(Core::Defs::ObjectiveType reason) {
    std::string name = Core::Utils::EnumTraits<Core::Defs::ObjectiveType>::ToString(reason);
    // The unsigned char parameter matters: std::tolower has undefined behaviour for negative
    // values other than EOF, which a plain char can hold.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

} // namespace

// Both pointers are kept without ownership. CreateControllers reads the routine host during Awake,
// so a later call does not give the level a drone.
void LevelStarter::Init(Core::State::AnalyticsController* analytics, Engine::ICoroutineRunner* host) {
    analyticsController = analytics;
    routineHost = host;
}

void LevelStarter::Awake() {
    AStarter<LevelStarter>::Awake();
    // An unregistered starter sets nothing up. OnDestroy makes the same test, which keeps adding
    // and removing the quit handler in step.
    if (!IsRegistered()) return;
    if (auto* state = Core::GameState::Instance()) state->AppQuitting.Add({this, &LevelStarter::OnQuitting});
    try {
        CreateControllers();
    } catch (const std::exception& e) {
        // The pass ends at the failing controller; the scene stays up (without a level) and
        // says why, rather than the exception ending the scene's load.
        Engine::Log::Error("LevelStarter.Awake() the level controllers failed to start: {0}", e.what());
    }
    created = true;
}

// The order of the pushes is also the order in which Init, PostInit, Update and Reset run, so
// moving a line changes all four.
void LevelStarter::CreateControllers() {
    controllers.push_back(std::make_unique<CustomerOrderController>());
    controllers.push_back(std::make_unique<CourierController>());
    controllers.push_back(std::make_unique<ClientsController>());
    controllers.push_back(std::make_unique<StationsController>());
    controllers.push_back(std::make_unique<OrdersController>());
    UI::BackButtonController::Hooks back;
    // The hooks look up the tutorials and windows when they are invoked, so an object registered
    // after this point is still the one used.
    back.IsTutorialActive = [] { return LevelServices::Current().Tutorials->IsTutorialActive(); };
    back.OpenPauseWindow = [] { LevelFlowSeams::Windows().ShowPauseWindow(); };
    controllers.push_back(std::make_unique<UI::BackButtonController>(std::move(back)));
    controllers.push_back(std::make_unique<LevelScoreController>());
    controllers.push_back(std::make_unique<Meta::RecommendationController>());
    // The drone's flight runs on the injected routine host.
    if (routineHost) {
        controllers.push_back(std::make_unique<DroneController>(*routineHost));
    } else {
        Engine::Log::Error("LevelStarter: no routine host is injected; the level has no drone");
    }
    // Two separate passes: each controller has been constructed before the first Init, and the
    // last Init has returned before the first PostInit. Merging the loops would let a PostInit
    // meet neighbours that are not initialised yet.
    for (auto& controller : controllers) controller->Init();
    for (auto& controller : controllers) controller->PostInit();
}

void LevelStarter::Start() { StartRoutine(SceneStartCoro()); }

void LevelStarter::Update() {
    if (!created) return;
    AStarter<LevelStarter>::Update();
    for (auto& controller : controllers) controller->Update();
}

void LevelStarter::OnDestroy() {
    // Read before the base call, since that call may end the registration and the cleanup below
    // depends on the earlier answer.
    const bool registered = IsRegistered();
    AStarter<LevelStarter>::OnDestroy();
    if (!registered) return;
    if (auto* state = Core::GameState::Instance()) state->AppQuitting.Remove({this, &LevelStarter::OnQuitting});
    // The tick subscription holds this object's address, so it has to go before the starter does.
    // It also ends before the controllers that the tick handler reads are reset.
    StopCountdown();
    ResetControllers();
    created = false;
}

void LevelStarter::ResetControllers() {
    // All controllers are reset before any is destroyed, so a Reset can still reach another
    // controller.
    for (auto& controller : controllers) controller->Reset();
    controllers.clear();
}

// An automatic start can be refused, for lack of lives or of a confirmation. IsPlaying then stays
// false and the scene falls back to the lobby; after a real start it is true and the lobby is
// skipped.
Engine::Routine LevelStarter::SceneStartCoro() {
    if (Level() && Level()->AutoStartLevel()) {
        auto start = StartLevelCoro();
        co_await std::move(start);
    }
    if (!IsPlaying) StartLobby();
}

// --- the lobby ----------------------------------------------------------------------------------

void LevelStarter::StartLobby() {
    IsPlaying = false;
    EventManager::Fire(Events::Lobby_WillStart{});
    StartRoutine(LobbyCoro());
}

// Each step is awaited before the next is asked whether it has something to show, so the steps
// don't overlap. The same activity variable is refilled by each Try call that answers true.
Engine::Routine LevelStarter::LobbyCoro() {
    Engine::Routine activity;
    bool lobbyTutorial = false;
    if (LevelFlowSeams::Tutorials().TryStartLobbyTutorial(activity)) {
        lobbyTutorial = true;
        co_await std::move(activity);
    }
    // Blocking begins only after the tutorial's activity has ended, so this chain does not block
    // input during the tutorial. The block lasts until after Lobby_DidStart.
    if (canvasManager) canvasManager->BlockInterface(true);
    if (auto* returning = Core::State::PlayerReturnController::Instance(); returning && returning->TryGetActivity(activity))
        co_await std::move(activity);
    if (auto* daily = Core::State::DailyBonusController::Instance(); daily && daily->TryGetActivity(activity)) co_await std::move(activity);
    if (auto* upgrades = Meta::UpgradesController::Instance()) {
        // Run as a routine of the starter and waited for, as the delivery window needs a host.
        const auto delivery = StartRoutine(upgrades->TryShowDeliveryWindowCoroutine());
        while (Engine::Application::Instance().Routines().IsRunning(delivery)) co_await Engine::NextFrame{};
    }
    if (chestWidget) {
        auto chest = chestWidget->Play();
        co_await std::move(chest);
    }
    Meta::UpgradeType upgrade{};
    // A lobby tutorial suppresses the journal for this visit. The short-circuit means the upgrade
    // query isn't made in that case; otherwise it fills in the upgrade that the window is given.
    if (auto* upgrades = Meta::UpgradesController::Instance(); !lobbyTutorial && upgrades && upgrades->HasAnyNonPresentedUpgrade(upgrade)) {
        auto journal = LevelFlowSeams::Windows().JournalWindow(upgrade);
        co_await std::move(journal);
    }
    if (LevelFlowSeams::Ads().TryShowTvWindow(activity)) co_await std::move(activity);
    if (LevelFlowSeams::Offers().TryGetCyclicOfferActivity(activity)) co_await std::move(activity);
    if (LevelFlowSeams::Offers().TryGetWinOfferActivity(activity)) co_await std::move(activity);
    EventManager::Fire(Events::Lobby_DidStart{});
    if (canvasManager) canvasManager->BlockInterface(false);
}

// --- the level's start --------------------------------------------------------------------------

void LevelStarter::StartLevel() { StartRoutine(StartLevelCoro()); }

// Input stays blocked through the preparation and the start of play. A refused start also reaches
// the last line, so the lobby gets its input back.
Engine::Routine LevelStarter::StartLevelCoro() {
    if (canvasManager) canvasManager->BlockInterface(true);
    auto prepare = PrepareLevelStart();
    co_await std::move(prepare);
    // Lives are tested again because the preparation can return early without any, and in that
    // case it has not touched the confirmation flag, which may still hold an earlier value.
    if (LivesLeft() > 0 && Level() && Level()->StartLevelWindowConfirm()) {
        auto direct = StartLevelDirect();
        co_await std::move(direct);
    }
    if (canvasManager) canvasManager->BlockInterface(false);
}

Engine::Routine LevelStarter::PrepareLevelStart() {
    while (UI::WindowManager::Instance().HasWindows()) co_await Engine::NextFrame{};
    // With 0 lives the offer is shown and the count is read afresh: a life gained there lets the
    // start go on, while still 0 ends the preparation.
    if (LivesLeft() <= 0) {
        auto offer = LevelFlowSeams::Windows().OneLifeOffer();
        co_await std::move(offer);
        if (LivesLeft() <= 0) co_return;
    }
    if (!Level()) co_return;
    // While the start window is locked the level is confirmed without showing it.
    if (LevelServices::Current().Locks->IsLocked(LockId::StartLevelWindow)) {
        Level()->SetStartLevelWindowConfirm(true);
    } else {
        // Cleared before the window is requested, since its play button sets the flag. A value
        // left true from before would start the level even when the window was closed without
        // playing.
        Level()->SetStartLevelWindowConfirm(false);
        auto window = LevelFlowSeams::Windows().StartLevelWindow();
        co_await std::move(window);
    }
}

// Level() is used here without a null check, so callers must test it first, as StartLevelCoro
// does. The life is spent up front, and only OnLevelWin gives it back.
Engine::Routine LevelStarter::StartLevelDirect() {
    if (auto* lives = LivesController::Instance()) lives->DropLive();
    IsPlaying = true;
    // Filled before the event, which carries a pointer to this member rather than a copy.
    CurLevelInfo = Level()->GetActiveLevelInfo();
    EventManager::Fire(Events::Level_WillStart(&CurLevelInfo));
    if (auto* progress = ProgressController::Instance()) progress->OnStartLevel();
    if (auto* score = LevelScoreController::Instance()) score->SetScore(0);
    if (levelTimer) levelTimer->ClearTimer();
    auto objectives = LevelFlowSeams::Windows().ObjectivesWindow(CurLevelInfo);
    co_await std::move(objectives);

    // The stations' upgrade animations run side by side; the step ends with the last of them.
    if (auto* stations = StationsController::Instance()) {
        // All animations are started first and then waited for in turn, so lengths of 1 and 3
        // seconds take about 3 seconds, not 4. A finished one is passed over without waiting a
        // frame.
        std::vector<Engine::RoutineHandle> running;
        for (auto& animation : stations->AnimateAllUpgrades()) {
            if (animation.Valid()) running.push_back(StartRoutine(std::move(animation)));
        }
        for (const auto handle : running) {
            while (Engine::Application::Instance().Routines().IsRunning(handle)) co_await Engine::NextFrame{};
        }
    }
    // The orders must be set up before the countdown starts: the end check takes no unfinished
    // order and no garbage as the end of the level, so an early tick could finish it at once.
    if (ordersManager) ordersManager->Init(CurLevelInfo);
    StartCountdown();
    EventManager::Fire(Events::Level_DidStart(&CurLevelInfo));
}

// --- the countdown and the end check ----------------------------------------------------------

void LevelStarter::StartCountdown() {
    // The remaining time is set before subscribing, so the first tick can't see a value left over
    // from elsewhere.
    curLeveltimer = CurLevelInfo.LoseTimer;
    EventManager::Subscribe(this, &LevelStarter::OnScaledTimeTick);
    countdownSubscribed = true;
    if (levelTimer) levelTimer->Init(curLeveltimer);
}

void LevelStarter::StopCountdown() {
    // Makes a repeated call harmless. CheckWinOrFail stops the countdown at the end of a level,
    // and OnDestroy calls this again.
    if (!countdownSubscribed) return;
    EventManager::Unsubscribe(this, &LevelStarter::OnScaledTimeTick);
    countdownSubscribed = false;
}

// The check runs before this tick's time is taken off, so running out is noticed one tick later:
// with 0.3 seconds left, a 0.5 second tick leaves -0.2 and the next tick ends the level. An active
// tutorial freezes the clock but not the check.
void LevelStarter::OnScaledTimeTick(const Events::ScaledTimeTick& e) {
    if (IsPlaying) CheckWinOrFail();
    if (!countdownSubscribed) return; // the level ended on this tick
    if (LevelServices::Current().Tutorials->IsTutorialActive()) return;
    curLeveltimer = curLeveltimer - TimeDelta::FromSpan(e.Span.count());
    if (levelTimer) levelTimer->RefreshView(curLeveltimer);
}

// Works in two stages. A broken rule, such as a trashed food under NoTrash, fails the level at
// once, while the counted goals are judged only when play is over. The first test that fails
// supplies the reason, so the order of the tests decides what the player is told.
void LevelStarter::CheckWinOrFail() {
    const auto& goals = CurLevelInfo.Goals;
    const auto* orders = OrdersController::Instance();
    const auto* clients = ClientsController::Instance();
    if (goals.FullOrderOnly && clients && clients->HasPartiallyCompletedOrder()) return OnLevelFail(ObjectiveType::FULL_ORDER_ONLY);
    if (goals.NoTrash && orders && orders->CanceledFoods != 0) return OnLevelFail(ObjectiveType::NO_TRASH);
    if (goals.DontLoseCalls && orders && orders->FailedOrders != 0) return OnLevelFail(ObjectiveType::DONT_LOSE_CALLS);

    const auto* stations = StationsController::Instance();
    // Reaching the goals does not end the level early: with a score of 120 against 100, an open
    // order and 10 seconds left, play goes on. A missing controller counts as having nothing left
    // to earn.
    const bool moreToEarn = (orders && orders->HasUnfinishedOrder()) || (stations && stations->HasNonRecycledGarbage());
    if (moreToEarn && TotalSeconds(curLeveltimer) > 0.0) return;

    // Stopped before the result is chosen, so no later tick can begin a second one.
    StopCountdown();
    const auto* score = LevelScoreController::Instance();
    const std::int32_t curScore = score ? score->GetCurScore() : 0;
    // Meeting a goal exactly is enough: 100 against 100 passes. A goal of 0 is met by a count of
    // 0, so unused goals need no separate test.
    if (curScore < goals.Score) return OnLevelFail(ObjectiveType::SCORE);
    if ((orders ? orders->LikesCount : 0) < goals.LikesCount) return OnLevelFail(ObjectiveType::LIKES);
    if ((orders ? orders->PositiveEmojiCount : 0) < goals.EmojiCount) return OnLevelFail(ObjectiveType::EMOJI);
    if ((orders ? orders->ServedClients : 0) < goals.ClientsCount) return OnLevelFail(ObjectiveType::CLIENTS);
    StartRoutine(OnLevelWin());
}

// --- the result ---------------------------------------------------------------------------------

std::int32_t LevelStarter::CalcTotalScore(const LevelInfo& levelInfo) {
    const auto* score = LevelScoreController::Instance();
    if (!score) return 0;
    std::int32_t total = score->GetTotalScore(levelInfo.Goals);
    // A hard level adds the earned SCORE part once more: a total of 150 with 100 earned for score
    // pays 250.
    if (levelInfo.IsHard) total += score->GetEarnedScore(ObjectiveType::SCORE, levelInfo.Goals);
    return total;
}

std::int32_t LevelStarter::CalcFailScore(const LevelInfo& levelInfo) {
    const auto* score = LevelScoreController::Instance();
    if (!score) return 0;
    // Half of the earned score, rounded up: 7 gives 3.5 and pays 4, while 0 stays 0.
    const float half = 0.5f * static_cast<float>(score->GetEarnedScore(ObjectiveType::SCORE, levelInfo.Goals));
    return static_cast<std::int32_t>(std::ceil(half));
}

Engine::Routine LevelStarter::OnLevelWin() {
    Game::Tutorials::UserFlowStepsAnalytics::OnGoalIsDone();
    auto* state = Core::GameState::Instance();
    // Opened before the coins are added and disposed of at the very end, so the payment and the
    // level's completion belong to one group.
    auto group = state ? state->BeginUnsaveGroup() : Core::GameState::UnsaveGroup{};
    IsPlaying = false;
    EventManager::Fire(Events::Level_WillEnd(true, &CurLevelInfo));

    auto* progress = ProgressController::Instance();
    // The index and the last-level answer are taken before the level is finished, since finishing
    // may change both. The window, the completion and Level_End all use this index.
    const std::int32_t levelIndex = progress ? progress->GetCurrentLevelIndex() : 0;
    const bool lastLevel = progress && progress->IsLastLevel();
    const LevelInfo windowLevel = Level() ? Level()->GetActiveLevelInfo() : CurLevelInfo;

    // Computed once, so the amount credited and the amount shown in the window are the same.
    const std::int32_t coins = CalcTotalScore(CurLevelInfo);
    if (auto* balance = BalanceController::Instance()) balance->AddBalance(Core::State::PriceInfo::FromSoftCurrency(coins), "win");
    SendLevelResultAnalytics("win", "none");
    if (auto* lives = LivesController::Instance()) lives->RestoreDroppedLive();

    // The progress of the win is part of it: a write that cannot wait for the group (the focus
    // lost, the application quitting) first finishes the level, and the sequence then does not
    // finish it a second time.
    auto finished = std::make_shared<bool>(false);
    // Shared by the pending completion, the scope exit and the normal path; whichever comes first
    // does the work. The flag is set before OnFinishLevel, so a nested call returns at once. The
    // lambda captures values and not the starter, so it does not depend on the starter's members.
    auto finishLevel = [finished, levelIndex] {
        if (*finished) return;
        *finished = true;
        if (auto* p = ProgressController::Instance()) p->OnFinishLevel(levelIndex);
    };
    auto completion = state ? state->AddPendingCompletion(finishLevel) : Core::GameState::PendingCompletion{};
    // A sequence stopped half-way (the scene reloaded by the pause window's quit in the wait)
    // still finishes the level before its group closes, so the credited win is written whole.
    Engine::ScopeExit finishOnStop([finishLevel] {
        // Locals are destroyed in reverse order, so this guard, declared after the group, runs
        // before the group closes; keep it below. The catch is needed because it runs during
        // destruction, where an escaping exception would normally terminate the program.
        try {
            finishLevel();
        } catch (const std::exception& e) {
            Engine::Log::Error("LevelStarter. The stopped win did not finish its level: {0}", e.what());
        }
    });

    co_await Engine::WaitForSeconds{3.0f};
    Engine::Routine tutorial;
    if (LevelFlowSeams::Tutorials().TryStartAfterLevelTutorial(tutorial)) co_await std::move(tutorial);
    auto window = LevelFlowSeams::Windows().WinWindow(windowLevel, coins, levelIndex);
    co_await std::move(window);

    completion.Dispose();
    // Does nothing if a forced write has already finished the level during the waits above.
    finishLevel();
    EventManager::Fire(Events::Level_End(true, levelIndex));
    if (lastLevel) {
        auto rateUs = LevelFlowSeams::Windows().RateUsWindow();
        co_await std::move(rateUs);
    }
    // The return to the lobby is requested while the group is still open. By now the level is
    // finished, so the scope exit has nothing left to do if the reload stops this routine.
    if (Level()) Level()->RestartLobby(false);
    Game::Tutorials::UserFlowStepsAnalytics::OnCloseWinWindow();
    group.Dispose();
}

// Clearing IsPlaying first stops further end checks and keeps a later quit from being reported as
// a second result. The payment and the analytics happen here, before any window is awaited, so
// closing the scene during the windows doesn't lose them. The life spent at the start is not
// restored.
void LevelStarter::OnLevelFail(ObjectiveType reason) {
    IsPlaying = false;
    EventManager::Fire(Events::Level_WillEnd(false, &CurLevelInfo));
    const std::int32_t coins = CalcFailScore(CurLevelInfo);
    if (coins > 0) {
        if (auto* balance = BalanceController::Instance()) balance->AddBalance(Core::State::PriceInfo::FromSoftCurrency(coins), "lose");
    }
    SendLevelResultAnalytics("lose", LowerName(reason));
    StartRoutine(LevelFailCoro(reason));
}

Engine::Routine LevelStarter::LevelFailCoro(ObjectiveType reason) {
    // Read before the windows, so Level_End names the level as it stood at the loss, whatever
    // changes during the waits.
    const auto* progress = ProgressController::Instance();
    const std::int32_t levelIndex = progress ? progress->GetCurrentLevelIndex() : 0;
    auto failed = LevelFlowSeams::Windows().LevelFailedWindow(reason);
    co_await std::move(failed);
    auto retry = LevelFlowSeams::Windows().RetryLevelWindow(CurLevelInfo);
    co_await std::move(retry);
    EventManager::Fire(Events::Level_End(false, levelIndex));
}

// After a win or a fail has begun, IsPlaying is false and nothing is sent, since that result has
// already been reported.
void LevelStarter::OnLevelQuit() {
    if (IsPlaying) SendLevelResultAnalytics("quit", "none");
}

void LevelStarter::OnQuitting() {
    if (IsPlaying) SendLevelResultAnalytics("ragequit", "none");
}

// Running routines are stopped first, so a level start still waiting on a window can't carry on
// beside the forced result.
void LevelStarter::CheatWinLevel() {
    StopAllRoutines();
    if (auto* orders = OrdersController::Instance()) orders->CheatSetBestScores();
    StartRoutine(OnLevelWin());
}

void LevelStarter::CheatLoseLevel() {
    StopAllRoutines();
    OnLevelFail(ObjectiveType::SCORE);
}

// One result produces three reports: the outcome, the scores and the boosters. Each carries the
// attempt number. Without an analytics controller nothing is sent.
void LevelStarter::SendLevelResultAnalytics(const std::string& result, const std::string& reason) {
    if (!analyticsController) return;
    using Services::AnalyticsParams;
    auto* progress = ProgressController::Instance();
    const std::int64_t attempt = progress ? progress->GetCurrentAttempt() : 0;
    const auto* orders = OrdersController::Instance();
    const auto* score = LevelScoreController::Instance();
    const std::int32_t curScore = score ? score->GetCurScore() : 0;
    const std::int32_t likes = orders ? orders->LikesCount : 0;
    const std::int32_t emojis = orders ? orders->PositiveEmojiCount : 0;

    // This is time spent, not time left: a 60 second limit with 12.5 remaining gives 47.5, sent as
    // 47. A countdown slightly below zero gives a little more than the limit.
    const float used = CurLevelInfo.LoseTimer.Sec() - static_cast<float>(TotalSeconds(curLeveltimer));
    const auto& goals = CurLevelInfo.Goals;
    float sum = 0.0f;
    int counted = 0;
    // Averages the ratios of the goals that are set. A score of 150 against 100 and 1 like against
    // 2, with no emoji goal, give (1.5 + 0.5) / 2 = 1. Ratios aren't capped, so a surplus in one
    // goal can hide a shortfall in another.
    for (const auto& [value, goal] : {std::pair{curScore, goals.Score}, std::pair{likes, goals.LikesCount}, std::pair{emojis, goals.EmojiCount}}) {
        if (goal <= 0) continue;
        sum += static_cast<float>(value) / static_cast<float>(goal);
        ++counted;
    }
    // With no goals set the result is 0, which avoids dividing by zero.
    const float fraction = counted > 0 ? sum / static_cast<float>(counted) : 0.0f;

    AnalyticsParams parameters;
    parameters.Set(P::LevelAttempt, attempt);
    parameters.Set(P::LevelTimeleft, static_cast<std::int64_t>(std::floor(used)));
    parameters.Set(P::LevelGoalPercent, Core::Utils::Format("{0:0.##}", fraction));
    // Any string other than the three tested ends up as a rage quit, so a new kind of result needs
    // its own branch. Only a loss passes the reason on.
    if (result == "win") analyticsController->LevelWin(parameters);
    else if (result == "lose") analyticsController->LevelLose(parameters, reason);
    else if (result == "quit") analyticsController->LevelQuit(parameters);
    else analyticsController->LevelRageQuit(parameters);

    AnalyticsParams scores;
    scores.Set(P::LevelResult, result);
    scores.Set(P::LevelAttempt, attempt);
    scores.Set(P::LevelScoresGold, static_cast<std::int64_t>(curScore));
    scores.Set(P::LevelSmiles, static_cast<std::int64_t>(emojis));
    scores.Set(P::LevelLikes, static_cast<std::int64_t>(likes));
    analyticsController->LevelScores(scores);

    AnalyticsParams boosters;
    // Without a boosters controller the report is still sent, with just the result and the
    // attempt.
    if (const auto* stock = BoostersController::Instance()) {
        for (const auto& [name, count] : stock->GetActivatedBoostersPerLevel()) boosters.Set(name, static_cast<std::int64_t>(count));
    }
    boosters.Set(P::LevelResult, result);
    boosters.Set(P::LevelAttempt, attempt);
    analyticsController->LevelBoosters(boosters);
}

} // namespace Quarvel::Game
