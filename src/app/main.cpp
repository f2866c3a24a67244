// gloam: play, run, lint, behaviours.
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/verbs.h"

// Options are bound to fields of play and run or to locals, and CLI11 writes them while it parses,
// so these objects must be declared before the parse and outlive it. Then the chosen verb runs
// with its filled options, and its return value becomes the exit code.
int main(int argc, char** argv) {
  CLI::App app{"gloam: a first-person horror adventure and the engine it runs in"};
  // Exactly one verb must be given, which is why the last return in the try block can stand for
  // behaviours without a test.
  app.require_subcommand(1);

  gloam::PlayOptions play;
  auto* playCmd = app.add_subcommand("play", "the game in a window, main menu first");
  playCmd->add_option("--scene", play.scene, "build index or name of the first scene");
  // Each of these overrides desktop.json beside the store for this run.
  auto& desktop = play.desktop;
  playCmd->add_option("--window", desktop.window, "window size, WxH");
  // These callbacks run only when their flag is given, so an unused pair leaves its optional empty
  // and the value from desktop.json stands. A plain bool could not tell --windowed from no flag at
  // all.
  playCmd->add_flag_callback(
      "--fullscreen", [&desktop] { desktop.fullscreen = true; }, "start in full screen");
  playCmd->add_flag_callback(
      "--windowed", [&desktop] { desktop.fullscreen = false; }, "start in a window");
  playCmd->add_flag_callback(
      "--vsync", [&desktop] { desktop.vsync = true; }, "wait for the display's refresh");
  playCmd->add_flag_callback(
      "--no-vsync", [&desktop] { desktop.vsync = false; }, "do not wait for the display");
  playCmd->add_flag_callback(
      "--invert-mouse", [&desktop] { desktop.invertMouse = true; }, "mouse up looks down");
  playCmd->add_flag_callback(
      "--no-invert-mouse", [&desktop] { desktop.invertMouse = false; }, "mouse up looks up");
  // The range check turns down a value such as 1.5 during the parse, so a bad volume ends the run
  // before a window opens.
  playCmd
      ->add_option_function<float>(
          "--volume", [&desktop](float v) { desktop.volume = v; }, "output volume, 0 to 1")
      ->check(CLI::Range(0.0f, 1.0f));
  playCmd->add_option("--content", play.contentDir, "content folder");
  playCmd->add_option("--store", play.storePath, "progress store file");
  playCmd->add_option("--frames", play.frames, "quit after this many frames (0: run until closed)");

  gloam::RunOptions run;
  auto* runCmd = app.add_subcommand("run", "headless, deterministic playtest with expectations");
  runCmd->add_option("scene", run.scene, "scene file, build index or name (else the script's 'scene' line)");
  runCmd->add_option("--script", run.script, "playtest script");
  runCmd->add_flag("--verbs", run.listVerbs, "print every line a playtest may hold (Markdown) and stop");
  runCmd->add_flag("--check", run.checkOnly, "read the script and stop: exit 0 when well formed, 2 when not");
  runCmd->add_option("--dt", run.dt, "real seconds per frame (default 1/60, at most 1/3)");
  runCmd->add_option("--seed", run.seed, "seed of the engine's random source");
  runCmd->add_option("--device-language", run.deviceLanguage, "the device language the game sees, e.g. TR");
  auto* staged =
      runCmd->add_option("--staged-loads", run.stagedLoads,
                         "background loads report progress rising per frame (by 0.1, or --staged-loads=STEP)");
  // Zero or one value: a bare --staged-loads is accepted and leaves the string empty.
  staged->expected(0, 1);
  runCmd->add_option("--dumps", run.dumpsDir, "folder for the script's 'dump NAME' files");
  runCmd->add_option("--screen", run.screen, "screen size, WxH");
  runCmd->add_option("--store", run.storePath, "progress store file (default: in memory)");
  runCmd->add_option("--dump", run.dumpPath, "write the final state as JSON");
  runCmd->add_option("--shots", run.shotsDir, "folder for screenshots");
  runCmd->add_option("--content", run.contentDir, "content folder");
  runCmd->add_flag("--test-behaviours", run.testBehaviours, "register the runner's test-only behaviours");
  runCmd->add_flag("--verbose", run.verbose, "echo the log");

  std::string lintDir;
  auto* lintCmd = app.add_subcommand("lint", "validate all content");
  lintCmd->add_option("content", lintDir, "content folder");

  bool withFields = false;
  auto* behavioursCmd = app.add_subcommand("behaviours", "list every registered behaviour type");
  behavioursCmd->add_flag("--fields", withFields, "every part and behaviour with its fields and defaults, as markdown");

  // On a parse error or --help the macro returns from main itself, so no verb starts with
  // half-read options.
  CLI11_PARSE(app, argc, argv);
  try {
    if (*playCmd) return gloam::runPlay(play);
    if (*runCmd) {
      // count() tells a bare option from an absent one, since the string can be empty in both
      // cases. Bare --staged-loads becomes a step of 0.1, and --staged-loads=0.25 keeps its own.
      if (staged->count() && run.stagedLoads.empty()) run.stagedLoads = "0.1";
      return gloam::runPlaytest(run);
    }
    if (*lintCmd) return gloam::runLint(lintDir.empty() ? gloam::defaultContentDir() : lintDir);
    return gloam::listBehaviours(withFields);
  } catch (const std::exception& e) {
    // The verbs report content errors themselves; this is what escaped them (a part type
    // registered twice, say), said once rather than as an abort.
    std::cerr << "gloam: " << e.what() << "\n";
    return 2;
  }
}
