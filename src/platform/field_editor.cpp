// ImGui widgets for authored fields.
#include "platform/field_editor.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include "host/audio/audio.h"
#include "host/content/assets.h"
#include "host/scene/entity.h"

namespace gloam {

// Turns each visited field into an ImGui widget that edits the caller's variable directly, with
// references shown as plain text. label names the widgets: counters_ is a stack with one running
// index for each open list or object, so unnamed elements become [0], [1] and so on. beginList and
// beginObject push a counter when their tree node is open, and the matching end call pops it.
std::string FieldEditor::label(std::string_view name) {
  if (!name.empty()) return std::string(name);
  int i = counters_.empty() ? 0 : counters_.back()++;
  return "[" + std::to_string(i) + "]";
}

void FieldEditor::readOnly(std::string_view name, const std::string& value) {
  ImGui::TextDisabled("%s", label(name).c_str());
  ImGui::SameLine();
  ImGui::TextUnformatted(value.c_str());
}

void FieldEditor::field(std::string_view name, bool& v) { ImGui::Checkbox(label(name).c_str(), &v); }
void FieldEditor::field(std::string_view name, int& v) { ImGui::DragInt(label(name).c_str(), &v); }
void FieldEditor::field(std::string_view name, float& v) { ImGui::DragFloat(label(name).c_str(), &v, 0.01f); }
void FieldEditor::field(std::string_view name, std::string& v) { ImGui::InputText(label(name).c_str(), &v); }
void FieldEditor::field(std::string_view name, Vec2& v) { ImGui::DragFloat2(label(name).c_str(), &v.x, 0.01f); }
void FieldEditor::field(std::string_view name, Vec3& v) { ImGui::DragFloat3(label(name).c_str(), &v.x, 0.01f); }

// The rotation is edited as Euler angles and written back only on a change, so an untouched one
// does not drift through repeated conversion.
void FieldEditor::field(std::string_view name, Quat& v) {
  Vec3 e = toEuler(v);
  if (ImGui::DragFloat3(label(name).c_str(), &e.x, 0.5f)) v = fromEuler(e);
}

void FieldEditor::field(std::string_view name, Color& v) { ImGui::ColorEdit4(label(name).c_str(), &v.r); }
// Passing the address of x relies on Rect holding four consecutive floats.
void FieldEditor::field(std::string_view name, Rect& v) { ImGui::DragFloat4(label(name).c_str(), &v.x, 0.5f); }
void FieldEditor::field(std::string_view name, Entity*& v) { readOnly(name, v ? v->name : "(none)"); }
void FieldEditor::field(std::string_view name, const AudioClip*& v) { readOnly(name, v ? v->path : "(none)"); }
void FieldEditor::field(std::string_view name, const Texture*& v) { readOnly(name, v ? v->path : "(none)"); }

void FieldEditor::partRef(std::string_view name, Part*& v, const PartClass& cls) {
  readOnly(name, v ? v->entity().name + " / " + std::string(cls.name) : "(none)");
}

bool FieldEditor::beginList(std::string_view name, std::size_t& size) {
  std::string l = label(name);
  // The label alone is the node's ID, so the node stays open when the size in its text changes. A
  // closed node returns false with nothing pushed, so endList may follow only a true result.
  if (!ImGui::TreeNode(l.c_str(), "%s (%zu)", l.c_str(), size)) return false;
  counters_.push_back(0);
  return true;
}

void FieldEditor::endList() {
  counters_.pop_back();
  ImGui::TreePop();
}

bool FieldEditor::beginObject(std::string_view name) {
  std::string l = label(name);
  if (!ImGui::TreeNode(l.c_str())) return false;
  counters_.push_back(0);
  return true;
}

void FieldEditor::endObject() {
  counters_.pop_back();
  ImGui::TreePop();
}

}  // namespace gloam
