// The text of a result with the detail of its sub-results.
#include <gtest/gtest.h>

#include "foundation/serialisation/Resultat.h"

namespace tessaron {

TEST(TexteResultatAvecDetail, UneLigneParSousResultat) {
  IPtr<IResultat> r = Nouveau<TErreur>(UString(u"Base incohérente"));
  EXPECT_EQ(TexteResultatAvecDetail(r), u"Base incohérente");
  r->AjouterResultat(Nouveau<TErreur>(UString(u"un")));
  IPtr<IResultat> LDeux = Nouveau<TErreur>(UString(u"deux"));
  // Only the direct sub-results are listed.
  LDeux->AjouterResultat(Nouveau<TErreur>(UString(u"profond")));
  r->AjouterResultat(LDeux);
  EXPECT_EQ(TexteResultatAvecDetail(r), u"Base incohérente\r\n\r\nDétail :\r\nun\r\ndeux");
  EXPECT_EQ(TexteResultatAvecDetail(nullptr), u"");
}

}  // namespace tessaron
