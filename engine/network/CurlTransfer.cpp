#include "engine/network/CurlTransfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <mutex>

namespace engine {
namespace {

struct Sink {
    std::vector<char>* body;
    size_t maxBodySize;
    bool overflowed = false;
};

size_t writeBody(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const size_t bytes = size * count;
    if (sink->body->size() + bytes > sink->maxBodySize) {
        sink->overflowed = true;
        return 0;  // anything short of `bytes` makes curl abort the transfer
    }
    sink->body->insert(sink->body->end(), data, data + bytes);
    return bytes;
}

int checkCancel(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* cancel = static_cast<const std::atomic<bool>*>(user);
    return cancel->load() ? 1 : 0;
}

struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

long asCurlMillis(std::chrono::milliseconds value) {
    // curl reads 0 as "no limit"; a limit that was asked for stays a limit.
    return static_cast<long>(std::max<std::chrono::milliseconds::rep>(value.count(), 1));
}

std::string bodyTooLarge(size_t maxBodySize) {
    return "reply body larger than " + std::to_string(maxBodySize) + " bytes";
}

}  // namespace

void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

TransferResult performTransfer(const TransferInput& input, const std::atomic<bool>& cancel) {
    TransferResult result;
    std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    if (!easy) {
        result.error = "could not create a transfer";
        return result;
    }
    std::unique_ptr<curl_slist, ListDeleter> headers;
    for (const std::string& line : input.headers) {
        curl_slist* grown = curl_slist_append(headers.get(), line.c_str());
        if (!grown) {
            result.error = "out of memory for header lines";
            return result;
        }
        headers.release();
        headers.reset(grown);
    }

    char errorBuffer[CURL_ERROR_SIZE] = {};
    Sink sink{&result.body, input.maxBodySize};
    CURL* h = easy.get();
    curl_easy_setopt(h, CURLOPT_URL, input.url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);  // signals would hit whichever thread, not ours
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, asCurlMillis(input.connectTimeout));
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, asCurlMillis(input.totalTimeout));
    // Refuses early when the announced length is already too large.
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(input.maxBodySize));
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, writeBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, checkCancel);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &cancel);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorBuffer);
    if (headers) {
        curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
    }
    if (input.post) {
        curl_easy_setopt(h, CURLOPT_POST, 1L);
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(input.body.size()));
        curl_easy_setopt(h, CURLOPT_COPYPOSTFIELDS, input.body.c_str());
    } else {
        curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
    }

    const CURLcode code = curl_easy_perform(h);
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &result.responseCode);
    if (code == CURLE_OK) {
        result.completed = true;
        return result;
    }
    result.body.clear();
    if (sink.overflowed || code == CURLE_FILESIZE_EXCEEDED) {
        result.error = bodyTooLarge(input.maxBodySize);
    } else if (code == CURLE_ABORTED_BY_CALLBACK && cancel.load()) {
        result.error = "cancelled";
    } else {
        result.error = errorBuffer[0] != '\0' ? errorBuffer : curl_easy_strerror(code);
        while (!result.error.empty() && (result.error.back() == '\n' || result.error.back() == '\r')) {
            result.error.pop_back();
        }
    }
    return result;
}

}  // namespace engine
