/*
 * Lists the puzzle units in one constant table, so that a single test can play them all in the
 * same way. A row gives the settings to build a unit, the presses that solve it, and what is
 * expected to be stored and sent. Nothing is run here: the settings are Lua text, and names in it
 * such as ALL, pictures and ends must be defined where that text is used. The last three fields
 * have defaults, so a row may stop at the last one that differs.
 */
#pragma once

#include <ostream>

namespace tarnwick {

// Tells what becomes of an entry that the unit turns down. Units that show a setting, such as
// dials, letters and sorted pieces, stand at Keeps. Units fed press by press, such as ButtonOshi4
// and JunbanOshi8, stand at Clears, and no row with Clears expects a stored entry.
enum class Refusal { Keeps, Clears };

/// One unit as it is placed on the bench, with the way to solve it.
struct UnitCase {
  const char* name;  ///< Its class, after "UnitShikake".
  // Lua expressions separated by commas, which together configure one unit. In the rows, ends(n,
  // last) stands for n places with 1 in the first, last in the final one and 0 between, so ends(5,
  // 2) appears in the store as 10002. In ButtonOshiScaleUp, named with 3 and 4 gives buttons 5 to
  // 7, which is why the answer { 3, 1 } is played as 7 5.
  const char* settings;
  // One word for each press, in order. Some rows hold more presses than the answer needs, to cover
  // a further rule. Zukei3 presses 1 four times to wrap round its three pictures, and ends at 1.
  // ButtonOshi6 begins with a stray 3 before the six right presses. Narabikae4 picks piece 2
  // twice, which changes nothing, and then swaps 1 and 3, so 0123 becomes 2103.
  const char* solution;
  // Written as key=value. The key is often the name, but a setting can replace it, as K does in
  // Zukei5, and Takasa4ButtonScaleUp stores under Takasa4. Places that can go beyond 9 take two
  // digits each: Moji3 keeps bza as 012500, from b = 01, z = 25 and a = 00. An empty string means
  // that the row expects no entry.
  const char* stored = "";  ///< Once the solution has been entered.
  Refusal refusal = Refusal::Keeps;
  // Separated by a comma and a blank, in the expected order. Rows with ITEM expect DeleteItem 17,
  // those with ITEMS also DeleteItem 18, and those with SEND expect Open, which comes before the
  // deletion in ButtonOshi5. A row that fills this field must also write out stored and refusal,
  // even where Keeps is the default.
  const char* extras = "";  ///< The messages between the open padlock and the move.
};

// GoogleTest finds this function through the namespace of UnitCase and labels a parameter with it.
// Without it the raw bytes of the struct would be printed.
inline void PrintTo(const UnitCase& unit, std::ostream* out) { *out << unit.name; }

using enum Refusal;

// The picture board, which has no OK, is played by a test of its own.
// clang-format off
inline constexpr UnitCase kUnitCases[] = {
  {"Zukei2x2", "ALL, { m_ZukeiSprite = pictures(12), m_Ango = ends(4, 2) }", "1 4 4", "Zukei2x2=01000002"},
  {"Zukei3", "ALL, { m_ZukeiSprite = pictures(3), m_Ango = ends(3, 2) }", "1 1 1 1 3 3", "Zukei3=102"},
  {"Zukei4", "ALL, { m_ZukeiSprite = pictures(3), m_Ango = ends(4, 2) }", "1 4 4", "Zukei4=1002"},
  {"Zukei5", "ALL, { m_ZukeiSprite = pictures(3), m_Ango = ends(5, 2), PASS_KEY_ZUKEI5 = 'K' }",
   "1 5 5", "K=10002"},
  {"Zukei6", "ALL, { m_ZukeiSprite = pictures(3), m_Ango = ends(6, 2) }", "1 6 6", "Zukei6=100002"},
  {"ZukeiKaiten4", "ALL, { m_Ango = ends(4, 2) }", "1 2 2 2 2 4 4", "ZukeiKaiten4=1002"},
  {"ZukeiSuji2x2", "ALL, numbered('m_Zukei%dSprite', 4, function(i) return pictures(i + 2) end), "
   "{ m_Kaito = ends(4, 1) }",
   "1 4 4 4 4"},

  {"Takasa4", "ONE, TAG, paths('m_Button', 4), gauges(4), { m_Ango = ends(4, 2) }", "1 2 2 2 2 2 4 4"},
  {"Takasa5", "ONE, TAG, paths('m_Button', 5), gauges(5), { m_Kaito = ends(5, 5) }", "1 5 5 5 5 5"},
  {"Takasa4ButtonScaleUp", "ALL, TAG, paths('m_Button', 4), { m_Ango = ends(4, 2) }",
   "1 4 4", "Takasa4=1002"},
  {"Takasa5ButtonScaleUp", "ONE, TAG, paths('m_Button', 5), { m_Kaito = ends(5, 2) }",
   "1 5 5", "Takasa5=10002"},

  {"Suji3", "ALL, { m_Ango = '1024' }", "1 2 2 2 2 2 2 2 2 2 2 3 3", "Suji3=102"},
  {"Suji4", "ALL, ITEM, { m_Ango = '1002', PASS_KEY_SUJI4 = 'K' }",
   "1 4 4", "K=1002", Keeps, "DeleteItem 17"},
  {"Suji5", "ALL, ITEM, { m_Ango = '10002' }", "1 5 5", "Suji5=10002", Keeps, "DeleteItem 17"},
  {"Suji6", "ALL, { m_Ango = '100002' }", "1 6 6", "Suji6=100002"},

  {"Moji3", "ONE, { m_Ango = 'bza', m_OnKomoji = true }", "Down1 Up2 Up3 Down3", "Moji3=012500"},
  {"Moji4", "ALL, ITEM, { m_Ango = 'BAAZ' }", "Down1 Up4", "Moji4=01000025", Keeps, "DeleteItem 17"},
  {"Moji5", "ALL, { m_Kaito = 'BAAAZ', passKeyMoji5 = 'K' }", "Down1 Up5", "K=0100000025"},
  {"Moji6", "ALL, { m_Kaito = 'BAAAAZ', m_OnShikakeObjSendMessage = true, m_ShikakeObjName = 'Box', "
   "m_ShikakeObjSendMessage = 'Open' }", "Down1 Up6", "Moji6=010000000025", Keeps, "Open"},

  {"RomanSuji3", "ALL, { m_RomanSujiSprite = pictures(12), m_Kaito = ends(3, 2) }",
   "1 3 3", "RomanSuji3=010002"},
  {"RomanSuji4", "ALL, { m_RomanSujiSprite = pictures(12), m_Kaito = { 2, 1, 1, 3 } }", "1 4 4"},
  {"RomanSuji5", "ALL, { m_RomanSujiSprite = pictures(12), m_Kaito = ends(5, 2) }",
   "1 5 5", "RomanSuji5=0100000002"},

  {"Dial3", "ONE, paths('m_Dial', 3), { m_Ango = ends(3, 2), PassKeyDial3 = 'K' }",
   "1 2 2 2 2 2 2 2 2 3 3", "K=102"},
  {"Dial4", "ALL, TAG, paths('m_Dial', 4), { m_Ango = ends(4, 2), Type = 'y' }", "1 4 4", "Dial4=1002"},
  {"Dial5", "ALL, ITEMS, paths('m_Dial', 5), { m_Kaito = ends(5, 2) }", "1 5 5", "Dial5=10002", Keeps,
   "DeleteItem 17, DeleteItem 18"},
  {"Dial6", "ALL, TAG, paths('m_Dial', 6), { m_Ango = ends(6, 2) }", "1 6 6", "Dial6=100002"},
  {"Dial8", "ALL, ITEMS, paths('m_Dial', 8), { m_Kaito = ends(8, 2) }", "1 8 8", "Dial8=10000002", Keeps,
   "DeleteItem 17, DeleteItem 18"},
  {"Tokei2", "ALL, paths('m_Hari', 2), { m_Ango = ends(2, 2) }", "1 2 2"},
  {"Tokei3", "ALL, paths('m_Hari', 3), { m_Ango = ends(3, 10) }", "1 3 3 3 3 3 3 3 3 3 3", "Tokei3=010010"},

  {"KinkoDial", "ALL, SEND, { m_tagName = 'RoomController', m_DialPass = 'Part1', m_Kaito = { 'R3', 'L8' } }",
   "Right Right Left Left Left", "", Clears, "Open"},
  {"CrankHandle", "ALL, { m_HandlePass = 'Part1', m_Kaito = { 1, 2, 2 }, m_OnHanten = true }",
   "Right Right Left", "", Clears},

  {"TakasaObj4", "ONE, columns(4, 4), { m_Ango = ends(4, 4) }", "1 4 4 4 4"},
  {"TakasaObj5", "ONE, TAG, SEND, { m_ObjPass = parts(5), IdoHoko = 'y', m_TakasaPos = { 1, 2, 3 }, "
   "m_Ango = ends(5, 2) }",
   "1 2 2 2 5 5", "TakasaObj5=10002", Keeps, "Open"},
  {"Soroban5x3", "ONE, columns(3, 5), { m_KomaAtoPos = { 1, 2, 3, 4, 5 }, m_Ango = ends(3, 2) }",
   "1 2 2 2 2 2 2 3 3"},

  {"ButtonOshi2UI", "ONE, { m_Kaito = { 2, 1, 2 } }", "2 1 2", "", Clears},
  {"ButtonOshi3", "ALL, TAG_NAME, paths('m_Button', 3), { m_Ango = { 3, 1, 3 }, OsuHoko = 'down' }",
   "3 1 3", "", Clears},
  {"ButtonOshi3ScaleUp", "ALL, TAG_NAME, paths('m_Button', 3), { m_Ango = { 3, 1 } }", "1 1 3 1", "", Clears},
  {"ButtonOshi4", "ALL, TAG_NAME, ITEM, paths('m_Button', 4), { m_Kaito = { 4, 1 } }",
   "4 1", "", Clears, "DeleteItem 17"},
  {"ButtonOshi5", "ALL, ITEM, SEND, paths('m_Button', 5), { m_Kaito = { 5, 1 } }",
   "5 1", "", Clears, "Open, DeleteItem 17"},
  {"ButtonOshi6", "ONE, paths('m_Button', 6), { m_Ango = { 1, 4, 1, 5, 2, 6 } }",
   "3 1 4 1 5 2 6", "", Clears},
  {"ButtonOshi9", "ONE, { m_ButtonPass = parts(9), m_Kaito = { 9, 1 } }", "8 0", "", Clears},
  {"ButtonOshiScaleUp", "ALL, TAG_NAME, ITEM, { m_ButtonPass = parts(3), "
   "m_Button = named('GrpButtonObj/Button', 3, 4), "
   "m_Ango = { 3, 1 } }", "7 5", "", Clears, "DeleteItem 17"},
  {"ButtonOshiLR", "ONE, SIDES, { m_Ango = { 2, 2, 1 } }", "Right Right Left", "", Clears},
  {"ButtonOshiLRScaleUp", "ALL, SIDES, ITEMS, { m_Ango = { 1, 2 }, m_ScaleUpSize = 2 }",
   "Left Right", "", Clears,
   "DeleteItem 17, DeleteItem 18"},
  {"ButtonOshiLRUD", "ONE, SIDES, { m_UpButtonPass = 'Part3', m_DownButtonPass = 'Part4', m_Kaito = { 4, "
   "3, 2, 1 } }",
   "Down Up Right Left", "", Clears},

  {"ButtonOshiColor", "ONE, TAG_NAME, LIT, { m_ButtonPass = parts(12), m_Kaito = ends(12, 1) }",
   "1 2 2 12", "", Clears},
  {"ButtonColor8", "ONE, TAG_NAME, LIT, { m_ButtonPass = parts(8), m_Kaito = { 1, 0 } }", "8 1", "", Clears},
  {"ButtonColor9", "ALL, TAG_NAME, LIT, { m_ButtonPass = parts(9), m_Kaito = ends(9, 1) }",
   "1 9", "", Clears},
  {"ButtonOshiColor9", "ONE, LIT, { m_ButtonPass = parts(9), m_Kaito = ends(9, 1) }", "1 9", "", Clears},
  {"ButtonOshiColor10", "ONE, TAG_NAME, LIT, { m_ButtonPass = parts(10), m_Kaito = ends(10, 1) }",
   "1 10", "", Clears},
  {"SwitchOshi15", "ONE, { m_ButtonPass = parts(15), m_ButtonOnColor = '#FFFF00', "
   "m_Kaito = '100000000000001' }", "1 15", "", Clears},
  {"SwitchOshi18", "ONE, { m_ButtonPass = parts(18), m_ButtonOnColor = '#FFFF00', "
   "m_Kaito = '100000000000000001' }", "1 18", "", Clears},

  {"IroAwase", "ALL, TAG_NAME, { m_ButtonPass = parts(5), m_Color = COLORS, m_Kaito = ends(5, 2) }",
   "1 2 2 2 5 5",
   "IroAwase=10002"},
  {"IroAwase3", "ONE, paths('m_Button', 3), { m_Kaito = ends(3, 2) }", "1 3 3"},
  {"IroAwase4", "ONE, paths('m_Button', 4), { m_Color = COLORS, m_Kaito = ends(4, 2), "
   "m_OnMoveButton = true }", "1 4 4"},
  {"IroAwase6", "ALL, paths('m_Button', 6), { m_Kaito = ends(6, 2) }", "1 6 6"},
  {"IroAwase8", "ALL, paths('m_Button', 8), { m_Kaito = ends(8, 2) }", "1 8 8"},
  {"IroAwase10", "ALL, TAG_NAME, paths('m_Button', 10), { m_IroAwaseColor = COLORS, m_Kaito = ends(10, 2) }",
   "1 10 10"},

  {"JunbanOshi5", "ONE, LIT, ITEM, { m_ButtonPass = parts(5), m_Kaito = { 5, 1, 2 } }",
   "5 1 5 2", "", Clears, "DeleteItem 17"},
  {"JunbanOshi6", "ONE, LIT, ITEM, { m_ButtonPass = parts(6), m_Kaito = { 6, 1 } }",
   "6 1", "", Clears, "DeleteItem 17"},
  {"JunbanOshi8", "ONE, LIT, { m_ButtonPass = parts(8), m_Kaito = { 8, 1 } }", "8 1", "", Clears},
  {"JunbanOshi9", "ONE, LIT, { m_ButtonPass = parts(10), m_Kaito = { 9, 8, 7, 6, 5, 4, 3, 2, 1, 0 } }",
   "9 8 7 6 5 4 3 2 1", "", Clears},
  {"JunbanOshi10", "ONE, LIT, { m_ButtonPass = parts(10), m_Kaito = { 10, 1 } }", "10 1", "", Clears},

  {"Toggle5", "ONE, paths('m_ToggleButton', 5), { m_Ango = ends(5, 3) }", "1 2 2 2 2 5 5 5"},
  {"Switch5", "ONE, paths('m_SwitchButton', 5), { m_Ango = ends(5, 3) }", "1 5 5 5"},
  {"Switch6", "ONE, TAG_NAME, paths('m_SwitchButton', 6), { m_Ango = ends(6, 3), Type = 'z' }", "1 6 6 6"},

  {"Narabikae4", "ONE, paths('m_NarabikaeObj', 4), { m_Kaito = { 2, 1, 0, 3 } }",
   "2 2 1 3", "Narabikae4=2103"},
  {"Narabikae5", "ONE, paths('m_NarabikaeObj', 5), { m_Kaito = { 1, 4, 2, 3, 0 } }",
   "1 5 2 1", "Narabikae5=14230"},
};
// clang-format on

}  // namespace tarnwick
