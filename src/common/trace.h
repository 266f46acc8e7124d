// The debug trace: messages and indented scope lines on the debugger's output channel.
//
// It is silent unless the value "Debug" of HKEY_LOCAL_MACHINE\SOFTWARE\Brivane\VqDriver is 1. Each
// source file reads that switch at its first message and keeps it; the scope lines share a copy of
// their own. While it is off, a message or a scope costs one comparison.
//
// Formats are printf's, but an argument is printed by its own type, so a wrong conversion letter
// cannot read out of bounds. Integers, enumerations, reals, pointers and narrow or wide texts of
// any kind are accepted. Of a conversion, the zero flag, width, precision and x, X and c count.
#pragma once

#include <atomic>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <variant>

namespace voxmod {

// One argument of a format. It does not own a text.
class TraceArg {
 public:
  using Value = std::variant<int64_t, uint64_t, double, std::string_view, std::u16string_view>;

  template <typename T>
  explicit TraceArg(const T& argument) : m_Value(ValueOf(argument)) {}

  const Value& Get() const { return m_Value; }

 private:
  template <typename T>
  static Value ValueOf(const T& argument) {
    if constexpr (std::is_pointer_v<T>) {
      if (!argument) return std::string_view("(null)");
    }
    if constexpr (std::convertible_to<T, std::string_view>) {
      return static_cast<std::string_view>(argument);
    } else if constexpr (std::convertible_to<T, std::u16string_view>) {
      return static_cast<std::u16string_view>(argument);
    } else if constexpr (std::is_pointer_v<T>) {
      return uint64_t{reinterpret_cast<uintptr_t>(argument)};
    } else if constexpr (std::floating_point<T>) {
      return double{argument};
    } else if constexpr (std::unsigned_integral<T>) {
      return uint64_t{argument};
    } else {
      return static_cast<int64_t>(argument);
    }
  }

  Value m_Value;
};

using TraceArgs = std::initializer_list<TraceArg>;

// A cached copy of the registry switch.
class TraceSwitch {
 public:
  bool IsOn() {
    const State state = m_State.load(std::memory_order_relaxed);
    if (state == State::Off) [[likely]] {
      return false;
    }
    return state == State::On || Read();
  }

  // Has every copy read the registry again. For tests, which change the platform under the module.
  static void ForgetAll();

 private:
  enum class State : uint32_t { Off, On, NotRead };

  bool Read();

  std::atomic<State> m_State = State::NotRead;
  // The copies that have been read form a list, through which ForgetAll finds them.
  std::atomic_flag m_bListed;
  TraceSwitch* m_pNext = nullptr;
};

// These print whatever the switch says. A line holds the prefix and at most 500 characters.
void PrintTraceLine(const char* format, TraceArgs args);
void PrintTraceLine(const char16_t* format, TraceArgs args);
// A scope without a name prints nothing, but still indents the scopes inside it.
void TraceEnter(const char* name, const char* detailFormat, TraceArgs args);
void TraceLeave(const char* name);

// The next three are static so that each source file has a switch of its own.
static inline bool IsDebugTraceOn() {
  static constinit TraceSwitch fileSwitch;
  return fileSwitch.IsOn();
}

// Adds no line feed.
template <typename... Args>
static void DebugPrint(const char* format, const Args&... args) {
  if (IsDebugTraceOn()) PrintTraceLine(format, {TraceArg(args)...});
}

template <typename... Args>
static void DebugPrintW(const char16_t* format, const Args&... args) {
  if (IsDebugTraceOn()) PrintTraceLine(format, {TraceArg(args)...});
}

// Prints an "Enter" line now and the matching "Leave" line when it goes out of scope. The name must
// live as long as the scope.
class TraceScope {
 public:
  template <typename... Args>
  explicit TraceScope(const char* name, const char* detailFormat = nullptr, const Args&... args)
      : m_pName(name), m_bEntered(scopeSwitch.IsOn()) {
    if (m_bEntered) TraceEnter(name, detailFormat, {TraceArg(args)...});
  }
  TraceScope(const TraceScope&) = delete;
  TraceScope& operator=(const TraceScope&) = delete;
  ~TraceScope() {
    if (m_bEntered) TraceLeave(m_pName);
  }

 private:
  static inline constinit TraceSwitch scopeSwitch;

  const char* m_pName;
  bool m_bEntered;
};

}  // namespace voxmod
