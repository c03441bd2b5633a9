// The harness's harvest of programs for the snapshot corpus: with
// NOVIK_HARVEST_DIR naming a folder, every program handed to the translator
// is kept there once, named by the 64-bit FNV-1a hash of its text
// (tools/snapshot-harvest, tests/snapshot/README.md).
#include <cstdlib>

#include "harness.h"

namespace {

// Sets NOVIK_HARVEST_DIR for the life of the object, then puts back what was there.
class HarvestInto {
 public:
  explicit HarvestInto(const std::string& dir) {
    const char* was = std::getenv("NOVIK_HARVEST_DIR");
    had_ = was != nullptr;
    if (had_) saved_ = was;
    setenv("NOVIK_HARVEST_DIR", dir.c_str(), 1);
  }
  ~HarvestInto() {
    if (had_)
      setenv("NOVIK_HARVEST_DIR", saved_.c_str(), 1);
    else
      unsetenv("NOVIK_HARVEST_DIR");
  }

 private:
  bool had_ = false;
  std::string saved_;
};

TEST(Harvest, KeepsEachProgramOnceNamedByTheHashOfItsText) {
  TempDir keep;
  {
    HarvestInto h(keep.path());
    Translate("PRINT 1\n");
    Translate("PRINT 1\n", {"-x"});
    Translate("PRINT 2\n", {"--classic"});
  }
  EXPECT_EQ(keep.list(), (std::vector<std::string>{"cd60475b7283bdf3.bas", "cd63ad5b7286a11c.bas"}));
  EXPECT_EQ(keep.read("cd60475b7283bdf3.bas"), "PRINT 1\n");
  EXPECT_EQ(keep.read("cd63ad5b7286a11c.bas"), "PRINT 2\n");
}

TEST(Harvest, KeepsNothingWithoutTheVariable) {
  TempDir keep;
  {
    HarvestInto h(keep.path());
    unsetenv("NOVIK_HARVEST_DIR");
    Translate("PRINT 3\n");
  }
  EXPECT_TRUE(keep.list().empty());
}

}  // namespace
