// The container's table of rows and its order: the fixed rows, the registrations created in row
// order whatever the order they were made in (a row's further registrations right after it, the
// base's local objects first), rows without registration listed, and a name that is no row refused
// before anything is created.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "school/base/ServicesInscrits.h"
#include "school/frame/ProxiesServicesLocauxSco.h"

namespace tessaron {
namespace proxies_services_locaux_sco_test {
namespace {

std::vector<std::u16string_view> Noms(int ABloc) {
  std::vector<std::u16string_view> r;
  for (const TLigneServiceSco& l : LignesServicesSco())
    if (l.Bloc == ABloc) r.push_back(l.Nom);
  return r;
}

TEST(LignesServicesSco, TroisBlocsDansLOrdreFixe) {
  const auto LLignes = LignesServicesSco();
  ASSERT_EQ(LLignes.size(), 409u);
  // The blocks follow each other.
  for (size_t i = 0; i < LLignes.size(); ++i)
    EXPECT_EQ(LLignes[i].Bloc, i < 34 ? 1 : i < 34 + 364 ? 2 : 3) << i;
  std::set<std::u16string_view> LUniques;
  for (const TLigneServiceSco& l : LLignes)
    EXPECT_TRUE(LUniques.insert(l.Nom).second) << VersUtf8(UString(l.Nom));

  const auto b1 = Noms(1), b2 = Noms(2), b3 = Noms(3);
  EXPECT_EQ(b1.front(), u"TServiceGestionImportation");
  EXPECT_EQ(b1[23], u"TServiceCoursLocal");
  EXPECT_EQ(b1.back(), u"TServiceVoviVev");
  EXPECT_EQ(b2.front(), u"TServiceAbsenceEleve");
  EXPECT_EQ(b2.back(), u"TServiceZone");
  EXPECT_EQ(b3, (std::vector<std::u16string_view>{
                    u"TServicePlacementCoursDirect", u"TAPICoursNormal", u"TAPICoursHistorique",
                    u"TAPIHabillageCours", u"TAPIRencontre", u"TServiceCoursDirect",
                    u"TServiceRessourceCoursDirect", u"TServiceParenteCoursDirect",
                    u"TAPISubstitut", u"TServiceSubstitutDirect", u"TServiceCoursComplexe"}));
  // Block 2 never re-sorted: the users' accounts keep their place, the one
  // row out of alphabetical order.
  const auto LVovi = std::find(b2.begin(), b2.end(), u"TServiceVoviVevUtilisateur");
  ASSERT_NE(LVovi, b2.end());
  EXPECT_EQ(*(LVovi - 1), u"TServiceLieuDossier");
  EXPECT_EQ(*(LVovi + 1), u"TServiceLivretScolaire");
  const auto Minuscules = [](std::u16string_view s) {
    UString r(s);
    for (char16_t& c : r)
      if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    return r;
  };
  size_t LHorsOrdre = 0;
  for (size_t i = 1; i < b2.size(); ++i)
    if (Minuscules(b2[i]) < Minuscules(b2[i - 1])) ++LHorsOrdre;
  EXPECT_EQ(LHorsOrdre, 1u);
}

TEST(LignesServicesSco, SousSystemesEtConstructionsParticulieres) {
  std::map<int, int> LParSousSysteme;
  std::map<std::u16string_view, TypeConstructionServiceSco> LParticulieres;
  for (const TLigneServiceSco& l : LignesServicesSco()) {
    ++LParSousSysteme[l.SousSysteme];
    if (l.Construction != TypeConstructionServiceSco::Nebrix)
      LParticulieres[l.Nom] = l.Construction;
  }
  EXPECT_EQ(LParSousSysteme,
            (std::map<int, int>{
                {11, 17}, {19, 54}, {22, 73}, {24, 46}, {25, 26}, {26, 34}, {27, 60}, {28, 99}}));
  using enum TypeConstructionServiceSco;
  EXPECT_EQ(LParticulieres, (std::map<std::u16string_view, TypeConstructionServiceSco>{
                                {u"TServiceParametresTachesAuto", BaseSeule},
                                {u"TServiceMailType", BaseSeule},
                                {u"TServiceLettreEnvoyee", BaseSeule},
                                {u"TServiceLettreType", BaseSeule},
                                {u"TServiceSMSEnvoye", BaseSeule},
                                {u"TServiceSMSType", BaseSeule},
                                {u"TServiceEntete", BaseSeule},
                                {u"TServiceSignature", BaseSeule},
                                {u"TServiceMailevaCP", BaseSeule},
                                {u"TServiceArchivage", Archivage},
                                {u"TServiceSauvegarde", Sauvegarde},
                                {u"TServiceRapportDImport", RapportDImport},
                                {u"TServiceVoviVev", VoviVev},
                                {u"TAPICoursNormal", APIZero},
                                {u"TAPISubstitut", APIZero},
                            }));
}

// Each further registration belongs to a row (or to the base, empty) and is
// no row itself: a row listed as another's would be created twice.
TEST(LignesServicesSco, InscriptionsAnnexesRattacheesAUneLigne) {
  std::set<std::u16string_view> LLignes;
  for (const TLigneServiceSco& l : LignesServicesSco()) LLignes.insert(l.Nom);
  for (const TInscriptionAnnexeSco& a : InscriptionsAnnexesSco()) {
    SCOPED_TRACE(VersUtf8(UString(a.Nom)));
    EXPECT_TRUE(a.Ligne.empty() || LLignes.contains(a.Ligne));
    EXPECT_FALSE(LLignes.contains(a.Nom));
  }
}

// A registry of the test's own whose services note their creation.
class OrdreConteneur : public ::testing::Test {
 protected:
  void Inscrire(const char16_t* ANom) {
    Registre.Inscrire(
        ANom, [this, ANom](TListeProxiesServicesInvocables* AListe, TNetBase*, TBaseXiSco*) {
          Crees.push_back(VersUtf8(UString(ANom)));
          Listes.push_back(AListe);
        });
  }
  TRegistreServices Registre;
  std::vector<std::string> Crees;
  std::vector<TListeProxiesServicesInvocables*> Listes;
};

TEST_F(OrdreConteneur, CreesDansLOrdreDesLignesAnnexesApresLeurLigne) {
  // Registered in another order than the rows'.
  for (const char16_t* n :
       {u"TServiceZone", u"TServiceCoursComplexe", u"TServiceLettreEnvoyeeServeur",
        u"TServiceVoviVevUtilisateur", u"TServiceLivretScolaire", u"TServiceLettreEnvoyee",
        u"TRequetesNotationPatcheurs", u"TServiceGestionImportation", u"TServiceLettreEnvoyeeLocal",
        u"TServiceLieuDossier", u"TAPICoursNormal"})
    Inscrire(n);
  std::vector<UString> LNonConstruites;
  ServicesEnOrdreSco(Registre, &LNonConstruites);
  EXPECT_EQ(LNonConstruites.size(), 409u - 8u);
  EXPECT_EQ(LNonConstruites.front(), u"TServiceParametresGrille");
  EXPECT_EQ(std::count(LNonConstruites.begin(), LNonConstruites.end(), u"TServiceZone"), 0);

  TProxiesServicesLocauxSco LConteneur(nullptr, nullptr, Registre);
  EXPECT_EQ(Crees,
            (std::vector<std::string>{"TRequetesNotationPatcheurs", "TServiceGestionImportation",
                                      "TServiceLettreEnvoyee", "TServiceLettreEnvoyeeLocal",
                                      "TServiceLettreEnvoyeeServeur", "TServiceLieuDossier",
                                      "TServiceVoviVevUtilisateur", "TServiceLivretScolaire",
                                      "TServiceZone", "TAPICoursNormal", "TServiceCoursComplexe"}));
  // Each on the container itself.
  for (TListeProxiesServicesInvocables* l : Listes) EXPECT_EQ(l, &LConteneur);
}

// A name that is no row, or one registered twice, stops the construction
// before any service is made.
TEST_F(OrdreConteneur, NomHorsLignesOuEnDoubleRefuseAvantToute) {
  struct Cas {
    std::vector<const char16_t*> Noms;
    const char16_t* Message;
  };
  const Cas LCas[] = {
      {{u"TServiceAbsenceEleve", u"TServiceInconnu"},
       u"Service déclaré hors du conteneur de la base : TServiceInconnu"},
      // The class name, not the interface's nor the table's.
      {{u"TServiceZone", u"IServiceSalle"},
       u"Service déclaré hors du conteneur de la base : IServiceSalle"},
      {{u"TServiceZone", u"TServiceAbsenceEleve", u"TServiceZone"},
       u"Service déclaré deux fois : TServiceZone"},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.Message));
    Registre = TRegistreServices();
    Crees.clear();
    for (const char16_t* n : c.Noms) Inscrire(n);
    try {
      TProxiesServicesLocauxSco LConteneur(nullptr, nullptr, Registre);
      ADD_FAILURE() << "accepted";
    } catch (const EInvalidOperation& e) {
      EXPECT_EQ(e.Message(), c.Message);
    }
    EXPECT_TRUE(Crees.empty());
  }
}

}  // namespace
}  // namespace proxies_services_locaux_sco_test
}  // namespace tessaron
