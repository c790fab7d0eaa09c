/*
 * Keeps the one in-memory purchases record, lends it out by reference and moves it to and from
 * XML.
 */
#pragma once

#include "core/persistence/MonetizationStates.h"

#include <pugixml.hpp>

namespace Quarvel::Core::State {

// Holds the saved purchases record.
class PurchasesStateProvider {
public:
    PurchasesState& State() { return _state; }
    const PurchasesState& State() const { return _state; }
    // Parsing starts from a default record, so no earlier value is merged in.
    void Load(const pugi::xml_node& node) { _state = PurchasesState().Load(node); }
    void Save(pugi::xml_node& element) const { _state.Save(element); }

private:
    PurchasesState _state;
};

} // namespace Quarvel::Core::State
