// The council sessions' service of a base (IServiceSessionConseil). A
// record is checked (day length first, then the dates) before every
// creation and every change of dates, days or whole record; a change of the
// weeks covered cleans the labels of the courses the session disturbs over
// the old and new weeks. A deletion takes the councils, disturbed courses,
// hours and participants' unavailabilities in its level. A change of the
// session's dates, of its hours (PlacesSessionConseil.h) or of the school
// year carries over to its councils and unavailabilities in one level; a
// copy takes its disturbed courses, hours and councils; the partly
// cancelled courses it disturbs are kept where no council needs them. No
// places per sequence, reversed hours or dates and a copy over no day are
// refused before any write. Main thread only.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/FormatDate.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/grading/ServiceSco_ConseilDeClasse.h"
#include "school/interfaces/grading/ServiceSco_CoursConseilDeClasse.h"
#include "school/interfaces/grading/ServiceSco_CoursGenantSession.h"
#include "school/interfaces/grading/ServiceSco_HoraireSession.h"
#include "school/interfaces/grading/ServiceSco_IndisponibiliteConseil.h"
#include "school/interfaces/grading/ServiceSco_SessionConseil.h"
#include "school/interfaces/timetable/ServiceSco_RelationCoursEtiquette.h"
#include "school/interfaces/timetable/ServiceSco_SubstitutDirect.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/queries/grading/RequetesSessionsConseil.h"
#include "school/services/PlacesSessionConseil.h"
#include "service/base/ResultatBase.h"

