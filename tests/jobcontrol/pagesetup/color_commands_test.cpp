#include "support/settings_cases.h"

namespace voxmod::test {
namespace {

TEST(ColorMode, HasAQuickColorSwitchOnClassThree) {
  const struct {
    uint16_t mode;
    bool grayPrint;
    const char* usual;
    const char* classThree;
  } kCases[] = {
      {0, true, "CMOD 1;", "CMOD 1;QCLR 0;"},
      {1, false, "CMOD 2;", "CMOD 1;QCLR 1;"},
      {2, false, "CMOD 0;", "CMOD 0;QCLR 0;"},
      {3, false, "CMOD 1;", "CMOD 1;QCLR 0;"},
      {3, true, "CMOD 0;", "CMOD 0;QCLR 0;"},
      {4, false, "CMOD 1;", "CMOD 1;QCLR 0;"},
      {5, false, "CMOD 1;", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.mode);
    JobRig r;
    r.job.colorMode = JobColorMode{c.mode};
    r.job.color.grayPrint = c.grayPrint;
    EXPECT_EQ(r.Run(CPDLInit::SendVortapine_CMOD), c.usual);
    r.model.colorClass = 3;
    EXPECT_EQ(r.Run(CPDLInit::SendVortapine_CMOD), c.classThree);
    r.device.monochromeOnly = true;
    EXPECT_EQ(r.Run(CPDLInit::SendVortapine_CMOD), "CMOD 0;");
  }
}

TEST(ColorMatching, IsOffAPresetOrADescribedMonitor) {
  ExpectSteps(
      CPDLInit::SendVortapineColor,
      {
          {[](JobRig& r) {
             r.model.colorClass = 1;
             r.job.colorMatching.off = true;
           },
           "CMOD 1;SMNT 0;"},
          {[](JobRig& r) { r.job.colorMatching.noCommand = true; }, "CMOD 1;"},
          {[](JobRig& r) {
             r.job.colorMatching.enabled = true;
             r.job.colorMatching.setting = 1;
           },
           "CMOD 1;SMNT 2;"},
          {[](JobRig& r) { r.job.colorMatching.setting = 7; }, "CMOD 1;SMNT 0;"},
          {[](JobRig& r) {
             r.job.colorMatching.setting = 6;
             r.job.colorMatching.customMode = 4;
           },
           "CMOD 1;!R!SMNT5;EXIT;"},
          {[](JobRig& r) {
             r.job.colorMatching = {false, false, true, 6, 5, 3, {640, 7, 1000, 1001, -1, 999}, 5};
           },
           "CMOD 1;!R!SMNT7,6500,0.640,0.007,1.000,0.000,0.000,0.999,1.0;EXIT;"},
          {[](JobRig& r) { r.job.colorMatching = {false, false, true, 6, 5, 6, {}, 22}; },
           "CMOD 1;!R!SMNT7,5000,0.000,0.000,0.000,0.000,0.000,0.000,2.2;EXIT;"},
          {[](JobRig& r) {
             r.job.colorMatching.customMode = 6;
             r.job.color.matchColors = true;
           },
           "CMOD 1;MCLR 2;"},
          {[](JobRig& r) {
             r.job.colorMatching.setting = 1;
             r.job.color.grayPrint = true;
           },
           "CMOD 1;"},
      });
}

TEST(ColorAdjustment, FollowsGlossAndGrayUnlessTheJobIsMonochrome) {
  const std::string lightness = "LGHT 1,-2.000000;LGHT 0,1.500000;SATU 0.250000;";
  ExpectSteps(
      CPDLInit::SendVortapineColor,
      {
          {[](JobRig& r) {
             r.model.colorClass = 2;
             r.job.color.highGloss = true;
             r.job.color.pureGray = true;
             r.job.colorAdjustment = ColorAdjustment{AdjustmentKind::RgbLevels,
                                                     0,
                                                     0,
                                                     -30,
                                                     {1, 2, 3, 4, 5, 6},
                                                     1.5F,
                                                     -2,
                                                     0.25F,
                                                     {7, 8, 9},
                                                     0};
           },
           "CMOD 1;GLOS 1;CRES;GRAY 1;"},
          {[](JobRig& r) {
             r.job.colorAdjustment.on = 1;
             r.job.color = {};
           },
           "CMOD 1;GLOS 0;CRES;GRAY 0;RGBL 0,7.000000;RGBL 1,8.000000;RGBL 2,9.000000;"},
          {[](JobRig& r) {
             r.job.colorAdjustment.kind = AdjustmentKind::HueAndLightness;
             r.job.color.grayPrint = true;
           },
           "CMOD 1;GLOS 0;CRES;" + lightness + "HUE 0,-30;"},
          {[](JobRig& r) { r.job.colorAdjustment.hueMode = 6; },
           "CMOD 1;GLOS 0;CRES;" + lightness +
               "HUE 1,1.000000;HUE 2,2.000000;HUE 3,3.000000;HUE 4,4.000000;HUE 5,5.000000;HUE "
               "6,6.000000;"},
          {[](JobRig& r) { r.job.colorAdjustment.hueMode = 7; }, "CMOD 1;GLOS 0;CRES;" + lightness},
          {[](JobRig& r) { r.job.colorMode = JobColorMode::Monochrome; }, "CMOD 0;GLOS 0;CRES;"},
      });
}

}  // namespace
}  // namespace voxmod::test
