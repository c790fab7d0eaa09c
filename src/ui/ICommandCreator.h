#pragma once

#include <functional>
#include <memory>

namespace Quarvel::UI {

// What "back" means somewhere: an empty command lets the key pass to the next handler.
class ICommandCreator {
public:
    using Command = std::function<void()>;

    virtual ~ICommandCreator() = default;
    virtual Command CreateCommand() = 0;
};

// Something that decides the back key's meaning through its creator.
class ICommandCreatorHolder {
public:
    virtual ~ICommandCreatorHolder() = default;
    virtual std::shared_ptr<ICommandCreator> CommandCreator() = 0;
};

} // namespace Quarvel::UI
