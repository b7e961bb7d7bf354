// The course checks over the whole timetable: the fortnight frequencies and
// the superposition search with its correction, over a small timetable
// with every registered service.
#include <gtest/gtest.h>

#include <stdexcept>

#include "database/Ressources.h"
#include "school/model/settings/OptionsNebrix.h"
#include "school/model/settings/ParametresConfiguration.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_RelationCours.h"
#include "school/patchers/ListePatcheursNetBaseNebrixRegles.h"
#include "school/verification/DeclarationVerificateur.h"
#include "school/verification/SuperpositionCours.h"
#include "school/verification/tests/EmploiDuTempsVerifieEssai.h"

namespace tessaron {
namespace {

bool Contient(const UString& ATexte, const UString& AMorceau) {
  return ATexte.find(AMorceau) != UString::npos;
}

class SuperpositionCours : public ::testing::Test {
 protected:
  // A pass of the course verifier with AOptions; its text.
  UString Passe(uint8_t AOptions) {
    auto v = Nouveau<TVerificateurTableSco>(E.B(), E.B()->XiCours(),
                                            *VerificateurDeclare(u"TVerificateurCours"));
    return TexteCompletErreur(v->VerifierSpecifiques(CreerOptionsVerification(AOptions), nullptr));
  }
  size_t NbAnnulations() { return E.B()->XiAnnulationCours()->GetNumerosArticles().size(); }
  bool EstExtrait(uint32_t c) { return E.B()->XiCours()->Article(c).EstExtrait; }
  UString Ligne(uint32_t c, const TypeDomaine& d) {
    return u"Cours " + U(std::to_string(c)) + u" sur le domaine " + d.ToString();
  }

