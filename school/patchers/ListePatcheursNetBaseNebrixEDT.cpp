// The school list's timetable routines: courses and their relations,
// substitutes and cancellations, planned courses, the predefined empty
// alternation, the year label and the grid parameters. Each either changes
// records directly (the table's raw write) or asks the base's services.
// Routines whose failures are silent catch them whole; the others let them
// end the run, and with it the reading of the base.
#include <algorithm>
#include <limits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "database/CustomNetDonnee.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/FormatDate.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/interfaces/forecast/ServiceSco_CoursPrevisionnel.h"
#include "school/interfaces/forecast/ServiceSco_ProfesseurPrevisionnel.h"
#include "school/interfaces/settings/ServiceSco_ParametresAnnee.h"
#include "school/interfaces/settings/ServiceSco_ParametresConfiguration.h"
#include "school/interfaces/settings/ServiceSco_ParametresGrille.h"
#include "school/interfaces/structure/ServiceSco_GestionFrequences.h"
#include "school/interfaces/structure/ServiceSco_Salle.h"
#include "school/interfaces/timetable/ServiceSco_AbsenceRessource.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/interfaces/timetable/ServiceSco_CoursHistorique.h"
#include "school/interfaces/timetable/ServiceSco_EtiquetteCours.h"
#include "school/interfaces/timetable/ServiceSco_RelationCoursSubstitut.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/patchers/ListePatcheursNetBaseNebrix.h"

