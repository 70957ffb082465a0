#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

namespace engine::nrbf {

// What went wrong while reading or checking a stream, and where. The message already names the
// function that failed ("Reader::Read(): ..."), so callers can log it as it is.
struct Error {
    std::string message;
    std::size_t offset = 0; // byte offset in the stream of the record or value that failed
};

// A value or the error that prevented it. A tiny stand-in for std::expected, which C++20 lacks.
template <class T> class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Error error) : error_(std::move(error)) {}

    [[nodiscard]] bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }

    // Expects ok().
    [[nodiscard]] T& value() & { return *value_; }
    [[nodiscard]] const T& value() const& { return *value_; }
    [[nodiscard]] T&& value() && { return std::move(*value_); }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }

    // Expects !ok().
    [[nodiscard]] const Error& error() const { return error_; }

private:
    std::optional<T> value_;
    Error error_;
};

// The result of a check that yields nothing but success.
struct Ok {};
using Status = Result<Ok>;

} // namespace engine::nrbf
