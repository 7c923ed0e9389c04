#pragma once

#include <QString>
#include <utility>
#include <variant>

// A value, or why there is none: a message the user reads, or a failure that
// carries more than its message.
template <typename T, typename E = QString> class Result {
public:
    Result(T value) : m_state(std::in_place_index<0>, std::move(value)) {}
    static Result failure(E error) { return Result(std::in_place_index<1>, std::move(error)); }

    bool ok() const { return m_state.index() == 0; }
    explicit operator bool() const { return ok(); }

    const T& value() const { return std::get<0>(m_state); }
    T& value() { return std::get<0>(m_state); }
    const T* operator->() const { return &value(); }
    const T& operator*() const { return value(); }
    const E& error() const { return std::get<1>(m_state); }

private:
    template <std::size_t I, typename A>
    Result(std::in_place_index_t<I> index, A&& a) : m_state(index, std::forward<A>(a)) {}

    std::variant<T, E> m_state;
};
