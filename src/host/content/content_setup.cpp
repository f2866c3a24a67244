/*
 * Fills the host from the content folder: the build list, the texts, and the ad and link settings,
 * skipping each source that is absent. SettingsReader is a thin view over one JSON object. A key
 * that is missing leaves its target untouched, while a wrong type or an unknown key throws
 * ContentError with the key's full name. Values therefore start from the defaults already in the
 * host, then settings.json, then the environment. The language is chosen last, from the values
 * that remain.
 */
#include "host/content/content_setup.h"

#include <algorithm>
#include <filesystem>
#include <initializer_list>

#include "host/content/content_error.h"
#include "host/content/scene_file.h"
#include "host/host.h"

namespace gloam {

namespace {

// Each setting has one type; anything else names the file and the key.
struct SettingsReader {
  // Both references are borrowed, so a reader must not outlive the JSON object or the file name it
  // was made with.
  const nlohmann::json& j;
  const std::string& file;
  // Put before the key in messages: with "ads." a bad loadDelay is reported as "ads.loadDelay".
  std::string prefix;
  // The type test is passed as a pointer to one of the JSON library's is_... members, so one
  // lookup serves all types. Null means the key is absent; a JSON null is present and fails the
  // test.
  const nlohmann::json* take(const char* key, bool (nlohmann::json::*is)() const noexcept, const char* expected) const {
    auto it = j.find(key);
    if (it == j.end()) return nullptr;
    if (!((*it).*is)())
      throw ContentError(file, prefix + key, std::string("expected ") + expected + ", found " + jsonKindOf(*it));
    return &*it;
  }
  // A misspelt setting would silently keep its default.
  void onlyKeys(std::initializer_list<std::string_view> known) const {
    for (auto& [key, _] : j.items())
      if (std::find(known.begin(), known.end(), key) == known.end())
        throw ContentError(file, prefix + key, "unknown setting");
  }
  void text(const char* key, std::string& out) const {
    if (auto* v = take(key, &nlohmann::json::is_string, "a text")) out = v->get<std::string>();
  }
  void flag(const char* key, bool& out) const {
    if (auto* v = take(key, &nlohmann::json::is_boolean, "true or false")) out = v->get<bool>();
  }
  void texts(const char* key, std::vector<std::string>& out) const {
    const nlohmann::json* v = take(key, &nlohmann::json::is_array, "a list of texts");
    if (!v) return;
    // Cleared only once a list is known to be there: an absent key keeps the old entries, an empty
    // list removes them.
    out.clear();
    for (std::size_t i = 0; i < v->size(); ++i) {
      if (!(*v)[i].is_string())
        throw ContentError(file, prefix + key + "[" + std::to_string(i) + "]",
                           "expected a text, found " + jsonKindOf((*v)[i]));
      out.push_back((*v)[i].get<std::string>());
    }
  }
  void seconds(const char* key, double& out) const {
    if (auto* v = take(key, &nlohmann::json::is_number, "a number of seconds")) out = v->get<double>();
  }
};

void readAdSettings(AdSettings& ads, const nlohmann::json& j, const std::string& file) {
  if (!j.is_object()) throw ContentError(file, "ads", "expected an object, found " + jsonKindOf(j));
  SettingsReader r{j, file, "ads."};
  // Checked before the fields are read, so an unknown key throws while the ad settings are still
  // unchanged.
  r.onlyKeys({"enabled", "loadDelay", "cardSeconds", "bannerId", "interstitialId", "videoAppId", "rewardedPlacement",
              "videoPlacement"});
  r.flag("enabled", ads.enabled);
  r.seconds("loadDelay", ads.loadDelay);
  r.seconds("cardSeconds", ads.cardSeconds);
  r.text("bannerId", ads.bannerId);
  r.text("interstitialId", ads.interstitialId);
  r.text("videoAppId", ads.videoAppId);
  r.text("rewardedPlacement", ads.rewardedPlacement);
  r.text("videoPlacement", ads.videoPlacement);
}

void readLinkSettings(LinkSettings& links, const nlohmann::json& j, const std::string& file) {
  if (!j.is_object()) throw ContentError(file, "links", "expected an object, found " + jsonKindOf(j));
  SettingsReader r{j, file, "links."};
  r.onlyKeys({"siblingGames", "socialPages", "promotedGame", "thisGame"});
  r.texts("siblingGames", links.siblingGames);
  r.texts("socialPages", links.socialPages);
  r.text("promotedGame", links.promotedGame);
  r.text("thisGame", links.thisGame);
}

}  // namespace

void prepareContent(Host& host) { prepareContent(host, TextCatalogue::deviceLanguage()); }

void prepareContent(Host& host, const std::string& deviceLanguage) {
  namespace fs = std::filesystem;
  const std::string dir = host.assets.contentDir();
  if (fs::exists(dir + "/build.json")) host.scenes.loadBuildList(dir);
  if (fs::exists(dir + "/texts")) host.texts.loadDirectory(dir + "/texts");

  // These two apply when settings.json is absent or leaves the keys out.
  std::string defaultLanguage = "EN";
  bool followDevice = true;
  const std::string settingsFile = "settings.json";
  if (fs::exists(dir + "/" + settingsFile)) {
    const nlohmann::json s = readJsonFile(dir + "/" + settingsFile, settingsFile);
    if (!s.is_object()) throw ContentError(settingsFile, "", "expected an object of settings");
    // The contains() test must come first, because operator[] on a const JSON object requires the
    // key to exist.
    if (s.contains("ads")) readAdSettings(host.ads.settings, s["ads"], settingsFile);
    if (s.contains("links")) readLinkSettings(host.device.links, s["links"], settingsFile);
    SettingsReader r{s, settingsFile, ""};
    r.onlyKeys({"defaultLanguage", "followDeviceLanguage", "ads", "links"});
    r.text("defaultLanguage", defaultLanguage);
    r.flag("followDeviceLanguage", followDevice);
  }
  // Placed after the settings file so that it wins over "enabled". Only the exact value "off"
  // counts, and it can only switch ads off.
  if (const char* ads = std::getenv("GLOAM_ADS"); ads && std::string(ads) == "off") host.ads.settings.enabled = false;
  host.texts.chooseAtStart(defaultLanguage, followDevice, deviceLanguage);
}

}  // namespace gloam
