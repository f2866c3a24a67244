// The paper note. Every pass that draws it starts its 6-second re-arm wait again, so the
// note can be opened again only 6 seconds after the pass in which it was closed.
#include "story/notes/note_open.h"

#include "host/audio/audio.h"
#include "host/content/lint_report.h"
#include "host/host.h"
#include "host/render/render_parts.h"
#include "kit/own_parts.h"

namespace gloam {

// Draws a note's texture over the screen with a return button, and holds off the next opening for
// a while after it closes. ChangeOpenStatus sets open if OpenAble allows it; from then on each
// onGui pass clears OpenAble, restarts the Gecikme sequence and draws, until the button is
// pressed. onStart has to run first, as it supplies the texture, the sound source and the button's
// caption and style.
void NoteOpen::describe(FieldVisitor& v) {
  v.field("open", open);
  v.field("FirstOpen", FirstOpen);
  v.field("OpenAble", OpenAble);
  v.field("aTexture", aTexture);
  v.field("EskiYer", EskiYer);
  v.field("audio", audio);
  if (v.beginObject("guiStyle")) {
    v.field("fontSize", guiStyle.fontSize);
    v.field("font", guiStyle.font);
    v.field("textColor", guiStyle.textColor);
    v.field("wordWrap", guiStyle.wordWrap);
    v.endObject();
  }
  v.field("BackButtonHeaader", BackButtonHeaader);
}

void NoteOpen::onStart() {
  auto* renderer = entity().get<MeshRenderer>();
  // Only the first material is looked at. A missing renderer or an empty list gives null, which is
  // logged but does not keep the note from opening.
  aTexture = renderer && !renderer->materials.empty() ? renderer->materials.front().texture : nullptr;
  if (!aTexture) host().log.warn(ownerName(*this) + ": its renderer has no texture; the note shows no image");
  // A width of 1920 gives 96. It is set once, whereas the layouts are worked out again in each
  // pass.
  guiStyle.fontSize = host().screenWidth / 20;
  guiStyle.textColor = {0, 0, 0, 1};
  guiStyle.alignment = TextAnchor::MiddleCenter;
  audio = entity().get<AudioSource>();
  BackButtonHeaader = host().texts.lookUp("RetunButton_Header");
}

void NoteOpen::ChangeOpenStatus() {
  if (open || !OpenAble) return;
  playPaper();
  open = true;
}

NoteOpen::Layout NoteOpen::firstLayout(int w, int h) {
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  // The image is centred across the screen, as its shift of w / 5.6 is half its width of w / 2.8.
  // At 1120 by 480 it starts at 360, 40 and measures 400 by 400.
  return {{static_cast<float>(w / 2) + fw / -5.6f, static_cast<float>(h / 2) + fh / -2.4f, fw / 2.8f, fh / 1.2f},
          {static_cast<float>(w / 2 - w / 12), static_cast<float>(h - h / 5), static_cast<float>(w / 6),
           static_cast<float>(h / 8)}};
}

NoteOpen::Layout NoteOpen::laterLayout(int w, int h) {
  const float fh = static_cast<float>(h);
  // A larger image: at 1120 by 440 it starts at 280, 20 and measures 560 by 400.
  return {
      {static_cast<float>(w / 2 - w / 4), static_cast<float>(h / 2) + fh / -2.2f, static_cast<float>(w / 2), fh / 1.1f},
      {static_cast<float>(w / 2 - w / 16), static_cast<float>(h - h / 5), static_cast<float>(w / 10),
       static_cast<float>(h / 8)}};
}

void NoteOpen::onGui(Gui& gui) {
  if (!open) return;
  const bool first = FirstOpen;
  const Layout l =
      first ? firstLayout(gui.screenWidth(), gui.screenHeight()) : laterLayout(gui.screenWidth(), gui.screenHeight());
  OpenAble = false;
  restartGecikme();
  // Over everything else the GUI pass draws: subtitles and the hand go under the open note.
  gui.depth = -1;
  gui.texture(l.image, aTexture, ScaleMode::StretchToFill, true);
  if (!gui.button(l.button, BackButtonHeaader, guiStyle)) return;
  playPaper();
  open = false;
  if (first)
    FirstOpen = false;
  else
    restartGecikme();
}

// One re-arm wait at a time: a new pass replaces the running one, so the 6 seconds count
// from the last pass that drew the note, however long it was open.
void NoteOpen::restartGecikme() {
  // A handle of 0 means that no wait is running. Without the stop, an older wait could set
  // OpenAble while the note is still being drawn.
  if (gecikme_) stopSequence(gecikme_);
  gecikme_ = startSequence(Gecikme());
}

Sequence NoteOpen::Gecikme() {
  co_await wait(6);
  OpenAble = true;
  // Cleared at the end so that restartGecikme does not try to stop a sequence that has already
  // finished.
  gecikme_ = 0;
}

void NoteOpen::playPaper() {
  if (audio)
    audio->play();
  else
    host().log.warn(ownerName(*this) + " has no audio source; the paper sound is skipped");
}

void NoteOpen::lint(LintReport& report) const {
  auto* renderer = entity().get<MeshRenderer>();
  if (!renderer || renderer->materials.empty() || !renderer->materials.front().texture)
    report.error(*this, "its entity's renderer has no texture: the note shows no image");
  if (!entity().get<AudioSource>()) report.warning(*this, "no audio source on its entity: the paper makes no sound");
  // An authored false stays false: only Gecikme sets the flag, and it is started only by a pass
  // that draws an open note.
  if (!OpenAble) report.warning(*this, "OpenAble is false: no tap can ever open the note");
  report.textKey(*this, "RetunButton_Header");
}

}  // namespace gloam
