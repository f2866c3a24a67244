// A visitor that writes one bool field by name and ignores every other field.
#include "host/behaviour/field_access.h"

#include "host/behaviour/fields.h"

namespace gloam {

namespace {
// Passed to a part's describe(), it receives references to the part's own fields, so assigning to
// one changes the part. It holds only a view of the name, whose text must outlive the writer.
class BoolFieldWriter final : public FieldVisitor {
 public:
  BoolFieldWriter(std::string_view name, bool value) : name_(name), value_(value) {}
  bool found = false;

  void field(std::string_view n, bool& v) override {
    // Only the first match is written; a second bool field with the same name is left alone.
    if (found || n != name_) return;
    v = value_;
    found = true;
  }
  void field(std::string_view, int&) override {}
  void field(std::string_view, float&) override {}
  void field(std::string_view, std::string&) override {}
  void field(std::string_view, Vec2&) override {}
  void field(std::string_view, Vec3&) override {}
  void field(std::string_view, Quat&) override {}
  void field(std::string_view, Color&) override {}
  void field(std::string_view, Rect&) override {}
  void field(std::string_view, Entity*&) override {}
  void field(std::string_view, const AudioClip*&) override {}
  void field(std::string_view, const Texture*&) override {}
  void partRef(std::string_view, Part*&, const PartClass&) override {}
  // Only top-level fields: lists and nested objects are skipped.
  bool beginList(std::string_view, std::size_t&) override { return false; }
  void endList() override {}
  bool beginObject(std::string_view) override { return false; }
  void endObject() override {}

 private:
  std::string_view name_;
  bool value_;
};
}  // namespace

// This writes the field directly and calls no setter. Setting "enabled" to false on an
// AudioSource, for instance, does not run setEnabled, and its voices stop at the next tick.
bool setBoolField(Part& part, std::string_view name, bool value) {
  BoolFieldWriter writer(name, value);
  part.describe(writer);
  return writer.found;
}

}  // namespace gloam
