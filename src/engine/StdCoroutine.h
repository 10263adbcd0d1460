#pragma once

// The coroutine support of the standard library. The libc++ of the browser
// build's compiler still keeps it under std::experimental; the compiler
// finds it there itself, and these names let our code say std:: alike.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
