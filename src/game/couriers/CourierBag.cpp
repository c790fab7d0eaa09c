/*
 * Stores the food courier's items in a fixed number of slots, where a null pointer is an empty
 * slot, and mirrors each change to the slot views. Add and RemoveAt update the view first and then
 * raise FoodsChanged, so listeners see the finished state.
 */
#include "game/couriers/CourierBag.h"

#include "core/utils/Exceptions.h"
#include "engine/Log.h"
#include "game/orders/OrdersController.h"

#include <algorithm>

namespace Quarvel::Game {

void CourierBag::Start(int configuredSlots) {
    const int views = static_cast<int>(slots.size());
    // With 3 views, a configured 5 becomes 3 and a 0 becomes 1; with no views, 5 stays 5.
    const int count = views > 0 ? std::clamp(configuredSlots, 1, views) : std::max(configuredSlots, 1);
    if (count != configuredSlots) Engine::Log::Error("{0} invalid slotsCount = {1}. Will use {2}", "CourierBag", configuredSlots, count);
    items.assign(static_cast<std::size_t>(count), nullptr);
    for (int i = 0; i < views; ++i)
        if (slots[static_cast<std::size_t>(i)]) slots[static_cast<std::size_t>(i)]->SetActive(i < count);
}

// NONE searches for an empty slot, any other food for the first slot holding it. The result is -1
// when nothing matches.
int CourierBag::FindIndex(FoodType food) const {
    for (std::size_t i = 0; i < items.size(); ++i) {
        const bool match = food == FoodType::NONE ? items[i] == nullptr : (items[i] && items[i]->Food == food);
        if (match) return static_cast<int>(i);
    }
    return -1;
}

int CourierBag::CountItems(FoodType food) const {
    return static_cast<int>(std::count_if(
        items.begin(), items.end(), [food](const auto& item) { return food == FoodType::NONE ? item == nullptr : (item && item->Food == food); }));
}

void CourierBag::Add(std::shared_ptr<BagItem> item) {
    if (!item) throw Core::Utils::ArgumentNullException("item");
    const int index = GetEmptySlot();
    if (index < 0) throw Core::Utils::InvalidOperationException("CourierBag.Add: the bag is full");
    const auto slot = static_cast<std::size_t>(index);
    items[slot] = std::move(item);
    if (slot < slots.size() && slots[slot]) slots[slot]->Show(items[slot]->Food);
    _foodsChanged.Invoke(*this);
}

bool CourierBag::RemoveAt(int index) {
    // RemoveItem passes on the -1 of a failed search, so this check turns a missing food into a
    // plain false.
    if (index < 0 || index >= static_cast<int>(items.size())) return false;
    const auto slot = static_cast<std::size_t>(index);
    if (!items[slot]) return false;
    // Read before the slot is emptied, since the view needs the food to hide.
    const FoodType food = items[slot]->Food;
    if (slot < slots.size() && slots[slot]) slots[slot]->Hide(food);
    items[slot] = nullptr;
    _foodsChanged.Invoke(*this);
    return true;
}

void CourierBag::ShowFailFxAll() {
    for (const auto& slot : slots)
        if (slot) slot->ShowFailFx();
}

void CourierBag::OnClickSlot(int index) {
    if (index < 0 || index >= static_cast<int>(items.size())) return;
    const auto slot = static_cast<std::size_t>(index);
    if (!items[slot]) return;
    if (!items[slot]->CanThrow()) {
        if (tooltip) tooltip();
    } else if (RemoveAt(index)) {
        if (auto* orders = OrdersController::Instance()) orders->CancelFood();
    }
    // Runs for refused dishes and for a food just thrown out, but not for a slot that was empty
    // when tapped.
    if (slot < slots.size() && slots[slot]) slots[slot]->ShowFailFx();
}

} // namespace Quarvel::Game
