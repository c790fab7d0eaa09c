/*
 * Places and mirrors the speech bubble, then animates its parts by scale and colour. Setup has to
 * come before each Show, because Show learns which way the mark faces from the scale Setup gave
 * it, and both Show and Hide may shrink that scale to zero. Show and Hide share one sequence, and
 * each ends the one before it, so two animations don't pull at the same parts. Each of the parts
 * may be absent and is then skipped.
 */
#include "tutorials/overlay/Talker.h"

#include "core/components/LocaleUtils.h"
#include "engine/GameObject.h"
#include "engine/motion/Tweens.h"
#include "engine/motion/UiTweens.h"
#include "engine/resources/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Quarvel::Tutorials {

namespace UiTweens = Engine::Motion::UiTweens;
using Engine::Vector2;
using Engine::Vector3;

// Writes the anchor point and pivot through the references. For a value outside the enum it
// returns false and leaves both untouched.
bool Talker::AnchorPoints(Anchor anchor, bool flipped, Vector2& anchorPoint, Vector2& pivot) {
    switch (anchor) {
    case Anchor::TopLeft:
        anchorPoint = {0.0f, 1.0f};
        break;
    case Anchor::Top:
        anchorPoint = {0.5f, 1.0f};
        break;
    case Anchor::TopRight:
        anchorPoint = {1.0f, 1.0f};
        break;
    case Anchor::Left:
        anchorPoint = {0.0f, 0.5f};
        break;
    case Anchor::Center:
        anchorPoint = {0.5f, 0.5f};
        break;
    case Anchor::Right:
        anchorPoint = {1.0f, 0.5f};
        break;
    case Anchor::BottomLeft:
        anchorPoint = {0.0f, 0.0f};
        break;
    case Anchor::Bottom:
        anchorPoint = {0.5f, 0.0f};
        break;
    case Anchor::BottomRight:
        anchorPoint = {1.0f, 0.0f};
        break;
    default:
        return false;
    }
    // With pivot and anchor point equal, the bubble sits against the chosen edge or corner from
    // the inside. For a mirrored TopLeft the anchor point stays (0, 1) and the pivot becomes (1,
    // 1); the negative scale then turns the bubble back towards the right, into the screen. A
    // centred pivot stays at 0.5.
    pivot = anchorPoint;
    // A mirrored bubble hangs from its other side, so it stays on the screen.
    if (flipped) pivot.x = 1.0f - pivot.x;
    return true;
}

void Talker::Setup(const std::string& term, Portrait portraitId, Anchor anchor, Vector2 anchoredPosition, Direction dir, bool showTapToContinue) {
    if (portrait) {
        // A character without an entry in the map has its image switched off and its sprite name
        // emptied, so the previous speaker's picture does not stay. Otherwise the image takes the
        // size of the sprite itself.
        const auto found = portraits.find(portraitId);
        portrait->SetSprite(found != portraits.end() ? found->second : std::string());
        portrait->SetEnabled(found != portraits.end());
        if (found != portraits.end()) {
            Engine::UI::RectTransform::Of(*portrait->GetGameObject())->SetSizeDelta(Engine::SpriteLibrary::Instance().Get(found->second).Size);
        }
    }
    auto own = Engine::UI::RectTransform::Of(*GetGameObject());
    const bool left = dir == Direction::Left;
    Vector2 anchorPoint, pivot;
    // An anchor outside the nine keeps the previous anchors and pivot; the position below is set
    // either way.
    if (AnchorPoints(anchor, left, anchorPoint, pivot)) {
        own->SetAnchors(anchorPoint, anchorPoint);
        own->SetPivot(pivot);
    }
    own->SetAnchoredPosition(anchoredPosition);
    const Vector3 facing = left ? leftScale : Vector3{1.0f, 1.0f, 1.0f};
    // Mirrored twice, the mark and the text read normally inside a mirrored bubble.
    own->SetLocalScale(facing);
    if (tapToContinue) {
        // This scale is also how Show finds the facing: a negative x means mirrored.
        tapToContinue->SetLocalScale(facing);
        tapToContinue->GetGameObject()->SetActive(showTapToContinue);
    }
    if (speech) {
        Engine::UI::RectTransform::Of(*speech->GetGameObject())->SetLocalScale(facing);
        Utils::LocaleUtils::SetLocale(speech, term, GetGameObject());
    }
}

