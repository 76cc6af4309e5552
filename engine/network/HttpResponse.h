#pragma once
// The outcome of one request, built on the main thread just before the
// callback runs. Succeeded means the transfer completed and the status code
// is 2xx; everything else carries an error text.

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/network/HttpRequest.h"

namespace engine {

class HttpResponse : public Ref {
public:
    explicit HttpResponse(HttpRequest* request) : request_(request) {}

    HttpRequest* getRequest() const { return request_.get(); }

    bool isSucceeded() const { return succeeded_; }
    void setSucceeded(bool succeeded) { succeeded_ = succeeded; }

    // 0 when no reply arrived (refused, timed out, bad URL).
    long getResponseCode() const { return responseCode_; }
    void setResponseCode(long code) { responseCode_ = code; }

    const std::vector<char>& getBody() const { return body_; }
    std::string getBodyText() const { return std::string(body_.begin(), body_.end()); }
    void setBody(std::vector<char> body) { body_ = std::move(body); }

    // Empty on success.
    const std::string& getErrorText() const { return errorText_; }
    void setErrorText(std::string text) { errorText_ = std::move(text); }

private:
    RefPtr<HttpRequest> request_;
    bool succeeded_ = false;
    long responseCode_ = 0;
    std::vector<char> body_;
    std::string errorText_;
};

}  // namespace engine
