// The tap dispatch reaches doors, gates and keys only through class and operation names in
// the registry; every dispatch tag of this folder's classes must find both, spelled exactly.
#include "interaction/interact_scripts.h"

#include <gtest/gtest.h>

#include "support/test_host.h"

namespace gloam::testing {
namespace {

TEST(TapOperationsTest, EveryDispatchTagFindsItsClassAndOperation) {
  // Written with literal UTF-8, apart from the dispatch table's own spelling.
  const std::string_view tags[] = {"DoorObject", "LockedDoorObject", "KacısKapıları",   "DreamSokakKapısı",
                                   "TuzakKapı",  "KacısObjeleri",    "InteractifNesne", "Key"};
  for (std::string_view tag : tags) {
    const TapHandler* h = tapHandlerForTag(tag);
    ASSERT_NE(h, nullptr) << tag;
    const PartKind* kind = fullRegistry().find(h->className);
    ASSERT_NE(kind, nullptr) << h->className;
    EXPECT_TRUE(kind->isBehaviour) << h->className;
    if (h->flagField.empty()) {
      EXPECT_TRUE(kind->operations.count(h->operation)) << h->className << "." << h->operation;
      EXPECT_EQ(kind->operations.at(std::string(h->operation)).arg, ArgKind::None) << h->className;
    }
  }
}

TEST(TapOperationsTest, PickUpOperationsAreBoundByName) {
  struct Case {
    const char* className;
    const char* operation;
  };
  for (Case c : {Case{"ToplanabilenNesneler", "GetItem"}, Case{"ToplanabilenNesnelerBabasız", "GetItem"},
                 Case{"ToplanaBilenNesnelerBabasizV2", "GetItem"}, Case{"Dream7BicakAlma", "GetItem"},
                 Case{"BolumKapisiAnahtari", "GetItem"}, Case{"FabrikaKacisBicaklarinHareketi", "GetItem"},
                 Case{"CornerRotater", "RotateCorner"}, Case{"KeyScript", "GetKey"}, Case{"AnahtarAlmakGui", "GetKey"},
                 Case{"AdetliOutlineEffect", "AdetArttir"}, Case{"OutlineEffectTrigger", "OutlineOnOff"},
                 Case{"KilitliKapıSesi", "ChangeDoorState"}}) {
    const PartKind* kind = fullRegistry().find(c.className);
    ASSERT_NE(kind, nullptr) << c.className;
    EXPECT_TRUE(kind->operations.count(c.operation)) << c.className << "." << c.operation;
  }
}

}  // namespace
}  // namespace gloam::testing
