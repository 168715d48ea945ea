// Every thread of the process gets an alternate signal stack of its own when it starts. The stack set by the crash
// handler belongs to the main thread only; without one, a stack overflow on any other thread would leave the crash
// handler no stack to run on, and the crash would go without a dump. The threads are started by Qt, the C++ library
// and the libraries below them, so the program takes over the one call they all go through.
//
// Sanitizer builds start their threads through the sanitizer's own version of the call and keep it.

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <dlfcn.h>
#include <new>
#include <pthread.h>

namespace ThreadSignalStacksInternal {

using CreateThread = int (*)(pthread_t *, const pthread_attr_t *, void *(*)(void *), void *);

struct ThreadStart
{
    void *(*routine)(void *);
    void *argument;
};

// Set up on the thread itself and released when it ends, whether it returns or calls pthread_exit.
class AlternateStack
{
public:
    AlternateStack()
        : m_size(std::max<size_t>(SIGSTKSZ, 64 * 1024))
        , m_memory(std::malloc(m_size))
    {
        stack_t stack {};
        stack.ss_sp = m_memory;
        stack.ss_size = m_size;
        if (m_memory && sigaltstack(&stack, nullptr) != 0) {
            std::free(m_memory);
            m_memory = nullptr;
        }
    }

    ~AlternateStack()
    {
        if (!m_memory)
            return;
        stack_t disabled {};
        disabled.ss_flags = SS_DISABLE;
        sigaltstack(&disabled, nullptr);
        std::free(m_memory);
    }

    AlternateStack(const AlternateStack &) = delete;
    AlternateStack &operator=(const AlternateStack &) = delete;

private:
    size_t m_size;
    void *m_memory;
};

void *runWithAlternateStack(void *data)
{
    const ThreadStart start = *static_cast<ThreadStart *>(data);
    delete static_cast<ThreadStart *>(data);
    // Constructed here, on the new thread, and destroyed with the thread's other thread-local objects.
    thread_local AlternateStack stack;
    return start.routine(start.argument);
}

CreateThread systemCreateThread()
{
    static const auto create = reinterpret_cast<CreateThread>(dlsym(RTLD_NEXT, "pthread_create"));
    return create;
}

} // namespace ThreadSignalStacksInternal

extern "C" __attribute__((visibility("default"))) int pthread_create(
    pthread_t *thread, const pthread_attr_t *attributes, void *(*routine)(void *), void *argument)
{
    using namespace ThreadSignalStacksInternal;
    const CreateThread create = systemCreateThread();
    if (!create)
        return EAGAIN;
    auto *start = new (std::nothrow) ThreadStart { routine, argument };
    if (!start)
        return create(thread, attributes, routine, argument);
    const int result = create(thread, attributes, runWithAlternateStack, start);
    if (result != 0)
        delete start;
    return result;
}

#endif
