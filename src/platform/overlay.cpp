// The developer overlay's windows.
#include "platform/overlay.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <cstdio>
#include <string>
#include <variant>

#include "host/host.h"
#include "host/scene/scene.h"
#include "platform/field_editor.h"
#include "platform/renderer.h"

namespace gloam {

// Draws the developer windows with Dear ImGui over the running game and edits the host's live
// state in place. The constructor sets up the ImGui context and its SDL and OpenGL backends; after
// that, takes() feeds it input and draw() runs a whole ImGui frame from NewFrame to Render. The
// views are free functions that read Host afresh each time, so the selected id is the one value
// this struct carries from frame to frame. A click in the tree writes it, and the inspector reads
// it later in the same draw.
struct DevOverlay::State {
  // Kept as an id, not a pointer, and looked up again on each draw; inspector() shows a hint when
  // the lookup gives null.
  unsigned selected = 0;  // entity id
};

// The ImGui context comes first because the style, the fonts and both backends store their data in
// it.
DevOverlay::DevOverlay(SDL_Window* window, void* glContext) : state_(std::make_unique<State>()) {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGui::GetIO().IniFilename = nullptr;  // nothing written beside the game
  ImGui::StyleColorsDark();
  // Entity names and texts hold Turkish and Cyrillic letters; the built-in font has neither.
  static const ImWchar ranges[] = {0x0020, 0x024F, 0x0400, 0x04FF, 0x2000, 0x206F, 0};
  const char* font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  // Opened just to learn whether the font can be read. If not, no font is added and ImGui falls
  // back to its built-in one.
  if (FILE* f = std::fopen(font, "rb")) {
    std::fclose(f);
    // ImGui keeps the pointer to the ranges until it builds the atlas, after this constructor has
    // returned, so the array has to be static.
    ImGui::GetIO().Fonts->AddFontFromFileTTF(font, 15.0f, nullptr, ranges);
  }
  ImGui_ImplSDL2_InitForOpenGL(window, glContext);
  ImGui_ImplOpenGL3_Init("#version 330 core");
}

// Reverse of the set-up order: the backends need the ImGui context while they shut down, and the
// OpenGL one deletes GL objects, so the GL context must still be current.
DevOverlay::~DevOverlay() {
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
}

bool DevOverlay::takes(const SDL_Event& e) {
  if (!open) return false;
  // ImGui gets the event even when the game will get it too; the capture flags below then decide
  // who owns mouse and keyboard input.
  ImGui_ImplSDL2_ProcessEvent(&e);
  const ImGuiIO& io = ImGui::GetIO();
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
      return io.WantCaptureMouse;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
      return io.WantCaptureKeyboard;
    default:
      return false;
  }
}

namespace {

// Draws one row and, if it is open, recurses into the children. The labels are the same in each
// row, so the pushed entity id is what tells ImGui the rows apart.
void entityNode(Entity& e, unsigned& selected) {
  ImGui::PushID(static_cast<int>(e.id()));
  bool active = e.activeSelf();
  if (ImGui::Checkbox("##active", &active)) e.setActive(active);
  ImGui::SameLine();
  ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
  if (e.children().empty()) flags |= ImGuiTreeNodeFlags_Leaf;
  if (selected == e.id()) flags |= ImGuiTreeNodeFlags_Selected;
  // Greys out an entity that is off itself or under an inactive parent. The checkbox has already
  // been applied, so the push here and the pop below see the same state and stay paired.
  if (!e.activeInHierarchy()) ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyle().Colors[ImGuiCol_TextDisabled]);
  bool openNode = ImGui::TreeNodeEx("node", flags, "%s", e.name.c_str());
  if (!e.activeInHierarchy()) ImGui::PopStyleColor();
  // Asks about the tree node, the last item submitted. A click on its arrow opens or closes the
  // row without selecting it.
  if (ImGui::IsItemClicked() && !ImGui::IsItemToggledOpen()) selected = e.id();
  if (openNode) {
    for (Entity* c : e.children()) entityNode(*c, selected);
    ImGui::TreePop();
  }
  ImGui::PopID();
}

void inspector(Host& host, unsigned selected) {
  Entity* e = host.scene().byId(selected);
  if (!e) {
    ImGui::TextDisabled("select an entity");
    return;
  }
  ImGui::Text("%s  (tag '%s', id %u)", e->name.c_str(), e->tag.c_str(), e->id());
  // Writes three consecutive floats starting at x, straight into the entity. Rotation goes through
  // a copy instead, as it must be set through setLocalEuler.
  ImGui::DragFloat3("position", &e->localPosition.x, 0.01f);
  Vec3 euler = e->localEuler();
  if (ImGui::DragFloat3("rotation", &euler.x, 0.5f)) e->setLocalEuler(euler);
  ImGui::DragFloat3("scale", &e->localScale.x, 0.01f);
  FieldEditor editor;
  for (auto& part : e->parts()) {
    // The part's address keeps two parts of the same type apart, since their headers have the same
    // label.
    ImGui::PushID(part.get());
    if (ImGui::CollapsingHeader(std::string(part->typeName()).c_str(), ImGuiTreeNodeFlags_DefaultOpen))
      part->describe(editor);
    ImGui::PopID();
  }
}

