// The council and participant unavailabilities: the ranges merged and cut
// (one table), the participant's shift, and, end to end through the
// class-council service, a council in a session with a free half-day, its
// session's start moved, its copy, its deletion, and a teacher taken off a
// session.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "school/base/ImplServiceSco_CoursLocal.h"
#include "school/interfaces/grading/ServiceSco_ConseilDeClasse.h"
#include "school/interfaces/grading/ServiceSco_IndisponibiliteConseil.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_Alternance.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_Modalite.h"
#include "school/model/structure/TableSco_Ponderation.h"
#include "school/people/tests/ProfesseurEssai.h"
#include "school/queries/core/RequetesPlaces.h"
#include "school/teaching/ConseilsDeClasse.h"
#include "school/teaching/tests/ConseilDeClasseEssai.h"

namespace tessaron {
namespace {

using essai_professeur::Refus;
using TPlage = std::pair<uint32_t, uint32_t>;

class IndisponibilitesConseil : public ::testing::Test {
 protected:
  IndisponibilitesConseil() {
    essai_conseils::InscrireDoublesConseils(&E.Proxies, &*E.Base, &E.Journal);
    Nouveau<TServiceCoursLocal>(&E.Proxies, nullptr, &*E.Base);
    TypeAlternance v;
    E.Base->XiAlternance()->ValeursParDefaut(v);
    v.Code = u"V";
    v.OrigineCreation = OCA_Vide;
    E.Base->XiAlternance()->SetNumeroStd(OCA_Vide, E.Base->XiAlternance()->CreerArticle(v));
    // The teachers' kit has made the empty subject already.
    TypeModalite o;
    E.Base->XiModalite()->ValeursParDefaut(o);
    E.Base->XiModalite()->SetNumeroModaliteCG(E.Base->XiModalite()->CreerArticle(o));
    TypePonderation p;
    E.Base->XiPonderation()->ValeursParDefaut(p);
    E.Base->XiPonderation()->SetNumeroPonderationParDefaut(
        E.Base->XiPonderation()->CreerArticle(p));
    for (int32_t d = 0; d < 2; ++d)
      for (int32_t j = 0; j < 7; ++j) E.Base->ParametresGrille()->SetJoursLibres(d, j, false);
    LaSession = Session(u"T1", 3);
    Conseil3A = Conseil(LaSession);
  }

  // ANbJours worked days from Monday of week 5, the grid's places a day.
  uint32_t Session(const char16_t* ALibelle, uint32_t ANbJours) {
    const TParametresGrille* g = E.Base->ParametresGrille();
    TypeSessionConseil s;
    E.Base->XiSessionConseil()->ValeursParDefaut(s);
    s.Libelle = ALibelle;
    s.DateDebut = Jour(0);
    s.DateFin = Jour(ANbJours - 1);
    s.PlaceRelativeAEdT = 0;
    s.PlacesParSequence = g->GetPlacesParSequence();
    s.DureeParJour = g->GetPlacesParJour();
    s.JoursDansSession = ANbJours;
    s.PlacesDansSession = ANbJours * s.DureeParJour;
    s.DureeParDefaut = 2;
    return E.Refs.Creer(E.Base->XiSessionConseil(), s);
  }
  TDateTime Jour(uint32_t AJour) { return E.Base->RequetesPlaces()->DateDeJourEtSemaine(AJour, 5); }
  uint32_t Conseil(uint32_t ASession) {
    TypeClasse c;
    E.Base->XiClasse()->InitialiserArticle(&c);
    c.Nom = u"C" + U(std::to_string(++FClasses));
    const uint32_t LClasse = E.Refs.Creer(E.Base->XiClasse(), c);
    uint32_t k = 0;
    Conseils()->CreerConseilMinimal(ASession, LClasse, 1, k);
    return k;
  }
  IPtr<IServiceConseilDeClasse> Conseils() { return E.Service<IServiceConseilDeClasse>(); }
  IPtr<IServiceIndisponibiliteConseil> S() { return E.Service<IServiceIndisponibiliteConseil>(); }
  IPtr<IServiceIndisponibiliteParticipantConseil> P() {
    return E.Service<IServiceIndisponibiliteParticipantConseil>();
  }
  uint32_t D() { return E.Base->XiSessionConseil()->Article(LaSession).DureeParJour; }

