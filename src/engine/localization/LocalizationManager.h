#pragma once

#include "engine/Signal.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// One language's terms, read from assets/Localization/<Language>.json:
// {"language": "English", "code": "en", "rightToLeft": false, "terms": {"Term": "Text"}}.
struct LanguageTable {
    std::string Name;
    std::string Code;
    bool RightToLeft = false;
    std::map<std::string, std::string, std::less<>> Terms;
};

// Terms per language, the current language, and the notification that every text was
// localized again after a language change. Parameters in texts are written "{[NAME]}".
class LocalizationManager {
public:
    static LocalizationManager& Instance();

    // Reads every table under assets/Localization; the first language (English when present)
    // becomes current. Errors name the file.
    void LoadAll();
    void AddLanguage(LanguageTable table);
    void AddLanguageJson(std::string_view json, std::string_view origin);

    std::vector<std::string> Languages() const;
    const std::string& CurrentLanguage() const { return _current; }
    const std::string& CurrentLanguageCode() const;
    bool IsRightToLeft() const;
    // Switches and notifies; an unknown language changes nothing and returns false.
    bool SetCurrentLanguage(std::string_view language);

    // The current language's text of a term, falling back to the first language's; none
    // when no table has it.
    std::optional<std::string> GetTranslation(std::string_view term) const;
    bool HasTerm(std::string_view term) const;
    // Fills "{[NAME]}" parameters from the given pairs; unknown ones stay as written.
    static std::string ApplyParameters(std::string text, const std::vector<std::pair<std::string, std::string>>& parameters);

    // Runs after a language change, once every label has been asked to localize again.
    Signal<> OnLocalizeEvent;

private:
    const LanguageTable* Table(std::string_view language) const;

    std::vector<LanguageTable> _tables;
    std::string _current;
    bool _loaded = false;
};

} // namespace Engine
