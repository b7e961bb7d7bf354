// The resource-absence service over a small timetable: the cancellations an
// absence makes and undoes, its deletions, the refusals before anything is
// written, the grid entries and the regrouping, the timetable's mark after
// the commit only, and a seeded run of entries and removals after which
// every absence cancellation still belongs to an absence.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "database/PorteeTransaction.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/Resultat.h"
#include "school/interfaces/timetable/ServiceSco_CorrectionAbsenceRessource.h"
#include "school/interfaces/timetable/ServiceSco_RelationAbsenceRessourceProf.h"
#include "school/life/tests/EmploiDuTempsAbsencesEssai.h"
#include "school/model/timetable/TableSco_RelationAbsenceRessourceProf.h"
#include "school/model/timetable/TableSco_RelationCoursSubstitut.h"
#include "service/base/NotificationChgtKIV.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {
namespace absence_ressource_test {
namespace {

class AbsenceRessource : public ::testing::Test, public essai::TEmploiDuTempsAbsencesEssai {
 protected:
  AbsenceRessource() {
    T = Professeur();
    K = Classe();
    M = Motif();
    // Monday 1-2, Wednesday 3, Friday 5-6 of weeks 1 to 10.
    for (uint32_t p : {P(0, 1), P(2, 3), P(4, 5)})
      C.push_back(Cours(p, 2, SemainesDe(1, 10),
                        {{TypeGenreRessource::Professeur, T}, {TypeGenreRessource::Classe, K}}));
  }
  // The whole weeks AP to AD.
  uint32_t Debut(int32_t w) { return Abs(0, w); }
  uint32_t PPS() { return Base->ParametresGrille()->GetPlacesParSemaine(); }
  uint32_t Fin(int32_t w) { return Abs(PPS() - 1, w); }
  int32_t NbAbsences() { return Base->XiAbsenceRessource()->NbArticles(); }
  int32_t NbAnnulations() { return Base->XiAnnulationCours()->NbArticles(); }
  // The successes the result counts; -1 without a result.
  int32_t Succes(const IPtr<IResultat>& r) {
    IPtr<IResultatOperationTableau> x = As<IResultatOperationTableau>(r);
    return x ? x->GetNbSucces() : -1;
  }

