// The automation object as the console's typing uses it, without an X
// display: what cannot be created gives no object, and calls on no object do
// nothing. (Typing through a created object is driven under X, e2e.)
#include "runtime/Automation.h"

#include "tests/support/TestName.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

struct ProgIdCase {
  const char* name;
  Text progId;
};

class NoObject : public ::testing::TestWithParam<ProgIdCase> {
 protected:
  // The stand-in's "WScript.Shell" types through X: without a display it
  // cannot be made. Windows' own is always there.
#ifndef _WIN32
  static void SetUpTestSuite() { unsetenv("DISPLAY"); }
#endif
};

TEST_P(NoObject, IsCreatedAndCallsOnItDoNothing) {
  AutomationObject object = CreateAutomationObject(GetParam().progId);
  EXPECT_EQ(object, nullptr);
  InvokeAutomationMethod(object, "SendKeys", "bat JX");
  ReleaseAutomationObject(object);
}

INSTANTIATE_TEST_SUITE_P(Cases, NoObject,
                         ::testing::Values(ProgIdCase{"UnknownClass", "Karvenlo.NoSuchClass"},
                                           ProgIdCase{"EmptyProgId", ""}),
                         CaseName());

#ifndef _WIN32
INSTANTIATE_TEST_SUITE_P(WithoutDisplay, NoObject,
                         // Known in any case, but nothing to type into.
                         ::testing::Values(ProgIdCase{"ShellWithoutDisplay", "WScript.Shell"},
                                           ProgIdCase{"ShellInLowerCase", "wscript.shell"}),
                         CaseName());
#endif

}  // namespace
