/*
 * Runs HTTP requests without blocking, by driving libcurl's multi interface from the caller's own
 * loop. Send sets up a transfer and queues it; Poll then moves the transfers along and answers the
 * finished ones on the calling thread. Nothing progresses between calls of Poll, so it must be
 * called regularly while IsBusy is true.
 */
#include "Platform/Curl/CurlHttp.h"

#include <curl/curl.h>

#include <algorithm>
#include <list>

namespace Platform {
namespace {
constexpr std::size_t MaxBodyBytes = 8 << 20;
constexpr long MaxRedirects = 5;

class CurlHttp final : public Http {
public:
    ~CurlHttp() override {
        // libcurl wants each easy handle taken off the multi handle before either is cleaned up.
        // Requests still running are dropped without an answer.
        for (const Request& request : requests) {
            curl_multi_remove_handle(multi.get(), request.easy.get());
        }
    }

    void Send(const HttpRequest& wanted, std::function<void(HttpResponse)> onDone) override {
        if (!multi) {
            multi.reset(curl_multi_init());
        }
        Request& request = requests.emplace_back();
        request.onDone = std::move(onDone);
        CURL* easy = request.easy.get();
        const auto& [url, timeoutSeconds, method] = wanted;
        if (method == HttpRequest::Method::Post) {
            // Makes the request a POST with an empty body.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, "");
        }
        // Keeps "/../" and "/./" in the path as written, where libcurl would otherwise resolve
        // them.
        curl_easy_setopt(easy, CURLOPT_PATH_AS_IS, 1L);
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // A request that starts on https may not be redirected down to plain http.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("https:") ? "https" : "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MaxRedirects);
        // Makes a status of 400 or above a failed transfer, so that it reaches the caller as an
        // error.
        curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // libcurl counts in milliseconds and takes 0 as no limit at all.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &request.response.body);
        curl_multi_add_handle(multi.get(), easy);
    }

    void Poll() override {
        if (requests.empty()) {
            return;
        }
        int unused = 0;
        curl_multi_perform(multi.get(), &unused);
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &unused)) {
            const auto found =
                std::ranges::find(requests, message->easy_handle, [](const Request& each) { return each.easy.get(); });
            // Taken out of the list before the answer, so that onDone may call Send without
            // disturbing this request.
            Request request = std::move(*found);
            requests.erase(found);
            // Read before the handle is removed, since removal invalidates the message.
            if (message->data.result != CURLE_OK) {
                request.response.error = curl_easy_strerror(message->data.result);
            }
            curl_multi_remove_handle(multi.get(), request.easy.get());
            request.onDone(std::move(request.response));
        }
    }

    bool IsBusy() const override { return !requests.empty(); }

private:
    struct Request {
        std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), &curl_easy_cleanup};
        HttpResponse response;
        std::function<void(HttpResponse)> onDone;
    };

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* target) {
        auto& body = *static_cast<std::string*>(target);
        body.append(bytes, count);
        // Returning fewer bytes than were offered makes libcurl abort the transfer, which caps a
        // body at 8 MiB.
        return body.size() <= MaxBodyBytes ? count : 0;
    }

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{nullptr, &curl_multi_cleanup};
    // A list, because libcurl holds a pointer to each response body and the elements must not move
    // as others come and go.
    std::list<Request> requests;
};

}  // namespace

std::unique_ptr<Http> CreateCurlHttp() {
    return std::make_unique<CurlHttp>();
}

}  // namespace Platform
