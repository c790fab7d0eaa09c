#pragma once

#include "engine/Component.h"
#include "ui/widgets/IFlyingResourceTarget.h"

#include <memory>

namespace Engine {
namespace Motion {
class Animator;
}
namespace UI {
class Text;
}
} // namespace Engine

namespace Quarvel::Events {
struct BalanceChange;
}

namespace Quarvel::UI {

// A currency counter. While icons fly, the balance is credited already and the counter holds
// the amount back (RetainedBalance below 0), letting each share arrive as its icon lands.
class BalanceWidget : public Engine::Component, public IFlyingResourceTarget {
public:
    static constexpr const char* LandTrigger = "Land";

    std::shared_ptr<Engine::UI::Text> balanceText;

    int RetainedBalance() const { return retainedBalance; }
    void Retain(int amount) override;
    // A positive share plays the landing animation, when there is one.
    void Release(int amount) override;
    void ClearRetained();
    Engine::Vector3 Position() const override;
    virtual int ActualBalance() const = 0;
    // What the counter shows: never below 0.
    int Shown() const;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateBalance();

private:
    void OnBalanceChange(const Events::BalanceChange& event);

    int retainedBalance = 0;
    int prevValue = -1;
    std::shared_ptr<Engine::Motion::Animator> landing;
};

class BalanceCoinsWidget final : public BalanceWidget {
public:
    int ActualBalance() const override;
};

// The crystal counter, with its plus button (shown while crystals can be bought).
class BalanceCrystalWidget final : public BalanceWidget {
public:
    std::shared_ptr<Engine::GameObject> plusGo;

    int ActualBalance() const override;
    // The shop and offer windows set it on their own counter.
    void SetIgnoreBtnClick(bool ignore);
    bool IgnoreBtnClick() const { return ignoreBtnClick; }

protected:
    void Start() override;

private:
    bool ignoreBtnClick = false;
};

} // namespace Quarvel::UI
