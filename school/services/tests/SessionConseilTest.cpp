// The council sessions: the record's two checks (day length first), the
// refusals of a re-timing or copy that cannot be computed, the deletion of
// what hangs on a session, the re-timing of councils and unavailabilities
// to new hours as pure functions, and, over councils written in their
// tables with the real council and council-course services, the change of
// dates, the year change, the copy and the whole change.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "essais/RefusEssai.h"
#include "foundation/noyau/FormatDate.h"
#include "school/base/ImplServiceSco_CoursLocal.h"
#include "school/base/ServicesInscrits.h"
#include "school/interfaces/grading/ServiceSco_IndisponibiliteConseil.h"
#include "school/interfaces/grading/ServiceSco_SessionConseil.h"
#include "school/interfaces/timetable/ServiceSco_SubstitutDirect.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/core/RequetesPlaces.h"
#include "school/services/PlacesSessionConseil.h"
#include "school/structure/tests/EcoleEssai.h"
#include "school/teaching/tests/ConseilDeClasseEssai.h"

namespace tessaron {
namespace essai_session_conseil {
namespace {

using essai::Refus;
using essai_structure::TEcoleEssai;
using EC = TypeEtatCours;
using TPieces = std::vector<std::pair<uint32_t, uint32_t>>;

// Compared with the refusal texts character for character, accents included. The zero-length text
// is expected both from the record's checks and from the pure computation of the new hours.
constexpr const char* KDureeNulle = "La durée par jour ne peut être nulle.";
constexpr const char* KDates = "La date de fin ne peut être anterieure à la date de début";

// Fixed calendar dates for the tests that need no timetable week. Tests that depend on weekdays or
// on council places use the fixture's Jour instead.
double Date(int32_t AMois, int32_t AJour) {
  return EncoderDate(2026, AMois, AJour);
}

// The participants' unavailabilities written in their table as given.
class TIndisposParticipantsEssai : public essai_structure::TDouble,
                                   public TNonApplicable_IServiceIndisponibiliteParticipantConseil {
 public:
  TS_CLASSE(TIndisposParticipantsEssai, essai_structure::TDouble)
  TS_INTERFACES(IServiceIndisponibiliteParticipantConseil)
  using TDouble::TDouble;
  // Stores the range exactly as received, with no check on its bounds or on the participant, and
  // hands back the new article's number through ANumeroCree.
  void Creer(uint32_t ASession, uint32_t ADebut, uint32_t AFin,
             const TypeParticipantConseil& AGenre, uint32_t AParticipant,
             uint32_t& ANumeroCree) override {
    J->Noter("IP.Creer");
    TypeIndisponibiliteParticipantConseil i;
    i.NumeroSession = ASession;
    i.PlaceDebut = ADebut;
    i.PlaceFin = AFin;
    i.GenreParticipant = AGenre;
    i.NumeroParticipant = AParticipant;
    ANumeroCree = B->XiIndisponibiliteParticipantConseil()->CreerArticle(i);
  }
  void Supprimer(uint32_t n) override {
    J->Noter("IP.Supprimer " + N(n));
    B->XiIndisponibiliteParticipantConseil()->Supprimer(n);
  }
  // The article is copied, changed, then written back, so the stored range changes only when
  // Modifier is called. Unlike creation and deletion, this leaves no journal entry.
  void ModifierPlaces(uint32_t n, uint32_t ADebut, uint32_t AFin) override {
    TypeIndisponibiliteParticipantConseil i = B->XiIndisponibiliteParticipantConseil()->Article(n);
    i.PlaceDebut = ADebut;
    i.PlaceFin = AFin;
    B->XiIndisponibiliteParticipantConseil()->Modifier(n, i);
  }
  // Only the end of a range is ever cut here.
  void EnleverAuParticipantConseil(uint32_t ASession, const TypeParticipantConseil& AGenre,
                                   uint32_t AParticipant, uint32_t ADebut, uint32_t AFin) override {
    TXiIndisponibiliteParticipantConseil* t = B->XiIndisponibiliteParticipantConseil();
    for (uint32_t n : t->ListerIndisponibilitesDeLaSession(ASession)) {
      TypeIndisponibiliteParticipantConseil i = t->Article(n);
      // Bounds are inclusive at both ends, so a range is skipped only if it ends before ADebut or
      // starts after AFin. A range that merely touches one of them is treated as overlapping.
      if (i.GenreParticipant != AGenre || i.NumeroParticipant != AParticipant ||
          i.PlaceFin < ADebut || i.PlaceDebut > AFin)
        continue;
      // A range starting inside the removed part goes whole; one starting earlier keeps its head.
      // Removing from 10 on turns 6-17 into 6-9 and deletes 10-12. Nothing beyond AFin is kept, so
      // the removed part has to reach the end of each range it meets.
      if (i.PlaceDebut >= ADebut) {
        t->Supprimer(n);
      } else {
        // The subtraction cannot wrap below zero: this branch needs PlaceDebut < ADebut, so ADebut
        // is at least 1.
        i.PlaceFin = ADebut - 1;
        t->Modifier(n, i);
      }
    }
  }
  // Goes through Supprimer one number at a time, so each deletion is journaled separately. The
  // options are ignored and no result object is returned.
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> AElements,
                                   const TypeOptionOperationTableau&) override {
    for (uint32_t n : AElements) Supprimer(n);
    return nullptr;
  }
};

// The kept parts of the cancelled courses noted, one made per call.
class TMaintiensEssai : public essai_structure::TDouble,
                        public TNonApplicable_IServiceSubstitutDirect {
 public:
  TS_CLASSE(TMaintiensEssai, essai_structure::TDouble)
  TS_INTERFACES(IServiceSubstitutDirect)
  using TDouble::TDouble;
  // Packs the whole call into one journal line, such as "Maintien 12 semaine 5 session 3 min 2",
  // so a test can check course, weeks, sessions and minimum length in one comparison. The returned
  // number is 1000 plus the course's, which ties a result to its course; no table is written.
  std::vector<uint32_t> CreerMaintienDeCoursAnnuleParConseil(uint32_t c, const TypeDomaine& d,
                                                             std::span<const uint32_t> ASessions,
                                                             uint32_t ADureeMin) override {
    std::string t = "Maintien " + N(c);
    for (int32_t w = 1; w <= 52; ++w)
      if (d.Contient(w)) t += " semaine " + std::to_string(w);
    for (uint32_t x : ASessions) t += " session " + N(x);
    J->Noter(t + " min " + N(ADureeMin));
    return {1000 + c};
  }
};

// Runs the real session service over an in-test school. Sessions are created through the service,
// so its checks apply, while councils, teachers and unavailabilities go straight into their
// tables, which lets a test set up states such as an unplaced council. Tests then call S and read
// the outcome back from the tables, or from E's journal for the doubles.
class SessionsConseil : public ::testing::Test {
 protected:
  SessionsConseil() : S(E.Service<IServiceSessionConseil>()) {
    essai_structure::InscrireDouble<IServiceIndisponibiliteParticipantConseil,
                                    TIndisposParticipantsEssai>(&E.Proxies, B(), &E.Journal);
    Nouveau<TServiceCoursLocal>(&E.Proxies, nullptr, B());
    // The council-course service is found by its registered name and built by its factory. The
    // string must match the registry: with no match the loop ends without creating anything or
    // reporting it.
    for (const TServiceInscrit* i : ServicesInscrits())
      if (i->Nom == u"TServiceCoursConseilDeClasse") i->Fabrique(&E.Proxies, nullptr, B());
    essai_conseils::InscrireDoublesConseils(&E.Proxies, B(), &E.Journal);
  }
  // Releases the service while E, which holds the base and the proxies it was obtained from, still
  // exists.
  ~SessionsConseil() override { S = nullptr; }
  TBaseXiSco* B() { return &*E.Base; }
  // Creates a session through the service, so a refused record leaves by exception and no number
  // is returned. AJours is stored as given and not counted from the dates: a Monday to Wednesday
  // session made with the defaults still records 5 days and, at 4 places a day, 20 places.
  uint32_t Creer(double ADebut, double AFin, uint32_t ADureeParJour,
                 uint32_t APlacesParSequence = 2, uint32_t AJours = 5) {
    // The grading period the table requires, shared.
    TypeSessionConseil r;
    B()->XiSessionConseil()->ValeursParDefaut(r);
    // Labels are kept distinct by the counter because a session with a label already in use can be
    // refused, which LaModificationEntiere provokes on purpose.
    r.Libelle = U("S" + std::to_string(++FNumero));
    r.DateDebut = TDateTime(ADebut);
    r.DateFin = TDateTime(AFin);
    r.PlaceRelativeAEdT = 4;
    r.PlacesParSequence = APlacesParSequence;
    r.DureeParJour = ADureeParJour;
    r.JoursDansSession = AJours;
    r.PlacesDansSession = AJours * ADureeParJour;
    E.Refs.Completer(B()->XiSessionConseil(), &r);
    // A non-zero start value, so that the number returned is the one the service wrote and not a
    // leftover zero.
    uint32_t n = 77;
    S->CreerSurModele(r, n);
    return n;
  }
  const TypeSessionConseil& Lue(uint32_t n) { return B()->XiSessionConseil()->Article(n); }
  // A teacher's unavailability in the session.
  uint32_t Professeur() {
    TypeProfesseur r;
    B()->XiProfesseur()->ValeursParDefaut(r);
    r.Nom = U("P" + std::to_string(++FNumero));
    return E.Refs.Creer(B()->XiProfesseur(), r);
  }
  void Indisponible(uint32_t ASession, uint32_t ADebut, uint32_t AFin, uint32_t AParticipant) {
    // GenreParticipant keeps the record's initial value, so the participants of these tests differ
    // by number alone. The bounds are inclusive places counted from the session's first day.
    TypeIndisponibiliteParticipantConseil i;
    i.NumeroSession = ASession;
    i.PlaceDebut = ADebut;
    i.PlaceFin = AFin;
    i.NumeroParticipant = AParticipant;
    E.Refs.Creer(B()->XiIndisponibiliteParticipantConseil(), i);
  }

