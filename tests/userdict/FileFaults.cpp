// These definitions take the place of the C library's in the whole program.
#include "tests/userdict/FileFaults.h"

#include <cerrno>
#include <csignal>
#include <dlfcn.h>
#include <sys/types.h>

namespace {

bool isArmed = false;
TFault armedFault = TFault::FailOnce;
int operationsLeft = 0;

template<class TResult, class... TArguments>
TResult Operate(const char* name, TArguments... arguments)
{
    // While armed, the count drops with each operation: from 2 it goes 1, 0, -1, so the third call
    // is hit. FailOnce and Kill act at -1 alone, FailFromThen at every negative count.
    if (isArmed && --operationsLeft < 0 && (operationsLeft == -1 || armedFault == TFault::FailFromThen)) {
        if (armedFault == TFault::Kill) {
            std::raise(SIGKILL);
        }
        errno = ENOSPC;
        return -1;
    }
    // RTLD_NEXT finds the next definition in the search order, the C library's; a plain call by
    // name would come back here and recurse without end.
    return reinterpret_cast<TResult (*)(TArguments...)>(dlsym(RTLD_NEXT, name))(arguments...);
}

} // namespace

void InjectFault(TFault fault, int operationsBefore)
{
    isArmed = true;
    armedFault = fault;
    operationsLeft = operationsBefore;
}

bool EndFault()
{
    isArmed = false;
    // The count is left as it was, so a negative one means that the chosen operation was reached.
    return operationsLeft < 0;
}

// The asm label gives the function the C library's symbol, while its C++ name stays distinct and
// can't clash with a header's declaration, such as that of the variadic open.
#define INTERCEPT(TResult, name, parameters, ...)                                                            \
    TResult Intercept_##name parameters asm(#name);                                                          \
    TResult Intercept_##name parameters                                                                      \
    {                                                                                                        \
        return Operate<TResult>(#name, __VA_ARGS__);                                                         \
    }

INTERCEPT(int, open, (const char* path, int flags, mode_t mode), path, flags, mode)
INTERCEPT(int, stat, (const char* path, void* status), path, status)
INTERCEPT(int, flock, (int file, int kind), file, kind)
INTERCEPT(ssize_t, read, (int file, void* data, size_t size), file, data, size)
INTERCEPT(ssize_t, write, (int file, const void* data, size_t size), file, data, size)
INTERCEPT(int, fchmod, (int file, mode_t mode), file, mode)
INTERCEPT(int, fsync, (int file), file)
INTERCEPT(int, rename, (const char* from, const char* to), from, to)
