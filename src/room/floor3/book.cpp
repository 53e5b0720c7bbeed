/*
 * Lets the player swap seven books and records each of three target orders as its own event the
 * first time it appears. The screen passes a tap to the mechanism, which moves the books, checks
 * the result and reports through a callback that updates the marks and either solves the puzzle or
 * ends the press. The arrangement itself is not saved, only the events, so progress outlasts a
 * reset of the shelf.
 */
#include "room/floor3/book.h"

#include <algorithm>
#include <numeric>

namespace tarnwick {
namespace {

// Entry i of books is the book that stands in slot i; eventNo is set once that order has been
// made.
struct Order {
  int eventNo;
  std::array<int, QuorShikakeBook::kBooks> books;
};

// By height, by the dots on their spines, and so that the snake is whole.
constexpr Order kTargets[] = {
    {110, {1, 5, 0, 2, 3, 6, 4}}, {111, {2, 4, 5, 3, 1, 6, 0}}, {112, {6, 5, 3, 0, 2, 4, 1}}};

constexpr int kMissingBook = 4;
constexpr int kShelfScreen = 362;
constexpr Hinge kBoxLid{"OpenHakoFuta", 365, {-100, 0, 0}};
/// Up, and a little out of the shelf.
constexpr Vec3 kLift{-0.02382f, 0.095f, 0.013905f};
// No book has the number -1, so no slot ever counts as empty and books can only trade places.
constexpr PickAndSwap::Style kStyle{
    .empty = -1, .lift = kLift, .overLift = {kLift.x, kLift.y + 0.07f, kLift.z}};

}  // namespace

int QuorShikakeBook::MatchedOrders() { return std::ranges::count_if(kTargets, IsEventSet, &Order::eventNo); }

QuorShikakeBook::QuorShikakeBook() : m_Books(kStyle, shikakeNarabikae7Pass) {}

void QuorShikakeBook::Describe(Description& d) {
  QuorShikake::Describe(d);
  d.Setting(FIELD(m_BookObj));
  d.Setting(FIELD(m_HakoFutaObj));
  d.Message(METHOD(SetBook));
  LeadsTo(d, {kShelfScreen});
  DescribeHinge(d, kBoxLid, m_HakoFutaObj);
}

void QuorShikakeBook::Awake() {
  // The slots are wherever the books stand in the scene, so this must run before anything moves
  // them. Book i thereby belongs to slot i at the start, which is the arrangement InitProc
  // restores.
  for (int slot = 0; slot < kBooks; ++slot) m_BookPos[slot] = m_BookObj[slot]->LocalPosition();
  m_Books.SetUp({m_BookObj.begin(), m_BookObj.end()}, m_BookPos);
}

void QuorShikakeBook::InitProc() {
  std::iota(shikakeNarabikae7Pass.begin(), shikakeNarabikae7Pass.end(), 0);
  // Follows the reset of the array, since the books are stood in their slots by it.
  m_Books.SetAllDown();
  m_BookObj[kMissingBook]->SetActive(IsEventSet(Event::kBookShelved));
  kBoxLid.Set(*m_HakoFutaObj, IsEventSet(Event::kBooksSolved));
}

void QuorShikakeBook::SetBook() {
  PlaySound("PlayLockKeySound");
  m_BookObj[kMissingBook]->SetActive(true);
  GoToScreen(kShelfScreen);
}

// Moves the objects only. For order 0 book 1 goes to slot 0 and book 4 to slot 6, while the array
// keeps the player's arrangement for ModosuPickUpObject to return to.
void QuorShikakeBook::ShowOrder(int order) const {
  for (int slot = 0; slot < kBooks; ++slot)
    m_BookObj[kTargets[order].books[slot]]->SetLocalPosition(m_BookPos[slot]);
}

void QuorShikakeBook::TapBook(int buttonNo, onTapBookComplete callback) {
  PlaySound("PlayButtonTapSound");
  StartSequence(CoTapBook(buttonNo, std::move(callback)));
}

Sequence QuorShikakeBook::CoTapBook(int buttonNo, onTapBookComplete callback) {
  const bool rearranges = PickAndSwap::Rearranges(m_Books.MoveFor(buttonNo));
  co_await m_Books.Tap(buttonNo);
  // CheckKaijo must come before MatchedOrders, because it saves the event that the count includes.
  // With two orders done, the swap that makes the third thus reports both flags as true.
  const bool newOrderMatched = rearranges && CheckKaijo();
  callback(rearranges && MatchedOrders() == kOrders, newOrderMatched);
}

bool QuorShikakeBook::CheckKaijo() {
  const Order* order = std::ranges::find(kTargets, shikakeNarabikae7Pass, &Order::books);
  // An order made again is no news: without this test it would play the unlock sound a second
  // time.
  if (order == std::end(kTargets) || IsEventSet(order->eventNo)) return false;
  SaveEvent(order->eventNo);
  return true;
}

void QuorShikakeBookScreen::Describe(Description& d) {
  CloseUp::Describe(d);
  DescribeButtons(d, QuorShikakeBook::kBooks, [this](int buttonNo) { ButtonProc(buttonNo); });
  m_Marks.Describe(d, QuorShikakeBook::kOrders);
}

void QuorShikakeBookScreen::Start() {
  ShowPadlock();
  m_Marks.Find(Self(), QuorShikakeBook::kOrders);
  SetCheckImage();
}

void QuorShikakeBookScreen::ButtonProc(int buttonNo) {
  // The press stays locked while the books move, and TapBookCallback ends it unless the puzzle is
  // solved.
  if (BeginLockedPress()) Mechanism().TapBook(buttonNo, Callback(&QuorShikakeBookScreen::TapBookCallback));
}

void QuorShikakeBookScreen::TapBookCallback(bool allMatched, bool newOrderMatched) {
  SetCheckImage();
  if (allMatched) return Solve();
  if (newOrderMatched) PlaySound("PlayUnlockKeySound");
  EndLockedPress();
}

}  // namespace tarnwick
