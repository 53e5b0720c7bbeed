/*
 * Steps a row of values in m_Input and keeps the unit's own display and the optional room faces in
 * line with it. Prepare sizes the row, loads it and shows it with the value group hidden; Wake
 * reveals the group. ShowSolvedInRoom needs the row and faces that Prepare sets up.
 */
#include "units/row_unit.h"

#include <cmath>

#include "engine/base/log.h"
#include "units/numbered.h"

namespace tarnwick {

void RowUnit::Describe(Description& d) {
  CodeUnit::Describe(d);
  if (m_ValueGroup) d.FindsChild(m_ValueGroup);
  // A stored width of 1 leaves room for ten values, 0 to 9.
  d.Requires(!KeepsInput() || ValueCount() <= std::pow(10, m_Store.width),
             "it has more values than it can store");
  d.Setting(FIELD(m_FacePass));
  d.Requires(m_FacePass.empty() || std::ssize(m_FacePass) == Count(), "it needs one face for each position");
  for (const std::string& path : m_FacePass) d.Finds(Tag::kRoomController, path + "/" + kFaces);
}

bool RowUnit::CanEnter(std::span<const int> answer) const {
  // The length is tested first, because first(Count()) needs that many numbers.
  if (std::ssize(answer) < Count() || !AllWithin(answer.first(Count()), 0, ValueCount() - 1)) return false;
  // A row as long as its answer has nothing but zeros beyond its buttons.
  return m_Traits.count != kOnePerPath || AllWithin(answer.subspan(Count()), 0, 0);
}

void RowUnit::Prepare() {
  CodeUnit::Prepare();
  ShowValueGroup(false);
  // With one button per path the row is as long as the answer: three buttons and an answer of five
  // leave two positions that stay 0.
  m_Input.resize(m_Traits.count == kOnePerPath ? Answer().size() : Count());
  for (const std::string& path : m_FacePass) m_Faces.push_back(FindInRoom(path + "/" + kFaces));
  ShowStart(LoadInput(ValueCount()));
  // Once the event is set the input no longer tells the code, so the faces are left to
  // ShowSolvedInRoom.
  if (!IsEventSet(m_EventNo)) ShowFaces();
}

void RowUnit::ShowSolvedInRoom() {
  if (!IsEventSet(m_EventNo)) return;
  const std::vector<int> answer = Answer();
  for (size_t i = 0; i < m_Input.size(); ++i) m_Input[i] = i < answer.size() ? answer[i] : 0;
  ShowAll();
  ShowFaces();
}

void RowUnit::ShowFaces() const {
  for (int position = 0; position < std::ssize(m_Faces); ++position) ShowFace(position);
}

void RowUnit::ShowFace(int position) const {
  const std::vector<Ref<Object>> faces = m_Faces[position]->Children();
  const int shown = m_Input[position];
  // A value without a face is logged, and the loop below then hides all the faces.
  if (shown >= std::ssize(faces))
    LogError("{} has no face for the value {}", m_Faces[position]->Path(), shown);
  for (int value = 0; value < std::ssize(faces); ++value) faces[value]->SetActive(value == shown);
}

void RowUnit::Wake() {
  CodeUnit::Wake();
  ShowValueGroup(true);
}

void RowUnit::ShowValueGroup(bool shown) const {
  if (m_ValueGroup) Find(m_ValueGroup)->SetActive(shown);
}

void RowUnit::ShowAll() {
  for (int position = 0; position < Count(); ++position) Show(position);
}

void RowUnit::Step(int position, int by) {
  const int before = m_Input[position];
  // Adding ValueCount() keeps a step back from going negative: with four values, 0 stepped by -1
  // gives 3.
  m_Input[position] = (before + by + ValueCount()) % ValueCount();
  SetShikakePass();
  ShowChange(position, before);
  if (!m_Faces.empty()) ShowFace(position);
}

// Needs a value group, as a std::string cannot be made from a null pointer.
std::string RowUnit::ValuePath(std::string_view stem, int position) const {
  return std::string(m_ValueGroup) + "/" + Numbered(stem, position);
}

}  // namespace tarnwick
