/*
 * Fills the host's scene list, texts and ad settings from the content folder, then picks the start
 * language. Each source is optional, and what settings.json leaves out keeps its default. The
 * language is chosen last because it depends on the settings just read.
 */
#include "host/content/content_setup.h"

#include <filesystem>

#include "host/content/content_error.h"
#include "host/content/scene_file.h"
#include "host/host.h"

namespace gloam {

namespace {

void readAdSettings(AdSettings& ads, const nlohmann::json& j, const std::string& file) {
  // A missing key keeps the present value; a value of another type is reported under its own key,
  // such as ads.bannerId.
  auto text = [&](const char* key, std::string& out) {
    if (!j.contains(key)) return;
    if (!j[key].is_string()) throw ContentError(file, std::string("ads.") + key, "expected a text");
    out = j[key].get<std::string>();
  };
  if (j.contains("enabled")) ads.enabled = j["enabled"].get<bool>();
  if (j.contains("loadDelay")) ads.loadDelay = j["loadDelay"].get<double>();
  if (j.contains("cardSeconds")) ads.cardSeconds = j["cardSeconds"].get<double>();
  text("bannerId", ads.bannerId);
  text("interstitialId", ads.interstitialId);
  text("videoAppId", ads.videoAppId);
  text("rewardedPlacement", ads.rewardedPlacement);
  text("videoPlacement", ads.videoPlacement);
}

}  // namespace

void prepareContent(Host& host) { prepareContent(host, TextCatalogue::deviceLanguage()); }

void prepareContent(Host& host, const std::string& deviceLanguage) {
  namespace fs = std::filesystem;
  const std::string dir = host.assets.contentDir();
  if (fs::exists(dir + "/build.json")) host.scenes.loadBuildList(dir);
  if (fs::exists(dir + "/texts")) host.texts.loadDirectory(dir + "/texts");

  std::string defaultLanguage = "EN";
  bool followDevice = true;
  const std::string settingsFile = "settings.json";
  if (fs::exists(dir + "/" + settingsFile)) {
    const nlohmann::json s = readJsonFile(dir + "/" + settingsFile, settingsFile);
    try {
      if (s.contains("ads")) readAdSettings(host.ads.settings, s["ads"], settingsFile);
      defaultLanguage = s.value("defaultLanguage", defaultLanguage);
      followDevice = s.value("followDeviceLanguage", followDevice);
    } catch (const nlohmann::json::exception& e) {
      // The get and value calls above throw the JSON library's own error on a wrong type, so it is
      // turned into one that names the file.
      throw ContentError(settingsFile, "", e.what());
    }
  }
  // Read after the settings so that it overrides an enabled flag set there.
  if (const char* ads = std::getenv("GLOAM_ADS"); ads && std::string(ads) == "off") host.ads.settings.enabled = false;
  host.texts.chooseAtStart(defaultLanguage, followDevice, deviceLanguage);
}

}  // namespace gloam
