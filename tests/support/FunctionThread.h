#pragma once
// FunctionThread: a Thread whose run() is a function given at construction, for tests that
// need a caller on a thread of the library's own kind (one that can be asked to stop). Its
// destructor stops and joins it first, since run() uses the function member.

#include "foundation/base/Thread.h"

#include <functional>
#include <utility>

namespace velmio::test {

class FunctionThread : public Thread {
public:
    explicit FunctionThread(std::function<void(FunctionThread&)> body) : m_body(std::move(body)) {}
    ~FunctionThread() override { stop(true); }

protected:
    void run() override { m_body(*this); }
    bool isAutoDelete() override { return false; }

private:
    std::function<void(FunctionThread&)> m_body;
};

} // namespace velmio::test
