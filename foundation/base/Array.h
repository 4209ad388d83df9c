#pragma once
// Array<T>: the library's growable contiguous array, used for byte buffers, pointer lists
// and small records.
//
// capacity elements are allocated, the first count are in use. Growth adds growBy spare
// elements (0: exactly what is needed). setCount and add never shrink the storage, so a
// buffer reused message after message stops touching the heap. The array owns its
// storage, not what stored pointers point to. Index checks are the caller's duty.
// Allocation failure, or a size beyond INT_MAX elements, throws MemoryException and
// leaves the array unchanged.

#include "foundation/base/Exception.h"

#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace velmio {

template <typename T>
class Array {
public:
    T* data = nullptr;
    int capacity = 0;
    int count = 0;
    int growBy = 0;

    Array() = default;
    explicit Array(int growStep) : growBy(growStep) {}
    Array(const Array& other) : growBy(other.growBy) {
        if (other.count > 0) {
            setCapacity(other.count);
            copyRange(data, other.data, other.count);
            count = other.count;
        }
    }
    Array(Array&& other) noexcept
        : data(std::exchange(other.data, nullptr)), capacity(std::exchange(other.capacity, 0)),
          count(std::exchange(other.count, 0)), growBy(other.growBy) {}
    Array& operator=(const Array& other) {
        if (this != &other) {
            if (other.count > capacity)
                setCapacity(other.count);
            copyRange(data, other.data, other.count);
            count = other.count;
        }
        return *this;
    }
    Array& operator=(Array&& other) noexcept {
        if (this != &other) {
            delete[] data;
            data = std::exchange(other.data, nullptr);
            capacity = std::exchange(other.capacity, 0);
            count = std::exchange(other.count, 0);
            growBy = other.growBy;
        }
        return *this;
    }
    ~Array() { delete[] data; }

    // n = 0 releases the storage. Otherwise allocates exactly n elements, moves the first
    // min(count, n) over and clips count to n (shrinking drops the tail).
    // Throws MemoryException (n < 0 or no memory); the array is then unchanged.
    void setCapacity(int n) {
        if (n < 0)
            throw MemoryException();
        if (n == 0) {
            delete[] data;
            data = nullptr;
            capacity = 0;
            count = 0;
            return;
        }
        std::unique_ptr<T[]> fresh(new (std::nothrow) T[static_cast<size_t>(n)]);
        if (!fresh)
            throw MemoryException();
        int keep = count < n ? count : n;
        if constexpr (std::is_trivially_copyable_v<T>) {
            if (keep > 0)
                std::memcpy(static_cast<void*>(fresh.get()), data, static_cast<size_t>(keep) * sizeof(T));
        } else if constexpr (std::is_nothrow_move_assignable_v<T>) {
            for (int i = 0; i < keep; ++i)
                fresh[i] = std::move(data[i]);
        } else {
            // A copy that throws leaves the old elements untouched.
            for (int i = 0; i < keep; ++i)
                fresh[i] = data[i];
        }
        delete[] data;
        data = fresh.release();
        capacity = n;
        count = keep;
    }

    // Sets the number of elements in use, growing to n + growBy when n exceeds the
    // capacity. New byte elements are not cleared.
    void setCount(int n) {
        if (n < 0)
            n = 0;
        if (n > capacity)
            setCapacity(grownSize(n));
        count = n;
    }

    // Appends one element, growing to count + 1 + growBy when full. The element may live
    // inside this array.
    void add(const T& element) {
        if (static_cast<int64_t>(count) + 1 > capacity) {
            T copy(element); // the reallocation would free element when it is one of ours
            setCapacity(grownSize(static_cast<int64_t>(count) + 1));
            data[count++] = std::move(copy);
            return;
        }
        data[count++] = element;
    }
    void add(T&& element) {
        if (static_cast<int64_t>(count) + 1 > capacity) {
            T moved(std::move(element));
            setCapacity(grownSize(static_cast<int64_t>(count) + 1));
            data[count++] = std::move(moved);
            return;
        }
        data[count++] = std::move(element);
    }

    // Appends other's elements (growing to the total + growBy when needed).
    void append(const Array& other) { append(other.data, other.count); }
    void append(const T* elements, int n) {
        if (n <= 0 || !elements)
            return;
        int64_t total = static_cast<int64_t>(count) + n;
        if (total > capacity) {
            int grown = grownSize(total); // throws before anything is touched
            auto e = reinterpret_cast<std::uintptr_t>(elements);
            auto d = reinterpret_cast<std::uintptr_t>(data);
            if (data && e >= d && e < d + static_cast<std::uintptr_t>(capacity) * sizeof(T)) {
                Array copy;
                copy.append(elements, n);
                append(copy.data, copy.count);
                return;
            }
            setCapacity(grown);
        }
        copyRange(data + count, elements, n);
        count = static_cast<int>(total);
    }

    // Copies n elements from source to destination; overlapping ranges are handled in
    // either direction.
    static void moveElements(T* destination, const T* source, int n) {
        if (n <= 0 || !destination || !source || destination == source)
            return;
        auto d = reinterpret_cast<std::uintptr_t>(destination);
        auto s = reinterpret_cast<std::uintptr_t>(source);
        if (d > s && d < s + static_cast<std::uintptr_t>(n) * sizeof(T)) {
            for (int i = n - 1; i >= 0; --i)
                destination[i] = source[i];
        } else {
            for (int i = 0; i < n; ++i)
                destination[i] = source[i];
        }
    }

    void clear() { count = 0; }
    bool isEmpty() const { return count == 0; }
    T& operator[](int i) { return data[i]; }
    const T& operator[](int i) const { return data[i]; }
    T* begin() { return data; }
    T* end() { return data + count; }
    const T* begin() const { return data; }
    const T* end() const { return data + count; }

private:
    // Size to grow to for `needed` elements: needed + growBy, computed in 64 bits and
    // clipped to INT_MAX; more than INT_MAX needed elements throw MemoryException.
    int grownSize(int64_t needed) const {
        if (needed > INT_MAX)
            throw MemoryException();
        int64_t n = needed + (growBy > 0 ? growBy : 0);
        if (n > INT_MAX)
            n = INT_MAX;
        return static_cast<int>(n);
    }

    static void copyRange(T* destination, const T* source, int n) {
        if (n <= 0)
            return;
        if constexpr (std::is_trivially_copyable_v<T>)
            std::memmove(static_cast<void*>(destination), source, static_cast<size_t>(n) * sizeof(T));
        else
            moveElements(destination, source, n);
    }
};

using ByteArray = Array<char>;

} // namespace velmio