  // Day AJour (0: Monday) of week 5.
  TDateTime Jour(uint32_t AJour) { return B()->RequetesPlaces()->DateDeJourEtSemaine(AJour, 5); }
  // A council of the session, its course at APlace for ADuree in AEtat.
  uint32_t Conseil(uint32_t ASession, uint32_t APlace, EC AEtat = EC::Pose, uint32_t ADuree = 1) {
    // APlace is counted from the start of the session: day times places a day, plus the slot in
    // that day. With four places a day, Thursday's slot 2 is 3 * 4 + 2 = 14. Nothing checks that
    // it fits in the session. The course is created before the council, which stores its number.
    TypeCours c;
    B()->XiCours()->ValeursParDefaut(c);
    c.StatutCours = TypeStatutCours::ConseilDeClasse;
    c.Place = APlace;
    c.Etat = AEtat;
    c.Duree = ADuree;
    TypeConseilDeClasse k;
    B()->XiConseilDeClasse()->ValeursParDefaut(k);
    k.NumeroSession = ASession;
    k.NumeroCours = E.Refs.Creer(B()->XiCours(), c);
    return E.Refs.Creer(B()->XiConseilDeClasse(), k);
  }
  // Place, length and state belong to the council's course, not to the council, so the tests
  // follow the link here and read the table afresh after each service call.
  const TypeCours& CoursDe(uint32_t AConseil) {
    return B()->XiCours()->Article(B()->XiConseilDeClasse()->Article(AConseil).NumeroCours);
  }
  // The session's participants' unavailabilities, "debut-fin", sorted.
  std::vector<std::string> Indispos(uint32_t ASession) {
    std::vector<std::string> r;
    TXiIndisponibiliteParticipantConseil* t = B()->XiIndisponibiliteParticipantConseil();
    for (uint32_t n : t->ListerIndisponibilitesDeLaSession(ASession))
      r.push_back(std::to_string(t->Article(n).PlaceDebut) + "-" +
                  std::to_string(t->Article(n).PlaceFin));
    // The sort is on text, not on numbers: "10-12" comes before "2-4". Expected lists have to be
    // written in that order.
    std::ranges::sort(r);
    return r;
  }

