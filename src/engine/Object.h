#pragma once

#include <memory>
#include <string>

namespace Engine {

// Base of everything the engine owns by shared pointer. A destroyed object stays valid memory
// while something still refers to it and answers IsDestroyed().
class Object : public std::enable_shared_from_this<Object> {
public:
    explicit Object(std::string name = {}) : _name(std::move(name)) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    bool IsDestroyed() const { return _destroyed; }

    // Destroys the object at the end of the current frame (game objects with their children
    // and components; components alone).
    static void Destroy(const std::shared_ptr<Object>& object);
    static void Destroy(Object* object);
    // Destroys at once; for tests and for objects that were never part of a frame.
    static void DestroyImmediate(Object* object);

protected:
    friend class GameObject;
    friend class Application;
    virtual void DestroyNow() { _destroyed = true; }
    void MarkDestroyed() { _destroyed = true; }

private:
    std::string _name;
    bool _destroyed = false;
};

// True for a live object; null and destroyed objects are false, as the game's null tests expect.
inline bool IsAlive(const Object* object) { return object != nullptr && !object->IsDestroyed(); }
template <typename T>
bool IsAlive(const std::shared_ptr<T>& object) {
    return object && !object->IsDestroyed();
}

} // namespace Engine
