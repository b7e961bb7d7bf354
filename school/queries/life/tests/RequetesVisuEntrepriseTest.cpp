// The display queries of companies, masters and company contacts: the names
// in every mode from the masters' own table, the address (lines, town,
// country) always the company's, no department code, and empty texts for
// what does not exist.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "school/model/life/tests/BaseStagesEssai.h"
#include "school/queries/life/RequetesVisuEntreprise.h"
#include "school/queries/people/RequetesCoordonnees.h"

namespace tessaron {

namespace requetes_visu_entreprise_test {

using namespace base_stages_essai;

class RequetesVisuEntrepriseTest : public ::testing::Test {
 protected:
  ~RequetesVisuEntrepriseTest() override {
    for (TRequetesXi* r : std::initializer_list<TRequetesXi*>{
             Contacts, Maitres, Entreprises, Civilites, VisuCoordonnees, VisuPays, Coordonnees})
      r->Detruire();
  }
  uint32_t Adresse(const char16_t* ALigne) {
    TypeCoordonnees k;
    Base->Coordonnees->ValeursParDefaut(k);
    k.Adresse1 = ALigne;
    k.CodePostal = u"75001";
    return Base->Coordonnees->CreerArticle(k);
  }
  uint32_t Entreprise(uint32_t AAdresse) {
    return LigneStage(Base->Entreprises, [&](TypeEntreprise& r) {
      r.RaisonSociale = u"Acme";
      r.NumeroCoordonnees = AAdresse;
    });
  }
  uint32_t Personne(uint32_t AEntreprise, const char16_t* ANom, const char16_t* APrenoms,
                    uint32_t ACivilite = 0, bool AResponsable = false, uint32_t AAdresse = 0) {
    if (FAuthentifiant == 0)
      FAuthentifiant =
          LigneStage(Base->Authentifiants, [](base_sco_essai::TypeEssaiSco& r) { r.Nom = u"a"; });
    return LigneStage(Base->Maitres, [&](TypeMaitreDeStage& r) {
      r.NumeroEntreprise = AEntreprise;
      r.Nom = ANom;
      r.Prenoms = APrenoms;
      r.NumeroCivilite = ACivilite;
      r.EstResponsableEntreprise = AResponsable;
      r.NumeroCoordonnees = AAdresse;
      r.NumeroAuthentifiant = r.NumeroAuthentifiantENT = FAuthentifiant;
    });
  }

  TBaseStagesEssaiPossedee Base;
  TRequetesCoordonnees* Coordonnees = CreerNonCompte<TRequetesCoordonnees>(
      Base->Coordonnees, Base->Villes, Base->Pays, Base->Departements);
  TRequetesVisuPays* VisuPays = CreerNonCompte<TRequetesVisuPays>(Base->Pays);
  TRequetesVisuCoordonnees* VisuCoordonnees =
      CreerNonCompte<TRequetesVisuCoordonnees>(Coordonnees, VisuPays, Base->Villes);
  TRequetesVisuCivilite* Civilites = CreerNonCompte<TRequetesVisuCivilite>(Base->Civilites);
  TRequetesVisuEntreprise* Entreprises =
      CreerNonCompte<TRequetesVisuEntreprise>(Base->Entreprises, VisuCoordonnees);
  TRequetesVisuMaitreDeStage* Maitres =
      CreerNonCompte<TRequetesVisuMaitreDeStage>(Base->Maitres, Civilites, Entreprises);
  TRequetesVisuResponsableEntreprise* Contacts = CreerNonCompte<TRequetesVisuResponsableEntreprise>(
      Base->Entreprises, Base->Maitres, Civilites, VisuCoordonnees);

