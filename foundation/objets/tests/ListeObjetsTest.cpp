// Lists of interfaced objects hold them by reference: removing one returns it
// and frees nothing.
#include <gtest/gtest.h>

#include "foundation/noyau/Listes.h"
#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {
namespace {

class TElement : public TObjetInterfacable {
 public:
  TS_CLASSE(TElement, TObjetInterfacable)
  TElement() : TObjetInterfacable(false) {}
};

TEST(Liste, ObjetsParReference) {
  auto a = Nouveau<TElement>();
  auto b = Nouveau<TElement>();
  TypeListeObjet L;
  L.Append(a.get());
  L.Append(b.get());
  L.Append(a.get());
  EXPECT_EQ(L.IndexOf(b.get()), 1);
  L.AddNoDup({b.get(), a.get()});
  EXPECT_EQ(L.Count(), 3);
  EXPECT_EQ(L.Delete(0), a.get());  // returned, not freed
  EXPECT_EQ(L.RemoveAll(a.get()), 1);
}

}  // namespace
}  // namespace tessaron
