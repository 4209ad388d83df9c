#include "foundation/base/Array.h"
#include "foundation/text/String.h"

#include <gtest/gtest.h>

#include <climits>

using namespace velmio;

namespace {

Array<String> strings(std::initializer_list<const char*> texts, int growBy = 0) {
    Array<String> a(growBy);
    for (const char* t : texts)
        a.add(String(t));
    return a;
}

} // namespace

TEST(Array, SetCapacity) {
    Array<int> empty;
    empty.setCapacity(0);
    EXPECT_EQ(empty.data, nullptr);
    EXPECT_EQ(empty.capacity, 0);
    EXPECT_EQ(empty.count, 0);

    Array<String> a = strings({"one", "two", "three", "four", "five"});
    a.setCapacity(2);
    EXPECT_EQ(a.capacity, 2);
    ASSERT_EQ(a.count, 2);
    EXPECT_EQ(a[0], "one");
    EXPECT_EQ(a[1], "two");
    a.setCapacity(8);
    EXPECT_EQ(a.count, 2);
    EXPECT_EQ(a[1], "two");
    a.setCapacity(0);
    EXPECT_EQ(a.data, nullptr);
    EXPECT_EQ(a.count, 0);
    EXPECT_THROW(a.setCapacity(-1), MemoryException);
}

TEST(Array, GrowthSteps) {
    Array<int> exact;
    for (int i = 1; i <= 5; ++i) {
        exact.add(i);
        EXPECT_EQ(exact.capacity, i); // growBy 0 grows by exactly one
    }

    Array<char> bytes(10);
    bytes.add('a');
    EXPECT_EQ(bytes.capacity, 11); // count + 1 + growBy
    bytes.setCount(30);
    EXPECT_EQ(bytes.capacity, 40); // n + growBy
    bytes.setCount(0);
    EXPECT_EQ(bytes.capacity, 40); // never shrinks
    bytes.setCount(25);
    EXPECT_EQ(bytes.capacity, 40);

    Array<char> other;
    other.append("xyz", 3);
    bytes.setCount(39);
    bytes.append(other);
    EXPECT_EQ(bytes.count, 42);
    EXPECT_EQ(bytes.capacity, 52); // total + growBy
    EXPECT_EQ(bytes[41], 'z');
    bytes.append(Array<char>());
    EXPECT_EQ(bytes.count, 42);
}

TEST(Array, GrowthBeyondIntMaxThrowsAndKeepsTheArray) {
    Array<char> a(16);
    a.append("0123456789", 10);
    const char* storage = a.data;
    static const char source[4] = {};
    EXPECT_THROW(a.append(source, INT_MAX), MemoryException);
    EXPECT_THROW(a.append(a.data, INT_MAX), MemoryException);
    EXPECT_EQ(a.count, 10);
    EXPECT_EQ(a.data, storage);
    EXPECT_EQ(a[9], '9');
}

TEST(Array, MoveElementsOverlapping) {
    Array<String> a = strings({"a", "b", "c", "d", "e"});
    Array<String>::moveElements(a.data + 1, a.data, 4); // destination after source
    EXPECT_EQ(a[1], "a");
    EXPECT_EQ(a[2], "b");
    EXPECT_EQ(a[3], "c");
    EXPECT_EQ(a[4], "d");

    Array<String> b = strings({"a", "b", "c", "d", "e"});
    Array<String>::moveElements(b.data, b.data + 1, 4); // destination before source
    EXPECT_EQ(b[0], "b");
    EXPECT_EQ(b[1], "c");
    EXPECT_EQ(b[2], "d");
    EXPECT_EQ(b[3], "e");

    int ints[] = {1, 2, 3, 4};
    Array<int>::moveElements(ints + 1, ints, 3);
    EXPECT_EQ(ints[3], 3);
    EXPECT_EQ(ints[1], 1);
    Array<int>::moveElements(ints, nullptr, 3);
    Array<int>::moveElements(ints, ints + 1, 0);
    EXPECT_EQ(ints[0], 1);
}

TEST(Array, AddingItsOwnElementWhileGrowing) {
    Array<String> a = strings({"first element, long enough to live on the heap"});
    for (int i = 0; i < 6; ++i)
        a.add(a[0]); // every add reallocates (growBy 0)
    ASSERT_EQ(a.count, 7);
    for (const String& s : a)
        EXPECT_EQ(s, "first element, long enough to live on the heap");

    Array<int> ints;
    ints.add(7);
    ints.add(ints[0]);
    ints.add(ints[1]);
    EXPECT_EQ(ints[2], 7);

    Array<char> bytes;
    bytes.append("abc", 3);
    bytes.append(bytes); // appending itself
    bytes.append(bytes.data + 1, 2);
    ASSERT_EQ(bytes.count, 8);
    EXPECT_EQ(std::string(bytes.data, 8), "abcabcbc");
}

TEST(Array, CopiesAreIndependent) {
    Array<String> a = strings({"x", "y"}, 4);
    Array<String> b(a);
    b[0] = "changed";
    EXPECT_EQ(a[0], "x");
    EXPECT_EQ(b.growBy, 4);
    Array<String> c = strings({"1", "2", "3"});
    c = a;
    ASSERT_EQ(c.count, 2);
    EXPECT_EQ(c[1], "y");
    Array<String>& same = c;
    c = same;
    EXPECT_EQ(c[0], "x");
    Array<String> d(std::move(c));
    EXPECT_EQ(d.count, 2);
    EXPECT_EQ(c.count, 0);
}
