// Message panels: the time-stop protocol (open only at time scale 1, close only at 0), the
// chapter start message open from the start, the notes panel's keys and unlocking.
#include "story/notes/message_panels.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ads/ad_facade.h"
#include "host/content/lint_report.h"
#include "host/ui/ui.h"
#include "interaction/collectibles/loose_items.h"
#include "support/test_host.h"

namespace gloam {
namespace {

// Panels are built under an inactive Root and their fields are set before start() activates it. A
// panel added after start() would load before its fields were filled.
class MessagePanels : public ::testing::Test {
 protected:
  MessagePanels() {
    t->texts.setTable("EN", {{"Ok_Note", "OK"},
                             {"BolumBaslangicMesajı3", "Chapter 3"},
                             {"BolumBaslangicMesajı0", "Menu message"},
                             {"OyunİciNotlar5", "Note five"},
                             {"OyunİciNotlar6", "Note six"},
                             {"OyunİciNotlar7", "Note seven"},
                             {"Special", "A special note"}});
    t->texts.switchLanguage("EN");
    // Index 3 is the number the chapter message appends to its key, so the tests expect a key that
    // ends in 3.
    t->scenes.adopt(std::make_unique<Scene>(*t, "3-Chapter", 3));
    root = &t.entity("Root");
    root->setActive(false);  // behaviours load when it is activated, with their fields set
    settings = &t.entity("SettingsButton", root).add<UiToggle>();
    ads = &t.entity("Ads", root).add<TumReklamlarınKombini>();
    ads->ReklamModul = 1;
  }

  UiText* text(const std::string& name) { return &t.entity(name, root).add<UiText>(); }

  // gecikmeVar false makes the panel count as open from the first frame; true keeps it closed
  // until BaslangicMesajiniAc. canvasOn must agree with that, since an open panel with its canvas
  // off stops time with nothing to see.
  template <class T>
  T& canvasPanel(bool gecikmeVar, bool canvasOn) {
    Entity& e = t.entity("Panel", root);
    e.add<Canvas>().enabled = canvasOn;
    T& p = e.add<T>();
    p.GecikmeVar = gecikmeVar;
    p.Reklamlar = ads;
    return p;
  }

  // Activation loads the behaviours and the one frame runs their first-frame work, so a test can
  // check the settled state right after this call.
  void start() {
    root->setActive(true);
    t.step();
  }
  // Searches every recorded ad call, so true means a hide was asked for at some point, not that
  // the banner is hidden now.
  bool bannerHidden() const {
    const auto& calls = t.host->ads.calls();
    return std::any_of(calls.begin(), calls.end(), [](const AdCall& c) { return c.what == "banner.hide"; });
  }

