// Each gives a new list, and throws std::out_of_range for an index outside the source.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <vector>

namespace plexo::foundation {

/// From `start` up to but not including `end`. A negative end counts from the back.
template <class T>
std::vector<T> Slice(const std::vector<T>& source, std::ptrdiff_t start, std::ptrdiff_t end) {
    if (end < 0) end += std::ssize(source);
    if (start < 0 || end < start || end > std::ssize(source)) throw std::out_of_range("The slice is outside the list");
    return {source.begin() + start, source.begin() + end};
}

/// Without the `count` items that begin at `start`.
template <class T>
std::vector<T> Splice(std::vector<T> source, std::ptrdiff_t start, std::ptrdiff_t count) {
    if (start < 0 || count < 0 || count > std::ssize(source) - start) {
        throw std::out_of_range("The items to remove are outside the list");
    }
    source.erase(source.begin() + start, source.begin() + start + count);
    return source;
}

}  // namespace plexo::foundation
