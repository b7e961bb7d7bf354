// The pupils' display queries: the 21 name forms over names with a hyphen,
// a space after the fourth and after the second character, a lone family
// name and no civility, a form beyond the last; the person interface over a
// pupil with an address and a missing one; the birth date as the French
// short date whatever the process's date format.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "foundation/noyau/FormatDate.h"
#include "school/model/life/tests/BaseElevesEssai.h"
#include "school/queries/life/RequetesVisuEleve.h"
#include "school/queries/people/RequetesCoordonnees.h"

namespace tessaron {

namespace requetes_visu_eleve_test {

using namespace base_eleves_essai;

class VisuEleveTest : public ::testing::Test {
 protected:
  VisuEleveTest() {
    Coordonnees = CreerNonCompte<TRequetesCoordonnees>(Base->Coordonnees, Base->Villes, Base->Pays,
                                                       Base->Departements);
    VisuPays = CreerNonCompte<TRequetesVisuPays>(Base->Pays);
    VisuCoordonnees = CreerNonCompte<TRequetesVisuCoordonnees>(Coordonnees, VisuPays, Base->Villes);
    VisuCivilite = CreerNonCompte<TRequetesVisuCivilite>(Base->Civilites);
    Visu = CreerNonCompte<TRequetesVisuEleve>(Base->Eleves, VisuCivilite, VisuCoordonnees);
  }
  ~VisuEleveTest() override {
    for (TRequetesXi* r : std::initializer_list<TRequetesXi*>{Visu, VisuCivilite, VisuCoordonnees,
                                                              VisuPays, Coordonnees})
      r->Detruire();
  }

  uint32_t Civilite(UStringView ANom) {
    if (ANom.empty()) return 0;
    TypeCivilite c;
    Base->Civilites->InitialiserArticle(&c);
    c.Nom = UString(ANom);
    return Base->Civilites->CreerArticle(c);
  }
  uint32_t Eleve(UStringView ACivilite, UStringView ANom, UStringView APrenom, UStringView APrenom2,
                 UStringView APrenom3) {
    TypeEleve e = Base->EleveEssai(ANom, APrenom);
    e.NumeroCivilite = Civilite(ACivilite);
    e.Prenom2 = UString(APrenom2);
    e.Prenom3 = UString(APrenom3);
    return Base->CreerEleve(e);
  }

