#pragma once
// The one Application of the program tests (a QApplication holding the controller), made by
// main() in a temporary home before the tests run. Its controller is never initialised: no
// threads run and nothing reaches a web service.

namespace velmio {
class Application;
}

namespace velmio::test {

Application& programApplication();

} // namespace velmio::test
