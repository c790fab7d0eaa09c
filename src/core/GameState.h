#pragma once

#include "core/IController.h"
#include "core/ISaveStorage.h"
#include "core/utils/OrderedMap.h"
#include "engine/Signal.h"
#include "engine/di/ProjectContext.h"

#include <pugixml.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quarvel::Core {

// A state controller failed in one of its steps; the message names the step and the key.
class StateControllerError : public std::runtime_error {
public:
    StateControllerError(std::string step, std::string key, const std::string& cause);
    const std::string& Step() const { return _step; }
    const std::string& Key() const { return _key; }

private:
    std::string _step;
    std::string _key;
};

// The registry of the state controllers under their fixed keys (also their element names in the
// save), and the driver of their lifecycle. Built once per process.
class GameState {
    struct Anchor {
        GameState* State;
    };

public:
    // The token of one open unsave group: while any group is open Save writes nothing; closing
    // the last one writes once. Closing happens at most once, on Dispose or destruction, so a
    // routine stopped while holding one closes it.
    class [[nodiscard]] UnsaveGroup {
    public:
        UnsaveGroup() = default;
        UnsaveGroup(UnsaveGroup&& other) noexcept : owner(std::exchange(other.owner, {})) {}
        UnsaveGroup& operator=(UnsaveGroup&& other) noexcept;
        UnsaveGroup(const UnsaveGroup&) = delete;
        UnsaveGroup& operator=(const UnsaveGroup&) = delete;
        ~UnsaveGroup() { Dispose(); }

        void Dispose() noexcept;
        bool IsOpen() const { return !owner.expired(); }

    private:
        friend class GameState;
        explicit UnsaveGroup(std::weak_ptr<Anchor> state) : owner(std::move(state)) {}
        std::weak_ptr<Anchor> owner;
    };

    // Work that makes the changes of an open unsave group whole (a win's progress), registered
    // for as long as the token lives. It runs at most once, just before a write that cannot wait
    // for the group to close: the focus lost or the application quitting while a group is open.
    class [[nodiscard]] PendingCompletion {
    public:
        PendingCompletion() = default;
        PendingCompletion(PendingCompletion&& other) noexcept : owner(std::exchange(other.owner, {})), id(std::exchange(other.id, 0)) {}
        PendingCompletion& operator=(PendingCompletion&& other) noexcept;
        PendingCompletion(const PendingCompletion&) = delete;
        PendingCompletion& operator=(const PendingCompletion&) = delete;
        ~PendingCompletion() { Dispose(); }

        // Forgets the work without running it.
        void Dispose() noexcept;

    private:
        friend class GameState;
        PendingCompletion(std::weak_ptr<Anchor> state, std::uint64_t completion) : owner(std::move(state)), id(completion) {}
        std::weak_ptr<Anchor> owner;
        std::uint64_t id = 0;
    };

    // One row of the registration table: a key and how its controller is obtained.
    struct Registration {
        std::string_view Key;
        std::function<std::shared_ptr<IStateController>(GameState&)> Create;
    };
    using Registrations = std::vector<Registration>;

    // Built by Reload with the GameState as the only argument.
    template <typename T>
    static Registration Constructed(std::string_view key) {
        return {key, [](GameState& owner) { return std::static_pointer_cast<IStateController>(std::make_shared<T>(owner)); }};
    }
    // A single of the project's container, built at its first request. A later Reload gets the
    // same object back after its Reset, so it becomes the Instance again.
    template <typename T>
    static Registration FromContainer(std::string_view key) {
        return {key, [](GameState&) {
                    auto controller = ResolveFromProject<T>();
                    controller->ReclaimInstance();
                    return std::static_pointer_cast<IStateController>(controller);
                }};
    }
    // The fixed keys in their fixed order, with the controllers that exist.
    static const Registrations& DefaultRegistrations();

    static GameState* Instance() { return _instance; }
    // Builds and loads the state through the project's container, unless it exists.
    static void TryCreate();

    GameState();
    ~GameState();
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    // Registers the controllers of the table and loads them inside one unsave group.
    GameState& Reload(bool deleteOld);
    GameState& Init();
    GameState& PostInit();
    GameState& Load();
    GameState& PostLoad();
    void Update();
    // A lost focus writes the state also while an unsave group is open (the application may
    // be ended without another word), after the group's pending completions ran.
    void OnAppFocus(bool hasFocus);
    // The application is about to quit: the listeners hear it, then an open group is written as
    // on a lost focus.
    void OnAppQuit();
    Engine::Signal<> AppQuitting;
    // Writes the whole state unless an unsave group is open.
    void Save();
    UnsaveGroup BeginUnsaveGroup();
    PendingCompletion AddPendingCompletion(std::function<void()> complete);

    static void DeleteSaveFiles();
    static std::string GetStateName() { return "save.xml"; }
    static std::string GetStatePath();
    // A controller whose Save throws keeps its element of the previous document (none when it
    // had none); null only when the document itself cannot be built.
    std::unique_ptr<pugi::xml_document> GenerateStateXmlDoc();
    bool SaveStateXmlDoc(const pugi::xml_document* document);

    // A key is registered once; a second registration throws.
    void Register(std::string key, std::shared_ptr<IStateController> controller);
    std::shared_ptr<IStateController> Get(std::string_view key) const;
    std::vector<std::string> Keys() const;
    int UnsaveCount() const { return unsaveCount; }
    // Why the player's progress is not on disk: the last write failed, or no write is made in
    // this run (a save that could neither be read nor kept); empty when all is well.
    std::string SaveProblem() const;
    bool HasSaveProblem() const { return _writeFailed || !_storage->BlockedReason().empty(); }

    // Replaces the table Reload registers from (tests, tools).
    void SetRegistrations(Registrations registrations) { _registrations = std::move(registrations); }
    void SetSaveStorage(std::shared_ptr<ISaveStorage> storage);
    ISaveStorage& Storage() const { return *_storage; }
    // Brings a read document to the current version before the controllers load it; null when
    // it cannot be migrated.
    using Migration = std::function<std::unique_ptr<pugi::xml_document>(std::unique_ptr<pugi::xml_document>)>;
    void SetMigration(Migration migration) { _migration = std::move(migration); }

private:
    template <typename T>
    static std::shared_ptr<T> ResolveFromProject() {
        return Engine::DI::ProjectContext::Instance().Resolve<T>();
    }

    void EndUnsaveGroup();
    void RemovePendingCompletion(std::uint64_t id);
    // The write of Save, without regard to open groups.
    void Write();
    // Runs the pending completions, then writes: the open group's state made whole.
    void WriteWithinGroup();
    // Runs one step on every controller in registration order; a failure names its key.
    void Pass(const char* step, const std::function<void(IStateController&)>& call);

    static inline GameState* _instance = nullptr;

    Utils::OrderedMap<std::string, std::shared_ptr<IStateController>> controllers;
    int unsaveCount = 0;
    // Set when the set-up failed before the save was read: writing then would replace the
    // player's save with initial state.
    bool _savesBlocked = false;
    bool _writeFailed = false;
    Registrations _registrations;
    std::shared_ptr<ISaveStorage> _storage;
    Migration _migration;
    // The document read, then the last one built: the source of the elements no controller writes.
    std::unique_ptr<pugi::xml_document> _previous;
    std::shared_ptr<Anchor> _anchor;
    std::vector<std::pair<std::uint64_t, std::function<void()>>> _completions;
    std::uint64_t _nextCompletion = 1;
};

} // namespace Quarvel::Core
