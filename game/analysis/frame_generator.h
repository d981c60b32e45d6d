// SPDX-License-Identifier: GPL-3.0-or-later
// A coroutine that hands out values one at a time: the analysis keeps the shape of its rules,
// with a co_yield where a step is to be shown, and its caller decides when it goes on.
#ifndef VAKKOOR_GAME_FRAME_GENERATOR_H
#define VAKKOOR_GAME_FRAME_GENERATOR_H

#include <coroutine>
#include <exception>
#include <utility>

namespace vakkoor {

template <typename T>
class Generator {
  public:
    struct promise_type {
        const T* current = nullptr;

        Generator get_return_object() { return Generator(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        // The value lives in the coroutine's frame until it is resumed.
        std::suspend_always yield_value(const T& value) noexcept {
            current = &value;
            return {};
        }
        void return_void() noexcept {}
        void unhandled_exception() { exception = std::current_exception(); }

        std::exception_ptr exception;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Generator() = default;
    Generator(Generator&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Generator& operator=(Generator&& other) noexcept {
        if (this != &other) {
            destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Generator(const Generator&) = delete;
    Generator& operator=(const Generator&) = delete;
    ~Generator() { destroy(); }

    // The next value, or null once the coroutine has returned; valid until the next call.
    const T* next() {
        if (!handle_ || handle_.done()) {
            return nullptr;
        }
        handle_.resume();
        if (handle_.promise().exception) {
            std::rethrow_exception(std::exchange(handle_.promise().exception, {}));
        }
        return handle_.done() ? nullptr : handle_.promise().current;
    }

  private:
    explicit Generator(Handle handle) : handle_(handle) {}
    void destroy() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }

    Handle handle_;
};

}  // namespace vakkoor

#endif
