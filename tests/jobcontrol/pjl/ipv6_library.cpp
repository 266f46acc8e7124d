// The companion library that knows the host's IPv6 address, for the tests to load.

#include <algorithm>
#include <cstdint>

// The address is as long as one can be.
extern "C" int32_t GetIPv6AddrStr(char* text) {
  std::ranges::copy("2001:0db8:0000:0000:0000:ffff:192.168.100.200", text);
  return 1;
}
