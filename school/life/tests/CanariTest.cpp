// A canary pupil (a name, a birth date, contact details no other test
// uses) taken through the failures of the pupils' and contact details'
// services: its personal data reach no exception text, no journal line and
// no dump of the rows.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "database/InfosChamps.h"
#include "essais/NetBaseTransEssai.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/JournauxEvenements.h"
#include "school/interfaces/life/ServiceSco_InternetInfosDiverses.h"
#include "school/interfaces/life/ServiceSco_InternetReponseQuest.h"
#include "school/interfaces/life/ServiceSco_MemoEleve.h"
#include "school/interfaces/life/ServiceSco_ObservationIndividuEleve.h"
#include "school/interfaces/people/ServiceSco_Coordonnees.h"
#include "school/life/tests/EleveEssai.h"
#include "school/model/grading/TablesScoHistoriques.h"
#include "school/model/life/TableSco_MemoEleve.h"
#include "school/model/life/TableSco_Observation.h"
#include "school/model/life/TablesScoInternet.h"
#include "school/model/people/TableSco_Coordonnees.h"

namespace tessaron {
namespace test_canari {

using essai_vie_scolaire::TVieScolaireEssai;

TEST(Canari, AucuneDonneePersonnelleDansLesTextes) {
  IPtr<essai::TJournauxTransEssai> LJournaux = Nouveau<essai::TJournauxTransEssai>();
  TInscriptionExtensions LInscription(IJournauxEvenements::IID, LJournaux);
  TVieScolaireEssai E;
  const std::vector<UString> KCanari = {u"Xqzwyvk",          u"Brunehaut",  u"31415",
                                        u"Ruelle du Canari", u"0699887766", u"canari@exemple.fr"};
  const uint32_t n = E.Creer(u"Xqzwyvk", u"Brunehaut", 31415.5);
  TypeCoordonnees c;
  E.Base->XiCoordonnees()->ValeursParDefaut(c);
  c.Adresse1 = u"Ruelle du Canari";
  c.Email = u"canari@exemple.fr";
  c.TelephonePortable = {u"", u"0699887766"};
  uint32_t k = 0;
  E.Service<IServiceCoordonnees>()->CreerSurModele(c, k);
  E.Eleves()->ModifierCoordonnees(n, k, false);

  std::vector<UString> LTextes;
  auto Echec = [&](const std::function<void()>& AAppel) {
    try {
      AAppel();
      ADD_FAILURE() << "accepté";
    } catch (const std::exception& x) {
      LTextes.push_back(MessageDe(x));
    }
  };
  // The same identity again, another pupil's logins, its contact details
  // taken by another, a historic namesake that cannot come back.
  Echec([&] { E.Creer(u"Xqzwyvk", u"Brunehaut", 31415.5); });
  Echec([&] {
    TypeEleve m = E.Eleve(n);
    m.NumeroAuthentifiantCAS = 9;
    E.Eleves()->ModifierSurModele(n, m, true, false, false, false, false);
  });
  const uint32_t LAutre = E.Creer(u"Autre");
  Echec([&] { E.Eleves()->ModifierCoordonnees(LAutre, k, false); });
  TypeEleveHistorique h;
  E.Base->XiEleveHistorique()->ValeursParDefaut(h);
  h.Nom = u"Xqzwyvk";
  h.Prenom = u"Brunehaut";
  h.DateDeNaissance = 31415.5;
  const uint32_t LHistorique = E.Base->XiEleveHistorique()->CreerArticle(h);
  E.Eleves()->ReintegrerLesAnciensEleves(std::vector<uint32_t>{LHistorique}, OOT_ContinuerSiErreur);
  ASSERT_EQ(LJournaux->Lignes.size(), 1u);
  LTextes.insert(LTextes.end(), LJournaux->Lignes.begin(), LJournaux->Lignes.end());
  // The dumps of the rows.
  for (const char16_t* f : {u"Nom", u"Prenom", u"InfoNaissance"}) {
    UString v;
    E.Base->XiEleve()->GetInfosChamps().GetInfoChamp(f)->StrContenuChamp(&E.Eleve(n), v);
    LTextes.push_back(v);
  }
  for (const char16_t* f : {u"Adresse1", u"Email", u"TelephonePortable"}) {
    UString v;
    E.Base->XiCoordonnees()->GetInfosChamps().GetInfoChamp(f)->StrContenuChamp(
        &E.Base->XiCoordonnees()->Article(k), v);
    LTextes.push_back(v);
  }
  for (const UString& t : LTextes)
    for (const UString& x : KCanari) EXPECT_EQ(t.find(x), UString::npos) << VersUtf8(t);
}

// A memo's text, an observation's comment and an answer taken through
// refused calls: they reach no exception text, no journal line and no dump.
TEST(Canari, TextesDesMemosObservationsEtReponses) {
  IPtr<essai::TJournauxTransEssai> LJournaux = Nouveau<essai::TJournauxTransEssai>();
  TInscriptionExtensions LInscription(IJournauxEvenements::IID, LJournaux);
  TVieScolaireEssai E;
  const UString KCanari = u"Zyxwqpmemo";
  const uint32_t e = E.Creer(u"Canari");
  IPtr<IServiceMemoEleve> sm = E.Service<IServiceMemoEleve>();
  uint32_t LMemo = 0, n = 0;
  sm->Creer(45000, e, KCanari, GIA_Administratif, 0, LMemo);
  std::vector<UString> LTextes;
  auto Echec = [&](const std::function<void()>& AAppel) {
    try {
      AAppel();
      ADD_FAILURE() << "accepté";
    } catch (const std::exception& x) {
      LTextes.push_back(MessageDe(x));
    }
  };
  Echec([&] { sm->Creer(45000, e + 99, KCanari, GIA_Administratif, 0, n); });
  Echec([&] { sm->ModifierTexte(LMemo + 99, KCanari, GIA_Administratif, 0); });
  TypeObservationIndividuEleve o;
  o.NumeroEleve = e + 99;
  o.Commentaire = KCanari;
  Echec([&] { E.Service<IServiceObservationIndividuEleve>()->CreerSurModele(o, n); });
  Echec([&] {
    E.Service<IServiceInternetReponseQuest>()->Creer(99, e, 45000, TypeDomaineHebdomadaire{},
                                                     KCanari, false, n);
  });
  LTextes.insert(LTextes.end(), LJournaux->Lignes.begin(), LJournaux->Lignes.end());
  UString v;
  E.Base->XiMemoEleve()->GetInfosChamps().GetInfoChamp(u"Texte")->StrContenuChamp(
      &E.Base->XiMemoEleve()->Article(LMemo), v);
  LTextes.push_back(v);
  for (const UString& t : LTextes) EXPECT_EQ(t.find(KCanari), UString::npos) << VersUtf8(t);
}

}  // namespace test_canari
}  // namespace tessaron
