/*
 * Builds the state controllers from a table, takes them through their set-up steps in registration
 * order and moves their state to and from one XML document. Reload drives a load: register, Init,
 * PostInit, Load, PostLoad, then the State_Loaded event. Load hands each controller the element
 * named by its key, and Write collects those elements into a new document for the storage. The
 * previous document is kept between writes so that elements without a controller survive. Saves
 * are held back by a count of open groups, whose tokens reach the state through a weak anchor and
 * so may outlive it.
 */
#include "core/GameState.h"

#include "core/Configs.h"
#include "core/MusicController.h"
#include "core/PauseController.h"
#include "core/ProcessExit.h"
#include "core/ProjectInstaller.h"
#include "core/SettingsController.h"
#include "core/SoundController.h"
#include "core/TimeController.h"
#include "core/config/defs/DefsController.h"
#include "core/persistence/ClientVersion.h"
#include "core/persistence/SaveFile.h"
#include "core/persistence/StateMigrator.h"
#include "core/utils/Exceptions.h"
#include "engine/Log.h"
#include "events/EventManager.h"
#include "events/StateEvents.h"
#include "game/level/LevelController.h"
#include "meta/BalanceController.h"
#include "meta/BoostersController.h"
#include "meta/LivesController.h"
#include "meta/LocksController.h"
#include "meta/ProgressController.h"
#include "meta/RewardsController.h"
#include "meta/ads/AdsController.h"
#include "meta/offers/OffersController.h"
#include "meta/purchases/PurchasesController.h"
#include "meta/rewards/ChapterChestController.h"
#include "meta/rewards/DailyBonusController.h"
#include "meta/rewards/PlayerReturnController.h"
#include "meta/rewards/RateUsController.h"
#include "meta/upgrades/UpgradesController.h"
#include "services/NetworkController.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/PurchasingTechAnalyticsController.h"
#include "services/notifications/NotificationController.h"
#include "tutorials/TutorialsController.h"

#include <fmt/format.h>

#include <algorithm>