namespace tessaron {

TS_RESOURCESTRING(RS_PatchEDTDoublonServicePrev,
                  u"Doublon service prévisionnel pour le CoursPrevisionnel %d");
TS_RESOURCESTRING(RS_PatchEDTAlternanceVideInexistante, u"AlternanceVide inexistante");
TS_RESOURCESTRING(RS_PatchEDTAlternanceVideNonVide, u"Domaine non vide dans AlternanceVide");
TS_RESOURCESTRING(RS_PatchEDTCoursFantomeSupprime, u"Cours fantôme %u détecté, supprimé");
TS_RESOURCESTRING(RS_PatchEDTCoursFantomeEchec, u"Cours fantôme %u détecté, échec suppression");
// Put in front of a message when the anomaly is only reported and the record is left as it was.
TS_RESOURCESTRING(RS_PatchEDTNonRepare, u"NON REPARE : ");
TS_RESOURCESTRING(RS_PatchEDTSallePrecisee,
                  u"!!! SALLE %u (%s) PRECISEE POUR GROUPE dans cours %u répartition %d");
TS_RESOURCESTRING(RS_PatchEDTModeRepartition, u"Mode répartition incorrect sur cours simple %d");
TS_RESOURCESTRING(RS_PatchEDTSubstitutSupprime,
                  u"Cours substitut sans ressource %u détecté, supprimé");
TS_RESOURCESTRING(RS_PatchEDTSubstitutEchec,
                  u"Cours substitut sans ressource %u détecté, echec suppression");
// The %s takes the name of the service routine that failed, given as a literal by the caller, so
// the message names an operation and no record.
TS_RESOURCESTRING(RS_PatchEDTEchecCorrection, u"Echec sur correction pour %s");
TS_RESOURCESTRING(RS_PatchEDTSuppressionHistoriques, u"Suppression de tous les historiques");
TS_RESOURCESTRING(RS_PatchEDTErreurHistoriques, u"Erreur sur suppression des historiques");
TS_RESOURCESTRING(RS_PatchEDTFrequencesDeposes,
                  u"La correction des domaines fréquences a déposé des cours");
TS_RESOURCESTRING(RS_PatchEDTPlaceDemiJournee, u"Réinitalisation de la PlaceDemiJourneeAbsence");
// Takes the table's class name, the article number and the Ident the record still holds after the
// refused write.
TS_RESOURCESTRING(RS_PatchEDTIdentNonRenumerote, u"%s : article %u non renuméroté (Ident %u)");

namespace {

// The Ident counter from which the three timetable tables are renumbered.
constexpr uint32_t KSeuilSaturationIdent = 4294967195u;  // 2^32 - 101

// Search key for the label in CorrigerEtiquetteChangementDeSalle. It is compared with text stored
// in the base, so it is kept as a plain constant and not as a resource string like the messages
// above.
const char16_t KRaisonChangementDeSalle[] = u"Changement de salle";

// Runs AAppel; false when it raised (the failure is dropped).
template <class F>
bool EssayerPatcheurEDT(F&& AAppel) {
  // Whatever is raised stops here, whether or not it derives from a standard exception. Nothing is
  // rolled back: what AAppel had already changed, in the base or in variables captured by
  // reference, stays as it was when it raised.
  try {
    AAppel();
    return true;
  } catch (...) {
    return false;
  }
}

// Spans the whole range a week domain can hold, not just the weeks of the current school year;
// MajDomainesFrequences, by contrast, passes the school year's own domain.
TypeDomaine ToutesSemainesPatcheurEDT() {
  TypeDomaine d;
  d.AjouterIntervalle(KPremiereSemaineDomaine, KDerniereSemaineDomaine);
  return d;
}

// The numbers of a table's articles in creation order: the walks change or
// delete articles as they go.
std::vector<uint32_t> NumerosPatcheurEDT(const TXiClientServeur_* AXi) {
  // Ranks run from 1 to NbArticles and may shift once an article goes, while the numbers copied
  // here do not depend on the walk. A caller that changes the table must still look each number up
  // with TrouverArticle, since an article can disappear between the copy and its turn.
  std::vector<uint32_t> r;
  // The count is clamped at zero because a negative value cast to size_t would ask for an enormous
  // reservation.
  r.reserve(size_t(std::max(AXi->NbArticles(), 0)));
  for (int32_t i = 1; i <= AXi->NbArticles(); ++i) r.push_back(AXi->NumeroDeRang(i));
  return r;
}

// The course service's single-course deletion (neutral date of effect,
// forced); true when the course was deleted, false on a refusal or a
// failure.
bool SupprimerCoursPatcheurEDT(TBaseXiSco* ABase, uint32_t ACours) {
  // Stays false when the service raises before the assignment, so a refusal and a failure look the
  // same to the caller. An empty result from SupprimerCours is what counts as success.
  bool r = false;
  EssayerPatcheurEDT([&] {
    r = ServiceRequis<IServiceCours>(ABase)
            ->SupprimerCours(TypeDateEffet{}, ACours,
                             TypeOptionsSuppressionCours{cAutoriserSuppressionVerrouilles})
            .EstVide();
  });
  return r;
}

// Renumbers the Idents of AXi from 1 in their order and leaves its counter
// one above the last one given. A record whose write fails keeps its Ident
// and is reported; it stays out of the second pass, so that no Ident wraps
// or meets another record's, and the counter never falls below it.
template <class T>
void RenumeroterTablePatcheurEDT(TXiClientServeur<T>* AXi,
                                 TCustomListePatcheursNetBaseNebrix& AListe) {
  // Without an index on Ident there is no order to follow: the table and its counter are left
  // untouched.
  if (!AXi->IndexIdent()) return;
  // The numbers are collected before any write, because rewriting an Ident alters the very index
  // being walked.
  std::vector<uint32_t> LOrdre;
  LOrdre.reserve(size_t(std::max(AXi->NbArticles(), 0)));
  TParcoursIndex p;
  p.InitDebut(AXi->IndexIdent());
  while (p.Suivant()) LOrdre.push_back(p.NumeroCourant);

  auto Ecrire = [&](uint32_t ANumero, uint32_t AIdent) {
    // Works on a copy of the whole record, so that only Ident differs when it is written back.
    T r = AXi->Article(ANumero);
    r.Ident = AIdent;
    return AXi->DoModifier(ANumero, &r);
  };
  // Highest Ident still held by a refused record. Zero means no refusal and has no effect on the
  // final maximum.
  uint32_t LPlusHautRefuse = 0;
  auto Signaler = [&](uint32_t ANumero, uint32_t AIdent) {
    LPlusHautRefuse = std::max(LPlusHautRefuse, AIdent);
    AListe.AjouterErreur(Nouveau<TErreur>(
        Format(RS_PatchEDTIdentNonRenumerote, {UString(AXi->ClassName()), ANumero, AIdent})));
  };

  // First pass, in ascending order and counting from 0. As long as the writes succeed, each new
  // value is at most the old one, so it lands on an Ident already released. Idents 7, 9 and 12
  // become 0, 1 and 2.
  uint32_t LCompteur = 0;
  std::vector<uint32_t> LEcrits;
  LEcrits.reserve(LOrdre.size());
  for (uint32_t n : LOrdre) {
    if (Ecrire(n, LCompteur)) {
      LEcrits.push_back(n);
      ++LCompteur;
    } else {
      // The Ident is read again from the table, since the refused write left the old one in place.
      // The counter does not advance, so the next record is offered the same value.
      Signaler(n, AXi->Article(n).Ident);
    }
  }
  // The second pass will raise the last Ident by one, and the counter must end above that: with
  // three records written it goes from 3 to 4.
  ++LCompteur;
  // Second pass, from the highest Ident down, shifting each by one: 2 becomes 3, then 1 becomes 2,
  // then 0 becomes 1. Going upwards, 0 would become 1 while another record still held 1.
  for (auto it = LEcrits.rbegin(); it != LEcrits.rend(); ++it) {
    const uint32_t LIdent = AXi->Article(*it).Ident;
    // The test on the maximum comes first because adding one to it would wrap to 0. A record
    // refused here keeps its Ident from the first pass.
    if (LIdent == std::numeric_limits<uint32_t>::max() || !Ecrire(*it, LIdent + 1))
      Signaler(*it, LIdent);
  }
  // A refused record may still hold an Ident far above the new ones, and the counter must not
  // restart under it. With 1, 2 and 3 given and no refusal it is set to 4; with an Ident of 900
  // refused, to 900.
  AXi->SetDernierIdent(std::max(LCompteur, LPlusHautRefuse));
}

// The frame of the routines that run a service with the locked weeks
// lifted: the weeks come back when the guard leaves, raising or not.
class TVerrouSemainesLevePatcheurEDT {
 public:
  // FDomaine takes its own copy of the locked weeks before the body replaces them with an empty
  // domain. If that change raises, the object was never built, its destructor does not run, and
  // the exception goes to the caller.
  explicit TVerrouSemainesLevePatcheurEDT(TBaseXiSco* ABase)
      : FBase(ABase), FDomaine(ABase->ParametresConfiguration()->GetDomaineVerrouSemaines()) {
    ServiceRequis<IServiceParametresConfiguration>(FBase)->ModifierDomaineVerrouillageSemaines(
        TypeDomaine());
  }
  // Destructors are noexcept by default, and a failed restoration would then end the process;
  // noexcept(false) lets it reach the caller when no other exception is in flight.
  ~TVerrouSemainesLevePatcheurEDT() noexcept(false) {
    // While unwinding, a second failure would end the process: the first
    // one is the one that leaves.
    if (std::uncaught_exceptions() > FExceptions) {
      EssayerPatcheurEDT([&] {
        ServiceRequis<IServiceParametresConfiguration>(FBase)->ModifierDomaineVerrouillageSemaines(
            FDomaine);
      });
      return;
    }
    ServiceRequis<IServiceParametresConfiguration>(FBase)->ModifierDomaineVerrouillageSemaines(
        FDomaine);
  }
  // Not copyable: a second guard would restore the weeks a second time, possibly while the first
  // still needs them lifted.
  TVerrouSemainesLevePatcheurEDT(const TVerrouSemainesLevePatcheurEDT&) = delete;
  TVerrouSemainesLevePatcheurEDT& operator=(const TVerrouSemainesLevePatcheurEDT&) = delete;

