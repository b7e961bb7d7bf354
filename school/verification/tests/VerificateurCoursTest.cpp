// The course verifier's article rules, one table of cases per family, over
// a small timetable: each case damages a course, a correcting pass runs,
// the report and the course afterwards are checked.
#include <gtest/gtest.h>

#include <functional>

#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/timetable/TableSco_RelationCours.h"
#include "school/patchers/ListePatcheursNetBaseNebrixRegles.h"
#include "school/verification/DeclarationVerificateur.h"
#include "school/verification/tests/EmploiDuTempsVerifieEssai.h"

namespace tessaron {
namespace {

bool TexteContient(const UString& ATexte, const UString& AMorceau) {
  return ATexte.find(AMorceau) != UString::npos;
}

class VerificateurCours : public ::testing::Test {
 public:
  VerificateurCours() { Prof = E.Professeur(); }
  UString Passe(uint8_t AOptions = COptVerifCorriger | COptVerifExplicite | COptVerifManuelle) {
    auto v = Nouveau<TVerificateurTableSco>(E.B(), E.B()->XiCours(),
                                            *VerificateurDeclare(u"TVerificateurCours"));
    return TexteCompletErreur(v->VerifierSpecifiques(CreerOptionsVerification(AOptions), nullptr));
  }
  // A sound placed course on Monday's second place, weeks 1 to 10.
  uint32_t Cours(uint32_t APlace = 1, uint32_t ADuree = 1) {
    return E.Cours(APlace, ADuree, SemainesDe(1, 10), {{TypeGenreRessource::Professeur, Prof}});
  }
  void Modifier(uint32_t n, const std::function<void(TypeCours&)>& AChanger) {
    TypeCours c = E.B()->XiCours()->Article(n);
    AChanger(c);
    // Written without the checks: broken references included.
    ASSERT_TRUE(E.B()->XiCours()->DoModifier(n, &c));
  }
  const TypeCours* Lire(uint32_t n) { return E.B()->XiCours()->TrouverArticle(n); }
  uint32_t Relier(uint32_t APere, uint32_t AFils) {
    TypeRelationCours r;
    r.NumeroCoursPere = APere;
    r.NumeroCoursFils = AFils;
    return E.B()->XiRelationCours()->CreerArticle(r);
  }
  uint32_t PPJ() { return E.B()->ParametresGrille()->GetPlacesParJour(); }
  uint32_t NonPlace() { return E.B()->ParametresGrille()->GetPlacesParSemaine(); }

