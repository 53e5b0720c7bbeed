#pragma once

#include "units/code_unit.h"

namespace tarnwick {

/// A unit whose input is a row of values, each of which its button steps round a cycle.
///
/// Its positions may also have faces in the room, "m_FacePass" below the room, whose group "Faces" holds a
/// child for each value; the one of the value is shown, and so the room shows the code when the close-up is
/// gone. A solved one made again starts afresh, as its stored input is gone; its faces keep the code that
/// opened it.
class RowUnit : public CodeUnit {
 public:
  void Describe(Description& d) override;
  /// Once the lock is solved, sets the room's parts and faces to the answer, as a rebuilt room shows it.
  void ShowSolvedInRoom();

 protected:
  /// `valueGroup` is the child that shows the values, if they are not shown by the room alone.
  explicit RowUnit(const UnitTraits& traits, const char* valueGroup = nullptr)
      : CodeUnit(traits), m_ValueGroup(valueGroup) {}

  /// The length of the cycle.
  virtual int ValueCount() const = 0;
  /// Shows a position's value at once.
  virtual void Show(int position) = 0;
  /// Shows it on its way from the value before.
  virtual void ShowChange(int position, int /*before*/) { Show(position); }
  /// Shows the row that a visit begins with.
  virtual void ShowStart(bool /*restored*/) { ShowAll(); }

  void ShowAll();
  void Step(int position, int by);
  /// The path of the value group's child STEM1 and onward.
  std::string ValuePath(std::string_view stem, int position) const;

  void Prepare() override;
  void SetAngo(int buttonNo) override { Step(buttonNo, 1); }
  bool CanEnter(std::span<const int> answer) const override;

 private:
  void Wake() override;
  void ShowValueGroup(bool shown) const;
  void ShowFace(int position) const;
  void ShowFaces() const;

  static constexpr char kFaces[] = "Faces";

  const char* m_ValueGroup;
  std::vector<std::string> m_FacePass;
  std::vector<Ref<Object>> m_Faces;
};

}  // namespace tarnwick
