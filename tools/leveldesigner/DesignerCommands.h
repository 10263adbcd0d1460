#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace leveldesigner {

// The designer's command line:
//   generate [DIR]           write levels.txt and tile_types.txt (default: data/)
//   check [DIR]              every rule; exit status 1 and the failures if any fails
//   stats [DIR]              the table's statistics beside their bounds
//   render N FILE.png [DIR]  a picture of level N's layout
//   sheet FIRST LAST FILE.png [DIR]  small pictures of a run of levels, six a row
class DesignerCommands {
 public:
  static constexpr const char* levelsFile = "levels.txt";
  static constexpr const char* tileTypesFile = "tile_types.txt";

  explicit DesignerCommands(std::string dataDir);
  DesignerCommands(std::string dataDir, std::ostream& out, std::ostream& err);

  int Run(const std::vector<std::string>& args);

 private:
  int Generate(const std::string& dir);
  int Check(const std::string& dir, bool statsOnly);
  int Render(int level, const std::string& file, const std::string& dir);
  int Sheet(int first, int last, const std::string& file, const std::string& dir);
  int Usage();

  std::string dataDir;
  std::ostream& out;
  std::ostream& err;
};

}  // namespace leveldesigner
