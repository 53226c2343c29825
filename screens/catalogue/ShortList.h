#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <stdexcept>

// A list of at most Capacity items written in place inside a constexpr table
// row, so that each row can hold as many as it needs and no count is kept by
// hand. A list longer than its capacity does not compile.
template<typename T, std::size_t Capacity>
class ShortList
{
public:
    constexpr ShortList() = default;
    constexpr ShortList(std::initializer_list<T> items)
        : m_size(items.size())
    {
        if (items.size() > Capacity)
            throw std::length_error("ShortList: more items than its capacity");
        std::copy(items.begin(), items.end(), m_items.begin());
    }

    constexpr std::size_t size() const { return m_size; }
    constexpr bool empty() const { return m_size == 0; }
    constexpr const T *begin() const { return m_items.data(); }
    constexpr const T *end() const { return m_items.data() + m_size; }
    constexpr std::span<const T> items() const { return {m_items.data(), m_size}; }

private:
    std::array<T, Capacity> m_items{};
    std::size_t m_size = 0;
};
