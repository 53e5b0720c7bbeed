/*
 * Gives names to the numbers under which progress and inventory items are recorded. SaveEvent
 * stores an event number when something happens, and IsEventSet reads it back when the room is
 * rebuilt, so a changed value would make an existing save answer for a different event. Events and
 * items are counted separately: 33 is both kFloor2Thawed and kHammer. The events are grouped by
 * place, not by number, and a gap in the list does not prove a number free, since
 * Event::kTowerFrozen and Event::kRopeClimbed are used but not listed here.
 */
#pragma once

#include "core/play/story_events.h"

// The numbers of the events and items that the building's code names. They are in saved games.

namespace tarnwick::Event {

// The fourth floor.
inline constexpr int kFloor4Thawed = 4;
inline constexpr int kMuralSeen = 5;
inline constexpr int kLiftsSolved = 6;
// From the freezing of the tower until this is set, InitNezumi shows the pot and the graffiti
// together.
inline constexpr int kGraffitiPotTaken = 73;
inline constexpr int kPotButtonsSolved = 93;
inline constexpr int kFloor4CoinSet = 120;

// The third floor.
inline constexpr int kFloor3Reached = 7;
inline constexpr int kRiverSeen = 10;
inline constexpr int kColourPlateSolved = 11;
inline constexpr int kFloor3Thawed = 18;
inline constexpr int kLeftTowerSolved = 19;
inline constexpr int kRightTowerSolved = 20;
inline constexpr int kTowersParted = 21;
inline constexpr int kBookShelved = 56;
inline constexpr int kHammerTaken = 57;
inline constexpr int kBooksSolved = 58;
inline constexpr int kFirstPotPlaced = 78;
inline constexpr int kPotStandsSolved = 85;
inline constexpr int kFloor3WallBroken = 99;

// The second floor.
inline constexpr int kDiceSolved = 23;
inline constexpr int kFloor2LettersSolved = 26;
inline constexpr int kFloor2Thawed = 33;
inline constexpr int kRopeGiven = 54;
inline constexpr int kFloor2WallBroken = 121;
inline constexpr int kFloor2CoinSet = 123;

// The first floor.
inline constexpr int kFloor1Reached = 34;
inline constexpr int kFloor1LettersSolved = 35;
inline constexpr int kLetterBoxCrystalTaken = 36;
inline constexpr int kCatsSolved = 37;
inline constexpr int kCatEyesSeen = 38;
inline constexpr int kStelePlateSlid = 39;
inline constexpr int kFriezeSeen = 40;
inline constexpr int kColourButtonsSolved = 41;
inline constexpr int kRisenCrystalTaken = 42;
// With this set and kLeverTaken still unset, a restored room has the mouse out of its ice, holding
// out the lever.
inline constexpr int kFloor1Thawed = 47;
inline constexpr int kLeftRightSolved = 49;
inline constexpr int kPiercedPlateSet = 51;
inline constexpr int kTreasureBoxSolved = 52;
inline constexpr int kRopeTaken = 53;
// Once this joins kFloor1Thawed, InitNezumi no longer spawns the mouse or its pancake.
inline constexpr int kLeverTaken = 60;
inline constexpr int kLeverSet = 61;
inline constexpr int kBookPage2Read = 116;
inline constexpr int kFalseBottomCoinTaken = 124;
inline constexpr int kFloor1CoinSet = 125;
inline constexpr int kWaterParted = 129;

// The basement.
inline constexpr int kBasementReached = 62;
inline constexpr int kBasementFirstLit = 63;
inline constexpr int kSlidesSolved = 65;
inline constexpr int kTorchInHolder = 126;
inline constexpr int kBasementDialsSolved = 130;

// The cottage and the roof.
inline constexpr int kCottageOpened = 67;
inline constexpr int kPlanetsSolved = 69;
inline constexpr int kMilkPoured = 87;
inline constexpr int kEggsCracked = 88;
inline constexpr int kMixPoured = 89;
inline constexpr int kPancakeBaked = 90;
inline constexpr int kScrollOpened = 98;
inline constexpr int kTrayCoinSet = 102;
inline constexpr int kHangingSeen = 103;
inline constexpr int kCoinTraySolved = 104;
inline constexpr int kCheeseOffered = 106;
inline constexpr int kConsoleOffered = 107;
inline constexpr int kGlassesOffered = 108;
// The pedestal's close-up hands this to its CloseUp base. The three offering events, 106 to 108,
// are what it checks before it solves.
inline constexpr int kMiceCalled = 109;
inline constexpr int kKeyCoverSolved = 113;
inline constexpr int kPancakeTaken = 127;
// Outranks kCottageOpened in InitMahoTsukai: with both set, the magician eats instead of moping,
// his windows stand open and the ice stairs are there.
inline constexpr int kPancakeGiven = 128;

}  // namespace tarnwick::Event

namespace tarnwick::Item {

inline constexpr int kLetterBoxCrystal = 8;
inline constexpr int kEggs = 17;
inline constexpr int kMilk = 18;
inline constexpr int kFirstPot = 19;
inline constexpr int kPancakeMix = 25;
inline constexpr int kGoldenGlasses = 26;
inline constexpr int kGameConsole = 27;
inline constexpr int kTrayCoin = 28;
inline constexpr int kCheese = 29;
inline constexpr int kBurningTorch = 30;
inline constexpr int kOpenScroll = 32;
inline constexpr int kHammer = 33;
// Marks a span of numbers together with kLastRingCoin, 34 to 36. The 35 between them has no
// constant of its own here.
inline constexpr int kFirstRingCoin = 34;
inline constexpr int kLastRingCoin = 36;

}  // namespace tarnwick::Item
