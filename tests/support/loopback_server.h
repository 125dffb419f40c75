#pragma once
// An HTTP server on 127.0.0.1 and a free port for the tests, running from construction until
// stop() or destruction. Requests are answered from the test's route table (GET and POST by
// exact path), else by the catch-all responder, else with 404; every request is recorded with
// its method, path, query, headers and body. Handlers run on the server's threads.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pikto::test {

struct ServerRequest {
  std::string method;  // "GET" or "POST"
  std::string path;
  std::string target;                               // path and query as sent
  std::multimap<std::string, std::string> params;   // the decoded query (and form body of a POST)
  std::multimap<std::string, std::string> headers;  // names as sent
  std::string body;
  std::string param(const std::string& key) const;
  std::string header(const std::string& name) const;  // the name in any case
};

struct ServerAnswer {
  int status = 200;
  std::string body;
  int delayMs = 0;  // wait before answering (a slow or silent server)
  std::string contentType = "application/json";
};

class LoopbackServer {
 public:
  using Handler = std::function<ServerAnswer(const ServerRequest&)>;

  LoopbackServer();
  // A TLS server with the certificate and key of these PEM files.
  LoopbackServer(const std::string& certificateFile, const std::string& keyFile);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  // False when the server could not start (a TLS server with unusable files).
  bool running() const;
  void stop();

  int port() const { return port_; }
  // "http://127.0.0.1:<port>" (https for TLS), without a trailing "/".
  std::string base() const;
  std::string url(const std::string& pathAndQuery) const { return base() + pathAndQuery; }

  void get(const std::string& path, Handler handler);
  void post(const std::string& path, Handler handler);
  // Answers every request that no route takes.
  void respond(Handler handler);
  void respond(int status, std::string body, int delayMs = 0);

  std::vector<ServerRequest> requests() const;
  // The requests whose path contains `pathPart`.
  std::vector<ServerRequest> requestsTo(const std::string& pathPart) const;

 private:
  struct Impl;
  void start();
  std::unique_ptr<Impl> impl_;
  int port_ = 0;
  bool tls_ = false;
};

}  // namespace pikto::test
