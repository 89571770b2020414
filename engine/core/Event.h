#pragma once
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Fault.h"
#include "engine/core/Object.h"

namespace Engine {

// Identifies one subscription of an event; 0 is "none".
struct Connection {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// Multicast event. Handlers run in subscription order over a snapshot taken when the call
// starts: a handler added during a call runs from the next call on, one removed during a call
// still runs in that call (the same rule as the delegates this game was designed around).
// A handler bound to an engine object is skipped once that object is destroyed.
template <class... Args>
class Event {
public:
    using Fn = std::function<void(Args...)>;

    struct Slot {
        std::uint64_t id;
        Fn fn;
        std::shared_ptr<Life> life;
        const void* target;
        std::array<unsigned char, 16> key;
    };
    struct State {
        std::shared_ptr<const std::vector<Slot>> slots = std::make_shared<const std::vector<Slot>>();
        std::uint64_t nextId = 1;
    };


    Event() : state_(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Connection Add(Fn fn) { return AddSlot(Slot{0, std::move(fn), nullptr, nullptr, {}}); }

    // Adds a member function; removable by the same object and member (identity).
    template <class T, class R, class... P>
    Connection Add(T* object, R (T::*method)(P...)) {
        Slot s{0, [object, method](Args... a) { (object->*method)(a...); }, nullptr, object, {}};
        s.key = KeyOf(method);
        if constexpr (std::is_base_of_v<Object, T>) s.life = object->life();
        return AddSlot(std::move(s));
    }

    // Adds a handler that is skipped (and dropped) once `owner` is destroyed.
    Connection Add(const Object* owner, Fn fn) {
        return AddSlot(Slot{0, std::move(fn), owner ? owner->life() : nullptr, owner, {}});
    }

    void Remove(Connection c) {
        if (!c) return;
        RemoveIf([&](const Slot& s) { return s.id == c.id; });
    }

    template <class T, class R, class... P>
    void Remove(T* object, R (T::*method)(P...)) {
        auto key = KeyOf(method);
        // Removes the last matching subscription, as a delegate removal does.
        auto list = state_->slots;
        for (auto it = list->rbegin(); it != list->rend(); ++it) {
            if (it->target == object && it->key == key) {
                auto id = it->id;
                RemoveIf([&](const Slot& s) { return s.id == id; });
                return;
            }
        }
    }

    // Removes every handler bound to `owner`.
    void RemoveAll(const Object* owner) {
        RemoveIf([&](const Slot& s) { return s.target == owner; });
    }

    void Clear() { state_->slots = std::make_shared<const std::vector<Slot>>(); }
    bool Empty() const { return state_->slots->empty(); }
    std::size_t Count() const { return state_->slots->size(); }

    // Every handler runs inside the fault boundary: one that throws is logged and the rest run.
    void Invoke(Args... args) const {
        auto snapshot = state_->slots;
        for (const Slot& s : *snapshot) {
            if (s.life && !s.life->alive) continue;
            Fault::Guard("event handler", nullptr, [&] { s.fn(args...); });
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

    // A connection that removes itself when it goes out of scope; safe if the event dies first.
    class Scoped {
    public:
        Scoped() = default;
        Scoped(std::weak_ptr<typename Event::State> st, Connection c) : state_(std::move(st)), c_(c) {}
        Scoped(Scoped&& o) noexcept : state_(std::move(o.state_)), c_(o.c_) { o.c_ = {}; }
        Scoped& operator=(Scoped&& o) noexcept {
            if (this != &o) {
                Reset();
                state_ = std::move(o.state_);
                c_ = o.c_;
                o.c_ = {};
            }
            return *this;
        }
        ~Scoped() { Reset(); }
        void Reset() {
            if (auto st = state_.lock(); st && c_) Event::RemoveFrom(*st, c_.id);
            c_ = {};
        }
        explicit operator bool() const { return bool(c_); }

    private:
        std::weak_ptr<typename Event::State> state_;
        Connection c_;
    };

    [[nodiscard]] Scoped Connect(Fn fn) { return Scoped(state_, Add(std::move(fn))); }

private:
    template <class M>
    static std::array<unsigned char, 16> KeyOf(M method) {
        static_assert(sizeof(M) <= 16);
        std::array<unsigned char, 16> k{};
        std::memcpy(k.data(), &method, sizeof(M));
        return k;
    }

    Connection AddSlot(Slot s) {
        s.id = state_->nextId++;
        auto next = std::make_shared<std::vector<Slot>>();
        next->reserve(state_->slots->size() + 1);
        for (const Slot& old : *state_->slots)
            if (!old.life || old.life->alive) next->push_back(old);
        next->push_back(std::move(s));
        Connection c{next->back().id};
        state_->slots = std::move(next);
        return c;
    }

    template <class P>
    void RemoveIf(P pred) {
        auto next = std::make_shared<std::vector<Slot>>();
        for (const Slot& s : *state_->slots)
            if (!pred(s)) next->push_back(s);
        state_->slots = std::move(next);
    }

    static void RemoveFrom(State& st, std::uint64_t id) {
        auto next = std::make_shared<std::vector<Slot>>();
        for (const Slot& s : *st.slots)
            if (s.id != id) next->push_back(s);
        st.slots = std::move(next);
    }

    std::shared_ptr<State> state_;
};

using SimpleEvent = Event<>;

}  // namespace Engine
