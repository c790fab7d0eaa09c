/*
 * Exercises a value that is read either from its own inline copy or from a provider object it
 * refers to. Each case but the first, which stays inline, hands a provider to SetReference and
 * then reads Value. The outcome depends on two things the small provider classes vary: whether the
 * object is a ConfigAsset, and which value type it provides.
 */
#include "ConfigTestSupport.h"

#include "core/config/ConfigAsset.h"
#include "core/config/Inplaceable.h"

#include <gtest/gtest.h>

namespace {

using Quarvel::InplaceableFloat;
using Quarvel::InplaceableSprite;

class SpriteProvider final : public Quarvel::Configs::ConfigAsset, public Quarvel::IValueProvider<Engine::Sprite> {
public:
    SpriteProvider() : ConfigAsset("Sprites/Provided") {}
    Engine::Sprite Value() const override {
        Engine::Sprite sprite;
        sprite.Name = "provided";
        return sprite;
    }
};

// Provides the right type but has no ConfigAsset base, so SetReference does not keep it, while a
// SpriteProvider is kept.
class NotAnAsset final : public Engine::Object, public Quarvel::IValueProvider<Engine::Sprite> {
public:
    Engine::Sprite Value() const override { return {}; }
};

class FloatProvider final : public Quarvel::Configs::ConfigAsset, public Quarvel::IValueProvider<float> {
public:
    FloatProvider() : ConfigAsset("Values/Float") {}
    float Value() const override { return 7.0F; }
};

Engine::Sprite Named(const char* name) {
    Engine::Sprite sprite;
    sprite.Name = name;
    return sprite;
}

TEST(Inplaceable, InlineValue) {
    InplaceableFloat value = 2.5F;
    EXPECT_EQ(value.Value(), 2.5F);
    EXPECT_FALSE(value.UseReference());
    const float converted = value;
    EXPECT_EQ(converted, 2.5F);
}

TEST(Inplaceable, ProviderUntilDestroyedOrOverwritten) {
    InplaceableSprite sprite = Named("inline");
    auto provider = std::make_shared<SpriteProvider>();
    sprite.SetReference(provider);
    EXPECT_EQ(sprite.Value().Name, "provided");
    // The local shared_ptr still holds the object, so the reference is not null here. The read has
    // to notice the destroyed state and return the inline sprite set at the start.
    Engine::Object::DestroyImmediate(provider.get());
    EXPECT_EQ(sprite.Value().Name, "inline");

    auto second = std::make_shared<SpriteProvider>();
    sprite.SetReference(second);
    sprite.SetValue(Named("typed"));
    EXPECT_EQ(sprite.Value().Name, "typed");
    EXPECT_EQ(sprite.Reference(), second); // still stored, no longer read
    second.reset();
    // Setting a reference, even a null one, turns reference use back on after SetValue turned it
    // off. With no provider to ask, the read still gives the last typed value.
    sprite.SetReference(nullptr);
    EXPECT_TRUE(sprite.UseReference());
    EXPECT_EQ(sprite.Value().Name, "typed");
}

TEST(Inplaceable, ProviderThatIsNoAssetIsNotStored) {
    InplaceableSprite sprite = Named("inline");
    auto provider = std::make_shared<NotAnAsset>();
    sprite.SetReference(provider);
    EXPECT_EQ(sprite.Reference(), nullptr);
    EXPECT_EQ(sprite.Value().Name, "inline");
}

TEST(Inplaceable, ProviderOfAnotherTypeFails) {
    InplaceableSprite sprite = Named("inline");
    auto provider = std::make_shared<FloatProvider>();
    sprite.SetReference(provider);
    // SetReference accepts the float provider because it is an asset. The wrong value type shows
    // only when the sprite is read.
    EXPECT_THROW(sprite.Value(), Quarvel::Core::Utils::InvalidCastException);
    InplaceableFloat number;
    number.SetReference(provider);
    EXPECT_EQ(number.Value(), 7.0F);
}

} // namespace
