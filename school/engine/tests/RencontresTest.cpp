/*
 * Checks the evaluator that finds the best start for a parent-teacher meeting, on a grid where a
 * place is a minute of a single day: 1020 is 17:00. A test creates a session, meetings,
 * invitations and unavailabilities, then calls Evaluer, which returns the best start, or 1440 when
 * there is none, and points Diagnostics and Valeurs at the details. Possibles, Causes and Valeur
 * read those details, so the last two need an evaluation first. An evaluation also writes the
 * urgency back into the meeting, which several tests read from the base.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/OptionsLibrairies.h"
#include "school/engine/ContexteContraintes.h"
#include "school/engine/Diagnostics.h"
#include "school/engine/Rencontres.h"
#include "school/engine/UtilitaireTraceCalcul.h"
#include "school/engine/ValeursPlaces.h"
#include "school/engine/tests/BaseMoteurEssai.h"
#include "school/model/life/TablesScoDossiersEleves.h"
#include "school/model/life/TablesScoRencontres.h"
#include "school/model/people/TablesScoPersonnels.h"

namespace tessaron {
namespace essai_rencontres {

using V = TypeVoeuRencontre;
using E = TypeEtatCours;

// Lower than the start values met in these tests, so it serves as the starting point when looking
// for a maximum. It is also the urgency expected when a single start is left.
constexpr int32_t KImpossible = -2147483647;

// A school base with meeting sessions, meetings, responsibles and
// availabilities, and one evaluator over it.
class RencontresEssai : public ::testing::Test {
 protected:
  TBaseXiSco* B() { return Base.B(); }

  uint32_t Session(uint32_t ADebut, uint32_t ADuree, uint32_t APauseProfs = 0,
                   uint32_t APauseResponsables = 0) {
    TypeSessionRencontre s;
    B()->XiSessionRencontre()->ValeursParDefaut(s);
    // Names are unique.
    s.Libelle = U("Session " + std::to_string(B()->XiSessionRencontre()->NbArticles() + 1));
    // Both are in minutes: a start of 1020 with a length of 120 covers 17:00 to 19:00, with 1139
    // as the last minute.
    s.DebutSession = ADebut;
    s.Duree = ADuree;
    s.DureeInterRencontresProfesseurs = APauseProfs;
    s.DureeInterRencontresResponsables = APauseResponsables;
    return Refs.Creer(B()->XiSessionRencontre(), s);
  }
  uint32_t Professeur() { return Base.Professeur(); }
  uint32_t Responsable(const char16_t* ANom = u"Dupont") {
    TypeResponsable r;
    B()->XiResponsable()->ValeursParDefaut(r);
    r.Nom = ANom;
    // Two responsibles of one name and address need their own first names.
    r.Prenoms = U(std::to_string(B()->XiResponsable()->NbArticles() + 1));
    return Refs.Creer(B()->XiResponsable(), r);
  }
  uint32_t Rencontre(uint32_t ASession, uint32_t AProf, uint32_t ADuree, E AEtat = E::APoser,
                     uint32_t APlace = 0, V AVoeuProf = V::Facultatif,
                     V AVoeuEleve = V::Facultatif) {
    TypeRencontre r;
    B()->XiRencontre()->ValeursParDefaut(r);
    r.NumeroSessionRencontre = ASession;
    r.NumeroProfesseur = AProf;
    r.Duree = ADuree;
    r.Etat = AEtat;
    r.Place = APlace;
    r.VoeuProfesseur = AVoeuProf;
    r.VoeuEleve = AVoeuEleve;
    // The pupil, left unset, is a shared row.
    return Refs.Creer(B()->XiRencontre(), r);
  }
  void Inviter(uint32_t ARencontre, uint32_t AResponsable) {
    TypeRelationRencontreResponsable r;
    r.NumeroRencontre = ARencontre;
    r.NumeroResponsable = AResponsable;
    B()->XiRelationRencontreResponsable()->CreerArticle(r);
  }
  // The minutes ADebut .. AFin unavailable for the element.
  void Indisponible(uint32_t ASession, TypeGenreRencontre AGenre, uint32_t AElement,
                    uint32_t ADebut, uint32_t AFin) {
    TypeDisponibiliteRencontre d;
    d.NumeroSessionRencontre = ASession;
    d.GenreElement = AGenre;
    d.NumeroElement = AElement;
    // One bit per minute in 32-bit words, both ends included: minute 1060 is bit 4 of word 33, as
    // 33 * 32 = 1056.
    for (uint32_t m = ADebut; m <= AFin; ++m)
      d.Indisponibilites.Mots[m / 32] |= uint32_t(1) << (m % 32);
    B()->XiDisponibiliteRencontre()->CreerArticle(d);
  }
  const TypeRencontre& Lue(uint32_t ARencontre) { return B()->XiRencontre()->Article(ARencontre); }
  void FixerNonUrgence(uint32_t ARencontre, int32_t AValeur) {
    // Lue answers a reference to the stored row, so the change is made on a copy and then written
    // with Modifier.
    TypeRencontre r = Lue(ARencontre);
    r.NonUrgence = AValeur;
    B()->XiRencontre()->Modifier(ARencontre, r);
  }

  // Evaluates the meeting (with diagnostics) and answers its possible starts
  // within ADebut .. AFin as ranges: "1020-1060 1080-1120".
  std::string Possibles(uint32_t ARencontre, uint32_t ADebut, uint32_t AFin) {
    Evaluer(ARencontre);
    return Plages(*Valeurs, ADebut, AFin);
  }
  static std::string Plages(const TValeursPlaces& AValeurs, uint32_t ADebut, uint32_t AFin) {
    std::string r;
    for (uint32_t s = ADebut; s <= AFin; ++s) {
      // Goes on only at the first minute of a run. The test on ADebut also keeps s - 1 from going
      // below zero when the scan starts at 0.
      if (!AValeurs.Possible(1, s) || (s > ADebut && AValeurs.Possible(1, s - 1))) continue;
      uint32_t f = s;
      while (f < AFin && AValeurs.Possible(1, f + 1)) ++f;
      // Both ends of a run are starts that remain possible; f is not the end of the meeting.
      r += (r.empty() ? "" : " ") + std::to_string(s) + "-" + std::to_string(f);
    }
    return r;
  }
  uint32_t Evaluer(uint32_t ARencontre) {
    // The flag true asks for diagnostics. Diagnostics and Valeurs are set by this call and stay
    // null until the first one.
    return Evaluateur.EvaluerRencontre(ARencontre, true, Diagnostics, Valeurs, TypeDiagnostics());
  }
  // Mind the argument order: here the place comes before the week, while GetValeur and Possible
  // take the week first. The week is 1 throughout, since the grid has only one.
  TypeDiagnostics Causes(uint32_t APlace) const { return Valeurs->DiagnosticsSemaine(APlace, 1); }
  int32_t Valeur(uint32_t APlace) const { return Valeurs->GetValeur(1, APlace); }

  essai::TBaseMoteurEssai Base;
  TReferencesRequisesEssai Refs;
  TEvaluateurRencontre Evaluateur{Base.B()};
  TDiagnostics* Diagnostics = nullptr;
  TValeursPlaces* Valeurs = nullptr;
};

TEST_F(RencontresEssai, LaGrilleEstUneJourneeDeMinutes) {
  const TypeInfoGrilleCalcul g = GrilleRencontres();
  EXPECT_EQ(g.JoursParSemaine, 1u);
  EXPECT_EQ(g.SequencesParJour * g.PlacesParSequence, 1440u);
  EXPECT_EQ(g.PlacesParSemaine, 1440u);
  // One bit per minute: 1440 / 32 = 45 words.
  EXPECT_EQ(g.BitsetsParSemaine, 45u);
  TJeuDeContraintesRencontres& jeu = Evaluateur.Contraintes();
  EXPECT_TRUE(jeu.ContraintesDeNiveau(ncContrainteDInitialisation).empty());
  // These counts fix the level at which each constraint is registered; adding a constraint to the
  // evaluator means updating them.
  EXPECT_EQ(jeu.ContraintesDeNiveau(ncContrainteDeCours).size(), 3u);
  EXPECT_EQ(jeu.ContraintesDeNiveau(ncContrainteDeRessource).size(), 1u);
  EXPECT_EQ(jeu.ContraintesDeNiveau(ncContrainteDeCousin).size(), 3u);
  EXPECT_TRUE(jeu.ContraintesDeNiveau(ncContrainteDeGroupeDeRessources).empty());
  EXPECT_NE(jeu.GetContrainte<TContrainteQualiteRessourceRencontre>(), nullptr);
}

// The session's end and the full hours, without any cousin.
TEST_F(RencontresEssai, FinDeSessionEtHeuresPleines) {
  struct Cas {
    uint32_t debut, duree, d;
    const char* attendu;
  };
  // A start must leave room before the session's end and before the next full hour. With 20
  // minutes from 1020, start 1060 ends exactly at 1080 and is kept, 1061 would cross the hour, and
  // 1120 is the last to end by 1140.
  const Cas cas[] = {
      {1020, 120, 1, "1020-1139"},             // 1 minute: neither constraint forbids
      {1020, 120, 20, "1020-1060 1080-1120"},  // 17:00-19:00
      {1030, 110, 20, "1030-1060 1080-1120"},  // starts mid-hour, ends on an hour
      {1020, 100, 20, "1020-1060 1080-1100"},  // ends at 18:40
      {1380, 60, 30, "1380-1410"},             // ends at midnight
      {1020, 10, 20, ""},                      // shorter than the meeting
  };
  const uint32_t prof = Professeur();
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.debut) + "+" + std::to_string(c.duree) +
                 " D=" + std::to_string(c.d));
    // Every case has its own session, so the meetings of earlier cases with the same teacher are
    // not cousins.
    const uint32_t r = Rencontre(Session(c.debut, c.duree), prof, c.d);
    EXPECT_EQ(Possibles(r, c.debut, c.debut + c.duree - 1), c.attendu);
  }
  // The straddling starts are off the grid, for the course.
  const uint32_t r = Rencontre(Session(1020, 120), prof, 20);
  Evaluer(r);
  // Start 1070 covers 1070 to 1089 and so crosses 18:00 at 1080.
  EXPECT_TRUE(Causes(1070).Contient(DiagHorsGrille));
  EXPECT_TRUE(Diagnostics->GetDiagnostics(DomaineRencontres(), 1070, TDiagnostics::KEntreeCoursSeul)
                  .Contient(DiagHorsGrille));
}

// Each grid constraint alone in a set: the hour at the session's end is
// treated, the session's end forbids only the starts that run past it.
TEST_F(RencontresEssai, ContraintesDeGrilleSeules) {
  struct Cas {
    bool heures;
    uint32_t debut, duree, d;
    const char* attendu;
  };
  // In the second row the session ends at 1130, and 1129 is still possible because nothing in the
  // set looks at the session's end. In the fourth row the hour is not looked at either, so there
  // is no gap from 1061 to 1079.
  const Cas cas[] = {
      {true, 1020, 120, 20, "1020-1060 1080-1120"},  // ends on an hour
      {true, 1020, 110, 20, "1020-1060 1080-1129"},  // ends at 18:50
      {true, 1020, 120, 1, "1020-1139"},
      {false, 1020, 120, 20, "1020-1120"},
      {false, 1020, 120, 1, "1020-1139"},
  };
  const uint32_t prof = Professeur();
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.heures ? "heures " : "fin ") + std::to_string(c.duree) +
                 " D=" + std::to_string(c.d));
    // A separate set holding one constraint, unlike the evaluator's full set, so the result shows
    // that constraint alone.
    TJeuDeContraintesRencontres jeu(B(),
                                    std::make_unique<TContexteContraintes>(GrilleRencontres()));
    if (c.heures)
      jeu.AjouterContrainte(ncContrainteDeCours,
                            std::make_unique<TContrainteChevauchementHeures>(B()));
    else
      jeu.AjouterContrainte(ncContrainteDeCours, std::make_unique<TContrainteHorsGrille>(B()));
    TValeursPlaces valeurs(GrilleRencontres());
    const uint32_t r = Rencontre(Session(c.debut, c.duree), prof, c.d);
    jeu.AppliquerContraintesRencontreNumero(r, nullptr, valeurs, TypeDiagnostics(), nullptr);
    EXPECT_EQ(Plages(valeurs, c.debut, c.debut + c.duree - 1), c.attendu);
  }
}

// Stored places past the day (a session running past midnight, meetings
// placed beyond it) stay within the grid.
TEST_F(RencontresEssai, PlacesStockeesHorsDeLaJournee) {
  // The session would end at 1500, past the last minute 1439. A 30-minute meeting must start by
  // 1410 to end within the day.
  const uint32_t session = Session(1400, 100), prof = Professeur(), resp = Responsable();
  const uint32_t r = Rencontre(session, prof, 30);
  Inviter(r, resp);
  Rencontre(session, prof, 30, E::Pose, 1430);  // runs to 1460
  Inviter(Rencontre(session, Professeur(), 10, E::Impose, 1500), resp);
  // The cousin at 1430 blocks starts from 1401, since 1401 + 30 passes 1430. The one stored at
  // 1500 lies outside the grid and blocks nothing.
  EXPECT_EQ(Possibles(r, 1400, 1439), "1400-1400");
  EXPECT_TRUE(Causes(1401).Contient(DiagOccupe));
  const uint32_t longue = Rencontre(session, prof, 2000);  // longer than the day
  // 1440, one past the last place, means that no start is possible.
  EXPECT_EQ(Evaluer(longue), 1440u);
  TypeEnsembleCardinal genantes;
  // From 1435 the meeting would run past midnight, but the minutes within the day still meet the
  // cousin placed at 1430.
  EXPECT_TRUE(RencontresGenantes(B(), r, 1435, genantes, false));
}

// A break of 10 minutes around a cousin at 1050..1059 for D = 15, whether the
// cousin is the teacher's or the responsible's.
TEST_F(RencontresEssai, PauseEntreDeuxRencontres) {
  for (const bool duResponsable : {false, true}) {
    SCOPED_TRACE(duResponsable ? "responsable" : "professeur");
    // The third argument is the teachers' break and the fourth the responsibles'. Only the one
    // under test is set.
    const uint32_t session = duResponsable ? Session(1020, 120, 0, 10) : Session(1020, 120, 10, 0);
    const uint32_t prof = Professeur(), autre = Professeur(), resp = Responsable();
    const uint32_t r = Rencontre(session, prof, 15);
    Inviter(r, resp);
    // For the responsible's case the cousin has another teacher, so the shared responsible is the
    // only link between the two meetings.
    const uint32_t cousin = Rencontre(session, duResponsable ? autre : prof, 10, E::Pose, 1050);
    if (duResponsable) Inviter(cousin, resp);
    // 1066..1079 straddle 18:00.
    EXPECT_EQ(Possibles(r, 1020, 1125), "1020-1025 1080-1125");
    EXPECT_FALSE(Causes(1025).Contient(DiagIndisponibiliteSoupleCours));
    // At 1070 the break is over; that start is refused only for crossing the hour.
    EXPECT_FALSE(Causes(1070).Contient(DiagIndisponibiliteSoupleCours));
    // Starts 1026 to 1035 and 1060 to 1069 do not overlap the cousin but leave less than 10
    // minutes, so the cause is the break and not the occupation.
    for (uint32_t s : {1026u, 1035u, 1060u, 1069u}) {
      EXPECT_TRUE(Causes(s).Contient(DiagIndisponibiliteSoupleCours)) << s;
      EXPECT_FALSE(Causes(s).Contient(DiagOccupe)) << s;
    }
    // The overlapping starts are left to non-simultaneity.
    for (uint32_t s : {1036u, 1045u, 1059u}) {
      EXPECT_TRUE(Causes(s).Contient(DiagOccupe)) << s;
      EXPECT_FALSE(Causes(s).Contient(DiagIndisponibiliteSoupleCours)) << s;
    }
    // In the diagnostics a responsible is filed under the genre Groupe.
    const TypeGenreRessource genre =
        duResponsable ? TypeGenreRessource::Groupe : TypeGenreRessource::Professeur;
    const uint32_t numero = duResponsable ? resp : prof;
    EXPECT_TRUE(
        Diagnostics->DiagnosticsRessourceNumeroDuGenre(genre, numero, DomaineRencontres(), 1030)
            .Contient(DiagIndisponibiliteSoupleCours));
  }
}

TEST_F(RencontresEssai, NonSimultaneiteSelonLEtatDuCousin) {
  const uint32_t session = Session(1020, 120), autreSession = Session(1020, 120);
  const uint32_t prof = Professeur();
  const uint32_t r = Rencontre(session, prof, 10);
  const uint32_t impose = Rencontre(session, prof, 10, E::Impose, 1040);
  Rencontre(session, prof, 10, E::APoser, 1080);     // not placed: no cousin
  Rencontre(autreSession, prof, 10, E::Pose, 1100);  // another session
  Evaluer(r);
  // Starts 1031 to 1049 overlap the cousin at 1040 to 1049, while 1030 and 1050 just touch it. An
  // imposed cousin is reported as locked.
  EXPECT_TRUE(Causes(1031).Contient(DiagOccupeVerrouilleDure));
  EXPECT_FALSE(Valeurs->Possible(1, 1049));
  EXPECT_TRUE(Valeurs->Possible(1, 1030));
  EXPECT_TRUE(Valeurs->Possible(1, 1050));
  EXPECT_TRUE(Valeurs->Possible(1, 1080));
  EXPECT_TRUE(Valeurs->Possible(1, 1100));

  // A test method that accepts the cousin turns the forbid into an increment.
  std::vector<std::pair<uint32_t, uint32_t>> appels;
  // Called for a cousin in the way: it notes who is to be moved and for which meeting, sets the
  // increment and accepts.
  const TypeTestSolutionEchec test = [&](uint32_t ACandidate, uint32_t ADeposeePar,
                                         int32_t& AIncrement) {
    appels.emplace_back(ACandidate, ADeposeePar);
    AIncrement = -7;
    return true;
  };
  FixerNonUrgence(r, -1000);  // threshold -2000
  const uint32_t meilleur =
      Evaluateur.MeilleurePlaceRencontre(r, 1035, TypeDiagnostics(), &test, 1045);
  // The cousin is submitted once for the whole search, not once for each start it blocks.
  ASSERT_EQ(appels.size(), 1u);
  EXPECT_EQ(appels[0], std::make_pair(impose, r));
  // The search must take its test method away when it ends; otherwise the next plain evaluation
  // would still accept the cousin.
  EXPECT_EQ(Evaluateur.Contraintes().ModeSolutionEchec(), nullptr);
  EXPECT_LT(meilleur, 1440u);
  // Local pointers, so that the null check on d is not affected by the fixture's earlier
  // evaluation.
  TDiagnostics* d = nullptr;
  TValeursPlaces* v = nullptr;
  Evaluateur.EvaluerRencontre(r, false, d, v, TypeDiagnostics());
  EXPECT_EQ(d, nullptr);
  EXPECT_FALSE(v->Possible(1, 1040));  // no method: forbidden again
}

TEST_F(RencontresEssai, Indisponibilites) {
  struct Cas {
    const char* nom;
    TypeGenreRencontre genre;
    TypeDiagnostic cause;  // DiagAucun: nothing forbidden
  };
  const Cas cas[] = {
      {"session", GR_Session, DiagIndisponibiliteCours},
      {"professeur", GR_Professeur, DiagIndisponibiliteDureRessource},
      {"responsable", GR_Responsable, DiagIndisponibiliteDureRessource},
      {"rencontre", GR_Rencontre, DiagAucun},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const uint32_t session = Session(1020, 120), prof = Professeur(), resp = Responsable();
    const uint32_t r = Rencontre(session, prof, 10);
    Inviter(r, resp);
    const uint32_t element = c.genre == GR_Session       ? session
                             : c.genre == GR_Professeur  ? prof
                             : c.genre == GR_Responsable ? resp
                                                         : r;
    // Five minutes in the middle of the session: a 10-minute meeting touches them from start 1051
    // to start 1064.
    Indisponible(session, c.genre, element, 1060, 1064);
    // Someone else's.
    const uint32_t autre = c.genre == GR_Session      ? Session(1020, 120)
                           : c.genre == GR_Professeur ? Professeur()
                           : c.genre == GR_Responsable
                               ? Responsable(u"Martin")
                               : Rencontre(Session(1020, 120), Professeur(), 10);
    // Blocks the whole session for an element the meeting does not use. Applied by mistake, it
    // would leave no start at all.
    Indisponible(session, c.genre, autre, 1020, 1139);
    if (c.cause == DiagAucun) {
      // An unavailability filed for the meeting itself has no effect; only the full hour removes
      // 1071 to 1079.
      EXPECT_EQ(Possibles(r, 1020, 1130), "1020-1070 1080-1130");
      continue;
    }
    // Every start covering 1060..1064 is forbidden.
    EXPECT_EQ(Possibles(r, 1020, 1130), "1020-1050 1065-1070 1080-1130");
    EXPECT_TRUE(Causes(1051).Contient(c.cause));
    EXPECT_TRUE(Causes(1064).Contient(c.cause));
    // Start 1055 is blocked in all three remaining cases, but only a teacher's or a responsible's
    // unavailability counts as hard here; the session's does not.
    EXPECT_EQ(Evaluateur.PresenceIndisponibiliteDure(r, 1055),
              c.cause == DiagIndisponibiliteDureRessource);
    EXPECT_FALSE(Evaluateur.PresenceIndisponibiliteDure(r, 1070));
  }
}

TEST_F(RencontresEssai, QualiteDeLaJourneeDuProfesseur) {
  for (const bool regrouper : {false, true}) {
    SCOPED_TRACE(regrouper ? "rrProfs" : "sans regroupement");
    TypeRegroupementRencontre rr;
    if (regrouper) rr.Inclure(rrProfs);
    // Set on both passes, so the first one does not depend on the default of the base.
    B()->ParametresCalculateur()->SetRegroupementRencontres(rr);
    // Cost per minute away from the teacher's other meetings, six times higher when teachers'
    // meetings are to be grouped.
    const int32_t a = regrouper ? -30 : -5;
    const uint32_t session = Session(1020, 120), prof = Professeur();
    const uint32_t r = Rencontre(session, prof, 10);
    // Cousins given in descending article order: the walk is the same.
    Rencontre(session, prof, 10, E::Pose, 1080);
    Rencontre(session, prof, 10, E::Pose, 1040);
    Evaluer(r);
    // The first presence is at 1040, 20 minutes after this start.
    EXPECT_EQ(Valeur(1020), a * 20);  // before the first presence
    EXPECT_EQ(Valeur(1030), a * 10);
    // The last cousin ends at 1090, so this gives 10 + 1090 - 1090 = 10 minutes.
    EXPECT_EQ(Valeur(1090), a * 10);  // after the last cousin: D + s - liberation
    EXPECT_EQ(Valeur(1100), a * 20);
    // Between the cousins: minus (larger gap + twice the smaller - 3).
    EXPECT_EQ(Valeur(1050), -20);  // before 1, after 21
    // The middle of the gap is the worst start: -(11 + 22 - 3) = -30.
    EXPECT_EQ(Valeur(1060), -30);  // 11 and 11
    EXPECT_EQ(Valeur(1070), -20);
    // Starts 1050 and 1070 tie at -20, and the earlier one wins.
    EXPECT_EQ(Evaluer(r), 1050u);  // the best start: the earliest of -20
  }
}

// A responsible whose meetings are all unplaced: an empty cousin pass.
TEST_F(RencontresEssai, ResponsableSansRencontrePlaceeNeChangeRien) {
  const uint32_t session = Session(1020, 60), prof = Professeur(), resp = Responsable();
  const uint32_t r = Rencontre(session, prof, 1);
  Inviter(r, resp);
  // Both rows carry a stored place, 1030 and 1040, but their state says they are not placed, so
  // that place must be ignored.
  Inviter(Rencontre(session, Professeur(), 10, E::APoser, 1030), resp);
  Inviter(Rencontre(session, Professeur(), 10, E::EnEchec, 1040), resp);
  Evaluer(r);
  for (uint32_t s = 1020; s < 1080; ++s) {
    // The meeting lasts one minute and cannot cross an hour, so each of the 60 starts must stay
    // possible with value 0.
    ASSERT_TRUE(Valeurs->Possible(1, s)) << s;
    ASSERT_EQ(Valeur(s), 0) << s;
  }
}

TEST_F(RencontresEssai, NonUrgence) {
  struct Cas {
    const char* nom;
    uint32_t debut, duree, d, responsables;
    V prof, eleve;
    uint32_t meilleur;
    int32_t attendu;
  };
  // With n possible starts the urgency is (second best - best) * 10 + n * n plus a term that
  // differs between the last two rows: two equal starts give 0 + 4 + 0, three give 0 + 9 +
  // 1000000. A single start has no second best and gives KImpossible whatever the wishes.
  const Cas cas[] = {
      {"une seule place, priorite 0", 1020, 15, 15, 0, V::Indispensable, V::Indispensable, 1020,
       KImpossible},
      {"une seule place, priorite 7", 1020, 15, 15, 2, V::Facultatif, V::Facultatif, 1020,
       KImpossible},
      {"aucune place", 1020, 10, 15, 2, V::Indispensable, V::Indispensable, 1440,
       ((2 - 150) * 10) + 0 - 5000000},
      {"deux places egales", 1020, 2, 1, 0, V::Souhaite, V::Souhaite, 1020, 0 * 10 + 4 + 0},
      {"trois places, priorite 6", 1020, 3, 1, 1, V::Souhaite, V::Facultatif, 1020, 9 + 1000000},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const uint32_t r =
        Rencontre(Session(c.debut, c.duree), Professeur(), c.d, E::APoser, 0, c.prof, c.eleve);
    for (uint32_t i = 0; i < c.responsables; ++i) Inviter(r, Responsable());
    EXPECT_EQ(Evaluer(r), c.meilleur);
    // Read from the base, because the evaluation stores the urgency in the meeting's row.
    EXPECT_EQ(Lue(r).NonUrgence, c.attendu);
  }
}

// The urgency from a spread of values: best and second best.
TEST_F(RencontresEssai, NonUrgenceSelonLesDeuxMeilleuresPlaces) {
  const uint32_t session = Session(1020, 120), prof = Professeur();
  const uint32_t r = Rencontre(session, prof, 10, E::APoser, 0, V::Facultatif, V::Facultatif);
  // These cousins leave starts 1020 to 1030, 1050 to 1070 and 1090 to 1130, which makes 11 + 21 +
  // 41 = 73.
  Rencontre(session, prof, 10, E::Pose, 1040);
  Rencontre(session, prof, 10, E::Pose, 1080);
  const uint32_t meilleur = Evaluer(r);
  int32_t premier = KImpossible, second = KImpossible, n = 0;
  for (uint32_t s = 1020; s + 10 <= 1140; ++s) {
    if (!Valeurs->Possible(1, s)) continue;
    ++n;
    const int32_t v = Valeur(s);
    // The old best becomes the second best. A start that equals the best falls to the next test
    // and becomes the second best too, so a tie gives a difference of 0.
    if (v > premier) {
      second = premier;
      premier = v;
    } else if (v > second) {
      second = v;
    }
  }
  EXPECT_EQ(Valeur(meilleur), premier);
  EXPECT_EQ(Lue(r).NonUrgence, (second - premier) * 10 + n * n + 2000000);
}

// Only the evaluation and the best-start search write the urgency.
TEST_F(RencontresEssai, LesVerificationsLaissentLaNonUrgence) {
  const uint32_t session = Session(1020, 60), prof = Professeur(), resp = Responsable();
  const uint32_t r = Rencontre(session, prof, 10, E::Pose, 1030);
  Inviter(r, resp);
  // An arbitrary mark: if it is still there, nothing has rewritten the urgency.
  FixerNonUrgence(r, 12345);
  Evaluateur.PlaceRencontreImpossiblePourResponsable(r, resp);
  Evaluateur.PresenceIndisponibiliteDure(r, 1030);
  EXPECT_EQ(Lue(r).NonUrgence, 12345);
  // Unlike the two checks above, this search stores a new urgency, even without a test method.
  Evaluateur.MeilleurePlaceRencontre(r, 0, TypeDiagnostics(), nullptr, 1440);
  EXPECT_NE(Lue(r).NonUrgence, 12345);
}

TEST_F(RencontresEssai, PlaceImpossiblePourResponsable) {
  const uint32_t session = Session(1020, 120), prof = Professeur();
  const uint32_t resp = Responsable(), occupe = Responsable(), indispo = Responsable();
  // The meeting covers 1040 to 1049, and the cases below are judged against that stored place.
  const uint32_t r = Rencontre(session, prof, 10, E::Pose, 1040);
  const uint32_t nonPlacee = Rencontre(session, prof, 10, E::APoser, 1060);
  for (uint32_t x : {resp, occupe, indispo}) Inviter(r, x);
  // Starts at 1045, in the middle of the meeting, for the second responsible only.
  Inviter(Rencontre(session, Professeur(), 10, E::Impose, 1045), occupe);
  // Only the last minute of the meeting is unavailable, which is enough to make the place
  // impossible.
  Indisponible(session, GR_Responsable, indispo, 1049, 1049);
  struct Cas {
    const char* nom;
    uint32_t rencontre, responsable;
    bool attendu;
  };
  // A missing meeting or responsible answers true, as if the place were impossible. A meeting not
  // yet placed answers false, since it has no place to check.
  const Cas cas[] = {
      {"rencontre absente", 999, resp, true},
      {"responsable absent", r, 999, true},
      {"non placee", nonPlacee, resp, false},
      {"libre", r, resp, false},
      {"occupe", r, occupe, true},
      {"indisponible", r, indispo, true},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(Evaluateur.PlaceRencontreImpossiblePourResponsable(c.rencontre, c.responsable),
              c.attendu)
        << c.nom;
}

TEST_F(RencontresEssai, RencontresLieesEtGenantes) {
  const uint32_t session = Session(1020, 120), autreSession = Session(1020, 120);
  const uint32_t prof = Professeur(), autreProf = Professeur(), resp1 = Responsable(),
                 resp2 = Responsable();
  const uint32_t r = Rencontre(session, prof, 20);
  Inviter(r, resp1);
  Inviter(r, resp2);
  const uint32_t memeProf = Rencontre(session, prof, 10, E::Impose, 1030);
  const uint32_t parResp = Rencontre(session, autreProf, 10, E::Pose, 1040);
  Inviter(parResp, resp1);
  Inviter(parResp, resp2);  // linked twice, listed once
  const uint32_t loin = Rencontre(session, autreProf, 10, E::Pose, 1100);
  Inviter(loin, resp2);
  Rencontre(autreSession, prof, 10, E::Pose, 1030);  // another session
  Rencontre(session, autreProf, 10, E::Pose, 1030);  // nobody in common

  // Each linked meeting appears once, in order of creation; the flag true puts the meeting itself
  // in front.
  EXPECT_EQ(RencontresLiees(B(), r, false), (std::vector<uint32_t>{memeProf, parResp, loin}));
  EXPECT_EQ(RencontresLiees(B(), r, true), (std::vector<uint32_t>{r, memeProf, parResp, loin}));

  TypeEnsembleCardinal genantes;
  genantes.Add(777u);  // added to, not emptied
  // From 1035 the meeting would cover 1035 to 1054 and meet both memeProf and parResp. As memeProf
  // is imposed and the flag is false, the answer is false and nothing is added, not even parResp.
  EXPECT_FALSE(RencontresGenantes(B(), r, 1035, genantes, false));
  EXPECT_EQ(genantes.Count(), 1);
  // With the flag true imposed meetings are accepted, so both cousins join the 777 already in the
  // set.
  EXPECT_TRUE(RencontresGenantes(B(), r, 1035, genantes, true));
  EXPECT_EQ(genantes.Count(), 3);
  EXPECT_TRUE(genantes.Contains(memeProf));
  EXPECT_TRUE(genantes.Contains(parResp));
  TypeEnsembleCardinal seules;
  // Six minutes later the imposed meeting, which ends at 1039, is clear, so the flag no longer
  // matters.
  EXPECT_TRUE(RencontresGenantes(B(), r, 1041, seules, false));  // 1041..1060 meets only parResp
  EXPECT_EQ(seules.Count(), 1);
  EXPECT_TRUE(seules.Contains(parResp));
}

TEST_F(RencontresEssai, ArticlesCourantsRestaures) {
  const uint32_t session = Session(1020, 120), prof = Professeur(), resp = Responsable();
  const uint32_t r = Rencontre(session, prof, 10);
  Inviter(r, resp);
  const uint32_t autre = Rencontre(session, prof, 10, E::Pose, 1040);
  Inviter(autre, resp);
  Indisponible(session, GR_Professeur, prof, 1100, 1100);
  const uint32_t dispo =
      B()->XiDisponibiliteRencontre()->ChercherDisponibilite(session, GR_Professeur, prof);
  const uint32_t autreSession = Session(0, 60);
  // The current rows are set on the other meeting and the other session, so an evaluation of r
  // that moved them without putting them back would be noticed.
  B()->XiRencontre()->Courant()->Acceder(autre);
  B()->XiSessionRencontre()->Courant()->Acceder(autreSession);
  B()->XiDisponibiliteRencontre()->Courant()->Acceder(dispo);
  Evaluer(r);
  EXPECT_EQ(B()->XiRencontre()->Courant()->NumeroArticleCourant(), autre);
  EXPECT_EQ(B()->XiSessionRencontre()->Courant()->NumeroArticleCourant(), autreSession);
  EXPECT_EQ(B()->XiDisponibiliteRencontre()->Courant()->NumeroArticleCourant(), dispo);
  // A missing meeting or session raises and leaves them too.
  EXPECT_THROW(Evaluer(999), EExceptionArticleInexistant);
  // A meeting whose session is missing, as a damaged base may hold it.
  TypeRencontre LOrpheline = Lue(r);
  // The row points to a session number that does not exist, so the meeting is found but its
  // session is not.
  LOrpheline.NumeroSessionRencontre = 999;
  const uint32_t orpheline = B()->XiRencontre()->DoCreer(&LOrpheline);
  EXPECT_THROW(Evaluer(orpheline), EExceptionArticleInexistant);
  EXPECT_EQ(B()->XiRencontre()->Courant()->NumeroArticleCourant(), autre);
  EXPECT_EQ(B()->XiSessionRencontre()->Courant()->NumeroArticleCourant(), autreSession);
  // No test method may stay in place after a failed evaluation.
  EXPECT_EQ(Evaluateur.Contraintes().ModeSolutionEchec(), nullptr);
}

// The trace lines of an application; a responsible's name is masked.
TEST_F(RencontresEssai, TraceMasqueLeNomDuResponsable) {
  const bool interrupteur = OptionsLibrairies().trace.actif;
  OptionsLibrairies().trace.actif = true;
  std::vector<UString> lignes;
  TracesCalculateur().SortieDebogueur = [&](const UString& L) { lignes.push_back(L); };
  // Turns on only the trace of constraint evaluation, the one whose lines are checked below.
  TracesCalculateur().TracesActives = TypeTracesCalculateur{tcEvaluationContraintes};
  const uint32_t session = Session(1020, 60), resp = Responsable(u"Martin");
  const uint32_t r = Rencontre(session, Professeur(), 10);
  Inviter(r, resp);
  Evaluer(r);
  // The output function refers to the local lignes, so it is removed as soon as the evaluation is
  // over.
  TracesCalculateur().Reinitialiser();
  OptionsLibrairies().trace.actif = interrupteur;

  UString tout;
  // Joins the lines so that a text can be searched in the whole trace at once.
  for (const UString& l : lignes) tout += l + u"\n";
  const auto contient = [&](const UString& A) { return tout.find(A) != UString::npos; };
  EXPECT_TRUE(contient(u"APPLICATION CONTRAINTES rencontre "));
  EXPECT_TRUE(contient(u"   Contraintes d'initialisation et de cours"));
  // The expected line uses the masked form of the name that NomPersonneTrace gives for this
  // responsible.
  EXPECT_TRUE(contient(u"   Contraintes pour responsable " + NomPersonneTrace(u"Martin", resp)));
  EXPECT_TRUE(contient(u"FIN APPLICATION CONTRAINTES rencontre "));
  // The plain name must not appear in the whole trace, not just in the responsible's line.
  EXPECT_FALSE(contient(u"Martin"));
}

}  // namespace essai_rencontres
}  // namespace tessaron
