#pragma once

#include <memory>
#include <new>
#include <utility>

namespace zova {

// Holds a process-wide object that is never destroyed: shared services and registries live
// until the process ends, and tearing them down during exit (while queues may still run work
// that reaches them) would only add ways to crash. Use as a function-local static, which also
// gives the thread-safe one-time creation.
template <class T>
class NoDestructor {
public:
    template <class... Arguments>
    explicit NoDestructor(Arguments&&... arguments) {
        std::construct_at(pointer(), std::forward<Arguments>(arguments)...);
    }
    NoDestructor(const NoDestructor&) = delete;
    NoDestructor& operator=(const NoDestructor&) = delete;
    ~NoDestructor() = default;  // deliberately leaves the object alive

    T& get() { return *pointer(); }
    const T& get() const { return *pointer(); }
    T* operator->() { return pointer(); }
    T& operator*() { return get(); }

private:
    T* pointer() { return std::launder(reinterpret_cast<T*>(storage_)); }
    const T* pointer() const { return std::launder(reinterpret_cast<const T*>(storage_)); }

    alignas(T) unsigned char storage_[sizeof(T)];
};

}  // namespace zova
