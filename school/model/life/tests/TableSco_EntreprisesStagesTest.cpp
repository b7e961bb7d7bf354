// The companies and their people, the offers and the follow-up of
// internships: a new company extracted and listed first, the default
// address; the people's defaults, their names unique within a company
// whatever the case, the exact and approximate searches, the contact; the
// offers' three required references; the events' defaults and authors; the
// masters of an internship by order.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "database/InfosChamps.h"
#include "school/model/life/tests/BaseStagesEssai.h"

namespace tessaron {

namespace table_sco_entreprises_stages_test {

using namespace base_stages_essai;
using V = std::vector<uint32_t>;

class EntreprisesStagesTest : public ::testing::Test {
 protected:
  uint32_t Entreprise(const char16_t* ANom, bool AExtrait = true) {
    return LigneStage(Base->Entreprises, [&](TypeEntreprise& r) {
      r.RaisonSociale = ANom;
      r.EstExtrait = AExtrait;
    });
  }
  uint32_t Authentifiant() {
    if (FAuthentifiant == 0)
      FAuthentifiant =
          LigneStage(Base->Authentifiants, [](base_sco_essai::TypeEssaiSco& r) { r.Nom = u"a"; });
    return FAuthentifiant;
  }
  uint32_t Personne(uint32_t AEntreprise, const char16_t* ANom, const char16_t* APrenoms,
                    bool AResponsable = false) {
    return LigneStage(Base->Maitres, [&](TypeMaitreDeStage& r) {
      r.NumeroEntreprise = AEntreprise;
      r.Nom = ANom;
      r.Prenoms = APrenoms;
      r.EstResponsableEntreprise = AResponsable;
      r.NumeroAuthentifiant = r.NumeroAuthentifiantENT = Authentifiant();
    });
  }

  TBaseStagesEssaiPossedee Base;

