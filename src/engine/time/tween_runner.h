#pragma once

#include <memory>
#include <vector>

namespace tarnwick {

class Motion;
class Object;

/// Advances the world's tweens, oldest first.
class TweenRunner {
 public:
  /// One that a tween's callback starts first moves in the next frame.
  std::shared_ptr<Motion> Start(std::shared_ptr<Motion> motion) {
    return m_Running.emplace_back(std::move(motion));
  }
  void KillAllOf(const Object& owner);

  void Advance(float seconds);
  bool IsBusy() const;

 private:
  std::vector<std::shared_ptr<Motion>> m_Running;
};

}  // namespace tarnwick
