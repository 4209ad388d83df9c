// The dialog tests need a QApplication (see WidgetTestMain.h).
#include "tests/support/WidgetTestMain.h"

int main(int argc, char** argv) { return velmio::test::runWidgetTests(argc, argv); }
