#pragma once
#include "framework/tween/Tween.h"
#include "framework/tween/TweenList.h"
#include "tests/support/WorldFixture.h"

namespace Orvane::Testing {

// A headless world with a tween host of the default sizes.
class TweenTest : public Engine::Testing::WorldTest {
protected:
    TweenTest() { host = Tween::CreateHost(); }

    static const TweenList& Frame() { return *Tween::List(TweenType::Update); }
    static const TweenList& Fixed() { return *Tween::List(TweenType::FixedUpdate); }
    static const TweenList& Late() { return *Tween::List(TweenType::LateUpdate); }

    Tween* host = nullptr;
};

// Every occupied slot holds a case whose activeId is that slot, the count matches the occupied
// slots, and after compaction they are exactly 0 .. count-1.
::testing::AssertionResult SlotsConsistent(const TweenList& list);

}  // namespace Orvane::Testing
