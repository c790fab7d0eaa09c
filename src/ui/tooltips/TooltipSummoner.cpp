/*
 * Opens tooltips from a blueprint and keeps each opener to one at a time. A tap, a sprite report
 * or a direct call ends in ShowTooltip, where Create builds the object and its TooltipScript takes
 * the stored term and parameters. The opener holds the tooltip only weakly, so one that has faded
 * out and been destroyed frees the way for the next.
 */
#include "ui/tooltips/TooltipSummoner.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/blueprints/Blueprint.h"
#include "engine/localization/LocalizationParamsManager.h"
#include "engine/ui/RectTransform.h"
#include "ui/tooltips/RichTextSpriteClickHandler.h"
#include "ui/tooltips/TooltipScript.h"

#include <exception>

namespace Quarvel::UI {

// A destroyed object can still be held by someone else, so a successful lock alone doesn't count
// as an open tooltip.
std::shared_ptr<Engine::GameObject> TooltipSummonerBase::Tooltip() const {
    auto object = tooltip.lock();
    return object && !object->IsDestroyed() ? object : nullptr;
}

void TooltipSummonerBase::SetTooltip(const std::string& term, std::shared_ptr<Engine::LocalizationParamsManager> parameters) {
    localeKey = term;
    localeParams = std::move(parameters);
}

// Without an open tooltip the new term is only stored and shows at the next opening.
void TooltipSummonerBase::ForceUpdateText(const std::string& term, std::shared_ptr<Engine::LocalizationParamsManager> parameters) {
    SetTooltip(term, std::move(parameters));
    if (auto open = Tooltip()) {
        if (auto script = open->GetComponent<TooltipScript>()) script->SetText(localeKey, localeParams.get());
    }
}

std::shared_ptr<TooltipScript> TooltipSummonerBase::Create() {
    if (Tooltip()) return nullptr;
    try {
        auto blueprint = Engine::Blueprint::Load(resourcePath);
        if (!blueprint) {
            Engine::Log::Error("TooltipSummonerBase.ShowTooltip() no tooltip blueprint at '{0}'", resourcePath);
            return nullptr;
        }
        auto object = blueprint->Instantiate(GetGameObject());
        auto script = object ? object->GetComponent<TooltipScript>() : nullptr;
        if (!script) {
            Engine::Log::Error("TooltipSummonerBase.ShowTooltip() '{0}' holds no TooltipScript", resourcePath);
            // Without a script nothing would fade or destroy the new object, so it is removed
            // here.
            if (object) Engine::Object::Destroy(object);
            return nullptr;
        }
        tooltip = object;
        return script;
    } catch (const std::exception& e) {
        Engine::Log::Error("TooltipSummonerBase.ShowTooltip() Error: {0}", e.what());
        return nullptr;
    }
}

void TooltipSummonerBase::ShowTooltip(const Engine::UI::RectTransform& target) {
    if (auto script = Create()) script->Show(target, localeKey, localeParams.get());
}

void TooltipSummonerBase::ShowTooltip(Engine::Rect target) {
    if (auto script = Create()) script->Show(target, localeKey, localeParams.get());
}

void TooltipSummonerBase::ManualShowTooltip() { ShowTooltip(*Engine::UI::RectTransform::Of(*GetGameObject())); }

void TooltipSummonerBase::OnEnable() {
    // A tooltip put away with its opener would otherwise block every later one.
    if (auto left = Tooltip(); left && !left->ActiveSelf()) {
        // Create returns null for as long as Tooltip finds an object, hidden or not.
        Engine::Object::Destroy(left);
        tooltip.reset();
    }
}

void TooltipSummonerBase::OnDisable() {
    if (auto open = Tooltip()) open->SetActive(false);
}

void TooltipSummoner::OnPointerClick(Engine::UI::PointerEventData& /*data*/) { ManualShowTooltip(); }

void RichTextSpriteTooltipSummoner::Awake() {
    auto handler = GetComponent<RichTextSpriteClickHandler>();
    if (!handler) {
        Engine::Log::Warning("RichTextSpriteTooltipSummoner.Awake() no RichTextSpriteClickHandler on '{0}'", GetGameObject()->Name());
        return;
    }
    // The listener stays on the handler, so it holds the summoner weakly and does nothing once the
    // summoner is gone.
    std::weak_ptr<RichTextSpriteTooltipSummoner> weak = SharedFromThis<RichTextSpriteTooltipSummoner>();
    handler->OnClick.AddListener([weak](Engine::Rect rect) {
        if (auto self = weak.lock()) self->ShowTooltip(rect);
    });
}

} // namespace Quarvel::UI
