// Registration list of the story subsystem: every behaviour type and its UI operations.
#include "host/behaviour/registry.h"
#include "kit/registration.h"
#include "story/depiction/depiction_scenes.h"
#include "story/narration/basement_narration.h"
#include "story/narration/opening_shot.h"
#include "story/narration/timed_narration.h"
#include "story/notes/message_panels.h"
#include "story/notes/note_helpers.h"
#include "story/notes/note_open.h"
#include "story/scripted/spawners.h"
#include "story/scripted/thrown_objects.h"
#include "story/scripted/timers.h"
#include "story/scripted/trigger_switches.h"
#include "story/subtitles/counted_subtitle.h"
#include "story/subtitles/subtitle_triggers.h"

namespace gloam {

// Adds the story behaviour types to the registry under the tag "story" and binds some of their
// methods as named operations. The type comes first and its operations follow, so a new type needs
// its add line above its operation lines. An operation pairs a string with a member pointer, and
// renaming the C++ method leaves the string as it was. Types without operations are driven by
// their own callbacks, such as onFrame or onBodyEntered, or by other behaviours.
void registerStory(Registry& r) {
  // Subtitles.
  r.add<AltyaziTrigger>("story");
  r.add<AnahtarBulunmaAltyaziTetik>("story");
  r.add<GenelAltyaziTetik>("story");
  r.add<GecikmeliAltyazi>("story");
  r.add<DelayliAltyaziTetik>("story");
  r.add<AdetliAltyaziTetik>("story");
  r.operation<AdetliAltyaziTetik>("AdetArttır", &AdetliAltyaziTetik::AdetArttır);
  r.operation<AdetliAltyaziTetik>("OutlineOnOff", &AdetliAltyaziTetik::OutlineOnOff);
  r.operation<AdetliAltyaziTetik>("AltyaziKapatVoid", &AdetliAltyaziTetik::AltyaziKapatVoid);

  // Notes and message panels.
  r.add<NoteOpen>("story");
  // This operation only opens: it does nothing while the note is open or OpenAble is false.
  // Closing has no operation here, because the return button is drawn and handled in
  // NoteOpen::onGui.
  r.operation<NoteOpen>("ChangeOpenStatus", &NoteOpen::ChangeOpenStatus);
  r.add<NotlarKontrol>("story");
  // The open and close names below are bound on three panel classes. Each binding names its own
  // class, so the equal strings refer to different methods and a change to one panel leaves the
  // others bound as before.
  r.operation<NotlarKontrol>("BaslangicMesajiniAc", &NotlarKontrol::BaslangicMesajiniAc);
  r.operation<NotlarKontrol>("BaslangicMesajiniKapat", &NotlarKontrol::BaslangicMesajiniKapat);
  r.operation<NotlarKontrol>("NotuAc", &NotlarKontrol::NotuAc);
  r.add<BolumMesajıKontrol>("story");
  r.operation<BolumMesajıKontrol>("BaslangicMesajiniAc", &BolumMesajıKontrol::BaslangicMesajiniAc);
  r.operation<BolumMesajıKontrol>("BaslangicMesajiniKapat", &BolumMesajıKontrol::BaslangicMesajiniKapat);
  r.add<OzelNotPaneli>("story");
  r.operation<OzelNotPaneli>("BaslangicMesajiniAc", &OzelNotPaneli::BaslangicMesajiniAc);
  r.operation<OzelNotPaneli>("BaslangicMesajiniKapat", &OzelNotPaneli::BaslangicMesajiniKapat);
  r.add<Duvaryazilari>("story");
  r.add<ZeminKat>("story");
  r.add<ZamanliAnimDurdurma>("story");
  r.add<DeleteNote>("story");
  r.add<Deneme>("story");

  // Chapter narration.
  r.add<Altyazilar>("story");
  // AltyazilariSec is likewise bound once for each of four narration classes; a further narration
  // class with that method needs a binding of its own.
  r.operation<Altyazilar>("AltyazilariSec", &Altyazilar::AltyazilariSec);
  r.add<AltyazilarOrman>("story");
  r.operation<AltyazilarOrman>("AltyazilariSec", &AltyazilarOrman::AltyazilariSec);
  r.add<AltyazilarZemin>("story");
  r.operation<AltyazilarZemin>("AltyazilariSec", &AltyazilarZemin::AltyazilariSec);
  r.operation<AltyazilarZemin>("IlkNotuAc", &AltyazilarZemin::IlkNotuAc);
  r.operation<AltyazilarZemin>("BilgisayarNotuAc", &AltyazilarZemin::BilgisayarNotuAc);
  r.add<AltyazilarZeminTetik1>("story");
  r.add<AltyazilarBodrum>("story");
  r.operation<AltyazilarBodrum>("AltyazilariSec", &AltyazilarBodrum::AltyazilariSec);
  r.add<AltyazilarBodrumTetikleri>("story");
  r.add<AnimCamController>("story");

  // Scripted scene triggers. The 3D text that ZeminKat fills is the host's Text3D part.
  r.add<Trigger>("story");
  r.add<AnimasyonSinirsizTetik>("story");
  r.add<AnimasyonTrigger>("story");
  r.add<AnimOnOffTrigger>("story");
  r.add<ObjeOnOff>("story");
  r.add<CameraChangeTrigger>("story");
  r.add<ArabaSilTrigger>("story");
  r.add<ArkanaBakTuzakScript>("story");
  r.add<ArkanaBakTuzakScript2>("story");
  r.add<SesTrigger>("story");
  r.add<BelliAralıklarlaSes>("story");
  r.add<EllerSonradanGelsin>("story");
  r.add<ObjeDelete>("story");
  r.add<ZamanAyarlamaScript>("story");
  r.add<OrmanBaslangic>("story");
  r.add<AddForceObje>("story");
  // Works together with AddForceObje: its Objeler list holds pointers to those behaviours, and the
  // throw happens by enabling them.
  r.add<AddForceTetik>("story");
  r.add<AnimasyonLoop>("story");
  // AnimasyonLoop also calls Spawn itself, at the start and at each restart. A call through this
  // operation makes the new copy the one that the next restart replaces.
  r.operation<AnimasyonLoop>("Spawn", &AnimasyonLoop::Spawn);
  r.add<RandomSpawn>("story");
  // RandomSpawn::onStart runs the same method after clearing its lists; the operation goes
  // straight to the draw and works on the lists as they stand.
  r.operation<RandomSpawn>("GenerateRandomList", &RandomSpawn::GenerateRandomList);

  // Depiction and computer scenes.
  r.add<TasvirScript>("story");
  r.operation<TasvirScript>("SetLanguage", &TasvirScript::SetLanguage);
  r.operation<TasvirScript>("ReplayScene", &TasvirScript::ReplayScene);
  r.operation<TasvirScript>("OpenMainMenu", &TasvirScript::OpenMainMenu);
  r.add<BilgisayarTetikler>("story");
}

}  // namespace gloam
