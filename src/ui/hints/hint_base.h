#pragma once

#include "core/options.h"
#include "core/pressable.h"
#include "ui/hints/mechanism_flags.h"

namespace tarnwick {

/// The root of a few pages, each of which looks at the room from one camera row. A subclass that poses room
/// objects for its pages overrides the four virtual steps, which run in the order in which they stand here.
class PageSet : public Pressable {
 public:
  void Describe(Description& d) override;

 protected:
  PageSet();

  /// Once, before the first page shows. It may set m_PageNo and m_StartPageNo to begin on a later page.
  virtual void BackUpGameObjectState() {}
  /// For every page shown.
  virtual void SetCameraPos();
  /// For every page shown, which m_PageNo holds.
  virtual void SetObjectState() {}
  /// Once, when the board closes.
  virtual void RestoreGameObject() {}

  virtual void PlaceButtons();
  virtual void DispButtons();

  int m_PageNo = 0;
  int m_StartPageNo = 0;  ///< The first page that the left button can reach.
  int m_LastPageNo = 0;
  std::array<RoomMessage, 2> m_StartPathMessages, m_EndPathMessages;

 private:
  void DescribePages(Description& d);
  void DescribeRoomChanges(Description& d);
  void Start() override;
  void DispPage();
  void TurnPage(std::string_view picture, int step);
  void OnCloseButton();
  void SetDispItemBG(bool shown) { Find("HintItemBG")->SetActive(shown); }
  void SetRestoreGameObject();

  std::vector<int> m_ScreenNo{0, 0};  ///< The camera row of each page.
  EventOption m_Event;
  int m_SaveEventPageNo = 0;  ///< Counted from 1.
  MechanismFlags m_OnChangeState;
  TagMessage m_StartMessage, m_EndMessage;
  std::vector<Ref<Object>> m_PageObj;
};

/// The pages of a hint. The last one may offer the answer.
class HintBase : public PageSet {
 public:
  void Describe(Description& d) override;
  bool OffersAnswer() const { return m_OnAnswer; }

 protected:
  void SetCameraPos() override;

 private:
  void PlaceButtons() override;
  void DispButtons() override;
  void OnAnserButton();

  bool m_OnAnswer = false;
  bool m_OnDoNotChangeCamera = false;
};

/// The pages of an answer.
class AnswerBase : public PageSet {
 public:
  void Describe(Description& d) override;
};

}  // namespace tarnwick
