#pragma once

#include "GameStateTestSupport.h"
#include "core/CoroutineRunner.h"
#include "core/MusicController.h"
#include "core/PauseController.h"
#include "core/SettingsController.h"
#include "core/SoundController.h"
#include "core/TimeController.h"
#include "engine/audio/AudioSource.h"
#include "events/EventManager.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace QuarvelTest {

// A game state made of the real clock, pause, settings, sound and music controllers (the rows
// a test names), with the save in memory; the journal records the storage writes and the
// events a test listens to.
class CoreControllerWorld : public StateWorld {
protected:
    using GameState = Quarvel::Core::GameState;

    void TearDown() override {
        State.reset();
        StateWorld::TearDown();
    }

    static GameState::Registration Row(std::string_view key) {
        using namespace Quarvel::Core;
        if (key == "time") return GameState::Constructed<TimeController>("time");
        if (key == "pause") return GameState::Constructed<PauseController>("pause");
        if (key == "settings") return GameState::Constructed<SettingsController>("settings");
        if (key == "sounds") return GameState::Constructed<SoundController>("sounds");
        if (key == "music") {
            return {"music", [](GameState& owner) {
                        return std::static_pointer_cast<IStateController>(
                            std::make_shared<MusicController>(owner, CoroutineRunner::CreateCoroutineRunner()));
                    }};
        }
        throw std::invalid_argument(std::string(key));
    }

    // Builds the state of the given keys and runs its start-up.
    GameState& Start(const std::vector<std::string_view>& keys) {
        State = std::make_unique<GameState>();
        State->SetSaveStorage(Storage);
        GameState::Registrations rows;
        for (auto key : keys) rows.push_back(Row(key));
        State->SetRegistrations(std::move(rows));
        State->Reload(false);
        return *State;
    }

    // Journals every event of type E as the text `name(e)`.
    template <typename E>
    void Record(std::function<std::string(const E&)> name) {
        Ostrel::Events::EventManager::Subscribe<E>(
            nullptr, Ostrel::Events::EventManager::Action<E>::FromCallable([this, name](const E& e) { Log.push_back(name(e)); }));
    }

    // The journal from entry `from` on.
    Journal Since(std::size_t from) const { return Journal(Log.begin() + static_cast<std::ptrdiff_t>(from), Log.end()); }

    std::unique_ptr<GameState> State;
};

// Journals what the players are told to play, by clip name.
class RecordingAudioBackend final : public Engine::IAudioBackend {
public:
    void Play(Engine::AudioSource& source) override { Plays.push_back(source.Clip() ? source.Clip()->Name : "(none)"); }
    void Pause(Engine::AudioSource&) override {}
    void Stop(Engine::AudioSource&) override {}
    void VolumeChanged(Engine::AudioSource&) override {}
    std::vector<std::string> Plays;
};

} // namespace QuarvelTest
