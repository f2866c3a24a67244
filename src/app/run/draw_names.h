// The names playtests and dumps give draw commands' kinds and text alignments.
#pragma once

#include "host/gui/gui.h"

namespace gloam {

inline const char* kindName(GuiCommand::Kind k) {
  switch (k) {
    case GuiCommand::Kind::Label:
      return "label";
    case GuiCommand::Kind::Button:
      return "button";
    case GuiCommand::Kind::Texture:
      return "texture";
    case GuiCommand::Kind::Box:
      return "box";
  }
  return "?";
}

// The names textAnchorFromName reads.
inline const char* anchorName(TextAnchor a) {
  static const char* kNames[] = {"UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
                                 "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};
  return kNames[static_cast<int>(a)];
}

}  // namespace gloam
