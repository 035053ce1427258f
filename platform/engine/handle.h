#pragma once
// Generational handles (index + generation, 0 = null) for objects whose lifetime the engine owns.
// A handle outlives its object safely: Get() returns null once the object is gone.

#include <cstdint>
#include <vector>

namespace engine {

struct Handle {
    std::uint32_t index = 0;  ///< slot + 1; 0 is the null handle
    std::uint32_t generation = 0;
    constexpr bool operator==(const Handle&) const = default;
    constexpr explicit operator bool() const { return index != 0; }
};

/// Slot table mapping handles to live objects.
class HandleRegistry {
  public:
    Handle Add(void* object) {
        std::uint32_t slot;
        if (!free_.empty()) {
            slot = free_.back();
            free_.pop_back();
        } else {
            slot = static_cast<std::uint32_t>(entries_.size());
            entries_.push_back({});
        }
        entries_[slot].object = object;
        return {slot + 1, entries_[slot].generation};
    }
    void Remove(Handle h) {
        if (!Valid(h)) return;
        Entry& e = entries_[h.index - 1];
        e.object = nullptr;
        ++e.generation;
        free_.push_back(h.index - 1);
    }
    void* Get(Handle h) const { return Valid(h) ? entries_[h.index - 1].object : nullptr; }
    bool Valid(Handle h) const {
        return h.index != 0 && h.index <= entries_.size() &&
               entries_[h.index - 1].generation == h.generation && entries_[h.index - 1].object != nullptr;
    }

  private:
    struct Entry {
        void* object = nullptr;
        std::uint32_t generation = 1;
    };
    std::vector<Entry> entries_;
    std::vector<std::uint32_t> free_;
};

}  // namespace engine
