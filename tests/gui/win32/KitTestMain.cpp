// The kit's tests run inside one exui::Application, as the program does.
#include "exui/Kit.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  exui::Application application(argc, argv, "TXGuiFoundation");
  return RUN_ALL_TESTS();
}
