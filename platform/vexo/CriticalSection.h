#pragma once

#include <mutex>

namespace Vexo {

/// A lock that the thread which holds it may enter again. Take it through `CCriticalSectionLock`.
class CCriticalSection {
public:
    void Enter() { mutex.lock(); }
    void Leave() { mutex.unlock(); }

private:
    std::recursive_mutex mutex;
};

/// Holds a critical section for a scope.
class CCriticalSectionLock {
public:
    [[nodiscard]] explicit CCriticalSectionLock(CCriticalSection& toEnter) : section(toEnter)
    {
        section.Enter();
    }
    CCriticalSectionLock(const CCriticalSectionLock&) = delete;
    CCriticalSectionLock& operator=(const CCriticalSectionLock&) = delete;
    ~CCriticalSectionLock() { section.Leave(); }

private:
    CCriticalSection& section;
};

} // namespace Vexo