 private:
  TBaseXiSco* FBase;
  TypeDomaine FDomaine;
  // Count taken at construction. A higher count in the destructor means that an exception raised
  // since then is unwinding the scope; comparing with zero would go wrong for a guard created
  // during an earlier unwinding.
  int FExceptions = std::uncaught_exceptions();
};

}  // namespace

// A planned course attached to an alignment already covers the services of that alignment, so a
// course found for one of those services with alignment 0 is treated as the duplicate and deleted.
// Only successful deletions are reported; a failed one leaves no trace and the walk goes on.
void TCustomListePatcheursNetBaseNebrix::SupprimerDoublonsServicesPrevisionnels() {
  TBaseXiSco* B = BaseSco();
  TXiCoursPrevisionnel* LCoursPrev = B->XiCoursPrevisionnel();
  for (uint32_t c : NumerosPatcheurEDT(LCoursPrev)) {
    const TypeCoursPrevisionnel* r = LCoursPrev->TrouverArticle(c);
    // The course may have been deleted as a duplicate earlier in this same walk. Courses with
    // alignment 0 are skipped here, as they are the candidates for deletion and not the reference.
    if (!r || r->NumeroAlignementPrev == 0) continue;
    for (uint32_t s : B->XiServicePrevisionnel()->ListerParAlignement(r->NumeroAlignementPrev)) {
      const uint32_t LDoublon = LCoursPrev->ChercherParServiceEtAlignement(s, 0);
      if (LDoublon == 0) continue;
      if (EssayerPatcheurEDT(
              [&] { ServiceRequis<IServiceCoursPrevisionnel>(B)->Supprimer(LDoublon); }))
        AjouterErreur(Nouveau<TErreur>(Format(RS_PatchEDTDoublonServicePrev, {LDoublon})));
    }
  }
}

// The predefined alternation is found by its standard code, not by name. If it does not exist,
// that is reported and none is created; if its domain is already empty, nothing is written or
// reported.
void TCustomListePatcheursNetBaseNebrix::ViderDomaineAlternanceVide() {
  TXiAlternance* LAlternances = BaseSco()->XiAlternance();
  const uint32_t n = LAlternances->GetNumeroStd(OCA_Vide);
  const TypeAlternance* a = n ? LAlternances->TrouverArticle(n) : nullptr;
  if (!a) {
    AjouterErreur(Nouveau<TErreur>(Charger(RS_PatchEDTAlternanceVideInexistante)));
    return;
  }
  if (a->DomaineAlternance.EstVide()) return;
  TypeAlternance r = *a;
  r.DomaineAlternance.Vider();
  LAlternances->DoModifier(n, &r);
  AjouterErreur(Nouveau<TErreur>(Charger(RS_PatchEDTAlternanceVideNonVide)));
}

// Recomputes each course's parentage from the relations and compares it with what the course
// record stores. A course that disagrees is deleted, not realigned, and the outcome is reported
// either way.
void TCustomListePatcheursNetBaseNebrix::SupprimerCoursFantomes() {
  TBaseXiSco* B = BaseSco();
  // Every son's father and every course named as father, in one pass.
  std::unordered_map<uint32_t, uint32_t> LPeres;
  std::unordered_set<uint32_t> LNommesPeres;
  TXiRelationCours* LRelations = B->XiRelationCours();
  LPeres.reserve(size_t(std::max(LRelations->NbArticles(), 0)));
  for (int32_t i = 1; i <= LRelations->NbArticles(); ++i) {
    const TypeRelationCours& r = LRelations->Article(LRelations->NumeroDeRang(i));
    // If several relations name the same son, the last one read wins.
    LPeres[r.NumeroCoursFils] = r.NumeroCoursPere;
    LNommesPeres.insert(r.NumeroCoursPere);
  }
  std::vector<uint32_t> LFantomes;
  TXiCours* LCours = B->XiCours();
  for (int32_t i = 1; i <= LCours->NbArticles(); ++i) {
    const uint32_t n = LCours->NumeroDeRang(i);
    const TypeCours& c = LCours->Article(n);
    const auto p = LPeres.find(n);
    // A course that is nobody's son counts as its own father. Course 12 without relations must
    // therefore store itself as father and be CoursSimple; with a relation to father 5, it must
    // store 5 and be CoursFils.
    const uint32_t LPere = p == LPeres.end() ? n : p->second;
    const bool LEstPere = LNommesPeres.contains(n);
    const TypeParenteCours LParente = LPere != n ? TypeParenteCours::CoursFils
                                      : LEstPere ? TypeParenteCours::CoursPere
                                                 : TypeParenteCours::CoursSimple;
    // The last condition catches a course that is both son and father: the hierarchy has a single
    // level, so such a course is deleted even when its own fields agree with the relations.
    if (LParente != c.Parente || LPere != c.NumeroCoursPere || (LPere != n && LEstPere))
      LFantomes.push_back(n);
  }
  // Deletion waits until the walk by rank is over, since removing courses during it would disturb
  // the ranks and the references being read.
  for (uint32_t n : LFantomes) {
    const bool LSupprime = SupprimerCoursPatcheurEDT(B, n);
    AjouterErreur(Nouveau<TErreur>(
        Format(LSupprime ? RS_PatchEDTCoursFantomeSupprime : RS_PatchEDTCoursFantomeEchec, {n})));
  }
}

// Reports only: no record is changed, hence the direct walk by rank without a copy of the numbers.
// The message is raised for a precision of exclusive form whose resource relation exists and
// concerns a room.
void TCustomListePatcheursNetBaseNebrix::CorrigerSallesPreciseesPourGroupe() {
  TBaseXiSco* B = BaseSco();
  TXiSaisiePrecision* LSaisies = B->XiSaisiePrecision();
  for (int32_t i = 1; i <= LSaisies->NbArticles(); ++i) {
    const TypeSaisiePrecision& s = LSaisies->Article(LSaisies->NumeroDeRang(i));
    if (s.FormePrecision != fpRessourceExclusive) continue;
    const TypeRelationCoursRessource* r =
        B->XiRelationCoursRessource()->TrouverArticle(s.NumeroRelationCoursRessource);
    if (!r || r->GenreRessource != TypeGenreRessource::Salle) continue;
    const TypeCours& c = B->XiCours()->Article(r->NumeroCours);
    const UString LTexte = Format(RS_PatchEDTSallePrecisee,
                                  {r->NumeroRessource, B->XiSalle()->GetNom(r->NumeroRessource),
                                   r->NumeroCours, static_cast<int32_t>(c.ModeRepartitionReel)});
    AjouterErreur(Nouveau<TErreur>(Charger(RS_PatchEDTNonRepare) + LTexte));
  }
}

// One table at the threshold is enough to renumber all three; below it in every table, nothing is
// touched.
void TCustomListePatcheursNetBaseNebrix::RenumeroterIdentsSiSaturation() {
  TBaseXiSco* B = BaseSco();
  const TXiClientServeur_* const LTables[] = {B->XiCours(), B->XiRelationCoursRessource(),
                                              B->XiPrecisionDroit()};
  if (std::none_of(std::begin(LTables), std::end(LTables), [](const TXiClientServeur_* t) {
        return t->DernierIdent() >= KSeuilSaturationIdent;
      }))
    return;
  RenumeroterTablePatcheurEDT(B->XiCours(), *this);
  RenumeroterTablePatcheurEDT(B->XiRelationCoursRessource(), *this);
  RenumeroterTablePatcheurEDT(B->XiPrecisionDroit(), *this);
}

// A simple course must have no distribution mode, neither the requested one nor the real one. Both
// fields are reset together even if only one was set, and the other kinds of parentage are left
// alone.
void TCustomListePatcheursNetBaseNebrix::CorrigerModeRepartitionCoursSimples() {
  TXiCours* LCours = BaseSco()->XiCours();
  for (uint32_t n : NumerosPatcheurEDT(LCours)) {
    const TypeCours* c = LCours->TrouverArticle(n);
    if (!c || c->Parente != TypeParenteCours::CoursSimple) continue;
    if (c->ModeRepartition == TypeModeRepartition::Aucun &&
        c->ModeRepartitionReel == TypeModeRepartition::Aucun)
      continue;
    TypeCours r = *c;
    r.ModeRepartition = TypeModeRepartition::Aucun;
    r.ModeRepartitionReel = TypeModeRepartition::Aucun;
    LCours->DoModifier(n, &r);
    AjouterErreur(Nouveau<TErreur>(Format(RS_PatchEDTModeRepartition, {n})));
  }
}

void TCustomListePatcheursNetBaseNebrix::SupprimerCoursSubstitutsSansRessource() {
  TBaseXiSco* B = BaseSco();
  // The three statuses are gathered into one list before the first deletion, so that no listing is
  // made from a table already being emptied.
  std::vector<uint32_t> LCours;
  for (TypeStatutCours s :
       {TypeStatutCours::EnseignementRemplacement, TypeStatutCours::EnseignementAnnule,
        TypeStatutCours::EnseignementPermanence})
    for (uint32_t n : B->XiCours()->ListerCoursDeStatut(s)) LCours.push_back(n);
  for (uint32_t n : LCours) {
    // One resource relation of any kind is enough to keep the course.
    if (!B->XiRelationCoursRessource()->ListerRelationsDuCours(n).empty()) continue;
    const bool LSupprime = SupprimerCoursPatcheurEDT(B, n);
    AjouterErreur(Nouveau<TErreur>(
        Format(LSupprime ? RS_PatchEDTSubstitutSupprime : RS_PatchEDTSubstitutEchec, {n})));
  }
}

void TCustomListePatcheursNetBaseNebrix::FairePlaceTousSubstitutsSansVerrou() {
  TBaseXiSco* B = BaseSco();
  // Declared outside the protected call, so the locked weeks come back after a failure of the
  // service too. A failure to lift or restore them is not caught here and leaves the routine.
  TVerrouSemainesLevePatcheurEDT LVerrou(B);
  if (!EssayerPatcheurEDT([&] {
        ServiceRequis<IServiceSubstitut>(B)->FairePlaceTousSubstituts(ToutesSemainesPatcheurEDT());
      }))
    AjouterErreur(Nouveau<TErreur>(
        Format(RS_PatchEDTEchecCorrection, {UString(u"FairePlaceTousSubstituts")})));
}

void TCustomListePatcheursNetBaseNebrix::CreerAnnulationsCoursManquantesDues() {
  TBaseXiSco* B = BaseSco();
  // Same frame as in FairePlaceTousSubstitutsSansVerrou: a failing service is reported, while a
  // failing change of the locked weeks goes to the caller.
  TVerrouSemainesLevePatcheurEDT LVerrou(B);
  if (!EssayerPatcheurEDT([&] {
        ServiceRequis<IServiceAbsenceRessource>(B)->CreerLesAnnulationsCoursManquantesDues();
      }))
    AjouterErreur(Nouveau<TErreur>(
        Format(RS_PatchEDTEchecCorrection, {UString(u"CreerLesAnnulationsCoursManquantesDues")})));
}

// Runs with the locked weeks still in force and without a catch, so a failure of the service goes
// straight to the caller.
void TCustomListePatcheursNetBaseNebrix::MettreAJourAnnulationsPourFairePlace() {
  ServiceRequis<IServiceSubstitut>(BaseSco())->MettreAJourAnnulationsPourFairePlace(
      ToutesSemainesPatcheurEDT());
}

void TCustomListePatcheursNetBaseNebrix::CorrigerDomainesRelationsCoursSubstitut() {
  TBaseXiSco* B = BaseSco();
  TXiRelationCoursSubstitut* LRelations = B->XiRelationCoursSubstitut();
  for (uint32_t n : NumerosPatcheurEDT(LRelations)) {
    const TypeRelationCoursSubstitut* r = LRelations->TrouverArticle(n);
    if (!r) continue;
    TypeDomaine LCours;
    B->XiCours()->GetDomaineCours(r->NumeroCoursNormal, LCours);
    // Weeks the relation has but its normal course does not. With a relation on weeks 3 to 8 and a
    // course on 3 to 6, the difference is 7 and 8. Weeks the course has and the relation lacks are
    // no anomaly and are ignored.
    const TypeDomaine LDifference = r->Domaine - LCours;
    if (LDifference.EstVide()) continue;
    ServiceRequis<IServiceRelationCoursSubstitut>(B)->ModifierDomaine(n, LDifference,
                                                                      TypeDomaine());
  }
}

// Counterpart of FairePlaceTousSubstitutsSansVerrou that leaves the locked weeks in place and
// reports nothing on failure.
void TCustomListePatcheursNetBaseNebrix::FairePlaceTousSubstituts() {
  EssayerPatcheurEDT([&] {
    ServiceRequis<IServiceSubstitut>(BaseSco())->FairePlaceTousSubstituts(
        ToutesSemainesPatcheurEDT());
  });
}

// Builds the label from the years of the first and last dates: 2024 and 2025 give "2024-2025",
// while a year that starts and ends in 2024 gives "2024". It is written each time, without
// comparing it with the current label.
void TCustomListePatcheursNetBaseNebrix::CorrigerLibelleAnneeScolaire() {
  TParametresAnnee* LAnnee = BaseSco()->ParametresAnnee();
  int32_t LPremiere = 0, LDerniere = 0, m = 0, j = 0;
  DecoderDate(LAnnee->GetPremiereDate().Valeur, LPremiere, m, j);
  DecoderDate(LAnnee->GetDerniereDate().Valeur, LDerniere, m, j);
  UString LLibelle = Format(u"%d", {LPremiere});
  if (LDerniere != LPremiere) LLibelle += Format(u"-%d", {LDerniere});
  ServiceRequis<IServiceParametresAnnee>(BaseSco())->ModifierAnneeScolaire(LLibelle);
}

void TCustomListePatcheursNetBaseNebrix::SupprimerHistorisations() {
  TBaseXiSco* B = BaseSco();
  // Acts only while the model's current date is strictly before the first day of the year; from
  // that first day on, the histories are kept.
  if (!(AujourdhuiModele().Valeur < B->ParametresAnnee()->GetPremiereDate().Valeur)) return;
  bool LHistorique =
      !B->XiCours()->ListerCoursDeStatut(TypeStatutCours::EnseignementHistorique).empty();
  TXiAnnulationCours* LAnnulations = B->XiAnnulationCours();
  // Cancellations are searched only if no historical course was found, and the loop stops at the
  // first historical one. When neither exists, the service is not called and no message is added.
  for (int32_t i = 1; !LHistorique && i <= LAnnulations->NbArticles(); ++i)
    LHistorique =
        LAnnulations->Article(LAnnulations->NumeroDeRang(i)).GenreCauseAnnulation == cacHistorique;
  if (!LHistorique) return;
  const bool LFait = EssayerPatcheurEDT([&] {
    ServiceRequis<IServiceCoursHistorique>(B)->SupprimerLesHistorisations(
        ToutesSemainesPatcheurEDT());
  });
  AjouterErreur(Nouveau<TErreur>(
      Charger(LFait ? RS_PatchEDTSuppressionHistoriques : RS_PatchEDTErreurHistoriques)));
}

// Gives a planned course to services that have a duration and are not fathers. An active service
// in an existing alignment shares that alignment's course; otherwise the service gets its own,
// with alignment 0. The inner catches confine a failed creation to its service, while the outer
// one ends the whole walk silently.
void TCustomListePatcheursNetBaseNebrix::CreerCoursPrevisionnelsManquants() {
  TBaseXiSco* B = BaseSco();
  EssayerPatcheurEDT([&] {
    TXiServicePrevisionnel* LServices = B->XiServicePrevisionnel();
    TXiCoursPrevisionnel* LCoursPrev = B->XiCoursPrevisionnel();
    for (uint32_t n : NumerosPatcheurEDT(LServices)) {
      const TypeServicePrevisionnel* s = LServices->TrouverArticle(n);
      if (!s) continue;
      const bool LAvecDuree = TXiServicePrevisionnel::DureeTotaleEnreg(*s).ComparerAvec(0.0) > 0;
      if (!s->Desactive && !s->EstPere && LAvecDuree) {
        const uint32_t S = s->NumeroAlignementMatiere;
        const TypeAlignementMatierePrevisionnel* am =
            S ? B->XiAlignementMatierePrevisionnel()->TrouverArticle(S) : nullptr;
        // Stays 0 when the service has no subject alignment or its record cannot be found, which
        // sends the service to the case without alignment below.
        const uint32_t A = am ? am->NumeroAlignementPrev : 0;
        if (A != 0 && B->XiAlignementPrevisionnel()->ArticleExiste(A)) {
          uint32_t LCours = LCoursPrev->ChercherDAlignement(A);
          if (LCours == 0)
            EssayerPatcheurEDT([&] {
              ServiceRequis<IServiceCoursPrevisionnel>(B)->CreerPourService(n, A, LCours);
            });
          // LCours is still 0 if the creation above failed without setting it, and no teacher is
          // then attached. Otherwise one is created only when the subject alignment has none, so a
          // second run adds nothing.
          if (LCours != 0 && B->XiProfesseurPrevisionnel()->ListerParAlignementMatiere(S).empty())
            EssayerPatcheurEDT([&] {
              uint32_t LProf = 0;
              ServiceRequis<IServiceProfesseurPrevisionnel>(B)->Creer(S, LCours, 0, LProf);
            });
          // Without this, the aligned service would also receive a course with alignment 0, which
          // SupprimerDoublonsServicesPrevisionnels deletes as a duplicate.
          continue;
        }
      }
      // Also reached by deactivated services and by those whose alignment does not exist. The
      // search avoids creating a second course for the same service.
      if (!s->EstPere && LAvecDuree && LCoursPrev->ChercherParServiceEtAlignement(n, 0) == 0)
        EssayerPatcheurEDT([&] {
          uint32_t LCours = 0;
          ServiceRequis<IServiceCoursPrevisionnel>(B)->CreerPourService(n, 0, LCours);
        });
    }
  });
}

void TCustomListePatcheursNetBaseNebrix::MajDomainesFrequences() {
  TBaseXiSco* B = BaseSco();
  // Set by the service when adjusting the frequency domains has unplaced courses; that side effect
  // is the only thing reported. A failure is not caught.
  bool LDeposes = false;
  ServiceRequis<IServiceGestionFrequences>(B)->MajDomainesFrequencesApresModifSemainesFeriees(
      TypeDomaine(), B->ParametresAnnee()->GetDomaineAnneeScolaire(), false, true, LDeposes);
  if (LDeposes) AjouterErreur(Nouveau<TErreur>(Charger(RS_PatchEDTFrequencesDeposes)));
}

void TCustomListePatcheursNetBaseNebrix::InitialiserNombreOccurencesSalles() {
  TBaseXiSco* B = BaseSco();
  EssayerPatcheurEDT([&] {
    const std::vector<uint32_t> LSalles = B->XiSalle()->ListerSallesReelles();
    // The same count is written to every room listed, whatever it held before. The option asks the
    // service to carry on past a room in error.
    ServiceRequis<IServiceSalle>(B)->ModifierNombreDOccurencesTableau(LSalles, 100,
                                                                      OOT_ContinuerSiErreur);
  });
}

void TCustomListePatcheursNetBaseNebrix::CorrigerEtiquetteChangementDeSalle() {
  TBaseXiSco* B = BaseSco();
  EssayerPatcheurEDT([&] {
    TXiEtiquetteCours* LEtiquettes = B->XiEtiquetteCours();
    const uint32_t n = LEtiquettes->ChercherParRaison(KRaisonChangementDeSalle, false);
    const TypeEtiquetteCours* e = n ? LEtiquettes->TrouverArticle(n) : nullptr;
    // Leaves only the lambda. A label that is absent is not created, and one that already carries
    // the right origin is not written again.
    if (!e || e->OrigineCreation == OCEC_Pre_ChangementSalle) return;
    TypeEtiquetteCours r = *e;
    r.OrigineCreation = OCEC_Pre_ChangementSalle;
    ServiceRequis<IServiceEtiquetteCours>(B)->ModifierSurModele(n, r);
  });
}

void TCustomListePatcheursNetBaseNebrix::InitialiserDureeSequence() {
  TBaseXiSco* B = BaseSco();
  // Only a duration of exactly zero is treated as not set; any other value is kept.
  if (B->ParametresGrille()->GetDureeSequence().ComparerAvec(0.0) != 0) return;
  EssayerPatcheurEDT([&] {
    ServiceRequis<IServiceParametresGrille>(B)->ModifierDureeSequence(TypeDuree(1.0 / 24.0));
  });
}

void TCustomListePatcheursNetBaseNebrix::ReinitialiserPlaceDemiJourneeAbsence() {
  TBaseXiSco* B = BaseSco();
  TParametresGrille* LGrille = B->ParametresGrille();
  const uint32_t P = LGrille->GetPlaceDemiJourneeAbsence();
  const uint32_t LPlacesParSequence = LGrille->GetPlacesParSequence();
  const uint32_t N = LGrille->GetSequencesParJour() * LPlacesParSequence;
  // A valid place lies from 1 to N - 1. Zero counts as not set, and N or more falls outside the
  // day, for instance after the grid was shortened.
  if (P != 0 && P < N) return;
  // Middle of the day, moved one sequence later if that stays within the day. With 10 sequences of
  // 2 places, N is 20 and the place goes from 10 to 12. With a single sequence of 2 places it
  // stays at 1, since 3 would be outside.
  uint32_t LPlace = N / 2;
  if (LPlace + LPlacesParSequence < N) LPlace += LPlacesParSequence;
  // A refused change is counted as not corrected.
  if (EssayerPatcheurEDT([&] {
        ServiceRequis<IServiceParametresGrille>(B)->ModifierPlaceDemiJourneeAbsence(LPlace);
      }))
    ++NbCorriges;
  else
    ++NbNonCorriges;
  // Added whether the change succeeded or not, the counters telling the two apart; a grid that was
  // already valid returned earlier and adds nothing.
  AjouterBilan(Charger(RS_PatchEDTPlaceDemiJournee));
}

}  // namespace tessaron
