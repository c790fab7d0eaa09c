#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Engine::UI {

// A label whose text comes from a localization term; the test driver reads the term and its
// parameters through it.
class ILocalizedLabel {
public:
    virtual ~ILocalizedLabel() = default;
    virtual std::string Term() const = 0;
    virtual std::vector<std::pair<std::string, std::string>> Parameters() const = 0;
};

} // namespace Engine::UI
