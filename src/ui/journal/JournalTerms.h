#pragma once

#include <string>

namespace Quarvel::UI {

// The journal's and the delivery window's terms of an upgrade item.
struct JournalTerms {
    // The object name of the city's upgrade shop asset.
    static std::string ShopName();
    // "CitysUpgrades/<shop>/<item>/"
    static std::string LocalePath(const std::string& item);
    static std::string ItemTerm(const std::string& item, const std::string& what) { return LocalePath(item) + what; }
    static std::string SpecTerm(const std::string& attribute, const std::string& what) { return "Windows/Journal/Specs/" + attribute + "/" + what; }
};

} // namespace Quarvel::UI