void storeView(Host& host) {
  if (!host.store) return;
  for (const auto& [key, value] : host.store->all()) {
    // Strings are quoted so that the text "5" can be told from the number 5.
    std::string shown = std::visit(
        [](const auto& v) {
          if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
            return "\"" + v + "\"";
          else
            return std::to_string(v);
        },
        value);
    ImGui::Text("%s = %s", key.c_str(), shown.c_str());
  }
}

void logView(Host& host) {
  const auto& lines = host.log.recent();
  // Shows the last 300 lines: with 1000 lines it starts at 700. The size test keeps the unsigned
  // subtraction from wrapping on a short log.
  std::size_t from = lines.size() > 300 ? lines.size() - 300 : 0;
  for (std::size_t i = from; i < lines.size(); ++i) {
    const LogLine& l = lines[i];
    ImVec4 colour = l.level == LogLevel::Error     ? ImVec4(1, 0.4f, 0.4f, 1)
                    : l.level == LogLevel::Warning ? ImVec4(1, 0.85f, 0.4f, 1)
                                                   : ImVec4(0.85f, 0.85f, 0.85f, 1);
    ImGui::TextColored(colour, "%s", l.text.c_str());
  }
  // Follows new lines only while the view is already at the bottom, so scrolling up to read holds
  // its place.
  if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1.0f);
}

void settingsView(Host& host, const RenderStats& stats) {
  ImGui::Text("scene %d '%s'  frame %.1f ms", host.scenes.currentIndex(), host.scenes.currentName().c_str(),
              host.time.unscaledFrameTime * 1000.0f);
  ImGui::DragFloat("time scale", &host.time.timeScale, 0.01f, 0.0f, 10.0f);
  int level = host.quality.level;
  if (ImGui::SliderInt("quality", &level, 0, Quality::kLevels - 1)) host.quality.set(level);
  float master = host.audio.masterVolume();
  if (ImGui::SliderFloat("master volume", &master, 0, 1)) host.audio.setMasterVolume(master);
  ImGui::Text("meshes %d (culled %d), lights %d, shadow %s, blur passes %d, 2D draws %d", stats.meshesDrawn,
              stats.meshesCulled, stats.lights, stats.shadowMap ? "on" : "off", stats.blurPasses, stats.drawCalls2d);
}

}  // namespace

void DevOverlay::draw(Host& host, const RenderStats& stats) {
  if (!open) return;
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  // No ini file is loaded, so this placement applies once per run; later moves by the user are
  // kept until exit.
  ImGui::SetNextWindowPos({10, 10}, ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize({420, 600}, ImGuiCond_FirstUseEver);
  if (ImGui::Begin("Entities")) {
    settingsView(host, stats);
    ImGui::Separator();
    // Starts from the roots alone; entityNode() reaches the rest through their parents.
    for (Entity* e : host.scene().entities())
      if (!e->parent()) entityNode(*e, state_->selected);
  }
  // End() is called even when Begin() returns false for a collapsed window, as ImGui requires.
  ImGui::End();
  ImGui::SetNextWindowPos({440, 10}, ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize({420, 600}, ImGuiCond_FirstUseEver);
  if (ImGui::Begin("Inspector")) inspector(host, state_->selected);
  ImGui::End();
  ImGui::SetNextWindowPos({870, 10}, ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize({400, 600}, ImGuiCond_FirstUseEver);
  if (ImGui::Begin("Store, log, ads")) {
    if (ImGui::CollapsingHeader("Progress store", ImGuiTreeNodeFlags_DefaultOpen)) storeView(host);
    if (ImGui::CollapsingHeader("Ad calls", ImGuiTreeNodeFlags_DefaultOpen))
      for (const AdCall& c : host.ads.calls()) ImGui::Text("%8.2f  %s", c.time, c.what.c_str());
    if (ImGui::CollapsingHeader("Log", ImGuiTreeNodeFlags_DefaultOpen)) {
      // Gives the log a scroll area of its own, which is what the scroll calls in logView() act
      // on.
      ImGui::BeginChild("log", {0, 250}, true);
      logView(host);
      ImGui::EndChild();
    }
  }
  ImGui::End();
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace gloam
