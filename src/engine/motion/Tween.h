#pragma once

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/motion/AnimationCurve.h"
#include "engine/motion/Ease.h"

#include <functional>
#include <memory>
#include <optional>

namespace Engine::Motion {

class Tween;
class Sequence;
using TweenPtr = std::shared_ptr<Tween>;
using SequencePtr = std::shared_ptr<Sequence>;
using TweenCallback = std::function<void()>;

enum class LoopType {
    Restart, // every loop runs from the start again
    Yoyo,    // every other loop runs backwards (single tweens; a sequence restarts)
};

// A timed change played by the motion system in the animation step of the frame. A tween starts
// playing when created, reads its start value when its delay has passed, and is killed when it
// completes (unless auto-kill is off) or when the object it is linked to is destroyed. A tween
// put into a sequence is played by the sequence instead.
//
// Settings return the tween, so they chain: Tweens::To(...)->SetEase(Ease::OutSine)->OnComplete(f).
class Tween : public std::enable_shared_from_this<Tween> {
public:
    Tween() = default;
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    TweenPtr SetEase(Ease ease);
    // The curve maps the progress (0 … 1) to the eased progress.
    TweenPtr SetEase(AnimationCurve curve);
    TweenPtr SetDelay(float seconds);
    // Loops of -1 play forever.
    TweenPtr SetLoops(int loops, LoopType type = LoopType::Restart);
    // Unscaled tweens run on real frame time and keep playing while the game is paused.
    TweenPtr SetUnscaledTime(bool unscaled = true);
    // The tween is killed (without completing) once the object is destroyed.
    TweenPtr SetLink(const Object* target);
    TweenPtr SetAutoKill(bool autoKill);
    // The end value is an offset from the start value.
    TweenPtr SetRelative(bool relative = true);
    TweenPtr OnStart(TweenCallback callback);
    TweenPtr OnUpdate(TweenCallback callback);
    TweenPtr OnStepComplete(TweenCallback callback);
    TweenPtr OnComplete(TweenCallback callback);
    TweenPtr OnKill(TweenCallback callback);

    void Play();
    void Pause();
    // Back to the start (start values kept) and playing.
    void Restart();
    // Jumps to the end, fires OnComplete and, with auto-kill, kills the tween. Callbacks placed
    // inside a sequence fire only withCallbacks. Endless tweens cannot complete.
    void Complete(bool withCallbacks = false);
    // Stops the tween for good; OnKill fires once. With complete, it completes first.
    void Kill(bool complete = false);

    bool IsActive() const { return _active; }
    bool IsPlaying() const { return _active && _playing && !_complete; }
    bool IsComplete() const { return _complete; }
    bool IsUnscaled() const { return _unscaled; }
    bool IsNested() const { return _nested; }
    const Object* Link() const { return _link; }
    bool LinkDestroyed() const;
    float Delay() const { return _delay; }
    int Loops() const { return _loops; }
    // Length of one loop, without the delay.
    virtual float LoopDuration() const = 0;
    // Delay plus all loops; infinite for endless tweens.
    float TotalDuration() const;
    // Seconds played, the delay included.
    double Elapsed() const { return _position; }
    int CompletedLoops() const { return _completedLoops; }

    // For routines: co_await tween->WaitForCompletion() waits until it completes or is killed.
    WaitUntil WaitForCompletion() const;

    // Moves the tween forward to a position (delay included). Used by the motion system and by
    // sequences; the position never goes back except through Restart.
    void MoveTo(double position, bool callbacks);
    // Back to the start without rendering, start values kept (a sequence's new loop).
    void Rewind();
    void MarkNested() { _nested = true; }
    // Stops a tween without callbacks (the sequence holding it was killed).
    void KillNested();

protected:
    // Reads the start values; called once, when the delay has first passed.
    virtual void Startup() {}
    // Shows the tween at a time of the current loop. prev is the previous time of this loop, or
    // negative when the loop has just begun.
    virtual void Render(float time, float prev, bool callbacks) = 0;
    virtual void OnRewind() {}
    virtual void OnKilled() {}
    // Whether Yoyo loops may play this tween backwards.
    virtual bool PlaysBackwards() const { return true; }
    // The eased progress of a time in one loop.
    float Progress(float time) const;
    bool Relative() const { return _relative; }

private:
    void RenderLoop(float time, float prev, bool callbacks);
    void Finish(bool callbacks);
    void Call(const TweenCallback& callback) const;

