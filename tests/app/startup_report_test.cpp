/*
 * Checks the two parts of the startup report: the memory figures read from a process status file,
 * and the text line for the first frame. Both work on made-up input, a written status file and a
 * chosen point in time, so the expected numbers are exact; one reading of the test's own process
 * covers the default source.
 */
#include "app/game/StartupReport.h"

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "app/game/ProcessMemory.h"
#include "support/TempFolder.h"

namespace tritile {
namespace {

TEST(ProcessMemoryTest, ReadsResidentAndPeakFromAStatusFile) {
  tests::TempFolder folder;
  const std::string status = folder.File("status");
  // The figures are kB divided by 1024: 61440 gives the peak of 60 and 40960 the resident 40.
  // VmPeak is there as a decoy, being virtual size. The temporary stream closes at the end of the
  // statement, so the text is on disk before it is read.
  std::ofstream(status) << "Name:\ttritile\nVmPeak:\t  140000 kB\nVmHWM:\t   61440 kB\nVmRSS:\t   40960 kB\nThreads:\t4\n";
  auto memory = ProcessMemory::Read(status);
  ASSERT_TRUE(memory);
  EXPECT_DOUBLE_EQ(memory->peakMb, 60.0);
  EXPECT_DOUBLE_EQ(memory->residentMb, 40.0);

  // Opening the stream again empties the file, so the earlier VmHWM line is gone.
  std::ofstream(status) << "Name:\ttritile\nVmRSS:\t   40960 kB\n";
  EXPECT_FALSE(ProcessMemory::Read(status)) << "no peak line";
  EXPECT_FALSE(ProcessMemory::Read(folder.File("missing")));
  auto self = ProcessMemory::Read();
  ASSERT_TRUE(self);
  EXPECT_GT(self->residentMb, 0.0);
  EXPECT_GE(self->peakMb, self->residentMb);
}

// The render bench finds the line by its start and reads the monotonic
// time after "(monotonic ".
TEST(StartupReportTest, TheLineSaysWhenInTheProgramAndOnTheMonotonicClock) {
  const auto presented = StartupReport::ProgramStart() + std::chrono::milliseconds(84);
  const std::string line = StartupReport::FirstFrameLine("software renderer (no GPU device)", presented);
  EXPECT_EQ(line.rfind("[Startup] first frame presented 84.0 ms after the program started (monotonic ", 0), 0u) << line;
  const auto at = line.find("(monotonic ");
  // 11 is the length of "(monotonic "; stod stops by itself at the "s" after the number.
  const double seconds = std::stod(line.substr(at + 11));
  EXPECT_NEAR(seconds, std::chrono::duration<double>(presented.time_since_epoch()).count(), 1e-5);
  EXPECT_NE(line.find("s), software renderer (no GPU device), resident "), std::string::npos) << line;
  EXPECT_NE(line.find(" MB, peak "), std::string::npos) << line;
}

}  // namespace
}  // namespace tritile
