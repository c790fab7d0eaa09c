// Term tables and the texts in them: a language table as assets/Localization holds it ('A'
// first), or one text ('B' first), through the parameters, the rich-text tags and the layout
// that labels use. A bad table must end in the table's ResourceError naming the file; no text
// may crash, hang or trip a sanitizer.
#include "FuzzSupport.h"

#include "engine/localization/LocalizationManager.h"
#include "engine/resources/Resources.h"
#include "engine/text/RichText.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <string>

namespace {

using Engine::LocalizationManager;
using Engine::RichText;

void UseText(const std::string& text) {
    const auto filled = LocalizationManager::ApplyParameters(text, {{"NAME", "Mia"}, {"COUNT", "{[COUNT]}"}, {"", "x"}});
    (void)RichText::PlainText(filled);
    (void)RichText::DecodeUtf8(filled);
    const auto runs = RichText::Parse(filled);
    for (const float width : {0.0f, 120.0f}) {
        const auto layout = RichText::Layout(runs, 24.0f, width);
        // A tap on the middle of each inline sprite finds one (the search is linear, so only sprites).
        for (const auto& character : layout.Characters)
            if (character.Type == Engine::RichRun::Kind::Sprite)
                QuarvelFuzz::Check(layout.SpriteAt((character.BottomLeft + character.TopRight) * 0.5f) >= 0);
        (void)layout.SpriteAt({-1.0f, -1.0f});
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return QuarvelFuzz::InitializeQuietly(); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 1 << 14) return 0;
    const auto [mode, text] = QuarvelFuzz::Select(QuarvelFuzz::Text(data, size), 2);
    if (mode == 1) {
        UseText(std::string(text));
        return 0;
    }
    LocalizationManager localization;
    try {
        localization.AddLanguageJson(text, "Localization/Fuzz");
    } catch (const Engine::ResourceError&) {
        return 0;
    }
    const auto languages = localization.Languages();
    QuarvelFuzz::Check(languages.size() == 1);
    QuarvelFuzz::Check(localization.SetCurrentLanguage(languages.front()));
    (void)localization.CurrentLanguageCode();
    (void)localization.IsRightToLeft();
    // Every term the table holds, as a label asks for it.
    const auto table = nlohmann::json::parse(text);
    for (const auto& [term, value] : table.at("terms").items()) {
        const auto translation = localization.GetTranslation(term);
        QuarvelFuzz::Check(translation.has_value() && localization.HasTerm(term));
        UseText(*translation);
    }
    (void)localization.GetTranslation("");
    return 0;
}
