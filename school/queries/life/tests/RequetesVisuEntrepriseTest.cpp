// The display queries of companies, masters and company contacts: the names
// in every mode from the masters' own table, the address always the
// company's, no department code, and empty texts for what does not exist.
#include <gtest/gtest.h>

#include <cstdint>

#include "school/model/life/tests/BaseStagesEssai.h"
#include "school/queries/life/RequetesVisuEntreprise.h"

namespace tessaron {

namespace requetes_visu_entreprise_test {

using namespace base_stages_essai;

class RequetesVisuEntrepriseTest : public ::testing::Test {
 protected:
  ~RequetesVisuEntrepriseTest() override {
    Contacts->Detruire();
    Maitres->Detruire();
    Entreprises->Detruire();
    Civilites->Detruire();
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
  TRequetesVisuCivilite* Civilites = CreerNonCompte<TRequetesVisuCivilite>(Base->Civilites);
  TRequetesVisuEntreprise* Entreprises =
      CreerNonCompte<TRequetesVisuEntreprise>(Base->Entreprises, nullptr);
  TRequetesVisuMaitreDeStage* Maitres =
      CreerNonCompte<TRequetesVisuMaitreDeStage>(Base->Maitres, Civilites, Entreprises);
  TRequetesVisuResponsableEntreprise* Contacts = CreerNonCompte<TRequetesVisuResponsableEntreprise>(
      Base->Entreprises, Base->Maitres, Civilites, nullptr);

 private:
  uint32_t FAuthentifiant = 0;
};

TEST_F(RequetesVisuEntrepriseTest, LesNomsDesMaitresSelonLeMode) {
  const uint32_t m = LigneStage(Base->Civilites, [](TypeCivilite& r) { r.Nom = u"M."; });
  const uint32_t e = Entreprise(0);
  const uint32_t LDupont = Personne(e, u"Dupont", u"jean paul", m);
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

}  // namespace requetes_visu_entreprise_test

}  // namespace tessaron