  essai::TEmploiDuTempsVerifieEssai E;
};

// Two courses of one teacher at the same place on weeks 1 to 10, a third
// elsewhere.
struct TConflit {
  explicit TConflit(essai::TEmploiDuTempsVerifieEssai& E) {
    const uint32_t p = E.Professeur();
    A = E.Cours(2, 1, SemainesDe(1, 10), {{TypeGenreRessource::Professeur, p}});
    B = E.Cours(2, 1, SemainesDe(1, 10), {{TypeGenreRessource::Professeur, p}});
    Seul = E.Cours(5, 1, SemainesDe(1, 10), {{TypeGenreRessource::Professeur, p}});
  }
  uint32_t A, B, Seul;
};

// Without correction the search reports the clash of the annual timetable
// and changes nothing but the marks of the two clashing courses.
TEST_F(SuperpositionCours, PasseSansCorrectionMarqueSeulementLesCoursEnConflit) {
  TConflit c(E);
  TypeCours LSeul = E.B()->XiCours()->Article(c.Seul);
  LSeul.EstExtrait = true;
  E.B()->XiCours()->Modifier(c.Seul, LSeul);
  const size_t LClasses = E.Classes().size();
  const size_t LRelations = E.B()->XiRelationCoursRessource()->GetNumerosArticles().size();

  const UString r = Passe(COptVerifExplicite | COptVerifManuelle);

  EXPECT_TRUE(Contient(r, u"**** SUPERPOSITION DE COURS")) << VersUtf8(r);
  EXPECT_TRUE(Contient(r, u"** Cours d'enseignement normal en superposition sur l'KIV annuel."))
      << VersUtf8(r);
  EXPECT_TRUE(Contient(r, Ligne(c.A, SemainesDe(1, 10)))) << VersUtf8(r);
  EXPECT_EQ(NbAnnulations(), 0u);
  EXPECT_TRUE(EstExtrait(c.A));
  EXPECT_TRUE(EstExtrait(c.B));
  EXPECT_FALSE(EstExtrait(c.Seul));
  EXPECT_EQ(E.Classes().size(), LClasses);
  EXPECT_EQ(E.B()->XiRelationCoursRessource()->GetNumerosArticles().size(), LRelations);
}

TEST_F(SuperpositionCours, SansConflitRienNestSignale) {
  const uint32_t p = E.Professeur();
  E.Cours(2, 1, SemainesDe(1, 10), {{TypeGenreRessource::Professeur, p}});
  E.Cours(3, 1, SemainesDe(1, 10), {{TypeGenreRessource::Professeur, p}});
  EXPECT_EQ(Passe(COptVerifExplicite | COptVerifManuelle), u"");
}

// The product option: inactive, or active on manual passes only (the
// end-of-read pass skips it); bit 32 runs it whatever the option.
TEST_F(SuperpositionCours, ActivationSelonLOptionProduit) {
  TConflit c(E);
  struct TCas {
    TypeActivationVerificateur Activation;
    uint8_t Options;
    bool Signale;
  } LCas[] = {
      {TAV_Inactif, COptVerifExplicite | COptVerifManuelle, false},
      {TAV_Inactif, COptVerifToutes, true},
      {TAV_ActifEnVerificationManuelle, COptVerifExplicite | COptVerifManuelle, true},
      {TAV_ActifEnVerificationManuelle, COptVerifManuelle | COptVerifFinLecture, false},
      {TAV_ActifEnVerificationManuelle, COptVerifExplicite, false},
      {TAV_ActifSurTouteVerificationBase, COptVerifFinLecture, true},
  };
  for (const TCas& k : LCas) {
    SCOPED_TRACE(int(k.Activation) * 1000 + k.Options);
    TypeOptionsNebrix o = OptionsNebrix();
    o.VerificateurSuperpositionCours = k.Activation;
    TOptionsNebrixTemporaires LOptions(o);
    EXPECT_EQ(Contient(Passe(k.Options), u"**** SUPERPOSITION DE COURS"), k.Signale);
  }
}

// Run alone (the patchers' rule), the annual clash is cancelled on its
// weeks and the report comes under the summary of corrections.
TEST_F(SuperpositionCours, VerifierSuperpositionCoursAnnuleEtResume) {
  TConflit c(E);
  IPtr<IErreur> LMere;
  ExecuterRegleVerification(E.B(), u"TVerificateurCours", u"VerifierSuperpositionCours", LMere);
  ASSERT_TRUE(LMere);
  const UString r = TexteCompletErreur(LMere);
  EXPECT_EQ(LMere->GetMessage(), Charger(RS_VerifResumeCorrections));
  EXPECT_FALSE(Contient(r, u"non disponible")) << VersUtf8(r);
  EXPECT_TRUE(Contient(r, u"**** TRANSFORMATION,  ANNULATION OU SUPPRESSION DE COURS"))
      << VersUtf8(r);
  EXPECT_TRUE(Contient(r, u"** Annulation de cours d'enseignement normal sur l'KIV annuel"))
      << VersUtf8(r);
  EXPECT_GT(NbAnnulations(), 0u);
  // The clash is gone: a second run finds nothing.
  IPtr<IErreur> LSeconde;
  VerifierSuperpositionCours(E.B(), LSeconde);
  EXPECT_FALSE(LSeconde) << VersUtf8(TexteCompletErreur(LSeconde));
}

// An analyser that raises inside a phase: a failure of the system's kind
// skips the course, any other passes; either way the base, the temporary
// classes and the locked weeks are as before.
class AnalyseurQuiLeve : public IAnalyseurSuperpositionCours {
 public:
  AnalyseurQuiLeve(TBaseXiSco* ABase, bool AExceptionSysteme, std::vector<size_t>* AClasses)
      : FBase(ABase), FSysteme(AExceptionSysteme), FClasses(AClasses) {}
  void SetPereEnPersonnalisation(uint32_t) override {}
  TypeObstaclesSuperposition ChercherGenants(uint32_t, const TypePlaceEtDuree&,
                                             TypeObstaclesSuperposition) override {
    FClasses->push_back(FBase->XiClasse()->GetNumerosArticles().size());
    if (FSysteme) throw Exception(u"refus");
    throw std::runtime_error("panne");
  }

 private:
  TBaseXiSco* FBase;
  bool FSysteme;
  std::vector<size_t>* FClasses;
};

// The analyser of the search for the life of the object.
class TFabriqueAnalyseurEssai {
 public:
  explicit TFabriqueAnalyseurEssai(TFabriqueAnalyseurSuperposition AFabrique)
      : FAncienne(RemplacerFabriqueAnalyseurSuperposition(std::move(AFabrique))) {}
  ~TFabriqueAnalyseurEssai() { RemplacerFabriqueAnalyseurSuperposition(std::move(FAncienne)); }

