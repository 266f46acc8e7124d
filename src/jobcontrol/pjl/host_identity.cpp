// The network address of the computer that prints, and the job identification made from it.
//
// An identification has 15 digits of base 94. The eight at the even places are the four bytes of
// the address. The seven between them, read backwards, are the time: one for the year, two each for
// 24 times the day of the year, for the minute of the day and for the second.
#include <algorithm>
#include <optional>
#include <random>
#include <string>

#include "common/records.h"
#include "jobcontrol/core/calendar.h"
#include "jobcontrol/core/pjl_writer.h"
#include "jobcontrol/pdl_init.h"

namespace voxmod {
namespace {

// Every printable character but the double quote.
constexpr std::string_view kAlphabet =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
    "!#$%&'()*+,-./:;<=>?@[\\]^_`{|}~ ";
static_assert(kAlphabet.size() == 94);

constexpr std::string_view kNoAddress = "0.0.0.0";

// The companion library, in the driver's directory. Its entry writes a terminated text into a
// buffer whose size it is not told, so it gets far more than the 46 bytes that an address needs.
constexpr std::u16string_view kIpv6Library = u"JYPLSWIP.DLL";
using Ipv6AddressReader = int32_t(char* text);
constexpr size_t kIpv6BufferSize = 260;

std::optional<Ipv4Address> FirstUsableAddress(const IpHelper& helper) {
  constexpr Ipv4Address kLoopback = {127, 0, 0, 1};
  for (const Ipv4Address& address : helper.ReadAddressTable()) {
    if (address != Ipv4Address{} && address != kLoopback) return address;
  }
  return std::nullopt;
}

std::string DottedText(const Ipv4Address& address) {
  std::string text;
  for (const uint8_t byte : address) text += (text.empty() ? "" : ".") + std::to_string(byte);
  return text;
}

// Nothing only when the adapters cannot be listed.
std::optional<std::string> LastEthernetAddress(const IpHelper& helper) {
  const auto adapters = helper.ReadAdapters();
  if (!adapters) return std::nullopt;
  std::string address(kNoAddress);
  for (const NetworkAdapter& adapter : *adapters) {
    if (adapter.isEthernet) address = adapter.firstAddress;
  }
  return address;
}

bool IsWindows2000() {
  const OsVersion version = SystemVersion();
  return version.isNt && version.majorVersion == 5 && version.minorVersion == 0;
}

std::optional<std::string> Ipv6Address(CApiDriverSettings& settings) {
  if (IsWindows2000()) return std::nullopt;
  std::u16string path(CoreText(settings.GetDriverDirectory()));
  const std::unique_ptr<Library> library = GetPlatform().OpenLibrary(path.append(kIpv6Library));
  auto* readAddress = library ? library->Find<Ipv6AddressReader>("GetIPv6AddrStr") : nullptr;

  char text[kIpv6BufferSize] = {};
  SetFieldText(text, kNoAddress);
  if (readAddress == nullptr || readAddress(text) == 0) return std::nullopt;
  return std::string(FieldText(text));
}

// Without an address the digits are random. The generator is this call's own, because the
// runtime's belongs to the process that hosts the driver.
std::string AddressCode(const std::optional<Ipv4Address>& address, const SystemTime& now) {
  constexpr uint32_t kRandomRange = 32768;
  std::seed_seq seed = {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
  std::minstd_rand random(seed);

  std::string code;
  for (const uint8_t byte : address.value_or(Ipv4Address{})) {
    code += CPDLInit::EncodeBase94(address ? byte : random() % kRandomRange, 2);
  }
  return code;
}

std::string TimeCode(const SystemTime& now) {
  const int day = GetDayOfYear({now.wYear, now.wMonth, now.wDay});
  std::string code = CPDLInit::EncodeBase94(now.wYear % 100, 1) +
                     CPDLInit::EncodeBase94(day * 24, 2) +
                     CPDLInit::EncodeBase94(now.wHour * 60 + now.wMinute, 2) +
                     CPDLInit::EncodeBase94(now.wSecond, 2);
  std::ranges::reverse(code);
  return code;
}

}  // namespace

std::string CPDLInit::GetHostIpAddress(CApiDriverCore& core) {
  if (const std::unique_ptr<IpHelper> helper = GetPlatform().OpenIpHelper()) {
    if (const auto address = FirstUsableAddress(*helper)) return DottedText(*address);
    if (const auto address = LastEthernetAddress(*helper)) return *address;
  }
  return Ipv6Address(SettingsOf(core)).value_or(std::string(kNoAddress));
}

std::string CPDLInit::EncodeBase94(uint32_t value, size_t count) {
  std::string digits(count, kAlphabet.front());
  for (; count > 0; value /= kAlphabet.size()) {
    digits[--count] = kAlphabet[value % kAlphabet.size()];
  }
  return digits;
}

void CPDLInit::SendPJL_ZPJRI(CApiDriverCore& core) {
  if (!m_hIpHelper || !m_hIpHelper->HasAddressTable()) {
    m_hIpHelper.reset();
    return;
  }

  const SystemTime now = GetPlatform().LocalTime();
  const std::string address = AddressCode(FirstUsableAddress(*m_hIpHelper), now);
  const std::string time = TimeCode(now);
  std::string identification;
  for (size_t i = 0; i < time.size(); ++i) identification += {address[i], time[i]};
  PjlWriter(core).SetQuoted("ZPJRI", identification + address.back());
}

}  // namespace voxmod
