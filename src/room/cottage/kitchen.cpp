/*
 * Runs the pancake puzzle, from pouring three ingredients into a bowl to baking and serving. The
 * saved events are the shared state: the close-up and the mechanism both count them to learn how
 * full the bowl is. A tap on the bowl finds the selected ingredient in a table, saves its event,
 * starts the matching pour on the mechanism and gets a callback when the animation ends. The last
 * pour solves the close-up; baking and serving are separate actions, and InitProc rebuilds the
 * scene from the events.
 */
#include "room/cottage/kitchen.h"

#include <algorithm>

#include "room/cottage/anime_tamago.h"

namespace tarnwick {
namespace {

// Ties an inventory item to the event that records its use and to the pour that shows it, so a new
// ingredient needs one more row and no new branch in OnBowlButton.
struct Ingredient {
  int itemNo;
  int eventNo;
  void (QuorShikakeKitchen::*pour)(QuorShikakeKitchen::onZairyoIreruBowlComplete);
};

constexpr Ingredient kIngredients[] = {
    {Item::kMilk, Event::kMilkPoured, &QuorShikakeKitchen::MilkIreruBowal},
    {Item::kEggs, Event::kEggsCracked, &QuorShikakeKitchen::TamagoIreruBowal},
    {Item::kPancakeMix, Event::kMixPoured, &QuorShikakeKitchen::HotCakeMixIreruBowal},
};
constexpr int kIngredientCount = std::ssize(kIngredients);

struct Egg {
  Vec3 position;
  float yolkHeight;
  float dropSeconds;
};

constexpr Egg kEggs[] = {{{-27.429f, 26.6412f, 16.654f}, 26.219f, 0.3f},
                         {{-27.493f, 26.568f, 16.614f}, 26.223f, 0.28f},
                         {{-27.368f, 26.541f, 16.693f}, 26.225f, 0.28f}};

// Counts from the saved events rather than a counter, so the result also holds after a restore.
// With milk and eggs poured it is 2.
int IngredientsInBowl() { return std::ranges::count_if(kIngredients, IsEventSet, &Ingredient::eventNo); }

// Both parameters are taken by value because a coroutine keeps them in its own frame; references
// could dangle once Pour has returned.
Sequence CoThen(Sequence first, std::function<void()> callback) {
  co_await first;
  callback();
}

}  // namespace

// Each pour's event is saved before its animation, so all three can be set while the pancake's own
// event is not. This brings them into line without playing anything.
void QuorShikakeKitchen::CompleteFullBowl() {
  if (IngredientsInBowl() == kIngredientCount) SaveEvent(Event::kPancakeBaked);
}

void QuorShikakeKitchen::Describe(Description& d) {
  QuorShikake::Describe(d);
  d.Setting(FIELD(m_TamagoKaraObj));
  d.Setting(FIELD(m_MilkKaraObj));
  d.Setting(FIELD(m_HotCakeMixKaraObj));
  d.Setting(FIELD(m_AnimeTamagoPrefab));
  d.Setting(FIELD(m_AnimeHotCakeMixPrefab));
  d.Setting(FIELD(m_EffHotCakeMixPrefab));
  d.Setting(FIELD(m_AnimeMilkPrefab));
  d.Setting(FIELD(m_HotCakeYakumaeObj));
  d.Setting(FIELD(m_HotCakeYaitaObj));
  d.Setting(FIELD(m_SaraObj));
  d.Setting(FIELD(m_HotCakeObj));
  d.Setting(FIELD(m_HotCakeToppingMaeObj));
  d.Setting(FIELD(m_EffConroFirePrefab));
  DescribeAction(d, "YakuHotCake", &QuorShikakeKitchen::CoYakuHotCake, 232);
  DescribeAction(d, "HotCakeNoseruSara", &QuorShikakeKitchen::CoHotCakeNoseruSara, 233);
  d.Message("UnDispHotCake", [this] { ShowHotCake(false); });
}

void QuorShikakeKitchen::InitProc() {
  m_TamagoKaraObj->SetActive(IsEventSet(Event::kEggsCracked));
  m_MilkKaraObj->SetActive(IsEventSet(Event::kMilkPoured));
  m_HotCakeMixKaraObj->SetActive(IsEventSet(Event::kMixPoured));
  // The used containers stay visible after baking; just their "InBowl" children are hidden, as the
  // batter has left the bowl.
  ShowBowlContents(!IsEventSet(Event::kPancakeBaked));
  m_HotCakeYakumaeObj->SetActive(false);
  m_HotCakeYaitaObj->SetActive(false);
  // The finished pancake is shown only between being baked and being taken.
  ShowHotCake(IsEventSet(Event::kPancakeBaked) && !IsEventSet(Event::kPancakeTaken));
  m_HotCakeToppingMaeObj->SetActive(false);
}

void QuorShikakeKitchen::ShowHotCake(bool shown) {
  m_SaraObj->SetActive(shown);
  m_HotCakeObj->SetActive(shown);
}

void QuorShikakeKitchen::ShowBowlContents(bool shown) {
  for (const Ref<Object>& used : {m_TamagoKaraObj, m_MilkKaraObj, m_HotCakeMixKaraObj})
    used->Find("InBowl")->SetActive(shown);
}

void QuorShikakeKitchen::Pour(Sequence pouring, onZairyoIreruBowlComplete callback) {
  StartSequence(CoThen(std::move(pouring), std::move(callback)));
}

Sequence QuorShikakeKitchen::CoMilkIreruBowal() {
  Ref<Object> milk = Spawn(m_AnimeMilkPrefab, {{-27.634f, 26.469f, 16.5508f}, {0, 154.573f, 0}});
  co_await Seconds(3.5f);
  Remove(milk);
  m_MilkKaraObj->SetActive(true);
}

// The eggs start 0.5 s apart. The last cracks at 1.0 s and needs 0.3 s to open, 0.28 s to fall and
// 0.2 s before it goes, so it is gone at 1.78 s, before the bowl's eggs appear at 2.0 s.
Sequence QuorShikakeKitchen::CoTamagoIreruBowal() {
  for (const Egg& egg : kEggs) {
    const Ref<Object> copy = Spawn(m_AnimeTamagoPrefab, {egg.position, {0, -32.25f, 0}});
    copy->Get<QuorAnimeTamago>()->WaruTamago(egg.yolkHeight, egg.dropSeconds);
    co_await Seconds(0.5f);
  }
  co_await Seconds(0.5f);
  m_TamagoKaraObj->SetActive(true);
}

Sequence QuorShikakeKitchen::CoHotCakeMixIreruBowal() {
  Ref<Object> mix = Spawn(m_AnimeHotCakeMixPrefab, {{-27.617f, 26.501f, 16.546f}, {0, -25.056f, -55.697f}});
  co_await Seconds(0.5f);
  Spawn(m_EffHotCakeMixPrefab, {{-27.4391f, 26.487f, 16.622f}});
  co_await Seconds(3);
  Remove(mix);
  m_HotCakeMixKaraObj->SetActive(true);
}

// The batter moves from bowl to pan at once, browns after 3 s, and the flame goes out after 5 s.
// The plate is shown at the end because CoHotCakeNoseruSara drops the pancake without showing a
// plate itself.
Sequence QuorShikakeKitchen::CoYakuHotCake() {
  Ref<Object> flame = Spawn(m_EffConroFirePrefab, {{-28.462f, 26.36285f, 16.425f}});
  ShowBowlContents(false);
  m_HotCakeYakumaeObj->SetActive(true);
  co_await Seconds(3);
  m_HotCakeYaitaObj->SetActive(true);
  m_HotCakeYakumaeObj->SetActive(false);
  co_await Seconds(2);
  Remove(flame);
  m_SaraObj->SetActive(true);
}

// The pancake drops onto the plate, wobbles, and gets its toppings.
Sequence QuorShikakeKitchen::CoHotCakeNoseruSara() {
  // The last entry must be {1, 1, 1}, or the pancake would stay squashed.
  static constexpr Vec3 kWobble[] = {{1.2f, 0.8f, 1.2f}, {0.8f, 1.2f, 0.8f}, {1, 1, 1}};
  Object& bare = *m_HotCakeToppingMaeObj;
  bare.SetLocalPose({{-26.90819f, 26.477f, 16.98317f}, bare.LocalRotation()});
  bare.SetActive(true);
  MoveWorldTo(bare, Axis::Y, 26.1822f, 0.4f).Ease(Ease::Linear);
  co_await Seconds(0.4f);
  for (const Vec3& scale : kWobble) {
    ScaleTo(bare, scale, 0.3f);
    co_await Seconds(0.3f);
  }
  co_await Seconds(1);
  PlaySound("PlayDekitaHotcakeSound");
  // The topped pancake appears before the bare one is hidden, so the plate is never empty between
  // them.
  m_HotCakeObj->SetActive(true);
  bare.SetActive(false);
  co_await Seconds(1.5f);
}

void QuorShikakeKitchenBowlScreen::Describe(Description& d) {
  CloseUp::Describe(d);
  d.Message(METHOD(OnBowlButton));
  m_Marks.Describe(d, kIngredientCount);
}

void QuorShikakeKitchenBowlScreen::Awake() {
  m_Marks.Find(Self(), kIngredientCount);
  SetCheckImage();
  ShowPadlock();
}

void QuorShikakeKitchenBowlScreen::SetCheckImage() { m_Marks.ShowCount(IngredientsInBowl()); }

void QuorShikakeKitchenBowlScreen::OnBowlButton() {
  const Ingredient* ingredient = std::ranges::find_if(kIngredients, IsItemSelected, &Ingredient::itemNo);
  // The selection is tested first, so BeginPress is reached only with a usable ingredient. A press
  // begun here is ended in ZairyoIreruBowlCallback.
  if (ingredient == std::end(kIngredients) || !BeginPress()) return;
  // Saved before pouring starts, so the count in the callback already includes this ingredient.
  SaveEvent(ingredient->eventNo);
  SendToInventory("DeleteItem", ingredient->itemNo);
  SendToUI("StartCinemaDispLockImage");
  (Mechanism().*ingredient->pour)(Callback(&QuorShikakeKitchenBowlScreen::ZairyoIreruBowlCallback));
}

void QuorShikakeKitchenBowlScreen::ZairyoIreruBowlCallback() {
  SetCheckImage();
  // After the third pour the count is 3 and the close-up is solved; after the first or second the
  // cinema just ends and the bowl can be tapped again.
  IngredientsInBowl() == kIngredientCount ? SolveInCinema(1.5f) : SendToUI("EndCinema");
  EndPress();
}

}  // namespace tarnwick
