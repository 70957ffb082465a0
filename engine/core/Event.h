#pragma once

#include <functional>
#include <vector>

namespace engine {

// A multicast event: any number of handlers, called in the order they were added. A handler is
// identified by its owner and a number, so the owner can remove exactly what it added (subscribers
// add in OnEnable and remove in OnDisable). Adding or removing while the event is being raised is
// safe: removed handlers are skipped at once, added ones are called from the next raise on.
template <class... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;

    void Add(const void* owner, int id, Handler handler) {
        slots_.push_back({owner, id, std::move(handler), true});
    }

    // Removes the most recently added matching handler, like removing a delegate.
    void Remove(const void* owner, int id) {
        for (auto it = slots_.rbegin(); it != slots_.rend(); ++it) {
            if (it->alive && it->owner == owner && it->id == id) {
                it->alive = false;
                dirty_ = true;
                break;
            }
        }
        Compact();
    }

    void RemoveAll(const void* owner) {
        for (auto& s : slots_) {
            if (s.owner == owner) {
                s.alive = false;
                dirty_ = true;
            }
        }
        Compact();
    }

    void Clear() {
        for (auto& s : slots_) {
            s.alive = false;
        }
        dirty_ = true;
        Compact();
    }

    bool hasSubscribers() const {
        for (const auto& s : slots_) {
            if (s.alive) {
                return true;
            }
        }
        return false;
    }

    int subscriberCount() const {
        int n = 0;
        for (const auto& s : slots_) {
            n += s.alive ? 1 : 0;
        }
        return n;
    }

    void Raise(Args... args) {
        ++depth_;
        const std::size_t count = slots_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (slots_[i].alive) {
                // Copy: the handler may add handlers, reallocating the list.
                Handler h = slots_[i].handler;
                h(args...);
            }
        }
        --depth_;
        Compact();
    }

private:
    struct Slot {
        const void* owner;
        int id;
        Handler handler;
        bool alive;
    };
    void Compact() {
        if (depth_ == 0 && dirty_) {
            std::erase_if(slots_, [](const Slot& s) { return !s.alive; });
            dirty_ = false;
        }
    }

    std::vector<Slot> slots_;
    int depth_ = 0;
    bool dirty_ = false;
};

} // namespace engine
