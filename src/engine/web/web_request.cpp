#include "engine/web/web_request.h"

#include <curl/curl.h>

#include <memory>

#include "engine/bridge/url_opener.h"
#include "engine/routines/completion.h"
#include "engine/run/run.h"

namespace tg {
namespace {

// libcurl's set of running transfers. They share it, since a routine may outlast the run's own reference.
using Multi = std::shared_ptr<CURLM>;

// One request, running for as long as this lives.
class Transfer {
 public:
  Transfer(Multi multi, const WebRequest& request) : multi(std::move(multi)) {
    for (const auto& [name, value] : request.headers)
      headers = curl_slist_append(headers, (name + ": " + value).c_str());
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.timeout * 1000)));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // Or dropping a transfer would wait for its name lookup.
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    if (request.body) {
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
      curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body->data());
    }
    if (curl_multi_add_handle(this->multi.get(), easy) != CURLM_OK) Finish(CURLE_FAILED_INIT);
  }
  Transfer(const Transfer&) = delete;
  ~Transfer() {
    curl_multi_remove_handle(multi.get(), easy);
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }

  void Finish(CURLcode result) {
    long status = 0;
    if (result == CURLE_OK) curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    reply.status = static_cast<int>(status);
    if (status == 0) reply.body.clear();
    // Transfers go on while the game is suspended, but it hears of them only afterwards.
    Run::Current().MainThread()->Post([done = done]() mutable { done.Complete(); });
  }

  WebReply reply;
  Completion done;

 private:
  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
    std::string& body = static_cast<Transfer*>(self)->reply.body;
    if (body.size() + count > WebReply::kMaxBytes) return 0;
    body.append(bytes, count);
    return count;
  }

  Multi multi;
  CURL* easy = curl_easy_init();
  curl_slist* headers = nullptr;
};

class WebClient {
 public:
  WebClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = Multi(curl_multi_init(), curl_multi_cleanup);
    Run::Current().Every(Phase::Platform, [this] { Poll(); });
  }

  bool Busy() const { return multi.use_count() > 1; }

  Multi multi;

 private:
  void Poll() {
    if (!Busy()) return;
    int left = 0;
    curl_multi_perform(multi.get(), &left);
    while (const CURLMsg* message = curl_multi_info_read(multi.get(), &left)) {
      void* transfer = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      if (message->msg == CURLMSG_DONE) static_cast<Transfer*>(transfer)->Finish(message->data.result);
    }
  }
};

}  // namespace

Task<WebReply> SendWebRequest(WebRequest request) {
  if (!IsWebAddress(request.url)) {
    co_await NextFrame();
    co_return WebReply();
  }
  Transfer transfer(RunLocal<WebClient>().multi, request);
  co_await transfer.done;
  co_return std::move(transfer.reply);
}

// Asking does not start libcurl: most runs never send anything.
bool AnyWebRequestUnderWay() {
  const WebClient* client = Provided<WebClient>();
  return client && client->Busy();
}

std::string EscapeUrlPiece(std::string_view text) {
  if (text.empty()) return {};  // To libcurl a length of 0 means "up to the first null".
  const std::unique_ptr<char, void (*)(void*)> escaped(
      curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
  return escaped ? escaped.get() : "";
}

}  // namespace tg
