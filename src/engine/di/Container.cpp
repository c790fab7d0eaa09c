/*
 * Turns requests for a type into objects. A type is looked up in a container's index and then in
 * its parents, and the match goes to Provide on the container that holds it, which returns the
 * stored single instance or runs the creator. Creators resolve their own parameters along the same
 * path, so Provide nests, and one static chain shared by the containers exposes cycles. Start
 * builds the non-lazy bindings, then collects the tickables and registers Tick with the
 * application; the destructor undoes that registration before it releases objects.
 */
#include "engine/di/Container.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/ScopeExit.h"

#include <algorithm>
#include <utility>

namespace Engine::DI {

namespace {

// The bindings being built right now, across every container, innermost last; a binding met
// again is a cycle.
struct Pending {
    const Binding* Owner;
    std::string Requested;
};
std::vector<Pending>& ResolvingChain() {
    static std::vector<Pending> chain;
    return chain;
}

// If A needs B and B needs A, the chain holds A, B and the second request for A matches index 0,
// giving "A -> B -> A". Entries before from only led to the cycle and are left out.
std::string DescribeCycle(const std::vector<Pending>& chain, std::size_t from, const std::string& requested) {
    std::string text;
    for (std::size_t i = from; i < chain.size(); ++i) text += chain[i].Requested + " -> ";
    return text + requested;
}

// Pops in its destructor, so a creator that throws does not leave its binding in the chain, where
// the next request would take it for a cycle.
class ChainEntry {
public:
    ChainEntry(const Binding* owner, const std::string& requested) { ResolvingChain().push_back({owner, requested}); }
    ~ChainEntry() { ResolvingChain().pop_back(); }
    ChainEntry(const ChainEntry&) = delete;
    ChainEntry& operator=(const ChainEntry&) = delete;
};

} // namespace

Container::~Container() {
    // The flag lives on the stack of a running Tick, so that walk can still read it after this
    // object is gone.
    if (_endedDuringTick) *_endedDuringTick = true;
    // The id stays 0 when Start found no tickables. The registered callback captures this, so it
    // must go before the members do.
    if (_tickSystem != 0 && Application::Exists()) Application::Instance().RemoveSystem(_tickSystem);
    // These lists share ownership with the bindings' instances; emptied first, they cannot keep an
    // object alive past its turn in the ordered release below.
    _tickables.clear();
    _kept.clear();
    // Later bindings may depend on earlier ones: release in reverse declaration order.
    for (auto it = _bindings.rbegin(); it != _bindings.rend(); ++it) (*it)->Instance.reset();
}

Binding& Container::Add(std::vector<std::type_index> contracts, std::vector<std::string> names) {
    auto binding = std::make_unique<Binding>();
    binding->Contracts = std::move(contracts);
    binding->ContractNames = std::move(names);
    Binding& added = *binding;
    // The index keeps a raw pointer to the binding, which stays valid as _bindings grows because
    // each binding has its own heap allocation. The position i also selects the matching entry in
    // Casts.
    for (std::size_t i = 0; i < added.Contracts.size(); ++i) _index.emplace(added.Contracts[i], Match{&added, i, this});
    _bindings.push_back(std::move(binding));
    return added;
}

const Container::Match* Container::Find(std::type_index type, bool withParents) const {
    for (const Container* c = this; c; c = withParents ? c->_parent : nullptr) {
        auto it = c->_index.find(type);
        if (it != c->_index.end()) return &it->second;
    }
    return nullptr;
}

std::vector<Container::Match> Container::FindAll(std::type_index type) const {
    std::vector<Match> result;
    for (const Container* c = this; c; c = c->_parent) {
        auto [first, last] = c->_index.equal_range(type);
        std::vector<Match> own;
        for (auto it = first; it != last; ++it) own.push_back(it->second);
        // Declaration order within one container.
        std::sort(own.begin(), own.end(), [&](const Match& a, const Match& b) {
            auto pos = [&](const Binding* binding) {
                return std::find_if(c->_bindings.begin(), c->_bindings.end(), [&](const auto& p) { return p.get() == binding; });
            };
            return pos(a.Owner) < pos(b.Owner);
        });
        result.insert(result.end(), own.begin(), own.end());
    }
    return result;
}

std::shared_ptr<void> Container::ResolveErased(std::type_index type, const std::string& name, bool required) {
    const Match* match = nullptr;
    // The nearest container with a binding wins, and ambiguity is judged within that container
    // alone: one binding in the child hides two in the parent.
    for (Container* c = this; c && !match; c = c->_parent) {
        auto [first, last] = c->_index.equal_range(type);
        if (first == last) continue;
        if (std::next(first) != last) throw ResolveError("Container.Resolve() more than one binding for " + name);
        match = &first->second;
    }
    if (!match) {
        if (!required) return nullptr;
        throw ResolveError("Container.Resolve() no binding for " + name);
    }
    // The holder provides, not the container that was asked, so an object bound in the parent gets
    // its injected parameters from the parent and not from a child that may end sooner.
    return match->Holder->Provide(*match, name);
}

std::shared_ptr<void> Container::Provide(const Match& match, const std::string& requested) {
    Binding& binding = *match.Owner;
    // Callers cast the result from void straight to the contract type, so the pointer must already
    // be the contract's. With multiple inheritance that address can differ from the concrete
    // object's, hence the cast chosen by contract.
    if (binding.Lifetime == Scope::Single && binding.Instance) return binding.Casts[match.ContractIndex](binding.Instance);
    if (!binding.Create) throw ResolveError("Container.Resolve() the binding of " + requested + " has no implementation");

    auto& chain = ResolvingChain();
    for (std::size_t i = 0; i < chain.size(); ++i) {
        if (chain[i].Owner == &binding) throw ResolveError("Container.Resolve() circular dependency: " + DescribeCycle(chain, i, requested));
    }
    std::shared_ptr<void> made;
    {
        ChainEntry entry(&binding, requested);
        try {
            made = binding.Create(*this);
        } catch (const ResolveError&) {
            // A nested failure already names its types; passing it on unchanged avoids wrapping
            // the message again at every level.
            throw;
        } catch (const std::exception& e) {
            throw ResolveError("Container.Resolve() building " + binding.ConcreteName + " for " + requested + " failed: " + e.what());
        }
    }
    // Injection by reference dereferences the pointer it gets, so a creator's null result has to
    // stop here.
    if (!made) throw ResolveError("Container.Resolve() the binding of " + requested + " made no object");
    // Stored only after success: a failed build leaves the instance empty, and the next request
    // runs the creator again.
    if (binding.Lifetime == Scope::Single) binding.Instance = made;
    return binding.Casts[match.ContractIndex](made);
}

void Container::Start() {
    if (_started) return;
    // Set before anything is built, so a creator that calls Start again returns at once.
    _started = true;
    for (auto& binding : _bindings) {
        if (!binding->NonLazy) continue;
        const Match match{binding.get(), 0, this};
        auto made = Provide(match, binding->ContractNames.front());
        // A single object is held by its binding; a transient one would be destroyed at the end of
        // this iteration.
        if (binding->Lifetime == Scope::Transient) _kept.push_back(std::move(made));
    }
    // Only this container's own tickables: a parent ticks its own.
    for (const Match& match : FindAll(typeid(ITickable))) {
        if (match.Holder == this) _tickables.push_back(std::static_pointer_cast<ITickable>(Provide(match, TypeName<ITickable>())));
    }
    if (!_tickables.empty()) _tickSystem = Application::Instance().AddSystem(FramePhase::Tickables, [this] { Tick(); });
}

void Container::Tick() {
    // A tick may end this container (a scene unloaded from inside it): the walk stops there. No
    // copy of the list, so a steady frame allocates nothing.
    bool ended = false;
    // Ticks can nest, so the flag of the surrounding walk is remembered while the member points to
    // this one.
    bool* const outer = std::exchange(_endedDuringTick, &ended);
    // However the walk ends (a tick may throw what is no std::exception), the mark goes back
    // to the walk around this one, which must stop too when the container went.
    ScopeExit restore([this, outer, &ended] {
        // Once ended is set the container no longer exists, so only the outer walk's stack flag
        // may be written, not the member.
        if (!ended) {
            _endedDuringTick = outer;
        } else if (outer) {
            *outer = true;
        }
    });
    for (std::size_t i = 0; i < _tickables.size(); ++i) {
        const std::shared_ptr<ITickable> tickable = _tickables[i]; // alive through its own tick
        try {
            tickable->Tick();
        } catch (const std::exception& e) {
            // One failing tickable is logged and the rest still get their tick.
            Log::Error("Container.Tick() Error: {}", e.what());
        }
        // Must come before the loop condition, which would read _tickables of a destroyed
        // container.
        if (ended) return;
    }
}

} // namespace Engine::DI
