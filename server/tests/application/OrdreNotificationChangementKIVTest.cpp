// The timetable-changed order: its four flags on the wire, and the marks it
// leaves in the registered notification.
#include <gtest/gtest.h>

#include "foundation/noyau/Flux.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/MetaInfo.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "server/OrdreNotificationChangementKIV.h"
#include "service/base/NotificationChgtKIV.h"

namespace tessaron {
namespace test_ordre_chgt_kiv {
namespace {

IPtr<TOrdreNotificationChangementKIV> Ordre(bool AKiv, bool AAbs, bool AGaev, bool ARess) {
  auto o = Nouveau<TOrdreNotificationChangementKIV>(true);
  o->ChangementKIV = AKiv;
  o->ChangementAbsences = AAbs;
  o->ChangementGAEV = AGaev;
  o->ChangementRessources = ARess;
  return o;
}

TEST(OrdreNotificationChangementKIV, QuatreBooleensDansLOrdreDesChamps) {
  TMemoryStream f;
  Ordre(false, true, false, true)
      ->SerialiserParametres(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f).get());
  EXPECT_EQ(f.Octets(), (std::vector<uint8_t>{0, 1, 0, 1}));

  TMemoryStream g(f.Octets());
  auto lu = Ordre(true, false, true, false);
  lu->DeserialiserParametres(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &g).get());
  EXPECT_FALSE(lu->ChangementKIV);
  EXPECT_TRUE(lu->ChangementAbsences);
  EXPECT_FALSE(lu->ChangementGAEV);
  EXPECT_TRUE(lu->ChangementRessources);
}

TEST(OrdreNotificationChangementKIV, ConnuParSonNom) {
  TOrdreNotificationChangementKIV::DeclarerClasse();
  TOrdreNotificationChangementKIV::DeclarerClasse();
  auto m = TSingletonMetaInfo::GetMetaInfoParNom(u"TOrdreNotificationChangementKIV");
  ASSERT_TRUE(m);
  EXPECT_TRUE(Supports<IInstanciateur>(m));
}

struct CasMarques {
  bool Kiv, Abs, Gaev, Ress;
  std::array<bool, 4> Marques;
};

TEST(OrdreNotificationChangementKIV, MarqueLesChangementsSignales) {
  const CasMarques cas[] = {
      {false, false, false, false, {false, false, false, false}},
      {false, true, false, true, {false, true, false, true}},
      {true, false, false, false, {true, false, false, false}},
      {true, true, true, true, {true, true, true, true}},
  };
  for (const CasMarques& c : cas) {
    IPtr<INotificationChgtKIV> n = RecenserNotificationChgtKIV();
    TInscriptionExtensions LNotification;
    LNotification.Adopter(INotificationChgtKIV::IID);
    IPtr<IResultat> r = Nouveau<TErreur>(u"avant");
    Ordre(c.Kiv, c.Abs, c.Gaev, c.Ress)->Executer(r);
    EXPECT_FALSE(r);
    for (uint8_t k = 0; k < 4; ++k)
      for (uint8_t consommateur : {0, 1})
        EXPECT_EQ(n->EstChangementMarque(k, consommateur), c.Marques[k])
            << int(k) << " " << c.Kiv << c.Abs << c.Gaev << c.Ress;
  }
}

TEST(OrdreNotificationChangementKIV, SansNotificationNeFaitRien) {
  ASSERT_FALSE(GetNotificationChgtKIV());
  IPtr<IResultat> r = Nouveau<TErreur>(u"avant");
  EXPECT_NO_THROW(Ordre(true, true, true, true)->Executer(r));
  EXPECT_FALSE(r);
}

}  // namespace
}  // namespace test_ordre_chgt_kiv
}  // namespace tessaron
