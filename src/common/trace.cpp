#include "common/trace.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <new>
#include <optional>
#include <span>

#include "platform/platform.h"

namespace voxmod {
namespace {

constexpr std::u16string_view kSwitchKey = u"SOFTWARE\\Brivane\\VqDriver";
constexpr std::u16string_view kSwitchValue = u"Debug";
constexpr std::string_view kPrefix = "Wz User  : ";
constexpr size_t kMaxLineLength = 511;

std::atomic<TraceSwitch*> firstListedSwitch = nullptr;
// One depth for all threads: their lines interleave in the debugger anyway.
std::atomic<int32_t> scopeDepth = 0;

// What stands between a '%' and the end of its conversion.
struct Conversion {
  char padding = ' ';
  size_t width = 0;
  std::optional<size_t> precision;
  char letter = '\0';
};

template <typename Char>
size_t TakeNumber(const Char*& format) {
  size_t number = 0;
  for (; *format >= '0' && *format <= '9'; ++format) number = number * 10 + (*format - '0');
  return std::min(number, kMaxLineLength);
}

template <typename Char>
Conversion TakeConversion(const Char*& format) {
  Conversion conversion;
  if (*format == '0') conversion.padding = '0';
  conversion.width = TakeNumber(format);
  if (*format == '.') conversion.precision = TakeNumber(++format);
  while (*format == 'l' || *format == 'h' || *format == 'z') ++format;
  if (*format != '\0') conversion.letter = static_cast<char>(*format++);
  return conversion;
}

using Digits = std::array<char, 64>;

template <std::integral T>
std::string_view NumberText(Digits& digits, T value, const Conversion& conversion) {
  if (conversion.letter == 'c') {
    digits[0] = static_cast<char>(value);
    return {digits.data(), 1};
  }
  const bool isHex = conversion.letter == 'x' || conversion.letter == 'X';
  char* end = std::to_chars(digits.begin(), digits.end(), value, isHex ? 16 : 10).ptr;
  if (conversion.letter == 'X') {
    for (char& digit : std::span(digits.begin(), end)) {
      if (digit >= 'a') digit = static_cast<char>(digit - 'a' + 'A');
    }
  }
  return {digits.begin(), end};
}

std::string_view NumberText(Digits& digits, double value, const Conversion& conversion) {
  constexpr size_t kDefaultPrecision = 6;
  const auto [end, error] =
      std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed,
                    static_cast<int>(conversion.precision.value_or(kDefaultPrecision)));
  return error == std::errc() ? std::string_view(digits.begin(), end) : "?";
}

// One line of the trace, composed on the stack. What does not fit is dropped.
template <typename Char>
class Line {
 public:
  Line() { Append(kPrefix); }

  const Char* Text() const { return m_Text.data(); }

  void Append(std::string_view text) {
    for (const char c : text) Put(static_cast<Char>(static_cast<uint8_t>(c)));
  }

  void Append(std::u16string_view text) {
    constexpr bool kIsWide = std::same_as<Char, char16_t>;
    for (const char16_t unit : text) Put(static_cast<Char>(kIsWide || unit <= u'~' ? unit : u'?'));
  }

  void Repeat(char c, size_t count) {
    for (size_t i = 0; i < std::min(count, kMaxLineLength); ++i) Put(static_cast<Char>(c));
  }

  void Format(const Char* format, TraceArgs args) {
    const TraceArg* next = args.begin();
    while (*format != '\0') {
      if (const Char c = *format++; c != '%') {
        Put(c);
        continue;
      }
      const Conversion conversion = TakeConversion(format);
      if (conversion.letter == '%') {
        Put('%');
      } else if (next != args.end()) {
        std::visit([&](auto value) { this->AppendArgument(value, conversion); }, (next++)->Get());
      }
    }
  }

 private:
  void Put(Char c) {
    if (m_nLength < kMaxLineLength) m_Text[m_nLength++] = c;
  }

  template <typename T>
  void AppendArgument(T value, const Conversion& conversion) {
    if constexpr (std::is_arithmetic_v<T>) {
      Digits digits{};
      AppendPadded(NumberText(digits, value, conversion), conversion);
    } else {
      AppendPadded(value.substr(0, conversion.precision.value_or(T::npos)), conversion);
    }
  }

  void AppendPadded(auto text, const Conversion& conversion) {
    if (text.size() < conversion.width) Repeat(conversion.padding, conversion.width - text.size());
    Append(text);
  }

  std::array<Char, kMaxLineLength + 1> m_Text{};
  size_t m_nLength = 0;
};

// The arrows of a scope's two lines stand in the same column, one further right for each level.
Line<char> ScopeLine(std::string_view verb, int32_t depth, std::string_view arrow,
                     std::string_view name) {
  Line<char> line;
  line.Append(verb);
  line.Repeat(' ', static_cast<size_t>(depth));
  line.Append(arrow);
  line.Append(name);
  line.Append(" ");
  return line;
}

}  // namespace

bool TraceSwitch::Read() {
  if (!m_bListed.test_and_set()) m_pNext = firstListedSwitch.exchange(this);

  std::optional<uint32_t> value;
  try {
    value = ReadRegistryDword(RegistryHive::LocalMachine, kSwitchKey, kSwitchValue);
  } catch (const std::bad_alloc&) {
    // Tracing must never be what fails an operation. The next query tries again.
    return false;
  }
  if (value == UINT32_MAX) return false;  // Stands for "not read yet", also in the registry.
  m_State = value == 1u ? State::On : State::Off;
  return value == 1u;
}

void TraceSwitch::ForgetAll() {
  for (TraceSwitch* copy = firstListedSwitch; copy; copy = copy->m_pNext) {
    copy->m_State = State::NotRead;
  }
}

void PrintTraceLine(const char* format, TraceArgs args) {
  Line<char> line;
  line.Format(format, args);
  GetPlatform().WriteToDebugger(line.Text());
}

void PrintTraceLine(const char16_t* format, TraceArgs args) {
  Line<char16_t> line;
  line.Format(format, args);
  GetPlatform().WriteWideToDebugger(line.Text());
}

void TraceEnter(const char* name, const char* detailFormat, TraceArgs args) {
  const int32_t depth = ++scopeDepth;
  if (!name) return;
  Line<char> line = ScopeLine("Enter", depth, "-->> ", name);
  line.Append(" ");
  if (detailFormat) line.Format(detailFormat, args);
  line.Append("\n");
  GetPlatform().WriteToDebugger(line.Text());
}

void TraceLeave(const char* name) {
  const int32_t depth = scopeDepth--;
  if (!name) return;
  Line<char> line = ScopeLine("Leave", depth, "<<-- ", name);
  line.Append("\n");
  GetPlatform().WriteToDebugger(line.Text());
}

}  // namespace voxmod
