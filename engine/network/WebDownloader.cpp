/*
 * Wraps one GET in an HttpRequest and reduces its response to a success flag and a body text for
 * the caller's callback.
 */
#include "engine/network/WebDownloader.h"

#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"

namespace engine {

void WebDownloader::download(const std::string& url, Callback callback) {
    auto* request = new HttpRequest();
    request->setUrl(url);
    request->setMethod(HttpRequest::Method::Get);
    request->setResponseCallback([callback = std::move(callback)](HttpClient*, HttpResponse* response) {
        if (!callback) {
            return;
        }
        if (response->isSucceeded()) {
            callback(true, response->getBodyText());
        } else {
            callback(false, std::string());
        }
    });
    HttpClient::getInstance()->send(request);
    // Gives up this function's own reference; send has retained the request until its callback has
    // run.
    request->release();
}

}  // namespace engine
