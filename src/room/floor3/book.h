#pragma once

#include <array>

#include "room/close_up.h"
#include "room/pick_and_swap.h"
#include "room/shikake.h"
#include "units/guide_marks.h"

namespace tarnwick {

/// Seven books on a shelf. Brought into three orders, one after another, they open the box beside it.
class QuorShikakeBook : public QuorShikake {
 public:
  static constexpr char kName[] = "ShikakeBook";
  static constexpr int kBooks = 7;
  static constexpr int kOrders = 3;

  /// Only a swap is judged: after a lift or a put-down both are false.
  using onTapBookComplete = std::function<void(bool allMatched, bool newOrderMatched)>;

  static int MatchedOrders();

  QuorShikakeBook();
  void Describe(Description& d) override;

  void TapBook(int buttonNo, onTapBookComplete callback);
  void ModosuPickUpObject() { m_Books.SetAllDown(); }
  /// Stands the books in one of the three orders, without changing the arrangement.
  void ShowOrder(int order) const;

 private:
  void Awake() override;
  void InitProc() override;
  void SetBook();
  Sequence CoTapBook(int buttonNo, onTapBookComplete callback);
  bool CheckKaijo();

  std::array<Ref<Object>, kBooks> m_BookObj;
  Ref<Object> m_HakoFutaObj;
  std::array<Vec3, kBooks> m_BookPos;
  std::array<int, kBooks> shikakeNarabikae7Pass{};
  PickAndSwap m_Books;
};

class QuorShikakeBookScreen : public CloseUp<QuorShikakeBook> {
 public:
  QuorShikakeBookScreen() : CloseUp(Event::kBooksSolved, 363) {}

  void Describe(Description& d) override;

 private:
  void Start() override;
  void OnDestroy() override { Mechanism().ModosuPickUpObject(); }
  void ButtonProc(int buttonNo);
  void TapBookCallback(bool allMatched, bool newOrderMatched);
  void SetCheckImage() { m_Marks.ShowCount(QuorShikakeBook::MatchedOrders()); }

  GuideMarks m_Marks;
};

}  // namespace tarnwick
