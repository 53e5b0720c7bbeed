/*
 * Gives each tag string a constant, so that a slip in a name fails to compile instead of looking
 * for a tag that no object has.
 */
#pragma once

/// The tags by which the game's long-lived objects, and a few kinds of short-lived ones, are found.
namespace tarnwick::Tag {

// Being inline, each array is one object in the whole program, however many sources include it.
inline constexpr char kAdController[] = "AdController";
inline constexpr char kApplicationController[] = "ApplicationController";
inline constexpr char kAudioMixerController[] = "AudioMixerController";
inline constexpr char kCanvasUI[] = "CanvasUI";
inline constexpr char kGameController[] = "GameController";
inline constexpr char kGetItemController[] = "GetItemController";
inline constexpr char kItemController[] = "ItemController";
inline constexpr char kMainCamera[] = "MainCamera";
inline constexpr char kPanelWall[] = "PanelWall";
inline constexpr char kPosData[] = "PosData";
inline constexpr char kRoomController[] = "RoomController";
inline constexpr char kScreenShotController[] = "ScreenShotController";
inline constexpr char kUIController[] = "UIController";

inline constexpr char kAnswerBoard[] = "AnswerBoard";
inline constexpr char kHintBoard[] = "HintBoard";
// Item cells are addressed as a group: the zoom boards reach them through SendToAll and
// SendToAllOptional.
inline constexpr char kItemCell[] = "ItemCell";
inline constexpr char kScreenButton[] = "ScreenButton";
inline constexpr char kUnitShikake[] = "UnitShikake";
inline constexpr char kZoomItemBoard[] = "ZoomItemBoard";

}  // namespace tarnwick::Tag
