/*
 * Plays the steps around the bookshelf, the pots, the torch and the ring coins. The books are
 * ordered by where they stand in the room, while the pots and coins are read from GameRecord. Each
 * helper goes to its screen first and then brings things from their present state to the one
 * wanted.
 */
#include <algorithm>

#include "core/items/item_info.h"
#include "player/steps.h"

namespace tarnwick {
namespace {

void TipTheCrock(Player& player) {
  player.GoTo(355);
  player.Tap("Pot", 2);
}

// Books count from 0 here and from 1 in the room, so book 0 is the object that ends in "book1".
Vec3 PlaceOfBook(Player& player, int book) {
  return player.Room("ShikakeObj/ShikakeBook/quor_3F_hondana_book" + std::to_string(book + 1)).Position();
}

/// The books from left to right. The shelf runs towards the south.
std::vector<int> BooksOnShelf(Player& player) {
  std::vector<int> books{0, 1, 2, 3, 4, 5, 6};
  // Sorts by falling z, so the book with the largest z is the leftmost.
  std::ranges::sort(books, std::greater(), [&](int book) { return PlaceOfBook(player, book).z; });
  return books;
}

// A book left lifted by an earlier attempt would upset the picks and swaps of Rearrange. If the
// highest book stands more than 0.05 above the lowest, it is tapped to put it down. The button
// goes by the book's place on the shelf, not by its number.
void PutDownLiftedBook(Player& player) {
  const std::vector<int> books = BooksOnShelf(player);
  const auto height = [&](int book) { return PlaceOfBook(player, book).y; };
  const auto [lowest, highest] = std::ranges::minmax_element(books, {}, height);
  if (height(*highest) > height(*lowest) + 0.05f)
    player.Tap("GrpButtonObj/Button" + std::to_string(highest - books.begin() + 1));
}

void SortBooks(Player& player, const std::vector<int>& order) {
  player.GoTo(362);
  PutDownLiftedBook(player);
  player.Rearrange("GrpButtonObj/Button", BooksOnShelf(player), order);
}

void PlacePots(Player& player) {
  player.GoTo(410);
  const auto tapStand = [&](size_t stand) { player.Tap("GrpButtonObj/Button" + std::to_string(stand + 1)); };
  // Clears the occupied stands first, since the next loop needs each one free: it puts item 19 on
  // the first stand, item 20 on the second, and so on.
  for (size_t stand = 0; stand < GameRecord::tsuboPos.size(); ++stand) {
    if (GameRecord::tsuboPos[stand] != 0) tapStand(stand);
  }
  for (size_t stand = 0; stand < GameRecord::tsuboPos.size(); ++stand) {
    player.Select(19 + static_cast<int>(stand));
    tapStand(stand);
  }
  player.Tap("OKButton");
}

void LightTheTorch(Player& player) {
  player.GoTo(401);
  player.Select(14);
  player.Tap("Take30");
}

void InsertCoin(Player& player, int screenNo, int coin, int step) {
  player.GoTo(screenNo);
  const int turns = step - GameRecord::shikakeCoinKaiten.at(coin - kFirstRingCoinItem);
  // The remainder of a negative number is negative in C++, so a whole round is added first. From
  // position 4 to step 6 takes two taps; from 7 to 6 it takes one less than a full round, since a
  // tap only turns forward.
  player.Zoom(coin, (turns + kCoinRingSteps) % kCoinRingSteps);
  // The zoom board must be closed before the coin can be used on the screen behind it.
  player.CloseBoards();
  player.Use(screenNo, coin);
}

}  // namespace

Steps ShelfSteps() {
  return {
      {57, TipTheCrock},
      {56, [](Player& player) { player.Use(361, kBookItem); }},
      {72, [](Player& player) { player.Take(358, 19); }},
      {110,
       [](Player& player) {
         SortBooks(player, {1, 5, 0, 2, 3, 6, 4});
       }},
      {111,
       [](Player& player) {
         SortBooks(player, {2, 4, 5, 3, 1, 6, 0});
       }},
      {112,
       [](Player& player) {
         SortBooks(player, {6, 5, 3, 0, 2, 4, 1});
       }},
      {59, [](Player& player) { player.Take(365, 14); }},
      {85, PlacePots},
      {86, [](Player& player) { player.Take(413, 25); }},
      {117, LightTheTorch},
      {120, [](Player& player) { InsertCoin(player, 170, 34, 6); }},
      {14, [](Player& player) { player.Take(172, 4); }},
      {123, [](Player& player) { InsertCoin(player, 615, 35, 6); }},
      {29, [](Player& player) { player.Take(617, 7); }},
      {125, [](Player& player) { InsertCoin(player, 790, 36, 7); }},
      {43, [](Player& player) { player.Take(792, 10); }},
  };
}

}  // namespace tarnwick
