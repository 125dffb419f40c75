/*
 * Answers GET and POST requests on the loopback address from routes described in a JSON file, and
 * logs each answer as one line. Loading checks the routes and reads fixed bodies into memory,
 * while folder routes read their file anew at each request. The order of calls matters: bind fills
 * the real address into the bodies, listen then serves and blocks, and stop ends it from another
 * thread. Request handlers read the routes without a lock, so these must not change once serving
 * starts.
 */
#include "demo_services.h"

#include <httplib.h>

#include <algorithm>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace pikto::demo {

namespace {

// Binary mode keeps the bytes as they are on every platform.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A fixture file name: a plain name inside the fixtures folder.
bool plainName(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos && name != "." && name != "..";
}

// A folder below the root: relative, without "..".
bool folderBelow(const std::string& dir) {
  // Whole parts are compared: "a/../b" is refused, while "a/..b" passes.
  if (dir.empty() || dir.front() == '/') return false;
  std::stringstream parts(dir);
  std::string part;
  while (std::getline(parts, part, '/')) {
    if (part == "..") return false;
  }
  return true;
}

std::string contentTypeOf(const std::string& name) {
  if (name.ends_with(".png")) return "image/png";
  if (name.ends_with(".jpg")) return "image/jpeg";
  return "application/json";
}

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
  // The search resumes behind the inserted text, so a replacement that contains the searched text
  // is not expanded again. The searched text must not be empty, or the loop would not end.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

// The request's basic-authentication header carries exactly "user:password".
bool credentialsMatch(const httplib::Request& request, const std::string& userAndPassword) {
  // Splits at the first colon, so a password may itself hold colons. Credentials without a colon
  // match no request.
  const std::size_t colon = userAndPassword.find(':');
  if (colon == std::string::npos) return false;
  const auto expected = httplib::make_basic_authentication_header(userAndPassword.substr(0, colon),
                                                                  userAndPassword.substr(colon + 1));
  return request.get_header_value(expected.first) == expected.second;
}

// The target with the value of every access token masked: the log never shows one.
std::string withoutTokens(std::string target) {
  static const std::string key = "access_token=";
  // A value runs to the next "&" or "#", or to the end of the text: "/me?access_token=abc&x=1"
  // becomes "/me?access_token=***&x=1".
  for (std::size_t at = target.find(key); at != std::string::npos; at = target.find(key, at)) {
    at += key.size();
    const std::size_t end = std::min(target.find_first_of("&#", at), target.size());
    target.replace(at, end - at, "***");
  }
  return target;
}

}  // namespace

std::vector<Route> loadRoutes(const std::string& fixturesDir, const std::string& filesRoot) {
  // With exceptions off, broken JSON yields a discarded value, which is no object and so meets the
  // same error as a missing list.
  const nlohmann::json doc = nlohmann::json::parse(readFile(fixturesDir + "/routes.json"), nullptr, false);
  if (!doc.is_object() || !doc.contains("routes") || !doc["routes"].is_array())
    throw std::runtime_error(fixturesDir + "/routes.json holds no \"routes\" list");
  std::vector<Route> routes;
  for (const nlohmann::json& r : doc["routes"]) {
    Route route;
    // Defaults stand in for missing keys only; a value of the wrong type makes the JSON library
    // throw.
    route.method = r.value("method", "");
    route.path = r.value("path", "");
    route.status = r.value("status", 200);
    route.basicAuth = r.value("basic_auth", "");
    if ((route.method != "GET" && route.method != "POST") || !route.path.starts_with("/"))
      throw std::runtime_error("a route needs the method GET or POST and a path starting with \"/\"");
    if (const std::string file = r.value("file", ""); !file.empty()) {
      if (!plainName(file))
        throw std::runtime_error("fixture " + file + " is not a file of the fixtures folder");
      route.body = readFile(fixturesDir + "/" + file);
    }
    if (const std::string files = r.value("files", ""); !files.empty()) {
      // The path's closing slash lets the answer cut off the prefix and keep just the file name:
      // "/img/a.png" under "/img/" leaves "a.png".
      if (!folderBelow(files) || !route.path.ends_with("/") || route.method != "GET")
        throw std::runtime_error("files " + files +
                                 " need a GET route whose path ends in \"/\" and a folder below the root");
      route.filesDir = filesRoot + "/" + files;
    }
    routes.push_back(std::move(route));
  }
  return routes;
}

struct DemoServices::Impl {
  httplib::Server server;
  std::vector<Route> routes;
  std::function<void(const std::string&)> logLine;
  std::mutex logMutex;

  void answer(const httplib::Request& request, httplib::Response& response) {
    const Route* route = nullptr;
    // The loop runs on after a match, so the last matching route wins: an exact "/img/a.png"
    // listed after the folder route "/img/" overrides it for that one file.
    for (const Route& r : routes) {
      if (r.method != request.method) continue;
      if (r.path == request.path || (!r.filesDir.empty() && request.path.starts_with(r.path))) route = &r;
    }
    // Stands unless a branch below sets another status.
    response.status = 404;
    if (route && !route->basicAuth.empty() && !credentialsMatch(request, route->basicAuth)) {
      response.status = 401;
    } else if (route && route->filesDir.empty()) {
      response.status = route->status;
      response.set_content(route->body, "application/json");
    } else if (route) {
      const std::string name = request.path.substr(route->path.size());
      std::ifstream in;
      if (plainName(name)) in.open(route->filesDir + "/" + name, std::ios::binary);
      if (in) {
        std::stringstream bytes;
        bytes << in.rdbuf();
        response.status = route->status;
        response.set_content(bytes.str(), contentTypeOf(name));
      }
    }
    std::string line =
        request.method + " " + withoutTokens(request.target) + " " + std::to_string(response.status);
    if (!request.body.empty()) line += " body: " + withoutTokens(request.body);
    // Requests may be handled on several threads; the lock lets one line at a time reach the
    // callback, which must therefore be callable and should return quickly.
    const std::lock_guard<std::mutex> lock(logMutex);
    logLine(line);
  }
};

DemoServices::DemoServices(std::vector<Route> routes, std::function<void(const std::string&)> logLine)
    : impl_(std::make_unique<Impl>()) {
  impl_->routes = std::move(routes);
  impl_->logLine = std::move(logLine);
  auto handler = [this](const httplib::Request& request, httplib::Response& response) {
    impl_->answer(request, response);
  };
  // The catch-all patterns bring unknown paths to the handler as well, so those are logged too.
  impl_->server.Get(".*", handler);
  impl_->server.Post(".*", handler);
}

// stop() does not wait for the thread inside listen(); the owner must join that thread before
// destroying the object.
DemoServices::~DemoServices() {
  stop();
}

int DemoServices::bind(int port) {
  const int bound = port == 0 ? impl_->server.bind_to_any_port("127.0.0.1")
                              : (impl_->server.bind_to_port("127.0.0.1", port) ? port : -1);
  if (bound > 0) {
    for (Route& route : impl_->routes)
      replaceAll(route.body, "{base}", "http://127.0.0.1:" + std::to_string(bound));
  }
  return bound;
}

// Needs a successful bind() first.
void DemoServices::listen() {
  impl_->server.listen_after_bind();
}

void DemoServices::stop() {
  impl_->server.stop();
}

}  // namespace pikto::demo
