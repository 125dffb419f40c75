/*
 * Answers requests from a list of rules, both for blocking calls and for queued ones. Both kinds
 * go through respond(), so they share the request record and use up the same rules. send() settles
 * the answer at once and queues it with its callback; pump() later hands it over.
 */
#include "platform/scripted_http.h"

#include <algorithm>

namespace pikto {

void ScriptedHttp::answer(std::string urlPart, int code, std::string body, int uses) {
  HttpResponse response{true, code, std::move(body)};
  rules_.push_back({std::move(urlPart), [response](const HttpRequest&) { return response; }, uses});
}

void ScriptedHttp::noAnswer(std::string urlPart, int uses) {
  rules_.push_back({std::move(urlPart), [](const HttpRequest&) { return HttpResponse{}; }, uses});
}

void ScriptedHttp::answerWith(std::string urlPart, std::function<HttpResponse(const HttpRequest&)> responder,
                              int uses) {
  rules_.push_back({std::move(urlPart), std::move(responder), uses});
}

HttpResponse ScriptedHttp::respond(const HttpRequest& request) {
  if (!isSendableUrl(request.url)) return {};
  requests_.push_back(request);
  for (Rule& rule : rules_) {
    if (rule.uses == 0 || request.url.find(rule.urlPart) == std::string::npos) continue;
    // The use is spent before the responder runs, even if the body then proves too large. With
    // uses = 2, two matching requests are served, the count reaches 0, and the third falls through
    // to later rules.
    if (rule.uses > 0) --rule.uses;
    HttpResponse response = rule.responder(request);
    // As the real client: a body above the request's cap is no answer.
    if (request.maxBodyBytes > 0 && response.body.size() > request.maxBodyBytes) return {};
    return response;
  }
  return {};
}

HttpRequestId ScriptedHttp::send(HttpRequest request, HttpCallback done) {
  const HttpRequestId id = nextId_++;
  // Rules added after this point do not change the queued answer. An unsendable URL still gets an
  // id, and its callback runs with an unanswered response.
  queue_.push_back({id, respond(request), std::move(done)});
  return id;
}

void ScriptedHttp::cancel(HttpRequestId id) {
  const auto before = queue_.size();
  queue_.erase(std::remove_if(queue_.begin(), queue_.end(), [id](const Queued& q) { return q.id == id; }),
               queue_.end());
  if (queue_.size() == before) cancelled_.insert(id);  // perhaps due in the running pump
}

HttpResponse ScriptedHttp::sendBlocking(HttpRequest request) {
  return respond(request);
}

void ScriptedHttp::pump() {
  if (holding_) return;
  // Only what was queued before this pump; requests sent from callbacks wait for the next one.
  std::deque<Queued> due;
  // Callbacks may call send() or cancel(), which change queue_, so the loop works on its own
  // deque.
  due.swap(queue_);
  cancelled_.clear();
  while (!due.empty()) {
    Queued item = std::move(due.front());
    due.pop_front();
    // An item already moved to due is out of cancel()'s reach in queue_, so its id is looked up
    // here instead.
    if (cancelled_.erase(item.id) > 0) continue;
    if (item.done) item.done(item.response);
  }
  cancelled_.clear();
}

std::vector<HttpRequest> ScriptedHttp::requestsTo(const std::string& urlPart) const {
  std::vector<HttpRequest> result;
  for (const HttpRequest& r : requests_) {
    if (r.url.find(urlPart) != std::string::npos) result.push_back(r);
  }
  return result;
}

}  // namespace pikto
