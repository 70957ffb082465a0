#include "engine/core/DelayedCalls.h"

#include "engine/core/Behaviour.h"
#include "engine/core/CallOperation.h"

#include <algorithm>
#include <utility>

namespace engine {

void DelayedCalls::Add(Behaviour& target, std::string operation, double at) {
    calls_.push_back({Handle<Behaviour>(&target), std::move(operation), at});
}

void DelayedCalls::Cancel(const Behaviour& target, std::string_view operation, bool all) {
    auto matches = [&](const Call& c) {
        return c.target.get() == &target && (all || c.operation == operation);
    };
    std::erase_if(calls_, matches);
    for (Call& c : due_) {
        if (matches(c)) {
            c.target.reset();
        }
    }
}

bool DelayedCalls::Has(const Behaviour& target, std::string_view operation) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return c.target.get() == &target && c.operation == operation; });
}

void DelayedCalls::Tick(double now) {
    if (calls_.empty()) {
        return;
    }
    // due_ keeps its capacity from frame to frame, so steady frames do not allocate.
    due_.clear();
    std::erase_if(calls_, [&](Call& c) {
        if (!c.target) {
            return true;
        }
        if (now >= c.at - 1e-6) {
            due_.push_back(std::move(c));
            return true;
        }
        return false;
    });
    // An insertion sort: stable without std::stable_sort's temporary buffer, and a frame has few calls.
    for (std::size_t i = 1; i < due_.size(); ++i) {
        for (std::size_t j = i; j > 0 && due_[j].at < due_[j - 1].at; --j) {
            std::swap(due_[j], due_[j - 1]);
        }
    }
    // Index loop: a call may schedule or cancel others.
    for (std::size_t i = 0; i < due_.size(); ++i) {
        if (Behaviour* b = due_[i].target.get()) {
            const std::string operation = std::move(due_[i].operation);
            CallOperation(*b, operation);
        }
    }
    due_.clear();
}

} // namespace engine
