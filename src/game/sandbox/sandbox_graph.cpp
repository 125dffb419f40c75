/*
 * Turns a named Graph call into one HTTP request and its response into a success flag plus a JSON
 * value. The same encoder serves both ways of sending parameters: url() puts them in a GET's
 * query, while request() puts them in the body for any other verb.
 */
#include "game/sandbox/sandbox_graph.h"

#include <utility>

#include "base/json_reader.h"
#include "base/log.h"
#include "base/urlencode.h"
#include "platform/http_client.h"

namespace pikto::sandbox {

namespace {

std::string encoded(const std::map<std::string, std::string>& parameters) {
  std::map<std::string, urlencode::Value> fields;
  for (const auto& [key, value] : parameters) fields.emplace(key, urlencode::Value(value));
  return urlencode::table(fields);
}

}  // namespace

std::string SandboxGraph::url(const std::string& graphUrl, const std::string& verb, const std::string& path,
                              const std::map<std::string, std::string>& parameters) {
  std::string where = path.starts_with('/') ? path : '/' + path;
  if (verb != "GET") {
    // Here the parameters travel in the body, so a trailing "?" is dropped: "me/feed?" becomes
    // "/me/feed", whereas a GET of "me?" keeps its mark and becomes "/me?" plus the query.
    if (!where.empty() && where.back() == '?') where.pop_back();
    return graphUrl + where;
  }
  if (where.back() != '?') where += '?';
  return graphUrl + where + encoded(parameters);
}

void SandboxGraph::request(const std::string& verb, const std::string& path,
                           std::map<std::string, std::string> parameters, const std::string& accessToken,
                           Done done) {
  if (graphUrl_.empty() && !emptyLogged_) {
    log::warning("sandbox facebook: no \"facebook.graph_url\" is set; every Graph request fails");
    emptyLogged_ = true;
  }
  // Set before url() and the body are built, since both encode this map; it replaces an
  // "access_token" the caller passed.
  parameters["access_token"] = accessToken;
  HttpRequest request;
  request.url = url(graphUrl_, verb, path, parameters);
  if (verb != "GET") {
    request.method = HttpRequest::Method::Post;
    request.body = encoded(parameters);
  }
  request.maxBodyBytes = jsonByteLimit(JsonKind::SocialAnswer);
  // With no address the client sends nothing and answers "not answered" in its next pump.
  http_.send(std::move(request), [done = std::move(done)](const HttpResponse& response) {
    // The flag depends on the code alone: a 204 with no body gives true and null, a 400 with a
    // JSON object gives false and that object.
    const bool success = response.answered && response.code >= 200 && response.code < 300;
    nlohmann::json answer;
    if (response.answered) {
      if (auto body = readJson(response.body, JsonKind::SocialAnswer); body && body->is_object()) {
        answer = std::move(*body);
      }
    }
    done(success, answer);
  });
}

}  // namespace pikto::sandbox
