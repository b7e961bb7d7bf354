// The grading-service queries.
#include "school/queries/grading/RequetesServiceNotation.h"

#include <algorithm>

#include "foundation/noyau/OutilsChaine.h"
#include "school/model/grading/TableSco_RelationPeriodeNotationClasse.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/grading/TablesScoExamens.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresExamens.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_MetaMatiere.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "school/model/structure/TableSco_SousMatiere.h"
#include "school/queries/life/RequetesEleve.h"
#include "school/queries/structure/RequetesGroupe.h"
#include "school/queries/timetable/RequetesVisuRessource.h"

namespace tessaron {

// Start of the school year, paired with DerniereDate as the range of the whole-year lookups below.
// Without year settings both return 0, so those lookups then run on an empty range at date zero.
TDateTime TRequetesServiceNotation::PremiereDate() const {
  return F.Annee ? F.Annee->GetPremiereDate() : TDateTime(0);
}
TDateTime TRequetesServiceNotation::DerniereDate() const {
  return F.Annee ? F.Annee->GetDerniereDate() : TDateTime(0);
}

// --- Pupils and services.

TypeEnsembleCardinal TRequetesServiceNotation::EnsembleServicesDeLEleve(uint32_t AEleve,
                                                                        bool ASansHistoireDesArts,
                                                                        TDateTime ADebut,
                                                                        TDateTime AFin) {
  // Built class by class over the pupil's classes between the two dates: first the services of the
  // class itself, then the group services that belong to that class. Without the pupil queries or
  // the services table the set stays empty, and callers rely on that to skip their loops.
  TypeEnsembleCardinal r;
  if (!F.RequetesEleve || !F.Services) return r;
  // Both conditions are needed: the caller asks for the exclusion and the brevet settings hide the
  // subject. With the setting off, or no brevet settings, these services stay in the set even when
  // ASansHistoireDesArts is true.
  const bool LSansHDA =
      ASansHistoireDesArts && F.Brevet && F.Brevet->GetMasquerMatiereHistoireDesArts();
  const auto Ajouter = [&](uint32_t s) {
    if (!LSansHDA || !EstServiceDHistoireDesArts(s)) r.Add(s);
  };
  TypeTableauNumeros LClasses;
  F.RequetesEleve->ClassesDEleve(AEleve, ADebut, AFin, LClasses);
  for (uint32_t c : LClasses) {
    for (uint32_t s : F.Services->ListerServicesDeClasse(c, false)) Ajouter(s);
    TIntervalDatetimeDynArray LIntervalles;
    // The groups are looked up per membership interval, not over ADebut to AFin. A pupil in class
    // 12 until January and in class 15 afterwards has the autumn groups matched against 12 and the
    // later ones against 15. Using the full range would give class 12 services from groups joined
    // after leaving it.
    F.RequetesEleve->GetIntervallesAppartenance(AEleve, TypeGenreRessource::Classe, c, ADebut, AFin,
                                                true, LIntervalles);
    for (const TypeIntervalDateTime& i : LIntervalles) {
      TypeTableauNumeros LGroupes;
      F.RequetesEleve->GroupesDEleve(AEleve, TypeModeGAEV::mgTous, i.DateDebut, i.DateFin,
                                     LGroupes);
      for (uint32_t g : LGroupes)
        for (uint32_t s : F.Services->ListerServicesDeGroupe(g, true))
          if (F.Services->GetNumeroClasse(s) == c) Ajouter(s);
    }
  }
  return r;
}

// Builds the pupil's whole set and tests one service in it, so a caller with many services to test
// for the same pupil does better to call EnsembleServicesDeLEleve once. An unknown service gives
// false.
bool TRequetesServiceNotation::EstServiceDeLEleve(uint32_t AService, uint32_t AEleve,
                                                  bool AAvecParties, bool ASansHistoireDesArts,
                                                  TDateTime ADebut, TDateTime AFin) {
  if (!F.Services || !F.Services->ArticleExiste(AService)) return false;
  const TypeEnsembleCardinal LServices =
      EnsembleServicesDeLEleve(AEleve, ASansHistoireDesArts, ADebut, AFin);
  // Group services enter the set when their class is one of the pupil's, so a service with class 0
  // is recognised through its child services. If service 40 has children 41 (class 3) and 42
  // (class 5), a pupil of class 5 holding 42 gets true for 40.
  if (AAvecParties && F.Services->GetNumeroClasse(AService) == 0) {
    for (uint32_t s : F.Services->ListerServicesFils(AService))
      if (LServices.Contains(s)) return true;
    return false;
  }
  return LServices.Contains(AService);
}

// Filters the pupil's services of the whole year, history of arts left out when the settings hide
// it, down to subject services of one AMetaMatiere that are not attached to another service.
// AClasse 0 accepts every class.
TypeEnsembleCardinal TRequetesServiceNotation::EnsembleServicesDeLEleveDansMetaMatiere(
    uint32_t AEleve, uint32_t AMetaMatiere, uint32_t AClasse) {
  TypeEnsembleCardinal r;
  if (!F.Services) return r;
  for (uint32_t s : EnsembleServicesDeLEleve(AEleve, true, PremiereDate(), DerniereDate())) {
    if (!F.Services->EstServiceMatiere(s) || F.Services->AUnServiceRattachement(s) ||
        F.Services->GetNumeroMetaMatiere(s) != AMetaMatiere)
      continue;
    // The class is tested on the service itself, before ServicePorteur replaces it: the parent may
    // carry another class number, or none, and would then fail this test.
    if (AClasse != 0 && F.Services->GetNumeroClasse(s) != AClasse) continue;
    // The set merges parts that share a parent: with 31 and 32 both under 30, the result holds 30
    // once.
    r.Add(ServicePorteur(s));
  }
  return r;
}

std::vector<uint32_t> TRequetesServiceNotation::ListerServicesDeLangueVivanteDeLEleve(
    uint32_t AEleve) {
  std::vector<uint32_t> r;
  // F.Services needs no test of its own here: when it is null, EnsembleServicesDeLEleve returns an
  // empty set and the body does not run.
  for (uint32_t s : EnsembleServicesDeLEleve(AEleve, false, PremiereDate(), DerniereDate()))
    if (F.Services->EstServiceMatiere(s) && F.Services->EstServiceDeLangueVivante(s))
      r.push_back(s);
  return r;
}

TypeEnsembleCardinal TRequetesServiceNotation::EnsembleElevesDuService(uint32_t AService,
                                                                       TDateTime ADebut,
                                                                       TDateTime AFin) {
  // Reverse of EnsembleServicesDeLEleve: the pupils of one service between two dates. An unknown
  // service or a missing table gives an empty set.
  TypeEnsembleCardinal r;
  if (!F.Services || !F.RequetesEleve) return r;
  const TypeService* s = F.Services->TrouverArticle(AService);
  if (!s) return r;
  TypeTableauNumeros LEleves;
  // The pair of class and group decides the source. No group: the whole class. Both: the pupils of
  // the class who are also in the group. Group alone: the whole group. The group must be tested
  // first, because a service with a class may still cover just part of it.
  if (s->NumeroGroupe == 0)
    F.RequetesEleve->ElevesDeClasse(s->NumeroClasse, false, ADebut, AFin, LEleves);
  else if (s->NumeroClasse != 0)
    F.RequetesEleve->ElevesDeClasseDansGroupe(s->NumeroClasse, s->NumeroGroupe, ADebut, AFin,
                                              LEleves);
  else
    F.RequetesEleve->ElevesDeGroupe(s->NumeroGroupe, TypeModeGAEV::mgTous, ADebut, AFin, LEleves);
  r.AddNotSorted(LEleves);
  return r;
}

TypeEnsembleCardinal TRequetesServiceNotation::EnsembleExamensDesElevesDuService(
    uint32_t AService) {
  TypeEnsembleCardinal r;
  if (!F.Eleves) return r;
  // Pupils who share an exam count once in the set. The numbers are added unchecked, so a reader
  // must allow for one without a row in the exams table, as EstServiceEPSDeBrevet does.
  for (uint32_t e : EnsembleElevesDuService(AService, PremiereDate(), DerniereDate()))
    r.Add(F.Eleves->GetNumeroExamenScolaire(e));
  return r;
}

// True as soon as one pupil of the service, at some time in the year, has a relation linking the
// EPS entry to the service's subject. This covers services whose own subject is not EPS, which
// EstServiceDEPS does not recognise.
bool TRequetesServiceNotation::ServiceSuiviEnEPSParUnEleve(uint32_t AService) {
  if (!F.Services || !F.MetaMatieres || !F.ElevesMetaMatieres) return false;
  const uint32_t LEPS = F.MetaMatieres->GetNumeroEPS();
  // Without an EPS number there is nothing to look up, so the answer is false before the pupils
  // are gathered.
  if (LEPS == 0 || !F.Services->ArticleExiste(AService)) return false;
  const uint32_t LMatiere = F.Services->GetNumeroMatiereDuService(AService);
  for (uint32_t e : EnsembleElevesDuService(AService, PremiereDate(), DerniereDate()))
    if (F.ElevesMetaMatieres->ChercherRelation(LEPS, LMatiere, e) != 0) return true;
  return false;
}

// Three conditions in turn: the service reaches the 3eme level, it is EPS by its subject or
// through one of its pupils, and at least one of its pupils' exams has an accepted origin. The
// pupil scan of ServiceSuiviEnEPSParUnEleve runs just when the subject test fails.
bool TRequetesServiceNotation::EstServiceEPSDeBrevet(uint32_t AService) {
  if (!F.Examens || !EstServiceDe3eme(AService)) return false;
  if (!EstServiceDEPS(AService) && !ServiceSuiviEnEPSParUnEleve(AService)) return false;
  for (uint32_t x : EnsembleExamensDesElevesDuService(AService)) {
    const TypeExamenScolaire* e = F.Examens->TrouverArticle(x);
    // One exam outside the two excluded origins is enough. A service whose pupils all have
    // user-created exams gives false; a single pupil with another origin makes it true.
    if (e && e->OrigineCreation != OCES_Utilisateur &&
        e->OrigineCreation != OCES_Pre_SerieProfessionnelleOptionAgricole)
      return true;
  }
  return false;
}

// Looks for marks, evaluations or appreciations of pupils who are not in AGroupe during the year,
// and stops at the first one. An unknown service or missing pupil queries give false, which is
// then no proof that such data is absent.
bool TRequetesServiceNotation::ADesDonneesDElevesHorsGroupe(uint32_t AService, uint32_t AGroupe) {
  if (!F.Services || !F.Services->ArticleExiste(AService) || !F.RequetesEleve) return false;
  TypeTableauNumeros LDuGroupe;
  F.RequetesEleve->ElevesDeGroupe(AGroupe, TypeModeGAEV::mgTous, PremiereDate(), DerniereDate(),
                                  LDuGroupe);
  const auto HorsGroupe = [&](uint32_t e) {
    // The binary search requires LDuGroupe in ascending order; with another order, members of the
    // group could be reported as outside it.
    return !std::binary_search(LDuGroupe.begin(), LDuGroupe.end(), e);
  };
  // The data may hang on a sub-service or a child as well as on the service, so the service is
  // appended to the list and all of them go through the same four checks.
  std::vector<uint32_t> LServices = F.Services->ListerSousServicesEtFils(AService);
  LServices.push_back(AService);
  for (uint32_t s : LServices) {
    // Each source of data is optional: when its tables are not supplied it is passed over and the
    // others are still searched.
    if (F.Devoirs && F.Notes)
      for (uint32_t d : F.Devoirs->DevoirsDuService(s))
        for (uint32_t e : F.Notes->ElevesDuDevoir(d))
          if (HorsGroupe(e)) return true;
    if (F.Evaluations && F.EvaluationsEleves)
      for (uint32_t v : F.Evaluations->ListerEvaluationsDuService(s))
        for (uint32_t e : F.EvaluationsEleves->EnsembleElevesDeLEvaluation(v))
          if (HorsGroupe(e)) return true;
    if (F.Appreciations)
      for (uint32_t a : F.Appreciations->AppreciationsDeService(s))
        if (HorsGroupe(F.Appreciations->Article(a).NumeroEleve)) return true;
    if (F.AppreciationsAnnuelles)
      for (uint32_t a : F.AppreciationsAnnuelles->AppreciationsAnnuellesDeService(s))
        if (HorsGroupe(F.AppreciationsAnnuelles->Article(a).NumeroEleve)) return true;
  }
  return false;
}

// Two whole-group services overlap when they have the same kind, subject and teacher, no class,
// and at least one pupil in common over the year. Groups with pupils {1, 4} and {4, 9} overlap
// through 4; {1, 4} and {9} do not.
bool TRequetesServiceNotation::ServicesEnGroupeSeRecoupent(uint32_t AServiceA, uint32_t AServiceB) {
  if (!F.Services || !F.RequetesEleve) return false;
  const TypeService* a = F.Services->TrouverArticle(AServiceA);
  const TypeService* b = F.Services->TrouverArticle(AServiceB);
  if (!a || !b || a->GenreService != b->GenreService || a->NumeroMatiere != b->NumeroMatiere ||
      a->NumeroProfesseur != b->NumeroProfesseur || a->NumeroClasse != 0 || b->NumeroClasse != 0)
    return false;
  TypeTableauNumeros LA, LB;
  F.RequetesEleve->ElevesDeGroupe(a->NumeroGroupe, TypeModeGAEV::mgTous, PremiereDate(),
                                  DerniereDate(), LA);
  F.RequetesEleve->ElevesDeGroupe(b->NumeroGroupe, TypeModeGAEV::mgTous, PremiereDate(),
                                  DerniereDate(), LB);
  TypeEnsembleCardinal LEnsembleA;
  LEnsembleA.AddNotSorted(LA);
  return LEnsembleA.Intersects(std::span<const uint32_t>(LB));
}

// --- Assessments.

bool TRequetesServiceNotation::ChercherRelationDevoirDeLEleve(uint32_t AEleve, uint32_t ADevoir,
                                                              TypeRelationDevoirService& ARelation,
                                                              uint32_t& ANumero) {
  // The outputs are cleared before the first exit, so every failure leaves an empty relation and
  // number 0. GetNumeroRelationDevoirDeLEleve depends on it, since it returns the number without
  // looking at the result.
  ARelation = {};
  ANumero = 0;
  if (!F.Devoirs || !F.DevoirsServices || !F.RequetesEleve || !F.Services) return false;
  const TypeDevoir* d = F.Devoirs->TrouverArticle(ADevoir);
  if (!d) return false;
  TypeTableauNumeros LClasses;
  // The class is taken at the date of the assessment, not today's, so a pupil who has since moved
  // is still matched with the class attended then.
  F.RequetesEleve->ClassesDEleveALaDate(AEleve, d->DateDevoir, LClasses);
  // The relation is chosen by class, so exactly one class is required. A pupil with no class that
  // day, or with two, gets no relation.
  if (LClasses.size() != 1) return false;
  for (uint32_t n : F.DevoirsServices->RelationsDuDevoir(ADevoir)) {
    const TypeRelationDevoirService& r = F.DevoirsServices->Article(n);
    // One assessment may be attached to services of several classes; the first relation in the
    // pupil's class wins. With relations to services of classes 3 and 5, a pupil of class 5 gets
    // the second one.
    if (F.Services->GetNumeroClasse(r.NumeroService) != LClasses[0]) continue;
    ARelation = r;
    ANumero = n;
    return true;
  }
  return false;
}

bool TRequetesServiceNotation::ExisteRelationDevoirDeLEleve(uint32_t AEleve, uint32_t ADevoir,
                                                            TypeRelationDevoirService& ARelation) {
  uint32_t n = 0;
  return ChercherRelationDevoirDeLEleve(AEleve, ADevoir, ARelation, n);
}

uint32_t TRequetesServiceNotation::GetNumeroRelationDevoirDeLEleve(uint32_t AEleve,
                                                                   uint32_t ADevoir) {
  TypeRelationDevoirService r;
  uint32_t n = 0;
  ChercherRelationDevoirDeLEleve(AEleve, ADevoir, r, n);
  return n;
}

// 0 means that no relation was found, whatever the cause: unknown assessment, no single class at
// its date, or no service of that class.
uint32_t TRequetesServiceNotation::GetServiceDuDevoirPourLEleve(uint32_t AEleve, uint32_t ADevoir) {
  TypeRelationDevoirService r;
  uint32_t n = 0;
  return ChercherRelationDevoirDeLEleve(AEleve, ADevoir, r, n) ? r.NumeroService : 0;
}

bool TRequetesServiceNotation::ServiceADesNotes(uint32_t AService) {
  return !ListerDevoirsNotesDuService(AService).empty();
}

// Keeps the attached assessments that have at least one mark row. ServiceADesNotes is the test
// that this list is not empty, so both follow the same definition of a marked assessment.
std::vector<uint32_t> TRequetesServiceNotation::ListerDevoirsNotesDuService(uint32_t AService) {
  std::vector<uint32_t> r;
  if (!F.DevoirsServices || !F.Notes) return r;
  for (uint32_t d : F.DevoirsServices->DevoirsAttachesAuService(AService))
    if (!F.Notes->NotesDuDevoir(d).empty()) r.push_back(d);
  return r;
}

bool TRequetesServiceNotation::EstRelationDevoirCloturee(uint32_t ARelation) {
  if (!F.DevoirsServices) return false;
  const TypeRelationDevoirService* r = F.DevoirsServices->TrouverArticle(ARelation);
  if (!r) return false;
  // A relation names two periods, and closure of either one for its service closes it. Testing the
  // main period alone would leave the relation open while its secondary period is closed.
  return EstNoteClotureePourService(r->NumeroPeriodeNotationPrincipale, r->NumeroService) ||
         EstNoteClotureePourService(r->NumeroPeriodeNotationSecondaire, r->NumeroService);
}

// Returns two independent bits: 1 when the assessment itself is locked, 2 when at least one of its
// relations is closed. A locked assessment with one closed relation gives 3; an unknown one gives
// 0, the same as an open one.
uint8_t TRequetesServiceNotation::EtatVerrouillageDevoir(uint32_t ADevoir) {
  if (!F.Devoirs) return 0;
  const TypeDevoir* d = F.Devoirs->TrouverArticle(ADevoir);
  if (!d) return 0;
  uint8_t r = d->Verrouille ? 1 : 0;
  if (F.DevoirsServices)
    for (uint32_t n : F.DevoirsServices->RelationsDuDevoir(ADevoir))
      if (EstRelationDevoirCloturee(n)) {
        r |= 2;
        // One closed relation sets the bit, and further ones would not change it.
        break;
      }
  return r;
}

uint32_t TRequetesServiceNotation::ChercherRelationProfMetaMatiereDuDevoir(uint32_t ADevoir,
                                                                           uint32_t& AService) {
  // The first service of the assessment stands for all of them, and it is handed back in AService
  // even when no relation is found for it. An assessment without a service gives 0 for both.
  AService = F.DevoirsServices ? F.DevoirsServices->PremierServiceDuDevoir(ADevoir) : 0;
  return AService == 0 ? 0 : ChercherRelationProfMetaMatiereDuService(AService);
}

// --- Services in periods.

uint32_t TRequetesServiceNotation::ServicePorteur(uint32_t AService) {
  // A group service inside a class is replaced by its parent, on which the period relations are
  // looked up. Every other service, and a part whose parent number is 0, stands for itself.
  if (F.Services && F.Services->EstServiceDeGroupeDansClasse(AService)) {
    const uint32_t LPere = F.Services->GetNumeroServicePere(AService);
    if (LPere != 0) return LPere;
  }
  return AService;
}

// Period 0 places no restriction and counts as active. For a real period the relation must exist
// and be marked active: here a missing relation means inactive.
bool TRequetesServiceNotation::EstServiceActifDansPeriode(uint32_t APeriode, uint32_t AService) {
  if (APeriode == 0) return true;
  if (!F.PeriodesServices) return false;
  const uint32_t n = F.PeriodesServices->ChercherRelation(APeriode, ServicePorteur(AService));
  const TypeRelationPeriodeNotationService* r = F.PeriodesServices->TrouverArticle(n);
  return r && r->PeriodeActive;
}

bool TRequetesServiceNotation::EstServiceActifSurBornes(uint32_t AService,
                                                        const TypeBornesPeriode& ABornes) {
  // The default differs from EstServiceActifDansPeriode: an unknown service, or bounds of kind 0
  // or 3, are not restricted by period and count as active.
  if (!F.Services || !F.Services->ArticleExiste(AService)) return true;
  if (ABornes.Genre == 0 || ABornes.Genre == 3) return true;
  if (!F.PeriodesServices) return false;
  const uint32_t s = ServicePorteur(AService);
  // For kind 1, one active standard period is enough. A service active in just the second of them
  // is active on these bounds, and a service with no relation to any of them is not.
  if (ABornes.Genre == 1) {
    if (!F.Periodes) return false;
    for (int32_t k = 0; k < KNombrePeriodesNotationStd; ++k) {
      const TypeRelationPeriodeNotationService* r = F.PeriodesServices->TrouverArticle(
          F.PeriodesServices->ChercherRelation(F.Periodes->GetNumeroStd(k), s));
      if (r && r->PeriodeActive) return true;
    }
    return false;
  }
  const TypeRelationPeriodeNotationService* r = F.PeriodesServices->TrouverArticle(
      F.PeriodesServices->ChercherRelation(ABornes.NumeroPeriodeNotation, s));
  // For a single period, a service without a relation is taken as active; an existing relation has
  // to be marked inactive to exclude it.
  return !r || r->PeriodeActive;
}

std::vector<uint32_t> TRequetesServiceNotation::ListerSousServicesActifs(
    uint32_t AService, const TypeBornesPeriode& ABornes) {
  std::vector<uint32_t> r;
  if (!F.Services || !F.Services->EstServiceMatiere(AService)) return r;
  TypeEnsembleCardinal LSous;
  F.Services->EnsembleServicesApparentes(AService, LSous);
  // Each sub-service is judged by its own relations, so the list may be empty although the service
  // itself is active.
  for (uint32_t s : LSous)
    if (EstServiceActifSurBornes(s, ABornes)) r.push_back(s);
  return r;
}

int32_t TRequetesServiceNotation::NombrePeriodesStdActivesDuService(uint32_t AService) {
  if (!F.PeriodesServices || !F.Periodes || !F.Services) return 0;
  uint32_t s = AService;
  // The relations of a group part in a class are read on its group service. The switch comes
  // before the loop so that listing the periods and testing their activity start from the same
  // service.
  if (F.Services->EstServiceDeGroupeDansClasse(s)) s = F.Services->GetNumeroServiceEnGroupe(s);
  int32_t r = 0;
  for (uint32_t p : F.PeriodesServices->ListerPeriodesDuService(s))
    if (F.Periodes->EstPeriodeStd(p) && EstServiceActifDansPeriode(p, s)) ++r;
  return r;
}

uint32_t TRequetesServiceNotation::ChercherRelationPeriodeDuServicePourBornes(
    const TypeBornesPeriode& ABornes, uint32_t AService) {
  // Number 0 means no relation. Bounds without a single named period cannot designate one, and
  // callers pass the 0 on to a table lookup that they test for null.
  if (!F.PeriodesServices || ABornes.Genre == 0 || ABornes.NumeroPeriodeNotation == 0) return 0;
  return F.PeriodesServices->ChercherRelationDuService(ABornes.NumeroPeriodeNotation, AService);
}

bool TRequetesServiceNotation::EstUniquementNotesSupA10PourBornes(const TypeBornesPeriode& ABornes,
                                                                  uint32_t AService) {
  const uint32_t n = ChercherRelationPeriodeDuServicePourBornes(ABornes, AService);
  const TypeRelationPeriodeNotationService* r =
      F.PeriodesServices ? F.PeriodesServices->TrouverArticle(n) : nullptr;
  return r && r->UniquementNotesSupA10;
}

bool TRequetesServiceNotation::SontServicesActifsDansPeriode(uint32_t APeriode, uint32_t AServiceA,
                                                             uint32_t AServiceB, bool AParDefaut,
                                                             bool& ATousDeuxActifs) {
  // The service is passed as it is to ChercherRelationDuService, without going through
  // ServicePorteur. A missing relation counts as inactive.
  const auto Actif = [&](uint32_t s) {
    if (!F.PeriodesServices) return false;
    const TypeRelationPeriodeNotationService* r = F.PeriodesServices->TrouverArticle(
        F.PeriodesServices->ChercherRelationDuService(APeriode, s));
    return r && r->PeriodeActive;
  };
  const bool LTousDeux = Actif(AServiceA) && Actif(AServiceB);
  // The flag is raised but not cleared here. The caller sets it to false first and can then call
  // this for several periods: if both services are active in the second of three, it stays true
  // after the third.
  if (LTousDeux) ATousDeuxActifs = true;
  // AParDefaut changes the returned value but not the flag: with AParDefaut true and one service
  // inactive, the result is true and ATousDeuxActifs is left as it was.
  return LTousDeux || AParDefaut;
}

bool TRequetesServiceNotation::EstClotureeSelon(uint32_t APeriode, uint32_t AService,
                                                bool AAppreciation) {
  if (!F.Services || !F.PeriodesClasses || !F.Services->ArticleExiste(AService)) return false;
  // A service that is not active in the period is not reported as closed, whatever the state of
  // its class. This test therefore comes before any reading of the class's closure.
  if (!EstServiceActifDansPeriode(APeriode, AService)) return false;
  const auto Cloturee = [&](uint32_t c) {
    return AAppreciation ? F.PeriodesClasses->EstAppCloturee(APeriode, c)
                         : F.PeriodesClasses->EstNoteCloturee(APeriode, c);
  };
  const uint32_t LClasse = F.Services->GetNumeroClasse(AService);
  if (LClasse != 0) return Cloturee(LClasse);
  // A service without a class takes its closure from the classes of its children, and one closed
  // class closes it. With children in class 4 (open) and class 7 (closed), the group service is
  // closed for both.
  for (uint32_t s : F.Services->ListerServicesFils(AService))
    if (Cloturee(F.Services->GetNumeroClasse(s))) return true;
  return false;
}

bool TRequetesServiceNotation::EstNoteClotureePourService(uint32_t APeriode, uint32_t AService) {
  return EstClotureeSelon(APeriode, AService, false);
}

bool TRequetesServiceNotation::EstAppClotureePourService(uint32_t APeriode, uint32_t AService) {
  return EstClotureeSelon(APeriode, AService, true);
}

std::vector<uint32_t> TRequetesServiceNotation::ListerRelationsNonClotureesDuService(
    uint32_t AService) {
  std::vector<uint32_t> r;
  if (!F.PeriodesServices || !F.Services) return r;
  const uint32_t LClasse = F.Services->GetNumeroClasse(AService);
  for (uint32_t n : F.PeriodesServices->ListerRelationsDuService(AService)) {
    const uint32_t p = F.PeriodesServices->Article(n).NumeroPeriodeNotation;
    // Closure is read from the class directly, so a relation whose period is inactive is still
    // listed while the class is open. Without a class on the service, or without the class periods
    // table, every relation is kept.
    if (LClasse == 0 || !F.PeriodesClasses || !F.PeriodesClasses->EstNoteCloturee(p, LClasse))
      r.push_back(n);
  }
  return r;
}

bool TRequetesServiceNotation::EstPeriodeHorsNiveauDeLaClasse(uint32_t APeriode, uint32_t AClasse) {
  // Standard periods apply to every level and are ruled out first. For another period, the lack of
  // a relation with the class's level is what puts it outside; missing tables give false.
  if (!F.Periodes || F.Periodes->EstPeriodeStd(APeriode) || !F.Classes || !F.PeriodesNiveaux)
    return false;
  return F.PeriodesNiveaux->ChercherRelation(APeriode, F.Classes->GetNumeroNiveau(AClasse)) == 0;
}

// --- Periods and dates.

TypePeriodeDeNotation TRequetesServiceNotation::GetPeriodeDeNotationALaDate(
    TypeGenreNotation AGenre, TDateTime ADate) {
  TypePeriodeDeNotation r;
  // The first day of the year is accepted but the last date is not. Outside this range, or without
  // year settings, the default value is returned with no genre set by this method.
  if (!F.Annee || ADate < F.Annee->GetPremiereDate() || ADate >= F.Annee->GetDerniereDate())
    return r;
  r.GenreNotation = AGenre;
  // Ends of the periods by index: 0 and 1 close the first two trimesters, 3 closes the first
  // semester. An end date belongs to the period it closes: with B(0) = 100, date 100 is in
  // Trimestre1 and 101 in Trimestre2. The last period needs no bound, since the year's end was
  // checked above.
  const auto B = [&](int32_t k) { return double(F.Annee->GetDateFinPeriodeNotation(k)); };
  if (AGenre == TypeGenreNotation::Trimestrielle)
    r.NotationTrimestrielle = ADate <= B(0)   ? TypeNotationTrimestrielle::Trimestre1
                              : ADate <= B(1) ? TypeNotationTrimestrielle::Trimestre2
                                              : TypeNotationTrimestrielle::Trimestre3;
  else if (AGenre == TypeGenreNotation::Semestrielle)
    r.NotationSemestrielle =
        ADate <= B(3) ? TypeNotationSemestrielle::Semestre1 : TypeNotationSemestrielle::Semestre2;
  return r;
}

uint32_t TRequetesServiceNotation::PremierePeriodeDInfos(const TypePeriodeDeNotation& AInfos) {
  if (!F.Periodes) return 0;
  // Ranks start at 1, so NbArticles itself is included. The whole description must be equal, and
  // among several matching periods the one of lowest rank is returned.
  for (int32_t k = 1; k <= F.Periodes->NbArticles(); ++k) {
    const uint32_t n = F.Periodes->NumeroDeRang(k);
    if (F.Periodes->Article(n).InfosPeriodeNotation == AInfos) return n;
  }
  return 0;
}

// Replaces APeriode by its counterpart in the wanted genre. APeriode is written just before a true
// return, so after false the caller still has its original period.
bool TRequetesServiceNotation::ConvertirPeriodeSelonGenre(uint32_t& APeriode,
                                                          TypeGenreNotation AGenre,
                                                          TDateTime ADate) {
  if (!F.Periodes || APeriode == 0) return false;
  const TypePeriodeNotation* p = F.Periodes->TrouverArticle(APeriode);
  if (!p) return false;
  // A positive date takes priority over the mapping between periods: the result is the period
  // containing that date, even if APeriode is a different part of the year. When no period is
  // found for it, the mapping below takes over.
  if (ADate > 0) {
    const uint32_t n = PremierePeriodeDInfos(GetPeriodeDeNotationALaDate(AGenre, ADate));
    if (n != 0) {
      APeriode = n;
      return true;
    }
  }
  TypePeriodeDeNotation LInfos;
  const TypePeriodeDeNotation& LDe = p->InfosPeriodeNotation;
  if (LDe.GenreNotation == TypeGenreNotation::Trimestrielle) {
    if (AGenre == TypeGenreNotation::Semestrielle) {
      LInfos.GenreNotation = AGenre;
      // Three trimesters fold into two semesters: Trimestre3 becomes Semestre2, while Trimestre1
      // and Trimestre2 both become Semestre1.
      LInfos.NotationSemestrielle =
          LDe.NotationTrimestrielle == TypeNotationTrimestrielle::Trimestre3
              ? TypeNotationSemestrielle::Semestre2
              : TypeNotationSemestrielle::Semestre1;
    } else {
      LInfos.GenreNotation = TypeGenreNotation::Trimestrielle;
    }
  } else if (LDe.GenreNotation == TypeGenreNotation::Semestrielle) {
    LInfos.GenreNotation = TypeGenreNotation::Trimestrielle;
    // Semestre2 is mapped to the last trimester, which matches the opposite conversion: Trimestre3
    // gives Semestre2 and comes back as Trimestre3. In other cases the trimester keeps its default
    // value.
    if (AGenre == TypeGenreNotation::Trimestrielle &&
        LDe.NotationSemestrielle == TypeNotationSemestrielle::Semestre2)
      LInfos.NotationTrimestrielle = TypeNotationTrimestrielle::Trimestre3;
  } else {
    // A period that is neither a trimester nor a semester has no counterpart, so the conversion
    // fails.
    return false;
  }
  const uint32_t n = PremierePeriodeDInfos(LInfos);
  if (n == 0) return false;
  APeriode = n;
  return true;
}

// Picks the period to work in for a class, in order: the one containing the date if open, the next
// open standard one, the one containing the date even if closed, then the first standard period of
// the class's genre. An unknown class gives 0.
uint32_t TRequetesServiceNotation::GetPeriodeDeNotationDeLaClasse(uint32_t AClasse,
                                                                  TDateTime ADate) {
  if (!F.Periodes || !F.Classes || !F.Classes->ArticleExiste(AClasse)) return 0;
  const TypeGenreNotation LGenre = F.Classes->GetGenreNotation(AClasse);
  const auto Ouverte = [&](uint32_t p) {
    // Without the class periods table nothing is known to be closed, so every period counts as
    // open.
    return !F.PeriodesClasses || !F.PeriodesClasses->EstNoteCloturee(p, AClasse);
  };
  uint32_t LALaDate = 0;
  if (ADate > 0) {
    LALaDate = PremierePeriodeDInfos(GetPeriodeDeNotationALaDate(LGenre, ADate));
    if (LALaDate != 0 && Ouverte(LALaDate)) return LALaDate;
  }
  TypeEnsembleCardinal LStd;
  F.Periodes->EnsemblePeriodesStdDuGenre(LGenre, LStd);
  uint32_t LMeilleure = 0;
  double LFin = 0;
  for (uint32_t p : LStd) {
    const TypePeriodeNotation& r = F.Periodes->Article(p);
    // Periods that began before the date are passed over; with ADate at 0 or below the date rules
    // out no period of the year, and the choice falls on the earliest open one.
    if (!Ouverte(p) || r.DateDebut < ADate) continue;
    // The earliest end wins, since the set is ordered by number and not by date. If Trimestre1
    // contains the date but is closed, and the other two are open, Trimestre2 is chosen. LFin has
    // a meaning just once LMeilleure is set, hence the test on 0.
    if (LMeilleure == 0 || r.DateFin < LFin) {
      LMeilleure = p;
      LFin = r.DateFin;
    }
  }
  if (LMeilleure != 0) return LMeilleure;
  // Nothing open remains, so the period of the date is returned although it is closed; callers
  // must not take the result as proof that it can be edited.
  if (LALaDate != 0) return LALaDate;
  return F.Periodes->GetPremierePeriodeStdDuGenre(LGenre);
}

// --- Levels and subjects.

uint32_t TRequetesServiceNotation::GetNumeroNiveauDuService(uint32_t AService) {
  if (!F.Services || !F.Classes) return 0;
  const TypeService* s = F.Services->TrouverArticle(AService);
  if (!s) return 0;
  // A class gives its own level. Without a class, the level comes from the pupils of the group
  // over the year. 0 stands for a level that could not be found.
  if (s->NumeroClasse != 0) return F.Classes->GetNumeroNiveau(s->NumeroClasse);
  if (!F.RequetesGroupe) return 0;
  return F.RequetesGroupe->NiveauDesElevesDuGroupe(s->NumeroGroupe, PremiereDate(), DerniereDate());
}

TypeEnsembleCardinal TRequetesServiceNotation::EnsembleNiveauxDuService(uint32_t AService) {
  // Unlike GetNumeroNiveauDuService, a service without a class may give several levels here, so a
  // membership test on this set recognises a group that mixes levels.
  TypeEnsembleCardinal r;
  if (!F.Services || !F.Classes) return r;
  const TypeService* s = F.Services->TrouverArticle(AService);
  if (!s) return r;
  if (s->NumeroClasse != 0) {
    r.Add(F.Classes->GetNumeroNiveau(s->NumeroClasse));
  } else if (F.RequetesGroupe) {
    TypeTableauNumeros LNiveaux;
    F.RequetesGroupe->NiveauxDuGroupe(s->NumeroGroupe, LNiveaux);
    r.AddNotSorted(LNiveaux);
  }
  return r;
}

bool TRequetesServiceNotation::EstServiceDe3eme(uint32_t AService) {
  if (!F.Niveaux) return false;
  const uint32_t L3eme = F.Niveaux->GetNumeroStd(OCN_Pre_3EME);
  // The test on 0 comes first, because 0 could be present in the set for a class without a level
  // and would then match a missing 3eme.
  return L3eme != 0 && EnsembleNiveauxDuService(AService).Contains(L3eme);
}

TypeEnsembleCardinal TRequetesServiceNotation::EnsembleNiveauxDeLaMatiere(uint32_t AMatiere) {
  TypeEnsembleCardinal r;
  if (!F.Services) return r;
  // Each service contributes the single level of GetNumeroNiveauDuService; a 0 is dropped so that
  // the set holds real levels.
  for (uint32_t s : F.Services->ListerServicesParMatiere(AMatiere, GS_Matiere))
    if (const uint32_t n = GetNumeroNiveauDuService(s); n != 0) r.Add(n);
  return r;
}

TypeEnsembleCardinal TRequetesServiceNotation::EnsembleNiveauxDeLaMetaMatiere(
    uint32_t AMetaMatiere) {
  TypeEnsembleCardinal r;
  if (!F.Matieres) return r;
  for (uint32_t m : F.Matieres->ListerMatieresDeMetaMatiere(AMetaMatiere))
    r.Add(EnsembleNiveauxDeLaMatiere(m));
  return r;
}

std::vector<uint32_t> TRequetesServiceNotation::ListerServicesDeMetaMatiereDuNiveau(
    uint32_t ANiveau, uint32_t AMetaMatiere) {
  std::vector<uint32_t> r;
  if (!F.Matieres || !F.Services) return r;
  for (uint32_t m : F.Matieres->ListerMatieresDeMetaMatiere(AMetaMatiere))
    for (uint32_t s : F.Services->ListerServicesParMatiere(m, GS_Matiere))
      if (GetNumeroNiveauDuService(s) == ANiveau) r.push_back(s);
  return r;
}

uint32_t TRequetesServiceNotation::ChercherRelationNiveauMetaMatiereDuService(uint32_t AService) {
  if (!F.Services || !F.NiveauxMetaMatieres || !F.Services->ArticleExiste(AService)) return 0;
  // The relation is keyed by the service's GetNumeroMetaMatiere and its single level, so moving
  // the class to another level changes which row applies.
  return F.NiveauxMetaMatieres->ChercherRelation(F.Services->GetNumeroMetaMatiere(AService),
                                                 GetNumeroNiveauDuService(AService));
}

uint32_t TRequetesServiceNotation::ChercherRelationProfMetaMatiereDuService(uint32_t AService) {
  if (!F.Services || !F.ProfesseursMetaMatieres || !F.Services->ArticleExiste(AService)) return 0;
  return F.ProfesseursMetaMatieres->ChercherRelation(F.Services->GetNumeroMetaMatiere(AService),
                                                     GetNumeroNiveauDuService(AService),
                                                     F.Services->GetNumeroProfesseur(AService));
}

bool TRequetesServiceNotation::ProfesseurEnseigneDansNiveau(uint32_t AProfesseur,
                                                            TypeGenreService AGenre,
                                                            uint32_t AMatiere, uint32_t ANiveau) {
  if (!F.Services || AProfesseur == 0) return false;
  for (uint32_t s : F.Services->ListerServicesDuProfesseur(AProfesseur)) {
    const TypeService& r = F.Services->Article(s);
    // NumeroMatiere holds a subject or a sub-subject number depending on GenreService. AGenre must
    // therefore be compared with it, or subject 7 would be confused with sub-subject 7.
    if (r.GenreService == AGenre && r.NumeroMatiere == AMatiere &&
        EnsembleNiveauxDuService(s).Contains(ANiveau))
      return true;
  }
  return false;
}

bool TRequetesServiceNotation::ProfesseurEnseigneMatiereDansNiveau(uint32_t AProfesseur,
                                                                   uint32_t AMatiere,
                                                                   uint32_t ANiveau) {
  // The same number is tried as a subject, then as a sub-subject; one match is enough.
  return ProfesseurEnseigneDansNiveau(AProfesseur, GS_Matiere, AMatiere, ANiveau) ||
         ProfesseurEnseigneDansNiveau(AProfesseur, GS_SousMatiere, AMatiere, ANiveau);
}

bool TRequetesServiceNotation::ProfesseurEnseigneMetaMatiereDansNiveau(uint32_t AProfesseur,
                                                                       uint32_t AMetaMatiere,
                                                                       uint32_t ANiveau) {
  if (!F.Matieres) return false;
  // Goes down from AMetaMatiere to its subjects, and from each subject to its sub-subjects when
  // that table is supplied, so a teacher who has just a sub-subject also counts.
  for (uint32_t m : F.Matieres->ListerMatieresDeMetaMatiere(AMetaMatiere)) {
    if (ProfesseurEnseigneDansNiveau(AProfesseur, GS_Matiere, m, ANiveau)) return true;
    if (F.SousMatieres)
      for (uint32_t sm : F.SousMatieres->ListerSousMatieres(m))
        if (ProfesseurEnseigneDansNiveau(AProfesseur, GS_SousMatiere, sm, ANiveau)) return true;
  }
  return false;
}

// Searches the classes of the group for a subject service in AMatiere whose teachers all belong to
// AProfesseurs. With teachers 8 and 9 given, a service taught by 8 matches, and one taught by 8
// and 11 does not.
bool TRequetesServiceNotation::ExisteServiceDeClasseDuGroupePourProfesseurs(
    uint32_t AGroupe, uint32_t AMatiere, std::span<const uint32_t> AProfesseurs) {
  if (!F.Services || !F.RequetesGroupe) return false;
  TypeEnsembleCardinal LDonnes;
  LDonnes.AddNotSorted(AProfesseurs);
  TypeTableauNumeros LClasses;
  F.RequetesGroupe->ClassesDuGroupe(AGroupe, LClasses);
  for (uint32_t c : LClasses)
    for (uint32_t s : F.Services->ListerServicesDeClasse(c, false)) {
      const TypeService& r = F.Services->Article(s);
      if (r.GenreService != GS_Matiere || r.NumeroMatiere != AMatiere) continue;
      TypeEnsembleCardinal LProfesseurs;
      F.Services->EnsembleProfesseursDuService(s, LProfesseurs);
      // Starts at true, so a service with no teachers at all also satisfies the condition.
      bool LTous = true;
      for (uint32_t t : LProfesseurs) LTous = LTous && LDonnes.Contains(t);
      if (LTous) return true;
    }
  return false;
}

bool TRequetesServiceNotation::EstServiceDHistoireDesArts(uint32_t AService) {
  if (!F.Services || !F.MetaMatieres) return false;
  const uint32_t m = F.Services->GetNumeroMetaMatiere(AService);
  // A service whose GetNumeroMetaMatiere is 0 is excluded before the lookup and is not history of
  // arts.
  return m != 0 && F.MetaMatieres->EstHistoireDesArts(m);
}

bool TRequetesServiceNotation::EstServiceDEPS(uint32_t AService) {
  if (!F.Services || !F.MetaMatieres) return false;
  return F.MetaMatieres->EstEPS(F.Services->GetNumeroMetaMatiere(AService));
}

void TRequetesServiceNotation::AnalyserProfesseursDesSousServices(
    uint32_t AService, bool& AResponsableAbsent, TypeEnsembleCardinal& AProfesseurs,
    bool& APlusieursProfesseurs) {
  // All three outputs are reset before the first exit, so an unknown service leaves both flags
  // false and the set empty, whatever the caller passed in.
  AResponsableAbsent = APlusieursProfesseurs = false;
  AProfesseurs = {};
  if (!F.Services || !F.Services->ArticleExiste(AService)) return;
  TypeEnsembleCardinal LSous;
  F.Services->EnsembleServicesApparentes(AService, LSous);
  // The set keeps each teacher once: sub-services taught by 8, 8 and 9 give a count of 2, so
  // APlusieursProfesseurs depends on distinct teachers and not on the number of sub-services.
  for (uint32_t s : LSous) AProfesseurs.Add(F.Services->GetNumeroProfesseur(s));
  APlusieursProfesseurs = AProfesseurs.Count() > 1;
  // The service's own teacher is missing from those of the sub-services. The count is tested first
  // so that a service without sub-services is not flagged.
  AResponsableAbsent =
      AProfesseurs.Count() > 0 && !AProfesseurs.Contains(F.Services->GetNumeroProfesseur(AService));
}

// --- Display.

UString TRequetesVisuServiceNotation::GetLibelleMatiere(uint32_t AService) {
  if (!FServices) return {};
  const TypeService* s = FServices->TrouverArticle(AService);
  if (!s) return {};
  // The kind of service decides which table NumeroMatiere points into. An unknown service, row or
  // table gives an empty text.
  if (s->GenreService == GS_Matiere) {
    const TypeMatiere* m = FMatieres ? FMatieres->TrouverArticle(s->NumeroMatiere) : nullptr;
    return m ? UString(Rogner(m->Libelle)) : UString();
  }
  const TypeSousMatiere* m =
      FSousMatieres ? FSousMatieres->TrouverArticle(s->NumeroMatiere) : nullptr;
  return m ? UString(Rogner(m->Libelle)) : UString();
}

UString TRequetesVisuServiceNotation::GetLibelleService(uint32_t AService) {
  if (!FServices) return {};
  const TypeService* s = FServices->TrouverArticle(AService);
  if (!s) return {};
  // Assembled in the order subject, kind, class, group, for example "Anglais (Matière) > 3A >
  // 3ANG1" for a group part in a class. The class and group appear when the service has them and
  // their table is supplied.
  UString r = GetLibelleMatiere(AService) +
              (s->GenreService == GS_Matiere ? u" (Matière)" : u" (Sous-Matière)");
  if (s->NumeroClasse != 0 && FClasses) {
    UString LNom;
    FClasses->GetNomClasse(s->NumeroClasse, LNom);
    r += u" > " + LNom;
  }
  if (s->NumeroGroupe != 0 && FGroupes) {
    UString LNom;
    FGroupes->NomGroupe(s->NumeroGroupe, false, LNom);
    r += u" > " + LNom;
  }
  // With an empty subject label the text begins with the space of the kind suffix, which is why
  // Rogner is applied to the finished text as well as to the label.
  return UString(Rogner(r));
}

}  // namespace tessaron
