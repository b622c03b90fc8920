#pragma once

#include <QObject>

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

// Every slot of the window code is connected through ConnectGuarded (or wrapped
// in GuardSlot where Qt takes a callable, as QTimer::singleShot does), and every
// event filter or override of Qt's event handlers that runs program code does it
// inside GuardedFilterCall or GuardedHandlerCall, so that an exception thrown by
// a handler stops inside the slot and goes to the application's error routine
// instead of unwinding through Qt's event loop, which Qt leaves undefined.

// Hands the exception in flight from a slot to the application's error routine
// (TApplication::HandleException: the error box, then the end of the program).
// A test's end of the process (EProcessEnded) goes on to the caller; so does
// every exception when the application object is a plain QApplication (a test
// of a page on its own, which expects the handler's exception itself).
void HandleSlotException(std::exception_ptr error);

// A callable that runs Slot and hands whatever it throws to HandleSlotException.
// The call operator takes only the arguments the slot accepts, so Qt passes the
// leading arguments of a signal that carries more, as it does for a lambda.
template <typename Slot> class TGuardedSlot {
public:
  explicit TGuardedSlot(Slot slot) : FSlot(std::move(slot)) {}

  template <typename... Args, typename = std::enable_if_t<std::is_invocable_v<Slot &, Args...>>>
  void operator()(Args &&...args) {
    try {
      std::invoke(FSlot, std::forward<Args>(args)...);
    } catch (...) {
      HandleSlotException(std::current_exception());
    }
  }

private:
  Slot FSlot;
};

template <typename Slot> TGuardedSlot<std::decay_t<Slot>> GuardSlot(Slot &&slot) {
  return TGuardedSlot<std::decay_t<Slot>>(std::forward<Slot>(slot));
}

// An event filter's work (a callable that says whether the event is taken) run
// inside the guard: an event filter runs from Qt's event delivery as a slot does.
// What the work throws goes to HandleSlotException, and the event it failed on is
// taken, so that it goes no further into the control.
template <typename Work> bool GuardedFilterCall(Work &&work) {
  try {
    return std::invoke(std::forward<Work>(work));
  } catch (...) {
    HandleSlotException(std::current_exception());
    return true;
  }
}

// The work of an override of Qt's event handlers that returns nothing (a press,
// a paint, a step of a spin box) run inside the guard, as GuardedFilterCall runs
// a filter's; an override that answers whether it took the event uses that.
// A painter made inside the work ends before the error routine runs.
template <typename Work> void GuardedHandlerCall(Work &&work) {
  try {
    std::invoke(std::forward<Work>(work));
  } catch (...) {
    HandleSlotException(std::current_exception());
  }
}

namespace GuardedSlotDetail {

// A member function bound to its receiver, callable with the leading arguments
// of a signal that the member accepts.
template <typename Receiver, typename Member> struct TBoundMember {
  Receiver *Object;
  Member Function;
  template <typename... Args,
            typename = std::enable_if_t<std::is_invocable_v<Member, Receiver *, Args...>>>
  void operator()(Args &&...args) {
    std::invoke(Function, Object, std::forward<Args>(args)...);
  }
};

} // namespace GuardedSlotDetail

// QObject::connect with the slot guarded: a lambda or a member function of the
// receiver, which is also the connection's context (the connection goes with it).
template <typename Sender, typename Signal, typename Receiver, typename Slot>
QMetaObject::Connection ConnectGuarded(const Sender *sender, Signal signal, Receiver *receiver,
                                       Slot slot, Qt::ConnectionType type = Qt::AutoConnection) {
  if constexpr (std::is_member_function_pointer_v<Slot>)
    return QObject::connect(
        sender, signal, receiver,
        GuardSlot(GuardedSlotDetail::TBoundMember<Receiver, Slot>{receiver, slot}), type);
  else
    return QObject::connect(sender, signal, receiver, GuardSlot(std::move(slot)), type);
}

// The same without a receiver: the sender is the context.
template <typename Sender, typename Signal, typename Slot>
QMetaObject::Connection ConnectGuarded(const Sender *sender, Signal signal, Slot slot) {
  static_assert(!std::is_member_function_pointer_v<Slot>, "a member slot needs its receiver");
  return QObject::connect(sender, signal, sender, GuardSlot(std::move(slot)));
}
