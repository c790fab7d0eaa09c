/*
 * Turns a position in seconds into something shown. MoveTo takes off the delay and walks through
 * the loops passed since the last move, and RenderLoop hands the time inside a loop to the
 * subclass's Render. A PathTween answers with a point on a presampled path, a Sequence by moving
 * its own tweens in the same way. MoveTo ignores a position before the current one, so going back
 * needs Rewind. Callbacks run in the middle of this work and may kill the tween, which is why
 * _active is checked again before going on.
 */
#include "engine/motion/Tween.h"

#include "engine/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine::Motion {

TweenPtr Tween::SetEase(Ease ease) {
    _ease = ease;
    // Progress prefers a curve whenever one is set, so choosing a plain ease has to drop it.
    _curve.reset();
    return shared_from_this();
}

TweenPtr Tween::SetEase(AnimationCurve curve) {
    _curve = std::move(curve);
    return shared_from_this();
}

TweenPtr Tween::SetDelay(float seconds) {
    _delay = std::max(0.0f, seconds);
    return shared_from_this();
}

TweenPtr Tween::SetLoops(int loops, LoopType type) {
    // Any negative count becomes -1, the endless mark, and 0 becomes 1, so the stored count is
    // never 0.
    _loops = loops < 0 ? -1 : std::max(1, loops);
    _loopType = type;
    return shared_from_this();
}

TweenPtr Tween::SetUnscaledTime(bool unscaled) {
    _unscaled = unscaled;
    return shared_from_this();
}

TweenPtr Tween::SetLink(const Object* target) {
    _link = target;
    _linkRef = target ? target->weak_from_this() : std::weak_ptr<const Object>{};
    // A target not owned by a shared_ptr gives a reference that is expired from the start. That is
    // recorded now, because later an expired reference has to mean that the object is gone.
    _linkShared = !_linkRef.expired();
    return shared_from_this();
}

TweenPtr Tween::SetAutoKill(bool autoKill) {
    _autoKill = autoKill;
    return shared_from_this();
}

TweenPtr Tween::SetRelative(bool relative) {
    _relative = relative;
    return shared_from_this();
}

TweenPtr Tween::OnStart(TweenCallback callback) {
    _onStart = std::move(callback);
    return shared_from_this();
}
TweenPtr Tween::OnUpdate(TweenCallback callback) {
    _onUpdate = std::move(callback);
    return shared_from_this();
}
TweenPtr Tween::OnStepComplete(TweenCallback callback) {
    _onStepComplete = std::move(callback);
    return shared_from_this();
}
TweenPtr Tween::OnComplete(TweenCallback callback) {
    _onComplete = std::move(callback);
    return shared_from_this();
}
TweenPtr Tween::OnKill(TweenCallback callback) {
    _onKill = std::move(callback);
    return shared_from_this();
}

bool Tween::LinkDestroyed() const {
    if (!_link) return false;
    // A linked object that was never shared can only answer through the pointer itself.
    if (!_linkShared) return _link->IsDestroyed();
    const auto locked = _linkRef.lock();
    return !locked || locked->IsDestroyed();
}

void Tween::Play() {
    if (_active) _playing = true;
}

void Tween::Pause() { _playing = false; }

void Tween::Restart() {
    if (!_active || _nested) return;
    Rewind();
    // Without a delay this renders the start value at once; with one, MoveTo returns first and the
    // object keeps its look until the delay has passed.
    MoveTo(0.0, true);
}

void Tween::Rewind() {
    // _startupDone is left alone, which keeps the start values and stops OnStart from firing
    // again. MoveTo would refuse to play again if _complete or the old position stayed.
    _position = 0.0;
    _completedLoops = 0;
    _complete = false;
    _completeFired = false;
    _playing = true;
    _loopPrev = -1.0f;
    OnRewind();
}

void Tween::Complete(bool withCallbacks) {
    if (!_active || _complete || _loops < 0) return;
    MoveTo(TotalDuration(), withCallbacks);
    if (!_active) return;
    // A silent Finish leaves _completeFired unset, so OnComplete is fired here instead.
    if (!_completeFired) {
        _completeFired = true;
        Call(_onComplete);
    }
    if (!_nested && _autoKill) Kill();
}

void Tween::Kill(bool complete) {
    if (!_active || _nested) return;
    if (complete && !_complete) {
        Complete();
        // With auto-kill, Complete has already killed the tween and fired OnKill; going on would
        // fire it twice.
        if (!_active) return;
    }
    KillNested();
    Call(_onKill);
}

void Tween::KillNested() {
    _active = false;
    _playing = false;
    OnKilled();
}

float Tween::TotalDuration() const {
    if (_loops < 0) return std::numeric_limits<float>::infinity();
    // A delay of 0.5 and 3 loops of 2 seconds give 6.5.
    return _delay + LoopDuration() * static_cast<float>(_loops);
}

WaitUntil Tween::WaitForCompletion() const {
    // Held weakly, so a waiting routine does not keep the tween alive.
    std::weak_ptr<const Tween> weak = weak_from_this();
    return WaitUntil{[weak] {
        const auto tween = weak.lock();
        return !tween || !tween->IsActive() || tween->IsComplete();
    }};
}