 private:
  TFabriqueAnalyseurSuperposition FAncienne;
};

TEST_F(SuperpositionCours, UnePanneDansUnePhaseLaisseLaBaseCommeAvant) {
  TConflit c(E);
  // A group without components: the search gives it a class of its own.
  const uint32_t g = E.Groupe({});
  E.Relier(c.Seul, {TypeGenreRessource::Groupe, g}, SemainesDe(1, 10));
  TypeDomaine LVerrou;
  LVerrou.AjouterSemaine(3);
  E.B()->ParametresConfiguration()->SetDomaineVerrouSemaines(LVerrou);
  const size_t LClasses = E.Classes().size();
  const size_t LRelations = E.B()->XiRelationCoursRessource()->GetNumerosArticles().size();

  for (bool LSysteme : {true, false}) {
    SCOPED_TRACE(LSysteme);
    std::vector<size_t> LVues;
    TFabriqueAnalyseurEssai LFabrique(
        [&](TBaseXiSco* b, const TypeDateEffet&, TypeModeAnalyseSuperposition,
            TypePriseEnCompteAnnulations) -> std::unique_ptr<IAnalyseurSuperpositionCours> {
          // The temporary class exists while the search runs.
          EXPECT_EQ(E.B()->ParametresConfiguration()->GetDomaineVerrouSemaines(), TypeDomaine());
          return std::make_unique<AnalyseurQuiLeve>(b, LSysteme, &LVues);
        });
    TSuperpositionsCours LTrouvees;
    IPtr<IErreur> LErreur;
    int32_t LNb = 0;
    if (LSysteme) {
      TrouverSuperpositionCours(E.B(), 200, LTrouvees, LErreur, LNb, true);
      EXPECT_FALSE(LErreur);
      EXPECT_EQ(LNb, 0);
    } else {
      EXPECT_THROW(TrouverSuperpositionCours(E.B(), 200, LTrouvees, LErreur, LNb, true),
                   std::runtime_error);
    }
    ASSERT_FALSE(LVues.empty());
    EXPECT_EQ(LVues.front(), LClasses + 1);
    EXPECT_EQ(E.Classes().size(), LClasses);
    EXPECT_EQ(E.B()->XiRelationCoursRessource()->GetNumerosArticles().size(), LRelations);
    EXPECT_EQ(NbAnnulations(), 0u);
    EXPECT_EQ(E.B()->ParametresConfiguration()->GetDomaineVerrouSemaines(), LVerrou);
  }
}

// Findings beyond the cap are counted, not written.
TEST_F(SuperpositionCours, LesConstatsAuDelaDuMaximumSontComptesSeulement) {
  const uint32_t p = E.Professeur();
  for (int i = 0; i < 3; ++i)
    E.Cours(2, 1, SemainesDe(1, 4), {{TypeGenreRessource::Professeur, p}});
  TSuperpositionsCours LTrouvees;
  IPtr<IErreur> LErreur;
  int32_t LNb = 0;
  TrouverSuperpositionCours(E.B(), 2, LTrouvees, LErreur, LNb, false);
  EXPECT_GE(LNb, 3);
  size_t LLignes = 0;
  const UString r = TexteCompletErreur(LErreur);
  for (size_t i = r.find(u"sur le domaine"); i != UString::npos;
       i = r.find(u"sur le domaine", i + 1))
    ++LLignes;
  EXPECT_EQ(LLignes, 2u) << VersUtf8(r);
  EXPECT_EQ(LTrouvees.CoursNormauxSupKIVAnnuel.size(), 3u);
}

// --- Fortnight frequencies.

// A week of both: left in the first alone, or, when that would unplace
// courses, reported for a manual correction with the frequencies unchanged.
TEST_F(SuperpositionCours, SemaineDesDeuxQuinzaines) {
  TParametresAnnee* a = E.B()->ParametresAnnee();
  const UString LCommune = SemainesDe(5, 5).ToString();
  for (int32_t LDeposes : {0, 2}) {
    SCOPED_TRACE(LDeposes);
    essai::TParametresAnneeEssai::Deposes = LDeposes;
    a->SetDomaineFrequence(int32_t(TypeFrequencePlace::QZ1), SemainesDe(1, 5));
    a->SetDomaineFrequence(int32_t(TypeFrequencePlace::QZ2), SemainesDe(5, 9));
    const UString r = Passe(COptVerifCorriger | COptVerifExplicite | COptVerifManuelle);
    essai::TParametresAnneeEssai::Deposes = 0;
    EXPECT_TRUE(
        Contient(r, u"Erreur domaine fréquences : " + LCommune + u" est à la fois Qz1 et Qz2"))
        << VersUtf8(r);
    EXPECT_EQ(a->GetDomaineFrequence(TypeFrequencePlace::QZ1), SemainesDe(1, 5));
    if (LDeposes == 0) {
      EXPECT_TRUE(Contient(
          r, u"Correction domaine fréquences : " + LCommune + u" est passé en Qz1 uniquement"))
          << VersUtf8(r);
      EXPECT_EQ(a->GetDomaineFrequence(TypeFrequencePlace::QZ2), SemainesDe(6, 9));
    } else {
      EXPECT_TRUE(Contient(r, u"La correction dépositionne des cours. Faire celle-ci à la main"))
          << VersUtf8(r);
      EXPECT_EQ(a->GetDomaineFrequence(TypeFrequencePlace::QZ2), SemainesDe(5, 9));
    }
  }
}

}  // namespace
}  // namespace tessaron

