/*
 * Keeps the current region layout in one process-wide slot: Set hands over shared ownership, and
 * Current lends a raw pointer that is null while the slot is empty.
 */
#include "meta/RegionsLayout.h"

#include "meta/ResettableSlot.h"

namespace Quarvel::State::Common {

using Core::State::ResettableSlot;

void RegionsLayout::Set(std::shared_ptr<const IRegionsLayout> layout) { ResettableSlot<const IRegionsLayout>::Set(std::move(layout)); }

const IRegionsLayout* RegionsLayout::Current() { return ResettableSlot<const IRegionsLayout>::Get(); }

} // namespace Quarvel::State::Common
