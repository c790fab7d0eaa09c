#pragma once

#include "game/clients/IClient.h"
#include "game/couriers/CourierTarget.h"

#include <memory>

namespace Engine {
class Object;
}

namespace Quarvel::Game {

// A client as a queued task holds it: the client may leave the map while the trip waits. A
// client that is gone reads as over, taking and giving nothing, so the penalties and the sweep
// still apply. Its courier target is taken when the trip is queued.
class ClientRef {
public:
    explicit ClientRef(IClient& client);

    // Null once the client is gone.
    IClient* Get() const;
    bool Refers(const IClient& client) const { return _raw == &client; }
    bool IsOver() const;
    bool CanReceiveFoods() const;
    bool CanGiveDishes() const;
    const std::shared_ptr<ICourierTarget>& Target() const { return _target; }

private:
    IClient* _raw;
    std::weak_ptr<IClient> _weak;
    bool _tracked = false;
    std::shared_ptr<ICourierTarget> _target;
};

// A station as a queued task holds it: a station whose object was destroyed reads as gone.
template <typename T>
class StationRef {
public:
    explicit StationRef(T& station);

    T* Get() const {
        if (_tracked && (_weak.expired() || IsDestroyed())) return nullptr;
        return _raw;
    }
    bool Refers(const void* station) const { return static_cast<const void*>(_raw) == station; }

private:
    bool IsDestroyed() const;
    T* _raw;
    std::weak_ptr<Engine::Object> _weak;
    bool _tracked = false;
};

} // namespace Quarvel::Game

#include "engine/Component.h"

namespace Quarvel::Game {

template <typename T>
StationRef<T>::StationRef(T& station) : _raw(&station) {
    if (auto* object = dynamic_cast<Engine::Object*>(&station)) {
        _weak = object->weak_from_this();
        _tracked = !_weak.expired();
    }
}

template <typename T>
bool StationRef<T>::IsDestroyed() const {
    const auto object = _weak.lock();
    return !object || object->IsDestroyed();
}

} // namespace Quarvel::Game
