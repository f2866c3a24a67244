// Links out of the game: the sibling games panel, a store page by package id, the maker's
// social pages and the cross-promotion panel. Store pages open as "market://details?id=" and
// a package id. The package ids and social page addresses come from the "links" of
// content/settings.json unless a behaviour authors its own; the host's device checks every
// URL's form before opening it.
#pragma once

#include <string>
#include <vector>

#include "host/behaviour/behaviour.h"

namespace gloam {

inline constexpr std::string_view kStorePagePrefix = "market://details?id=";

// Opens the store page of `packageId`; an empty id is skipped with a warning.
void openStorePage(Behaviour& who, const std::string& packageId);

class MoreGamesPanel : public Behaviour {
  GLOAM_PART(MoreGamesPanel)
 public:
  Entity* Panel = nullptr;
  bool Open = false;                  // the panel is shown; cleared before the first frame
  std::vector<std::string> StoreIds;  // package ids of the three sibling games

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void lint(LintReport& report) const override;

  void ChangePanelStatus();
  // 0, 1, 2: a sibling game's store page; any other index does nothing.
  void OpenURL(int Index);
};

class OpenPage : public Behaviour {
  GLOAM_PART(OpenPage)
 public:
  const AudioClip* audio = nullptr;  // click sound

  void describe(FieldVisitor& v) override;
  void lint(LintReport& report) const override;

  // Opens the store page of the package id `Url`, then clicks.
  void OpenUrl(const std::string& Url);
};

class SocialMenu : public Behaviour {
  GLOAM_PART(SocialMenu)
 public:
  std::vector<std::string> SocialPages;  // the maker's pages on two social networks
  std::string StoreId;                   // the sibling game's package id

  void describe(FieldVisitor& v) override;
  void lint(LintReport& report) const override;

  // 0, 1: a social page; 2: the sibling game's store page; any other index does nothing.
  void OpenURL(int Index);
};

class NewGamePanelControl : public Behaviour {
  GLOAM_PART(NewGamePanelControl)
 public:
  Entity* NewGamePanel = nullptr;
  std::string StoreId;  // the promoted game's package id

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void lint(LintReport& report) const override;

  void OpenURL();
  void OpenURLCross();
};

}  // namespace gloam
