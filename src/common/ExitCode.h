#pragma once

// What the program tells a script when it ends: one table for every task run from the command line.
enum class ExitCode : int {
    Success = 0,
    // The task could not be done: the database cannot be opened or read, the file not written.
    Failed = 1,
    // The task's input was refused (a password too short, two passwords that differ, an unknown user).
    Refused = 2,
    // The database already holds what the task would make (users for --init-admin, a centre in use
    // for --sample-centre); nothing was written.
    AlreadyInUse = 3,
    // The command line itself is wrong (an unknown option, a missing or empty value, two tasks at
    // once, a password in a database address); nothing was opened. The number is the usual EX_USAGE.
    Usage = 64,
};

inline int exitStatus(ExitCode code)
{
    return static_cast<int>(code);
}
