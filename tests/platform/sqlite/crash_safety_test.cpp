// A writer process is killed at random moments, again and again, while it
// commits frame after frame; after every kill the save must open cleanly and
// hold exactly one whole committed frame, never a mix of two.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "platform/sqlite/SaveFileHelpers.h"
#include "platform/sqlite/SqliteStore.h"
#include "support/TempFolder.h"

namespace {

using tritile::platform::SqliteStore;

constexpr int kSlotKeys = 24;
constexpr int kKills = 40;

std::string SlotKey(int slot) {
  return fmt::format("slot{}", slot);
}
std::int32_t SlotValue(int frame, int slot) {
  return frame * 31 + slot;
}
// Long and of changing length, so frames span several pages of the log.
std::string FrameText(int frame) {
  return fmt::format("frame {} {}", frame, std::string(static_cast<std::size_t>(frame % 700), 'x'));
}

// Runs in the child: continues from the saved frame and never returns.
[[noreturn]] void WriteFramesForever(const std::filesystem::path& file,
                                     std::atomic<int>* lastCommitted) {
  auto opened = SqliteStore::Open(file);
  if (opened.message) _exit(2);
  SqliteStore& store = *opened.store;
  int frame = store.FindInt("frame").value_or(0);
  for (;;) {
    ++frame;
    store.SetInt("frame", frame);
    for (int slot = 0; slot < kSlotKeys; ++slot)
      store.SetInt(SlotKey(slot), SlotValue(frame, slot));
    store.SetString("text", FrameText(frame));
    store.Commit();
    if (store.CommitFailure()) _exit(3);
    lastCommitted->store(frame);
  }
}

TEST(CrashSafetyTest, EveryKillLeavesAnIntactSaveWithOneWholeCommittedFrame) {
  tests::TempFolder directory;
  const auto file = directory.path() / "save.db";
  void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE,
                      MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(shared, MAP_FAILED);
  auto* lastCommitted = new (shared) std::atomic<int>(0);

  const unsigned seed = std::random_device{}();
  SCOPED_TRACE(fmt::format("seed {}", seed));
  std::mt19937 random(seed);
  // Mostly mid-run kills, some right after start to hit opening and the
  // creation of the file.
  std::uniform_int_distribution<int> delayUs(0, 60000);

  int previousFrame = 0;
  for (int attempt = 0; attempt < kKills; ++attempt) {
    SCOPED_TRACE(fmt::format("kill {}", attempt));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) WriteFramesForever(file, lastCommitted);

    const int delay = attempt % 5 == 0 ? delayUs(random) / 30 : delayUs(random);
    std::this_thread::sleep_for(std::chrono::microseconds(delay));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with " << WEXITSTATUS(status);

    ASSERT_EQ(tests::RawDatabase(file).QueryText("PRAGMA integrity_check"), "ok");
    auto opened = SqliteStore::Open(file);
    ASSERT_FALSE(opened.message) << *opened.message;
    const SqliteStore& store = *opened.store;
    const int frame = store.FindInt("frame").value_or(0);
    const int committed = lastCommitted->load();

    // Every commit that returned before the kill is there; at most one more
    // finished without the writer getting to report it.
    ASSERT_GE(frame, committed);
    ASSERT_LE(frame, committed + 1);
    ASSERT_GE(frame, previousFrame);
    for (int slot = 0; slot < kSlotKeys; ++slot) {
      if (frame == 0) {
        ASSERT_FALSE(store.HasKey(SlotKey(slot)));
      } else {
        ASSERT_EQ(store.FindInt(SlotKey(slot)), SlotValue(frame, slot)) << "slot " << slot;
      }
    }
    if (frame > 0) {
      ASSERT_EQ(store.FindString("text"), FrameText(frame));
    }
    previousFrame = frame;
    lastCommitted->store(frame);
  }
  EXPECT_GT(previousFrame, kKills) << "the writer hardly committed anything";
  munmap(shared, sizeof(std::atomic<int>));
}

}  // namespace
