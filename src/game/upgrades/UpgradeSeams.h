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

// The player's progress as the upgrades read it.
class ILevelProgress {
public:
    virtual ~ILevelProgress() = default;
    virtual std::int32_t GetCurrentLevelIndex() const = 0;
};

// Where the upgrade shop and the upgrade values find their neighbours. Each accessor is the one
// place where the city configuration, the upgrades controller and the progress controller take
// over once they exist; until then a test installs its own. Installed objects are dropped when
// the application shuts down.
struct UpgradeSeams {
    // The city's shop; without an installed one, the shipped "Configs/UpgradeShop" (null when
    // there is none).
    static std::shared_ptr<UpgradeShop> CityShop();
    // Null while no owner of the records exists: every upgrade then counts as not owned.
    static IUpgradeRecords* Records();
    // Null while no progress exists: the level index then counts as 0.
    static const ILevelProgress* Progress();
    static std::int32_t CurrentLevelIndex();

    static void SetCityShop(std::shared_ptr<UpgradeShop> shop);
    static void SetRecords(std::shared_ptr<IUpgradeRecords> records);
    static void SetProgress(std::shared_ptr<ILevelProgress> progress);
};

} // namespace Quarvel::Game
