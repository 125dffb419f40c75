/*
 * Runs a real HTTP server on its own thread inside the test process, so the game's requests go
 * over a socket and can be checked afterwards. A GET is turned into a ServerRequest, recorded, and
 * passed to the current responder, whose ServerAnswer becomes the reply. The record and the
 * responder are shared by the server and test threads under one mutex. A test sets a responder
 * before the game sends anything, since without one the reply is an empty 404.
 */
#pragma once
// A maker's server on loopback for the start-up tests: answers every GET from a responder the
// test sets and records what was asked.
#include <httplib.h>

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace pikto::test {

struct ServerRequest {
  std::string path;
  std::string target;  // path and query as sent
  std::multimap<std::string, std::string> params;
  // A missing key and an empty value both give "".
  std::string param(const std::string& key) const {
    auto it = params.find(key);
    return it == params.end() ? std::string() : it->second;
  }
};

struct ServerAnswer {
  int status = 200;
  std::string body;
  int delayMs = 0;  // wait before answering (a slow or silent server)
};

class LoopbackServer {
 public:
  using Responder = std::function<ServerAnswer(const ServerRequest&)>;

  LoopbackServer() {
    server_.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
      ServerRequest request{req.path, req.target, {req.params.begin(), req.params.end()}};
      // Copied under the lock but called after it is released, so a slow answer does not block
      // requests() or respond().
      Responder responder;
      {
        std::lock_guard<std::mutex> lock(mutex_);
        requests_.push_back(request);
        responder = responder_;
      }
      const ServerAnswer answer = responder ? responder(request) : ServerAnswer{404, "", 0};
      if (answer.delayMs > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(answer.delayMs));
      }
      res.status = answer.status;
      res.set_content(answer.body, "application/json");
    });
    // The port is bound before the thread starts, so base() is valid once the constructor returns.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  ~LoopbackServer() {
    // Stopping ends listen_after_bind(); without it join() would wait forever.
    server_.stop();
    thread_.join();
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  // "http://127.0.0.1:<port>", without a trailing "/".
  std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }

  void respond(Responder responder) {
    std::lock_guard<std::mutex> lock(mutex_);
    responder_ = std::move(responder);
  }
  void respond(int status, std::string body, int delayMs = 0) {
    respond(
        [answer = ServerAnswer{status, std::move(body), delayMs}](const ServerRequest&) { return answer; });
  }

  std::vector<ServerRequest> requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
  }
  // Matches a substring of the path, not of the query, on the copy that requests() makes under the
  // lock.
  std::vector<ServerRequest> requestsTo(const std::string& pathPart) const {
    std::vector<ServerRequest> found;
    for (const auto& request : requests()) {
      if (request.path.find(pathPart) != std::string::npos) found.push_back(request);
    }
    return found;
  }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::vector<ServerRequest> requests_;
  Responder responder_;
};

}  // namespace pikto::test
