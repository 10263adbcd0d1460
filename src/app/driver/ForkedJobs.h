#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tritile {

// Runs pieces of work in child processes forked from this one, a few at a
// time. Every child starts as an exact copy of this process at the moment
// it is forked, does one piece, sends back the text that piece returns and
// ends; this process itself is left as it was. The worlds of the game hold
// shared instances and one random source each, so separate processes are
// the simplest way to play several levels at once without sharing any of it.
//
// Only for a process whose state lives in memory: a child must not write to
// files or connections it inherits (it ends without running destructors).
class ForkedJobs {
 public:
  struct Outcome {
    bool answered = false;
    // What the piece returned, when answered.
    std::string text;
    // Why there is no answer (the child crashed, could not be started, ...).
    std::string failure;
  };

  // Runs work(0) ... work(count - 1), at most `jobs` at once, and returns
  // their outcomes in that order.
  static std::vector<Outcome> Run(int count, int jobs, const std::function<std::string(int)>& work);
};

}  // namespace tritile