namespace tessaron {

namespace service_session_conseil {

// The declaration table at the end turns operation names into control flow: creations and the
// deletion run a hook first, whole-record, date and day changes are replaced by functions that all
// go through Retoucher, and the larger operations belong to TMethodesSessionConseil. Those larger
// methods read the stored session, compute what must move, then open a transaction level around
// every dependent write. They call the session service itself to create, delete or replace a
// session, so the same hooks apply. Councils and unavailabilities hold places counted from the
// session's first day, which is why their shifts are computed while the old record can still be
// read.
constexpr auto& Sessions = TableSco<&TBaseXiSco::XiSessionConseil>;
constexpr auto& Periodes = TableSco<&TBaseXiSco::XiPeriodeNotation>;

// Equal dates pass, so a one-day session is valid. The raw date values are compared, hours
// included, not just the days.
void Controler(const TypeSessionConseil& S) {
  if (S.DureeParJour == 0) throw EArgumentInvalide(u"La durée par jour ne peut être nulle.");
  if (S.DateDebut.Valeur > S.DateFin.Valeur)
    throw EArgumentInvalide(u"La date de fin ne peut être anterieure à la date de début");
}

// Serves both creation operations, with or without a model; a throw here comes before the record
// exists.
void AvantCreation(TAppelDeclare& a) {
  Controler(*static_cast<const TypeSessionConseil*>(a.Enregistrement));
}

// The labels of the disturbed courses over the weeks covered before
// (AAvant) and now.
void NettoyerEtiquettesCoursGenants(TBaseXiSco* B, uint32_t ASession, const TypeDomaine& AAvant) {
  // Must run after the record is written: the query then gives the new weeks, and the union with
  // AAvant also covers weeks the session has just left. For example, a move from weeks 10-11 to
  // 11-12 cleans weeks 10, 11 and 12.
  const TypeDomaine W = AAvant + B->RequetesSessionsConseil()->DomaineDeSession(ASession);
  if (W.EstVide()) return;
  const std::vector<uint32_t> LCours =
      B->XiCoursGenantSession()->ListerNumerosCoursGenantsDeLaSession(ASession);
  // The label service is asked for only when there is a disturbed course to clean.
  if (LCours.empty()) return;
  IPtr<IServiceRelationCoursEtiquette> s = ServiceRequis<IServiceRelationCoursEtiquette>(B);
  for (uint32_t c : LCours) s->SupprimerSiCoursNonAnnule(c, W);
}

// Read, changed by AChanger, checked, written, the labels cleaned.
template <class F>
void Retoucher(TBaseXiSco* B, uint32_t ASession, F&& AChanger) {
  // S is a working copy, so a refusal by Controler leaves the stored session as it was.
  TypeSessionConseil S;
  B->XiSessionConseil()->LireExistant(ASession, S);
  AChanger(S);
  Controler(S);
  // Read before Modifier: once the new dates are stored, the weeks covered before could no longer
  // be found from the session.
  const TypeDomaine LAvant = B->RequetesSessionsConseil()->DomaineDeSession(ASession);
  B->XiSessionConseil()->Modifier(ASession, S);
  NettoyerEtiquettesCoursGenants(B, ASession, LAvant);
}

// The stored Ident is put into the model before the whole record is assigned, so replacing every
// field keeps the session's identity. The parameter's own record is written to, which is why
// TraiterSurModification passes a copy of its const argument.
void ModifierSurModele(TAppelDeclare& a) {
  auto& LModele = *static_cast<TypeSessionConseil*>(a.Parametre(u"ASessionConseil"));
  LModele.Ident = a.Base->XiSessionConseil()->GetIdent(a.Numero);
  Retoucher(a.Base, a.Numero, [&](TypeSessionConseil& S) { S = LModele; });
}

// Changes the two dates alone; JoursDansSession and PlacesDansSession stay as they are and must be
// set separately when the number of working days changes.
void ModifierDates(TAppelDeclare& a) {
  const TDateTime d = Parametre<TDateTime>(a, u"ADateDebut"),
                  f = Parametre<TDateTime>(a, u"ADateFin");
  Retoucher(a.Base, a.Numero, [&](TypeSessionConseil& S) {
    S.DateDebut = d;
    S.DateFin = f;
  });
}

// The two counts are stored as given, without being compared with each other, the dates or the
// length of a day. TraiterSurModificationPlageDates gets them as days, then days times
// DureeParJour.
void ModifierJoursEtPlaces(TAppelDeclare& a) {
  const uint32_t j = Parametre<uint32_t>(a, u"AJoursDansSession");
  const uint32_t p = Parametre<uint32_t>(a, u"APlacesDansSession");
  Retoucher(a.Base, a.Numero, [&](TypeSessionConseil& S) {
    S.JoursDansSession = j;
    S.PlacesDansSession = p;
  });
}

// Runs before the session's own deletion, since each dependent is found through the session's
// number. Each list is read just before its own deletion, so it reflects what the earlier
// deletions left, and an empty list asks for no service. Each batch is told to cancel on error
// rather than go on with part of the list.
void AvantSuppression(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t s = a.Numero;
  if (auto l = B->XiConseilDeClasse()->ListerConseilsDeLaSession(s); !l.empty())
    ServiceRequis<IServiceConseilDeClasse>(B)->SupprimerTableau(l, OOT_AnnulerSiErreur);
  if (auto l = B->XiCoursGenantSession()->ListerCoursGenantsDeLaSession(s); !l.empty())
    ServiceRequis<IServiceCoursGenantSession>(B)->SupprimerTableau(l, OOT_AnnulerSiErreur);
  if (auto l = B->XiHoraireSession()->ListerHorairesDeLaSession(s); !l.empty())
    ServiceRequis<IServiceHoraireSession>(B)->SupprimerTableau(l, OOT_AnnulerSiErreur);
  if (auto l = B->XiIndisponibiliteParticipantConseil()->ListerIndisponibilitesDeLaSession(s);
      !l.empty())
    ServiceRequis<IServiceIndisponibiliteParticipantConseil>(B)->SupprimerTableau(
        l, OOT_AnnulerSiErreur);
}

// Holds the operations that touch several tables and so can't be expressed as a declared field
// change with a hook. It keeps no state but the base; everything else is read again at each call.
class TMethodesSessionConseil : public TObjetInterfacable,
                                public TNonApplicable_IServiceSessionConseil {
 public:
  TS_CLASSE(TMethodesSessionConseil, TObjetInterfacable)
  TS_INTERFACES(IServiceSessionConseil)
  explicit TMethodesSessionConseil(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  // Plage comes before the level opens, so an impossible day is refused with nothing written. Both
  // steps then share the one result p, which was computed from the session's old day. The session
  // record itself is not changed here: a caller that also changes its day length or places per
  // sequence must write them afterwards, as TraiterSurModification does.
  void TraiterSurModificationPlageHoraire(uint32_t ANumeroSessionConseil,
                                          uint32_t ANouvellePlaceDebut, uint32_t ANouvellePlaceFin,
                                          uint32_t ANouvellePlaceParSequence) override {
    const TPlageHoraireConseil p = Plage(ANumeroSessionConseil, ANouvellePlaceDebut,
                                         ANouvellePlaceFin, ANouvellePlaceParSequence);
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    ReplacerConseils(ANumeroSessionConseil, p);
    DecouperIndisponibilites(ANumeroSessionConseil, p);
    LPortee.Valider();
  }

  // Applies the same new day to each session given; the day is checked again per session, because
  // the result depends on that session's own stored places.
  IPtr<IResultat> TraiterTableauSurModificationPlageHoraire(
      std::span<const uint32_t> ATableauSessionConseil, uint32_t ANouvellePlaceDebut,
      uint32_t ANouvellePlaceFin, uint32_t ANouvellePlaceParSequence,
      const TypeOptionOperationTableau& AOption) override {
    return ExecuterSurTableauEnNiveaux(
        B, CreerResultatModificationTableauPartielle(0), B->XiSessionConseil(),
        ATableauSessionConseil, AOption,
        [&](uint32_t n) {
          TraiterSurModificationPlageHoraire(n, ANouvellePlaceDebut, ANouvellePlaceFin,
                                             ANouvellePlaceParSequence);
        },
        false);
  }

  // Moves a session to new dates and carries its dependents along. The order matters: out-of-range
  // councils are unplaced and the shifts applied while the record still has the old start, and
  // only then are the dates, days and places written. Councils and unavailabilities are counted in
  // working days, not calendar days, so a start moved over closed days alone shifts nothing.
  void TraiterSurModificationPlageDates(uint32_t ANumeroSessionConseil, TDateTime ADateDebut,
                                        TDateTime ADateFin,
                                        bool ASansVerificationVerrouillage) override {
    TypeSessionConseil S;
    B->XiSessionConseil()->LireExistant(ANumeroSessionConseil, S);
    TypeSessionConseil LNouvelle = S;
    LNouvelle.DateDebut = ADateDebut;
    LNouvelle.DateFin = ADateFin;
    Controler(LNouvelle);
    // Opened after the check, so reversed dates never start a level.
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    DepositionnerConseilsHorsDates(ANumeroSessionConseil, ADateDebut, ADateFin,
                                   ASansVerificationVerrouillage);
    const TParametresGrille* G = B->ParametresGrille();
    const double d0 = S.DateDebut.Valeur, f0 = S.DateFin.Valeur;
    const double d1 = ADateDebut.Valeur, f1 = ADateFin.Valeur;
    // Signed working days by which the start and the end move, positive when later. The -1 and +1
    // leave out the day that must not be counted twice. With all days worked, going from 10-14 to
    // 13-20 gives LDebut = 3 (days 10, 11, 12) and LFin = 6 (days 15 to 20). Unchanged dates give
    // 0.
    int64_t LDebut = 0, LFin = 0;
    if (d1 > d0) LDebut = G->NombreJoursOuvresEntreDates(d0, d1 - 1);
    if (d1 < d0) LDebut = -int64_t(G->NombreJoursOuvresEntreDates(d1, d0 - 1));
    if (f1 > f0) LFin = G->NombreJoursOuvresEntreDates(f0 + 1, f1);
    if (f1 < f0) LFin = -int64_t(G->NombreJoursOuvresEntreDates(f1 + 1, f0));
    if (auto l = B->XiConseilDeClasse()->ListerConseilsDeLaSession(ANumeroSessionConseil);
        !l.empty())
      ServiceRequis<IServiceConseilDeClasse>(B)->TraiterTableauSurModificationPlageDates(
          l, ADateDebut, ADateFin, int32_t(LDebut), int32_t(LFin), OOT_AnnulerSiErreur);
    // Both ends count, so with all days worked 13 to 20 is 8 days. The product is made in 64 bits
    // to avoid wrapping before it is used as a bound.
    const int64_t LJours = G->NombreJoursOuvresEntreDates(ADateDebut, ADateFin);
    const int64_t LPlaces = LJours * int64_t(S.DureeParJour);
    // With 20 places a day and a start 3 working days later, places go back by 60; a start 2 days
    // earlier gives -40 and moves them forward. The last place is the count less one, held at 0
    // when no day is worked, since -1 would become a huge number once cast to unsigned.
    DecalerIndisponibilitesParticipants(ANumeroSessionConseil, LDebut * int64_t(S.DureeParJour),
                                        std::max<int64_t>(LPlaces - 1, 0));
    // The dates go first, then the counts derived from them; each call reads the record again, so
    // the second keeps the dates just written.
    Retoucher(B, ANumeroSessionConseil, [&](TypeSessionConseil& x) {
      x.DateDebut = ADateDebut;
      x.DateFin = ADateFin;
    });
    Retoucher(B, ANumeroSessionConseil, [&](TypeSessionConseil& x) {
      x.JoursDansSession = uint32_t(LJours);
      x.PlacesDansSession = uint32_t(LPlaces);
    });
    LPortee.Valider();
  }

  // Carries a session into another school year by moving both dates by the gap between the years'
  // first days. S keeps the dates from before the move throughout, because the day count below
  // still needs them. Each early return validates the level itself, or its deletion would not be
  // kept.
  void TraiterSurChangementAnneeScolaire(uint32_t ANumeroSessionConseil, bool AConserverLesConseils,
                                         bool ADepositionnerLesConseils,
                                         TDateTime AAnciennePremiereDate) override {
    TypeSessionConseil S;
    B->XiSessionConseil()->LireExistant(ANumeroSessionConseil, S);
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    if (!AConserverLesConseils) {
      // Goes through the service rather than the table, so the deletion hook also takes the
      // session's dependents.
      ServiceRequis<IServiceSessionConseil>(B)->Supprimer(ANumeroSessionConseil);
      LPortee.Valider();
      return;
    }
    // The first days are cut to whole days, so the shift is a whole number and the session's dates
    // keep their hour. If the year's first day goes from 1000 to 1364, a session starting on 1050
    // now starts on 1414. The end is also capped at the year's last date.
    const TParametresAnnee* Y = B->ParametresAnnee();
    const double LDecalage =
        std::trunc(Y->GetPremiereDate().Valeur) - std::trunc(AAnciennePremiereDate.Valeur);
    const double LDebut = S.DateDebut.Valeur + LDecalage;
    const double LFin = std::min(Y->GetDerniereDate().Valeur, S.DateFin.Valeur + LDecalage);
    // A one-day session keeps its day: only a session left with none goes.
    if (std::trunc(LFin) < std::trunc(LDebut)) {
      ServiceRequis<IServiceSessionConseil>(B)->Supprimer(ANumeroSessionConseil);
      LPortee.Valider();
      return;
    }
    Retoucher(B, ANumeroSessionConseil, [&](TypeSessionConseil& x) {
      x.DateDebut = LDebut;
      x.DateFin = LFin;
    });
    // The session's days before the move, but never past its new last day.
    const TParametresGrille* G = B->ParametresGrille();
    // The smaller count wins: 5 working days before and 3 in the new range give 3, while 5 before
    // and 6 after stay at 5. With 20 places a day, those 3 days make 60 places.
    const uint32_t LJours =
        uint32_t(std::min(G->NombreJoursOuvresEntreDates(S.DateDebut, S.DateFin),
                          G->NombreJoursOuvresEntreDates(LDebut, LFin)));
    Retoucher(B, ANumeroSessionConseil, [&](TypeSessionConseil& x) {
      x.JoursDansSession = LJours;
      x.PlacesDansSession = LJours * S.DureeParJour;
    });
    // Read back from the stored session, so councils and unavailabilities are cut to exactly the
    // number of places just written; valid places run from 0 to P - 1.
    const uint32_t P = B->XiSessionConseil()->Article(ANumeroSessionConseil).PlacesDansSession;
    if (auto l = B->XiConseilDeClasse()->ListerConseilsDeLaSession(ANumeroSessionConseil);
        !l.empty())
      ServiceRequis<IServiceConseilDeClasse>(B)->TraiterTableauSurChangementAnneeScolaire(
          l, ADepositionnerLesConseils, P, OOT_AnnulerSiErreur);
    TXiIndisponibiliteParticipantConseil* t = B->XiIndisponibiliteParticipantConseil();
    if (auto l = t->ListerIndisponibilitesDeLaSession(ANumeroSessionConseil); !l.empty()) {
      IPtr<IServiceIndisponibiliteParticipantConseil> s =
          ServiceRequis<IServiceIndisponibiliteParticipantConseil>(B);
      for (uint32_t n : l) {
        // The list was taken before these writes, so a number already gone when its turn comes is
        // passed over instead of read.
        if (!t->ArticleExiste(n)) continue;
        const TypeIndisponibiliteParticipantConseil I = t->Article(n);
        // With P = 60, an unavailability of 60 to 70 is deleted, one of 50 to 70 loses 60 to 70
        // and keeps 50 to 59, and one ending at 59 is untouched.
        if (I.PlaceDebut >= P)
          s->Supprimer(n);
        else if (I.PlaceFin >= P)
          s->EnleverAuParticipantConseil(ANumeroSessionConseil, I.GenreParticipant,
                                         I.NumeroParticipant, P, I.PlaceFin);
      }
    }
    LPortee.Valider();
  }

  // Each session is shifted, cut or deleted on its own; the options and the old first date are the
  // same for all of them.
  IPtr<IResultat> TraiterTableauSurChangementAnneeScolaire(
      std::span<const uint32_t> ATableauSessionConseil, bool AConserverLesConseils,
      bool ADepositionnerLesConseils, TDateTime AAnciennePremiereDate,
      const TypeOptionOperationTableau& AOption) override {
    return ExecuterSurTableauEnNiveaux(
        B, CreerResultatModificationTableauPartielle(0), B->XiSessionConseil(),
        ATableauSessionConseil, AOption,
        [&](uint32_t n) {
          TraiterSurChangementAnneeScolaire(n, AConserverLesConseils, ADepositionnerLesConseils,
                                            AAnciennePremiereDate);
        },
        false);
  }

  // Applies new dates, then a new day, then the whole record, inside one outer level that encloses
  // those of the methods called. The record must come last: Plage computes from the stored day
  // length and places per sequence, so writing the new ones earlier would make the old places be
  // read on the wrong scale.
  void TraiterSurModification(uint32_t ANumeroSessionConseil,
                              const TypeSessionConseil& ASessionConseil, int32_t APlaceDebut,
                              int32_t APlaceFin) override {
    Controler(ASessionConseil);
    // Tested while still signed: after the cast, -1 would become 4294967295 and no longer look
    // negative.
    if (APlaceDebut < 0 || APlaceFin < 0)
      throw EArgumentInvalide(u"La fin de la journée précède son début");
    // Called only for its refusals, its result being dropped. Without it, an impossible day would
    // be found only after the dates had been handled.
    Plage(ANumeroSessionConseil, uint32_t(APlaceDebut), uint32_t(APlaceFin),
          ASessionConseil.PlacesParSequence);
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    // The false leaves locked councils in place even when their day falls outside the new dates.
    TraiterSurModificationPlageDates(ANumeroSessionConseil, ASessionConseil.DateDebut,
                                     ASessionConseil.DateFin, false);
    TraiterSurModificationPlageHoraire(ANumeroSessionConseil, uint32_t(APlaceDebut),
                                       uint32_t(APlaceFin), ASessionConseil.PlacesParSequence);
    // The caller's record has the last word: its own day and place counts replace those the date
    // change computed.
    TypeSessionConseil LCopie = ASessionConseil;
    ServiceRequis<IServiceSessionConseil>(B)->ModifierSurModele(ANumeroSessionConseil, LCopie);
    LPortee.Valider();
  }

  // Copies a session to start on another date. The new session is created first, because every
  // dependent copy needs its number. The output number stays 0 until the level is validated, so a
  // failure never returns the number of a session that was not kept.
  void Dupliquer(uint32_t ANumeroSessionConseil, const UString& ANouveauLibelle,
                 TDateTime ANouvelleDate, bool ASupprimerIndispos, bool ADepositionnerConseils,
                 uint32_t& ANumeroSessionCree) override {
    ANumeroSessionCree = 0;
    TypeSessionConseil S;
    B->XiSessionConseil()->LireExistant(ANumeroSessionConseil, S);
    // Zero must be refused because the end date uses JoursDansSession - 1, which would wrap in
    // unsigned arithmetic.
    if (S.JoursDansSession == 0) throw EArgumentInvalide(u"La session n'a aucun jour");
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    // Unavailabilities are places counted from the first day, so they keep their weekdays only if
    // the copy starts on the same one. A Monday session copied to a Tuesday therefore drops them
    // even when the caller asked to keep them. The same answer is passed on to the councils'
    // copies.
    const bool LGarder = !ASupprimerIndispos && JourDeLaSemaine(ANouvelleDate.Valeur) ==
                                                    JourDeLaSemaine(S.DateDebut.Valeur);
    TypeSessionConseil LNouvelle = S;
    LNouvelle.Ident = 0;
    LNouvelle.Libelle = ANouveauLibelle;
    LNouvelle.DateDebut = ANouvelleDate;
    // The start is itself the first day, hence the -1: 5 days from a Monday end on the Friday when
    // Monday to Friday are worked.
    LNouvelle.DateFin =
        B->ParametresGrille()->AjouterJoursOuvres(ANouvelleDate, int32_t(S.JoursDansSession - 1));
    uint32_t LCree = 0;
    ServiceRequis<IServiceSessionConseil>(B)->CreerSurModele(LNouvelle, LCree);
    if (auto l = B->XiCoursGenantSession()->ListerCoursGenantsDeLaSession(ANumeroSessionConseil);
        !l.empty()) {
      IPtr<IServiceCoursGenantSession> s = ServiceRequis<IServiceCoursGenantSession>(B);
      for (uint32_t n : l) {
        const TypeCoursGenantSession g = B->XiCoursGenantSession()->Article(n);
        uint32_t m = 0;
        s->Creer(LCree, g.NumeroCours, g.Priorite, m);
      }
    }
    if (auto l = B->XiHoraireSession()->ListerHorairesDeLaSession(ANumeroSessionConseil);
        !l.empty()) {
      IPtr<IServiceHoraireSession> s = ServiceRequis<IServiceHoraireSession>(B);
      for (uint32_t n : l) {
        // The hours are copied whole, with only the identity cleared and the session replaced, so
        // their other fields carry over as they are.
        TypeHoraireSession h = B->XiHoraireSession()->Article(n);
        h.Ident = 0;
        h.NumeroSession = LCree;
        uint32_t m = 0;
        s->CreerSurModele(h, m);
      }
    }
    TXiIndisponibiliteParticipantConseil* t = B->XiIndisponibiliteParticipantConseil();
    if (auto l = t->ListerIndisponibilitesDeLaSession(ANumeroSessionConseil);
        LGarder && !l.empty()) {
      IPtr<IServiceIndisponibiliteParticipantConseil> s =
          ServiceRequis<IServiceIndisponibiliteParticipantConseil>(B);
      for (uint32_t n : l) {
        const TypeIndisponibiliteParticipantConseil I = t->Article(n);
        uint32_t m = 0;
        s->Creer(LCree, I.PlaceDebut, I.PlaceFin, I.GenreParticipant, I.NumeroParticipant, m);
      }
    }
    if (auto l = B->XiConseilDeClasse()->ListerConseilsDeLaSession(ANumeroSessionConseil);
        !l.empty()) {
      IPtr<IServiceConseilDeClasse> s = ServiceRequis<IServiceConseilDeClasse>(B);
      for (uint32_t k : l) {
        uint32_t m = 0;
        // Each council is copied by its own service, which receives the new session's number, the
        // unplacing choice and whether unavailabilities are kept.
        s->DupliquerDansSession(k, LCree, ADepositionnerConseils, LGarder, m);
      }
    }
    LPortee.Valider();
    ANumeroSessionCree = LCree;
  }

  // For each course the session disturbs, asks for the pieces concerned and creates what is to be
  // maintained one piece at a time, on that piece's week only. The output is emptied at once and
  // filled only after validation, so a failure leaves it empty.
  void MaintenirCoursAnnulesPartiels(bool ASupprimerMaintiensExistants,
                                     uint32_t ANumeroSessionConseil, uint32_t ADureeMin,
                                     std::vector<uint32_t>& ACoursMaintenus) override {
    ACoursMaintenus.clear();
    TCustomXi::VerifierArticleExiste(B->XiSessionConseil(), ANumeroSessionConseil, false);
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    // Done before the new ones are created, or the deletion would take those too.
    if (ASupprimerMaintiensExistants)
      if (auto l = B->XiConseilDeClasse()->ListerConseilsDeLaSession(ANumeroSessionConseil);
          !l.empty()) {
        IPtr<IServiceConseilDeClasse> s = ServiceRequis<IServiceConseilDeClasse>(B);
        for (uint32_t k : l) s->SupprimerMaintiensDeCoursSousConseil(k);
      }
    std::vector<uint32_t> LMaintenus;
    IPtr<IServiceSubstitutDirect> s;
    const uint32_t LSessions[] = {ANumeroSessionConseil};
    std::vector<TPlacementSession> LPieces;
    for (uint32_t c :
         B->XiCoursGenantSession()->ListerNumerosCoursGenantsDeLaSession(ANumeroSessionConseil)) {
      // LPieces is reused from course to course; a course the session does not actually disturb is
      // skipped, and the service is asked for only at the first one that is.
      if (!B->RequetesSessionsConseil()->CoursGeneParSession(c, ANumeroSessionConseil, LPieces))
        continue;
      if (!s) s = ServiceRequis<IServiceSubstitutDirect>(B);
      for (const TPlacementSession& p : LPieces) {
        TypeDomaine LSemaine;
        LSemaine.AjouterSemaine(p.Semaine);
        const std::vector<uint32_t> r =
            s->CreerMaintienDeCoursAnnuleParConseil(c, LSemaine, LSessions, ADureeMin);
        // The numbers are collected as returned, in course then piece order, with no removal of
        // repeats.
        LMaintenus.insert(LMaintenus.end(), r.begin(), r.end());
      }
    }
    LPortee.Valider();
    ACoursMaintenus = std::move(LMaintenus);
  }

 private:
  // The session's new day, refused before any write when it cannot be.
  TPlageHoraireConseil Plage(uint32_t ASession, uint32_t ADebut, uint32_t AFin,
                             uint32_t APlacesParSequence) const {
    // The old places per sequence, day length and position relative to the timetable come from the
    // stored session, so this must be called before any of them is changed.
    TypeSessionConseil S;
    B->XiSessionConseil()->LireExistant(ASession, S);
    return CalculerPlageHoraireConseil(S.PlacesParSequence, S.DureeParJour, S.PlaceRelativeAEdT,
                                       B->ParametresGrille()->GetPlacesParSequence(), ADebut, AFin,
                                       APlacesParSequence);
  }

  // The placed councils whose day falls outside the new dates, unplaced
  // (the locked ones left alone unless told otherwise). A council's day is
  // counted in the grid's working days from the session's start, whether
  // or not the year still holds that start.
  void DepositionnerConseilsHorsDates(uint32_t ASession, TDateTime ADebut, TDateTime AFin,
                                      bool ATous) {
    // Refers to the stored article, so the old start is needed here and the new dates must not
    // have been written yet.
    const TypeSessionConseil& S = B->XiSessionConseil()->Article(ASession);
    // Guards the division by DureeParJour below.
    if (S.DureeParJour == 0) return;
    const TParametresGrille* G = B->ParametresGrille();
    const double d = std::trunc(ADebut.Valeur), f = std::trunc(AFin.Valeur);
    std::vector<uint32_t> LCours;
    for (uint32_t k : B->XiConseilDeClasse()->ListerConseilsDeLaSession(ASession)) {
      const uint32_t n = B->XiConseilDeClasse()->Article(k).NumeroCours;
      const TypeCours* c = B->XiCours()->TrouverArticle(n);
      // A council with no course record, or whose course is in neither placed state, has no day to
      // compare.
      if (!c || (c->Etat != TypeEtatCours::Pose && c->Etat != TypeEtatCours::Impose)) continue;
      if (!ATous && c->Etat == TypeEtatCours::Impose) continue;
      // The integer division gives the working-day index: at 20 places a day, place 45 is index 2,
      // the session's third working day. Hours are cut off, so a council on the new first or last
      // day stays placed.
      const double j =
          std::trunc(G->AjouterJoursOuvres(S.DateDebut, int32_t(c->Place / S.DureeParJour)).Valeur);
      if (j < d || j > f) LCours.push_back(n);
    }
    if (!LCours.empty())
      ServiceRequis<IServiceCoursConseilDeClasse>(B)->DepositionnerTableau(LCours, true,
                                                                           OOT_AnnulerSiErreur);
  }

  // Each participant's unavailability moved back by ADecalage places and
  // cut to [0, ADernierePlace]; one wholly outside goes.
  void DecalerIndisponibilitesParticipants(uint32_t ASession, int64_t ADecalage,
                                           int64_t ADernierePlace) {
    TXiIndisponibiliteParticipantConseil* t = B->XiIndisponibiliteParticipantConseil();
    const std::vector<uint32_t> l = t->ListerIndisponibilitesDeLaSession(ASession);
    if (l.empty()) return;
    IPtr<IServiceIndisponibiliteParticipantConseil> s =
        ServiceRequis<IServiceIndisponibiliteParticipantConseil>(B);
    for (uint32_t n : l) {
      if (!t->ArticleExiste(n)) continue;
      const TypeIndisponibiliteParticipantConseil I = t->Article(n);
      // Signed 64-bit values, because a start moved later can push a place below 0, which unsigned
      // arithmetic would turn into a very large place.
      const int64_t d = int64_t(I.PlaceDebut) - ADecalage, f = int64_t(I.PlaceFin) - ADecalage;
      // With a shift of 60 and a last place of 119, 10 to 30 becomes -50 to -30 and is deleted, 55
      // to 70 becomes -5 to 10 and is stored as 0 to 10, and 170 to 190 becomes 110 to 130 and is
      // stored as 110 to 119. One neither moved nor cut is not written.
      if (d > ADernierePlace || f < 0)
        s->Supprimer(n);
      else if (d != I.PlaceDebut || f != I.PlaceFin || f > ADernierePlace)
        s->ModifierPlaces(n, uint32_t(std::max<int64_t>(d, 0)),
                          uint32_t(std::min(f, ADernierePlace)));
    }
  }

  // Each council's state, place and duration are worked out together for the new day, and only a
  // council where one of them differs is written. The service is asked for at the first such
  // council.
  void ReplacerConseils(uint32_t ASession, const TPlageHoraireConseil& APlage) {
    IPtr<IServiceCoursConseilDeClasse> s;
    for (uint32_t c : B->XiConseilDeClasse()->ListerConseilsDeLaSession(ASession)) {
      const uint32_t n = B->XiConseilDeClasse()->Article(c).NumeroCours;
      const TypeCours* C = B->XiCours()->TrouverArticle(n);
      if (!C) continue;
      const TPlaceConseil r = NouvellePlaceConseil(APlage, C->Place, C->Duree, C->Etat);
      if (r.Etat == C->Etat && r.Place == C->Place && r.Duree == C->Duree) continue;
      if (!s) s = ServiceRequis<IServiceCoursConseilDeClasse>(B);
      s->ModifieEtatPlaceEtDuree(n, r.Etat, r.Place, r.Duree);
    }
  }

  // Each unavailability deleted, then made again from its pieces.
  void DecouperIndisponibilites(uint32_t ASession, const TPlageHoraireConseil& APlage) {
    // The list is fixed before the loop, so the pieces created are not split again in their turn.
    TXiIndisponibiliteParticipantConseil* p = B->XiIndisponibiliteParticipantConseil();
    if (auto l = p->ListerIndisponibilitesDeLaSession(ASession); !l.empty()) {
      IPtr<IServiceIndisponibiliteParticipantConseil> s =
          ServiceRequis<IServiceIndisponibiliteParticipantConseil>(B);
      for (uint32_t n : l) {
        // Copied before the deletion, since the pieces still need its places and participant. If
        // the split gives no piece, the unavailability is simply gone.
        const TypeIndisponibiliteParticipantConseil I = p->Article(n);
        s->Supprimer(n);
        for (auto [d, f] : DecouperIndisponibiliteConseil(APlage, I.PlaceDebut, I.PlaceFin)) {
          uint32_t LCree = 0;
          s->Creer(ASession, d, f, I.GenreParticipant, I.NumeroParticipant, LCree);
        }
      }
    }
    // The councils' own unavailabilities are split the same way, but each piece starts from a copy
    // of the whole record with its identity cleared, so the fields other than the places are kept.
    TXiIndisponibiliteConseil* c = B->XiIndisponibiliteConseil();
    if (auto l = c->ListerIndisponibilitesDesConseilsDeLaSession(ASession); !l.empty()) {
      IPtr<IServiceIndisponibiliteConseil> s = ServiceRequis<IServiceIndisponibiliteConseil>(B);
      for (uint32_t n : l) {
        const TypeIndisponibiliteConseil I = c->Article(n);
        s->Supprimer(n);
        for (auto [d, f] : DecouperIndisponibiliteConseil(APlage, I.PlaceDebut, I.PlaceFin)) {
          TypeIndisponibiliteConseil m = I;
          m.Ident = 0;
          m.PlaceDebut = d;
          m.PlaceFin = f;
          uint32_t LCree = 0;
          s->CreerSurModele(m, LCree);
        }
      }
    }
  }

  // Held but not owned: the base must outlive this object.
  TBaseXiSco* B;
};

}  // namespace service_session_conseil

// Links the operation names to the code above. The names are plain text, so renaming a method or
// parameter means changing its string here too.
const TDeclarationService& DeclarationServiceSessionConseil() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace service_session_conseil;
  // For operations whose whole work is done by the hook. A hook run beforehand would not be
  // enough, because Retoucher must read the old weeks before the write and clean labels after it.
  auto Remplacee = [](const char16_t* AMethode, THookDeclare AHook) {
    return TOperationDeclaree{.Methode = AMethode,
                              .Genre = Modification,
                              .ControlerParDefaut = false,
                              .Remplacer = std::move(AHook)};
  };
  // For plain field changes that affect neither the dates nor the length of a day, so they need no
  // hook and do not go through Controler.
  auto Champ = [](const char16_t* AMethode, bool AControler = false) {
    return TOperationDeclaree{
        .Methode = AMethode, .Genre = Modification, .ControlerParDefaut = AControler};
  };
  // Built once, at the first call, and shared by later calls. Both creations name the same check,
  // and the deletion names the hook that clears the dependents, so calls made through the service
  // by the methods above get them as well.
  static const TDeclarationService d{
      .Nom = u"TServiceSessionConseil",
      .Interface = IServiceSessionConseil::IID,
      .Table = &Sessions,
      .Operations = {{.Methode = u"CreerSurModele",
                      .Genre = CreationSurModele,
                      .Avant = &AvantCreation},
                     {.Methode = u"Creer", .Genre = Creation, .Avant = &AvantCreation},
                     Remplacee(u"ModifierSurModele", &ModifierSurModele),
                     Champ(u"ModifierLibelle"),
                     Remplacee(u"ModifierDates", &ModifierDates),
                     Remplacee(u"ModifierJoursEtPlaces", &ModifierJoursEtPlaces),
                     {.Methode = u"ModifierPeriodeNotation",
                      .Genre = Modification,
                      .Champ = u"NumeroPeriodeNotation",
                      .ControlerParDefaut = false},
                     {.Methode = u"ModifierPeriodeNotationTableau",
                      .Genre = Modification,
                      .Champ = u"NumeroPeriodeNotation",
                      .Tableau = true,
                      .SansSucces = true,
                      .ControlerParDefaut = false},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .ControlerParDefaut = false,
                      .Avant = &AvantSuppression},
                     Champ(u"ModifierProfsObligatoiresSurAjoutConseil", true),
                     Champ(u"ModifierNbMaxConseilParProfesseur")},
      .Liens = {{u"ModifierPeriodeNotation", u"ANumeroPeriodeNotation", &Periodes, ZeroOuExistant},
                {u"ModifierPeriodeNotationTableau", u"ANumeroPeriodeNotation", &Periodes,
                 ZeroOuExistant},
                {u"ModifierSurModele", u"ASessionConseil", &Sessions, Aucun, true},
                {u"TraiterSurModification", u"ASessionConseil", &Sessions, Aucun, true},
                {u"TraiterSurModificationPlageDates", u"ANumeroSessionConseil", &Sessions},
                {u"TraiterSurModificationPlageHoraire", u"ANumeroSessionConseil", &Sessions},
                {u"TraiterTableauSurModificationPlageHoraire", u"ATableauSessionConseil.Elements",
                 &Sessions},
                {u"TraiterSurChangementAnneeScolaire", u"ANumeroSessionConseil", &Sessions},
                {u"TraiterTableauSurChangementAnneeScolaire", u"ATableauSessionConseil.Elements",
                 &Sessions},
                {u"TraiterSurModification", u"ANumeroSessionConseil", &Sessions},
                {u"Dupliquer", u"ANumeroSessionConseil", &Sessions},
                {u"Dupliquer", u"ANumeroSessionCree", &Sessions},
                {u"MaintenirCoursAnnulesPartiels", u"ANumeroSessionConseil", &Sessions},
                {u"MaintenirCoursAnnulesPartiels", u"ACoursMaintenus.Elements",
                 &TableSco<&TBaseXiSco::XiCours>},
                {.Methode = u"CreerSurModele",
                 .Parametre = u"ASessionConseil",
                 .Table = &Sessions,
                 .Enregistrement = true}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        // Makes a new object for the base it is given, returned under a counted interface pointer.
        return IPtr<IInterface>(Nouveau<TMethodesSessionConseil>(b));
      },
  };
  // The reference stays valid after the return because the declaration is static.
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceSessionConseil);

}  // namespace tessaron
