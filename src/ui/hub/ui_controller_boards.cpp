/*
 * Creates boards from templates and decides when one may appear. Plain boards are made each time
 * their message arrives, while the hint, answer, zoom and version boards first deal with one that
 * is already there. The version check fetches a text, parses it into a number and keeps that
 * number, so later checks go straight to the comparison with the game's own version.
 */
#include <charconv>

#include "engine/base/log.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/world.h"
#include "ui/hub/ui_controller.h"
#include "ui/layout.h"
#include "ui/links/links.h"

namespace tarnwick {
namespace {

constexpr size_t kLongestVersionText = 256;

/// A decimal integer, which may have a sign and white space around it.
std::optional<int> ReadInteger(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  // In blank text nothing is found and the result is npos, which min cuts down to the text's size,
  // so the whole text is removed.
  text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
  // For empty text npos + 1 wraps round to 0, giving an empty piece that from_chars rejects.
  text = text.substr(0, text.find_last_not_of(kSpace) + 1);
  // from_chars takes a minus sign but no plus, so a plus is dropped here. "+-5" keeps its plus and
  // is refused; otherwise it would be read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The number must use up all of the trimmed text: " 42\r\n" gives 42, while "42a" stops at the
  // letter and gives nothing, as does a value too large for int.
  return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

}  // namespace

void UIController::DescribeBoards(Description& d) {
  // Derives both names from one: "MenuBoard" gives the setting m_MenuBoardTemplate and the message
  // DispMenuBoard. The handler keeps a reference to the template after this method has returned,
  // so pass a member and not a local.
  const auto plainBoard = [&](const std::string& name, Template& board) {
    d.Setting("m_" + name + "Template", board);
    d.Message("Disp" + name, [this, &board] { CreateBoard(board); });
  };
  plainBoard("MenuBoard", m_MenuBoardTemplate);
  plainBoard("HowToPlayBoard", m_HowToPlayBoardTemplate);
  plainBoard("LanguageBoard", m_LanguageBoardTemplate);
  plainBoard("SoundBoard", m_SoundBoardTemplate);
  plainBoard("SpecialThanksBoard", m_SpecialThanksBoardTemplate);
  plainBoard("NewGameKakuninBoard", m_NewGameKakuninBoardTemplate);
  plainBoard("SwipeSetumeiBoard", m_SwipeSetumeiBoardTemplate);
  plainBoard("ColorPartsSetumeiBoard", m_ColorPartsSetumeiBoardTemplate);
  plainBoard("TestSkipBoard", m_TestSkipBoardTemplate);

  d.Setting(FIELD(m_HintBoardTemplate));
  d.Setting(FIELD(m_AnswerBoardTemplate));
  d.Setting(FIELD(m_ZoomItemCameraBoardTemplate));
  d.Setting(FIELD(m_ZoomItemBookBoardTemplate));
  d.Setting(FIELD(m_StoreVersionUpBoardTemplate));
  d.Setting(FIELD(m_DebugUITemplate));
  d.Message(METHOD(DispHintBoard));
  d.Message(METHOD(DispAnswerBoard));
  d.Message(METHOD(DispZoomItemBoard));
  d.Message(METHOD(CheckDeleteZoomBoard));
  d.Message(METHOD(CheckStoreVersion));
  d.Message(METHOD(DispStoreVersionUpBoard));
  d.Message(METHOD(DispDebugUI));
}

Ref<Object> UIController::CreateBoard(const Template& board) {
  Ref<Object> created = Instantiate(board, *canvasParent);
  Place(created, 0, 0);
  return created;
}

void UIController::DispHintBoard() {
  if (!GetWorld().TryFindWithTag(Tag::kHintBoard)) CreateBoard(m_HintBoardTemplate);
}

void UIController::DispAnswerBoard() {
  if (GetWorld().TryFindWithTag(Tag::kAnswerBoard)) return;
  SendToAll(Tag::kHintBoard, "CloseProc");
  CreateBoard(m_AnswerBoardTemplate);
}

void UIController::DispZoomItemBoard(const ZoomItemInfo& info) {
  // The old board has to go before the new one is made: it is found by tag, so a later call could
  // find the new board instead.
  CheckDeleteZoomBoard();
  const Template& source =
      info.itemNo == kBookItem ? m_ZoomItemBookBoardTemplate : m_ZoomItemCameraBoardTemplate;
  const Ref<Object> board = Instantiate(source, *itemCanvasParent);
  Place(board, 0, 0);
  board->Send("DispItem", info);
}

void UIController::CheckDeleteZoomBoard() {
  FindWithTag(Tag::kItemController)->Find("ItemCameraGrp")->SetActive(false);
  if (const Ref<Object> board = GetWorld().TryFindWithTag(Tag::kZoomItemBoard)) board->Destroy();
}

void UIController::DispDebugUI() {
  const Ref<Object> overlay = Instantiate(m_DebugUITemplate, *FindWithTag(Tag::kCanvasUI));
  Place(overlay, 0, GameRecord::onAspect919 ? -80 : 0);
  const Ref<Object> canvas = overlay->Find("DebugUICanvas");
  Place(canvas, 0, 0);
  canvas->Get<RectTransform>()->Stretch();
}

// A failed fetch or an unreadable text leaves m_OnGetStoreVersionNo false, so the next showing of
// the title tries again. After one good read there are no more fetches.
void UIController::CheckStoreVersion() {
  if (m_OnGetStoreVersionNo) return DispStoreVersionUpBoard();
  const auto read = [this](const std::optional<std::string>& text) {
    if (text) ReadStoreVersion(*text);
  };
  StartSequence(Links::Of(GetWorld()).CoFetch("TarnwickGoogleVersion.txt", kLongestVersionText, read),
                Presence::Ambient);
}

void UIController::ReadStoreVersion(const std::string& text) {
  LogDebug("Store Version = {}", text);
  const std::optional<int> number = ReadInteger(text);
  if (!number) return LogError("The store version is not a number");
  m_StoreVersionNo = *number;
  m_OnGetStoreVersionNo = true;
  DispStoreVersionUpBoard();
}

void UIController::DispStoreVersionUpBoard() {
  // The fetch can finish after the player has left the title, so the layer is tested here and not
  // when the fetch starts. With 12 in the store, version 12 or above shows nothing and version 11
  // gets the board.
  if (GameRecord::versionNo >= m_StoreVersionNo || !m_TitleUIObj->IsActiveSelf()) return;
  // The check runs each time the title is shown, so without this the boards would pile up.
  if (m_StoreVersionUpBoardObj) m_StoreVersionUpBoardObj->Destroy();
  m_StoreVersionUpBoardObj = CreateBoard(m_StoreVersionUpBoardTemplate);
}

}  // namespace tarnwick
