#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Quarvel::Core::State {
class Upgrade;
}

namespace Quarvel::Game {

class UpgradeShop;

// The owner of the saved upgrade records (the upgrades controller, "upgrades").
class IUpgradeRecords {
public:
    virtual ~IUpgradeRecords() = default;
    // The record of an upgrade id, made when missing and the shop has the item; else null.
    virtual std::shared_ptr<Core::State::Upgrade> GetUpgradeData(const std::string& id) = 0;
    // Writes the state after a change of a record.
    virtual void Save() = 0;
};

// Where the upgrade shop and the upgrade values find their neighbours. Records() is the one place
// where the upgrades controller takes over once it exists; until then a test installs its own.
// Installed objects are dropped when the application shuts down.
struct UpgradeSeams {
    // An installed shop; else the shop of the scene's city configuration; else the shipped
    // "Configs/UpgradeShop" (null when there is none).
    static std::shared_ptr<UpgradeShop> CityShop();
    // Null while no owner of the records exists: every upgrade then counts as not owned.
    static IUpgradeRecords* Records();
    // The progress of the level services (0 without one).
    static std::int32_t CurrentLevelIndex();

    static void SetCityShop(std::shared_ptr<UpgradeShop> shop);
    static void SetRecords(std::shared_ptr<IUpgradeRecords> records);
};

} // namespace Quarvel::Game
