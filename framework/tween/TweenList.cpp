#include "framework/tween/TweenList.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Fault.h"
#include "engine/core/World.h"
#include "framework/tween/TweenCase.h"

namespace Orvane {
namespace {

// Ticks in progress, over all lists. While one runs, a case dropped by Tween::DestroyObject
// may be the one whose callback is running, so its callbacks are released only afterwards.
int tickDepth = 0;
std::vector<std::shared_ptr<TweenCase>>& Deferred() {
    static std::vector<std::shared_ptr<TweenCase>> deferred;
    return deferred;
}

}  // namespace

TweenList::TweenList(TweenType type, const char* label) : type_(type), label_(label) {}

TweenList::~TweenList() = default;

void TweenList::Init(int length) {
    Clear();
    slots_.assign(static_cast<std::size_t>(length > 0 ? length : 0), nullptr);
    framesCount_ = 0;
}

void TweenList::Add(const std::shared_ptr<TweenCase>& tween) {
    if (count_ >= static_cast<int>(slots_.size())) {
        slots_.resize(slots_.size() + kGrowth);
        Engine::Debug::LogWarning(
            "[Tween]: The amount of the tweens ({}) was adjusted. Current size - {}. Change the default amount to "
            "prevent performance leak!",
            label_, slots_.size());
    }
    if (requiresReorganization_) Reorganize();
    tween->isActive_ = true;
    tween->activeId_ = count_;
    maxActiveLookupId_ = count_;
    slots_[static_cast<std::size_t>(count_)] = tween;
    hasActive_ = true;
    ++count_;
}

void TweenList::Tick(float scaledStep, float unscaledStep) {
    ++framesCount_;
    if (!hasActive_) return;
    if (requiresReorganization_) Reorganize();

    const Engine::TimeState& time = Engine::World::current().time();
    ++tickDepth;
    // The count is read again at every step: cases registered during the walk run in it too.
    for (int i = 0; i < count_; ++i) {
        TweenCase* tween = slots_[static_cast<std::size_t>(i)].get();
        if (!tween) continue;
        bool valid = false;
        Engine::Fault::Guard("tween", nullptr, [&] { valid = tween->Validate(); });
        if (!valid) {
            tween->Kill();
            continue;
        }
        if (!tween->isActive_ || tween->isPaused_) continue;
        if (!tween->isUnscaled_ && time.timeScale == 0.0) continue;

        const float dt = tween->isUnscaled_ ? unscaledStep : scaledStep;
        tween->NextState(dt);
        Engine::Fault::Guard("tween", tween->parentObject(), [&] { tween->Invoke(dt); });
        if (tween->isCompleted_) tween->RunCompletion();
    }
    Drain();
    if (--tickDepth == 0) {
        auto deferred = std::move(Deferred());
        Deferred().clear();
        for (auto& tween : deferred) tween->End();
    }
}

void TweenList::AddKilling(std::shared_ptr<TweenCase> tween) { killing_.push_back(std::move(tween)); }

void TweenList::Drain() {
    // Last killed first. Releasing callbacks may run destructors that kill more cases; those
    // wait for the next drain.
    auto killed = std::move(killing_);
    killing_.clear();
    for (auto it = killed.rbegin(); it != killed.rend(); ++it) {
        Remove(**it);
        Drop(std::move(*it));
    }
}

void TweenList::Remove(TweenCase& tween) {
    const int id = tween.activeId_;
    // A case that is no longer in its slot (never started, or dropped by Clear) has nothing
    // to give back; removing it must not lower the count of the cases that are there.
    if (id < 0 || id >= static_cast<int>(slots_.size()) || slots_[static_cast<std::size_t>(id)].get() != &tween)
        return;
    tween.activeId_ = -1;
    requiresReorganization_ = true;
    if (reorganizeFromId_ == -1 || id < reorganizeFromId_) reorganizeFromId_ = id;
    slots_[static_cast<std::size_t>(id)].reset();
    --count_;
    hasActive_ = count_ > 0;
}

void TweenList::Reorganize() {
    if (count_ <= 0) {
        reorganizeFromId_ = -1;
        maxActiveLookupId_ = -1;
    } else if (reorganizeFromId_ == maxActiveLookupId_) {
        // Only the last slot was freed.
        --maxActiveLookupId_;
        reorganizeFromId_ = -1;
    } else {
        int write = reorganizeFromId_;
        int last = reorganizeFromId_ - 1;
        for (int read = reorganizeFromId_ + 1; read <= maxActiveLookupId_; ++read) {
            auto& from = slots_[static_cast<std::size_t>(read)];
            if (!from) continue;
            auto& to = slots_[static_cast<std::size_t>(write)];
            to = std::move(from);
            from.reset();
            to->activeId_ = write;
            last = write;
            ++write;
        }
        maxActiveLookupId_ = last;
        reorganizeFromId_ = -1;
    }
    requiresReorganization_ = false;
}

void TweenList::Drop(std::shared_ptr<TweenCase> tween) {
    if (tickDepth > 0)
        Deferred().push_back(std::move(tween));
    else
        tween->End();
}

void TweenList::Clear() {
    // Every slot, not only those below the count: before compaction a case may sit above it.
    for (auto& slot : slots_) {
        if (!slot) continue;
        auto tween = std::move(slot);
        slot.reset();
        tween->isActive_ = false;
        tween->isKilling_ = true;
        tween->activeId_ = -1;
        Drop(std::move(tween));
    }
    auto killed = std::move(killing_);
    killing_.clear();
    for (auto& tween : killed) {
        tween->activeId_ = -1;
        Drop(std::move(tween));
    }
    count_ = 0;
    hasActive_ = false;
    requiresReorganization_ = false;
    reorganizeFromId_ = -1;
    maxActiveLookupId_ = -1;
}

void TweenList::PauseAll() {
    for (auto& slot : slots_)
        if (slot) slot->Pause();
}

void TweenList::ResumeAll() {
    for (auto& slot : slots_)
        if (slot) slot->Resume();
}

void TweenList::KillAll() {
    // Kill only appends to the killing list, so the slots stay where they are.
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (auto& slot = slots_[i]) slot->Kill();
}

}  // namespace Orvane
