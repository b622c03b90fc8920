#pragma once

// The last few answers of a pure function, found again by its exact argument.
// The Sun's and the Moon's places of one day are taken at the very same
// instants, and so is the sidereal time of both days: what they share is
// computed once. Callers keep one per thread.

#include <cstddef>

namespace lunar {

template <class Key, class Value, std::size_t Size = 8> class LastAnswers {
public:
  const Value *Find(const Key &key) const {
    for (std::size_t i = 0; i < Used; ++i)
      if (Keys[i] == key)
        return &Values[i];
    return nullptr;
  }
  const Value &Keep(const Key &key, const Value &value) {
    const std::size_t slot = Next;
    Keys[slot] = key;
    Values[slot] = value;
    Next = (Next + 1) % Size;
    if (Used < Size)
      ++Used;
    return Values[slot];
  }

private:
  Key Keys[Size] = {};
  Value Values[Size] = {};
  std::size_t Used = 0, Next = 0;
};

// The thread's copy of a thread_local, its address worked out once. In a shared
// library each use of a thread_local is a call, and the compiler repeats that
// call in every turn of a loop rather than keep the address in a register; the
// empty asm makes the address a value it cannot work out again.
template <class T> T &ThreadCopy(T &threadLocal) {
  T *copy = &threadLocal;
  asm("" : "+r"(copy));
  return *copy;
}

} // namespace lunar