    Ease _ease = Ease::OutQuad;
    std::optional<AnimationCurve> _curve;
    float _delay = 0.0f;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    bool _unscaled = false;
    const Object* _link = nullptr;
    std::weak_ptr<const Object> _linkRef;
    bool _linkShared = false;
    bool _autoKill = true;
    bool _relative = false;
    TweenCallback _onStart, _onUpdate, _onStepComplete, _onComplete, _onKill;

    double _position = 0.0;
    int _completedLoops = 0;
    bool _startupDone = false;
    bool _complete = false;
    bool _completeFired = false;
    bool _active = true;
    bool _playing = true;
    bool _nested = false;
    float _loopPrev = -1.0f;
};

// Arithmetic the value tweens need of their value types.
inline float LerpValue(float a, float b, float t) { return a + (b - a) * t; }
inline Vector2 LerpValue(Vector2 a, Vector2 b, float t) { return Vector2::LerpUnclamped(a, b, t); }
inline Vector3 LerpValue(Vector3 a, Vector3 b, float t) { return Vector3::LerpUnclamped(a, b, t); }
inline Color LerpValue(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
inline float AddValue(float a, float b) { return a + b; }
inline Vector2 AddValue(Vector2 a, Vector2 b) { return a + b; }
inline Vector3 AddValue(Vector3 a, Vector3 b) { return a + b; }
inline Color AddValue(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

// A tween of one value read through a getter and written through a setter.
template <typename T>
class ValueTween final : public Tween {
public:
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, float duration)
        : _getter(std::move(getter)), _setter(std::move(setter)), _endSetting(end), _duration(duration > 0 ? duration : 0) {}

    float LoopDuration() const override { return _duration; }
    const T& StartValue() const { return _start; }
    const T& EndValue() const { return _end; }

protected:
    void Startup() override {
        _start = _getter ? _getter() : T{};
        _end = Relative() ? AddValue(_start, _endSetting) : _endSetting;
    }
    void Render(float time, float /*prev*/, bool /*callbacks*/) override {
        if (_setter) _setter(LerpValue(_start, _end, Progress(time)));
    }

private:
    std::function<T()> _getter;
    std::function<void(T)> _setter;
    T _endSetting;
    T _start{};
    T _end{};
    float _duration;
};

enum class PathType {
    Linear,     // straight segments
    CatmullRom, // a smooth curve through every point
};

// Moves a point along waypoints, starting from the value it has when the tween starts, at even
// speed along the path's length (the ease shapes the progress along that length).
class PathTween final : public Tween {
public:
    PathTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter, std::vector<Vector3> waypoints, float duration, PathType type,
              int resolution);

    float LoopDuration() const override { return _duration; }
    // The point at a fraction (0 … 1) of the path's length; valid once started.
    Vector3 PointAt(float fraction) const;
    float PathLength() const { return _lengths.empty() ? 0.0f : _lengths.back(); }

protected:
    void Startup() override;
    void Render(float time, float prev, bool callbacks) override;

private:
    Vector3 SegmentPoint(std::size_t segment, float s) const;

    std::function<Vector3()> _getter;
    std::function<void(Vector3)> _setter;
    std::vector<Vector3> _waypoints;
    float _duration;
    PathType _type;
    int _resolution;
    std::vector<Vector3> _points;  // the path, from the start value
    std::vector<Vector3> _samples; // points along the path, _resolution per segment
    std::vector<float> _lengths;   // length of the path up to each sample
};

// Tweens, intervals and callbacks placed on one timeline.
class Sequence final : public Tween {
public:
    // After everything placed so far.
    SequencePtr Append(const TweenPtr& tween);
    // At the start of the item placed last.
    SequencePtr Join(const TweenPtr& tween);
    SequencePtr Insert(float time, const TweenPtr& tween);
    SequencePtr AppendInterval(float seconds);
    SequencePtr AppendCallback(TweenCallback callback);
    SequencePtr InsertCallback(float time, TweenCallback callback);

    float LoopDuration() const override { return _duration; }
    std::size_t ItemCount() const { return _items.size(); }

protected:
    void Render(float time, float prev, bool callbacks) override;
    void OnRewind() override;
    void OnKilled() override;
    bool PlaysBackwards() const override { return false; }

private:
    struct Item {
        float Start = 0.0f;
        TweenPtr Tween;
        TweenCallback Callback;
    };
    void Place(float time, const TweenPtr& tween, TweenCallback callback);
    SequencePtr Self() { return std::static_pointer_cast<Sequence>(shared_from_this()); }

    std::vector<Item> _items;
    float _duration = 0.0f;
    float _lastStart = 0.0f;
};

} // namespace Engine::Motion
