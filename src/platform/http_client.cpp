/*
 * Holds the parts of the HTTP client that do not depend on the transport: two checks on URL text
 * and short forms of the request calls. The short forms fill in an HttpRequest and pass it to the
 * virtual send() or sendBlocking(), so a derived client implements only those. The URL checks work
 * on the text alone and look up no host name.
 */
#include "platform/http_client.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace pikto {
namespace {

// `prefix` must be lower case, since only the characters of `s` are lowered.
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

bool isLoopbackUrl(const std::string& url) {
  if (!isSendableUrl(url)) return false;
  // The check above guarantees that "://" is present, so find() cannot fail here.
  const std::size_t hostStart = url.find("://") + 3;
  std::string host;
  // An IPv6 host contains colons itself, so it is cut at its closing bracket and not at the first
  // colon.
  if (url[hostStart] == '[') {
    const std::size_t close = url.find(']', hostStart);
    if (close == std::string::npos) return false;
    host = url.substr(hostStart, close + 1 - hostStart);
  } else {
    // The host ends at the port, path, query or fragment: "localhost:8080/x" gives "localhost". If
    // none follows, the length runs past the end and substr stops at the end of the text.
    host = url.substr(hostStart, url.find_first_of(":/?#", hostStart) - hostStart);
  }
  if (host.find('@') != std::string::npos) return false;  // user info hides the real host
  for (char& c : host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (host == "localhost" || host == "[::1]") return true;
  // 127.0.0.0/8 in dotted form: four numbers, the first 127.
  int parts[4];
  char tail = 0;
  return std::sscanf(host.c_str(), "%d.%d.%d.%d%c", &parts[0], &parts[1], &parts[2], &parts[3], &tail) == 4 &&
         parts[0] == 127 && std::all_of(parts, parts + 4, [](int p) { return p >= 0 && p <= 255; });
}

HttpClient::~HttpClient() = default;

HttpRequestId HttpClient::get(std::string url, double timeoutSeconds, HttpCallback done) {
  HttpRequest request;
  request.url = std::move(url);
  request.timeoutSeconds = timeoutSeconds;
  return send(std::move(request), std::move(done));
}

// `formBody` goes out as given, so the caller must have encoded it.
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