  // E must stay declared before S: members are initialised in declaration order and S is obtained
  // from E.
  TEcoleEssai E;
  IPtr<IServiceSessionConseil> S;

 private:
  int FNumero = 0;
};

// Monday to Friday of week 5, four places a day; the start moves to
// Wednesday: two working days, eight places, earlier.
TEST_F(SessionsConseil, LeDebutDeuxJoursOuvresPlusTard) {
  const uint32_t n = Creer(Jour(0), Jour(4), 4);
  const uint32_t p = Professeur();
  // With the start eight places later, 0-3 falls wholly before the new first day and goes, 10-12
  // becomes 2-4, and 6-17 would become -2 to 9, so it is cut to 0-9.
  Indisponible(n, 0, 3, p);
  Indisponible(n, 10, 12, p);
  Indisponible(n, 6, 17, p);
  // Monday's place 1 would become -7, so that council loses its place. Thursday's 14 becomes 6,
  // which is slot 2 of the new second day, and its imposed state survives the move. The third
  // council has no place to shift.
  const uint32_t LLundi = Conseil(n, 1);
  const uint32_t LJeudi = Conseil(n, 3 * 4 + 2, EC::Impose, 2);
  const uint32_t LNonPlace = Conseil(n, 65535, EC::APoser);
  S->TraiterSurModificationPlageDates(n, Jour(2), Jour(4), false);
  EXPECT_EQ(Indispos(n), (std::vector<std::string>{"0-9", "2-4"}));
  EXPECT_EQ(CoursDe(LLundi).Etat, EC::APoser);
  EXPECT_EQ(CoursDe(LJeudi).Place, 1u * 4 + 2);
  EXPECT_EQ(CoursDe(LJeudi).Etat, EC::Impose);
  EXPECT_EQ(CoursDe(LNonPlace).Etat, EC::APoser);
  EXPECT_EQ(Lue(n).DateDebut.Valeur, Jour(2).Valeur);
  EXPECT_EQ(Lue(n).JoursDansSession, 3u);
  EXPECT_EQ(Lue(n).PlacesDansSession, 12u);
}

// A locked council on a day the session loses: the dates' own step leaves
// it without the flag, but the council's shift has no place for it.
TEST_F(SessionsConseil, UnConseilVerrouilleHorsDesNouvellesDates) {
  // Both values of the flag must end in the same state. Each pass creates its own session and
  // councils, so the first leaves nothing the second depends on.
  for (const bool LSansVerification : {false, true}) {
    SCOPED_TRACE(LSansVerification);
    const uint32_t n = Creer(Jour(0), Jour(4), 4);
    // Friday's place is 4 * 4 + 1 = 17, while Monday to Thursday leaves places 0 to 15. Tuesday's
    // council at 4 stays put because the start date does not move.
    const uint32_t LVendredi = Conseil(n, 4 * 4 + 1, EC::Impose);
    const uint32_t LMardi = Conseil(n, 1 * 4, EC::Pose, 2);
    S->TraiterSurModificationPlageDates(n, Jour(0), Jour(3), LSansVerification);
    EXPECT_EQ(CoursDe(LVendredi).Etat, EC::APoser);
    EXPECT_EQ(CoursDe(LMardi).Place, 4u);
    EXPECT_EQ(Lue(n).PlacesDansSession, 16u);
  }
}

// The dates are checked before anything is shifted, so a refusal leaves the unavailabilities, the
// council and the record untouched.
TEST_F(SessionsConseil, DesDatesInverseesNeTouchentRien) {
  const uint32_t n = Creer(Jour(0), Jour(4), 4);
  Indisponible(n, 0, 3, Professeur());
  const uint32_t k = Conseil(n, 1);
  // Refus returns the refusal's message, or "(rien)" when the call goes through.
  EXPECT_EQ(Refus([&] { S->TraiterSurModificationPlageDates(n, Jour(3), Jour(2), true); }), KDates);
  EXPECT_EQ(Indispos(n), (std::vector<std::string>{"0-3"}));
  EXPECT_EQ(CoursDe(k).Etat, EC::Pose);
  EXPECT_EQ(Lue(n).DateFin.Valeur, Jour(4).Valeur);
}

// The year moved on by the days between the old and the new first date;
// the end cut to the new last date; a session left with no day goes.
TEST_F(SessionsConseil, LeChangementDAnnee) {
  TParametresAnnee* Y = B()->ParametresAnnee();
  const double LAnciennePremiere = Y->GetPremiereDate().Valeur;
  // A whole week, so each session keeps its weekdays after the move.
  const double LDecalage = 7;
  Y->SetPremiereDate(LAnciennePremiere + LDecalage);
  Y->SetDerniereDate(Jour(3).Valeur + LDecalage);
  // Both settings are read back first, since the expected dates of every case rest on them.
  ASSERT_EQ(Y->GetDerniereDate().Valeur, Jour(3).Valeur + LDecalage);
  ASSERT_EQ(Y->GetPremiereDate().Valeur, LAnciennePremiere + LDecalage);
  // Days are numbered from Monday as 0, and the year now ends on the Thursday of the following
  // week. A Tuesday to Friday session therefore keeps 3 days, Thursday to Friday keeps 1, and
  // Friday alone keeps none and is deleted.
  struct Cas {
    const char* Nom;
    bool Conserver;
    uint32_t DebutJour, FinJour;
    bool Reste;
    uint32_t FinApres, Jours;
    std::vector<std::string> Indispos;
  };
  const Cas LCas[] = {
      {"non conservée", false, 0, 2, false, 0, 0, {}},
      {"décalée", true, 0, 2, true, 2, 3, {"0-3", "6-11"}},
      {"fin coupée à la dernière date", true, 1, 4, true, 3, 3, {"0-3", "6-11"}},
      {"un seul jour, le dernier", true, 3, 4, true, 3, 1, {"0-3"}},
      {"aucun jour dans l'année", true, 4, 4, false, 0, 0, {}},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t n = Creer(Jour(c.DebutJour), Jour(c.FinJour), 4);
    const uint32_t p = Professeur();
    // Three days of four places leave 0 to 11: 0-3 stays, 6-13 is cut to 6-11 and 12-15 goes. With
    // one day left, only 0-3 remains.
    Indisponible(n, 0, 3, p);
    Indisponible(n, 6, 13, p);
    Indisponible(n, 12, 15, p);
    // Place 11 is the last one of a three-day session, so the council keeps it with 3 days and
    // loses it with 1.
    const uint32_t k = Conseil(n, 2 * 4 + 3);
    // The year settings already hold the new dates, so the old first date has to be passed in for
    // the service to work out the seven-day move.
    S->TraiterSurChangementAnneeScolaire(n, c.Conserver, false, TDateTime(LAnciennePremiere));
    ASSERT_EQ(B()->XiSessionConseil()->ArticleExiste(n), c.Reste);
    if (!c.Reste) {
      EXPECT_FALSE(B()->XiConseilDeClasse()->ArticleExiste(k));
      // The session's article is gone, so the reads below would have nothing to look up.
      continue;
    }
    EXPECT_EQ(Lue(n).DateDebut.Valeur, Jour(c.DebutJour).Valeur + LDecalage);
    EXPECT_EQ(Lue(n).DateFin.Valeur, Jour(c.FinApres).Valeur + LDecalage);
    EXPECT_EQ(Lue(n).JoursDansSession, c.Jours);
    EXPECT_EQ(Lue(n).PlacesDansSession, 4 * c.Jours);
    EXPECT_EQ(Indispos(n), c.Indispos);
    // Past the session's places the council is unplaced.
    EXPECT_EQ(CoursDe(k).Etat, c.Jours >= 3 ? EC::Pose : EC::APoser);
  }
}

// Hours and disturbed courses follow the copy; the participants'
// unavailabilities only onto the same weekday and unless told otherwise.
TEST_F(SessionsConseil, LaCopie) {
  // The source session has one of each dependant: an unavailability, an hour record, a council and
  // a disturbed course. Each count read on a copy is therefore 0 or 1.
  const uint32_t n = Creer(Jour(0), Jour(2), 4, 2, 3);
  Indisponible(n, 0, 3, Professeur());
  TypeHoraireSession h;
  h.NumeroSession = n;
  h.PlaceDansJour = 1;
  B()->XiHoraireSession()->CreerArticle(h);
  const uint32_t k = Conseil(n, 4 + 1);
  TypeCours LGenant;
  B()->XiCours()->ValeursParDefaut(LGenant);
  TypeCoursGenantSession g;
  B()->XiCoursGenantSession()->ValeursParDefaut(g);
  g.NumeroSession = n;
  g.NumeroCours = E.Refs.Creer(B()->XiCours(), LGenant);
  g.Priorite = pcgNonObligatoire;
  E.Refs.Creer(B()->XiCoursGenantSession(), g);
  struct Cas {
    const char* Nom;
    TDateTime Date;
    bool SupprimerIndispos;
    size_t Indispos;
  };
  const TDateTime LLundiSuivant = Jour(0).Valeur + 7;
  // The third case leaves the flag false yet expects no unavailability, because Tuesday is not the
  // weekday the session started on.
  const Cas LCas[] = {
      {"même jour de semaine", LLundiSuivant, false, 1},
      {"même jour, sans indisponibilités", LLundiSuivant, true, 0},
      {"un autre jour de semaine", Jour(1).Valeur + 7, false, 0},
  };
  int i = 0;
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    uint32_t LCopie = 0;
    // The copies stay in the table together, so each gets its own label.
    S->Dupliquer(n, U("Copie " + std::to_string(++i)), c.Date, c.SupprimerIndispos, false, LCopie);
    ASSERT_NE(LCopie, 0u);
    EXPECT_EQ(Lue(LCopie).DateDebut.Valeur, c.Date.Valeur);
    // Three days means the new start plus two working days as the grid counts them, not two
    // calendar days.
    EXPECT_EQ(Lue(LCopie).DateFin.Valeur,
              B()->ParametresGrille()->AjouterJoursOuvres(c.Date, 2).Valeur);
    EXPECT_EQ(Indispos(LCopie).size(), c.Indispos);
    EXPECT_EQ(B()->XiHoraireSession()->ListerHorairesDeLaSession(LCopie).size(), 1u);
    const std::vector<uint32_t> LGenants =
        B()->XiCoursGenantSession()->ListerCoursGenantsDeLaSession(LCopie);
    ASSERT_EQ(LGenants.size(), 1u);
    // The link is duplicated with its priority, but it points at the same course; the council, by
    // contrast, is a new article.
    EXPECT_EQ(B()->XiCoursGenantSession()->Article(LGenants[0]).NumeroCours, g.NumeroCours);
    EXPECT_EQ(B()->XiCoursGenantSession()->Article(LGenants[0]).Priorite, pcgNonObligatoire);
    const std::vector<uint32_t> LConseils =
        B()->XiConseilDeClasse()->ListerConseilsDeLaSession(LCopie);
    ASSERT_EQ(LConseils.size(), 1u);
    EXPECT_NE(LConseils[0], k);
  }
  // Three copies later, one of them made without unavailabilities, the original still has its own.
  EXPECT_EQ(Indispos(n).size(), 1u);
}

// Dates, then hours, then the record, in one level: a record refused last
// leaves the dates and the councils as they were.
TEST_F(SessionsConseil, LaModificationEntiere) {
  B()->ParametresGrille()->SetPlacesParSequence(2);
  const uint32_t n = Creer(Jour(0), Jour(4), 4);
  const uint32_t k = Conseil(n, 4 + 1);
  const uint32_t LAutre = Creer(Jour(0), Jour(4), 4);
  // Works on a copy of the stored record. The new start is valid but the label belongs to the
  // other session, so the refusal comes when the record is written, after the dates and hours have
  // been handled.
  TypeSessionConseil m = Lue(n);
  m.DateDebut = Jour(1);
  m.Libelle = Lue(LAutre).Libelle;
  EXPECT_NE(Refus([&] { S->TraiterSurModification(n, m, 4, 8); }), "(rien)");
  // Place 5 is Tuesday's slot 1. It would have become 1 had the date change outlived the refusal,
  // as it does after the accepted call below.
  EXPECT_EQ(Lue(n).DateDebut.Valeur, Jour(0).Valeur);
  EXPECT_EQ(CoursDe(k).Place, 5u);
  m.Libelle = u"Nouvelle";
  // Hours 4 to 8 are the session's current ones, a start at 4 and four places with the end
  // excluded, so only the date moves the council.
  S->TraiterSurModification(n, m, 4, 8);
  EXPECT_EQ(Lue(n).DateDebut.Valeur, Jour(1).Valeur);
  EXPECT_EQ(Lue(n).Libelle, u"Nouvelle");
  EXPECT_EQ(CoursDe(k).Place, 1u);
}

// A course the session cancels, taught by a teacher of one of its councils
// in week 5 inside the session's day: kept for that week; one whose
// teacher sits in no council is not.
TEST_F(SessionsConseil, LesCoursAnnulesPartiellementSontMaintenus) {
  // Replaces the registered service so that the request for a kept part can be read in the
  // journal.
  essai_structure::SubstituerDouble<IServiceSubstitutDirect, TMaintiensEssai>(&E.Proxies, B(),
                                                                              &E.Journal);
  B()->ParametresGrille()->SetPlacesParSequence(2);
  const uint32_t gJ = B()->ParametresGrille()->GetPlacesParJour();
  // The session's day is the timetable's.
  TypeSessionConseil r;
  // Built by hand because Creer fixes the day's start at the grid's place 4. Here it starts at 0
  // and lasts a full timetable day, so session and timetable slots coincide.
  B()->XiSessionConseil()->ValeursParDefaut(r);
  r.Libelle = u"Jour";
  r.DateDebut = Jour(0);
  r.DateFin = Jour(4);
  r.PlaceRelativeAEdT = 0;
  r.PlacesParSequence = 2;
  r.DureeParJour = gJ;
  r.JoursDansSession = 5;
  r.PlacesDansSession = 5 * gJ;
  E.Refs.Completer(B()->XiSessionConseil(), &r);
  uint32_t n = 0;
  S->CreerSurModele(r, n);
  const uint32_t LConseil = Conseil(n, 1);
  const auto Relier = [&](uint32_t ACours, uint32_t AProfesseur) {
    TypeRelationCoursRessource x;
    B()->XiRelationCoursRessource()->ValeursParDefaut(x);
    x.NumeroCours = ACours;
    x.GenreRessource = TypeGenreRessource::Professeur;
    x.NumeroRessource = AProfesseur;
    x.DomaineRelation.AjouterIntervalle(1, 40);
    E.Refs.Creer(B()->XiRelationCoursRessource(), x);
  };
  const uint32_t LSiege = Professeur(), LAbsent = Professeur();
  // A teacher sits in a council through a relation to the council's course. LAbsent gets none, and
  // that is the sole difference between the two cancelled courses.
  Relier(B()->XiConseilDeClasse()->Article(LConseil).NumeroCours, LSiege);
  // The cancelled course occupies Monday's place 1 in week 5 alone, the same moment as the
  // council. The teacher's relation spans weeks 1 to 40, so the single week expected in the result
  // comes from the course.
  const auto Annule = [&](uint32_t AProfesseur) {
    TypeCours c;
    B()->XiCours()->ValeursParDefaut(c);
    c.Place = 1;
    c.Duree = 1;
    c.Etat = EC::Pose;
    c.DomaineCours.AjouterSemaine(5);
    c.DomainePotentiel = c.DomaineCours;
    const uint32_t k = E.Refs.Creer(B()->XiCours(), c);
    Relier(k, AProfesseur);
    TypeCoursGenantSession g;
    B()->XiCoursGenantSession()->ValeursParDefaut(g);
    g.NumeroSession = n;
    g.NumeroCours = k;
    g.Priorite = pcgAnnule;
    E.Refs.Creer(B()->XiCoursGenantSession(), g);
    return k;
  };
  const uint32_t LGene = Annule(LSiege);
  Annule(LAbsent);
  std::vector<uint32_t> LMaintenus;
  S->MaintenirCoursAnnulesPartiels(false, n, 2, LMaintenus);
  // The list holds what the substitution service returned, hence 1000 plus the course number. A
  // kept part for LAbsent's course would add a second entry here and in the journal.
  EXPECT_EQ(LMaintenus, std::vector<uint32_t>{1000 + LGene});
  EXPECT_EQ(E.Journal.De("Maintien"),
            std::vector<std::string>{"Maintien " + std::to_string(LGene) + " semaine 5 session " +
                                     std::to_string(n) + " min 2"});
}

// The output list starts with a stray value to show that it is emptied, both when there is nothing
// to keep and when session 0 is refused.
TEST_F(SessionsConseil, LesMaintiensSansCoursGenant) {
  const uint32_t n = Creer(Jour(0), Jour(4), 4);
  std::vector<uint32_t> LMaintenus{7};
  S->MaintenirCoursAnnulesPartiels(false, n, 1, LMaintenus);
  EXPECT_TRUE(LMaintenus.empty());
  LMaintenus = {7};
  EXPECT_NE(Refus([&] { S->MaintenirCoursAnnulesPartiels(false, 0, 1, LMaintenus); }), "(rien)");
  EXPECT_TRUE(LMaintenus.empty());
}

TEST_F(SessionsConseil, LesDeuxControlesDuRecord) {
  struct Cas {
    const char* Nom;
    double Debut, Fin;
    uint32_t DureeParJour;
    const char* Message;
  };
  // The first case breaks both rules at once and expects the length message, which pins the order
  // of the checks. A session starting and ending on the same day is accepted.
  const Cas LCas[] = {
      {"durée nulle avant les dates", Date(3, 20), Date(3, 10), 0, KDureeNulle},
      {"durée nulle", Date(3, 10), Date(3, 20), 0, KDureeNulle},
      {"dates inversées", Date(3, 20), Date(3, 10), 4, KDates},
      {"un seul jour", Date(3, 10), Date(3, 10), 4, "(rien)"},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    const size_t LAvant = B()->XiSessionConseil()->NbArticles();
    EXPECT_EQ(Refus([&] { Creer(c.Debut, c.Fin, c.DureeParJour); }), c.Message);
    // A message opening with a parenthesis is "(rien)", the accepted case, where one article must
    // have been added. A refusal must leave the count unchanged.
    EXPECT_EQ(B()->XiSessionConseil()->NbArticles(), LAvant + (c.Message[0] == '(' ? 1 : 0));
  }
  const uint32_t n = Creer(Date(3, 10), Date(3, 14), 4);
  // The same two checks hold when an existing session is modified, and a refused change leaves the
  // stored values in place.
  EXPECT_EQ(Refus([&] { S->ModifierDates(n, TDateTime(Date(3, 20)), TDateTime(Date(3, 12))); }),
            KDates);
  EXPECT_EQ(Lue(n).DateFin.Valeur, Date(3, 14));
  TypeSessionConseil m = Lue(n);
  m.DureeParJour = 0;
  EXPECT_EQ(Refus([&] { S->ModifierSurModele(n, m); }), KDureeNulle);
  EXPECT_EQ(Lue(n).DureeParJour, 4u);
  S->ModifierDates(n, TDateTime(Date(3, 9)), TDateTime(Date(3, 13)));
  S->ModifierJoursEtPlaces(n, 5, 20);
  EXPECT_EQ(Lue(n).DateDebut.Valeur, Date(3, 9));
  EXPECT_EQ(Lue(n).PlacesDansSession, 20u);
  EXPECT_NE(Refus([&] { S->ModifierDates(9999, TDateTime(Date(3, 9)), TDateTime(Date(3, 9))); }),
            "(rien)");
}

// Refused before any write: what could not be computed.
TEST_F(SessionsConseil, ReCalagesImpossiblesRefuses) {
  // Creation accepts a session with no places a sequence or with no days; the refusal comes when
  // hours or a copy must be computed from those values.
  const uint32_t n = Creer(Date(3, 10), Date(3, 14), 4);
  const uint32_t LSansSequence = Creer(Date(3, 10), Date(3, 14), 4, 0);
  const uint32_t LSansJour = Creer(Date(3, 10), Date(3, 14), 4, 2, 0);
  B()->ParametresGrille()->SetPlacesParSequence(2);
  EXPECT_EQ(Refus([&] { S->TraiterSurModificationPlageHoraire(LSansSequence, 0, 4, 2); }),
            "Aucune place par séquence");
  EXPECT_EQ(Refus([&] { S->TraiterSurModificationPlageHoraire(n, 0, 4, 0); }),
            "Aucune place par séquence");
  EXPECT_EQ(Refus([&] { S->TraiterSurModificationPlageHoraire(n, 6, 4, 2); }),
            "La fin de la journée précède son début");
  // The output is expected to be 0 after the refusal, not its earlier value, so a caller cannot
  // take an old number for the copy's.
  uint32_t LCree = 77;
  EXPECT_EQ(
      Refus([&] { S->Dupliquer(LSansJour, u"Copie", TDateTime(Date(4, 1)), false, false, LCree); }),
      "La session n'a aucun jour");
  EXPECT_EQ(LCree, 0u);
  EXPECT_EQ(Lue(n).DureeParJour, 4u);
}

TEST_F(SessionsConseil, SupprimerEmporteSesHorairesEtIndisponibilites) {
  const uint32_t n = Creer(Date(3, 10), Date(3, 14), 4);
  for (uint32_t p : {0u, 3u}) {
    TypeHoraireSession h;
    h.NumeroSession = n;
    h.PlaceDansJour = p;
    B()->XiHoraireSession()->CreerArticle(h);
  }
  Indisponible(n, 0, 3, Professeur());
  S->Supprimer(n);
  EXPECT_FALSE(B()->XiSessionConseil()->ArticleExiste(n));
  EXPECT_TRUE(B()->XiHoraireSession()->ListerHorairesDeLaSession(n).empty());
  EXPECT_TRUE(
      B()->XiIndisponibiliteParticipantConseil()->ListerIndisponibilitesDeLaSession(n).empty());
  // The number no longer exists, so a second deletion is refused instead of passing silently.
  EXPECT_NE(Refus([&] { S->Supprimer(n); }), "(rien)");
}

// The day starts one place later and keeps three places: each
// participant's unavailability is cut again.
TEST_F(SessionsConseil, NouvellesHeuresDecoupentLesIndisponibilites) {
  B()->ParametresGrille()->SetPlacesParSequence(2);
  const uint32_t n = Creer(Date(3, 10), Date(3, 14), 4);
  const uint32_t p1 = Professeur(), p2 = Professeur();
  // The day goes from places 4-7 of the grid to 5-7, so slot 0 is lost and days are three places
  // long. p1's 0-3 becomes 0-2. p2's 4-6 is slots 0 to 2 of the second day, of which slots 1 and 2
  // remain, renumbered 3-4. The third range lies wholly in the lost slot and disappears.
  Indisponible(n, 0, 3, p1);
  Indisponible(n, 4, 6, p2);
  Indisponible(n, 0, 0, Professeur());
  S->TraiterSurModificationPlageHoraire(n, 5, 8, 2);
  TPieces LPieces;
  for (uint32_t i :
       B()->XiIndisponibiliteParticipantConseil()->ListerIndisponibilitesDeLaSession(n)) {
    const TypeIndisponibiliteParticipantConseil& x =
        B()->XiIndisponibiliteParticipantConseil()->Article(i);
    // The participant is folded into the first number as 100, 200 or 300 plus the start, so one
    // sorted comparison checks owner and bounds, and a surviving piece of the third teacher would
    // show up as 300 or more.
    LPieces.emplace_back(x.NumeroParticipant == p1   ? 100 + x.PlaceDebut
                         : x.NumeroParticipant == p2 ? 200 + x.PlaceDebut
                                                     : 300 + x.PlaceDebut,
                         x.PlaceFin);
  }
  std::ranges::sort(LPieces);
  EXPECT_EQ(LPieces, (TPieces{{100, 2}, {203, 4}}));
  // The session record itself is not written.
  EXPECT_EQ(Lue(n).DureeParJour, 4u);
}

// Four places a day, two a sequence, the day starting at the grid's place 4
// (two sequences in), the grid having two places a sequence.
TPlageHoraireConseil Plage(uint32_t ADebut, uint32_t AFin, uint32_t AParSequence) {
  // The last three arguments are the new start, the new end (excluded) and the new places a
  // sequence. Plage(5, 8, 2) gives a day of 3 places starting 1 later; Plage(2, 4, 1) halves the
  // unit, so the old start 4 equals the new 2 and the offset is 0.
  return CalculerPlageHoraireConseil(2, 4, 4, 2, ADebut, AFin, AParSequence);
}

TEST(PlacesSessionConseil, NouvellePlaceDesConseils) {
  struct Cas {
    const char* Nom;
    TPlageHoraireConseil Plage;
    uint32_t Place, Duree;
    EC Etat;
    EC EtatApres;
    uint32_t PlaceApres, DureeApres;
  };
  // Halved: one place a sequence, the day from place 2 (o = 0) for 2.
  const TPlageHoraireConseil LMoitie = Plage(2, 4, 1);
  const TPlageHoraireConseil LMeme = Plage(4, 8, 2);
  const TPlageHoraireConseil LDecale = Plage(5, 8, 2);  // o = 1, N = 3
  // Filled in directly to get an old day of 8 places reduced to 4, long enough for odd slots to
  // land on a half.
  const TPlageHoraireConseil LLongue{
      .DureeParJour = 8, .Decalage = 0, .PlacesParJour = 4, .Echelle = 0.5};
  // The day is kept while the slot is scaled and reduced by the offset. With LDecale, place 6 is
  // day 1 slot 2, giving 1 * 3 + 1 = 4. Place 4 falls to slot -1, and place 3 for 2 would end at 4
  // in a day of 3, so both are unplaced. An unplaced council still has its length limited to the
  // day, 8 becoming 3.
  const Cas LCas[] = {
      {"mêmes heures", LMeme, 6, 2, EC::Pose, EC::Pose, 6, 2},
      {"longueur 1 divisée reste 1", LMoitie, 4, 1, EC::Pose, EC::Pose, 2, 1},
      // Slot 5 of 8 halved: round(2.5) = 2, halves to even.
      {"créneau 5 arrondi au pair", LLongue, 8 + 5, 1, EC::Impose, EC::Impose, 4 + 2, 1},
      {"créneau 3 arrondi au pair", LLongue, 3, 1, EC::Pose, EC::Pose, 2, 1},
      {"sorti par le début décalé", LDecale, 4, 1, EC::Pose, EC::APoser, KPlaceConseilNonPlace, 1},
      {"déborde la fin", LDecale, 3, 2, EC::Pose, EC::APoser, KPlaceConseilNonPlace, 2},
      {"reste dans le jour décalé", LDecale, 4 + 2, 1, EC::Pose, EC::Pose, 3 + 1, 1},
      {"non placé reste sans place", LMeme, 65535, 3, EC::APoser, EC::APoser, KPlaceConseilNonPlace,
       3},
      {"plus long que le jour, coupé", LDecale, 4, 8, EC::APoser, EC::APoser, KPlaceConseilNonPlace,
       3},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    const TPlaceConseil r = NouvellePlaceConseil(c.Plage, c.Place, c.Duree, c.Etat);
    EXPECT_EQ(r.Etat, c.EtatApres);
    EXPECT_EQ(r.Place, c.PlaceApres);
    EXPECT_EQ(r.Duree, c.DureeApres);
  }
}

TEST(PlacesSessionConseil, DecoupageDesIndisponibilites) {
  struct Cas {
    const char* Nom;
    TPlageHoraireConseil Plage;
    uint32_t Debut, Fin;
    TPieces Pieces;
  };
  const TPlageHoraireConseil LMeme = Plage(4, 8, 2);    // o = 0, N = 4
  const TPlageHoraireConseil LDecale = Plage(5, 8, 2);  // o = 1, N = 3
  const TPlageHoraireConseil LHors = Plage(9, 12, 2);   // o = 5 >= 4: no piece
  // A range is cut at each old day boundary, then each piece is shifted and limited to the new
  // day. 3-9 spans three days and gives 3-3, 4-7 and 8-9. With the start one later, 2-3 becomes
  // 1-2 and 0-0 yields nothing. Bounds are inclusive on both sides.
  const Cas LCas[] = {
      {"un jour entier", LMeme, 0, 3, {{0, 3}}},
      {"à cheval sur deux jours", LMeme, 2, 5, {{2, 3}, {4, 5}}},
      {"trois jours", LMeme, 3, 9, {{3, 3}, {4, 7}, {8, 9}}},
      {"un jour entier, décalé", LDecale, 0, 3, {{0, 2}}},
      {"fin de jour décalée", LDecale, 2, 3, {{1, 2}}},
      {"avant le nouveau début", LDecale, 0, 0, {}},
      {"le nouveau jour ne rencontre pas l'ancien", LHors, 0, 7, {}},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(DecouperIndisponibiliteConseil(c.Plage, c.Debut, c.Fin), c.Pieces);
  }
}

// Places a sequence serve for scaling, so a zero is refused whether it comes from the first or the
// fourth argument. A zero day length and an end before the start are refused as well.
TEST(PlacesSessionConseil, PlagesRefusees) {
  EXPECT_EQ(Refus([] { CalculerPlageHoraireConseil(0, 4, 4, 2, 0, 4, 2); }),
            "Aucune place par séquence");
  EXPECT_EQ(Refus([] { CalculerPlageHoraireConseil(2, 4, 4, 0, 0, 4, 2); }),
            "Aucune place par séquence");
  EXPECT_EQ(Refus([] { CalculerPlageHoraireConseil(2, 0, 4, 2, 0, 4, 2); }), KDureeNulle);
  EXPECT_EQ(Refus([] { CalculerPlageHoraireConseil(2, 4, 4, 2, 5, 4, 2); }),
            "La fin de la journée précède son début");
  // An accepted range for contrast: one place a sequence instead of two gives a scale of 0.5, and
  // places 2 to 4 with the end excluded make a day of 2.
  const TPlageHoraireConseil p = Plage(2, 4, 1);
  EXPECT_EQ(p.Decalage, 0);
  EXPECT_EQ(p.PlacesParJour, 2);
  EXPECT_DOUBLE_EQ(p.Echelle, 0.5);
}

}  // namespace
}  // namespace essai_session_conseil
}  // namespace tessaron
