#pragma once

#include "meta/BoosterName.h"

#include <functional>
#include <memory>
#include <string>

// What the buy-more window asks of the lives and boosters controllers and of the shop, beyond
// the meta-game gateways: the controllers themselves once both exist, or a stand-in set here.
// Without either the window sells nothing (and takes nothing).
namespace Quarvel::UI {

class IAdditionalGoods {
public:
    virtual ~IAdditionalGoods() = default;
    virtual bool IsMaxLives() const = 0;
    virtual void AddLive() = 0;
    virtual void ActivateBooster(Core::State::BoosterName booster) = 0;
};

class AdditionalGoods {
public:
    static void Set(std::shared_ptr<IAdditionalGoods> goods);
    static IAdditionalGoods* Get();
    // Opens the shop with its source ("boosters", "out_of_lives"); set by the shop window.
    static void SetShopOpener(std::function<void(const std::string& source)> opener);
    static void OpenShop(const std::string& source);
};

} // namespace Quarvel::UI
