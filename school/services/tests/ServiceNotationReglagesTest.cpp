// The settings and reassignments of grading services over the test school:
// the general coefficient of 1 that needs no record, the group a class
// service cannot get, the responsible teacher outside the co-teaching, the
// settings' array that keeps what it did, and a teacher change refused on a
// sub-service that has tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "school/interfaces/grading/ServiceSco_CoefficientGeneral.h"
#include "school/interfaces/grading/ServiceSco_Service.h"
#include "school/interfaces/structure/ServiceSco_SousMatiere.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/services/tests/ServiceNotationEssai.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {
namespace essai_service_notation {
namespace {

// The refusals, and what each leaves as it was.
TEST_F(Notation, ReaffectationsRefusees) {
  const uint32_t k = Classe(u"5B", E.Niveau(OCN_Pre_5EME));
  const uint32_t p1 = Professeur(u"Monet"), p2 = Professeur(u"Manet"), p3 = Professeur(u"Degas");
  const uint32_t g = Groupe(u"Atelier", {k});
  const uint32_t n = Creer(Modele(Matiere(u"Peinture"), k, 0, p1));
  const uint32_t co = CreerEnCoEnseignement(Modele(Matiere(u"Sculpture"), k, 0, p1), {p2});
  uint32_t sm = 0, LSous = 0;
  E.Service<IServiceSousMatiere>()->Creer(T()->GetNumeroMatiere(n), u"Aquarelle", sm);
  S->CreerSousService(n, sm, 256, false, false, p1, LSous);
  ASSERT_NE(LSous, 0u);
  Devoir(LSous, {LSous});
  struct Cas {
    const char* Nom;
    std::function<void()> Appel;
    std::string Message;
  };
  const Cas LCas[] = {
      {"groupe d'un service de classe", [&] { S->ModifierGroupe(n, g); }, "Erreur logique metier"},
      {"groupe 0 d'un service de classe", [&] { S->ModifierGroupe(n, 0); }, "(rien)"},
      {"responsable hors du co-enseignement", [&] { S->ModifierProfesseurResponsable(co, p3); },
       "Erreur logique metier"},
      {"responsable d'un service sans co-enseignement",
       [&] { S->ModifierProfesseurResponsable(n, p1); }, "Erreur logique metier"},
      {"professeur d'un sous-service avec un devoir", [&] { S->ModifierProfesseur(LSous, p2); },
       "Modification impossible"},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    const TypeService a = T()->Article(n), b = T()->Article(co), s = T()->Article(LSous);
    EXPECT_EQ(Refus(c.Appel), c.Message);
    EXPECT_EQ(T()->Article(n).NumeroGroupe, a.NumeroGroupe);
    EXPECT_EQ(T()->GetNumeroProfesseur(co), b.NumeroProfesseur);
    EXPECT_EQ(T()->GetNumeroProfesseur(LSous), s.NumeroProfesseur);
  }
}

// A subject service with tests changes teacher: its tests stay with a
// sub-service of the former teacher's share.
TEST_F(Notation, ProfesseurDUnServiceAvecDevoirs) {
  const uint32_t k = Classe(u"5C", E.Niveau(OCN_Pre_5EME));
  const uint32_t p1 = Professeur(u"Rameau"), p2 = Professeur(u"Lully");
  const uint32_t n = Creer(Modele(Matiere(u"Musique"), k, 0, p1));
  const uint32_t d = Devoir(n, {n});
  S->ModifierProfesseur(n, p2);
  EXPECT_EQ(T()->GetNumeroProfesseur(n), p2);
  const uint32_t LPorteur = B()->XiDevoir()->Article(d).NumeroService;
  ASSERT_NE(LPorteur, n);
  EXPECT_EQ(T()->ServiceDIdent(T()->Article(LPorteur).IdentServicePere), n);
  EXPECT_EQ(T()->Article(LPorteur).GenreService, GS_SousMatiere);
}

// A coefficient of 1 is no record: it deletes one, makes none; another
// value is made, then written. A period that is not the class's level's
// takes none.
TEST_F(Notation, CoefficientGeneralDeUn) {
  const uint32_t LNiveau = E.Niveau(OCN_Pre_4EME);
  const uint32_t k = Classe(u"4C", LNiveau), p = Professeur(u"Gauss");
  const uint32_t n = Creer(Modele(Matiere(u"Géométrie"), k, 0, p));
  const uint32_t LPeriode = Periode();
  const uint32_t m = T()->GetNumeroMatiere(n);
  const auto Coefficient = [&] {
    return B()->XiCoefficientGeneral()->ChercherCoefficient(m, k, 0, 0, LPeriode);
  };
  S->AffecterCoefficientGeneral(n, 512, LPeriode);
  EXPECT_EQ(Coefficient(), 0u) << "a period outside the class's level";
  TypeRelationNiveauPeriodeNotation LDuNiveau;
  B()->XiRelationNiveauPeriodeNotation()->ValeursParDefaut(LDuNiveau);
  LDuNiveau.NumeroNiveau = LNiveau;
  LDuNiveau.NumeroPeriodeNotation = LPeriode;
  E.Refs.Creer(B()->XiRelationNiveauPeriodeNotation(), LDuNiveau);
  struct Cas {
    uint16_t Valeur;
    bool Existe;
    uint16_t Attendu;
  };
  for (const Cas& c :
       {Cas{256, false, 0}, Cas{512, true, 512}, Cas{768, true, 768}, Cas{256, false, 0}}) {
    SCOPED_TRACE(c.Valeur);
    S->AffecterCoefficientGeneral(n, c.Valeur, LPeriode);
    ASSERT_EQ(Coefficient() != 0, c.Existe);
    if (c.Existe) {
      EXPECT_EQ(B()->XiCoefficientGeneral()->Article(Coefficient()).Coefficient, c.Attendu);
    }
  }
  EXPECT_EQ(Refus([&] { S->ModifierCoefficientGeneral(n, 512, 999999); }), "Article inexistant");
  EXPECT_EQ(Coefficient(), 0u);
}

// The settings' array under the cancelling option: the third fails, the
// first two stay written, the failure is raised.
TEST_F(Notation, ParametrerTableauGardeLesPremiers) {
  const uint32_t k = Classe(u"3D", E.Niveau(OCN_Pre_3EME)), p = Professeur(u"Bach");
  const uint32_t a = Creer(Modele(Matiere(u"Orgue"), k, 0, p)),
                 b = Creer(Modele(Matiere(u"Clavecin"), k, 0, p));
  const std::vector<uint32_t> v = {a, b, 999999};
  EXPECT_NE(Refus([&] {
              S->ParametrerTableau(v, 7, 3, 0, true, true, true, true, true, true, true, true, true,
                                   true, true, true, OOT_AnnulerSiErreur);
            }),
            "(rien)");
  for (uint32_t s : {a, b}) {
    EXPECT_EQ(T()->Article(s).OrdreRegroupement, 7u);
    EXPECT_EQ(T()->Article(s).OrdreDansRegroupement, 3u);
    EXPECT_TRUE(T()->Article(s).EstPersonnalise);
  }
}

// A new subject takes the sub-services along onto its own sub-subjects of
// the same labels, the co-teaching one labelled like the former subject
// taking the new subject's label; an unknown subject is refused.
TEST_F(Notation, ModifierMatiereEmmeneLesSousServices) {
  const uint32_t k = Classe(u"2C", E.Niveau(OCN_Pre_2ND));
  const uint32_t p1 = Professeur(u"Lavoisier"), p2 = Professeur(u"Pasteur");
  const uint32_t LAncienne = Matiere(u"Chimie"), LNouvelle = Matiere(u"Physique-chimie");
  const uint32_t n = CreerEnCoEnseignement(Modele(LAncienne, k, 0, p1), {p2});
  ASSERT_EQ(Fils(n).size(), 2u);
  EXPECT_EQ(Refus([&] { S->ModifierMatiere(n, 999999, 0); }), "Article inexistant");
  EXPECT_EQ(T()->GetNumeroMatiere(n), LAncienne);

  S->ModifierMatiere(n, LNouvelle, 0);
  EXPECT_EQ(T()->GetNumeroMatiere(n), LNouvelle);
  for (uint32_t f : Fils(n)) {
    const uint32_t sm = T()->GetNumeroMatiere(f);
    EXPECT_EQ(B()->XiSousMatiere()->Article(sm).NumeroMatiereMere, LNouvelle);
    EXPECT_EQ(B()->XiSousMatiere()->GetLibelle(sm), u"Physique-chimie");
  }
}

// Each service gets the weekly hours of its courses; an unknown one is
// listed and the others still written.
TEST_F(Notation, VolumesHorairesReinitialises) {
  DureePlace(60);
  const uint32_t k = Classe(u"6A", E.Niveau(OCN_Pre_6EME)), p = Professeur(u"Fermat");
  const uint32_t m1 = Matiere(u"Arithmétique"), m2 = Matiere(u"Algèbre");
  Cours(m1, {Cl(k), Prof(p)}, TypeGenrePeriode::SemaineAB, 2);
  Cours(m2, {Cl(k), Prof(p)}, TypeGenrePeriode::SemaineAB, 1);
  const uint32_t a = Creer(Modele(m1, k, 0, p)), b = Creer(Modele(m2, k, 0, p));
  for (uint32_t s : {a, b}) S->ModifierVolumeHoraire(s, TypeDuree(5.0));
  const std::vector<uint32_t> v = {a, 999999, b};
  IPtr<IResultat> r = S->ReInitialiserVolumeHoraireDuTableau(v);
  IPtr<IResultatOperationTableau> t = As<IResultatOperationTableau>(r);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->GetNbSucces(), 2);
  std::vector<uint32_t> LEchecs;
  t->GetNumerosEnErreur(LEchecs);
  EXPECT_EQ(LEchecs, std::vector<uint32_t>{999999});
  EXPECT_NEAR(double(T()->Article(a).VolumeHoraire) * 24 * 60, 120, 0.01);
  EXPECT_NEAR(double(T()->Article(b).VolumeHoraire) * 24 * 60, 60, 0.01);
}

// A class's report order and visibility, subject by subject, go to the
// unattached services of other classes; a subject the class lacks puts its
// services last, visible. School-wide defaults leave personalised services.
TEST_F(Notation, ReglagesDuReleveEtParDefaut) {
  const uint32_t n1 = E.Niveau(OCN_Pre_1ERE);
  const uint32_t k1 = Classe(u"1A", n1), k2 = Classe(u"1B", n1), p = Professeur(u"Camus");
  const uint32_t m1 = Matiere(u"Philosophie"), m2 = Matiere(u"Histoire");
  const uint32_t LModele = Creer(Modele(m1, k1, 0, p));
  S->ModifierOrdreDansReleve(LModele, 2);
  S->ModifierVisibiliteDansReleve(LModele, false);
  const uint32_t a = Creer(Modele(m1, k2, 0, p)), b = Creer(Modele(m2, k2, 0, p));
  S->ModifierOrdreDansReleve(b, 5);
  S->ModifierVisibiliteDansReleve(b, false);
  const std::vector<uint32_t> LClasses = {k2};
  S->AppliquerParametrageReleveDeLaClasseAuTableauDeClasses(k1, LClasses);
  EXPECT_EQ(T()->Article(a).OrdreDansReleve, 2u);
  EXPECT_FALSE(T()->Article(a).VisibleDansReleve);
  EXPECT_EQ(T()->Article(b).OrdreDansReleve, 4294967295u);
  EXPECT_TRUE(T()->Article(b).VisibleDansReleve);
  EXPECT_EQ(
      Refus([&] { S->AppliquerParametrageReleveDeLaClasseAuTableauDeClasses(999999, LClasses); }),
      "Article inexistant");

  // Defaults: a non-personalised service's flags reset, a personalised one kept.
  S->ModifierAfficherSousMatiere(a, !T()->Article(a).AfficherSousMatiere);
  S->ModifierAfficherSousMatiere(b, !T()->Article(b).AfficherSousMatiere);
  S->ModifierEstPersonnalise(b, true);
  const bool LDefaut = !T()->Article(a).AfficherSousMatiere;
  const bool LGarde = T()->Article(b).AfficherSousMatiere;
  S->ModifierParametrageParDefautDesNonPersonnalises();
  EXPECT_EQ(T()->Article(a).AfficherSousMatiere, LDefaut);
  EXPECT_EQ(T()->Article(b).AfficherSousMatiere, LGarde);
}

}  // namespace
}  // namespace essai_service_notation
}  // namespace tessaron
