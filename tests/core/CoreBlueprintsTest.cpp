/*
 * Checks that components can be named in blueprint text and receive their fields from it. The
 * first test looks in the shared registry after scene registration, and the others register the
 * components directly, parse a small blueprint and instantiate it. What is read back covers plain
 * numbers and texts, enumeration members by name, nested elements and references between objects.
 * Registration has to come before a blueprint that names the components is instantiated.
 */
#include "core/AudioChecker.h"
#include "core/ButtonSoundClicker.h"
#include "core/MaterialTimeSetter.h"
#include "core/components/ObjectPool.h"
#include "core/components/SemiEllipseLayout.h"
#include "core/components/SiblingOrderer.h"
#include "engine/blueprints/Blueprint.h"
#include "engine/blueprints/BlueprintRegistry.h"
#include "scenes/Scenes.h"
#include "support/TestWorld.h"

using namespace Engine;

namespace {

using CoreBlueprintsTest = QuarvelTest::TestWorld;

// The game's start-up, not only the lint, declares every scene component of the core.
TEST_F(CoreBlueprintsTest, TheGameDeclaresEverySceneComponentAtStartUp) {
    // Only the scenes are registered here. Calling the component registration directly, as the
    // tests below do, would hide a start-up that forgot it.
    Quarvel::Scenes::RegisterScenes();
    for (const char* name : {"ButtonSoundClicker", "AudioChecker", "SemiEllipseLayout", "ManualSemiEllipseLayout", "ObjectPool", "PooledObject",
                             "SiblingOrderer", "ConfiguredSiblingOrder", "MaterialTimeSetter", "StateAnimator", "AnimatorParamRandomiser",
                             "ParticlesSystemsActivator", "WarningMessage", "Button", "Canvas"})
        EXPECT_TRUE(BlueprintRegistry::Instance().Contains(name)) << name;
}

TEST_F(CoreBlueprintsTest, TheComponentsTakeTheirFieldsFromABlueprint) {
    Quarvel::Scenes::RegisterBlueprintComponents();
    // The pool names Sample and Spare before either object appears in the text, so such references
    // must resolve against the whole tree. In "..:ObjectPool" the part before the colon leads from
    // Spare up to Root, and the part after it picks the component there.
    auto root = Blueprint::Parse(R"(<Blueprint><Object name="Root">
        <RectTransform/>
        <AudioChecker SourceType="Soup" AudioType="Fry"/>
        <MaterialTimeSetter><TimedMaterial material="Water" timeFieldName="_Clock" timeScale="2"/></MaterialTimeSetter>
        <ObjectPool sample="Sample" pool="Spare"/>
        <SiblingOrderer/>
        <Object name="Sample"><RectTransform/></Object>
        <Object name="Spare"><RectTransform/><PooledObject pool="..:ObjectPool"/></Object>
        <Object name="Ring"><RectTransform/><SemiEllipseLayout SemiMajorAxis="100" SemiMinorAxis="50"/></Object>
        <Object name="Late"><RectTransform/><ConfiguredSiblingOrder configName="late" order="2"/></Object>
      </Object></Blueprint>)",
                                 "Test/Core")
                    ->Instantiate(nullptr);
    auto checker = root->GetComponent<Quarvel::Audio::AudioChecker>();
    EXPECT_EQ(checker->SourceType, Quarvel::Audio::AudioChecker::SourceTypes::Soup);
    EXPECT_EQ(checker->AudioType, Quarvel::Audio::AudioChecker::AudioTypes::Fry);
    // This is a reference into the component, so it is valid only while root keeps that component
    // alive.
    const auto& materials = root->GetComponent<Quarvel::MaterialTimeSetter>()->materials;
    ASSERT_EQ(materials.size(), 1u);
    EXPECT_EQ(materials[0].material->Name(), "Water");
    EXPECT_EQ(materials[0].timeFieldName, "_Clock");
    EXPECT_FLOAT_EQ(materials[0].timeScale, 2.0f);
    auto pool = root->GetComponent<Quarvel::ObjectPool>();
    // The reference must lead to the very object in this tree, not to a copy of it.
    EXPECT_EQ(pool->Sample(), root->Find("Sample"));
    ASSERT_TRUE(pool->Pooled());
    // Spare itself carries the PooledObject and is the single entry in the pool.
    EXPECT_EQ(pool->Pooled()->size(), 1u);
    // This is the same link seen from the other end: the pooled object leads back to the pool on
    // Root.
    EXPECT_EQ(root->Find("Spare")->GetComponent<Quarvel::ObjectPool::PooledObject>()->Pool(), pool);
    // The two axes differ in the blueprint, 100 and 50, so a mix-up of the fields would show.
    EXPECT_FLOAT_EQ(root->Find("Ring")->GetComponent<Quarvel::Utils::SemiEllipseLayout>()->SemiMinorAxis, 50.0f);
    auto order = root->Find("Late")->GetComponent<Quarvel::Utils::ConfiguredSiblingOrder>();
    EXPECT_EQ(order->ConfigName(), "late");
    EXPECT_EQ(order->Order(), 2);
}

TEST_F(CoreBlueprintsTest, AnUnknownMemberNameIsAnError) {
    Quarvel::Scenes::RegisterBlueprintComponents();
    // Parsing and instantiating are both inside the macro, so the error may come from either step.
    EXPECT_ANY_THROW(Blueprint::Parse(R"(<Blueprint><Object name="Root"><AudioChecker SourceType="Teapot"/></Object></Blueprint>)", "Test/Bad")
                         ->Instantiate(nullptr));
}

} // namespace