namespace tessaron {
namespace {

// The converter of older pupil groups finds the search among the base's
// local objects and cancels the clashes it finds; the holiday rule it
// hands on runs through the patchers' registry.
TEST_F(SuperpositionCours, ConvertisseurGroupesElevesAnnuleUnCoursEnConflit) {
  ASSERT_TRUE(ServiceRecense<IOutilsConvertisseurGroupesEleves>(E.B()));
  TConflit c(E);
  TConvertisseurRelationGroupeEleveQRVAvant22 LConvertisseur(E.B());
  IPtr<IErreur> LErreur;
  LConvertisseur.Convertir(LErreur);
  const UString r = TexteCompletErreur(LErreur);
  EXPECT_TRUE(Contient(r, Ligne(c.A, SemainesDe(1, 10)))) << VersUtf8(r);
  EXPECT_GT(NbAnnulations(), 0u) << VersUtf8(r);
  EXPECT_FALSE(Contient(r, u"non disponible")) << VersUtf8(r);
  // One of the two is cancelled over the clash, the other and the third
  // course are left whole.
  TXiAnnulationCours* t = E.B()->XiAnnulationCours();
  TypeDomaine LAnnulees;
  for (uint32_t n : t->GetNumerosArticles()) {
    EXPECT_EQ(t->Article(n).NumeroCours, c.A) << VersUtf8(r);
    LAnnulees = LAnnulees + t->Article(n).DomaineAnnulation;
  }
  EXPECT_EQ(LAnnulees, SemainesDe(1, 10)) << VersUtf8(r);
}

}  // namespace
}  // namespace tessaron

namespace tessaron {
namespace {

// Two sons of one father at the same place with the same teacher: the
// first phase reports the father, and its correction makes the sons
// simple courses.
TEST_F(SuperpositionCours, FilsEnConflitDeviennentDesCoursSimples) {
  const uint32_t p = E.Professeur();
  const uint32_t LPere = E.Cours(2, 2, SemainesDe(1, 10), {});
  uint32_t LFils[2];
  for (uint32_t& f : LFils) {
    f = E.Cours(0, 1, SemainesDe(1, 10), {{TypeGenreRessource::Professeur, p}});
    TypeCours c = E.B()->XiCours()->Article(f);
    c.Parente = TypeParenteCours::CoursFils;
    c.NumeroCoursPere = LPere;
    ASSERT_TRUE(E.B()->XiCours()->DoModifier(f, &c));
    TypeRelationCours r;
    r.NumeroCoursPere = LPere;
    r.NumeroCoursFils = f;
    E.B()->XiRelationCours()->CreerArticle(r);
  }
  TypeCours c = E.B()->XiCours()->Article(LPere);
  c.Parente = TypeParenteCours::CoursPere;
  c.ModeRepartitionReel = TypeModeRepartition::Personnalise;
  ASSERT_TRUE(E.B()->XiCours()->DoModifier(LPere, &c));

  TSuperpositionsCours LTrouvees;
  IPtr<IErreur> LErreur;
  int32_t LNb = 0;
  TrouverSuperpositionCours(E.B(), 200, LTrouvees, LErreur, LNb, false);
  const UString r = TexteCompletErreur(LErreur);
  EXPECT_EQ(LTrouvees.PeresASuperpositionInterne, std::vector<uint32_t>{LPere}) << VersUtf8(r);
  EXPECT_TRUE(Contient(r, u"** Cours fils en superposition avec un frère.")) << VersUtf8(r);
  // The search changed nothing.
  EXPECT_EQ(E.B()->XiCours()->Article(LFils[0]).Parente, TypeParenteCours::CoursFils);

  IPtr<IErreur> LMere;
  VerifierSuperpositionCours(E.B(), LMere);
  const UString LCorrection = TexteCompletErreur(LMere);
  EXPECT_TRUE(
      Contient(LCorrection, u"** Transformation de cours fils en cours simples et indépendants"))
      << VersUtf8(LCorrection);
  for (uint32_t f : LFils) {
    if (const TypeCours* x = E.B()->XiCours()->TrouverArticle(f)) {
      EXPECT_NE(x->Parente, TypeParenteCours::CoursFils);
    }
  }
}

}  // namespace
}  // namespace tessaron
