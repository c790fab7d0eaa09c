#pragma once

#include "game/couriers/ICourierBag.h"

#include <functional>
#include <memory>
#include <vector>

namespace Quarvel::Game {

// The screen view of one bag slot.
class ICourierBagSlotView {
public:
    virtual ~ICourierBagSlotView() = default;
    virtual void SetActive(bool active) = 0;
    virtual void Show(FoodType food) = 0;
    virtual void Hide(FoodType food) = 0;
    virtual void ShowFailFx() = 0;
};

// The food courier's bag. Its slot count is the definitions' count clamped to the slot views
// there are (at least one); with no views it is the definitions' count, at least one.
class CourierBag final : public ICourierBag {
public:
    // The slot views, in order; null entries are allowed (headless bags).
    std::vector<std::shared_ptr<ICourierBagSlotView>> slots;
    // Opens the bag's tooltip (a tap on dishes, which cannot be thrown away).
    std::function<void()> tooltip;

    // Sizes the bag from the definitions; every earlier item is dropped.
    void Start(int configuredSlots);

    Engine::Signal<ICourierBag&>& FoodsChanged() override { return _foodsChanged; }
    const std::vector<std::shared_ptr<BagItem>>& Items() const override { return items; }
    bool HasEmptySlot() const override { return FindIndex(FoodType::NONE) >= 0; }
    bool HasItem(FoodType food) const override { return FindIndex(food) >= 0; }
    int CountItems(FoodType food) const override;
    void Add(std::shared_ptr<BagItem> item) override;
    bool RemoveAt(int index) override;
    bool RemoveItem(FoodType food) override { return RemoveAt(FindIndex(food)); }

    int FindIndex(FoodType food) const;
    int GetEmptySlot() const { return FindIndex(FoodType::NONE); }
    void ShowFailFxAll();
    // The player taps a slot: foods are thrown away (a cancelled food), dishes open the tooltip.
    void OnClickSlot(int index);

private:
    std::vector<std::shared_ptr<BagItem>> items;
    Engine::Signal<ICourierBag&> _foodsChanged;
};

} // namespace Quarvel::Game
