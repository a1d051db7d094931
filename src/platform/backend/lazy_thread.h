#pragma once
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

namespace platform {

// The thread of a job that works beside the frame: started by the first request, so that a run that never
// asks starts none, and told to stop and joined by its owner. The job's state is the owner's and lives under
// `mutex`; the job sleeps on `wake` between requests and ends once it sees `stopping`.
class LazyThread {
 public:
  LazyThread() = default;
  LazyThread(const LazyThread&) = delete;
  LazyThread& operator=(const LazyThread&) = delete;
  ~LazyThread() { Stop(); }

  // Called with `mutex` held, once the request is recorded: starts the job the first time, then wakes it.
  template <class Job>
  void Request(Job&& job) {
    if (!m_thread.joinable()) m_thread = std::thread(std::forward<Job>(job));
    wake.notify_all();
  }
  // Tells the job to stop and waits for it to end; a request after this starts a job that ends at once.
  void Stop() {
    {
      std::lock_guard lock(mutex);
      stopping = true;
      wake.notify_all();
    }
    if (m_thread.joinable()) m_thread.join();
  }

  std::mutex mutex;
  std::condition_variable wake;
  bool stopping = false;

 private:
  std::thread m_thread;
};

}  // namespace platform
