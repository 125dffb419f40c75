/*
 * Runs an httplib server on its own thread and lets the test script its answers and read back what
 * arrived. Both catch-all patterns lead to Impl::answer(), which records the request, picks a
 * handler and sends its reply, so routes can be added or replaced while the server runs. The test
 * and the server's threads share the route table, the fallback and the request list, all under one
 * mutex.
 */
#include "support/loopback_server.h"

#include <httplib.h>
#include <strings.h>

#include <chrono>
#include <mutex>
#include <thread>

namespace pikto::test {

std::string ServerRequest::param(const std::string& key) const {
  const auto it = params.find(key);
  return it == params.end() ? std::string() : it->second;
}

std::string ServerRequest::header(const std::string& name) const {
  // The map orders names case-sensitively, so find() would miss "content-type" when "Content-Type"
  // was sent; hence the scan.
  for (const auto& [key, value] : headers) {
    if (strcasecmp(key.c_str(), name.c_str()) == 0) return value;
  }
  return {};
}

struct LoopbackServer::Impl {
  std::unique_ptr<httplib::Server> server;
  std::thread thread;
  mutable std::mutex mutex;
  std::vector<ServerRequest> requests;
  std::map<std::pair<std::string, std::string>, Handler> routes;  // (method, path)
  Handler fallback;

  void answer(const httplib::Request& req, httplib::Response& res) {
    ServerRequest request{req.method,
                          req.path,
                          req.target,
                          {req.params.begin(), req.params.end()},
                          {req.headers.begin(), req.headers.end()},
                          req.body};
    // Copied under the lock but called after its release, so a handler can itself call requests()
    // or set a route without deadlock, and a slow one does not hold up other requests.
    Handler handler;
    {
      std::lock_guard lock(mutex);
      // Recorded before the handler and the delay, so a test can see a request that is still
      // waiting for its answer.
      requests.push_back(request);
      const auto route = routes.find({req.method, req.path});
      handler = route != routes.end() ? route->second : fallback;
    }
    const ServerAnswer reply = handler ? handler(request) : ServerAnswer{404, "", 0, "text/plain"};
    if (reply.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(reply.delayMs));
    res.status = reply.status;
    res.set_content(reply.body, reply.contentType);
  }
};

LoopbackServer::LoopbackServer() : impl_(std::make_unique<Impl>()) {
  impl_->server = std::make_unique<httplib::Server>();
  start();
}

LoopbackServer::LoopbackServer(const std::string& certificateFile, const std::string& keyFile)
    : impl_(std::make_unique<Impl>()), tls_(true) {
  impl_->server = std::make_unique<httplib::SSLServer>(certificateFile.c_str(), keyFile.c_str());
  // With an unusable certificate or key no thread starts: running() stays false and port() stays
  // 0.
  if (impl_->server->is_valid()) start();
}

LoopbackServer::~LoopbackServer() {
  stop();
}

void LoopbackServer::start() {
  httplib::Server& server = *impl_->server;
  auto handler = [this](const httplib::Request& req, httplib::Response& res) { impl_->answer(req, res); };
  server.Get(".*", handler);
  server.Post(".*", handler);
  server.set_keep_alive_max_count(1);  // no idle connection holds up stop()
  // Binding happens here, before the thread starts, so the port is known when the constructor
  // returns.
  port_ = server.bind_to_any_port("127.0.0.1");
  // The wait below holds the constructor until the listening loop is up, so a stop() called right
  // afterwards has a running server to end and join() can return.
  impl_->thread = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

bool LoopbackServer::running() const {
  return impl_->thread.joinable();
}

void LoopbackServer::stop() {
  // After a join the thread is no longer joinable, so a second stop(), such as the destructor's
  // after the test's own, does nothing.
  if (!impl_->thread.joinable()) return;
  impl_->server->stop();
  impl_->thread.join();
}

std::string LoopbackServer::base() const {
  return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_);
}

void LoopbackServer::get(const std::string& path, Handler handler) {
  std::lock_guard lock(impl_->mutex);
  // The key is the path without its query; registering the same path again replaces the handler.
  impl_->routes[{"GET", path}] = std::move(handler);
}

void LoopbackServer::post(const std::string& path, Handler handler) {
  std::lock_guard lock(impl_->mutex);
  impl_->routes[{"POST", path}] = std::move(handler);
}

void LoopbackServer::respond(Handler handler) {
  std::lock_guard lock(impl_->mutex);
  impl_->fallback = std::move(handler);
}

void LoopbackServer::respond(int status, std::string body, int delayMs) {
  respond([answer = ServerAnswer{status, std::move(body), delayMs}](const ServerRequest&) { return answer; });
}

std::vector<ServerRequest> LoopbackServer::requests() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->requests;
}

std::vector<ServerRequest> LoopbackServer::requestsTo(const std::string& pathPart) const {
  std::vector<ServerRequest> found;
  // requests() returns a copy made under the lock, so the filtering needs no lock of its own.
  for (const auto& request : requests()) {
    if (request.path.find(pathPart) != std::string::npos) found.push_back(request);
  }
  return found;
}

}  // namespace pikto::test
