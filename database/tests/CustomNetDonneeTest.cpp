// The collector of the errors of successive steps: errors gathered under its
// title into its own error or a caller's, and what a step that raises leaves.
#include <gtest/gtest.h>

#include <string>

#include "database/CustomNetDonnee.h"

namespace tessaron {
// Names of this file apart from those of the tests built with it.
namespace test_custom_net_donnee {

// A result and its sub-results: "message[sub,sub]".
std::string Arbre(const IPtr<IResultat>& AResultat) {
  if (!AResultat) return "nil";
  std::string r = VersUtf8(AResultat->GetMessage());
  const auto& LSous = AResultat->GetResultats();
  for (size_t i = 0; i < LSous.size(); ++i) r += (i == 0 ? "[" : ",") + Arbre(LSous[i]);
  return LSous.empty() ? r : r + "]";
}
std::string Arbre(const IPtr<IErreur>& AErreur) {
  return Arbre(IPtr<IResultat>(AErreur));
}

auto Echoue(const char16_t* AMessage) {
  return [AMessage](IPtr<IErreur>& e) { e = Nouveau<TErreur>(AMessage); };
}

TEST(CollecteurErreurs, LesErreursDesEtapesSousLeTitre) {
  TCollecteurErreurs LPropre(u"titre");
  LPropre.Etape([](IPtr<IErreur>&) {});
  EXPECT_EQ(LPropre.Erreur(), nullptr);  // no step failed: no error, not even the title
  LPropre.Etape(Echoue(u"a"));
  LPropre.Etape([](IPtr<IErreur>&) {});
  LPropre.AjouterMessage(u"b");
  LPropre.Cumuler(nullptr);
  EXPECT_EQ(Arbre(LPropre.Erreur()), "titre[a,b]");

  // Into a caller's error: what it holds stays, the steps add below it; set
  // back to nil by the caller meanwhile, it starts again from the title.
  IPtr<IErreur> LAppelant = Nouveau<TErreur>(u"déjà");
  TCollecteurErreurs LErreurs(LAppelant, u"titre");
  LErreurs.Etape(Echoue(u"a"));
  EXPECT_EQ(Arbre(LAppelant), "déjà[a]");
  LAppelant = nullptr;
  LErreurs.Etape(Echoue(u"b"));
  EXPECT_EQ(Arbre(LAppelant), "titre[b]");
  EXPECT_EQ(LErreurs.Erreur(), LAppelant);
}

TEST(CollecteurErreurs, TitreFabriqueALaPremiereErreurSeulement) {
  int LFabrications = 0;
  IPtr<IErreur> LErreur;
  TCollecteurErreurs LErreurs(LErreur, [&] {
    ++LFabrications;
    return UString(u"titre");
  });
  LErreurs.Etape([](IPtr<IErreur>&) {});
  LErreurs.Cumuler(nullptr);
  EXPECT_EQ(LFabrications, 0);
  EXPECT_EQ(LErreur, nullptr);
  LErreurs.Etape(Echoue(u"a"));
  LErreurs.AjouterMessage(u"b");
  LErreurs.Etape(Echoue(u"c"));
  EXPECT_EQ(LFabrications, 1);
  EXPECT_EQ(Arbre(LErreur), "titre[a,b,c]");
}

TEST(CollecteurErreurs, UneEtapeQuiLeve) {
  struct TCas {
    const char* Nom;
    bool MemeEnEchec;
    const char* Attendu;
  };
  const TCas LCas[] = {
      {"Etape: its exception reports, its partial error goes", false, "titre[avant]"},
      {"EtapeMemeEnEchec: its partial error stays too", true, "titre[avant,partielle]"},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TCollecteurErreurs LErreurs(u"titre");
    LErreurs.Etape(Echoue(u"avant"));
    auto LEtape = [](IPtr<IErreur>& e) {
      e = Nouveau<TErreur>(u"partielle");
      throw EInvalidOperation(u"panne");
    };
    try {
      if (c.MemeEnEchec)
        LErreurs.EtapeMemeEnEchec(LEtape);
      else
        LErreurs.Etape(LEtape);
      ADD_FAILURE() << "no exception";
    } catch (const EInvalidOperation& x) {
      EXPECT_EQ(x.Message(), u"panne");
    }
    EXPECT_EQ(Arbre(LErreurs.Erreur()), c.Attendu);
    // The collector goes on after the failed step.
    LErreurs.Etape(Echoue(u"après"));
    EXPECT_EQ(LErreurs.Erreur()->GetNombreResultats(), c.MemeEnEchec ? 3 : 2);
  }
}

}  // namespace test_custom_net_donnee
}  // namespace tessaron
