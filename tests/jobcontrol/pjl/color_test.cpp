/*
 * Checks the PJL lines for color mode, color product and color adjustment. The rig holds the job's
 * wishes together with what the device and model allow or force, and the tests change one side at
 * a time to show which one wins. The stepwise tests keep one rig throughout, and sending the color
 * mode can itself change the job, so the order of the steps matters.
 */
#include "jobcontrol/pjl/pjl_cases.h"

namespace voxmod::test {
namespace {

using enum JobColorMode;

Arrange InMode(JobColorMode mode) {
  // The mode is captured by value because the step runs after InMode has returned. The color class
  // is set along with it; the color mode test's first step, which lacks it, expects no line.
  return [=](JobRig& r) {
    r.model.colorClass = 4;
    r.job.colorMode = mode;
  };
}

TEST(ColorMode, FollowsTheJobUnlessMonochromeIsForced) {
  const std::string color = Set({"ZCOLORMODE=COLOR ", "ZDUALCOLORMODE=OFF "});
  const std::string mono = Set({"ZCOLORMODE=MONO ", "ZDUALCOLORMODE=OFF "});
  const std::string dual = Set({"ZCOLORMODE=COLOR ", "ZDUALCOLORMODE=ON ", "ZDUALCOLORPLANE=-3 "});
  // Mode 6 has no line of its own, but a monochrome device still gets MONO for it. Dual color
  // holds out against that device setting. It also survives the job's forceMonochrome while
  // keepsColorMode is set; once that is cleared, MONO wins.
  ExpectSteps(&CPDLInit::SendPJL_ZCOLORMODE,
              {
                  {[](JobRig& r) { r.job.dualColorPlane = -3; }, ""},
                  {InMode(ByOptions), color},
                  {[](JobRig& r) { r.job.color.grayPrint = true; }, mono},
                  {InMode(JobColorMode{6}), ""},
                  {[](JobRig& r) { r.device.monochromeOnly = true; }, mono},
                  {InMode(DualColor), dual},
                  {[](JobRig& r) { r.job.forceMonochrome = r.job.keepsColorMode = 1; }, dual},
                  {[](JobRig& r) { r.device.monochromeOnly = r.job.keepsColorMode = 0; }, mono},
                  // The job's record was changed for good.
                  {[](JobRig& r) { r.job.forceMonochrome = false; }, mono},
              });
}

TEST(ColorProduct, HasANameInEachVocabulary) {
  const struct {
    uint16_t product;
    std::string first;
    std::string second;
  } cases[] = {{0, "AUTO1", "PRNSET"},   {3, "AUTO4", "VIVID"},  {11, "TEXT", "LART"},
               {14, "AUTO1", "PANTONE"}, {15, "AUTO1", "AUTO1"}, {21, "ICCMATCH", "ICCMATCH"}};
  JobRig r;
  // The rig is shared, so the vocabulary flag is set both ways for every product. Products 0 and
  // 14 are both AUTO1 in the first vocabulary and differ only in the second.
  for (const auto& c : cases) {
    r.job.colorProduct = ColorProduct{c.product};
    r.model.secondColorProducts = false;
    EXPECT_EQ(r.Run(CPDLInit::SendPJL_ZCOLORPRODUCT), Set("ZCOLORPRODUCT=" + c.first + ' '));
    r.model.secondColorProducts = true;
    EXPECT_EQ(r.Run(CPDLInit::SendPJL_ZCOLORPRODUCT), Set("ZCOLORPRODUCT=" + c.second + ' '));
  }
  r.job.chinaRed = 1;
  r.job.colorProduct = ColorProduct::ChinaRed;
  EXPECT_EQ(r.Run(CPDLInit::SendPJL_ZCOLORPRODUCT), Set("ZCOLORPRODUCT=CHINARED "));
  // Product 15 falls back on AUTO1, but 16 gives no line, so the fallback doesn't cover every
  // number.
  r.job.colorProduct = ColorProduct{16};
  EXPECT_EQ(r.Run(CPDLInit::SendPJL_ZCOLORPRODUCT), "");
}

TEST(ColorAdjustments, LeaveOutZerosExceptAmongTheLevels) {
  const std::string levels =
      Set({"ZRGBLEVELR=2.718282 ", "ZRGBLEVELG=0.000000 ", "ZRGBLEVELB=-1.000000 "});
  ExpectSteps(
      CPDLInit::SendPJL_ColorAdjust,
      {
          {[](JobRig& r) {
             r.job.colorAdjustment.on = 1;
             r.job.colorAdjustment.kind = AdjustmentKind::HueAndLightness;
             // The hues lie in the order red, yellow, green, cyan, blue, magenta, which isn't the
             // order of the lines: the 2 comes out last as ZHUEY, and the 0 for blue leaves its
             // line out.
             std::ranges::copy(std::array{1, 2, 3, 4, 0, 6}, r.job.colorAdjustment.hues);
             // The green level between these two isn't set and is still written, as 0.000000,
             // because a zero level counts as a value.
             r.job.colorAdjustment.levels[0] = 2.718282F;
             r.job.colorAdjustment.levels[2] = -1;
           },
           ""},
          {[](JobRig& r) { r.job.colorAdjustment.hueMode = 6; },
           Set({"ZHUER=1.000000 ", "ZHUEG=3.000000 ", "ZHUEC=4.000000 ", "ZHUEM=6.000000 ",
                "ZHUEY=2.000000 "})},
          {[](JobRig& r) { r.job.colorAdjustment.hueMode = 7; }, ""},
          {[](JobRig& r) { r.job.colorAdjustment.kind = AdjustmentKind::RgbLevels; }, levels},
          {[](JobRig& r) { r.device.forceMonochrome = true; }, ""},
          {[](JobRig& r) { r.job.keepsColorMode = 1; }, levels},
          {[](JobRig& r) {
             // The adjustment is left to the host here and its lines vanish, although the job
             // keeps its color mode; printing grays brings them back.
             r.model.colorModel = r.model.hostColorAdjust = r.device.hostColorAdjust = true;
             r.device.family = Family::Alternative;
             r.job.hostColorAdjust = 1;
           },
           ""},
          {[](JobRig& r) { r.job.printGrays = true; }, levels},
      });
}

}  // namespace
}  // namespace voxmod::test
