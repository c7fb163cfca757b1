#include "userdict/store/FileLock.h"

#include "vexo/Errors.h"
#include "vexo/io/FileSystem.h"

#include <random>
#include <thread>

namespace Morphology {

namespace {

constexpr std::u16string_view LockFileExtension = u"kyq";
constexpr int ShortestPauseMs = 200;
constexpr int LongestPauseMs = 400;

/// Random, and not from a seed that processes share, so that rivals do not try again in step.
std::chrono::milliseconds ChoosePause()
{
    std::random_device random;
    return std::chrono::milliseconds(std::uniform_int_distribution(ShortestPauseMs, LongestPauseMs)(random));
}

} // namespace

Vexo::CUnicodeString CFileLock::GetLockPath(std::u16string_view dictionaryPath)
{
    return Vexo::FileSystem::ReplaceExt(dictionaryPath, LockFileExtension);
}

CFileLock::CFileLock(std::u16string_view dictionaryPath, TMode mode, std::chrono::milliseconds timeout)
{
    const Vexo::CUnicodeString lockPath = GetLockPath(dictionaryPath);
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!TryLock(lockPath, mode)) {
        if (std::chrono::steady_clock::now() > deadline) {
            Vexo::ThrowFileException(Vexo::TFileCause::SharingViolation, dictionaryPath);
        }
        std::this_thread::sleep_for(ChoosePause());
    }
}

bool CFileLock::TryLock(std::u16string_view lockPath, TMode mode)
{
    try {
        if (mode == TMode::Read) {
            file.Open(lockPath, Vexo::TFileMode::ReadOrCreate, Vexo::TFileSharing::Readers);
        } else {
            file.Open(lockPath, Vexo::TFileMode::ReadWriteOrCreate, Vexo::TFileSharing::None);
        }
        return true;
    } catch (const Vexo::CFileException& exception) {
        // Only a rival's lock passes with time. A refusal is for good, and is not to be reported as a busy
        // file after a wait.
        if (exception.GetCause() == Vexo::TFileCause::SharingViolation) {
            return false;
        }
        if (exception.GetCause() != Vexo::TFileCause::AccessDenied) {
            throw;
        }
        if (mode == TMode::Read && !Vexo::FileSystem::AccessFile(lockPath)) {
            return true;
        }
        if (mode == TMode::Write && !Vexo::FileSystem::AccessFile(lockPath)) {
            Vexo::ThrowFileException(Vexo::TFileCause::AccessDenied,
                                     Vexo::FileSystem::GetDrivePath(lockPath));
        }
        throw;
    }
}

} // namespace Morphology
