#pragma once

#include "ui/ICommandCreator.h"

#include <utility>

namespace Quarvel::UI {

// A back-key creator that asks a function for the command each time the key is pressed.
class CallbackCommandCreator final : public ICommandCreator {
public:
    explicit CallbackCommandCreator(std::function<Command()> create) : _create(std::move(create)) {}
    Command CreateCommand() override { return _create ? _create() : Command{}; }

private:
    std::function<Command()> _create;
};

} // namespace Quarvel::UI
