#pragma once

#include "core/AController.h"
#include "ui/ICommandCreator.h"

#include <array>
#include <functional>
#include <memory>

namespace Quarvel::UI {

// One link of the back key's chain: gives a command, or none to pass the key on.
class BackButtonHandler {
public:
    virtual ~BackButtonHandler() = default;
    virtual ICommandCreator::Command GetCommand() = 0;
    // Runs the command when there is one; true when there was.
    bool TryHandle();
};

// A running tutorial swallows the key.
class TutorHandler final : public BackButtonHandler {
public:
    explicit TutorHandler(std::function<bool()> isTutorialActive) : _isTutorialActive(std::move(isTutorialActive)) {}
    ICommandCreator::Command GetCommand() override;

private:
    std::function<bool()> _isTutorialActive;
};

// The top window decides through its command creator.
class WindowsHandler final : public BackButtonHandler {
public:
    ICommandCreator::Command GetCommand() override;
};

// A level in play that is not paused opens its pause window.
class GameHandler final : public BackButtonHandler {
public:
    GameHandler(std::function<bool()> isPlayingLevel, std::function<void()> openPauseWindow)
        : _isPlayingLevel(std::move(isPlayingLevel)), _openPauseWindow(std::move(openPauseWindow)) {}
    ICommandCreator::Command GetCommand() override;

private:
    std::function<bool()> _isPlayingLevel;
    std::function<void()> _openPauseWindow;
};

// The back key (Escape and the mouse's back button at the desktop, PressBack in tests): once per
// frame, when the key was released, the first handler of tutorial, top window and level that
// gives a command runs it.
class BackButtonController final : public Core::AController<BackButtonController> {
public:
    // What the chain asks of the tutorials and the level: no tutorial runs without a query, the
    // level controller says whether a level is played unless a query is given, and without an
    // opener there is no pause window to open.
    struct Hooks {
        std::function<bool()> IsTutorialActive;
        std::function<bool()> IsPlayingLevel;
        std::function<void()> OpenPauseWindow;
    };

    explicit BackButtonController(Hooks hooks = {});

    void Update() override;

private:
    std::array<std::unique_ptr<BackButtonHandler>, 3> handlers;
};

} // namespace Quarvel::UI