  essai::TEmploiDuTempsVerifieEssai E;
  uint32_t Prof = 0;
};

TEST_F(VerificateurCours, UnCoursSainNEstPasSignale) {
  Cours();
  EXPECT_EQ(Passe(COptVerifExplicite | COptVerifManuelle), u"");
}

// A damaged course: what the report says and what the course becomes.
struct TCasCours {
  const char* Nom;
  // Damages a sound course (or builds its own case); the course checked.
  std::function<uint32_t(VerificateurCours&, uint32_t)> Abimer;
  std::vector<const char16_t*> Textes;
  // Null: the course is deleted.
  std::function<void(VerificateurCours&, const TypeCours&)> Apres;
};

class CasCours : public VerificateurCours, public ::testing::WithParamInterface<TCasCours> {};

TEST_P(CasCours, RapportEtCorrection) {
  const TCasCours& k = GetParam();
  const uint32_t n = k.Abimer(*this, Cours());
  const UString r = Passe();
  for (const char16_t* t : k.Textes) EXPECT_TRUE(TexteContient(r, t)) << VersUtf8(r);
  if (!k.Apres) {
    EXPECT_EQ(Lire(n), nullptr) << VersUtf8(r);
  } else {
    ASSERT_NE(Lire(n), nullptr) << VersUtf8(r);
    k.Apres(*this, *Lire(n));
  }
  // Repaired: a second pass finds nothing on it.
  const UString LSeconde = Passe(COptVerifExplicite | COptVerifManuelle);
  EXPECT_FALSE(TexteContient(LSeconde, u">TXiCours>" + U(std::to_string(n)) + u">"))
      << VersUtf8(LSeconde);
}

const TCasCours KCasCours[] = {
    {"DureeNulleSupprime",
     [](VerificateurCours& t, uint32_t n) {
       t.Modifier(n, [](TypeCours& c) { c.Duree = 0; });
       return n;
     },
     {u"TVerificateurDureeNulleDeCours>TXiCours>", u"Duree 0", u"Suppression article effectuée"},
     nullptr},
    {"FilsSansPereDevientSimple",
     [](VerificateurCours& t, uint32_t n) {
       t.Modifier(n, [](TypeCours& c) {
         c.Parente = TypeParenteCours::CoursFils;
         c.NumeroCoursPere = 9999;
       });
       return n;
     },
     {u"Désynchronisation entre Parente / NumeroCoursPere et les relations cours ",
      u"Modification article effectuée"},
     [](VerificateurCours&, const TypeCours& c) {
       EXPECT_EQ(c.Parente, TypeParenteCours::CoursSimple);
       EXPECT_EQ(c.NumeroCoursPere, 0u);
     }},
    {"PereSansFilsDevientSimpleNonPlace",
     [](VerificateurCours& t, uint32_t n) {
       t.Modifier(n, [](TypeCours& c) {
         c.Parente = TypeParenteCours::CoursPere;
         c.ModeRepartitionReel = TypeModeRepartition::Personnalise;
         c.Periode = TypeGenrePeriode::SemaineA;
       });
       return n;
     },
     {u"Cours père sans fils"},
     [](VerificateurCours& t, const TypeCours& c) {
       EXPECT_EQ(c.Parente, TypeParenteCours::CoursSimple);
       EXPECT_EQ(c.Etat, TypeEtatCours::EnEchec);
       EXPECT_EQ(c.Place, t.NonPlace());
       EXPECT_EQ(c.Periode, TypeGenrePeriode::SemaineQ);
       EXPECT_TRUE(c.DomaineCours.EstVide());
     }},
    {"MatiereSupprimeeDevientLaMatiereReservee",
     [](VerificateurCours& t, uint32_t n) {
       t.Modifier(n, [](TypeCours& c) { c.NumeroMatiere = 9999; });
       return n;
     },
     {u"NumeroMatiere  : référencement incorrrect pour le cours numero = "},
     [](VerificateurCours& t, const TypeCours& c) {
       EXPECT_EQ(c.NumeroMatiere, MatiereReservee(t.E.B()));
     }},
    // Past the end of the day: shortened to end with it, never deleted.
    {"CoursDebordantLaGrilleRaccourci",
     [](VerificateurCours& t, uint32_t n) {
       t.Modifier(n, [&](TypeCours& c) {
         c.Place = 2 * t.PPJ() + t.PPJ() - 1;
         c.Duree = 3;
       });
       return n;
     },
     {u"Cours débordant de la grille"},
     [](VerificateurCours&, const TypeCours& c) { EXPECT_EQ(c.Duree, 1u); }},
    {"ChoixSemaineVideDonneLesDeuxSemaines",
     [](VerificateurCours& t, uint32_t n) {
       t.Modifier(n, [](TypeCours& c) { c.ChoixSemaine = {}; });
       return n;
     },
     {u"TVerificateurChoixSemaineNonVideDeCours>TXiCours>", u"Choix semaine vide"},
     [](VerificateurCours&, const TypeCours& c) {
       EXPECT_EQ(c.ChoixSemaine,
                 (TypeChoixSemaine{TypeSemaineFrequence::S1, TypeSemaineFrequence::S2}));
     }},
    {"VerrouJauneSurCoursNonPlaceRetire",
     [](VerificateurCours& t, uint32_t n) {
       t.Modifier(n, [&](TypeCours& c) {
         c.Etat = TypeEtatCours::APoser;
         c.Place = t.NonPlace();
         c.DomaineCours.Vider();
         c.VerrouJaune = true;
       });
       return n;
     },
     {u"Verrou jaune sur cours non placé"},
     [](VerificateurCours&, const TypeCours& c) { EXPECT_FALSE(c.VerrouJaune); }},
    {"CoursNonPlaceHorsNonPlace",
     [](VerificateurCours& t, uint32_t n) {
       t.Modifier(n, [&](TypeCours& c) {
         c.Etat = TypeEtatCours::APoser;
         c.DomaineCours.Vider();
       });
       return n;
     },
     {u"Place <> NONPLACE pour état non placé"},
     [](VerificateurCours& t, const TypeCours& c) { EXPECT_EQ(c.Place, t.NonPlace()); }},
    {"DureePlusLongueQueLeJourRamenee",
     [](VerificateurCours& t, uint32_t n) {
       t.Modifier(n, [&](TypeCours& c) {
         c.Etat = TypeEtatCours::APoser;
         c.Place = t.NonPlace();
         c.DomaineCours.Vider();
         c.Duree = t.PPJ() + 2;
       });
       return n;
     },
     {u"Duree > Places Par Jour"},
     [](VerificateurCours& t, const TypeCours& c) { EXPECT_EQ(c.Duree, t.PPJ()); }},
    {"InfosCoursDePereSurCoursSimpleEfface",
     [](VerificateurCours& t, uint32_t n) {
       t.Modifier(n, [](TypeCours& c) { c.InfosCours.Inclure(0); });
       return n;
     },
     {u"InfosCours (pour cours fils ou simple)"},
     [](VerificateurCours&, const TypeCours& c) { EXPECT_FALSE(c.InfosCours.Contient(0)); }},
    {"CoursSansRessourceSupprime",
     [](VerificateurCours& t, uint32_t) {
       TypeCours c = t.E.Modele;
       c.Duree = 1;
       c.Etat = TypeEtatCours::APoser;
       c.Place = t.NonPlace();
       return t.E.B()->XiCours()->CreerArticle(c);
     },
     {u"Cours sans ressource"},
     nullptr},
};

INSTANTIATE_TEST_SUITE_P(Regles, CasCours, ::testing::ValuesIn(KCasCours),
                         [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

// Son of one course and father of another: the relations cannot make it
// sound; the second attempt goes to the deletion, and the loop ends there.
TEST_F(VerificateurCours, FilsEtPereVaALaSuppressionAuSecondEssai) {
  const uint32_t n = Cours(), p = Cours(3), f = Cours(4);
  Relier(p, n);
  Relier(n, f);
  const UString r = Passe();
  const UString LLigne =
      u"TVerificateurParenteEtCoursPereDeCours>TXiCours>" + U(std::to_string(n)) + u"> ";
  const size_t i = r.find(LLigne);
  ASSERT_NE(i, UString::npos) << VersUtf8(r);
  const UString LBloc = r.substr(i, r.find(u"¤", i) - i);
  const size_t m = LBloc.find(u"Modification article effectuée");
  EXPECT_NE(m, UString::npos) << VersUtf8(LBloc);
  EXPECT_NE(LBloc.find(u"Suppression article", m), UString::npos) << VersUtf8(LBloc);
}

// A council course has no subject and is not reported for it.
TEST_F(VerificateurCours, ConseilSansMatiereNonSignale) {
  const uint32_t n = Cours();
  Modifier(n, [](TypeCours& c) {
    c.StatutCours = TypeStatutCours::ConseilDeClasse;
    c.NumeroMatiere = 0;
  });
  EXPECT_FALSE(TexteContient(Passe(COptVerifExplicite | COptVerifManuelle), u"NumeroMatiere"));
}

// Without correction nothing is written.
TEST_F(VerificateurCours, SansCorrectionRienNEstEcrit) {
  const uint32_t n = Cours();
  Modifier(n, [](TypeCours& c) {
    c.Duree = 0;
    c.InfosCours.Inclure(0);
  });
  const UString r = Passe(COptVerifExplicite | COptVerifManuelle);
  EXPECT_TRUE(TexteContient(r, u"Duree 0")) << VersUtf8(r);
  ASSERT_NE(Lire(n), nullptr);
  EXPECT_TRUE(Lire(n)->InfosCours.Contient(0));
}

// Run alone through the patchers' registry, under the summary.
TEST_F(VerificateurCours, VerifierChoixSemaineNonVideSeul) {
  const uint32_t n = Cours();
  Modifier(n, [](TypeCours& c) { c.ChoixSemaine = {}; });
  IPtr<IErreur> LMere;
  ExecuterRegleVerification(E.B(), u"TVerificateurCours", u"VerifierChoixSemaineNonVide", LMere);
  ASSERT_TRUE(LMere);
  const UString r = TexteCompletErreur(LMere);
  EXPECT_TRUE(TexteContient(r, u"RÉSUMÉ CORRECTIONS")) << VersUtf8(r);
  EXPECT_FALSE(TexteContient(r, u"non disponible")) << VersUtf8(r);
  EXPECT_FALSE(Lire(n)->ChoixSemaine.EstVide());
}

}  // namespace
}  // namespace tessaron
