// A FieldVisitor that shows every authored field of a part as an ImGui widget and edits it
// in place; references are shown by name.
#pragma once

#include <string>
#include <vector>

#include "host/behaviour/fields.h"

namespace gloam {

class FieldEditor : public FieldVisitor {
 public:
  void field(std::string_view name, bool& v) override;
  void field(std::string_view name, int& v) override;
  void field(std::string_view name, float& v) override;
  void field(std::string_view name, std::string& v) override;
  void field(std::string_view name, Vec2& v) override;
  void field(std::string_view name, Vec3& v) override;
  void field(std::string_view name, Quat& v) override;
  void field(std::string_view name, Color& v) override;
  void field(std::string_view name, Rect& v) override;
  void field(std::string_view name, Entity*& v) override;
  void field(std::string_view name, const AudioClip*& v) override;
  void field(std::string_view name, const Texture*& v) override;
  void partRef(std::string_view name, Part*& v, const PartClass& cls) override;
  bool beginList(std::string_view name, std::size_t& size) override;
  void endList() override;
  bool beginObject(std::string_view name) override;
  void endObject() override;
  using FieldVisitor::field;

 private:
  // A label for the widget: the field's name, or "[i]" for a list element.
  std::string label(std::string_view name);
  void readOnly(std::string_view name, const std::string& value);
  std::vector<int> counters_;
};

}  // namespace gloam
