/*
 * Runs the tween creators for rendering, audio, UI and particle components against real components
 * and reads the results back through the components' own getters. Each table row pairs a creator
 * call with a reader and three expected values, and one parameterized test takes the row through
 * start, first tick, end and a single completion. The separate tests cover what a row cannot show:
 * two writers on one colour, a material whose other owners let go, and waits that finish when a
 * particle system or clip stops. Time moves in explicit steps, so the expected values can be
 * worked out by hand.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/SimpleAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/tween/TweenExtensions.h"
#include "tests/framework/tween/TweenFixture.h"

namespace Orvane::Testing {
namespace {

using Engine::Color;
using Engine::Vector4;
namespace TE = TweenExtensions;

// These adapters widen a property to a Vector4 so that one row type and one comparison serve
// colours, scalars and 2D vectors. Padding is zero on both sides and therefore compares equal.
Vector4 C(const Color& c) { return {c.r, c.g, c.b, c.a}; }
Vector4 F(float f) { return {f, 0, 0, 0}; }
Vector4 V2(const Engine::Vector2& v) { return {v.x, v.y, 0, 0}; }

// Rows receive this struct at run time because kRows is built before any component exists. The
// component pointers do not own anything; the material is shared, so a test can give up its
// reference and watch what still holds it.
struct Targets {
    Engine::SpriteRenderer* sprite = nullptr;
    std::shared_ptr<Engine::Material> material;
    Engine::MeshRenderer* renderer = nullptr;
    Engine::Camera* camera = nullptr;
    Engine::AudioSource* audio = nullptr;
    Engine::RectTransform* rect = nullptr;  // anchored at (10, 20), 100 x 100
    Engine::Image* image = nullptr;
    Engine::Text* text = nullptr;           // font size 14
    Engine::CanvasGroup* group = nullptr;
    Engine::LayoutElement* layout = nullptr;
};

// The material creators take the number while the readers look the property up by name, so a row
// also shows that both reach the same property.
int Id(const char* name) { return Engine::Shader::PropertyToID(name); }

// make starts the tween and read samples the property it changes. afterOneTick is start + (end -
// start) x 0.25: the camera size runs from 5 to 9 and must read 5 + 4 x 0.25 = 6.
struct ComponentRow {
    std::string name;
    std::function<std::shared_ptr<TweenCase>(Targets&)> make;
    std::function<Vector4(Targets&)> read;
    Vector4 start;
    Vector4 afterOneTick;  // after 0.25 s of a linear 1 s tween
    Vector4 end;
};

// GoogleTest finds this through argument-dependent lookup and prints the name, where it would
// otherwise dump the raw bytes of the row.
void PrintTo(const ComponentRow& row, std::ostream* os) { *os << row.name; }

// Apart from the anchored position, which the fixture sets, the start values are the components'
// own defaults, so changing a default means changing its row. PreferredHeight starts at -1, which
// gives -1 + 100 x 0.25 = 24 after a tick.
const ComponentRow kRows[] = {
    {"SpriteColor", [](Targets& t) { return TE::DOColor(*t.sprite, Color(0, 0.5f, 1, 0), 1); },
     [](Targets& t) { return C(t.sprite->color()); }, {1, 1, 1, 1}, {0.75f, 0.875f, 1, 0.75f}, {0, 0.5f, 1, 0}},
    {"SpriteFade", [](Targets& t) { return TE::DOFade(*t.sprite, 0.0f, 1); },
     [](Targets& t) { return C(t.sprite->color()); }, {1, 1, 1, 1}, {1, 1, 1, 0.75f}, {1, 1, 1, 0}},
    {"MaterialColor", [](Targets& t) { return TE::DOColor(t.material, Id("_Color"), Color(1, 0, 0, 1), 1); },
     [](Targets& t) { return C(t.material->GetColor("_Color")); }, {1, 1, 1, 1}, {1, 0.75f, 0.75f, 1}, {1, 0, 0, 1}},
    {"MaterialFloat", [](Targets& t) { return TE::DoFloat(t.material, Id("_Glossiness"), 2.0f, 1); },
     [](Targets& t) { return F(t.material->GetFloat("_Glossiness")); }, F(0), F(0.5f), F(2)},
    {"PropertyBlockColor",
     [](Targets& t) {
         // The block is filled from the renderer first, as a caller with existing overrides would
         // do. _Tint is not set in it and reads as (0, 0, 0, 0), so a quarter of the way to white
         // is 0.25 in all four channels, alpha included.
         Engine::MaterialPropertyBlock block;
         t.renderer->GetPropertyBlock(block);
         return TE::DOPropertyBlockColor(*t.renderer, Id("_Tint"), block, Color(1, 1, 1, 1), 1);
     },
     [](Targets& t) { return C(t.renderer->propertyBlock().GetColor("_Tint")); }, {0, 0, 0, 0},
     {0.25f, 0.25f, 0.25f, 0.25f}, {1, 1, 1, 1}},
    {"PropertyBlockFloat",
     [](Targets& t) {
         // The empty block is a temporary that is gone once make returns, so this row covers a
         // caller that keeps nothing alive for the tween. _Wave starts at 0, and 4 x 0.25 = 1.
         return TE::DOPropertyBlockFloat(*t.renderer, Id("_Wave"), Engine::MaterialPropertyBlock(), 4.0f, 1);
     },
     [](Targets& t) { return F(t.renderer->propertyBlock().GetFloat("_Wave")); }, F(0), F(1), F(4)},
    {"CameraSize", [](Targets& t) { return TE::DOSize(*t.camera, 9.0f, 1); },
     [](Targets& t) { return F(t.camera->orthographicSize()); }, F(5), F(6), F(9)},
    {"CameraFieldOfView", [](Targets& t) { return TE::DOFieldOfView(*t.camera, 40.0f, 1); },
     [](Targets& t) { return F(t.camera->fieldOfView()); }, F(60), F(55), F(40)},
    {"AudioVolume", [](Targets& t) { return TE::DOVolume(*t.audio, 0.2f, 1); },
     [](Targets& t) { return F(t.audio->volume()); }, F(1), F(0.8f), F(0.2f)},
    {"AnchoredPosition", [](Targets& t) { return TE::DOAnchoredPosition(*t.rect, {50, 60}, 1); },
     [](Targets& t) { return V2(t.rect->anchoredPosition()); }, {10, 20, 0, 0}, {20, 30, 0, 0}, {50, 60, 0, 0}},
    // y = 20 + (60 x 2 - 20) x 0.25 with the curve at 2 throughout.
    {"AnchoredPositionWithVerticalOffset",
     [](Targets& t) {
         // At full progress the same formula would give y = 20 + (120 - 20) = 120, yet the row
         // ends at 60: the last tick must land on the target itself and not on the curve's value.
         return TE::DOAnchoredPositionWithVerticalOffset(*t.rect, {50, 60}, Engine::AnimationCurve::Constant(0, 1, 2), 1);
     },
     [](Targets& t) { return V2(t.rect->anchoredPosition()); }, {10, 20, 0, 0}, {20, 45, 0, 0}, {50, 60, 0, 0}},
    {"RectSize", [](Targets& t) { return TE::DOSize(*t.rect, Engine::Vector3{300, 500, 7}, 1); },
     [](Targets& t) { return V2(t.rect->sizeDelta()); }, {100, 100, 0, 0}, {150, 200, 0, 0}, {300, 500, 0, 0}},
    {"RectSizeScale", [](Targets& t) { return TE::DOSizeScale(*t.rect, 2.0f, 1); },
     [](Targets& t) { return V2(t.rect->sizeDelta()); }, {100, 100, 0, 0}, {125, 125, 0, 0}, {200, 200, 0, 0}},
    {"PreferredHeight", [](Targets& t) { return TE::DOPreferredHeight(*t.layout, 99.0f, 1); },
     [](Targets& t) { return F(t.layout->preferredHeight()); }, F(-1), F(24), F(99)},
    {"ImageColor", [](Targets& t) { return TE::DOColor(*t.image, Color(0, 0, 0, 1), 1); },
     [](Targets& t) { return C(t.image->color()); }, {1, 1, 1, 1}, {0.75f, 0.75f, 0.75f, 1}, {0, 0, 0, 1}},
    {"ImageFade", [](Targets& t) { return TE::DOFade(*t.image, 0.0f, 1); },
     [](Targets& t) { return C(t.image->color()); }, {1, 1, 1, 1}, {1, 1, 1, 0.75f}, {1, 1, 1, 0}},
    {"ImageFill", [](Targets& t) { return TE::DOFillAmount(*t.image, 0.2f, 1); },
     [](Targets& t) { return F(t.image->fillAmount()); }, F(1), F(0.8f), F(0.2f)},
    // 14 + 17 x 0.25 = 18.25, shown as 18.
    {"TextFontSize", [](Targets& t) { return TE::DOFontSize(*t.text, 31, 1); },
     [](Targets& t) { return F(t.text->fontSize()); }, F(14), F(18), F(31)},
    // A float size blends smoothly: 14 + 17 x 0.25.
    {"StyledTextFontSize", [](Targets& t) { return TE::DOFontSize(*t.text, 31.0f, 1); },
     [](Targets& t) { return F(t.text->fontSize()); }, F(14), F(18.25f), F(31)},
    {"TextFade", [](Targets& t) { return TE::DOFade(*t.text, 0.0f, 1); },
     [](Targets& t) { return C(t.text->color()); }, {1, 1, 1, 1}, {1, 1, 1, 0.75f}, {1, 1, 1, 0}},
    {"TextColor", [](Targets& t) { return TE::DOColor(*t.text, Color(1, 0, 0, 0.5f), 1); },
     [](Targets& t) { return C(t.text->color()); }, {1, 1, 1, 1}, {1, 0.75f, 0.75f, 0.875f}, {1, 0, 0, 0.5f}},
    {"CanvasGroupFade", [](Targets& t) { return TE::DOFade(*t.group, 0.0f, 1); },
     [](Targets& t) { return F(t.group->alpha()); }, F(1), F(0.75f), F(0)},
};

class ComponentCreatorTest : public TweenTest {
protected:
    // GoogleTest constructs a new fixture for each test, so every row starts from fresh components
    // and cannot see what another row changed.
    ComponentCreatorTest() {
        targets.sprite = Create("Sprite")->AddComponent<Engine::SpriteRenderer>();
        targets.material = std::make_shared<Engine::Material>("Hull");
        targets.renderer = Create("Hull")->AddComponent<Engine::MeshRenderer>();
        targets.renderer->SetSharedMaterial(targets.material);
        targets.camera = Create("Camera")->AddComponent<Engine::Camera>();
        targets.audio = Create("Speaker")->AddComponent<Engine::AudioSource>();
        Engine::GameObject* canvas = Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        Engine::GameObject* panel = Create("Panel", &canvas->transform());
        targets.rect = &Engine::RectTransform::Of(*panel);
        targets.rect->SetAnchoredPosition({10, 20});
        targets.image = panel->AddComponent<Engine::Image>();
        targets.group = panel->AddComponent<Engine::CanvasGroup>();
        targets.layout = panel->AddComponent<Engine::LayoutElement>();
        Engine::GameObject* label = Create("Label", &canvas->transform());
        // The returned reference is dropped: the call is made for its effect on the label, before
        // Text is added.
        Engine::RectTransform::Of(*label);
        targets.text = label->AddComponent<Engine::Text>();
        // With this frame spent, the first Step in a test body is the first tick of the tween
        // created there.
        Step(0.25);  // the host has started
    }
    Targets targets;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base next to the one that TweenTest already has.
class ComponentCreatorTable : public ComponentCreatorTest, public ::testing::WithParamInterface<ComponentRow> {};

// Comparing all four components also catches a tween that touches a channel it should leave alone:
// SpriteFade must keep r, g and b at 1 while alpha falls.
void ExpectNear(const Vector4& actual, const Vector4& expected, const char* what) {
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4f) << what << " component " << i;
}

TEST_P(ComponentCreatorTable, StartTickEndAndOneCompletion) {
    const ComponentRow& row = GetParam();
    // Read before make runs, so a failure here points at the component's starting state and not at
    // the creator.
    ExpectNear(row.read(targets), row.start, "before");
    int completions = 0;
    auto tween = row.make(targets);
    tween->OnComplete([&] { ++completions; });
    Step(0.25);
    ExpectNear(row.read(targets), row.afterOneTick, "after one tick");
    // Three of these steps finish the 1 s tween. The fourth runs past the end, so the value must
    // also hold once the tween is over.
    StepFrames(4, 0.25);
    ExpectNear(row.read(targets), row.end, "at the end");
    EXPECT_EQ(completions, 1);
    // Two more frames would expose a callback that fires again, and the zero count shows that the
    // finished tween has left the list.
    StepFrames(2, 0.25);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Frame().tweensCount(), 0);
}

// Row names become test names unchanged, so they must be unique and made of letters, digits or
// underscores, without spaces.
INSTANTIATE_TEST_SUITE_P(Components, ComponentCreatorTable, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return info.param.name; });

TEST_F(ComponentCreatorTest, SpriteFadeKeepsChannelsOthersChange) {
    TE::DOFade(*targets.sprite, 0.0f, 1);
    Step(0.25);
    // Repaints the sprite in mid-fade but hands the current alpha back. The next tick must bring
    // alpha to 0.5 and keep the new colour; a fade that wrote back the colour seen at creation
    // would turn the sprite white again.
    targets.sprite->SetColor(Color(0.2f, 0.3f, 0.4f, targets.sprite->color().a));
    Step(0.25);
    EXPECT_EQ(targets.sprite->color().r, 0.2f);
    EXPECT_EQ(targets.sprite->color().b, 0.4f);
    EXPECT_NEAR(targets.sprite->color().a, 0.5f, 1e-5f);
}

TEST_F(ComponentCreatorTest, MaterialColorLeavesItsOtherColoursAlone) {
    targets.material->SetColor("_EmissionColor", Color(0.1f, 0.2f, 0.3f, 1));
    TE::DOColor(targets.material, Id("_Color"), Color(0, 1, 0, 1), 0.5f);
    // The third step runs past the 0.5 s duration, and the end colour is then compared exactly
    // because the tween must finish on the target and not on a rounded blend.
    StepFrames(3, 0.25);
    EXPECT_EQ(targets.material->GetColor("_Color"), Color(0, 1, 0, 1));
    EXPECT_EQ(targets.material->GetColor("_EmissionColor"), Color(0.1f, 0.2f, 0.3f, 1));
}

TEST_F(ComponentCreatorTest, MaterialCaseOutlivesTheRendererThatHeldIt) {
    // Removes the other owners step by step: weak watches without owning, the move empties the
    // fixture's pointer, and the renderer is given null. The tween has to be created before
    // material is reset, so that its case can take over the ownership.
    std::weak_ptr<Engine::Material> weak = targets.material;
    auto material = std::move(targets.material);
    targets.renderer->SetSharedMaterial(nullptr);
    auto tween = TE::DoFloat(material, Id("_Cutoff"), 1.0f, 0.5f);
    material.reset();
    ASSERT_FALSE(weak.expired());  // the case keeps what it animates
    StepFrames(3, 0.25);
    EXPECT_TRUE(tween->isCompleted());
}

TEST_F(ComponentCreatorTest, PropertyBlockKeepsOtherOverridesSetMeanwhile) {
    TE::DOPropertyBlockFloat(*targets.renderer, Id("_Wave"), Engine::MaterialPropertyBlock(), 1.0f, 1);
    Step(0.25);
    // Reads the whole block, adds _Tint and sets it back, which keeps the current _Wave. A tween
    // that wrote a block of its own on every tick would wipe out the tint added here.
    Engine::MaterialPropertyBlock other;
    targets.renderer->GetPropertyBlock(other);
    other.SetColor("_Tint", Color(1, 0, 0, 1));
    targets.renderer->SetPropertyBlock(other);
    StepFrames(4, 0.25);
    EXPECT_EQ(targets.renderer->propertyBlock().GetFloat("_Wave"), 1.0f);
    EXPECT_EQ(targets.renderer->propertyBlock().GetColor("_Tint"), Color(1, 0, 0, 1));
}

TEST_F(ComponentCreatorTest, ParticleWaitCompletesOnceTheSystemIsDone) {
    Engine::GameObject* go = Create("Poof");
    // Kept inactive during setup so that the system does not become active with its default
    // settings.
    go->SetActive(false);
    auto* ps = go->AddComponent<Engine::ParticleSystem>();
    ps->main().duration = 0.5f;
    // Without looping and with a zero rate, the burst is the only source of particles, so the
    // system runs out by itself. A looping system would never satisfy the second wait.
    ps->main().loop = false;
    ps->main().playOnAwake = false;
    ps->main().startLifetime = 0.5f;
    ps->emission().rateOverTime = 0.0f;
    ps->emission().bursts.push_back({0, 5, 1, 0.01f});
    go->SetActive(true);

    int idle = 0, played = 0;
    TE::WaitForEnd(*ps)->OnComplete([&] { ++idle; });
    Step(0.1);
    EXPECT_EQ(idle, 1);  // not playing: done at the first tick

    ps->Play();
    TE::WaitForEnd(*ps)->OnComplete([&] { ++played; });
    // These frames cover 0.3 s, less than both the 0.5 s duration and the 0.5 s particle lifetime,
    // so the wait must still be pending.
    StepFrames(3, 0.1);
    EXPECT_EQ(played, 0);
    EXPECT_TRUE(StepUntil([&] { return played == 1; }, 3.0, 0.1));
    EXPECT_FALSE(ps->IsAlive());
}

// A wait treats a destroyed system as finished and does run its callback, so code chained to the
// end of an effect still continues.
TEST_F(ComponentCreatorTest, ParticleWaitOnADestroyedSystemCompletes) {
    auto* ps = Create("Poof")->AddComponent<Engine::ParticleSystem>();
    int done = 0;
    TE::WaitForEnd(*ps)->OnComplete([&] { ++done; });
    world->Destroy(&ps->gameObject());
    StepFrames(2, 0.1);
    EXPECT_EQ(done, 1);
}

// Both tweens work on the same colour property. The colour tween aims at alpha 1, where the image
// already is, so a falling alpha shows that the fade, created second, has its way with that
// channel while red still follows the colour tween. After one tick r = 0.75, b = 1 and a = 0.75.
TEST_F(ComponentCreatorTest, ImageFadeKeepsTheChannelsAnotherTweenChanges) {
    TE::DOColor(*targets.image, Color(0, 0, 1, 1), 1);
    TE::DOFade(*targets.image, 0.0f, 1);
    for (int i = 1; i <= 4; ++i) {
        Step(0.25);
        const float e = 0.25f * static_cast<float>(i);
        EXPECT_NEAR(targets.image->color().r, 1 - e, 1e-5f);
        EXPECT_NEAR(targets.image->color().b, 1, 1e-5f);
        EXPECT_NEAR(targets.image->color().a, 1 - e, 1e-5f);
    }
    EXPECT_EQ(targets.image->color(), Color(0, 0, 1, 0));
}

TEST_F(ComponentCreatorTest, AnchoredShakeStaysInsideTheEasedDiscAndReturns) {
    TE::DOAnchoredPositionShake(*targets.rect, 8.0f, 1);
    for (int i = 1; i <= 3; ++i) {
        Step(0.25);
        const float d = glm::length(targets.rect->anchoredPosition() - Engine::Vector2(10, 20));
        // The allowed radius grows with progress: 2, 4 and then 6 units over the three ticks. Only
        // this bound is checked, since the offset inside the disc is not predicted.
        EXPECT_LE(d, 8.0f * 0.25f * static_cast<float>(i) + 1e-4f);
    }
    // The radius would be largest at full progress, so the exact return to (10, 20) shows that the
    // last tick drops the offset.
    Step(0.25);
    EXPECT_EQ(targets.rect->anchoredPosition(), Engine::Vector2(10, 20));
}

TEST_F(ComponentCreatorTest, AnimationWaitCompletesWhenTheClipStops) {
    auto* player = Create("Crane")->AddComponent<Engine::SimpleAnimation>();
    // Automatic play is off so that the first wait meets an idle player.
    player->SetPlayAutomatically(false);
    Engine::AnimationClip clip;
    clip.name = "Lift";
    clip.length = 0.5;
    player->AddClip(clip);

    int idle = 0, played = 0;
    TE::WaitForEnd(*player)->OnComplete([&] { ++idle; });
    Step(0.1);
    EXPECT_EQ(idle, 1);  // not playing: done at the first tick, callbacks run

    // Asserted because a wait on an idle player completes at once: if Play failed, the checks
    // below would be measuring the wrong case.
    ASSERT_TRUE(player->Play("Lift"));
    TE::WaitForEnd(*player)->OnComplete([&] { ++played; });
    StepFrames(3, 0.1);
    EXPECT_EQ(played, 0);
    EXPECT_TRUE(StepUntil([&] { return played == 1; }, 2.0, 0.1));
    EXPECT_FALSE(player->isPlaying());
}

}  // namespace
}  // namespace Orvane::Testing
