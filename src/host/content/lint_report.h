// LintReport: what parts find wrong with their scene, collected by `gloam lint`.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gloam {

class Part;

class LintReport {
 public:
  struct Problem {
    std::string where;  // "scenes/x.json: entity 'Door' / DoorScript"
    std::string message;
    bool warning = false;
  };
  struct KeyUse {
    std::string where;
    std::string key;
  };

  void setFile(std::string file) { file_ = std::move(file); }
  void error(const Part& part, std::string message);
  void warning(const Part& part, std::string message);
  void error(std::string where, std::string message) {
    problems.push_back({std::move(where), std::move(message), false});
  }
  // A text key the part shows; lint checks it exists in every language.
  void textKey(const Part& part, std::string_view key);

  std::vector<Problem> problems;
  std::vector<KeyUse> keys;

 private:
  std::string where(const Part& part) const;
  std::string file_;
};

}  // namespace gloam
