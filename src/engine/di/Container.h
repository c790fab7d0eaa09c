#pragma once

#include "engine/di/TypeName.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Engine::DI {

class Container;

// Per-frame work owned by a container; ticked in the frame's tickables step once the container
// has started.
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

// The constructor parameters the container passes to a class it builds, declared in the class:
//   using Inject = Engine::DI::Inject<GameState&, std::shared_ptr<ICoroutineRunner>>;
// A parameter is `X&`, `X*` or `std::shared_ptr<X>`, each resolved as X. A class without the
// declaration is built by its default constructor.
template <typename... Params>
struct Inject {};

// The interfaces BindInterfacesTo<T>() binds, declared in the class:
//   using Interfaces = Engine::DI::Interfaces<ITickable>;
template <typename... Contracts>
struct Interfaces {};

// Missing binding, ambiguous binding, circular dependency, or a constructor that failed while
// being resolved; the message names the types.
class ResolveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Scope { Transient, Single };

namespace Detail {

template <typename P>
struct Arg;
template <typename X>
struct Arg<X&> {
    using Held = std::shared_ptr<X>;
    static X& Pass(const Held& held) { return *held; }
};
template <typename X>
struct Arg<X*> {
    using Held = std::shared_ptr<X>;
    static X* Pass(const Held& held) { return held.get(); }
};
template <typename X>
struct Arg<std::shared_ptr<X>> {
    using Held = std::shared_ptr<X>;
    static std::shared_ptr<X> Pass(const Held& held) { return held; }
};
template <typename P>
using Resolved = typename std::remove_cv_t<typename Arg<P>::Held::element_type>;

template <typename T>
concept DeclaresInject = requires {
    typename T::Inject;
};
template <typename T>
concept DeclaresInterfaces = requires {
    typename T::Interfaces;
};

} // namespace Detail

// One binding: the contracts it answers, how its object is made, and its scope.
struct Binding {
    using Make = std::function<std::shared_ptr<void>(Container&)>;
    using Cast = std::shared_ptr<void> (*)(const std::shared_ptr<void>&);

    std::vector<std::type_index> Contracts;
    std::vector<std::string> ContractNames;
    std::vector<Cast> Casts; // concrete object -> pointer to the contract, one per contract
    Make Create;             // builds the concrete object
    std::string ConcreteName;
    Scope Lifetime = Scope::Transient;
    bool NonLazy = false;
    std::shared_ptr<void> Instance; // the concrete object of a single binding, once built
};

template <typename... Contracts>
class BindingBuilder;

// A dependency-injection container: bindings by contract type, resolved with constructor
// injection. A child container (a scene's) sees its parent's bindings.
class Container {
public:
    explicit Container(Container* parent = nullptr) : _parent(parent) {}
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    Container* Parent() const { return _parent; }

    // Binds one or more contracts to one implementation; several contracts of one single
    // binding share its object.
    template <typename... Contracts>
    BindingBuilder<Contracts...> Bind();
    // Binds every interface T lists in its `Interfaces` declaration to T.
    template <typename T>
    auto BindInterfacesTo();
    template <typename T>
    auto BindInterfacesAndSelfTo();

    template <typename T>
    std::shared_ptr<T> Resolve();
    // Null when nothing is bound to T; other errors still throw.
    template <typename T>
    std::shared_ptr<T> TryResolve();
    // Every object bound to T, this container's first, then the parent's.
    template <typename T>
    std::vector<std::shared_ptr<T>> ResolveAll();
    template <typename T>
    bool HasBinding() const {
        return Find(typeid(T), true) != nullptr;
    }

    // Builds a T with its constructor's parameters resolved, without binding it.
    template <typename T>
    std::shared_ptr<T> Instantiate();

    // Builds the non-lazy bindings in declaration order, then collects the tickables and ticks
    // them once per frame from then on.
    void Start();
    bool Started() const { return _started; }
    void Tick();
    std::size_t TickableCount() const { return _tickables.size(); }

private:
    template <typename... Contracts>
    friend class BindingBuilder;

    struct Match {
        Binding* Owner;
        std::size_t ContractIndex;
        Container* Holder;
    };

    Binding& Add(std::vector<std::type_index> contracts, std::vector<std::string> names);
    const Match* Find(std::type_index type, bool withParents) const;
    std::vector<Match> FindAll(std::type_index type) const;
    std::shared_ptr<void> Provide(const Match& match, const std::string& requested);
    std::shared_ptr<void> ResolveErased(std::type_index type, const std::string& name, bool required);

    template <typename T, typename... P>
    std::shared_ptr<T> Construct(Inject<P...>) {
        // Braced initialisation resolves the parameters in declaration order.
        std::tuple<typename Detail::Arg<P>::Held...> held{Resolve<Detail::Resolved<P>>()...};
        return std::apply([](const auto&... h) { return std::make_shared<T>(Detail::Arg<P>::Pass(h)...); }, held);
    }

    Container* _parent;
    std::vector<std::unique_ptr<Binding>> _bindings;
    std::multimap<std::type_index, Match> _index;
    std::vector<std::shared_ptr<void>> _kept; // non-lazy objects of transient bindings
    std::vector<std::shared_ptr<ITickable>> _tickables;
    std::uint64_t _tickSystem = 0;
    bool* _endedDuringTick = nullptr; // set while Tick walks the list
    bool _started = false;
};