 private:
  uint32_t FAuthentifiant = 0;
};

TEST_F(RequetesVisuEntrepriseTest, LesNomsDesMaitresSelonLeMode) {
  const uint32_t m = LigneStage(Base->Civilites, [](TypeCivilite& r) { r.Nom = u"M."; });
  const uint32_t e = Entreprise(0);
  const uint32_t LDupont = Personne(e, u"Dupont", u"jean paul", m, true);
  const uint32_t LSansNom = Personne(e, u"", u"jean");
  const struct {
    uint32_t Maitre;
    TypeModeNomEtPrenom Mode;
    const char16_t* Texte;
  } LCas[] = {{LDupont, MNP_Nom, u"Dupont"},
              {LDupont, MNP_Civ_Nom, u"M. Dupont"},
              {LDupont, MNP_1er_Prenom, u"jean paul"},
              {LDupont, MNP_1er_PrenomFormatte, u"jean paul"},
              {LDupont, MNP_2eme_Prenom, u""},
              {LDupont, MNP_3eme_Prenom, u""},
              {LDupont, MNP_Nom_IPrenom, u"Dupont J."},
              {LDupont, MNP_INom_IPrenom, u"DJ"},
              {LDupont, MNP_Civ_IPrenom_Nom, u"M. J. Dupont"},
              {LDupont, MNP_PremierPrenomFormatte_Nom, u"jean paul Dupont"},
              {LDupont, static_cast<TypeModeNomEtPrenom>(MNP_1er_PrenomFormatte + 1), u""},
              {LSansNom, MNP_INom_IPrenom, u"J."},
              {LSansNom, MNP_IPrenom_Nom, u"J."},
              {LSansNom, MNP_Civ_Nom_Prenom, u"jean"},
              {LSansNom + 1, MNP_Nom, u""}};
  for (const auto& c : LCas)
    EXPECT_EQ(Maitres->GetNom(c.Maitre, c.Mode), c.Texte) << c.Maitre << " " << int(c.Mode);
  EXPECT_EQ(Maitres->GetCivilite(LDupont), u"M.");
  EXPECT_EQ(Maitres->GetCivilite(LSansNom), u"");
  // The company's contact, by the same table with his civility.
  EXPECT_EQ(Contacts->GetCivilite(e), u"M.");
  EXPECT_EQ(Contacts->NomResponsable(e, MNP_Civ_IPrenom_Nom), u"M. J. Dupont");
  EXPECT_EQ(Contacts->NomResponsable(e, MNP_2eme_Prenom), u"");
}

// The address shown is the company's, never the person's own.
TEST_F(RequetesVisuEntrepriseTest, LAdresseEstCelleDeLEntreprise) {
  const uint32_t e = Entreprise(Adresse(u"1 rue de l'Usine"));
  const uint32_t LSansAdresse = Entreprise(0);
  const uint32_t m = Personne(e, u"Dupont", u"Jean", 0, true, Adresse(u"9 rue du Maitre"));
  const uint32_t n = Personne(LSansAdresse, u"Martin", u"Luc");
  IRequetesVisuIndividu* LMaitres = Maitres;
  IRequetesVisuIndividu* LContacts = Contacts;
  EXPECT_EQ(LMaitres->GetAdresse1(m), u"1 rue de l'Usine");
  EXPECT_EQ(LMaitres->GetCodePostal(m), u"75001");
  EXPECT_EQ(LContacts->GetAdresse1(e), u"1 rue de l'Usine");
  EXPECT_EQ(LContacts->GetNom(e, MNP_Nom_Prenom), u"Dupont Jean");
  // A company without address shows the default record's (empty) lines.
  EXPECT_EQ(LMaitres->GetAdresse1(n), u"");
  EXPECT_EQ(Entreprises->GetAdresse1(0), u"");
  EXPECT_EQ(Entreprises->GetVille(0), u"");
  // The ten texts of a master or company that is none, and of a company
  // without contact, are empty; the department code always is.
  for (auto [LVisu, LNumero] :
       {std::pair{LMaitres, m + 9}, std::pair{LContacts, LSansAdresse + 9},
        std::pair{LContacts, LSansAdresse}, std::pair{LMaitres, m}, std::pair{LContacts, e}}) {
    EXPECT_EQ(LVisu->GetCodeDepartement(LNumero), u"");
    EXPECT_EQ(LVisu->GetVille(LNumero), u"");
    EXPECT_EQ(LVisu->GetPays(LNumero), u"");
  }
  for (auto [LVisu, LNumero] :
       {std::pair{LMaitres, m + 9}, std::pair{LContacts, LSansAdresse + 9}}) {
    EXPECT_EQ(LVisu->GetCivilite(LNumero), u"");
    EXPECT_EQ(LVisu->GetNom(LNumero, MNP_Nom), u"");
    EXPECT_EQ(LVisu->GetAdresse1(LNumero), u"");
    EXPECT_EQ(LVisu->GetAdresse2(LNumero), u"");
    EXPECT_EQ(LVisu->GetAdresse3(LNumero), u"");
    EXPECT_EQ(LVisu->GetAdresse4(LNumero), u"");
    EXPECT_EQ(LVisu->GetCodePostal(LNumero), u"");
  }
  for (int k = 0; k <= MNP_1er_PrenomFormatte; ++k)
    EXPECT_EQ(Contacts->NomResponsable(LSansAdresse, static_cast<TypeModeNomEtPrenom>(k)), u"")
        << k;
}

// Town and country come from the company's address through the address
// display query, for the company, its masters and its contact; the
// department code of a master or contact stays empty even when the
// company's address has one.
TEST_F(RequetesVisuEntrepriseTest, VilleEtPaysDeLEntreprise) {
  const uint32_t LDepartement = LigneStage(Base->Departements, [](TypeDepartement& r) {
    r.Code = u"69";
    r.Libelle = u"Rh\u00f4ne";
  });
  auto Ville = [&](const char16_t* ANom) {
    return LigneStage(Base->Villes, [&](TypeVille& r) {
      r.Libelle = ANom;
      r.NumeroDepartement = LDepartement;
    });
  };
  auto Pays = [&](const char16_t* ANom, const char16_t* ANationalite) {
    return LigneStage(Base->Pays, [&](TypePays& r) {
      r.Nom = ANom;
      r.Nationalite = ANationalite;
    });
  };
  auto AdresseA = [&](uint32_t AVille, uint32_t APays) {
    TypeCoordonnees k;
    Base->Coordonnees->ValeursParDefaut(k);
    k.NumeroVille = AVille;
    k.NumeroPays = APays;
    k.NumeroDepartement = LDepartement;
    return Base->Coordonnees->CreerArticle(k);
  };
  const uint32_t e = Entreprise(AdresseA(Ville(u"Lyon"), Pays(u"France", u"fran\u00e7aise")));
  const uint32_t m = Personne(e, u"Dupont", u"Jean", 0, true,
                              AdresseA(Ville(u"Gen\u00e8ve"), Pays(u"Suisse", u"suisse")));
  IRequetesVisuIndividu* LMaitres = Maitres;
  IRequetesVisuIndividu* LContacts = Contacts;
  const struct {
    const char* Quoi;
    UString Ville, Pays;
  } LCas[] = {
      {"company", Entreprises->GetVille(e), Entreprises->GetPays(e)},
      {"master", LMaitres->GetVille(m), LMaitres->GetPays(m)},
      {"contact", LContacts->GetVille(e), LContacts->GetPays(e)},
  };
  for (const auto& c : LCas) {
    EXPECT_EQ(c.Ville, u"Lyon") << c.Quoi;
    EXPECT_EQ(c.Pays, u"France") << c.Quoi;
  }
  EXPECT_EQ(LMaitres->GetCodeDepartement(m), u"");
  EXPECT_EQ(LContacts->GetCodeDepartement(e), u"");
  // While the address display query has the company's department.
  UString LCode;
  VisuCoordonnees->GetCodeDepartement(Base->Entreprises->Article(e).NumeroCoordonnees, LCode);
  EXPECT_EQ(LCode, u"69");
}

}  // namespace requetes_visu_entreprise_test

}  // namespace tessaron
