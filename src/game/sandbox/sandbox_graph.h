#pragma once
// The Graph of the sandbox's Facebook stand-in: each request goes over the run's HTTP client to
// the "facebook.graph_url" address (the demo services answer it). A GET carries its parameters
// and the session's access token in the query, a POST as a form body. A request succeeds when it
// is answered with a 2xx code; its answer is the body when that is a JSON object, else null.
// With no address every request fails (logged once) and nothing is sent.
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace pikto {
class HttpClient;
}

namespace pikto::sandbox {

class SandboxGraph {
 public:
  using Done = std::function<void(bool success, const nlohmann::json& answer)>;

  SandboxGraph(HttpClient& http, std::string graphUrl) : http_(http), graphUrl_(std::move(graphUrl)) {}

  // `path` as the game names it ("me?", "/me/friends?", "/me/scores"). `done` runs once, in a
  // later pump of the HTTP client.
  void request(const std::string& verb, const std::string& path,
               std::map<std::string, std::string> parameters, const std::string& accessToken, Done done);

  // The address of a request: the Graph address, the path (with a "/" before it), then for a
  // GET "?" (unless the path ends in one) and the encoded query.
  static std::string url(const std::string& graphUrl, const std::string& verb, const std::string& path,
                         const std::map<std::string, std::string>& parameters);

 private:
  HttpClient& http_;
  std::string graphUrl_;
  bool emptyLogged_ = false;
};

}  // namespace pikto::sandbox
