#pragma once

#include <memory>
#include <string>

namespace Engine {
class GameObject;
namespace UI {
class Text;
}
} // namespace Engine

namespace Quarvel::Utils {

// The one way game code puts a localized text on a label.
struct LocaleUtils {
    // Localizes the label with the term and, when `parameters` is another object, with the
    // localization parameters held there. Returns the label's text as it now stands, or "-"
    // (changing nothing) when the term is empty or there is no label.
    static std::string SetLocale(Engine::UI::Text* label, const std::string& term, Engine::GameObject* parameters = nullptr);
    static std::string SetLocale(const std::shared_ptr<Engine::UI::Text>& label, const std::string& term, Engine::GameObject* parameters = nullptr) {
        return SetLocale(label.get(), term, parameters);
    }
};

} // namespace Quarvel::Utils
