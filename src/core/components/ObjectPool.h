#pragma once

#include "engine/Component.h"
#include "engine/ui/Cloning.h"

#include <memory>
#include <optional>
#include <vector>

namespace Quarvel {

// Hands out inactive copies of one sample object and takes them back. Objects come out
// inactive and where they are; the caller places and activates them.
class ObjectPool : public Engine::Component, public Engine::UI::ICloneableComponent {
public:
    // Marks an object as belonging to a pool.
    class PooledObject : public Engine::Component, public Engine::UI::ICloneableComponent {
    public:
        PooledObject() = default;
        PooledObject(const PooledObject& other) : Component(), ICloneableComponent(), pool(other.pool) {}

        std::shared_ptr<ObjectPool> Pool() const { return pool.lock(); }
        void SetPool(const std::shared_ptr<ObjectPool>& value) { pool = value; }

        // Back into the pool, inactive, keeping its world placement; destroyed when the pool is
        // gone.
        void ReturnToPool();

        std::shared_ptr<Engine::Component> CloneComponent() const override { return std::make_shared<PooledObject>(*this); }
        void RemapReferences(const Engine::UI::CloneMap& map) override { pool = map.Map(pool); }

    private:
        std::weak_ptr<ObjectPool> pool;
    };

    ObjectPool() = default;
    ObjectPool(const ObjectPool& other) : Component(), ICloneableComponent(), sample(other.sample), pool(other.pool) {}

    std::shared_ptr<Engine::GameObject> Sample() const { return sample; }
    void SetSample(std::shared_ptr<Engine::GameObject> value) { sample = std::move(value); }
    // The pooled objects; none until the pool is first enabled, unless set with the scene.
    const std::optional<std::vector<std::shared_ptr<Engine::GameObject>>>& Pooled() const { return pool; }
    void SetPooled(std::vector<std::shared_ptr<Engine::GameObject>> objects) { pool = std::move(objects); }

    // The first listed object that still exists and is inactive itself; else a new copy.
    std::shared_ptr<Engine::GameObject> Get();
    // Makes count copies of the sample under the pool, inactive; returns the last (none for 0).
    std::shared_ptr<Engine::GameObject> InstantiateSample(int count);

    std::shared_ptr<Engine::Component> CloneComponent() const override { return std::make_shared<ObjectPool>(*this); }
    void RemapReferences(const Engine::UI::CloneMap& map) override;

protected:
    void OnEnable() override;

private:
    std::shared_ptr<Engine::GameObject> sample;
    std::optional<std::vector<std::shared_ptr<Engine::GameObject>>> pool;
};

} // namespace Quarvel
