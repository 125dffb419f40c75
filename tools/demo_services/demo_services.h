#pragma once
// The demo services: a small HTTP server on 127.0.0.1 that answers the maker's services from
// fixture files (fixtures/routes.json names each route's method, path, status and file) and logs
// every request it gets, answered or not, as one line: the method, the path with its query, the
// status, and the body when there is one.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pikto::demo {

struct Route {
  std::string method;  // "GET" or "POST"
  std::string path;    // matched exactly; the query is not looked at
  int status = 200;
  std::string body;
  // "user:password" when the route asks for basic authentication: a request without exactly
  // these credentials is answered 401.
  std::string basicAuth;
};

// The routes of a fixtures folder; throws std::runtime_error naming what is wrong.
std::vector<Route> loadRoutes(const std::string& fixturesDir);

class DemoServices {
 public:
  // `logLine` takes each request's line (from the server's threads, one at a time).
  DemoServices(std::vector<Route> routes, std::function<void(const std::string&)> logLine);
  ~DemoServices();
  DemoServices(const DemoServices&) = delete;
  DemoServices& operator=(const DemoServices&) = delete;

  // Binds 127.0.0.1 on `port` (0: a free one); the port bound, or -1 when it cannot.
  int bind(int port);
  // Serves until stop() (blocks).
  void listen();
  void stop();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace pikto::demo
