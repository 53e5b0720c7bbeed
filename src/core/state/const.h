#pragma once

#include <string_view>

#include "engine/math/color.h"

/// The constants that all of the game shares. The numbers are in saved games, so they never change.
namespace tarnwick::Const {

namespace PlayerPrefsKey {
inline constexpr std::string_view VersionNo = "VersionNo";
inline constexpr std::string_view SoundOn = "SoundOn";
inline constexpr std::string_view MusicVolume = "MusicVolume";
inline constexpr std::string_view EffectVolume = "EffectVolume";
inline constexpr std::string_view SaveGameOn = "SaveGameOn";
inline constexpr std::string_view Language = "Language";
inline constexpr std::string_view EventInfo = "EventInfo";
inline constexpr std::string_view ItemInfo = "ItemInfo";
inline constexpr std::string_view Item = "Item";
inline constexpr std::string_view HintInfo = "HintInfo";
inline constexpr std::string_view AnswerInfo = "AnswerInfo";
inline constexpr std::string_view CrystalCount = "CrystalCount";
inline constexpr std::string_view TsuboPos = "TsuboPos";
inline constexpr std::string_view CoinStatus = "CoinStatus";
inline constexpr std::string_view ShikakeCoinKaiten = "ShikakeCoinKaiten";

// The developer tools' snapshot.
inline constexpr std::string_view SaveEventInfo = "SaveEventInfo";
inline constexpr std::string_view SaveItemInfo = "SaveItemInfo";
inline constexpr std::string_view SaveItem = "SaveItem";
inline constexpr std::string_view SaveHintInfo = "SaveHintInfo";
inline constexpr std::string_view SaveAnswerInfo = "SaveAnswerInfo";
inline constexpr std::string_view SaveCrystalCount = "SaveCrystalCount";
inline constexpr std::string_view SaveTsuboPos = "SaveTsuboPos";
inline constexpr std::string_view SaveCoinStatus = "SaveCoinStatus";
inline constexpr std::string_view SaveShikakeCoinKaiten = "SaveShikakeCoinKaiten";
}  // namespace PlayerPrefsKey

namespace CameraPos {
inline constexpr int TITLE = 1;
inline constexpr int CLEAR = 999;
}  // namespace CameraPos

namespace ThemeColor {
inline constexpr Color COLOR = Color::Bytes(126, 47, 47);
}

namespace Sound {
inline constexpr int SOUND_OFF = 0;
inline constexpr int SOUND_ON = 1;
}  // namespace Sound

namespace SaveGame {
inline constexpr int DATA_NASHI = 0;  ///< There is no saved game.
inline constexpr int DATA_ARI = 1;
}  // namespace SaveGame

namespace ItemInfo {
inline constexpr int NO_ITEM = 0;      ///< Never taken.
inline constexpr int GET_ITEM = 1;     ///< In the bar.
inline constexpr int SELECT_ITEM = 2;  ///< In the bar, and chosen for use.
inline constexpr int PUT_ITEM = 3;     ///< Put down in the room.
inline constexpr int PUT_ITEM2 = 4;
inline constexpr int ZOOM_ITEM = 5;    ///< In the bar, and open in a zoom board.
inline constexpr int DELETE_ITEM = 9;  ///< Used up.
}  // namespace ItemInfo

namespace ZoomItemType {
inline constexpr int GET_ITEM = 0;   ///< The board opens because the item was taken.
inline constexpr int ZOOM_ITEM = 1;  ///< It opens from the bar.
}  // namespace ZoomItemType

namespace MoveScreenButton {
inline constexpr int NONE = 0;
inline constexpr int BACK = 1;
}  // namespace MoveScreenButton

namespace Item {
inline constexpr int CRYSTAL_KANRI = 0;  ///< The one cell that counts all crystals.
}

}  // namespace tarnwick::Const
