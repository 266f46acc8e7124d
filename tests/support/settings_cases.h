// Tables of cases for the operations of CPDLInit: a change to the settings, and what comes of it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <type_traits>

#include "jobcontrol/pdl_init.h"
#include "support/fake_platform.h"
#include "support/recording_core.h"

namespace voxmod::test {

// A fresh job on a fresh machine, with the command language on.
struct JobRig {
  JobRig() { settings.commandLanguage = true; }

  // What an operation of CPDLInit answers or, when it answers nothing, what it writes.
  template <typename Operation, typename... Args>
  auto Run(Operation operation, Args... args) {
    const auto call = [&] {
      if constexpr (std::is_member_function_pointer_v<Operation>) {
        return (init.*operation)(core, args...);
      } else {
        return operation(core, args...);
      }
    };
    if constexpr (std::is_void_v<decltype(call())>) {
      call();
      return core.Take();
    } else {
      return call();
    }
  }

  FakePlatform platform;
  RecordingCore core;
  CPDLInit init;

  FakeSettings& settings = core.settings;
  MdBase& model = settings.model;
  DeviceSettings& device = settings.device;
  JobSettings& job = settings.job;
  DevMode& devMode = settings.devMode;
  OutputSettings& output = settings.output;
};

using Arrange = std::function<void(JobRig&)>;

inline void AsItIs(JobRig&) {}

template <typename Operation>
struct Step {
  Arrange change;
  decltype(std::declval<JobRig>().Run(std::declval<Operation>())) expected;
};

// Runs the operation after each change. The changes add up, so each states only what is new.
template <typename Operation>
void ExpectSteps(Operation operation,
                 std::initializer_list<std::type_identity_t<Step<Operation>>> steps) {
  JobRig rig;
  int number = 0;
  for (const Step<Operation>& step : steps) {
    step.change(rig);
    ++number;
    EXPECT_EQ(rig.Run(operation), step.expected) << "step " << number;
  }
}

}  // namespace voxmod::test
