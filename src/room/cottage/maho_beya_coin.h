#pragma once

#include <array>

#include "engine/canvas/button.h"
#include "room/close_up.h"
#include "room/pick_and_swap.h"
#include "room/shikake.h"

namespace tarnwick {

/// The tray of six coins on the oven's hatch. One is missing at first; their order is part of the saved game.
class QuorShikakeMahoBeyaCoin : public QuorShikake {
 public:
  static constexpr char kName[] = "ShikakeMahoBeyaCoin";
  static constexpr int kCoins = 6;
  static constexpr std::array kSeikaiPos{5, 2, 1, 0, 3, 4};

  using onTapButtonComplete = std::function<void()>;

  QuorShikakeMahoBeyaCoin();
  void Describe(Description& d) override;

  void TapButton(int buttonNo, onTapButtonComplete callback);
  void ModosuCoin() { m_Coins.SetAllDown(); }
  /// Lays the coins in the right order, without changing the arrangement.
  void ShowSolution() const;

 private:
  void Awake() override;
  void InitProc() override;
  Sequence CoTapButton(int buttonNo, onTapButtonComplete callback);
  void InsertCoin(int slot);
  void PlayCoinSound() const { PlaySound("PlaySetItemSound"); }

  Ref<Object> m_HatchObj;
  std::array<Ref<Object>, kCoins> m_CoinObj;
  PickAndSwap m_Coins;
};

class QuorShikakeMahoBeyaCoinScreen : public CloseUp<QuorShikakeMahoBeyaCoin> {
 public:
  QuorShikakeMahoBeyaCoinScreen() : CloseUp(Event::kCoinTraySolved, 191) {}

  void Describe(Description& d) override;

 private:
  void Awake() override;
  void OnDestroy() override { Mechanism().ModosuCoin(); }
  void ButtonProc(int buttonNo);
  void TapButtonCallback() { EndLockedPress(); }
  void OnOKButton();

  std::array<Ref<Button>, QuorShikakeMahoBeyaCoin::kCoins> m_CoinButton;
};

}  // namespace tarnwick
