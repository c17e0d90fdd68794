#pragma once

// The four kinds of message box, with the flags of the original system. Kept in the
// core so that rules which choose a box (the memo checks) need no window library.
enum class MessageBoxKind {
    Stop = 16,
    Exclamation = 48,
    Information = 64,
    YesNoQuestion = 36
};