float Tween::Progress(float time) const {
    const float duration = LoopDuration();
    // A tween of no length is at its end at once. Only the input is clamped: a curve may return
    // values outside 0 … 1, and value tweens follow them past their end.
    const float p = duration > 0.0f ? std::clamp(time / duration, 0.0f, 1.0f) : 1.0f;
    return _curve ? _curve->Evaluate(p) : Evaluate(_ease, p);
}

void Tween::Call(const TweenCallback& callback) const {
    if (callback) callback();
}

void Tween::MoveTo(double position, bool callbacks) {
    // An equal position is let through, which Restart relies on when it moves to 0.
    if (!_active || _complete || position < _position) return;
    _position = position;
    if (position < _delay) return;
    if (!_startupDone) {
        _startupDone = true;
        Startup();
        if (callbacks) Call(_onStart);
        if (!_active) return;
    }
    const double duration = LoopDuration();
    const bool endless = _loops < 0;
    const double local = position - _delay;
    // With a delay of 0.5 and 3 loops of 2 seconds, a jump to 5.0 gives local 4.5: loops 0 and 1
    // are each shown at their end and counted, then loop 2, starting at 4, is shown at 0.5.
    while (_active && !_complete) {
        // A loop of no length would never use up the time, so the tween finishes after one render,
        // even an endless one.
        if (duration <= 0.0) {
            RenderLoop(0.0f, _loopPrev, callbacks);
            if (_active) Finish(callbacks);
            return;
        }
        const double loopStart = static_cast<double>(_completedLoops) * duration;
        if (local < loopStart + duration) {
            RenderLoop(static_cast<float>(local - loopStart), _loopPrev, callbacks);
            break;
        }
        RenderLoop(static_cast<float>(duration), _loopPrev, callbacks);
        if (!_active) return;
        // Raised after the render, because RenderLoop picks the Yoyo direction from this count,
        // and before OnStepComplete, which sees the finished loop counted.
        ++_completedLoops;
        if (callbacks) Call(_onStepComplete);
        if (!_active) return;
        // The last loop leaves before the rewind; OnUpdate does not fire for this move.
        if (!endless && _completedLoops >= _loops) {
            Finish(callbacks);
            return;
        }
        // A negative time marks a fresh loop, so sequence callbacks at time 0 can fire again.
        _loopPrev = -1.0f;
        OnRewind();
        // Exactly on a loop's end the finished loop stays shown; the next begins after it.
        if (local <= loopStart + duration) break;
    }
    if (_active && callbacks) Call(_onUpdate);
}

void Tween::RenderLoop(float time, float prev, bool callbacks) {
    _loopPrev = time;
    const bool backwards = _loopType == LoopType::Yoyo && _completedLoops % 2 == 1 && PlaysBackwards();
    if (!backwards) {
        Render(time, prev, callbacks);
        return;
    }
    // In the second loop of 2 seconds, time 0.5 is shown as 1.5, so the ease is mirrored too.
    const float duration = LoopDuration();
    Render(duration - time, prev < 0.0f ? -1.0f : duration - prev, callbacks);
}

void Tween::Finish(bool callbacks) {
    _complete = true;
    _playing = false;
    if (!callbacks) return;
    _completeFired = true;
    Call(_onComplete);
    // A nested tween stays active, since its sequence may rewind it for another loop.
    if (_active && !_nested && _autoKill) Kill();
}

// ---- PathTween ----

PathTween::PathTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter, std::vector<Vector3> waypoints, float duration,
                     PathType type, int resolution)
    : _getter(std::move(getter)), _setter(std::move(setter)), _waypoints(std::move(waypoints)), _duration(duration > 0 ? duration : 0), _type(type),
      _resolution(std::max(1, resolution)) {}

void PathTween::Startup() {
    _points.clear();
    _points.push_back(_getter ? _getter() : Vector3{});
    for (const auto& point : _waypoints) {
        if (Vector3::Distance(point, _points.back()) > 1e-5f) _points.push_back(point);
    }
    _samples.clear();
    _lengths.clear();
    _samples.push_back(_points.front());
    _lengths.push_back(0.0f);
    // A straight segment needs only its end point; a curve is cut into _resolution chords.
    // _lengths[i] belongs to _samples[i]: linear points (0,0,0), (3,0,0), (3,4,0) give lengths 0,
    // 3, 7.
    const int steps = _type == PathType::CatmullRom ? _resolution : 1;
    for (std::size_t segment = 0; segment + 1 < _points.size(); ++segment) {
        for (int k = 1; k <= steps; ++k) {
            const Vector3 point = SegmentPoint(segment, static_cast<float>(k) / static_cast<float>(steps));
            _lengths.push_back(_lengths.back() + Vector3::Distance(_samples.back(), point));
            _samples.push_back(point);
        }
    }
}

