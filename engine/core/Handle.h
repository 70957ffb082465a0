#pragma once

#include "engine/core/Object.h"
#include "engine/platform/Assert.h"

#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

// A weak, non-owning reference to a game object or component. Reads as null once the target is
// destroyed (from the moment Destroy is called), so a stored reference can never dangle. Every
// reference kept across frames (fields, tween targets, sequence owners) is a Handle.
//
// -> and * expect a live target: on a null handle they are a programmer error (an assertion) and,
// having nothing safe to hand out, stop the program with the message instead of reading freed
// memory. Check with `if (handle)` or use get() where the target may be gone.
template <class T> class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) { reset(target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : anchor_(other.anchor_), ptr_(other.ptr_) {}

    T* get() const { return anchor_ && anchor_->object ? ptr_ : nullptr; }
    T* operator->() const {
        return Live("Handle::operator->(): null handle (its object is destroyed or was never set)");
    }
    T& operator*() const {
        return *Live("Handle::operator*(): null handle (its object is destroyed or was never set)");
    }
    explicit operator bool() const { return get() != nullptr; }

    void reset(T* target = nullptr) {
        if (target) {
            anchor_ = static_cast<const Object*>(target)->anchor();
            ptr_ = target;
        } else {
            anchor_.reset();
            ptr_ = nullptr;
        }
    }

    // Two handles are equal when they point at the same live object; every dead handle equals null.
    friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
    friend bool operator==(const Handle& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Handle& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    template <class U> friend class Handle;

    T* Live(const char* message) const {
        T* target = get();
        if (!target) {
            Assert::Fatal(message);
        }
        return target;
    }

    std::shared_ptr<ObjectAnchor> anchor_;
    T* ptr_ = nullptr;
};

} // namespace engine
