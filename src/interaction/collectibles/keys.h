// The persistent keys: KeyScript writes "DownStairsKey" or "ExitKey" when taken, which
// unlocks passage doors in later scene loads; AnahtarAlmakGui shows the key and 0/1 or 1/1.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/behaviour/behaviour.h"

namespace gloam {

struct Texture;

// The progress key of key index 0 ("DownStairsKey") or 1 ("ExitKey"); none for any other.
std::optional<std::string_view> progressKeyForKeyIndex(int keyIndex);

class KeyScript : public Behaviour {
  GLOAM_PART(KeyScript)
 public:
  int KeyIndex = 0;    // 0: the downstairs key, 1: the exit key
  bool Check = false;  // set by the tap on a "Key" entity; the key takes itself next frame

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void onFrame() override;
  void lint(LintReport& report) const override;

  void GetKey() { Check = true; }
};

// Sits on the entity named "Player".
class AnahtarAlmakGui : public Behaviour {
  GLOAM_PART(AnahtarAlmakGui)
 public:
  Rect position;   // the key icon
  Rect position2;  // the count text
  const Texture* KeyTex = nullptr;
  std::string Empty = "0/1";
  std::string Full = "1/1";
  bool KeyHave = false;  // taken in this scene load
  int KeyIndex = 0;      // 0, 1: that key; 2: either; other: nothing shown

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void onGui(Gui& gui) override;
  void lint(LintReport& report) const override;

  void GetKey() { KeyHave = true; }

  // The two rectangles for a screen of w × h pixels (integer divisions).
  static Rect iconRect(int w, int h);
  static Rect countRect(int w, int h);

 private:
  bool keyTaken(std::string_view key) const;
};

}  // namespace gloam
