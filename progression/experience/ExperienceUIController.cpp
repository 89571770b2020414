#include "progression/experience/ExperienceUIController.h"

namespace Orvane::Kelporia {

namespace {
void Call(const SimpleCallback& callback) {
    if (callback) callback();
}
}  // namespace

void ExperienceUIController::Init(ExperienceController& controller) {
    controller_ = &controller;
    UpdateUI(true, {});
}

void ExperienceUIController::PlayXpGainedAnimation(int, const Engine::Vector3&, SimpleCallback onComplete) {
    UpdateUI(false, std::move(onComplete));
}

void ExperienceUIController::UpdateUI(bool, SimpleCallback onComplete) { Call(onComplete); }

void ExperienceUIController::ShowNewLevelPanel(const ExperienceLevelData&, SimpleCallback onClosed) { Call(onClosed); }

}  // namespace Orvane::Kelporia
