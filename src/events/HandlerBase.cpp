#include "events/HandlerBase.h"

#include <algorithm>
#include <utility>

namespace Ostrel::Events {

namespace {
std::vector<std::shared_ptr<HandlerBase>>& RetiredLists() {
    static std::vector<std::shared_ptr<HandlerBase>> lists;
    return lists;
}
} // namespace

void HandlerBase::KeepUntilDelivered(std::shared_ptr<HandlerBase> list) {
    auto& lists = RetiredLists();
    // A delivery left by an exception never released its list.
    std::vector<std::shared_ptr<HandlerBase>> done;
    for (auto& kept : lists)
        if (!kept->InDelivery()) done.push_back(std::move(kept));
    std::erase(lists, nullptr);
    list->Retire();
    lists.push_back(std::move(list));
}

void HandlerBase::ReleaseRetired(const HandlerBase* list) {
    auto& lists = RetiredLists();
    const auto it = std::find_if(lists.begin(), lists.end(), [list](const auto& kept) { return kept.get() == list; });
    if (it == lists.end()) return;
    // Out of the store first: ending the list may end objects whose clean-up uses the bus.
    const std::shared_ptr<HandlerBase> last = std::move(*it);
    lists.erase(it);
}

} // namespace Ostrel::Events
