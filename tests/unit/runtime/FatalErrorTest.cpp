/*
 * Checks how a fatal runtime error becomes its GBK message, and how reporting one ends the
 * process. The message is the heading, then a code line only when the code is not zero, then a
 * text line only when the text is not empty. Reporting must exit with -1 without running the
 * registered shutdown routine, which a marker file written by that routine would reveal. A routine
 * that has run once is cleared from its slot.
 */
#include "runtime/FatalError.h"

#include "tests/support/ExitStatus.h"
#include "tests/support/TestName.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

namespace {

struct CompositionCase {
  int code;
  Text text;
  Text expected;
};

// 运行时出错! / 错误代码： / 错误信息： / 数据或数组类型不匹配 in GBK.
const Text kHeading = Gbk("运行时出错!");
const Text kCode = Gbk("错误代码：");
const Text kText = Gbk("错误信息：");
const Text kMismatch = Gbk("数据或数组类型不匹配");

class FatalErrorComposition : public testing::TestWithParam<CompositionCase> {};

TEST_P(FatalErrorComposition, ComposesHeadingCodeAndText) {
  EXPECT_EQ(ComposeFatalErrorMessage(GetParam().code, GetParam().text), GetParam().expected);
}

// With code 5 and text, the expected message has a blank line after the heading, a blank line
// after the code line, and a single CRLF after the text; with code 0 and no text only the heading
// and its blank line remain.
INSTANTIATE_TEST_SUITE_P(Cases, FatalErrorComposition,
                         testing::Values(CompositionCase{5, kMismatch,
                                                         kHeading + "\r\n\r\n" + kCode + "5\r\n\r\n" + kText +
                                                             kMismatch + "\r\n"},
                                         CompositionCase{0, "x", kHeading + "\r\n\r\n" + kText + "x\r\n"},
                                         CompositionCase{-13, "", kHeading + "\r\n\r\n" + kCode + "-13\r\n\r\n"},
                                         CompositionCase{0, "", kHeading + "\r\n\r\n"}),
                         [](const testing::TestParamInfo<CompositionCase>& info) {
                           // Code and text presence together keep the four names apart, for
                           // example "code -13 no text" and "code 0 no text".
                           return TestName("code " + std::to_string(info.param.code) +
                                           (info.param.text.empty() ? " no text" : " with text"));
                         });

// The run's random seed is part of the name, so runs with different seeds use different marker
// files.
std::filesystem::path MarkerFile() {
  return std::filesystem::temp_directory_path() /
         ("karvenlo-shutdown-marker-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
}

void WriteMarker() {
  if (FILE* file = std::fopen(MarkerFile().string().c_str(), "w")) std::fclose(file);
}

TEST(ReportFatalError, EndsWithExitCodeMinusOneWithoutTheShutdownRoutine) {
  // A marker left by an earlier run is removed first, so a marker found afterwards can only come
  // from the child that EXPECT_EXIT starts.
  std::filesystem::remove(MarkerFile());
  EXPECT_EXIT(
      {
        RegisterShutdownRoutine(WriteMarker);
        ReportFatalError(5, kMismatch);
      },
      ExitedWithMinusOne(), "");
  // WriteMarker would have created the file had ReportFatalError run the routine before exiting.
  EXPECT_FALSE(std::filesystem::exists(MarkerFile()));
}

TEST(ShutdownRoutine, RunsOnceAndEmptiesTheSlot) {
  // Static so the lambda without captures can reach it; the second RunShutdownRoutine finds the
  // slot empty, which leaves runs at 1.
  static int runs = 0;
  RegisterShutdownRoutine([] { ++runs; });
  RunShutdownRoutine();
  RunShutdownRoutine();
  EXPECT_EQ(runs, 1);
}

}  // namespace
