#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

namespace Engine {

class Object;

// A callback bound to a target and one of its operations. Two delegates are equal when they
// have the same target and the same operation, so a callback made anew from the same object
// and method unsubscribes the first one. A delegate made from a callable object is equal only
// to its own copies.
template <typename Sig>
class Delegate;

template <typename R, typename... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;
    // A delegate that calls through its thunk points its call at itself: copies re-point.
    Delegate(const Delegate& other) { Assign(other, other._keepAlive); }
    Delegate(Delegate&& other) noexcept { Assign(other, std::move(other._keepAlive)); }
    Delegate& operator=(const Delegate& other) {
        if (this != &other) Assign(other, other._keepAlive);
        return *this;
    }
    Delegate& operator=(Delegate&& other) noexcept {
        if (this != &other) Assign(other, std::move(other._keepAlive));
        return *this;
    }
    ~Delegate() = default;

    template <typename C>
    Delegate(C* target, R (C::*method)(Args...)) {
        Bind(target, method);
    }
    template <typename C>
    Delegate(const C* target, R (C::*method)(Args...) const) {
        Bind(target, method);
    }
    template <typename C>
    Delegate(const std::shared_ptr<C>& target, R (C::*method)(Args...)) : Delegate(target.get(), method) {
        _keepAlive = target;
    }

    Delegate(R (*function)(Args...)) { // NOLINT(google-explicit-constructor): plain functions convert freely
        _target = nullptr;
        StoreMethod(function);
        _thunk = [](const Delegate& self, Args... args) -> R {
            R (*f)(Args...);
            std::memcpy(&f, self._method.data(), sizeof(f));
            return f(std::forward<Args>(args)...);
        };
        CallThroughThunk();
    }

    template <typename F>
    static Delegate FromCallable(F callable) {
        Delegate d;
        auto holder = std::make_shared<CallableHolder>(CallableHolder{std::move(callable)});
        d.Bind(static_cast<const CallableHolder*>(holder.get()), &CallableHolder::Invoke);
        d._keepAlive = holder;
        return d;
    }

    // One indirect call, with no test: every bound delegate has a direct entry.
    R operator()(Args... args) const { return _direct(_self, std::forward<Args>(args)...); }

    explicit operator bool() const { return _thunk != nullptr; }
    const void* Target() const { return _target; }

    friend bool operator==(const Delegate& a, const Delegate& b) { return a._target == b._target && a._thunk == b._thunk && a._method == b._method; }

private:
    using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;

    // A method that is not virtual is, under the x86-64 Itanium C++ ABI, a plain function that
    // takes the adjusted object first: the delegate keeps that function and object, so a call is
    // one indirect call instead of a thunk that then calls through the member pointer. Other
    // methods, plain functions and other compilers take the thunk, which also stays the
    // delegate's identity. (Clang's function sanitizer would reject the direct call.)
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
    static constexpr bool DirectCalls = true;
#else
    static constexpr bool DirectCalls = false;
#endif
    using DirectFunction = R (*)(void*, Args...);

    // The direct entry of a delegate that has no direct method: `self` is the delegate.
    static R ThunkEntry(void* self, Args... args) {
        const auto& delegate = *static_cast<const Delegate*>(self);
        return delegate._thunk(delegate, std::forward<Args>(args)...);
    }
    void CallThroughThunk() {
        if (_direct == nullptr) {
            _direct = &ThunkEntry;
            _self = this;
        }
    }

    template <typename Keep>
    void Assign(const Delegate& other, Keep&& keepAlive) {
        _target = other._target;
        _method = other._method;
        _thunk = other._thunk;
        _direct = other._direct;
        _self = _direct == &ThunkEntry ? this : other._self;
        _keepAlive = std::forward<Keep>(keepAlive);
    }

    template <typename M>
    void ResolveDirect(const void* target, M method) {
        if constexpr (DirectCalls && sizeof(M) == 2 * sizeof(void*)) {
            struct Parts {
                std::uintptr_t Function;
                std::ptrdiff_t Adjustment;
            } parts;
            static_assert(sizeof(Parts) == sizeof(M));
            std::memcpy(&parts, &method, sizeof(parts));
            if (target && (parts.Function & 1u) == 0 && parts.Function != 0) {
                _direct = reinterpret_cast<DirectFunction>(parts.Function);
                _self = const_cast<char*>(static_cast<const char*>(target)) + parts.Adjustment;
            }
        }
    }

    struct CallableHolder {
        std::function<R(Args...)> Function;
        R Invoke(Args... args) const { return Function(std::forward<Args>(args)...); }
    };

    template <typename M>
    void StoreMethod(M method) {
        static_assert(sizeof(M) <= sizeof(MethodBytes), "operation identity does not fit");
        std::memcpy(_method.data(), &method, sizeof(M));
    }

    template <typename C, typename M>
    void Bind(C* target, M method) {
        _target = target;
        StoreMethod(method);
        ResolveDirect(target, method);
        if constexpr (std::is_base_of_v<Object, std::remove_const_t<C>>) {
            // Scene objects stay valid memory while a subscription refers to them.
            if (target) _keepAlive = std::const_pointer_cast<const Object>(target->weak_from_this().lock());
        }
        _thunk = [](const Delegate& self, Args... args) -> R {
            M m;
            std::memcpy(&m, self._method.data(), sizeof(M));
            auto* object = static_cast<C*>(const_cast<void*>(self._target));
            return (object->*m)(std::forward<Args>(args)...);
        };
        CallThroughThunk();
    }

    const void* _target = nullptr;
    MethodBytes _method{};
    R (*_thunk)(const Delegate&, Args...) = nullptr;
    DirectFunction _direct = nullptr;
    void* _self = nullptr;
    std::shared_ptr<const void> _keepAlive;
};

} // namespace Engine