Vector3 PathTween::SegmentPoint(std::size_t segment, float s) const {
    const Vector3& p1 = _points[segment];
    const Vector3& p2 = _points[segment + 1];
    if (_type == PathType::Linear) return Vector3::LerpUnclamped(p1, p2, s);
    // Missing neighbours at the ends are mirrored, so the curve leaves and arrives straight.
    const Vector3 p0 = segment > 0 ? _points[segment - 1] : p1 + (p1 - p2);
    const Vector3 p3 = segment + 2 < _points.size() ? _points[segment + 2] : p2 + (p2 - p1);
    const float s2 = s * s;
    const float s3 = s2 * s;
    // At s = 0 this gives p1 and at s = 1 it gives p2, so neighbouring segments meet at their
    // shared point.
    return (p1 * 2.0f + (p2 - p0) * s + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * s2 + (p1 * 3.0f - p0 - p2 * 3.0f + p3) * s3) * 0.5f;
}

Vector3 PathTween::PointAt(float fraction) const {
    if (_samples.empty()) return {};
    // An ease that overshoots is held at the ends of the path.
    if (fraction >= 1.0f) return _points.back();
    const float total = PathLength();
    if (fraction <= 0.0f || total <= 0.0f) return _samples.front();
    const float wanted = fraction * total;
    // Finds the first sample at or past the wanted length, then blends from the one before. With
    // lengths 0, 3, 7 and fraction 0.5, wanted is 3.5, index is 2 and s is 0.5 / 4 = 0.125.
    const auto next = std::lower_bound(_lengths.begin(), _lengths.end(), wanted);
    const auto index = static_cast<std::size_t>(next - _lengths.begin());
    if (index == 0) return _samples.front();
    const float span = _lengths[index] - _lengths[index - 1];
    const float s = span > 0.0f ? (wanted - _lengths[index - 1]) / span : 0.0f;
    return Vector3::LerpUnclamped(_samples[index - 1], _samples[index], s);
}

void PathTween::Render(float time, float /*prev*/, bool /*callbacks*/) {
    if (_setter) _setter(PointAt(Progress(time)));
}

// ---- Sequence ----

void Sequence::Place(float time, const TweenPtr& tween, TweenCallback callback) {
    if (tween) {
        if (tween.get() == this || tween->IsNested() || !tween->IsActive()) {
            Log::Warning("Sequence.Place() Warning: a tween can be placed once, in one sequence, while active");
            return;
        }
        tween->MarkNested();
        // Inside a sequence a tween has a length: endless loops play once.
        if (tween->Loops() < 0) tween->SetLoops(1);
    }
    time = std::max(0.0f, time);
    Item item{time, tween, std::move(callback)};
    // Items stay sorted by start; those with equal starts keep the order they were placed in.
    const auto at = std::upper_bound(_items.begin(), _items.end(), time, [](float t, const Item& i) { return t < i.Start; });
    _items.insert(at, std::move(item));
    _lastStart = time;
    // The length is read now: a delay or loop count set on the tween after placing does not
    // lengthen the sequence.
    _duration = std::max(_duration, time + (tween ? tween->TotalDuration() : 0.0f));
}

SequencePtr Sequence::Append(const TweenPtr& tween) {
    Place(_duration, tween, {});
    return Self();
}

SequencePtr Sequence::Join(const TweenPtr& tween) {
    // After a 2 second tween appended at 0, joining one of 3 seconds starts it at 0 too and
    // stretches the sequence to 3, where the next Append goes.
    Place(_lastStart, tween, {});
    return Self();
}

SequencePtr Sequence::Insert(float time, const TweenPtr& tween) {
    Place(time, tween, {});
    return Self();
}

SequencePtr Sequence::AppendInterval(float seconds) {
    // No item is stored, but a following Join starts together with the interval.
    _lastStart = _duration;
    _duration += std::max(0.0f, seconds);
    return Self();
}

SequencePtr Sequence::AppendCallback(TweenCallback callback) {
    Place(_duration, nullptr, std::move(callback));
    return Self();
}

SequencePtr Sequence::InsertCallback(float time, TweenCallback callback) {
    Place(time, nullptr, std::move(callback));
    return Self();
}

void Sequence::Render(float time, float prev, bool callbacks) {
    // By index: a callback may place more items.
    for (std::size_t i = 0; i < _items.size() && IsActive(); ++i) {
        const float start = _items[i].Start;
        if (_items[i].Tween) {
            // An item whose object is gone is skipped; the sequence plays on.
            if (time >= start && !_items[i].Tween->LinkDestroyed()) _items[i].Tween->MoveTo(time - start, callbacks);
        } else if (callbacks && prev < start && start <= time) {
            // Needing prev < start <= time fires a callback once per loop. The copy keeps the
            // function alive if it places more items and the vector reallocates.
            const auto callback = _items[i].Callback;
            if (callback) callback();
        }
    }
}

void Sequence::OnRewind() {
    // Otherwise finished children would stay complete and ignore the earlier positions of the next
    // loop.
    for (auto& item : _items) {
        if (item.Tween) item.Tween->Rewind();
    }
}

void Sequence::OnKilled() {
    for (auto& item : _items) {
        // Kill returns at once for nested tweens, so this call is needed; the children's OnKill
        // does not fire.
        if (item.Tween) item.Tween->KillNested();
    }
}

} // namespace Engine::Motion