  std::vector<TPlage> Plages(uint32_t AConseil) {
    std::vector<TPlage> r;
    TXiIndisponibiliteConseil* t = E.Base->XiIndisponibiliteConseil();
    for (uint32_t n : t->ListerIndisponibilitesDuConseil(AConseil))
      r.emplace_back(t->Article(n).PlaceDebut, t->Article(n).PlaceFin);
    std::sort(r.begin(), r.end());
    return r;
  }
  void Poser(uint32_t AConseil, std::vector<TPlage> APlages) {
    for (uint32_t n : E.Base->XiIndisponibiliteConseil()->ListerIndisponibilitesDuConseil(AConseil))
      E.Base->XiIndisponibiliteConseil()->Supprimer(n);
    for (const auto& [d, f] : APlages) {
      uint32_t n = 0;
      S()->Creer(AConseil, d, f, n);
    }
  }

  essai_professeur::TProfesseursEssai E;
  uint32_t LaSession = 0;
  uint32_t Conseil3A = 0;

 private:
  int FClasses = 0;
};

// Added ranges merge with those they overlap or touch; removed ranges cut.
TEST_F(IndisponibilitesConseil, PlagesFusionneesEtCoupees) {
  struct TCas {
    const char* Nom;
    std::vector<TPlage> Avant;
    bool Ajout;
    TPlage Plage;
    std::vector<TPlage> Apres;
  };
  const std::vector<TCas> LCas = {
      {"added after, touching", {{5, 9}}, true, {10, 12}, {{5, 12}}},
      {"added inside", {{5, 12}}, true, {6, 8}, {{5, 12}}},
      {"added over two and between",
       {{5, 6}, {9, 12}, {20, 21}},
       true,
       {7, 8},
       {{5, 12}, {20, 21}}},
      {"added over a smaller one", {{6, 7}}, true, {5, 9}, {{5, 9}}},
      {"added apart", {{5, 6}}, true, {8, 9}, {{5, 6}, {8, 9}}},
      {"removed inside", {{5, 12}}, false, {7, 8}, {{5, 6}, {9, 12}}},
      {"removed over two", {{5, 9}, {12, 14}}, false, {3, 20}, {}},
      {"removed at an end", {{5, 12}}, false, {10, 15}, {{5, 9}}},
      {"removed elsewhere", {{5, 12}}, false, {13, 15}, {{5, 12}}},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    Poser(Conseil3A, c.Avant);
    if (c.Ajout)
      S()->AjouterAuConseil(Conseil3A, c.Plage.first, c.Plage.second);
    else
      S()->EnleverAuConseil(Conseil3A, c.Plage.first, c.Plage.second);
    EXPECT_EQ(Plages(Conseil3A), c.Apres);
  }
}

// Inverted ranges and unknown councils are refused, nothing written.
TEST_F(IndisponibilitesConseil, PlagesInverseesOuConseilInconnuRefuses) {
  Poser(Conseil3A, {{5, 9}});
  const uint32_t n =
      E.Base->XiIndisponibiliteConseil()->ListerIndisponibilitesDuConseil(Conseil3A)[0];
  EXPECT_EQ(Refus([&] { S()->AjouterAuConseil(Conseil3A, 8, 4); }), "Modification impossible");
  EXPECT_EQ(Refus([&] { S()->EnleverAuConseil(Conseil3A, 8, 4); }), "Modification impossible");
  EXPECT_EQ(Refus([&] { S()->ModifierPlaces(n, 8, 4); }), "Modification impossible");
  uint32_t c = 0;
  EXPECT_EQ(Refus([&] { S()->Creer(Conseil3A, 3, 2, c); }), "Modification impossible");
  EXPECT_NE(Refus([&] { S()->AjouterAuConseil(9999, 1, 2); }), "(rien)");
  EXPECT_EQ(Plages(Conseil3A), (std::vector<TPlage>{{5, 9}}));
}

// A participant's ranges merged in one session; the shift by whole days.
TEST_F(IndisponibilitesConseil, ParticipantDecaleEtFusionne) {
  const uint32_t LProf = E.Creer(u"Durand");
  TXiIndisponibiliteParticipantConseil* t = E.Base->XiIndisponibiliteParticipantConseil();
  uint32_t n = 0;
  P()->Creer(LaSession, 20, 23, PC_Professeur, LProf, n);
  P()->DecalerSurModification(n, 0, 4);
  EXPECT_EQ(t->Article(n).PlaceDebut, 20u);
  P()->DecalerSurModification(n, 2, 4);
  EXPECT_EQ(std::pair(t->Article(n).PlaceDebut, t->Article(n).PlaceFin), std::pair(12u, 15u));
  EXPECT_EQ(Refus([&] { P()->DecalerSurModification(n, 4, 4); }), "Modification impossible");
  EXPECT_EQ(t->Article(n).PlaceDebut, 12u);

  P()->AjouterAuParticipantConseil(LaSession, PC_Professeur, LProf, 16, 18);
  EXPECT_EQ(std::pair(t->Article(n).PlaceDebut, t->Article(n).PlaceFin), std::pair(12u, 18u));
  // The table keeps no range without a session: refused, nothing written.
  const int LAvant = t->NbArticles();
  EXPECT_NE(Refus([&] { P()->AjouterAuParticipantConseil(0, PC_Professeur, LProf, 1, 2); }),
            "(rien)");
  EXPECT_EQ(t->NbArticles(), LAvant);
  EXPECT_NE(Refus([&] { P()->AjouterAuParticipantConseil(9999, PC_Professeur, LProf, 1, 2); }),
            "(rien)");
}

// A free Wednesday afternoon: the council made in a five-day session gets
// the stretches of that afternoon and of the lunch break before it.
TEST_F(IndisponibilitesConseil, ConseilDansUneSessionAvecDemiJourneeLibre) {
  E.Base->ParametresGrille()->SetJoursLibres(1, 2, true);
  const uint32_t LSemaine = Session(u"SEMAINE", 5);
  const std::vector<TPlagePlaces> LLibres =
      PlagesDemiJoursLibres(&*E.Base, E.Base->XiSessionConseil()->Article(LSemaine));
  ASSERT_FALSE(LLibres.empty());
  std::vector<TPlage> LAttendues;
  for (const TPlagePlaces& p : LLibres) LAttendues.emplace_back(uint32_t(p.Debut), uint32_t(p.Fin));
  std::sort(LAttendues.begin(), LAttendues.end());
  EXPECT_EQ(Plages(Conseil(LSemaine)), LAttendues);
}

// The session's start two days later: the first two days' unavailabilities
// go, the others come back by two days; a start before moves them on.
TEST_F(IndisponibilitesConseil, DatesDeSessionDecalees) {
  const uint32_t d = D();
  Poser(Conseil3A, {{0, d - 1}, {d + 1, 2 * d + 1}, {2 * d + 2, 2 * d + 3}});
  Conseils()->TraiterSurModificationPlageDates(Conseil3A, Jour(2), Jour(4), 2, 2);
  EXPECT_EQ(Plages(Conseil3A), (std::vector<TPlage>{{0, 1}, {2, 3}}));
  Conseils()->TraiterSurModificationPlageDates(Conseil3A, Jour(1), Jour(4), -1, 0);
  EXPECT_EQ(Plages(Conseil3A), (std::vector<TPlage>{{d, d + 1}, {d + 2, d + 3}}));
  // The session's end a day earlier cuts its last day.
  Poser(Conseil3A, {{1, 2}, {2 * d, 3 * d - 1}});
  Conseils()->TraiterSurModificationPlageDates(Conseil3A, Jour(0), Jour(1), 0, -1);
  EXPECT_EQ(Plages(Conseil3A), (std::vector<TPlage>{{1, 2}}));
}

// A copy with its unavailabilities carries the same places; the deletion
// takes them.
TEST_F(IndisponibilitesConseil, CopieEtSuppressionDUnConseil) {
  Poser(Conseil3A, {{1, 2}, {6, 7}});
  const uint32_t LAutre = Session(u"T2", 3);
  uint32_t LCopie = 0;
  Conseils()->DupliquerDansSession(Conseil3A, LAutre, true, true, LCopie);
  ASSERT_NE(LCopie, 0u);
  EXPECT_EQ(Plages(LCopie), Plages(Conseil3A));
  uint32_t LSans = 0;
  Conseils()->DupliquerDansSession(Conseil3A, LAutre, true, false, LSans);
  EXPECT_TRUE(Plages(LSans).empty());
  Conseils()->Supprimer(Conseil3A);
  EXPECT_TRUE(Plages(Conseil3A).empty());
  EXPECT_EQ(Plages(LCopie).size(), 2u);
}

// A teacher taken off a session loses his unavailabilities there, not
// elsewhere.
TEST_F(IndisponibilitesConseil, ProfesseurEnleveDUneSession) {
  const uint32_t LProf = E.Creer(u"Durand");
  const uint32_t LAutre = Session(u"T2", 3);
  uint32_t n = 0;
  P()->Creer(LaSession, 1, 2, PC_Professeur, LProf, n);
  P()->Creer(LAutre, 1, 2, PC_Professeur, LProf, n);
  Conseils()->EnleverProfesseur(LProf, LaSession);
  TXiIndisponibiliteParticipantConseil* t = E.Base->XiIndisponibiliteParticipantConseil();
  EXPECT_TRUE(
      t->ListerIndisponibilitesDuParticipantDansSession(LProf, PC_Professeur, LaSession).empty());
  EXPECT_EQ(t->ListerIndisponibilitesDuParticipantDansSession(LProf, PC_Professeur, LAutre).size(),
            1u);
}

}  // namespace
}  // namespace tessaron