// Does nothing when no sequence is held, so it can be called before each animation and on
// destruction.
void Talker::KillSequence() {
    if (sequence) sequence->Kill();
    sequence.reset();
}

void Talker::OnDestroy() { KillSequence(); }

void Talker::Show(float appearDelay, float appearDuration) {
    GetGameObject()->SetActive(true);
    KillSequence();
    // Read before the mark is shrunk to zero below, since a zero scale no longer tells the facing.
    const Vector3 mark = tapToContinue && tapToContinue->LocalScale().x < 0 ? leftScale : Vector3{1.0f, 1.0f, 1.0f};
    // Skips the animation only when neither a delay nor a duration is asked for. A delay of 0.5
    // with no duration still goes through the sequence, and the parts appear after half a second.
    if (appearDelay <= 0 && appearDuration <= 0) {
        if (barkBubble) barkBubble->SetLocalScale({1.0f, 1.0f, 1.0f});
        if (tapToContinue) tapToContinue->SetLocalScale(mark);
        if (portrait) portrait->SetColor(Engine::Color::White());
        return;
    }
    if (barkBubble) barkBubble->SetLocalScale({0.0f, 0.0f, 0.0f});
    if (tapToContinue) tapToContinue->SetLocalScale({0.0f, 0.0f, 0.0f});
    if (portrait) portrait->SetColor(transparent);
    // Negative times count as zero: a delay of -1 with a duration of 0.3 starts at once and takes
    // 0.3.
    const float delay = appearDelay > 0 ? appearDelay : 0.0f;
    const float duration = appearDuration > 0 ? appearDuration : 0.0f;
    sequence = Engine::Motion::Tweens::CreateSequence();
    if (portrait) sequence->Insert(delay, UiTweens::ColorTo(portrait, Engine::Color::White(), duration));
    if (barkBubble) sequence->Insert(delay, UiTweens::ScaleTo(barkBubble, Vector3{1.0f, 1.0f, 1.0f}, duration));
    // The mark grows in the last third and ends together with the bubble. With no delay and a
    // duration of 0.15 it starts at 0.1 and takes 0.05.
    if (tapToContinue) sequence->Insert(delay + 2.0f * duration / 3.0f, UiTweens::ScaleTo(tapToContinue, mark, duration / 3.0f));
    // The whole length, also when the talker has no parts to move.
    sequence->InsertCallback(delay + duration, [] {});
    sequence->SetUnscaledTime()->SetLink(this);
}

void Talker::Show(const std::string& term, Portrait portraitId, Anchor anchor, Vector2 anchoredPosition, Direction dir, bool showTapToContinue) {
    Setup(term, portraitId, anchor, anchoredPosition, dir, showTapToContinue);
    // The short form shows at once, with no delay and an appearance of 0.15.
    Show(0.0f, 0.15f);
}

void Talker::Hide(float dissapearDuration) {
    KillSequence();
    // Without a duration the object is switched off at once, and the scales and the colour stay as
    // they are.
    if (dissapearDuration <= 0) {
        GetGameObject()->SetActive(false);
        return;
    }
    sequence = Engine::Motion::Tweens::CreateSequence();
    if (portrait) sequence->Insert(0.0f, UiTweens::Fade(std::static_pointer_cast<Engine::UI::Graphic>(portrait), 0.0f, dissapearDuration));
    if (barkBubble) sequence->Insert(0.0f, UiTweens::ScaleTo(barkBubble, Vector3{0.0f, 0.0f, 0.0f}, dissapearDuration));
    // The mark is gone after a third of the time: with a duration of 0.3 it vanishes at 0.1, while
    // the bubble and portrait take the full 0.3.
    if (tapToContinue) sequence->Insert(0.0f, UiTweens::ScaleTo(tapToContinue, Vector3{0.0f, 0.0f, 0.0f}, dissapearDuration / 3.0f));
    // Held weakly so that the waiting callback does not keep the object alive; if it is gone or
    // destroyed by the end, nothing is switched off.
    std::weak_ptr<Engine::GameObject> self = GameObjectPtr();
    sequence->InsertCallback(dissapearDuration, [self] {
        if (auto object = self.lock(); object && !object->IsDestroyed()) object->SetActive(false);
    });
    sequence->SetUnscaledTime()->SetLink(this);
}

} // namespace Quarvel::Tutorials
