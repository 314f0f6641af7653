#pragma once

#include <utility>

namespace plexo::platform {

/// Owns one object made with new and deletes it at its own end, as a std::unique_ptr does, but light enough for a
/// header that very many files include: a std::unique_ptr member costs each of them its instantiation. A class that
/// holds one of a type its header leaves incomplete defines its moves and destructor where the type is complete. It is
/// moved, never copied, and one moved from holds nothing.
template <class T>
class Owned {
public:
    Owned() = default;
    explicit Owned(T* made) noexcept : _held(made) {}
    Owned(Owned&& other) noexcept : _held(std::exchange(other._held, nullptr)) {}
    // Taken before the old one goes, so that moving one onto itself keeps what it holds.
    Owned& operator=(Owned&& other) noexcept {
        T* const taken = std::exchange(other._held, nullptr);
        delete std::exchange(_held, taken);
        return *this;
    }
    ~Owned() {
        static_assert(sizeof(T) > 0, "an owned object is deleted where its type is complete");
        delete _held;
    }

    explicit operator bool() const noexcept { return _held != nullptr; }
    T& operator*() const noexcept { return *_held; }
    T* operator->() const noexcept { return _held; }

private:
    T* _held = nullptr;
};

}  // namespace plexo::platform
