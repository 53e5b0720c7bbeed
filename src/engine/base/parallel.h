#pragma once

#include <algorithm>
#include <atomic>
#include <functional>
#include <future>
#include <thread>
#include <vector>

namespace tarnwick {

/// Calls `work` with every index below `count`, on all cores. What it throws is thrown again here.
inline void InParallel(size_t count, const std::function<void(size_t)>& work) {
  std::atomic<size_t> next = 0;
  const auto takeTurns = [&] {
    for (size_t index = next++; index < count; index = next++) work(index);
  };
  std::vector<std::future<void>> workers(
      std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
  for (std::future<void>& worker : workers) worker = std::async(std::launch::async, takeTurns);
  for (std::future<void>& worker : workers) worker.get();
}

}  // namespace tarnwick
