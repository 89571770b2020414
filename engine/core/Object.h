#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace Engine {

// Shared by an object and every handle to it; cleared when the object is really destroyed.
struct Life {
    bool alive = true;
};

// Thrown when code reaches through a handle whose target is gone. The fault boundary catches it.
class NullReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Object {
public:
    Object() : life_(std::make_shared<Life>()) {}
    virtual ~Object() { life_->alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<Life>& life() const { return life_; }
    bool IsAlive() const { return life_->alive; }
    // Name for logs: the object's name, or its owner's for a component.
    virtual const std::string& GetName() const = 0;

private:
    std::shared_ptr<Life> life_;
};

// A weak reference to an engine object that reads as null once the target is destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* p) : ptr_(p), life_(p ? p->life() : nullptr) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(const Handle<U>& other) : ptr_(other.get()), life_(ptr_ ? ptr_->life() : nullptr) {}

    T* get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
    T* operator->() const {
        T* p = get();
        if (!p) throw NullReferenceError("the object behind this reference has been destroyed or was never set");
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }
    void reset() { ptr_ = nullptr; life_.reset(); }

    friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
    friend bool operator==(const Handle& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Handle& a, const T* b) { return a.get() == b; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<Life> life_;
};

// Null-safe "is this target still there" for raw pointers that came from a handle this frame.
template <class T>
bool IsAlive(const T* p) {
    return p && p->IsAlive();
}

}  // namespace Engine
