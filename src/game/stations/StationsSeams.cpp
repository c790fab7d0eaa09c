#include "game/stations/StationsSeams.h"

#include "game/upgrades/SeamSlot.h"

namespace Quarvel::Game {

const ILevelOrders* StationsSeams::Level() { return SeamSlot<ILevelOrders>::Get(); }
const IOrdersProgress* StationsSeams::Orders() { return SeamSlot<IOrdersProgress>::Get(); }
ICourierTasks* StationsSeams::Couriers() { return SeamSlot<ICourierTasks>::Get(); }
const IBoosterState* StationsSeams::Boosters() { return SeamSlot<IBoosterState>::Get(); }
ILevelScore* StationsSeams::Score() { return SeamSlot<ILevelScore>::Get(); }

void StationsSeams::SetLevel(std::shared_ptr<ILevelOrders> level) { SeamSlot<ILevelOrders>::Set(std::move(level)); }
void StationsSeams::SetOrders(std::shared_ptr<IOrdersProgress> orders) { SeamSlot<IOrdersProgress>::Set(std::move(orders)); }
void StationsSeams::SetCouriers(std::shared_ptr<ICourierTasks> couriers) { SeamSlot<ICourierTasks>::Set(std::move(couriers)); }
void StationsSeams::SetBoosters(std::shared_ptr<IBoosterState> boosters) { SeamSlot<IBoosterState>::Set(std::move(boosters)); }
void StationsSeams::SetScore(std::shared_ptr<ILevelScore> score) { SeamSlot<ILevelScore>::Set(std::move(score)); }

} // namespace Quarvel::Game
