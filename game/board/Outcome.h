// A value or the reason it could not be made: the board's way of reporting bad data without throwing.
#pragma once

#include <cassert>
#include <optional>
#include <string>
#include <utility>

namespace board {

/// Either a value or a reason text for the log.
template <class T> class Outcome {
public:
    /// A successful outcome holding `value`.
    static Outcome Success(T value) {
        Outcome outcome;
        outcome.value = std::move(value);
        return outcome;
    }
    /// A failed outcome with a reason for the log.
    static Outcome Failure(std::string reason) {
        Outcome outcome;
        outcome.reason = std::move(reason);
        return outcome;
    }

    /// True when a value is held.
    bool Ok() const { return value.has_value(); }
    /// The value; only on success.
    const T& Value() const {
        assert(Ok());
        return *value;
    }
    /// The value, to move it out; only on success.
    T& Value() {
        assert(Ok());
        return *value;
    }
    /// The reason; only on failure.
    const std::string& Reason() const {
        assert(!Ok());
        return reason;
    }

private:
    std::optional<T> value;
    std::string reason;
};

} // namespace board
