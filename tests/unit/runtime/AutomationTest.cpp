// The automation object as the console's typing uses it, without an X
// display: what cannot be created gives no object, and calls on no object do
// nothing. (Typing through a created object is driven under X, e2e.)
#include "runtime/Automation.h"

#include "tests/support/TestName.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class AutomationWithoutDisplay : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { unsetenv("DISPLAY"); }
};

struct ProgIdCase {
  const char* name;
  Text progId;
};

class NoObject : public AutomationWithoutDisplay, public ::testing::WithParamInterface<ProgIdCase> {};

TEST_P(NoObject, IsCreatedAndCallsOnItDoNothing) {
  AutomationObject object = CreateAutomationObject(GetParam().progId);
  EXPECT_EQ(object, nullptr);
  InvokeAutomationMethod(object, "SendKeys", "bat JX");
  ReleaseAutomationObject(object);
}

INSTANTIATE_TEST_SUITE_P(Cases, NoObject,
                         ::testing::Values(ProgIdCase{"UnknownClass", "Scripting.FileSystemObject"},
                                           ProgIdCase{"EmptyProgId", ""},
                                           // Known in any case, but nothing to type into.
                                           ProgIdCase{"ShellWithoutDisplay", "WScript.Shell"},
                                           ProgIdCase{"ShellInLowerCase", "wscript.shell"}),
                         CaseName());

}  // namespace
