/*
 * Looks up the texts of dialogs and notice sheet by number in a small constant table;
 * Settings::LoadCoreString asks here before it tries the paper names.
 */
#include "core/strings.h"

#include <utility>

namespace voxprint {
namespace {

// Ids must stay below 10000, where the paper names begin: an entry from there on would hide a
// paper's name.
constexpr std::pair<uint32_t, std::u16string_view> kStrings[] = {
    // The dialogs.
    {65, u"PCL XL Settings"},
    {134, u"Disable automatic media type switching"},
    {193, u"Defined mailboxes:"},
    {194, u"Virtual Mailbox Selection"},
    {915, u"OK"},
    {916, u"Cancel"},
    {1970, u"Compatible print area"},
    {8930, u"Skip blank pages"},
    {8931, u"Smart duplex"},

    // The notice sheet.
    {2200, u"Manual Duplex Instructions"},
    {2201, u"Flip on Long Edge"},
    {2202, u"1. Wait for the last front side."},
    {2203, u"2. Take the stack with this sheet."},
    {2204, u"3. Load it with the arrows leading."},
    {2205, u"4. Press Go to print the back sides."},
    {2208, u"Keep the sheets in their order."},
    {2209, u"Flip on Short Edge"},
};

}  // namespace

std::optional<std::u16string_view> FindString(uint32_t id) {
  // The first match wins, so a repeated number would leave its later text unreachable.
  for (const auto& [number, text] : kStrings) {
    if (number == id) return text;
  }
  return std::nullopt;
}

}  // namespace voxprint
