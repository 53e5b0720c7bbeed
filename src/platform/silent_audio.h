/*
 * Makes voices without sound: one that loops reports that it plays for as long as it exists, and
 * one that does not loop counts as finished at once.
 */
#pragma once

#include "engine/services/audio.h"

namespace tarnwick {

/// Stands in where there is no loudspeaker.
class SilentAudio : public Audio {
 public:
  std::unique_ptr<Voice> Play(std::string_view, float, bool loop) override {
    return std::make_unique<Silence>(loop);
  }

 private:
  class Silence : public Voice {
   public:
    explicit Silence(bool loop) : m_Loop(loop) {}

    void SetVolume(float) override {}
    bool IsPlaying() const override { return m_Loop; }

   private:
    bool m_Loop;
  };
};

}  // namespace tarnwick