namespace Quarvel::Core {

// The base is initialised before the members, so the message is formatted while step and key still
// hold their text; only then are they moved. A failed Init of "level" reads "GameState.Init()
// Error in 'level': " and the cause.
StateControllerError::StateControllerError(std::string step, std::string key, const std::string& cause)
    : std::runtime_error(fmt::format("GameState.{0}() Error in '{1}': {2}", step, key, cause)), _step(std::move(step)), _key(std::move(key)) {}

// The row order is the order in which controllers are created and run through each step, and it
// decides where a key that the save does not have yet is inserted.
const GameState::Registrations& GameState::DefaultRegistrations() {
    // The fixed order of the keys. A controller joins at its key by naming its factory:
    // Constructed<T>(key) for the first fifteen, FromContainer<T>(key) for the last ten.
    static const Registrations table = {
        Constructed<DefsController>("defs"),
        Constructed<TimeController>("time"),
        Constructed<PauseController>("pause"),
        Constructed<State::LocksController>("locks"),
        Constructed<SettingsController>("settings"),
        Constructed<Game::LevelController>("level"),
        Constructed<State::LivesController>("lives"),
        Constructed<State::RateUsController>("rate_us"),
        Constructed<Tutorials::TutorialsController>("tutorials"),
        Constructed<State::RewardsController>("rewards"),
        Constructed<State::PlayerReturnController>("player_return"),
        Constructed<State::DailyBonusController>("daily_bonus"),
        Constructed<State::ChapterChestController>("chapter_chest_controller"),
        Constructed<SoundController>("sounds"),
        Constructed<Quarvel::State::NetworkController>("network"),
        FromContainer<MusicController>("music"),
        FromContainer<State::AnalyticsController>("analytics"),
        FromContainer<State::BalanceController>("balance"),
        FromContainer<State::BoostersController>("boosters"),
        FromContainer<State::ProgressController>("progress"),
        FromContainer<Meta::UpgradesController>("upgrades"),
        FromContainer<State::AdsController>("ads_controller"),
        FromContainer<State::NotificationController>("notifications"),
        FromContainer<State::OffersController>("offers"),
        FromContainer<State::PurchasesController>("purchases"),
    };
    return table;
}

void GameState::TryCreate() {
    // The constructor sets _instance while the container resolves the object, so controllers
    // created by Reload can already reach it through Instance().
    if (_instance) return;
    ProjectInstaller::Configure();
    Engine::DI::ProjectContext::Instance().Resolve<GameState>()->Reload(false);
    // The purchase audit is no state controller: the container's single starts once the first
    // load stands, and sends what the previous run left (a container without it has none).
    Engine::DI::ProjectContext::Instance().TryResolve<Purchasing::Analytics::PurchasingTechAnalyticsController>();
}

// The tokens hold weak references to the anchor and never to the state itself. A second
// construction throws before touching _instance, and since no destructor runs for that object, the
// first one stays registered.
GameState::GameState()
    : _registrations(DefaultRegistrations()), _storage(std::make_shared<SaveFile>()),
      _migration([](auto document) { return Quarvel::Utils::StateMigrator::Migrate(std::move(document)); }),
      _anchor(std::make_shared<Anchor>(Anchor{this})) {
    if (_instance) throw Utils::InvalidOperationException("GameState. Instance already created!");
    _instance = this;
}

GameState::~GameState() {
    _anchor.reset(); // open tokens close without effect from now on
    // Left to the process's exit: the controllers' other static objects may be gone already,
    // and there is nothing to tidy for a process that ends.
    if (ProcessExit::Exiting()) {
        if (_instance == this) _instance = nullptr;
        return;
    }
    // Each Reset has its own catch: an exception leaving a destructor would end the process, and
    // one failing controller must not keep the others from being reset.
    for (auto& [key, controller] : controllers) {
        try {
            controller->Reset();
        } catch (const std::exception& e) {
            Engine::Log::Error("GameState.~GameState() Reset of '{0}': {1}", key, e.what());
        }
    }
    if (_instance == this) _instance = nullptr;
}

// Null selects the default SaveFile, so _storage is never null; Load, Write and SaveProblem use it
// without a check.
void GameState::SetSaveStorage(std::shared_ptr<ISaveStorage> storage) { _storage = storage ? std::move(storage) : std::make_shared<SaveFile>(); }

void GameState::Register(std::string key, std::shared_ptr<IStateController> controller) {
    if (!controller) throw std::invalid_argument("GameState.Register() no controller for '" + key + "'");
    if (!controllers.TryAdd(key, std::move(controller))) {
        throw Utils::ArgumentException("An item with the same key has already been added. Key: " + key);
    }
}

std::shared_ptr<IStateController> GameState::Get(std::string_view key) const {
    // Find gives a pointer to the stored entry, or null for an unknown key, which becomes a null
    // controller here.
    const auto* found = controllers.Find(std::string(key));
    return found ? *found : nullptr;
}

std::vector<std::string> GameState::Keys() const { return controllers.Keys(); }

GameState& GameState::Reload(bool deleteOld) {
    ProcessExit::Watch();
    Engine::Log::Info("GameState.Reload() deleteOld: '{0}'", deleteOld ? "True" : "False");
    if (deleteOld) DeleteSaveFiles();
    // The old controllers are reset before they are dropped, because a container single comes back
    // as the same object when its row is created again. Clearing the map also frees the keys, as
    // Register refuses a key that is already there.
    for (auto& entry : controllers) entry.second->Reset();
    controllers.Clear();

    // Until the save has been read, a write would replace the player's save with initial state:
    // a failure up to then blocks every save of this state.
    try {
        for (const auto& row : _registrations) {
            // A row without a factory only reserves its key. With no controller under it, an
            // element of that name in the save is carried over by GenerateStateXmlDoc.
            if (!row.Create) continue;
            try {
                Register(std::string(row.Key), row.Create(*this));
            } catch (const std::exception& e) {
                throw StateControllerError("Reload", std::string(row.Key), e.what());
            }
        }
    } catch (...) {
        // No group of this call is open yet, so the flag is what stops later Save calls.
        _savesBlocked = true;
        throw;
    }
    {
        // Holds back saves that controllers ask for during the steps. The group closes at the end
        // of this block, so the single write comes before State_Loaded is fired; if a caller has a
        // group open as well, the write waits for that one.
        auto group = BeginUnsaveGroup();
        try {
            Init();
            PostInit();
        } catch (...) {
            // Must be set before the exception leaves the block: unwinding closes the group, which
            // calls Save, and Write then sees the flag and skips.
            _savesBlocked = true;
            throw;
        }
        Load();
        PostLoad();
    }

    Ostrel::Events::EventManager::Fire<Events::State_Loaded>();
    return *this;
}

// Stops at the first failure, so the controllers after it do not get the step. The cause is
// rethrown with the step and key added.
void GameState::Pass(const char* step, const std::function<void(IStateController&)>& call) {
    for (auto& [key, controller] : controllers) {
        try {
            call(*controller);
        } catch (const std::exception& e) {
            throw StateControllerError(step, key, e.what());
        }
    }
}

GameState& GameState::Init() {
    Pass("Init", [](IStateController& c) { c.Init(); });
    return *this;
}

GameState& GameState::PostInit() {
    Pass("PostInit", [](IStateController& c) { c.PostInit(); });
    return *this;
}

GameState& GameState::PostLoad() {
    Pass("PostLoad", [](IStateController& c) { c.PostLoad(); });
    return *this;
}

// Exceptions derived from std::exception end here and are logged, so Reload goes on to PostLoad
// even when the save was unusable.
GameState& GameState::Load() {
    const std::string path = GetStatePath();
    // Dropped first, so that after a deleted or unreadable save the next write does not bring back
    // elements of an earlier document.
    _previous.reset();
    try {
        auto document = _storage->Read();
        // Remembered before the migration takes the document over: a null afterwards can then be
        // told apart from there having been no save at all, and only the failed migration is
        // reported to the storage.
        const bool read = document != nullptr;
        if (document && _migration) document = _migration(std::move(document));
        if (read && !document) _storage->KeepUnusable("the save could not be migrated");
        // A missing document gives an empty node, which tests false, so it shares the branch below
        // with a document that lacks a root.
        const pugi::xml_node root = document ? document->child("root") : pugi::xml_node();
        if (root) {
            // Kept for the writes: its elements that no controller writes are written back.
            _previous = std::move(document);
            // Controllers load in registration order, whatever the order in the file. The root
            // node stays valid although the document was moved, since only the owning pointer
            // changed hands. An exception from one Load ends the loop, and the controllers after
            // it keep their state from PostInit.
            for (auto& [key, controller] : controllers) {
                // A key without its element keeps the state the controller had after PostInit.
                if (const pugi::xml_node node = root.child(key.c_str())) controller->Load(node);
            }
            Engine::Log::Info("GameState.Load(full) Path: '" + path + "'");
        } else {
            if (document) _storage->KeepUnusable("the save has no root element");
            Engine::Log::Info("GameState.Load(empty) Path: '" + path + "'");
        }
    } catch (const std::exception& e) {
        Engine::Log::Error("GameState.Load() Error: {0}", e.what());
        _storage->KeepUnusable("the save could not be loaded");
    }
    return *this;
}

void GameState::Update() {
    for (auto& entry : controllers) entry.second->Update();
}

void GameState::OnAppFocus(bool hasFocus) {
    // Controllers and event listeners hear of the change first, so what they alter is part of the
    // write below. Without an open group nothing is written here.
    for (auto& entry : controllers) entry.second->OnAppFocus(hasFocus);
    Ostrel::Events::EventManager::Fire(Events::State_AppFocus(hasFocus));
    if (!hasFocus && unsaveCount > 0) WriteWithinGroup();
}

void GameState::OnAppQuit() {
    // Listeners run before the write and may still change state or close the group; the count is
    // read only afterwards.
    AppQuitting.Invoke();
    if (unsaveCount > 0) WriteWithinGroup();
}

void GameState::Save() {
    // The request is not queued: closing the last group saves anyway, however many calls were
    // dropped meanwhile.
    if (unsaveCount > 0) return;
    Write();
}

GameState::PendingCompletion GameState::AddPendingCompletion(std::function<void()> complete) {
    // Ids start at 1, so the 0 held by an empty or disposed token matches no entry.
    const std::uint64_t id = _nextCompletion++;
    _completions.emplace_back(id, std::move(complete));
    return PendingCompletion(_anchor, id);
}

void GameState::RemovePendingCompletion(std::uint64_t id) {
    // Finds nothing when the completion has already been taken out to run, so disposing of its
    // token later is harmless.
    std::erase_if(_completions, [id](const auto& entry) { return entry.first == id; });
}

void GameState::WriteWithinGroup() {
    // Taken out first: a completion runs once, and may itself ask for writes.
    auto completions = std::exchange(_completions, {});
    for (auto& [id, complete] : completions) {
        // A failed completion is logged and the rest still run, because the write has to happen
        // either way.
        try {
            complete();
        } catch (const std::exception& e) {
            Engine::Log::Error("GameState.WriteWithinGroup() a pending completion failed: {0}", e.what());
        }
    }
    Engine::Log::Info("GameState.WriteWithinGroup() writing inside {0} open unsave group(s)", unsaveCount);
    // Calls Write directly, as Save would return while a group is open. The group stays open, and
    // closing it writes again.
    Write();
}

void GameState::Write() {
    // Both checks come before the document is built, so a blocked state leaves the storage
    // untouched.
    if (_savesBlocked) {
        Engine::Log::Warning("GameState.Save() skipped: the state was never loaded");
        return;
    }
    if (!_storage->BlockedReason().empty()) {
        // Logged once by the storage; the player is told through SaveProblem.
        _writeFailed = true;
        return;
    }
    auto document = GenerateStateXmlDoc();
    SaveStateXmlDoc(document.get());
    // The next document keeps what this one kept.
    if (document) _previous = std::move(document);
}

// Merges the controllers' current state with the previous document, keeping the latter's element
// order. With the keys defs, time, pause and a previous document holding defs, x, pause: defs is
// written, x has no key and is copied, and reaching pause writes time and then pause. The result
// is defs, x, time, pause.
std::unique_ptr<pugi::xml_document> GameState::GenerateStateXmlDoc() {
    try {
        auto document = std::make_unique<pugi::xml_document>();
        pugi::xml_node root = document->append_child("root");
        root.append_attribute("version") = Configs::StateVersion;
        root.append_attribute("client") = ClientVersion().c_str();
        // Without a previous document this is an empty node whose attributes and children are
        // empty ranges, so the loops below do nothing and the final call writes every key.
        const pugi::xml_node previous = _previous ? _previous->child("root") : pugi::xml_node();
        // What this build does not write (a later build's attributes) stays after its own.
        for (const pugi::xml_attribute attribute : previous.attributes()) {
            const std::string_view name = attribute.name();
            if (name != "version" && name != "client") root.append_copy(attribute);
        }
        // The keys in registration order; every element of the previous document that no
        // controller writes (a key without a controller yet, a later build's element) stays in
        // its place among them, as it was.
        std::size_t next = 0;
        const auto keys = controllers.Keys();
        std::vector<bool> written(keys.size(), false);
        // Writes the keys from next through last, inclusive. As next only moves forward, no
        // controller is saved twice, and a key absent from the previous document lands just before
        // the next known one.
        auto writeUpTo = [&](std::size_t last) {
            for (; next <= last; ++next) {
                if (written[next]) continue;
                written[next] = true;
                pugi::xml_node element = root.append_child(keys[next].c_str());
                try {
                    (*controllers.Find(keys[next]))->Save(element);
                } catch (const std::exception& e) {
                    // One record that cannot be written keeps its last good element; the rest
                    // of the state is still written.
                    Engine::Log::Error("GameState.GenerateStateXmlDoc() Error in '{0}': {1}", keys[next], e.what());
                    // The half-filled element must go first, or the save would hold two of this
                    // name and Load would take the broken one.
                    root.remove_child(element);
                    if (const pugi::xml_node good = previous.child(keys[next].c_str())) root.append_copy(good);
                }
            }
        };
        for (const pugi::xml_node child : previous.children()) {
            if (child.type() != pugi::node_element) continue;
            const auto owned = std::find(keys.begin(), keys.end(), std::string_view(child.name()));
            const auto index = static_cast<std::size_t>(owned - keys.begin());
            // For a name that is no key, index equals keys.size(); testing owned first keeps
            // written from being read past its end.
            if (owned != keys.end() && !written[index]) {
                writeUpTo(index);
            } else {
                root.append_copy(child);
            }
        }
        // Writes the keys after the last one found in the previous document. The check matters
        // because size() - 1 on an empty list would wrap around to a huge index.
        if (!keys.empty()) writeUpTo(keys.size() - 1);
        return document;
    } catch (const std::exception& e) {
        Engine::Log::Error("GameState.GenerateStateXmlDoc() Error: {0}", e.what());
        return nullptr;
    }
}

bool GameState::SaveStateXmlDoc(const pugi::xml_document* document) {
    // A null document counts as a failed write. The flag set from this is what SaveProblem
    // reports, and the next successful write clears it.
    const bool written = document != nullptr && _storage->Write(*document);
    _writeFailed = !written;
    const std::string line = "GameState.SaveStateXmlDoc() Path: '" + _storage->Path().string() + "'";
    if (written) {
        Engine::Log::Info(line);
    } else {
        Engine::Log::Error(line);
    }
    return written;
}

GameState::UnsaveGroup GameState::BeginUnsaveGroup() {
    ++unsaveCount;
    return UnsaveGroup(_anchor);
}

void GameState::EndUnsaveGroup() {
    // With two groups open, the first close takes the count from 2 to 1 and writes nothing; the
    // second takes it to 0 and saves. The check for a positive count keeps it from going negative.
    if (unsaveCount > 0 && --unsaveCount == 0) Save();
}

GameState::PendingCompletion& GameState::PendingCompletion::operator=(PendingCompletion&& other) noexcept {
    // Moving a token onto itself must not reach Dispose, which would forget the work it stands
    // for.
    if (this != &other) {
        Dispose();
        owner = std::exchange(other.owner, {});
        id = std::exchange(other.id, 0);
    }
    return *this;
}

void GameState::PendingCompletion::Dispose() noexcept {
    // Emptying owner first makes a second Dispose do nothing, and the lock fails once the state
    // has dropped its anchor.
    if (auto anchor = std::exchange(owner, {}).lock(); anchor && anchor->State) anchor->State->RemovePendingCompletion(id);
    id = 0;
}

GameState::UnsaveGroup& GameState::UnsaveGroup::operator=(UnsaveGroup&& other) noexcept {
    if (this != &other) {
        // The group held so far is closed first, which may write at once if it was the last one
        // open and the incoming token is empty.
        Dispose();
        owner = std::exchange(other.owner, {});
    }
    return *this;
}

void GameState::UnsaveGroup::Dispose() noexcept {
    // The token is emptied before the group is closed, so the count goes down once per token even
    // if Dispose is called again from within the save.
    auto anchor = std::exchange(owner, {}).lock();
    if (!anchor) return;
    // Closing may run a whole save, and an exception leaving this noexcept function would end the
    // process.
    try {
        anchor->State->EndUnsaveGroup();
    } catch (const std::exception& e) {
        Engine::Log::Error("GameState.UnsaveGroup.Dispose() Error: {0}", e.what());
    }
}

// Works with or without a state: an existing one deletes through its own storage, which may have
// been replaced, otherwise the default SaveFile is used. Failures are logged, so Reload continues.
void GameState::DeleteSaveFiles() {
    try {
        if (_instance) {
            _instance->_storage->Delete();
        } else {
            SaveFile().Delete();
        }
    } catch (const std::exception& e) {
        Engine::Log::Error("GameState.DeleteSaveFiles() Error: {0}", e.what());
    }
}

std::string GameState::SaveProblem() const {
    // The storage's own reason comes first, since Write also sets _writeFailed when the storage is
    // blocked and the general message would hide the cause.
    if (auto reason = _storage->BlockedReason(); !reason.empty()) return reason;
    if (_writeFailed) return "the save could not be written to '" + _storage->Path().string() + "'";
    return {};
}

std::string GameState::GetStatePath() { return (_instance ? _instance->_storage->Path() : SaveFile().Path()).string(); }

} // namespace Quarvel::Core
