#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/WorldFixture.h"

namespace Engine::Testing {

// Writes "Zone+Mover" on enter and "Zone-Mover" on exit into a shared list (own name first).
class ContactRecorder : public Behaviour {
public:
    explicit ContactRecorder(std::vector<std::string>* out) : out_(out) {}
    void OnTriggerEnter(Collider& other) override { Note('+', other); }
    void OnTriggerExit(Collider& other) override { Note('-', other); }
    std::function<void(Collider&)> onEnter;  // runs after the note

private:
    void Note(char sign, Collider& other) {
        out_->push_back(gameObject().name() + sign + other.gameObject().name());
        if (sign == '+' && onEnter) onEnter(other);
    }
    std::vector<std::string>* out_;
};

// A world with helpers that build colliders and step exactly one fixed step per frame.
class PhysicsTest : public WorldTest {
public:  // the helpers are also used by the cases of parameterised tests
    static constexpr double kFixed = 0.02;

    // An object at `position` with a box collider of `size` and a recorder.
    BoxCollider* Box(const std::string& name, const Vector3& position, const Vector3& size = Vector3{1.0f},
                     bool trigger = false, Transform* parent = nullptr) {
        GameObject* go = Create(name, parent);
        go->transform().SetPosition(position);
        auto* box = go->AddComponent<BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        go->AddComponent<ContactRecorder>(&events);
        return box;
    }
    BoxCollider* Zone(const std::string& name, const Vector3& position, const Vector3& size = Vector3{1.0f}) {
        return Box(name, position, size, true);
    }
    void Fixed(int steps = 1) {
        for (int i = 0; i < steps; ++i) Step(kFixed);
    }
    // The events since the last call.
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(events);
        return out;
    }
    PhysicsWorld& physics() { return world->physics(); }

    std::vector<std::string> events;
};

}  // namespace Engine::Testing
