#include "core/components/SiblingOrderer.h"

#include "engine/GameObject.h"

#include <algorithm>

namespace Quarvel::Utils {

void SiblingOrderer::OrderSiblings() {
    std::vector<std::shared_ptr<ISiblingOrder>> entries;
    for (auto& weak : Siblings) {
        auto entry = weak.lock();
        if (entry && Engine::IsAlive(entry->SiblingTransform())) entries.push_back(entry);
    }
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a->Order() < b->Order(); });
    for (std::size_t k = 0; k < entries.size(); ++k) entries[k]->SiblingTransform()->SetSiblingIndex(static_cast<int>(k));
}

Engine::GameObject* ConfiguredSiblingOrder::SiblingTransform() const { return IsDestroyed() ? nullptr : GetGameObject(); }

void ConfiguredSiblingOrder::Awake() {
    Engine::GameObject* object = GetGameObject();
    if (object && object->Parent()) siblingOrderer = object->Parent()->GetComponent<SiblingOrderer>();
}

void ConfiguredSiblingOrder::OnEnable() {
    auto orderer = siblingOrderer.lock();
    if (!orderer) return;
    orderer->Siblings.push_back(std::dynamic_pointer_cast<ISiblingOrder>(shared_from_this()));
    UpdatePriority();
}

void ConfiguredSiblingOrder::OnDisable() {
    auto orderer = siblingOrderer.lock();
    if (!orderer) return;
    std::erase_if(orderer->Siblings, [this](const std::weak_ptr<ISiblingOrder>& s) {
        auto locked = s.lock();
        return !locked || locked.get() == static_cast<ISiblingOrder*>(this);
    });
}

void ConfiguredSiblingOrder::UpdatePriority() {
    if (auto orderer = siblingOrderer.lock()) orderer->OrderSiblings();
}

} // namespace Quarvel::Utils
