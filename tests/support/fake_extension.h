// A driver extension that supports what a test says, and keeps what it is asked and told.
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "voxmod/extension.h"

namespace voxmod::test {

class FakeExtension : public Implementation<CApiDriverExtension> {
 public:
  explicit FakeExtension(std::set<Capability> supported = {})
      : capabilities(std::move(supported)) {}

  std::set<Capability> capabilities;
  bool succeeds = true;

  std::vector<std::string> calls;  // The names of the operations, other than Supports.
  ExtensionCall lastCall{};
  ExtensionNotice lastNotice{};

  bool Supports(Capability capability) override { return capabilities.contains(capability); }
  bool Execute(const ExtensionCall* call) override {
    calls.emplace_back("Execute");
    lastCall = *call;
    return succeeds;
  }
  bool Notify(const ExtensionNotice* notice) override { return Record("Notify", *notice); }
  bool NotifyEx(const ExtensionNotice* notice) override { return Record("NotifyEx", *notice); }
  void Activate() override { calls.emplace_back("Activate"); }
  bool WantsCall(const ExtensionNotice* notice) override { return Record("WantsCall", *notice); }

 private:
  bool Record(const char* operation, const ExtensionNotice& notice) {
    calls.emplace_back(operation);
    lastNotice = notice;
    return succeeds;
  }
};

}  // namespace voxmod::test
