#include "platform/http_client.h"

#include <cctype>

namespace pikto {
namespace {

bool startsWithNoCase(const std::string& s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (std::size_t k = 0; k < prefix.size(); ++k) {
    if (std::tolower(static_cast<unsigned char>(s[k])) != prefix[k]) return false;
  }
  return true;
}

}  // namespace

bool isSendableUrl(const std::string& url) {
  std::size_t hostStart = 0;
  if (startsWithNoCase(url, "http://")) {
    hostStart = 7;
  } else if (startsWithNoCase(url, "https://")) {
    hostStart = 8;
  } else {
    return false;
  }
  return url.size() > hostStart && url[hostStart] != '/';
}

HttpClient::~HttpClient() = default;

HttpRequestId HttpClient::get(std::string url, double timeoutSeconds, HttpCallback done) {
  HttpRequest request;
  request.url = std::move(url);
  request.timeoutSeconds = timeoutSeconds;
  return send(std::move(request), std::move(done));
}

HttpRequestId HttpClient::post(std::string url, std::string formBody, double timeoutSeconds,
                               HttpCallback done) {
  HttpRequest request;
  request.method = HttpRequest::Method::Post;
  request.url = std::move(url);
  request.body = std::move(formBody);
  request.timeoutSeconds = timeoutSeconds;
  return send(std::move(request), std::move(done));
}

HttpResponse HttpClient::getBlocking(const std::string& url, double timeoutSeconds,
                                     std::size_t maxBodyBytes) {
  HttpRequest request;
  request.url = url;
  request.timeoutSeconds = timeoutSeconds;
  request.maxBodyBytes = maxBodyBytes;
  return sendBlocking(std::move(request));
}

}  // namespace pikto
