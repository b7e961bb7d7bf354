// The punishments' service (IServicePunition). A punishment takes its letter
// and SMS models from its nature when it names none, a dossier when its
// object requires one, the web when its object is published and a detention
// scheduling when its nature is programmable. An exclusion from courses
// lasts to the end of the pupil's course (one place without one); entered on
// the grid for several pupils it toggles (deleted, cut or lengthened from
// the place entered) or, outside a course, joins the neighbouring
// exclusions over the whole span entered. A deleted punishment takes its
// schedulings, dossier elements (and the dossiers they alone held) and
// convocation events with it and leaves its lateness and observations
// without punishment. A teacher's connection acts in its own name only.
// Main thread only.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/LeverSiErreur.h"
#include "school/frame/SaisieGrilleAbsence.h"
#include "school/frame/ServiceDeclare.h"
#include "school/frame/SuppressionEvenementVS.h"
#include "school/interfaces/life/ServiceSco_Dossier.h"
#include "school/interfaces/life/ServiceSco_ElementDossier.h"
#include "school/interfaces/life/ServiceSco_ObservationIndividuEleve.h"
#include "school/interfaces/life/ServiceSco_ProgrammationPunition.h"
#include "school/interfaces/life/ServiceSco_Punition.h"
#include "school/interfaces/life/ServiceSco_Retard.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_LettreType.h"
#include "school/model/life/TableSco_Observation.h"
#include "school/model/life/TableSco_Retard.h"
#include "school/model/life/TableSco_SMSType.h"
#include "school/model/life/TablesScoDossiersEleves.h"
#include "school/model/life/TablesScoPunitions.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TablesScoPersonnels.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/queries/core/RequetesPlaces.h"
#include "school/queries/life/RequetesPunition.h"
#include "school/queries/timetable/RequetesCoursDEleve.h"
#include "school/services/Discipline.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {

namespace service_punition {

// These references are what the declaration at the end of the file names as its table and as the
// targets of its links; the code in between reaches the tables through the base it is given.
constexpr auto& Punitions = TableSco<&TBaseXiSco::XiPunition>;
constexpr auto& Eleves = TableSco<&TBaseXiSco::XiEleve>;
constexpr auto& Objets = TableSco<&TBaseXiSco::XiObjetDossier>;
constexpr auto& Professeurs = TableSco<&TBaseXiSco::XiProfesseur>;
constexpr auto& Personnels = TableSco<&TBaseXiSco::XiPersonnel>;
constexpr auto& Natures = TableSco<&TBaseXiSco::XiNaturePunition>;
constexpr auto& LettresTypes = TableSco<&TBaseXiSco::XiLettreType>;
constexpr auto& SMSTypes = TableSco<&TBaseXiSco::XiSMSType>;

// Writes that must run the declared checks and hooks go through this interface; a direct
// XiPunition()->Modifier, as in the setters below, stores the record without passing through the
// service again.
IPtr<IServicePunition> Service(TBaseXiSco* B) {
  return ServiceRequis<IServicePunition>(B);
}
// The cast relies on this service's declaration naming Punitions as its table, so use it only in
// hooks that are given a record.
TypePunition& Punition(TAppelDeclare& a) {
  return *static_cast<TypePunition*>(a.Enregistrement);
}
// Returns a copy: changes to it reach the table only once the caller passes it to Modifier.
TypePunition Lire(TBaseXiSco* B, uint32_t n) {
  TypePunition r;
  B->XiPunition()->LireExistant(n, r);
  return r;
}
// An exclusion lasts to the end of the pupil's course at its place (one
// place without one), is of that course's subject and asked for by its
// first real teacher.
void AffecterDureeSelonCours(TBaseXiSco* B, TypePunition& r) {
  // Other natures leave here untouched, so callers can call this without testing the nature.
  // Nature 0 is tested on its own, so a punishment without a nature can never match an exclusion
  // number that would itself be 0.
  if (r.NumeroNaturePunition == 0 ||
      r.NumeroNaturePunition != B->XiNaturePunition()->GetNumeroExclusionCours())
    return;
  // These start at 0, so a subject or teacher the query does not fill in is stored as none. LCours
  // is needed for the call but not used afterwards.
  uint32_t LCours = 0, LProfesseur = 0, LMatiere = 0;
  const uint32_t d = B->RequetesPunition()->DureeExclusionParDefaut(
      r.NumeroEleve, static_cast<int32_t>(r.PlaceDemandee), LCours, LProfesseur, LMatiere);
  // The floor of 1 gives the single place of an exclusion outside a course, and keeps a stored
  // exclusion from having length 0, which the grid entry takes to mean deletion.
  r.DureePunition = std::max<uint32_t>(d, 1);
  r.NumeroMatiere = LMatiere;
  r.NumeroProfesseurDemandeur = LProfesseur;
  // The course's teacher becomes the requester, so a staff member recorded before is cleared.
  r.NumeroPersonnelDemandeur = 0;
}

// The place keeps its rank in the day and moves to the date asked.
void RecalerPlaceSurDate(TBaseXiSco* B, TypePunition& r) {
  // DateDemande must already hold the new date when this is called. With 20 places a day, place 47
  // has rank 7; if the new date begins at absolute place 100, the result is 107. A grid with 0
  // places a day gives rank 0 instead of a division by zero.
  const uint32_t ppj = B->ParametresGrille()->Derivees().PlacesParJour;
  const int64_t p = int64_t(ppj ? r.PlaceDemandee % ppj : 0) +
                    B->RequetesPlaces()->PremierePlaceAbsolueDeDate(r.DateDemande);
  r.PlaceDemandee = static_cast<uint32_t>(p);
  // Comes after the move because the course, and so the length, is looked up at the new place.
  AffecterDureeSelonCours(B, r);
}

// The number of the dossier made is dropped: later code finds it again through the punishment's
// dossier elements.
void CreerDossier(TBaseXiSco* B, uint32_t APunition, uint32_t AObjet, uint32_t AProfesseur,
                  uint32_t APersonnel) {
  uint32_t LCree = 0;
  ServiceRequis<IServiceDossier>(B)->CreerPourElementDeGenre(GE_Punition, APunition, AObjet,
                                                             AProfesseur, APersonnel, LCree);
}

// The punishment's dossier elements, and the dossiers they alone held.
void SupprimerDossiersDePunition(TBaseXiSco* B, uint32_t APunition) {
  SupprimerElementsEtDossiersVidesDeLEvenement(B, GE_Punition, APunition);
}

// --- Creation.

void PreparerCreation(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  TypePunition& r = Punition(a);
  // The parameter is overwritten in place, when the call has one, so that ApresCreation reads the
  // authorised teacher and not the one first passed when it makes the dossier.
  if (void* p = a.Parametre(u"ANumeroProfesseur"))
    *static_cast<uint32_t*>(p) = ProfesseurDisciplineAutorise(B, *static_cast<uint32_t*>(p));
  if (r.NumeroProfesseurDemandeur != 0)
    r.NumeroProfesseurDemandeur = ProfesseurDisciplineAutorise(B, r.NumeroProfesseurDemandeur);
  // For an exclusion this also replaces the subject and both requesters with what the course
  // gives; for another nature the flag has no effect.
  if (Parametre<bool>(a, u"AAffecterDureeSelonCours")) AffecterDureeSelonCours(B, r);
  const TXiNaturePunition* n = B->XiNaturePunition();
  // The nature only fills gaps: a model named by the caller is kept. If the nature has none
  // either, the field simply receives what the nature holds.
  if (r.NumeroLettreType == 0) r.NumeroLettreType = n->GetNumeroLettreType(r.NumeroNaturePunition);
  if (r.NumeroSMSType == 0) r.NumeroSMSType = n->GetNumeroSMSType(r.NumeroNaturePunition);
}

// Dossier, publication and scheduling, from the object and the nature.
void ApresCreation(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const TypePunition& r = Punition(a);
  const TXiObjetDossier* o = B->XiObjetDossier();
  // Runs once the punishment has its number, which the dossier, the publication and the scheduling
  // all need to refer to it. Object 0 means none and is never looked up.
  if (r.NumeroObjetDossier != 0 && o->EstDossierObligatoire(r.NumeroObjetDossier))
    CreerDossier(B, a.Numero, r.NumeroObjetDossier, Parametre<uint32_t>(a, u"ANumeroProfesseur"),
                 r.NumeroPersonnelDemandeur);
  // Only ever turns publication on: a punishment created as published stays so even when its
  // object is not.
  if (r.NumeroObjetDossier != 0 && o->GetPublicationWeb(r.NumeroObjetDossier))
    Service(B)->ModifierPublicationWeb(a.Numero, true);
  if (B->XiNaturePunition()->EstProgrammable(r.NumeroNaturePunition)) {
    TypeProgrammationPunition p;
    // The defaults are loaded first and the link set after them, since loading them later could
    // overwrite the punishment's number.
    B->XiProgrammationPunition()->ValeursParDefaut(p);
    p.NumeroPunition = a.Numero;
    uint32_t LCree = 0;
    ServiceRequis<IServiceProgrammationPunition>(B)->CreerSurModele(p, LCree);
  }
}

// --- Setters.

// Another requesting teacher than the stored one only as
// ProfesseurDisciplineAutorise allows.
void PreparerModification(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  TypePunition& r = Punition(a);
  // An unchanged teacher is not checked again, so a record can be modified for other reasons, as
  // DepersonnaliserTableau does, without its requester being replaced. The comparison needs the
  // stored article, because r already holds the new values.
  if (r.NumeroProfesseurDemandeur != B->XiPunition()->Article(a.Numero).NumeroProfesseurDemandeur)
    r.NumeroProfesseurDemandeur = ProfesseurDisciplineAutorise(B, r.NumeroProfesseurDemandeur);
}

// For an exclusion the length, subject and requester are worked out again at the new place; other
// natures keep theirs.
void ModifierPlaceDemandee(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  TypePunition r = Lire(B, a.Numero);
  r.PlaceDemandee = Parametre<uint32_t>(a, u"APlace");
  AffecterDureeSelonCours(B, r);
  B->XiPunition()->Modifier(a.Numero, r);
}

// Unlike ModifierPlaceDemandee, takes the length as given and never looks at the course. The grid
// entry depends on this: the spans worked out by BasculerPlace and EtendreVoisines would otherwise
// be replaced by the course's length.
void ModifierPlaceEtDuree(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  TypePunition r = Lire(B, a.Numero);
  r.PlaceDemandee = Parametre<uint32_t>(a, u"APlace");
  r.DureePunition = Parametre<uint32_t>(a, u"ADuree");
  B->XiPunition()->Modifier(a.Numero, r);
}

void ModifierDateDemande(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  TypePunition r = Lire(B, a.Numero);
  // Set before the call, as RecalerPlaceSurDate reads the date from the record.
  r.DateDemande = Parametre<TDateTime>(a, u"ADate");
  RecalerPlaceSurDate(B, r);
  B->XiPunition()->Modifier(a.Numero, r);
}

void ModifierDemandeurs(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  TypePunition r = Lire(B, a.Numero);
  r.NumeroPersonnelDemandeur = Parametre<uint32_t>(a, u"ANumeroPersonnelDemandeur");
  // Teacher 0 clears the requester and the stored teacher stays as he is; only a different,
  // non-zero teacher goes through ProfesseurDisciplineAutorise.
  const uint32_t p = Parametre<uint32_t>(a, u"ANumeroProfesseurDemandeur");
  r.NumeroProfesseurDemandeur =
      p != r.NumeroProfesseurDemandeur && p != 0 ? ProfesseurDisciplineAutorise(B, p) : p;
  B->XiPunition()->Modifier(a.Numero, r);
}

// The dossiers follow the new object: moved to it when it requires one,
// else left (a dossier the punishment alone held goes), or made.
void ModifierObjetDossier(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t LNouvel = Parametre<uint32_t>(a, u"ANumeroObjetDossier");
  const uint32_t LProfesseur =
      ProfesseurDisciplineAutorise(B, Parametre<uint32_t>(a, u"ANumeroProfesseur"));
  TypePunition r = Lire(B, a.Numero);
  // Kept before the record is overwritten: it is what later tells the dossiers opened for the old
  // object from those held for another one.
  const uint32_t LAncien = r.NumeroObjetDossier;
  r.NumeroObjetDossier = LNouvel;
  B->XiPunition()->Modifier(a.Numero, r);
  TXiElementDossier* te = B->XiElementDossier();
  TXiDossier* td = B->XiDossier();
  // Three cases follow: elements and a required dossier (move), elements and none required
  // (remove), no element but one required (create). With no element and nothing required, the
  // dossiers are left alone.
  const std::vector<uint32_t> LElements = te->ListerParElement(a.Numero, GE_Punition);
  const bool LObligatoire = LNouvel != 0 && B->XiObjetDossier()->EstDossierObligatoire(LNouvel);
  if (!LElements.empty() && LObligatoire) {
    // Collects each dossier once, and only if it still carries the old object. With elements in
    // dossiers 5, 5 and 8, where 8 has another object, the list is just 5. If nothing qualifies,
    // no dossier is moved and none is created.
    std::vector<uint32_t> LDossiers;
    for (uint32_t e : LElements)
      if (const TypeElementDossier* x = te->TrouverArticle(e))
        if (const TypeDossier* d = td->TrouverArticle(x->NumeroDossier);
            d && d->NumeroObjetDossier == LAncien &&
            std::find(LDossiers.begin(), LDossiers.end(), x->NumeroDossier) == LDossiers.end())
          LDossiers.push_back(x->NumeroDossier);
    if (!LDossiers.empty())
      LeverSiErreur(ServiceRequis<IServiceDossier>(B)->ModifierObjetDossierTableau(
          LDossiers, LNouvel, OOT_AnnulerSiErreur));
  } else if (!LElements.empty()) {
    for (uint32_t e : LElements) {
      const TypeElementDossier* x = te->TrouverArticle(e);
      // Elements and dossiers are looked up afresh on each turn, because a deletion made on an
      // earlier turn may have taken them away.
      if (!x || !td->ArticleExiste(x->NumeroDossier)) continue;
      // The count is also taken anew each time. If this punishment has two elements in a dossier
      // that holds nothing else, the first turn removes one element and the second, finding a
      // single one left, removes the dossier itself.
      if (te->ListerParDossier(x->NumeroDossier).size() == 1)
        ServiceRequis<IServiceDossier>(B)->Supprimer(x->NumeroDossier);
      else
        ServiceRequis<IServiceElementDossier>(B)->Supprimer(e);
    }
  } else if (LObligatoire) {
    CreerDossier(B, a.Numero, LNouvel, LProfesseur, r.NumeroPersonnelDemandeur);
  }
  // As on creation, an object that is not published does not withdraw a publication already
  // granted.
  if (LNouvel != 0 && B->XiObjetDossier()->GetPublicationWeb(LNouvel))
    Service(B)->ModifierPublicationWeb(a.Numero, true);
}

// --- Deletion.

void AvantSuppression(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t n = a.Numero;
  if (const std::vector<uint32_t> L = B->XiProgrammationPunition()->ListerProgrammations(n);
      !L.empty())
    LeverSiErreur(
        ServiceRequis<IServiceProgrammationPunition>(B)->SupprimerTableau(L, OOT_AnnulerSiErreur));
  // Lateness records exist in their own right, so they are kept and their link set to 0; the
  // observations below are treated the same way.
  if (const std::vector<uint32_t> L = B->XiRetard()->ListerParPunition(n); !L.empty())
    LeverSiErreur(
        ServiceRequis<IServiceRetard>(B)->ModifierTableauPunitions(L, 0, OOT_ContinuerSiErreur));
  if (const std::vector<uint32_t> L = B->XiObservationIndividuEleve()->ListerParPunition(n);
      !L.empty())
    LeverSiErreur(
        ServiceRequis<IServiceObservationIndividuEleve>(B)->ModifierTableauObsProfElevePunitions(
            L, 0, OOT_ContinuerSiErreur));
  MettreAJourDocumentsDeLEvenement(B, GEVS_Punition, n);
  SupprimerDossiersDePunition(B, n);
  SupprimerConvocationsDeLEvenement(B, CVS_Punition, n);
}

// --- The grid entry of exclusions.

// What one place entered on an exclusion E (place P, length D) does to it,
// as its new place and length; a length of 0 deletes it.
struct TBascule {
  uint32_t Place = 0;
  uint32_t Duree = 0;
};
// Unsigned arithmetic, so the order of the tests matters: each subtraction is reached only once A
// is known to be on the right side of P. The examples below take P = 10.
TBascule BasculerPlace(uint32_t P, uint32_t D, uint32_t A, bool ATout) {
  // Entering the first place, or asking for the whole exclusion, leaves nothing.
  if (ATout || A == P) return {P, 0};
  // Before the start: the exclusion begins at A and keeps its end. With D = 2 and A = 8 the result
  // is place 8, length 4, that is 8 to 11.
  if (A < P) return {A, P - A + D};
  // Inside: it is cut just before A. With D = 4 and A = 12 the result is place 10, length 2, so 12
  // and 13 are freed.
  if (A <= P + D - 1) return {P, A - P};
  // After the end: it is lengthened up to and including A. With D = 2 and A = 13 the result is
  // place 10, length 4, that is 10 to 13.
  return {P, A - P + 1};
}

// Implements the methods of the interface that are not simple operations on one record; the
// declaration hands it over through MethodesPropres. Its writes go back through Service(B), so the
// hooks above run for them too.
class TMethodesPunition : public TObjetInterfacable, public TNonApplicable_IServicePunition {
 public:
  TS_CLASSE(TMethodesPunition, TObjetInterfacable)
  TS_INTERFACES(IServicePunition)
  explicit TMethodesPunition(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  // Works in one of two modes for the whole group, chosen from the exclusions already at the
  // starting place: toggle those that exist, or extend and create. An end of 0 means that no span
  // was given.
  void GererExclusionDeCoursPourLesEleves(std::span<const uint32_t> ATableauEleves,
                                          uint32_t APlaceDebut, uint32_t APlaceFinTheorique,
                                          uint32_t ANumeroMotif, uint32_t ANumeroProfesseur,
                                          bool APourTouteLExclusion, bool APublie) override {
    // Done once, before any write, so that every pupil is treated with the same authorised
    // teacher.
    const uint32_t LProfesseur = ProfesseurDisciplineAutorise(B, ANumeroProfesseur);
    TCustomXi::VerifierArticleExiste(B->XiObjetDossier(), ANumeroMotif, true);
    ControlerPlaceDansLAnnee(B, APlaceDebut);
    // The theoretical end is the first place after the span.
    if (APlaceFinTheorique > APlaceDebut) ControlerPlaceDansLAnnee(B, APlaceFinTheorique - 1);
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    // The window analysed never ends before it starts: with start 12, an end of 0 or 9 gives 12,
    // and an end of 15 gives 15.
    const uint32_t LFenetre = APlaceFinTheorique != 0 && APlaceFinTheorique >= APlaceDebut
                                  ? APlaceFinTheorique
                                  : APlaceDebut;
    TUtilitaireScoSaisieGrilleAbsenceEleve LAnalyse(B, ATableauEleves, TR_Exclusion, APlaceDebut,
                                                    LFenetre);
    LAnalyse.Analyse();
    // Nothing has been written yet, so leaving without validating loses nothing.
    if (!LAnalyse.DesElevesPeuventEtreTraites()) return;
    const std::vector<uint32_t> LEleves = LAnalyse.ElevesATraiter();
    TRequetesPunition* q = B->RequetesPunition();
    const int32_t P = static_cast<int32_t>(APlaceDebut);
    // One pupil excluded at this place is enough to put the whole group in toggle mode. If only
    // the second of three pupils has an exclusion here, his alone is toggled and none is created
    // for the other two.
    if (q->ExisteExclusionAPlace(LEleves, P, false)) {
      for (uint32_t e : LEleves) {
        TCustomXi::VerifierArticleExiste(B->XiEleve(), e, false);
        bool LCouvre = false;
        // LCouvre is not consulted: an exclusion returned without covering the place is lengthened
        // to reach it, which is what the outer cases of BasculerPlace are for.
        if (const uint32_t x = q->ExclusionDEleveAPlace(e, P, LCouvre))
          Basculer(x, APlaceDebut, ANumeroMotif, LProfesseur, APourTouteLExclusion);
      }
    } else {
      uint32_t LFin = APlaceFinTheorique;
      const bool LAvecCours = !B->XiCours()->GetNumerosArticles().empty();
      for (uint32_t e : LEleves) {
        TCustomXi::VerifierArticleExiste(B->XiEleve(), e, false);
        const bool C = B->RequetesCoursDEleve()->CoursDEleveAPlace(e, P) != 0;
        // The theoretical end counts only in a base that has no course at all. As soon as there is
        // one, LFin is 0 for every pupil, the span is a single place, and the course decides the
        // length on creation.
        if (LFin != 0 && LAvecCours) LFin = 0;
        // The span entered: up to the theoretical end without courses.
        const uint32_t L = LFin > APlaceDebut ? LFin - APlaceDebut : 1;
        // With a span, neighbours are always tried; without one, only when the pupil has no course
        // here, since a course sets its own limits. When a neighbour has taken the span, no new
        // punishment is made.
        if ((LFin != 0 || !C) && EtendreVoisines(e, APlaceDebut, L, ANumeroMotif, LProfesseur))
          continue;
        TypePunition r;
        B->XiPunition()->ValeursParDefaut(r);
        r.NumeroEleve = e;
        r.NumeroObjetDossier = ANumeroMotif;
        r.PublicationWeb = APublie;
        r.PlaceDemandee = APlaceDebut;
        // The floor drops the time of day and keeps the date alone.
        r.DateDemande = TDateTime(std::floor(B->RequetesPlaces()->DateDePlaceAbsolue(P).Valeur));
        r.NumeroNaturePunition = B->XiNaturePunition()->GetNumeroExclusionCours();
        // With start 10 and end 14 the length is 4, places 10 to 13, the end being excluded.
        // Otherwise the default length stays, raised to 1 if it is 0.
        if (LFin != 0 && LFin > APlaceDebut) r.DureePunition = LFin - APlaceDebut;
        r.DureePunition = std::max<uint32_t>(r.DureePunition, 1);
        uint32_t LCree = 0;
        // LFin == 0 asks PreparerCreation for the course's length; with a span it must be false,
        // or the length just set would be overwritten.
        Service(B)->CreerSurModele(r, LFin == 0, LProfesseur, LCree);
      }
    }
    LPortee.Valider();
  }

  // All or nothing, in the order given.
  void DepersonnaliserTableau(std::span<const uint32_t> ATableauPunitions,
                              const TypeOptionOperationTableau&) override {
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    for (uint32_t n : ATableauPunitions) {
      // Read before the dossiers go and written back through the service with only the pupil
      // changed; the punishment itself remains, without a pupil.
      TypePunition r = Lire(B, n);
      SupprimerDossiersDePunition(B, n);
      r.NumeroEleve = 0;
      Service(B)->Modifier(n, r);
    }
    LPortee.Valider();
  }

  IPtr<IResultat> SupprimerToutes(const TypeOptionOperationTableau& AOption) override {
    // A sorted copy, so the deletions do not disturb the list being walked and run in ascending
    // order of number.
    std::vector<uint32_t> L = B->XiPunition()->GetNumerosArticles();
    std::sort(L.begin(), L.end());
    return Service(B)->SupprimerTableau(L, AOption);
  }

  // Asked for strictly before the same day a year ago; the failed ones
  // journalled.
  void SupprimerToutesLesPunitionsDePlusDUnAn() override {
    const double LLimite = DateLimitePurge().Valeur;
    TXiPunition* t = B->XiPunition();
    std::vector<uint32_t> L;
    // The floor makes the comparison one of whole days: with a limit of 45000, a request at
    // 44999.9 counts as 44999 and goes, while one at 45000.7 counts as 45000 and stays.
    for (uint32_t n : t->GetNumerosArticles())
      if (std::floor(t->GetDateDemande(n).Valeur) < LLimite) L.push_back(n);
    if (L.empty()) return;
    std::sort(L.begin(), L.end());
    JournaliserEchecsPurge(t, Service(B)->SupprimerTableau(L, OOT_ContinuerSiErreur),
                           u"IServicePunition.SupprimerToutesLesPunitionsDePlusDUnAn");
  }

 private:
  // Skips the setter when the object is already right, as it would go through the dossiers again
  // for nothing.
  void ChangerObjetSiAutre(uint32_t x, uint32_t AMotif, uint32_t AProfesseur) {
    if (B->XiPunition()->Article(x).NumeroObjetDossier != AMotif)
      Service(B)->ModifierObjetDossier(x, AMotif, AProfesseur);
  }

  void Basculer(uint32_t x, uint32_t A, uint32_t AMotif, uint32_t AProfesseur, bool ATout) {
    const TypePunition* e = B->XiPunition()->TrouverArticle(x);
    if (!e) return;
    // Entering another object on an existing exclusion only changes its object: place and length
    // stay as they are, even when the whole exclusion was asked for. A second entry with the same
    // object is what toggles it.
    if (e->NumeroObjetDossier != AMotif) {
      Service(B)->ModifierObjetDossier(x, AMotif, AProfesseur);
      return;
    }
    // The new place and length are worked out before any write, so e is no longer needed once the
    // record is deleted or modified.
    const TBascule b = BasculerPlace(e->PlaceDemandee, e->DureePunition, A, ATout);
    if (b.Duree == 0)
      Service(B)->Supprimer(x);
    else
      Service(B)->ModifierPlaceEtDureeExclusion(x, b.Place, b.Duree);
  }

  // The pupil's exclusion covering APlace, outside his courses; 0 when none.
  uint32_t ExclusionHorsCours(uint32_t AEleve, uint32_t APlace) {
    // A place inside a course is never joined: an exclusion there belongs to that course's span.
    if (B->RequetesCoursDEleve()->CoursDEleveAPlace(AEleve, static_cast<int32_t>(APlace)) != 0)
      return 0;
    bool LCouvre = false;
    const uint32_t x =
        B->RequetesPunition()->ExclusionDEleveAPlace(AEleve, static_cast<int32_t>(APlace), LCouvre);
    // The query can return an exclusion that does not cover the place; that one is not adjacent
    // and must not be merged.
    return LCouvre ? x : 0;
  }

  // The exclusions just before P and just after the span of L places from
  // P take the span; false when there is neither.
  bool EtendreVoisines(uint32_t AEleve, uint32_t P, uint32_t L, uint32_t AMotif,
                       uint32_t AProfesseur) {
    const uint32_t ppj = B->ParametresGrille()->Derivees().PlacesParJour;
    // Without places in a day there is no rank to compare, so the caller creates a separate
    // punishment.
    if (ppj == 0) return false;
    const uint32_t q = P % ppj;
    // The last place of the span, included; L is at least 1, so F is never before P.
    const uint32_t F = P + L - 1;
    // Place 0 has nothing before it, and testing it first keeps P - 1 from wrapping round.
    const uint32_t LAvant =
        P != 0 && (q != 0 || q >= B->ParametresGrille()->GetPlaceDemiJourneeAbsence())
            ? ExclusionHorsCours(AEleve, P - 1)
            : 0;
    // Looks after the span only within the same day. With 10 places a day, F = 19 has rank 9, the
    // last, so place 20 on the next day is not joined.
    const uint32_t LApres = F % ppj + 1 < ppj ? ExclusionHorsCours(AEleve, F + 1) : 0;
    if (LAvant == 0 && LApres == 0) return false;
    IPtr<IServicePunition> s = Service(B);
    TXiPunition* t = B->XiPunition();
    // The earlier exclusion survives and absorbs the rest. With 10 to 11 before, a span of 12 to
    // 13 and 14 to 16 after, its length becomes 2 + 2 + 3 = 7, covering 10 to 16, and the later
    // one is deleted.
    if (LAvant != 0) {
      // Read before the later exclusion is deleted.
      const uint32_t LApresDuree = LApres != 0 ? t->Article(LApres).DureePunition : 0;
      s->ModifierDuree(LAvant, t->Article(LAvant).DureePunition + L + LApresDuree);
      ChangerObjetSiAutre(LAvant, AMotif, AProfesseur);
      if (LApres != 0) s->Supprimer(LApres);
    } else {
      // With only a later neighbour, its start moves back to P: 14 to 16 with a span of 12 to 13
      // becomes place 12, length 5. Its end does not change.
      s->ModifierPlaceEtDureeExclusion(LApres, P, t->Article(LApres).DureePunition + L);
      // The surviving exclusion takes the object just entered, whichever neighbour it was.
      ChangerObjetSiAutre(LApres, AMotif, AProfesseur);
    }
    return true;
  }

  TBaseXiSco* B;
};

}  // namespace service_punition

// Built once, on the first call, and returned by reference from then on. The hooks above take
// effect only by being named here, so a new operation needs its entry as well as its code.
const TDeclarationService& DeclarationServicePunition() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace service_punition;
  // For setters that only store their value in one field, with no hook.
  auto Champ = [](const char16_t* AMethode, const char16_t* AChamp) {
    return TOperationDeclaree{.Methode = AMethode, .Genre = Modification, .Champ = AChamp};
  };
  // The elements done before a failing one stay done, whatever the option.
  auto ChampTableau = [](const char16_t* AMethode, const char16_t* AChamp) {
    return TOperationDeclaree{.Methode = AMethode,
                              .Genre = Modification,
                              .Champ = AChamp,
                              .Tableau = true,
                              .GarderPrecedents = true};
  };
  // For setters whose hook reads, changes and writes the record itself, in place of the write to a
  // declared field.
  auto Propre = [](const char16_t* AMethode, THookDeclare AHook, bool AControlerParDefaut = true) {
    return TOperationDeclaree{.Methode = AMethode,
                              .Genre = Modification,
                              .ControlerParDefaut = AControlerParDefaut,
                              .Remplacer = std::move(AHook)};
  };
  static const TDeclarationService d{
      .Nom = u"TServicePunition",
      .Interface = IServicePunition::IID,
      .Table = &Punitions,
      .Operations = {{.Methode = u"CreerSurModele",
                      .Genre = CreationSurModele,
                      .ParametresHorsChamps = {u"AAffecterDureeSelonCours", u"ANumeroProfesseur"},
                      .Avant = &PreparerCreation,
                      .Apres = &ApresCreation},
                     {.Methode = u"Modifier",
                      .Genre = ModificationSurModele,
                      .Avant = &PreparerModification},
                     Champ(u"ModifierPublicationWeb", u"PublicationWeb"),
                     Champ(u"ModifierNature", u"NumeroNaturePunition"),
                     Propre(u"ModifierObjetDossier", &ModifierObjetDossier),
                     Champ(u"ModifierLettreType", u"NumeroLettreType"),
                     ChampTableau(u"ModifierLettreTypeTableau", u"NumeroLettreType"),
                     Champ(u"ModifierSMSType", u"NumeroSMSType"),
                     ChampTableau(u"ModifierSMSTypeTableau", u"NumeroSMSType"),
                     Propre(u"ModifierPlaceDemandee", &ModifierPlaceDemandee, false),
                     {.Methode = u"ModifierDuree",
                      .Genre = Modification,
                      .Champ = u"DureePunition",
                      .ControlerParDefaut = false},
                     Propre(u"ModifierPlaceEtDureeExclusion", &ModifierPlaceEtDuree),
                     Propre(u"ModifierDateDemande", &ModifierDateDemande, false),
                     Champ(u"ModifierCommentaireDemande", u"CommentaireDemande"),
                     Champ(u"ModifierCirconstance", u"Circonstance"),
                     Champ(u"ModifierRetenueMultiple", u"RetenueMultiple"),
                     Propre(u"ModifierDemandeurs", &ModifierDemandeurs, false),
                     Champ(u"ModifierEtatLettreEnvoyee", u"LettreEnvoyee"),
                     ChampTableau(u"ModifierEtatLettreEnvoyeeDuTableau", u"LettreEnvoyee"),
                     Champ(u"ModifierEtatSMSEnvoye", u"SMSEnvoye"),
                     ChampTableau(u"ModifierEtatSMSEnvoyeDuTableau", u"SMSEnvoye"),
                     {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &AvantSuppression},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .GarderPrecedents = true,
                      .Avant = &AvantSuppression}},
      .Liens = {{u"CreerSurModele", u"ANumeroProfesseur", &Professeurs, ZeroOuExistant},
                {u"GererExclusionDeCoursPourLesEleves", u"ATableauEleves.Elements", &Eleves},
                {u"GererExclusionDeCoursPourLesEleves", u"ANumeroMotif", &Objets},
                {u"GererExclusionDeCoursPourLesEleves", u"ANumeroProfesseur", &Professeurs},
                {u"ModifierNature", u"ANumeroNaturePunition", &Natures},
                {u"ModifierObjetDossier", u"ANumeroObjetDossier", &Objets, ZeroOuExistant},
                {u"ModifierObjetDossier", u"ANumeroProfesseur", &Professeurs, ZeroOuExistant},
                {u"ModifierLettreType", u"ANumeroLettreType", &LettresTypes},
                {u"ModifierLettreTypeTableau", u"ANumeroLettreType", &LettresTypes},
                {u"ModifierSMSType", u"ANumeroSMSType", &SMSTypes},
                {u"ModifierSMSTypeTableau", u"ANumeroSMSType", &SMSTypes},
                {u"ModifierDemandeurs", u"ANumeroPersonnelDemandeur", &Personnels, ZeroOuExistant},
                {u"ModifierDemandeurs", u"ANumeroProfesseurDemandeur", &Professeurs,
                 ZeroOuExistant},
                {.Methode = u"CreerSurModele",
                 .Parametre = u"APunition",
                 .Table = &Punitions,
                 .Enregistrement = true},
                {.Methode = u"Modifier",
                 .Parametre = u"APunition",
                 .Table = &Punitions,
                 .Enregistrement = true}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        // Each call of the lambda makes a new object bound to the base it is given; the object
        // keeps no other state.
        return Nouveau<TMethodesPunition>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServicePunition);

}  // namespace tessaron