  uint32_t T = 0, K = 0, M = 0;
  std::vector<uint32_t> C;
};

TEST_F(AbsenceRessource, CreationPuisSuppressionDesAnnulations) {
  const uint32_t a = Ajouter(TypeGenreRessource::Professeur, T, M, Debut(3), Fin(4));
  for (uint32_t c : C) EXPECT_EQ(AnnulePar(c, a), SemainesDe(3, 4));
  // The deletion takes its cancellation records with it.
  Service()->Supprimer(a);
  EXPECT_EQ(NbAbsences(), 0);
  EXPECT_EQ(NbAnnulations(), 0);
  // TraiterSuppression undoes them through the substitutes service.
  const uint32_t b = Ajouter(TypeGenreRessource::Classe, K, M, Abs(P(2, 0), 5), Fin(5));
  EXPECT_TRUE(AnnulePar(C[0], b).EstVide());
  EXPECT_EQ(AnnulePar(C[1], b), SemainesDe(5, 5));
  Service()->TraiterSuppression(b, false, true, false);
  EXPECT_EQ(NbAbsences(), 0);
  EXPECT_TRUE(AnnuleParAbsences(C[1]).EstVide());
  EXPECT_THROW(Service()->Supprimer(b), EExceptionArticleInexistant);
  EXPECT_THROW(Service()->TraiterSuppression(0, false, false, false), EExceptionArticleInexistant);
}

TEST_F(AbsenceRessource, RefusAvantEcriture) {
  struct {
    const char* Cas;
    TypeGenreRessource Genre;
    uint32_t Ressource, Motif, Debut, Fin;
  } const KCas[] = {
      {"début après la fin", TypeGenreRessource::Professeur, T, M, Fin(3), Debut(3)},
      {"ressource inconnue", TypeGenreRessource::Professeur, 999, M, Debut(3), Fin(3)},
      {"motif inconnu", TypeGenreRessource::Professeur, T, 999, Debut(3), Fin(3)},
  };
  for (const auto& k : KCas) {
    SCOPED_TRACE(k.Cas);
    EXPECT_ANY_THROW(Ajouter(k.Genre, k.Ressource, k.Motif, k.Debut, k.Fin));
    TypeDomaine w = SemainesDe(3, 3);
    int32_t w0 = 0;
    bool v = false;
    const uint32_t Ds = Base->RequetesPlaces()->DecomposerPlaceAbsolue(int32_t(k.Debut), w0, v);
    const uint32_t Fs = Base->RequetesPlaces()->DecomposerPlaceAbsolue(int32_t(k.Fin), w0, v);
    EXPECT_ANY_THROW(Service()->TraiterSaisieDeRessourceNumeroDuGenre(
        k.Ressource, k.Genre, k.Motif, Ds, Fs, w, false, false, false));
    EXPECT_EQ(NbAbsences(), 0);
    EXPECT_EQ(NbAnnulations(), 0);
  }
  // The places of an existing absence: a reversed range is refused, the
  // absence kept as it was.
  const uint32_t a = Ajouter(TypeGenreRessource::Professeur, T, M, Debut(3), Fin(3));
  EXPECT_THROW(Service()->ModifierLesPlaces(a, Fin(3), Debut(3)), EArgumentInvalide);
  EXPECT_THROW(Service()->ModifierPlaceFin(a, Debut(3) - 1), EArgumentInvalide);
  TypeAbsenceRessource x = Base->XiAbsenceRessource()->Article(a);
  std::swap(x.PlaceDebut, x.PlaceFin);
  uint32_t n = 0;
  EXPECT_THROW(Service()->CreerSurModele(x, n), EArgumentInvalide);
  EXPECT_EQ(Plages(TypeGenreRessource::Professeur, T),
            (std::vector<std::pair<uint32_t, uint32_t>>{{Debut(3), Fin(3)}}));
}

TEST_F(AbsenceRessource, SurModeleSansAnnulationJusquALaReconstruction) {
  TypeAbsenceRessource x;
  x.GenreRessource = TypeGenreRessource::Professeur;
  x.NumeroRessource = T;
  x.NumeroMotif = M;
  x.PlaceDebut = Debut(2);
  x.PlaceFin = Fin(2);
  uint32_t a = 0;
  EXPECT_FALSE(Service()->CreerSurModele(x, a));
  ASSERT_NE(a, 0u);
  EXPECT_EQ(NbAnnulations(), 0);
  Service()->CreerLesAnnulationsCoursManquantesDues();
  for (uint32_t c : C) EXPECT_EQ(AnnulePar(c, a), SemainesDe(2, 2));
  // Asked again, none is added.
  const auto LAvant = Annulations();
  Service()->CreerLesAnnulationsCoursManquantesDuesDeLaRessourceDuGenre(
      T, TypeGenreRessource::Professeur);
  EXPECT_EQ(Annulations(), LAvant);
  EXPECT_THROW(Service()->CreerLesAnnulationsCoursManquantesDuesDeLaRessourceDuGenre(
                   999, TypeGenreRessource::Professeur),
               EExceptionArticleInexistant);
  // ModifierLesPlaces leaves the cancellations as they were.
  Service()->ModifierLesPlaces(a, Debut(5), Fin(5));
  EXPECT_EQ(Annulations(), LAvant);
}

// A substitute under a teacher's absence entered on the grid is cancelled
// when the teacher is its only resource, or when the absence takes all its
// teachers and it still matches the course it replaces.
TEST_F(AbsenceRessource, SubstitutsSousUneAbsence) {
  const uint32_t T2 = Professeur();
  struct {
    const char* Cas;
    std::vector<essai::TRessource> Ressources;
  } const KCas[] = {
      {"le professeur seul", {{TypeGenreRessource::Professeur, T}}},
      {"conforme au cours remplacé",
       {{TypeGenreRessource::Professeur, T}, {TypeGenreRessource::Classe, K}}},
  };
  int32_t w = 2;
  for (const auto& k : KCas) {
    SCOPED_TRACE(k.Cas);
    ++w;
    const uint32_t n =
        Cours(P(3, 1), 2, SemainesDe(1, 10),
              {{TypeGenreRessource::Professeur, T2}, {TypeGenreRessource::Classe, K}});
    TypeAnnulationCours x;
    Base->XiAnnulationCours()->ValeursParDefaut(x);
    x.NumeroCours = n;
    x.GenreCauseAnnulation = cacManuelle;
    x.DomaineAnnulation = SemainesDe(w, w);
    Base->XiAnnulationCours()->CreerArticle(x);
    const uint32_t LSubstitut =
        Cours(P(3, 1), 2, SemainesDe(w, w), {}, TypeStatutCours::EnseignementRemplacement);
    for (const auto& [g, r] : k.Ressources) {
      TypeRelationCoursRessource y;
      Base->XiRelationCoursRessource()->ValeursParDefaut(y);
      y.NumeroCours = LSubstitut;
      y.GenreRessource = g;
      y.NumeroRessource = r;
      y.NumeroMatiere = Modele.NumeroMatiere;
      y.NumeroAlternance = Modele.NumeroAlternance;
      y.DomaineRelation = SemainesDe(w, w);
      Base->XiRelationCoursRessource()->CreerArticle(y);
    }
    TypeRelationCoursSubstitut z;
    z.NumeroCoursNormal = n;
    z.NumeroCoursSubstitut = LSubstitut;
    z.Domaine = SemainesDe(w, w);
    Base->XiRelationCoursSubstitut()->CreerArticle(z);
    // A grid entry: exceptional courses are not cancelled whatever.
    Service()->TraiterSaisieDeRessourceNumeroDuGenre(T, TypeGenreRessource::Professeur, M, P(3, 0),
                                                     P(3, PPJ() - 1), SemainesDe(w, w), false,
                                                     false, false);
    TypeEnsembleCardinal LDeT;
    Base->XiRelationCoursRessource()->EnsembleCoursDeRessource(
        TypeGenreRessource::Professeur, T, false, {}, SemainesDe(w, w),
        TypeStatutsCours{TypeStatutCours::EnseignementRemplacement}, LDeT);
    EXPECT_EQ(LDeT.Count(), 0);
    EXPECT_FALSE(AnnulationsOrphelines());
  }
}

TEST_F(AbsenceRessource, TableauxSansSucces) {
  const uint32_t a = Ajouter(TypeGenreRessource::Professeur, T, M, Debut(2), Fin(2));
  const uint32_t b = Ajouter(TypeGenreRessource::Professeur, T, Motif(), Debut(4), Fin(4));
  const std::vector<uint32_t> L{a, b};
  EXPECT_EQ(Succes(Service()->ModifierMemoTableau(L, u"Stage", OOT_ContinuerSiErreurRetourSucces)),
            0);
  EXPECT_EQ(Base->XiAbsenceRessource()->Article(b).MemoAbsence, u"Stage");
  EXPECT_EQ(Succes(Service()->ModifierPlaceFinTableau(std::vector<uint32_t>{b}, Fin(5),
                                                      OOT_ContinuerSiErreurRetourSucces)),
            0);
  EXPECT_EQ(Base->XiAbsenceRessource()->Article(b).PlaceFin, Fin(5));
  // A number that names no absence is skipped.
  EXPECT_EQ(Succes(Service()->SupprimerTableau(std::vector<uint32_t>{a, 999, b},
                                               OOT_ContinuerSiErreurRetourSucces)),
            0);
  EXPECT_EQ(NbAbsences(), 0);
  EXPECT_EQ(NbAnnulations(), 0);
  // The whole table, then the undoing deletion over what is left.
  Ajouter(TypeGenreRessource::Professeur, T, M, Debut(2), Fin(2));
  EXPECT_EQ(Succes(Service()->SupprimerToutes(OOT_ContinuerSiErreurRetourSucces)), 0);
  EXPECT_EQ(NbAbsences(), 0);
  const uint32_t c = Ajouter(TypeGenreRessource::Classe, K, M, Debut(3), Fin(3));
  EXPECT_EQ(Succes(Service()->TraiterSuppressionTableau(std::vector<uint32_t>{c}, false, true,
                                                        false, OOT_ContinuerSiErreurRetourSucces)),
            0);
  EXPECT_EQ(NbAbsences(), 0);
  EXPECT_EQ(NbAnnulations(), 0);
}

TEST_F(AbsenceRessource, SaisieSurUneAbsencePuisRegroupement) {
  const uint32_t a = Ajouter(TypeGenreRessource::Professeur, T, M, Debut(2), Fin(6));
  Base->XiAbsenceRessource()->Article(a);
  // Weeks 3 to 5, Wednesday, removed: the parts before and after it stay.
  TypeDomaine W = SemainesDe(3, 5);
  Service()->TraiterSaisieDeRessourceNumeroDuGenre(T, TypeGenreRessource::Professeur, 0, P(2, 0),
                                                   P(2, PPJ() - 1), W, true, false, false);
  std::vector<std::pair<uint32_t, uint32_t>> LAttendu{{Debut(2), Abs(P(1, PPJ() - 1), 3)}};
  for (int32_t w = 3; w <= 5; ++w)
    LAttendu.emplace_back(Abs(P(3, 0), w), w == 5 ? Fin(6) : Abs(P(1, PPJ() - 1), w + 1));
  EXPECT_EQ(Plages(TypeGenreRessource::Professeur, T), LAttendu);
  for (int32_t w = 3; w <= 5; ++w) EXPECT_FALSE(AnnuleParAbsences(C[1]).Contient(w)) << w;
  EXPECT_EQ(AnnuleParAbsences(C[0]), SemainesDe(2, 6));
  // Entered again with the motive: everything regroups into one absence.
  Service()->TraiterSaisieDeRessourceNumeroDuGenre(T, TypeGenreRessource::Professeur, M, P(2, 0),
                                                   P(2, PPJ() - 1), W, false, false, false);
  EXPECT_EQ(Plages(TypeGenreRessource::Professeur, T),
            (std::vector<std::pair<uint32_t, uint32_t>>{{Debut(2), Fin(6)}}));
  for (uint32_t c : C) EXPECT_EQ(AnnuleParAbsences(c), SemainesDe(2, 6));
  EXPECT_FALSE(AnnulationsOrphelines());
  // Motive 0 without removal only removes.
  Service()->TraiterSaisieDeRessourceNumeroDuGenre(
      T, TypeGenreRessource::Professeur, 0, 0, PPS() - 1, SemainesDe(1, 10), false, false, false);
  EXPECT_EQ(NbAbsences(), 0);
  EXPECT_EQ(NbAnnulations(), 0);
}

// Regrouping keeps the number asked for, joins the memos and leaves apart
// what does not share the motive.
TEST_F(AbsenceRessource, RegroupementDesAbsencesContinues) {
  const uint32_t M2 = Motif();
  struct {
    const char* Cas;
    uint32_t MotifB;
    int32_t DebutB, FinB;  // weeks of the second absence (the first: 2 to 3)
    std::vector<std::pair<int32_t, int32_t>> Attendu;
    const char16_t* Memo;  // of the first absence after
  } const KCas[] = {
      {"contiguës de même motif", 0, 4, 5, {{2, 5}}, u"A\r\nB"},
      {"la seconde dans la première", 0, 3, 3, {{2, 3}}, u"A\r\nB"},
      {"motifs différents", 1, 4, 5, {{2, 3}, {4, 5}}, u"A"},
  };
  for (const auto& k : KCas) {
    SCOPED_TRACE(k.Cas);
    const uint32_t t = Professeur();
    const uint32_t a = AbsenceBrute(TypeGenreRessource::Professeur, t, M, Debut(2), Fin(3));
    const uint32_t b = AbsenceBrute(TypeGenreRessource::Professeur, t, k.MotifB ? M2 : M,
                                    Debut(k.DebutB), Fin(k.FinB));
    Service()->ModifierMemo(a, u"A");
    Service()->ModifierMemo(b, u"B");
    Service()->RegrouperContinues(t, TypeGenreRessource::Professeur, b);
    std::vector<std::pair<uint32_t, uint32_t>> LAttendu;
    for (const auto& [d, f] : k.Attendu) LAttendu.emplace_back(Debut(d), Fin(f));
    EXPECT_EQ(Plages(TypeGenreRessource::Professeur, t), LAttendu);
    // The number kept is the one asked for.
    ASSERT_TRUE(Base->XiAbsenceRessource()->TrouverArticle(b));
    const uint32_t LPremiere =
        Base->XiAbsenceRessource()
            ->ListerAbsencesDeRessourceParDebut(t, TypeGenreRessource::Professeur)
            .front();
    EXPECT_EQ(Base->XiAbsenceRessource()->Article(LPremiere).MemoAbsence, UString(k.Memo));
    if (k.Attendu.size() == 1) {
      EXPECT_EQ(LPremiere, b);
    }
  }
  EXPECT_THROW(Service()->RegrouperContinues(999, TypeGenreRessource::Professeur, 0),
               EExceptionArticleInexistant);
}

TEST_F(AbsenceRessource, AjouterRemplaceLesPlacesChevauchees) {
  const uint32_t a = Ajouter(TypeGenreRessource::Professeur, T, M, Debut(2), Fin(4));
  Service()->ModifierMemo(a, u"Formation");
  const uint32_t m2 = Motif();
  const uint32_t b = Ajouter(TypeGenreRessource::Professeur, T, m2, Debut(3), Fin(3));
  const auto r = Plages(TypeGenreRessource::Professeur, T);
  EXPECT_EQ(r, (std::vector<std::pair<uint32_t, uint32_t>>{
                   {Debut(2), Debut(3) - 1}, {Debut(3), Fin(3)}, {Fin(3) + 1, Fin(4)}}));
  for (uint32_t n : Base->XiAbsenceRessource()->ListerAbsencesDeRessourceParDebut(
           T, TypeGenreRessource::Professeur))
    EXPECT_TRUE(Base->XiAbsenceRessource()->Article(n).MemoAbsence.empty());
  EXPECT_EQ(AnnulePar(C[0], b), SemainesDe(3, 3));
  EXPECT_FALSE(AnnulationsOrphelines());
}

TEST_F(AbsenceRessource, TroisRessourcesLaDeuxiemeEchoue) {
  const uint32_t T3 = Professeur();
  const std::vector<uint32_t> R{T, 999, T3};
  EXPECT_ANY_THROW(Service()->TraiterSaisieDeRessourcesNumerosDuGenre(
      R, TypeGenreRessource::Professeur, M, 0, PPS() - 1, SemainesDe(2, 2), false, false, {}));
  EXPECT_EQ(Plages(TypeGenreRessource::Professeur, T).size(), 1u);
  EXPECT_TRUE(Plages(TypeGenreRessource::Professeur, T3).empty());
  EXPECT_EQ(AnnuleParAbsences(C[0]), SemainesDe(2, 2));
}

TEST_F(AbsenceRessource, AccompagnateursExclusifsSupprimesOuConserves) {
  const uint32_t LSortie = Motif(true);
  for (bool LConserver : {false, true}) {
    SCOPED_TRACE(LConserver);
    const uint32_t x = Ajouter(TypeGenreRessource::Classe, K, LSortie, Debut(7), Fin(7));
    const uint32_t t = Ajouter(TypeGenreRessource::Professeur, T, LSortie, Debut(7), Fin(7));
    uint32_t r = 0;
    ServiceRequis<IServiceRelationAbsenceRessourceProf>(&*Base)->Creer(x, T, r);
    if (LConserver)
      Service()->TraiterSuppression(x, false, false, true);
    else
      Service()->Supprimer(x);
    EXPECT_FALSE(Base->XiAbsenceRessource()->TrouverArticle(x));
    EXPECT_EQ(Base->XiAbsenceRessource()->TrouverArticle(t) != nullptr, LConserver);
    EXPECT_EQ(Base->XiRelationAbsenceRessourceProf()->NbArticles(), 0);
    EXPECT_FALSE(AnnulationsOrphelines());
    if (LConserver) Service()->Supprimer(t);
  }
}

TEST_F(AbsenceRessource, AccompagnateursRemplaces) {
  const uint32_t LSortie = Motif(true);
  const uint32_t T1 = Professeur(), T3 = Professeur();
  const auto Mercredi = [&](int32_t w) {
    return std::pair(Abs(P(2, 0), w), Abs(P(2, PPJ() - 1), w));
  };
  // The absences of the teacher within week w.
  const auto DansSemaine = [&](uint32_t t, int32_t w) {
    std::vector<std::pair<uint32_t, uint32_t>> r;
    for (const auto& p : Plages(TypeGenreRessource::Professeur, t))
      if (p.first >= Debut(w) && p.second <= Fin(w)) r.push_back(p);
    return r;
  };
  for (bool LTotale : {true, false}) {
    SCOPED_TRACE(LTotale);
    const int32_t w = LTotale ? 7 : 8;
    const uint32_t x =
        Ajouter(TypeGenreRessource::Classe, K, LSortie, Mercredi(w).first, Mercredi(w).second);
    std::vector<uint32_t> LModifies;
    Service()->AffecterAccompagnateursANumero(x, std::vector<uint32_t>{T1, T3}, false, false,
                                              LModifies);
    EXPECT_EQ(LModifies, (std::vector<uint32_t>{T1, T3}));
    // T3 absent the whole week with the outing's motive: one absence.
    Service()->TraiterSaisieDeRessourceNumeroDuGenre(T3, TypeGenreRessource::Professeur, LSortie, 0,
                                                     PPS() - 1, SemainesDe(w, w), false, false,
                                                     false);
    ASSERT_EQ(DansSemaine(T3, w), (std::vector<std::pair<uint32_t, uint32_t>>{{Debut(w), Fin(w)}}));
    Service()->AffecterAccompagnateursANumero(x, std::vector<uint32_t>{T1, T}, LTotale, false,
                                              LModifies);
    EXPECT_EQ(LModifies, (std::vector<uint32_t>{std::min(T, T1), std::max(T, T1), T3}));
    std::vector<uint32_t> LProfs;
    Base->XiRelationAbsenceRessourceProf()->ProfsAccompagnateurs(x, LProfs);
    std::sort(LProfs.begin(), LProfs.end());
    EXPECT_EQ(LProfs, (std::vector<uint32_t>{std::min(T, T1), std::max(T, T1)}));
    EXPECT_EQ(DansSemaine(T1, w), (std::vector{Mercredi(w)}));
    EXPECT_EQ(DansSemaine(T, w), (std::vector{Mercredi(w)}));
    if (LTotale) {
      EXPECT_TRUE(DansSemaine(T3, w).empty());
    } else {
      const auto r = DansSemaine(T3, w);
      ASSERT_EQ(r.size(), 2u);
      EXPECT_EQ(r[0].first, Debut(w));
      EXPECT_EQ(r[0].second, Abs(P(1, PPJ() - 1), w));
      EXPECT_EQ(r[1], std::pair(Abs(P(3, 0), w), Fin(w)));
    }
    EXPECT_FALSE(AnnulationsOrphelines());
  }
  // A motive that does not make teachers accompany: refused, nothing written.
  const uint32_t y = Ajouter(TypeGenreRessource::Classe, K, M, Debut(9), Fin(9));
  const auto LAvant = Annulations();
  const auto LPlagesAvant = Plages(TypeGenreRessource::Professeur, T1);
  std::vector<uint32_t> LModifies;
  EXPECT_THROW(Service()->AffecterAccompagnateursANumero(y, std::vector<uint32_t>{T1}, false, false,
                                                         LModifies),
               EResultat);
  EXPECT_EQ(Plages(TypeGenreRessource::Professeur, T1), LPlagesAvant);
  EXPECT_EQ(Annulations(), LAvant);
  EXPECT_THROW(Service()->AffecterAccompagnateursANumero(999, std::vector<uint32_t>{T1}, false,
                                                         false, LModifies),
               EResultat);
}

// A detection reports what a correction treats and leaves the base as it
// was, the timetable's mark included.
TEST_F(AbsenceRessource, SuperpositionsDetecteesPuisCorrigees) {
  IPtr<IServiceCorrectionAbsenceRessource> LCorrection =
      ServiceRequis<IServiceCorrectionAbsenceRessource>(&*Base);
  const uint32_t M2 = Motif();
  for (bool LMemeMotif : {true, false}) {
    SCOPED_TRACE(LMemeMotif);
    const uint32_t t = Professeur();
    const uint32_t c = Cours(P(0, 1), 2, SemainesDe(1, 10), {{TypeGenreRessource::Professeur, t}});
    AbsenceBrute(TypeGenreRessource::Professeur, t, M, Debut(2), Fin(3));
    AbsenceBrute(TypeGenreRessource::Professeur, t, LMemeMotif ? M : M2, Debut(3), Fin(4));
    Service()->CreerLesAnnulationsCoursManquantesDues();
    const auto LPlages = Plages(TypeGenreRessource::Professeur, t);
    const auto LAnnulations = Annulations();
    {
      IPtr<IErreur> LRapport;
      bool LDifferents = false, LMeme = false;
      EXPECT_TRUE(LCorrection->DetecterSuperpositions(TypeGenreRessource::Professeur, t,
                                                      LDifferents, LMeme, LRapport));
      EXPECT_EQ(LMeme, LMemeMotif);
      EXPECT_EQ(LDifferents, !LMemeMotif);
      ASSERT_TRUE(LRapport);
      EXPECT_EQ(LRapport->GetMessage(), u"**** SUPERPOSITION D'ABSENCES RESSOURCE");
      // The resource's title, then one line per pair from its first day.
      std::vector<UString> LTextes;
      for (const IPtr<IResultat>& r : LRapport->GetTousLesResultats())
        LTextes.push_back(r->GetMessage());
      const UString LTitre = LMemeMotif ? u"Des absences de même motif du professeur "
                                        : u"Des absences de motifs différents du professeur ";
      EXPECT_TRUE(std::any_of(LTextes.begin(), LTextes.end(),
                              [&](const UString& x) { return x.starts_with(LTitre); }));
      EXPECT_TRUE(std::any_of(LTextes.begin(), LTextes.end(), [&](const UString& x) {
        return x.starts_with(u"Du 08/09/25") && x.find(u" au ") != UString::npos;
      }));
      EXPECT_EQ(Plages(TypeGenreRessource::Professeur, t), LPlages);
      EXPECT_EQ(Annulations(), LAnnulations);
    }
    bool LCorrige = false;
    LCorrection->CorrigerSuperpositions(TypeGenreRessource::Professeur, t, LCorrige, LMemeMotif);
    EXPECT_TRUE(LCorrige);
    const std::vector<std::pair<uint32_t, uint32_t>> LAttendu =
        LMemeMotif ? std::vector<std::pair<uint32_t, uint32_t>>{{Debut(2), Fin(4)}}
                   : std::vector<std::pair<uint32_t, uint32_t>>{{Debut(2), Debut(3) - 1},
                                                                {Debut(3), Fin(4)}};
    EXPECT_EQ(Plages(TypeGenreRessource::Professeur, t), LAttendu);
    EXPECT_EQ(AnnuleParAbsences(c), SemainesDe(2, 4));
    EXPECT_FALSE(AnnulationsOrphelines());
    // Nothing left to treat.
    LCorrection->CorrigerSuperpositions(TypeGenreRessource::Professeur, t, LCorrige, false);
    EXPECT_FALSE(LCorrige);
  }
  // The mark of the absences re-created by the detection is dropped with
  // them (a teacher without courses: no course service marks).
  const uint32_t t = Professeur();
  AbsenceBrute(TypeGenreRessource::Professeur, t, M, Debut(2), Fin(3));
  AbsenceBrute(TypeGenreRessource::Professeur, t, M, Debut(3), Fin(4));
  IPtr<INotificationChgtKIV> n = Nouveau<TNotificationChgtKIV>();
  TInscriptionExtensions LInscription(INotificationChgtKIV::IID, n);
  IPtr<IErreur> LRapport;
  bool LDifferents = false, LMeme = false;
  EXPECT_TRUE(LCorrection->DetecterSuperpositions(TypeGenreRessource::Professeur, t, LDifferents,
                                                  LMeme, LRapport));
  EXPECT_FALSE(n->EstChangementMarque(0, 0));
  bool LCorrige = false;
  LCorrection->CorrigerSuperpositions(TypeGenreRessource::Professeur, t, LCorrige, true);
  EXPECT_TRUE(n->EstChangementMarque(0, 0));
}

TEST_F(AbsenceRessource, MarqueApresValidationSeulement) {
  // A teacher without courses: the mark is the absence's alone.
  const uint32_t t0 = Professeur();
  IPtr<INotificationChgtKIV> n = Nouveau<TNotificationChgtKIV>();
  TInscriptionExtensions LInscription(INotificationChgtKIV::IID, n);
  {
    TPorteeTransaction t(&*Base);
    Ajouter(TypeGenreRessource::Professeur, t0, M, Debut(2), Fin(2));
    EXPECT_FALSE(n->EstChangementMarque(0, 0));
    t.Annuler();
  }
  EXPECT_FALSE(n->EstChangementMarque(0, 0));
  EXPECT_EQ(NbAbsences(), 0);
  {
    TPorteeTransaction t(&*Base);
    Ajouter(TypeGenreRessource::Professeur, t0, M, Debut(2), Fin(2));
    t.Valider();
  }
  EXPECT_TRUE(n->EstChangementMarque(0, 0));
}

// Entries, removals, Ajouter, end changes and deletions drawn at random for
// a teacher and a class: after each, every absence cancellation belongs to
// an absence and the rebuild of missing cancellations adds none.
TEST_F(AbsenceRessource, InvariantSurUneSuiteTiree) {
  std::mt19937 LTirage(20251);
  const uint32_t LMotifs[] = {M, Motif()};
  const essai::TRessource R[] = {{TypeGenreRessource::Professeur, T},
                                 {TypeGenreRessource::Classe, K}};
  const auto Tirer = [&](uint32_t n) { return uint32_t(LTirage() % n); };
  for (int i = 0; i < 300; ++i) {
    SCOPED_TRACE(i);
    const auto [g, r] = R[Tirer(2)];
    const uint32_t m = LMotifs[Tirer(2)];
    const int32_t w = int32_t(Tirer(8)) + 1;
    const uint32_t LPPS = Base->ParametresGrille()->GetPlacesParSemaine();
    const uint32_t a = Tirer(LPPS), b = a + Tirer(LPPS - a);
    const auto LAbsences = Base->XiAbsenceRessource()->ListerAbsencesDeRessourceParDebut(r, g);
    try {
      switch (Tirer(5)) {
        case 0:
        case 1:
          Service()->TraiterSaisieDeRessourceNumeroDuGenre(
              r, g, m, a, b, SemainesDe(w, w + int32_t(Tirer(3))), Tirer(3) == 0, false, false);
          break;
        case 2:
          Ajouter(g, r, m, Abs(a, w), Abs(b, w + int32_t(Tirer(2))));
          break;
        case 3:
          // Lengthened up to the next absence at most: overlapping absences
          // are the overlap corrector's.
          if (!LAbsences.empty()) {
            const size_t j = Tirer(uint32_t(LAbsences.size()));
            uint32_t LFin =
                Base->XiAbsenceRessource()->Article(LAbsences[j]).PlaceFin + Tirer(3 * PPJ());
            if (j + 1 < LAbsences.size())
              LFin = std::min(LFin,
                              Base->XiAbsenceRessource()->Article(LAbsences[j + 1]).PlaceDebut - 1);
            Service()->ModifierPlaceFin(LAbsences[j], LFin);
          }
          break;
        default:
          if (!LAbsences.empty())
            Service()->TraiterSuppression(LAbsences[Tirer(uint32_t(LAbsences.size()))], false, true,
                                          false);
      }
    } catch (const Exception& x) {
      ADD_FAILURE() << VersUtf8(x.Message());
    }
    ASSERT_FALSE(AnnulationsOrphelines());
    const auto LAvant = Annulations();
    Service()->CreerLesAnnulationsCoursManquantesDues();
    ASSERT_EQ(Annulations(), LAvant);
  }
}

}  // namespace
}  // namespace absence_ressource_test
}  // namespace tessaron
