#pragma once
// The demo services: a small HTTP server on 127.0.0.1 that answers the maker's services from
// fixture files (fixtures/routes.json names each route's method, path, status and file) and logs
// every request it gets, answered or not, as one line: the method, the path with its query, the
// status, and the body when there is one. "{base}" in a fixture stands for the services' own
// address. A route with a folder ("files") serves that folder's files by name below its path
// (the promotion icons the art generator draws).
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
  // Not empty: the folder whose files answer GET path + name (a plain name), else 404.
  std::string filesDir;
  // "user:password" when the route asks for basic authentication: a request without exactly
  // these credentials is answered 401.
  std::string basicAuth;
};

// The routes of a fixtures folder; a route's "files" folder lies below `filesRoot`. Throws
// std::runtime_error naming what is wrong.
std::vector<Route> loadRoutes(const std::string& fixturesDir, const std::string& filesRoot = ".");

class DemoServices {
 public:
  // `logLine` takes each request's line (from the server's threads, one at a time).
  DemoServices(std::vector<Route> routes, std::function<void(const std::string&)> logLine);
  ~DemoServices();
  DemoServices(const DemoServices&) = delete;
  DemoServices& operator=(const DemoServices&) = delete;

  // Binds 127.0.0.1 on `port` (0: a free one); the port bound, or -1 when it cannot. The
  // fixtures' "{base}" becomes http://127.0.0.1:<port>.
  int bind(int port);
  // Serves until stop() (blocks).
  void listen();
  void stop();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace pikto::demo
