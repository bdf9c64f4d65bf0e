#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace platform {

/// What a routine waits for: `co_await seconds(2)`, `co_await realSeconds(2)` or `co_await nextFrame()`.
/// Every wait lasts at least until the next frame.
struct Wait {
    float duration = 0;
    bool realTime = false;
};

inline Wait seconds(float duration) {
    return {duration, false};
}
inline Wait realSeconds(float duration) {
    return {duration, true};
}
inline Wait nextFrame() {
    return {};
}

/// A member function that can wait. Begin it with `Component::runRoutine`, or `co_await` it from another.
/// Take its parameters by value: they must outlive the waits.
class [[nodiscard]] Routine {
public:
    /// Where a chain of routines stands: the innermost one, and what that waits for.
    struct Position {
        std::coroutine_handle<> innermost;
        Wait wait;
    };

    struct promise_type {
        Position* position = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;

        struct Suspend : std::suspend_always {
            Position& position;
            void await_suspend(std::coroutine_handle<> routine) const { position.innermost = routine; }
        };

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(
                std::coroutine_handle<promise_type> routine) const noexcept {
                return routine.promise().caller;
            }
        };

        struct Call : std::suspend_always {
            std::coroutine_handle<promise_type> callee;
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> routine) const {
                callee.promise().caller = routine;
                callee.promise().position = routine.promise().position;
                return callee;
            }
            void await_resume() const {
                if (callee.promise().failure) std::rethrow_exception(callee.promise().failure);
            }
        };

        Routine get_return_object() {
            return Routine{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        Suspend await_transform(Wait wait) const {
            // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): set before the routine's body first runs.
            position->wait = wait;
            return {{}, *position};
        }
        Call await_transform(const Routine& callee) const { return {{}, callee.handle_}; }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

private:
    friend class Scheduler;

    explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

    std::coroutine_handle<promise_type> handle_;
};

}  // namespace platform
