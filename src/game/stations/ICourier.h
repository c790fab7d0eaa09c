#pragma once

namespace Quarvel::Game {

// A courier of the map as the stations see it: the food courier or the truck.
class ICourier {
public:
    virtual ~ICourier() = default;
};

// The truck that brings cargo to the food stations.
class ICargoCourier : public virtual ICourier {};

} // namespace Quarvel::Game
