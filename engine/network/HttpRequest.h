#pragma once
// One HTTP request: what to fetch and who to tell. The sender keeps its own
// reference only as long as it likes; the client retains the request from
// `send` until the reply has been handed to the callback.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class HttpClient;
class HttpResponse;

class HttpRequest : public Ref {
public:
    enum class Method { Get, Post };
    using ResponseCallback = std::function<void(HttpClient*, HttpResponse*)>;

    HttpRequest() = default;

    void setUrl(std::string url) { url_ = std::move(url); }
    const std::string& getUrl() const { return url_; }

    void setMethod(Method method) { method_ = method; }
    Method getMethod() const { return method_; }

    // Each entry is sent as one header line, exactly as given ("Name: value").
    void setHeaders(std::vector<std::string> headers) { headers_ = std::move(headers); }
    const std::vector<std::string>& getHeaders() const { return headers_; }

    // Sent only with Method::Post.
    void setRequestBody(std::string body) { requestBody_ = std::move(body); }
    const std::string& getRequestBody() const { return requestBody_; }

    void setResponseCallback(ResponseCallback callback) { callback_ = std::move(callback); }
    const ResponseCallback& getResponseCallback() const { return callback_; }

    void setTag(std::string tag) { tag_ = std::move(tag); }
    const std::string& getTag() const { return tag_; }

private:
    std::string url_;
    Method method_ = Method::Get;
    std::vector<std::string> headers_;
    std::string requestBody_;
    ResponseCallback callback_;
    std::string tag_;
};

}  // namespace engine
