#pragma once

#include <memory>

namespace Quarvel::Configs {

// The provider of one configuration record. Readers hold the interface, not the asset, so that
// another provider (a spreadsheet import, a test) can stand in.
template <typename T>
class IConfigDataProvider {
public:
    virtual ~IConfigDataProvider() = default;
    virtual std::shared_ptr<T> GetConfigData() = 0;
};

} // namespace Quarvel::Configs
