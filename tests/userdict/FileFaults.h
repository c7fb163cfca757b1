// Makes the file operations of this test program fail. Use it in a process of its own, with one thread.
#pragma once

enum class TFault {
    /// The operation reports a full disk; later ones work.
    FailOnce,
    /// So do all later ones.
    FailFromThen,
    /// The process is killed instead.
    Kill,
};

/// The fault strikes after so many more operations.
void InjectFault(TFault fault, int operationsBefore);
/// Ends the injection, and tells whether the fault has struck.
bool EndFault();
