// The coroutine support of whichever standard library compiles the game: <coroutine>, or the older
// <experimental/coroutine> (the browser build's libc++) with its names brought into std.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
// The compiler warns at every coroutine body that std::experimental is deprecated; it is the only support this
// library has, so the warning is silenced for the rest of each file that includes this header (no pop on purpose).
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
} // namespace std
#endif