 private:
  uint32_t FAuthentifiant = 0;
};

TEST_F(EntreprisesStagesTest, UneNouvelleEntrepriseEstExtraiteEtSonAdresseParDefaut) {
  const uint32_t a = Entreprise(u"Acme", false);
  const uint32_t b = Entreprise(u"Acme");
  EXPECT_EQ(Base->Entreprises->IndexExtrait()->ListeNumeros(), (V{b, a}));
  // No address: the address table's default record.
  const TypeCoordonnees c = Base->Entreprises->GetCoordonnees(b);
  EXPECT_TRUE(c.CourrierPapierAutorise);
  EXPECT_TRUE(Base->Entreprises->GetCoordonnees(b + 7).CourrierPapierAutorise);
  TypeCoordonnees k;
  Base->Coordonnees->ValeursParDefaut(k);
  k.Adresse1 = u"1 rue Haute";
  k.CourrierPapierAutorise = false;
  const uint32_t LAdresse = Base->Coordonnees->CreerArticle(k);
  TypeEntreprise e = Base->Entreprises->Article(a);
  e.NumeroCoordonnees = LAdresse;
  Base->Entreprises->Modifier(a, e);
  EXPECT_EQ(Base->Entreprises->GetCoordonnees(a).Adresse1, u"1 rue Haute");
  EXPECT_FALSE(Base->Entreprises->GetCoordonnees(a).CourrierPapierAutorise);
}

TEST_F(EntreprisesStagesTest, LesPersonnesDUneEntreprise) {
  const uint32_t e = Entreprise(u"Acme"), f = Entreprise(u"Bolt");
  TypeMaitreDeStage d;
  Base->Maitres->ValeursParDefaut(d);
  EXPECT_TRUE(d.DestinataireBulletin);
  EXPECT_TRUE(d.DestinataireLettre);
  EXPECT_TRUE(d.EstExtrait);
  EXPECT_FALSE(d.EstMaitreDeStage);
  EXPECT_FALSE(d.EstResponsableEntreprise);

  const uint32_t h = Personne(e, u"Dupont", u"H\u00e9l\u00e8ne  ");
  const uint32_t g = Personne(f, u"Dupont", u"H\u00e9l\u00e8ne  ");
  const uint32_t j = Personne(e, u"Petit", u"Jean");
  EXPECT_THROW(Personne(e, u"DUPONT", u"h\u00e9l\u00e8ne  "), EExceptionCreationImpossible);
  EXPECT_THROW(Personne(f + 1, u"Martin", u"Luc"), EExceptionReferencementInvalide);
  auto* t = Base->Maitres;
  const struct {
    uint32_t Entreprise;
    const char16_t* Nom;
    const char16_t* Prenoms;
    bool Approche;
    uint32_t Attendu;
  } LCas[] = {{e, u"HELENE", u"", false, 0},
              {e, u" DUPONT ", u"HELENE", true, h},
              {f, u"dupont", u"helene", true, g},
              {e, u"Dupont", u"HELENE", false, 0},
              // Exact: the trimmed input misses the stored trailing spaces.
              {e, u"dupont", u"H\u00e9l\u00e8ne  ", false, 0},
              {e, u" PETIT", u"jean ", false, j},
              {e, u"Dupond", u"Helene", true, 0},
              {f + 1, u"Dupont", u"Helene", true, 0}};
  for (const auto& c : LCas)
    EXPECT_EQ(t->ChercherDansEntreprise(c.Entreprise, c.Nom, c.Prenoms, c.Approche), c.Attendu)
        << c.Entreprise << " " << c.Approche;

  // Of two contacts, the first by Nom, then Prenoms.
  TypeMaitreDeStage r;
  EXPECT_FALSE(t->ChercherResponsableEntreprise(e, r));
  Personne(e, u"Martin", u"Zoe", true);
  const uint32_t LPremier = Personne(e, u"Martin", u"Anne", true);
  ASSERT_TRUE(t->ChercherResponsableEntreprise(e, r));
  EXPECT_EQ(r.Ident, t->Article(LPremier).Ident);
  EXPECT_EQ(r.Prenoms, u"Anne");
  EXPECT_EQ(t->ListerParAuthentifiant(Authentifiant()).size(), 5u);
  // Names and logins are masked in the dumps, the company is not.
  for (const auto& [LChamp, LMasque] :
       {std::pair{u"Nom", true}, std::pair{u"Prenoms", true},
        std::pair{u"NumeroAuthentifiant", true}, std::pair{u"NumeroEntreprise", false}}) {
    UString v;
    t->GetInfosChamps().GetInfoChamp(LChamp)->StrContenuChamp(&t->Article(h), v);
    EXPECT_EQ(v == TexteValeurMasquee, LMasque) << VersUtf8(LChamp);
  }
}

TEST_F(EntreprisesStagesTest, UneOffreExigeEntrepriseSujetEtType) {
  const uint32_t e = Entreprise(u"Acme");
  const uint32_t s = LigneStage(Base->Sujets, [](TypeSujetDeStage& r) { r.Libelle = u"Soudure"; });
  EXPECT_THROW(LigneStage(Base->Sujets, [](TypeSujetDeStage& r) { r.Libelle = u"SOUDURE"; }),
               EExceptionCreationImpossible);
  const uint32_t t = LigneStage(Base->Types, [](TypeTypeDeStage& r) { r.Libelle = u"T"; });
  auto Offre = [&](uint32_t AEntreprise, uint32_t ASujet, uint32_t AType) {
    return LigneStage(Base->Offres, [&](TypeOffreDeStage& r) {
      r.NumeroEntreprise = AEntreprise;
      r.NumeroSujetDeStage = ASujet;
      r.NumeroTypeDeStage = AType;
    });
  };
  EXPECT_THROW(Offre(0, 0, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(Offre(0, s, t), EExceptionReferencementInvalide);
  EXPECT_THROW(Offre(e, 0, t), EExceptionReferencementInvalide);
  EXPECT_THROW(Offre(e, s, 0), EExceptionReferencementInvalide);
  const uint32_t a = Offre(e, s, t), b = Offre(e, s, t);
  EXPECT_EQ(Base->Offres->ListerParEntreprise(e), (V{a, b}));
  EXPECT_EQ(Base->Offres->ListerParSujetDeStage(s), (V{a, b}));
  EXPECT_THROW(Base->Sujets->Supprimer(s), EExceptionReferencementArticleSurSuppression);
}

TEST_F(EntreprisesStagesTest, LeSuiviDUnStage) {
  const uint32_t e =
      LigneStage(Base->Eleves, [](base_sco_essai::TypeEssaiSco& r) { r.Nom = u"Durand"; });
  const uint32_t LStage = LigneStage(Base->Stages, [&](TypeStage& r) { r.NumeroEleve = e; });
  const uint32_t o =
      LigneStage(Base->ObjetsDossier, [](base_sco_essai::TypeEssaiSco& r) { r.Nom = u"Visite"; });
  const uint32_t p =
      LigneStage(Base->Professeurs, [](base_sco_essai::TypeEssaiSco& r) { r.Nom = u"Prof"; });
  const uint32_t q =
      LigneStage(Base->Personnels, [](base_sco_essai::TypeEssaiSco& r) { r.Nom = u"Perso"; });
  ASSERT_EQ(p, q);  // one number in two tables
  auto Suivi = [&](TypeGenreIndividuAuteur AGenre, uint32_t AIndividu, TDateTime ADate) {
    return LigneStage(Base->Suivis, [&](TypeSuiviStage& r) {
      r.NumeroStage = LStage;
      r.NumeroObjetDossier = o;
      r.Date = ADate;
      if (AIndividu != 0) {
        r.GenreIndividu = AGenre;
        r.NumeroIndividu = AIndividu;
      }
    });
  };
  TypeSuiviStage d;
  Base->Suivis->ValeursParDefaut(d);
  EXPECT_TRUE(d.PublicationWeb);
  EXPECT_EQ(d.GenreIndividu, GIA_Administratif);
  const uint32_t LAdministration = Suivi(GIA_Administratif, 0, Jour(9));
  const uint32_t LProfesseur = Suivi(GIA_Professeur, p, Jour(3));
  const uint32_t LPersonnel = Suivi(GIA_Personnel, q, Jour(5));
  EXPECT_THROW(Suivi(GIA_Professeur, p + 1, Jour(1)), EExceptionReferencementInvalide);
  EXPECT_EQ(Base->Suivis->ListerParAuteur(p, GIA_Professeur), (V{LProfesseur}));
  EXPECT_EQ(Base->Suivis->ListerParAuteur(q, GIA_Personnel), (V{LPersonnel}));
  EXPECT_EQ(Base->Suivis->ListerParStage(LStage), (V{LProfesseur, LPersonnel, LAdministration}));
  EXPECT_THROW(LigneStage(Base->Suivis, [&](TypeSuiviStage& r) { r.NumeroStage = LStage; }),
               EExceptionReferencementInvalide);

  // Two masters of equal order come in link order.
  const uint32_t LEntreprise = Entreprise(u"Acme");
  const uint32_t m1 = Personne(LEntreprise, u"Zola", u"Emile"),
                 m2 = Personne(LEntreprise, u"Abel", u"Anne");
  const uint32_t m3 = Personne(LEntreprise, u"Cyr", u"Paul");
  auto Lien = [&](uint32_t AMaitre, int32_t AOrdre) {
    return LigneStage(Base->MaitresDeStages, [&](TypeRelationStageMaitreDeStage& r) {
      r.NumeroStage = LStage;
      r.NumeroMaitreDeStage = AMaitre;
      r.OrdreHierarchique = AOrdre;
    });
  };
  const uint32_t a = Lien(m1, 2), b = Lien(m2, 1), c = Lien(m3, 1);
  EXPECT_THROW(Lien(m1, 5), EExceptionCreationImpossible);
  EXPECT_EQ(Base->MaitresDeStages->ListerParStage(LStage), (V{b, c, a}));
  EXPECT_EQ(Base->MaitresDeStages->ListerParMaitreDeStage(m3), (V{c}));
  EXPECT_THROW(Base->Stages->Supprimer(LStage), EExceptionReferencementArticleSurSuppression);
}

}  // namespace table_sco_entreprises_stages_test

}  // namespace tessaron
