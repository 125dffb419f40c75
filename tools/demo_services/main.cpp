// demo_services [--port N] [--fixtures DIR] [--log FILE]: the demo services on 127.0.0.1 (port 0,
// the default: a free one). Prints "demo services: http://127.0.0.1:PORT" once it listens, and
// each request's line to the log file (default: standard output). Ends on SIGINT or SIGTERM.
#include <pthread.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <thread>

#include "demo_services.h"

int main(int argc, char** argv) {
  int port = 0;
  std::string fixtures = PIKTO_DEMO_FIXTURES;
  std::string logFile;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view arg = argv[i];
    if (arg == "--port") {
      port = std::atoi(argv[i + 1]);
    } else if (arg == "--fixtures") {
      fixtures = argv[i + 1];
    } else if (arg == "--log") {
      logFile = argv[i + 1];
    } else {
      std::cerr << "demo_services: unknown argument " << arg << "\n";
      return 2;
    }
  }
  std::ofstream log;
  if (!logFile.empty()) {
    log.open(logFile, std::ios::app);
    if (!log) {
      std::cerr << "demo_services: cannot write " << logFile << "\n";
      return 1;
    }
  }
  std::ostream& out = logFile.empty() ? std::cout : log;
  // The signals that end it wait for the main thread; the server's threads never see them.
  sigset_t endSignals;
  sigemptyset(&endSignals);
  sigaddset(&endSignals, SIGINT);
  sigaddset(&endSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);
  try {
    pikto::demo::DemoServices services(pikto::demo::loadRoutes(fixtures),
                                       [&out](const std::string& line) { out << line << std::endl; });
    const int bound = services.bind(port);
    if (bound < 0) {
      std::cerr << "demo_services: cannot listen on 127.0.0.1:" << port << "\n";
      return 1;
    }
    std::cout << "demo services: http://127.0.0.1:" << bound << std::endl;
    std::thread server([&services] { services.listen(); });
    int signal = 0;
    sigwait(&endSignals, &signal);
    services.stop();
    server.join();
  } catch (const std::exception& e) {
    std::cerr << "demo_services: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