  testing::TestHost t;
  Entity* root = nullptr;
  UiToggle* settings = nullptr;
  TumReklamlarınKombini* ads = nullptr;
};

TEST_F(MessagePanels, ChapterMessageOpenFromTheStartStopsTimeUntilOk) {
  auto& panel = canvasPanel<BolumMesajıKontrol>(false, true);
  panel.BolumBaslangicMesajıText = text("Message");
  panel.BolumMesajıText = text("OkCaption");
  start();
  EXPECT_EQ(panel.BolumBaslangicMesajıNumarasi, 3);
  EXPECT_EQ(panel.BolumBaslangicMesajıKodu, "BolumBaslangicMesajı3");
  EXPECT_EQ(panel.BolumBaslangicMesajıText->text, "Chapter 3");
  EXPECT_EQ(panel.BolumMesajıText->text, "OK");
  EXPECT_TRUE(panel.Acik);
  EXPECT_EQ(t->time.timeScale, 0);
  EXPECT_FALSE(settings->interactable);
  EXPECT_FALSE(t->log.contains("Banner Gösterdim")) << "the open start asks for no banner";

  // Time stands at 0 here, the only scale at which a close is accepted.
  panel.BaslangicMesajiniKapat();
  EXPECT_FALSE(panel.Acik);
  EXPECT_EQ(t->time.timeScale, 1);
  EXPECT_TRUE(settings->interactable);
  EXPECT_FALSE(panel.entity().get<Canvas>()->enabled);
  EXPECT_TRUE(bannerHidden());

  // A second OK changes nothing, even with time stopped by someone else.
  t->time.timeScale = 0;
  // Both values are set to what a successful close would change. If the second close went through,
  // time would jump to 1 and the toggle would become interactable, so the Acik check has to stop
  // it.
  settings->interactable = false;
  panel.BaslangicMesajiniKapat();
  EXPECT_EQ(t->time.timeScale, 0);
  EXPECT_FALSE(settings->interactable);
}

TEST_F(MessagePanels, DelayedPanelOpensOnlyWhileTimeRunsAtOne) {
  auto& panel = canvasPanel<OzelNotPaneli>(true, false);
  // This panel type takes its whole key from a field, where the chapter panel builds one from the
  // scene index.
  panel.BolumNoteString = "Special";
  panel.BolumBaslangicMesajıText = text("Note");
  panel.BolumMesajıOkText = text("Ok");
  start();
  EXPECT_EQ(panel.BolumBaslangicMesajıText->text, "A special note");
  EXPECT_FALSE(panel.Acik);
  EXPECT_EQ(t->time.timeScale, 1);

  // 1.1 is the scale the forest opening runs at, so the rule has to be equality with 1; a test for
  // "at least 1" would let the panel open during it.
  for (float scale : {0.0f, 0.5f, 1.1f}) {  // a pause or a slowed opening holds time
    t->time.timeScale = scale;
    panel.BaslangicMesajiniAc();
    EXPECT_FALSE(panel.Acik) << scale;
    EXPECT_FALSE(panel.entity().get<Canvas>()->enabled) << scale;
  }
  t->time.timeScale = 1;
  panel.BaslangicMesajiniAc();
  EXPECT_TRUE(panel.Acik);
  EXPECT_TRUE(panel.entity().get<Canvas>()->enabled);
  EXPECT_EQ(t->time.timeScale, 0);
  EXPECT_FALSE(settings->interactable);
  EXPECT_TRUE(t->log.contains("Banner Gösterdim"));

  t->time.timeScale = 0.5f;  // closing is refused unless time stands at exactly 0
  panel.BaslangicMesajiniKapat();
  EXPECT_TRUE(panel.Acik);
  // The refused close left Acik set, so the same panel can still be closed once time is back at 0.
  t->time.timeScale = 0;
  panel.BaslangicMesajiniKapat();
  EXPECT_FALSE(panel.Acik);
  EXPECT_EQ(t->time.timeScale, 1);
}

TEST_F(MessagePanels, PanelWithoutAdsOrSettingsStillStopsAndRestartsTime) {
  // The panel looks its toggle up by entity name when it loads, so a rename before start() is
  // enough to leave SettingButton null.
  settings->entity().name = "Elsewhere";
  auto& panel = canvasPanel<OzelNotPaneli>(true, false);
  panel.Reklamlar = nullptr;
  panel.BolumNoteString = "Special";
  start();
  EXPECT_EQ(panel.SettingButton, nullptr);
  panel.BaslangicMesajiniAc();
  EXPECT_EQ(t->time.timeScale, 0);
  panel.BaslangicMesajiniKapat();
  EXPECT_EQ(t->time.timeScale, 1);
  // The facade still exists in the scene, but with Reklamlar null the panel must not reach it by
  // another way.
  EXPECT_FALSE(bannerHidden());
}

TEST_F(MessagePanels, SceneZeroBuildsItsOwnKey) {
  // Index 0 has to give a key that ends in 0 and not count as "no scene". The fixture's root and
  // settings belong to the scene adopted earlier, so the panel here gets its own entity.
  t->scenes.adopt(std::make_unique<Scene>(*t, "0-Menu", 0));
  Entity& e = t.entity("Panel");
  e.setActive(false);
  e.add<Canvas>();
  auto& panel = e.add<BolumMesajıKontrol>();
  // A delayed panel stays closed, which shows that the text is filled at load and not at opening.
  panel.GecikmeVar = true;
  panel.BolumBaslangicMesajıText = &t.entity("Message", &e).add<UiText>();
  // No frame is run after this: key and text have to be ready as soon as activation returns.
  e.setActive(true);
  EXPECT_EQ(panel.BolumBaslangicMesajıKodu, "BolumBaslangicMesajı0");
  EXPECT_EQ(panel.BolumBaslangicMesajıText->text, "Menu message");
}

class NotesPanel : public MessagePanels {
 protected:
  // Builds four parallel lists in which index i means the same note: its entry button, its panel,
  // its text and its OK caption. Call it before start(), because the texts are filled at load.
  NotlarKontrol& notes() {
    Entity& e = t.entity("Notes", root);
    auto& n = e.add<NotlarKontrol>();
    // The number is raised before each lookup, so 4 makes the three texts use keys 5, 6 and 7.
    n.OyunİciNotlarBaslangicSeriNo = 4;
    n.Reklamlar = ads;
    for (int i = 0; i < 3; ++i) {
      n.MesajButtons.push_back(&t.entity("Entry" + std::to_string(i), root).add<UiButton>());
      Entity& panel = t.entity("NotePanel" + std::to_string(i), root);
      // Notes are shown by activating their entity and not through a canvas, so each panel has to
      // start inactive.
      panel.setActive(false);
      n.NotlarObject.push_back(&panel);
      n.NotlarText.push_back(text("NoteText" + std::to_string(i)));
      n.OkeyTexts.push_back(text("NoteOk" + std::to_string(i)));
    }
    return n;
  }
};

TEST_F(NotesPanel, TextsFollowTheSerialNumberAndEntriesStartLocked) {
  auto& n = notes();
  start();
  EXPECT_EQ(n.NotlarText[0]->text, "Note five");
  EXPECT_EQ(n.NotlarText[1]->text, "Note six");
  EXPECT_EQ(n.NotlarText[2]->text, "Note seven");
  // The serial field is also the running counter: 4 plus three texts leaves 7, and the key field
  // keeps the last key built.
  EXPECT_EQ(n.OyunİciNotlarBaslangicSeriNo, 7);
  EXPECT_EQ(n.BolumBaslangicMesajıKodu, "OyunİciNotlar7");
  for (auto* ok : n.OkeyTexts) EXPECT_EQ(ok->text, "OK");
  for (auto* b : n.MesajButtons) EXPECT_FALSE(b->interactable);

  // The middle entry is used so that an index that is off by one in either direction would unlock
  // a checked neighbour.
  n.NotuAc(1);
  n.NotuAc(1);  // unlocking twice changes nothing more
  EXPECT_FALSE(n.MesajButtons[0]->interactable);
  EXPECT_TRUE(n.MesajButtons[1]->interactable);
  EXPECT_FALSE(n.MesajButtons[2]->interactable);
  EXPECT_EQ(t->time.timeScale, 1) << "unlocking opens nothing";
}

TEST_F(NotesPanel, OpensAndClosesOneNotePanel) {
  auto& n = notes();
  start();
  // Entry 2 was never unlocked. Opening by index does not depend on the button's state.
  n.BaslangicMesajiniAc(2);
  EXPECT_TRUE(n.NotlarObject[2]->activeSelf());
  EXPECT_FALSE(n.NotlarObject[0]->activeSelf());
  EXPECT_EQ(t->time.timeScale, 0);
  // Time is at 0 as well, so the rule that a panel opens only at scale 1 would also refuse this
  // call.
  n.BaslangicMesajiniAc(0);  // already open: refused
  EXPECT_FALSE(n.NotlarObject[0]->activeSelf());
  n.BaslangicMesajiniKapat(2);
  EXPECT_FALSE(n.NotlarObject[2]->activeSelf());
  EXPECT_EQ(t->time.timeScale, 1);
  EXPECT_TRUE(settings->interactable);
}

TEST_F(NotesPanel, CollectibleUnlocksItsNoteThroughTheRegistry) {
  auto& n = notes();
  auto& item = t.entity("Item", root).add<ToplanabilenNesnelerBabasız>();
  item.Notlar = &n;
  item.ArayuzNotVarMi = 1;
  // Picking the item up has to end in the same state as NotuAc(2): that one entry unlocked and the
  // others still locked.
  item.NotIndex = 2;
  start();
  item.GetItem();
  EXPECT_TRUE(n.MesajButtons[2]->interactable);
  EXPECT_FALSE(n.MesajButtons[0]->interactable);
  EXPECT_FALSE(t->log.contains("NotuAc"));
}

TEST_F(NotesPanel, BadIndicesAreWarningsAndNeverStopTime) {
  auto& n = notes();
  start();
  // Valid indices are 0 to 2, so -1 and 3 are the nearest bad values on each side and 40 is far
  // outside. Both calls must check the index before they touch a list or the time scale.
  for (int bad : {-1, 3, 40}) {
    n.BaslangicMesajiniAc(bad);
    n.NotuAc(bad);
  }
  EXPECT_FALSE(n.Acik);
  EXPECT_EQ(t->time.timeScale, 1);
  EXPECT_TRUE(t->log.contains("NotlarObject has no panel 3"));
  EXPECT_TRUE(t->log.contains("MesajButtons has no button -1"));
}

TEST_F(NotesPanel, LintReportsTheNoteKeysItWillShow) {
  auto& n = notes();
  // Lint runs without start(), so the serial number is still 4 and the fourth text slot is due key
  // 4 + 4 = 8. The slot is null, yet its key must be listed and the gap reported.
  n.NotlarText.push_back(nullptr);
  LintReport report;
  n.lint(report);
  std::vector<std::string> keys;
  for (const auto& k : report.keys) keys.push_back(k.key);
  EXPECT_NE(std::find(keys.begin(), keys.end(), "OyunİciNotlar8"), keys.end());
  EXPECT_NE(std::find(keys.begin(), keys.end(), "Ok_Note"), keys.end());
  // The unset text has to be an error; a mere warning would not satisfy this check.
  EXPECT_TRUE(std::any_of(report.problems.begin(), report.problems.end(), [](const auto& p) {
    return !p.warning && p.message.find("NotlarText") != std::string::npos;
  }));
}

}  // namespace
}  // namespace gloam
