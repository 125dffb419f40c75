#pragma once
// HTTP for tests: records every request that would go out and answers from a script.
// Rules are tried in the order they were added; the first whose text occurs in the URL
// answers (a rule with uses left; -1 means without limit). No matching rule: no answer.
// Asynchronous answers are delivered in the next pump() after the request (or later while
// holding); unsendable URLs are not recorded and get no answer, and a body above the request's
// maxBodyBytes is no answer, like the real client.
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/http_client.h"

namespace pikto {

class ScriptedHttp final : public HttpClient {
 public:
  HttpRequestId send(HttpRequest request, HttpCallback done) override;
  void cancel(HttpRequestId id) override;
  HttpResponse sendBlocking(HttpRequest request) override;
  void pump() override;
  std::size_t pending() const override { return queue_.size(); }

  // Answers requests whose URL contains urlPart.
  void answer(std::string urlPart, int code, std::string body, int uses = -1);
  // Requests whose URL contains urlPart get no answer (a time-out or refused connection).
  void noAnswer(std::string urlPart, int uses = -1);
  // Computes the answer from the request; return answered = false for no answer.
  void answerWith(std::string urlPart, std::function<HttpResponse(const HttpRequest&)> responder,
                  int uses = -1);
  void clearRules() { rules_.clear(); }

  // While holding, pump() delivers nothing; answers wait.
  void setHolding(bool hold) { holding_ = hold; }

  const std::vector<HttpRequest>& requests() const { return requests_; }
  void clearRequests() { requests_.clear(); }
  // Requests whose URL contains urlPart, in the order they were sent.
  std::vector<HttpRequest> requestsTo(const std::string& urlPart) const;

 private:
  struct Rule {
    std::string urlPart;
    std::function<HttpResponse(const HttpRequest&)> responder;
    int uses = -1;
  };
  struct Queued {
    HttpRequestId id;
    HttpResponse response;
    HttpCallback done;
  };
  HttpResponse respond(const HttpRequest& request);

  std::vector<Rule> rules_;
  std::vector<HttpRequest> requests_;
  std::deque<Queued> queue_;
  std::set<HttpRequestId> cancelled_;
  HttpRequestId nextId_ = 1;
  bool holding_ = false;
};

}  // namespace pikto
