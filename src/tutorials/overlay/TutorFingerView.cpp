/*
 * Shows and hides a pointing hand, restarting its idle motion on each Play.
 */
#include "tutorials/overlay/TutorFingerView.h"

#include "engine/GameObject.h"
#include "engine/motion/Animator.h"

namespace Quarvel::Tutorials {

void TutorFingerView::Awake() { _animator = GetComponent<Engine::Motion::Animator>(); }

void TutorFingerView::Play() {
    GetGameObject()->SetActive(true);
    // Looks again in case Awake found no animator or has not run yet.
    if (!_animator) _animator = GetComponent<Engine::Motion::Animator>();
    if (_animator) _animator->Play(IdleState, 0.0f);
}

void TutorFingerView::Hide() { GetGameObject()->SetActive(false); }

} // namespace Quarvel::Tutorials
