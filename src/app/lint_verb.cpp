// `gloam lint`: every scene of the build list (and every other scene file) parses and builds,
// every reference and asset resolves, every part's expectations of its scene hold, and every
// text key shown has a text in all ten languages.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <set>

#include "app/verbs.h"
#include "core/text_keys.h"
#include "host/content/content_error.h"
#include "host/content/content_setup.h"
#include "host/content/lint_report.h"
#include "host/content/scene_file.h"
#include "host/host.h"
#include "host/scene/scene.h"

namespace gloam {

namespace {

void checkTexts(Host& host, LintReport& report) {
  const auto& tables = host.texts.tables();
  for (std::string_view code : texts::LanguageCodes)
    if (!tables.count(code)) report.error("texts/" + std::string(code) + ".json", "missing language file");
  // Every key the code names or builds itself must exist, not only those scenes name.
  for (const std::string& key : texts::fixedTextKeys()) report.keys.push_back({"the game's code", key});
  auto en = tables.find("EN");
  if (en == tables.end()) return;
  for (const auto& [code, table] : tables) {
    for (const auto& [key, _] : en->second)
      if (!table.count(key)) report.error("texts/" + code + ".json", "no text for key " + key);
    for (const auto& [key, _] : table)
      if (!en->second.count(key)) report.error("texts/EN.json", "no text for key " + key + " (found in " + code + ")");
  }
  for (const auto& use : report.keys)
    for (std::string_view code : texts::LanguageCodes)
      if (tables.count(code) && !host.texts.has(code, use.key))
        report.error(use.where, "text key '" + use.key + "' has no " + std::string(code) + " text");
}

void lintScene(Host& host, const std::string& file, int index, const std::string& name, LintReport& report) {
  try {
    auto scene = buildSceneFile(host, file, index, name);
    report.setFile(file);
    for (Entity* e : scene->entities())
      for (auto& p : e->parts()) p->lint(report);
  } catch (const ContentError& e) {
    // The error names its own file and place; a template's or an asset's also says which scene.
    const std::string place = e.file + (e.where.empty() ? "" : ": " + e.where);
    std::string message = std::string(e.what()).substr(std::min(place.size() + 2, std::strlen(e.what())));
    if (e.file != file) message += " (loading " + file + ")";
    report.error(place, message);
  } catch (const std::exception& e) {
    report.error(file, e.what());
  }
}

}  // namespace

int runLint(const std::string& contentDir) {
  namespace fs = std::filesystem;
  Registry registry;
  try {
    registerEverything(registry);
  } catch (const std::exception& e) {
    std::cout << "error: " << e.what() << "\n";
    return 1;
  }
  HostOptions o;
  o.contentDir = contentDir;
  o.echoLog = false;
  Host host(registry, std::move(o));
  LintReport report;
  try {
    prepareContent(host);
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  std::set<std::string> seen;
  for (const auto& e : host.scenes.buildList()) {
    if (!fs::exists(contentDir + "/" + e.file))
      report.error("build.json", "scene file " + e.file + " does not exist");
    else
      lintScene(host, e.file, e.index, e.name, report);
    seen.insert(e.file);
  }
  if (fs::exists(contentDir + "/scenes"))
    for (const auto& f : fs::recursive_directory_iterator(contentDir + "/scenes")) {
      if (f.path().extension() != ".json") continue;
      const std::string rel = fs::relative(f.path(), contentDir).string();
      if (!seen.count(rel)) lintScene(host, rel, -1, f.path().stem().string(), report);
    }
  checkTexts(host, report);
  int errors = 0;
  for (const auto& p : report.problems) {
    std::cout << (p.warning ? "warning: " : "error: ") << p.where << ": " << p.message << "\n";
    if (!p.warning) ++errors;
  }
  std::cout << "lint: " << seen.size() << " scenes in the build list, " << errors << " error(s)\n";
  return errors ? 1 : 0;
}

}  // namespace gloam
