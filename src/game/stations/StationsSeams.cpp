#include "game/stations/StationsSeams.h"

#include "game/upgrades/SeamSlot.h"

namespace Quarvel::Game {

const IStationsLevel* StationsSeams::Level() { return SeamSlot<IStationsLevel>::Get(); }
const IStationsOrders* StationsSeams::Orders() { return SeamSlot<IStationsOrders>::Get(); }
IStationsCouriers* StationsSeams::Couriers() { return SeamSlot<IStationsCouriers>::Get(); }
const IStationsBoosters* StationsSeams::Boosters() { return SeamSlot<IStationsBoosters>::Get(); }
IStationsScore* StationsSeams::Score() { return SeamSlot<IStationsScore>::Get(); }

void StationsSeams::SetLevel(std::shared_ptr<IStationsLevel> level) { SeamSlot<IStationsLevel>::Set(std::move(level)); }
void StationsSeams::SetOrders(std::shared_ptr<IStationsOrders> orders) { SeamSlot<IStationsOrders>::Set(std::move(orders)); }
void StationsSeams::SetCouriers(std::shared_ptr<IStationsCouriers> couriers) { SeamSlot<IStationsCouriers>::Set(std::move(couriers)); }
void StationsSeams::SetBoosters(std::shared_ptr<IStationsBoosters> boosters) { SeamSlot<IStationsBoosters>::Set(std::move(boosters)); }
void StationsSeams::SetScore(std::shared_ptr<IStationsScore> score) { SeamSlot<IStationsScore>::Set(std::move(score)); }

} // namespace Quarvel::Game
