/*
 * Lets a context receive its bindings from outside: a factory makes an installer on demand, and
 * the installer fills the container it is handed.
 */
#pragma once

#include <functional>
#include <memory>

namespace Engine::DI {

class Container;

// Declares the bindings of one context.
class Installer {
public:
    virtual ~Installer() = default;
    virtual void InstallBindings(Container& container) = 0;
};

using InstallerFactory = std::function<std::unique_ptr<Installer>()>;

template <typename T>
InstallerFactory MakeInstaller() {
    return [] { return std::make_unique<T>(); };
}

} // namespace Engine::DI
