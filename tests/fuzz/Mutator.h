#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace tritile::fuzz {

// Makes new inputs from known ones: bit flips, random and boundary bytes,
// insertions, deletions, repeats, dictionary words and splices of two
// inputs. Seeded, so a run is replayed exactly by its seed.
class Mutator {
 public:
  Mutator(std::uint64_t seed, std::vector<std::string> dictionary);

  std::string Mutate(const std::string& input, const std::string& other);
  std::size_t Below(std::size_t bound);

 private:
  void MutateOnce(std::string& data, const std::string& other);

  std::mt19937_64 random;
  std::vector<std::string> words;
};

}  // namespace tritile::fuzz
