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

#include "foundation/Exception.h"

#include <climits>
#include <cstdint>
#include <cstring>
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
        : data(std::exchange(other.data, nullptr)),
          capacity(std::exchange(other.capacity, 0)),
          count(std::exchange(other.count, 0)),
          growBy(other.growBy) {}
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
        T* fresh = new (std::nothrow) T[static_cast<size_t>(n)];
        if (!fresh)
            throw MemoryException();
        int keep = count < n ? count : n;
        if constexpr (std::is_trivially_copyable_v<T>) {
            if (keep > 0)
                std::memcpy(static_cast<void*>(fresh), data, static_cast<size_t>(keep) * sizeof(T));
        } else {
            for (int i = 0; i < keep; ++i)
                fresh[i] = std::move(data[i]);
        }
        delete[] data;
        data = fresh;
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

    void add(const T& element) {
        if (count + 1 > capacity) {
            T copy(element); // element may live inside this array
            setCapacity(grownSize(static_cast<int64_t>(count) + 1));
            data[count++] = std::move(copy);
            return;
        }
        data[count++] = element;
    }

    // Appends other's elements (growing to the total + growBy when needed).
    void append(const Array& other) { append(other.data, other.count); }
    void append(const T* elements, int n) {
        if (n <= 0 || !elements)
            return;
        int64_t total = static_cast<int64_t>(count) + n;
        if (total > capacity) {
            if (elements >= data && elements < data + count) {
                Array copy;
                copy.append(elements, n);
                append(copy.data, copy.count);
                return;
            }
            setCapacity(grownSize(total));
        }
        copyRange(data + count, elements, n);
        count = static_cast<int>(total);
    }

    // Copies n elements from source to destination; overlapping ranges are handled in
    // either direction.
    static void moveElements(T* destination, const T* source, int n) {
        if (n <= 0 || !destination || !source || destination == source)
            return;
        if (destination > source && destination < source + n) {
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
    // Size to grow to for `needed` elements: needed + growBy, computed in 64 bits.
    int grownSize(int64_t needed) const {
        int64_t n = needed + (growBy > 0 ? growBy : 0);
        if (needed > INT_MAX)
            throw MemoryException();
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
