#pragma once

#include "engine/ui/LocalizedLabel.h"
#include "engine/ui/UIBehaviour.h"

#include <string>

namespace Engine {

// Shows the current language's text of a term on its object's label, with the parameters of
// the object's LocalizationParamsManager filled in, and shows it again after every language
// change. A term no table has is shown as written (with a warning), so that it stands out.
class Localize final : public UI::UIBehaviour, public UI::ILocalizedLabel {
public:
    QUARVEL_UI_CLONEABLE(Localize)

    std::string Term() const override { return _term; }
    // Sets the term and localizes the label at once.
    void SetTerm(std::string term);
    std::vector<std::pair<std::string, std::string>> Parameters() const override;

    // Puts the term's text on the label now; false when there is no label or no term.
    bool OnLocalize();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void LanguageChanged() { OnLocalize(); }

    std::string _term;
    bool _subscribed = false;
};

} // namespace Engine
