#pragma once

#include <httplib.h>

#include <future>
#include <thread>

namespace tg {

inline constexpr int kSilent = 0;  // As a status: the server never answers.

struct Answer {
  int status = 200;
  std::string body;
  std::chrono::milliseconds delay{};
};

// Gives its answers in turn, and the last one from then on. A POST that `accepts` turns down gets a 403.
class LoopbackServer {
 public:
  using Gate = std::function<bool(const httplib::Request&)>;

  explicit LoopbackServer(std::vector<Answer> script, Gate accepts = {}) : answers(std::move(script)) {
    const auto handle = [this, accepts](const httplib::Request& request, httplib::Response& response) {
      const Answer answer = Take(request);
      stopping.wait_for(answer.status == kSilent ? std::chrono::hours(1) : answer.delay);
      response.status = request.method == "POST" && accepts && !accepts(request) ? 403 : answer.status;
      response.set_content(answer.body, "application/json");
    };
    server.Get(".*", handle).Post(".*", handle);
    server.set_keep_alive_max_count(1);  // Or stopping would wait for the idle connection.
    address = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    thread = std::jthread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }
  ~LoopbackServer() {
    stop.set_value();
    server.stop();
  }

  std::vector<httplib::Request> Requests() {
    const std::lock_guard lock(mutex);
    return requests;
  }

  std::string address;

 private:
  Answer Take(const httplib::Request& request) {
    const std::lock_guard lock(mutex);
    requests.push_back(request);
    return answers[std::min(requests.size(), answers.size()) - 1];
  }

  const std::vector<Answer> answers;
  std::mutex mutex;
  std::vector<httplib::Request> requests;
  std::promise<void> stop;
  std::shared_future<void> stopping = stop.get_future();
  httplib::Server server;
  std::jthread thread;
};

}  // namespace tg