  TBaseElevesEssaiPossedee Base;
  TRequetesCoordonnees* Coordonnees;
  TRequetesVisuPays* VisuPays;
  TRequetesVisuCoordonnees* VisuCoordonnees;
  TRequetesVisuCivilite* VisuCivilite;
  TRequetesVisuEleve* Visu;
};

TEST_F(VisuEleveTest, LePremierPrenomFormatte) {
  const struct {
    const char16_t* Prenom;
    const char16_t* Attendu;
  } LCas[] = {
      {u"ANNE-SOPHIE", u"Anne-Sophie"},
      {u"MARIE CLAIRE", u"Marie"},
      {u"LI MEI", u"Li mei"},
      {u"JO ANNE", u"Jo anne"},
      {u"ÉLODIE", u"Élodie"},
      {u"jean-marc", u"jean-marc"},
      {u"", u""},
      {u"X", u"X"},
  };
  for (const auto& c : LCas) {
    TypeEleve e;
    e.Prenom = c.Prenom;
    EXPECT_EQ(TRequetesVisuEleve::PremierPrenomFormatte(e), c.Attendu) << VersUtf8(c.Prenom);
  }
}

// One column per pupil: ANNE-SOPHIE, MARIE CLAIRE, LI MEI, a lone family
// name, no civility.
TEST_F(VisuEleveTest, LesVingtEtUnModesDeNom) {
  const std::array<uint32_t, 5> E = {
      Eleve(u"Mlle", u"DUPONT", u"ANNE-SOPHIE", u"MARIE", u""),
      Eleve(u"Mme", u"MARTIN", u"MARIE CLAIRE", u"", u"LOUISE"),
      Eleve(u"M.", u"WANG", u"LI MEI", u"", u""),
      Eleve(u"Dr", u"durand", u"", u"", u""),
      Eleve(u"", u"PETIT", u"jean", u"Paul", u"Pierre"),
  };
  const struct {
    TypeModeNomEtPrenom Mode;
    std::array<const char16_t*, 5> Attendus;
  } LCas[] = {
      {MNP_Nom, {u"DUPONT", u"MARTIN", u"WANG", u"durand", u"PETIT"}},
      {MNP_Civ_Nom, {u"Mlle DUPONT", u"Mme MARTIN", u"M. WANG", u"Dr durand", u"PETIT"}},
      {MNP_Prenom, {u"ANNE-SOPHIE", u"MARIE CLAIRE", u"LI MEI", u"", u"jean"}},
      {MNP_Nom_Prenom,
       {u"DUPONT ANNE-SOPHIE", u"MARTIN MARIE CLAIRE", u"WANG LI MEI", u"durand", u"PETIT jean"}},
      {MNP_Civ_Nom_Prenom,
       {u"Mlle DUPONT ANNE-SOPHIE", u"Mme MARTIN MARIE CLAIRE", u"M. WANG LI MEI", u"Dr durand",
        u"PETIT jean"}},
      {MNP_Nom_IPrenom, {u"DUPONT A.", u"MARTIN M.", u"WANG L.", u"durand", u"PETIT J."}},
      {MNP_Civ_Nom_IPrenom,
       {u"Mlle DUPONT A.", u"Mme MARTIN M.", u"M. WANG L.", u"Dr durand", u"PETIT J."}},
      {MNP_INom_IPrenom, {u"DA", u"MM", u"WL", u"D.", u"PJ"}},
      {MNP_IPrenom_Nom, {u"A. DUPONT", u"M. MARTIN", u"L. WANG", u"durand", u"J. PETIT"}},
      {MNP_Civ_IPrenom_Nom,
       {u"Mlle A. DUPONT", u"Mme M. MARTIN", u"M. L. WANG", u"Dr durand", u"J. PETIT"}},
      {MNP_Prenom_Nom,
       {u"ANNE-SOPHIE DUPONT", u"MARIE CLAIRE MARTIN", u"LI MEI WANG", u"durand", u"jean PETIT"}},
      // The form's text keeps the space before a family name without first
      // name; only the whole text is trimmed.
      {MNP_Civ_Prenom_Nom,
       {u"Mlle ANNE-SOPHIE DUPONT", u"Mme MARIE CLAIRE MARTIN", u"M. LI MEI WANG", u"Dr  durand",
        u"jean PETIT"}},
      {MNP_1er_Prenom, {u"ANNE-SOPHIE", u"MARIE CLAIRE", u"LI MEI", u"", u"jean"}},
      {MNP_2eme_Prenom, {u"MARIE", u"", u"", u"", u"Paul"}},
      {MNP_3eme_Prenom, {u"", u"LOUISE", u"", u"", u"Pierre"}},
      {MNP_Prenoms,
       {u"ANNE-SOPHIE MARIE", u"MARIE CLAIRE LOUISE", u"LI MEI", u"", u"jean Paul Pierre"}},
      {MNP_Nom_Prenoms,
       {u"DUPONT ANNE-SOPHIE MARIE", u"MARTIN MARIE CLAIRE LOUISE", u"WANG LI MEI", u"durand",
        u"PETIT jean Paul Pierre"}},
      {MNP_Civ_Nom_Prenoms,
       {u"Mlle DUPONT ANNE-SOPHIE MARIE", u"Mme MARTIN MARIE CLAIRE LOUISE", u"M. WANG LI MEI",
        u"Dr durand", u"PETIT jean Paul Pierre"}},
      {MNP_Nom_PremierPrenomFormatte,
       {u"DUPONT Anne-Sophie", u"MARTIN Marie", u"WANG Li mei", u"durand", u"PETIT jean"}},
      {MNP_PremierPrenomFormatte_Nom,
       {u"Anne-Sophie DUPONT", u"Marie MARTIN", u"Li mei WANG", u"durand", u"jean PETIT"}},
      {MNP_1er_PrenomFormatte, {u"ANNE-SOPHIE", u"MARIE", u"LI", u"", u"jean"}},
      {TypeModeNomEtPrenom(MNP_1er_PrenomFormatte + 1), {u"", u"", u"", u"", u""}},
      {TypeModeNomEtPrenom(255), {u"", u"", u"", u"", u""}},
  };
  static_assert(std::size(LCas) == 23, "the 21 forms and two beyond the last");
  for (const auto& c : LCas)
    for (size_t k = 0; k < E.size(); ++k)
      EXPECT_EQ(Visu->NomEleve(E[k], c.Mode), c.Attendus[k])
          << "form " << int(c.Mode) << ", pupil " << k;
  EXPECT_EQ(Visu->NomEleve(999, MNP_Nom), u"");
}

TEST_F(VisuEleveTest, LInterfaceDUnePersonne) {
  TypeDepartement d;
  d.Code = u"69";
  const uint32_t LDepartement = Base->Departements->CreerArticle(d);
  TypeVille v;
  v.Libelle = u"Lyon";
  v.NumeroDepartement = LDepartement;
  const uint32_t LVille = Base->Villes->CreerArticle(v);
  TypePays p;
  p.Nom = u"France";
  p.Nationalite = u"française";
  const uint32_t LPays = Base->Pays->CreerArticle(p);
  TypeCoordonnees c;
  Base->Coordonnees->InitialiserArticle(&c);
  c.Adresse1 = u"1 rue Haute";
  c.Adresse2 = u"Bât. B";
  c.Adresse3 = u"3e étage";
  c.Adresse4 = u"Porte 4";
  c.CodePostal = u"69001";
  c.NumeroVille = LVille;
  c.NumeroPays = LPays;
  TypeEleve e = Base->EleveEssai(u"DUPONT", u"ANNE-SOPHIE");
  e.NumeroCivilite = Civilite(u"Mlle");
  e.NumeroCoordonnees = Base->Coordonnees->CreerArticle(c);
  const uint32_t n = Base->CreerEleve(e);
  const uint32_t LSansAdresse = Eleve(u"", u"SEUL", u"Un", u"", u"");
  IPtr<IRequetesVisuIndividu> i(static_cast<IRequetesVisuIndividu*>(Visu));
  const struct {
    const char* Operation;
    UString (IRequetesVisuIndividu::*Lire)(uint32_t);
    const char16_t* Attendu;
  } LCas[] = {
      {"civility", &IRequetesVisuIndividu::GetCivilite, u"Mlle"},
      {"line 1", &IRequetesVisuIndividu::GetAdresse1, u"1 rue Haute"},
      {"line 2", &IRequetesVisuIndividu::GetAdresse2, u"Bât. B"},
      {"line 3", &IRequetesVisuIndividu::GetAdresse3, u"3e étage"},
      {"line 4", &IRequetesVisuIndividu::GetAdresse4, u"Porte 4"},
      {"postcode", &IRequetesVisuIndividu::GetCodePostal, u"69001"},
      {"town", &IRequetesVisuIndividu::GetVille, u"Lyon"},
      {"department", &IRequetesVisuIndividu::GetCodeDepartement, u"69"},
      {"country", &IRequetesVisuIndividu::GetPays, u"France"},
  };
  for (const auto& o : LCas) {
    SCOPED_TRACE(o.Operation);
    EXPECT_EQ((i.get()->*o.Lire)(n), o.Attendu);
    EXPECT_EQ((i.get()->*o.Lire)(999), u"");
    EXPECT_EQ((i.get()->*o.Lire)(LSansAdresse), u"");
  }
  EXPECT_EQ(i->GetNom(n, MNP_Nom_PremierPrenomFormatte), u"DUPONT Anne-Sophie");
  EXPECT_EQ(i->GetNom(999, MNP_Nom), u"");
}

TEST_F(VisuEleveTest, LaDateDeNaissanceEnFrancaisQuelQueSoitLeFormatDuProcessus) {
  const TParametresDate LAvant = ParametresDate();
  ParametresDate().FormatDateCourt = u"yyyy-mm-dd";
  ParametresDate().SeparateurDate = u'-';
  const uint32_t n = Base->CreerEleve(u"NE", u"Un", DateEssai(2011, 5, 4));
  const uint32_t LSansDate = Base->CreerEleve(u"NE", u"Deux");
  const uint32_t LHorsLimites = Base->CreerEleve(u"NE", u"Trois", 1e9);
  EXPECT_EQ(Visu->GetDateNaissance(n), u"04/05/2011");
  EXPECT_EQ(Visu->GetDateNaissance(LSansDate), u"");
  EXPECT_EQ(Visu->GetDateNaissance(LHorsLimites), u"")
      << "a date beyond year 9999 gives no text, raises nothing";
  EXPECT_EQ(Visu->GetDateNaissance(999), u"");
  ParametresDate() = LAvant;
}

}  // namespace requetes_visu_eleve_test

}  // namespace tessaron