// Completes a binding declared by Container::Bind: the implementation, the scope, non-lazy.
template <typename... Contracts>
class BindingBuilder {
public:
    BindingBuilder(Container& container, Binding& binding) : _container(container), _binding(binding) {
        using First = std::tuple_element_t<0, std::tuple<Contracts...>>;
        if constexpr (!std::is_abstract_v<First> && (Detail::DeclaresInject<First> || std::is_default_constructible_v<First>)) {
            To<First>();
        }
    }

    // Built by the container with constructor injection.
    template <typename TImpl>
    BindingBuilder& To() {
        Provide<TImpl>([](Container& c) { return c.Instantiate<TImpl>(); });
        return *this;
    }
    // Built by a function; it receives the container that holds the binding.
    template <typename Fn>
    BindingBuilder& FromMethod(Fn method) {
        if constexpr (std::is_invocable_v<Fn, Container&>) {
            using Made = typename std::invoke_result_t<Fn, Container&>::element_type;
            Provide<Made>([method](Container& c) { return method(c); });
        } else {
            using Made = typename std::invoke_result_t<Fn>::element_type;
            Provide<Made>([method](Container&) { return method(); });
        }
        return *this;
    }
    // Built by a factory class (itself built with injection) whose Create() gives the object.
    template <typename TFactory>
    BindingBuilder& FromFactory() {
        using Made = typename decltype(std::declval<TFactory&>().Create())::element_type;
        Provide<Made>([](Container& c) { return c.Instantiate<TFactory>()->Create(); });
        return *this;
    }
    // An object made elsewhere; always single.
    template <typename TImpl>
    BindingBuilder& FromInstance(std::shared_ptr<TImpl> instance) {
        Provide<TImpl>([instance](Container&) { return instance; });
        return AsSingle();
    }

    BindingBuilder& AsSingle() {
        _binding.Lifetime = Scope::Single;
        return *this;
    }
    BindingBuilder& AsTransient() {
        _binding.Lifetime = Scope::Transient;
        return *this;
    }
    // Built as soon as the container starts.
    BindingBuilder& NonLazy() {
        _binding.NonLazy = true;
        return *this;
    }

private:
    template <typename TImpl, typename Make>
    void Provide(Make make) {
        static_assert((std::is_base_of_v<Contracts, TImpl> && ...), "the implementation must derive from every contract it is bound to");
        _binding.ConcreteName = TypeName<TImpl>();
        _binding.Create = [make](Container& c) -> std::shared_ptr<void> { return std::static_pointer_cast<void>(std::shared_ptr<TImpl>(make(c))); };
        _binding.Casts = {[](const std::shared_ptr<void>& p) -> std::shared_ptr<void> {
            return std::shared_ptr<Contracts>(std::static_pointer_cast<TImpl>(p));
        }...};
    }

    Container& _container;
    Binding& _binding;
};

template <typename... Contracts>
BindingBuilder<Contracts...> Container::Bind() {
    static_assert(sizeof...(Contracts) > 0, "Bind needs at least one contract");
    Binding& binding = Add({std::type_index(typeid(Contracts))...}, {TypeName<Contracts>()...});
    return BindingBuilder<Contracts...>(*this, binding);
}

namespace Detail {
template <typename T, typename... Is>
auto BindAll(Container& c, Interfaces<Is...>) {
    return c.Bind<Is...>().template To<T>();
}
template <typename T, typename... Is>
auto BindAllAndSelf(Container& c, Interfaces<Is...>) {
    return c.Bind<T, Is...>().template To<T>();
}
} // namespace Detail

template <typename T>
auto Container::BindInterfacesTo() {
    static_assert(Detail::DeclaresInterfaces<T>, "BindInterfacesTo<T> needs `using Interfaces = Engine::DI::Interfaces<...>` in T");
    return Detail::BindAll<T>(*this, typename T::Interfaces{});
}

template <typename T>
auto Container::BindInterfacesAndSelfTo() {
    if constexpr (Detail::DeclaresInterfaces<T>) {
        return Detail::BindAllAndSelf<T>(*this, typename T::Interfaces{});
    } else {
        return Bind<T>().template To<T>();
    }
}

template <typename T>
std::shared_ptr<T> Container::Resolve() {
    return std::static_pointer_cast<T>(ResolveErased(typeid(T), TypeName<T>(), true));
}

template <typename T>
std::shared_ptr<T> Container::TryResolve() {
    return std::static_pointer_cast<T>(ResolveErased(typeid(T), TypeName<T>(), false));
}

template <typename T>
std::vector<std::shared_ptr<T>> Container::ResolveAll() {
    std::vector<std::shared_ptr<T>> result;
    const std::string name = TypeName<T>();
    for (const Match& match : FindAll(typeid(T))) result.push_back(std::static_pointer_cast<T>(match.Holder->Provide(match, name)));
    return result;
}

template <typename T>
std::shared_ptr<T> Container::Instantiate() {
    static_assert(!std::is_abstract_v<T>, "an abstract class cannot be instantiated; bind it To<Implementation>()");
    if constexpr (Detail::DeclaresInject<T>) {
        return Construct<T>(typename T::Inject{});
    } else {
        static_assert(std::is_default_constructible_v<T>,
                      "a class with constructor parameters declares them: using Inject = Engine::DI::Inject<...>");
        return std::make_shared<T>();
    }
}

} // namespace Engine::DI
