/*
 * Puts pupils back into their groups for the recorded dates, cancelling or deleting courses that
 * stand in the way. The groups are first gathered through AjouterGroupeEleve; Convertir then locks
 * the substitutes, repairs frequencies, constraints and overlaps, and assigns each pupil group by
 * group. When an assignment fails, FairePlace simulates the pupil's presence in a transaction it
 * rolls back, uses ChercherGenants to collect the conflicting courses, and frees those weeks
 * before a second try. Failures pile up in nested errors under one final title, and FNbErreurs
 * limits how many are written out.
 */
#include "school/base/ConvertisseurRelationGroupeEleve.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "database/ServiceBaseXi.h"
#include "database/TransactionBaseXi.h"
#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/life/ServiceSco_AffectationEleveGroupe.h"
#include "school/interfaces/settings/ServiceSco_ParametresConfiguration.h"
#include "school/interfaces/structure/ServiceSco_GestionFrequences.h"
#include "school/interfaces/structure/ServiceSco_Groupe.h"
#include "school/interfaces/structure/ServiceSco_PartieDeClasse.h"
#include "school/interfaces/structure/ServiceSco_Partition.h"
#include "school/interfaces/structure/ServiceSco_RelationPartiesDeClasse.h"
#include "school/interfaces/timetable/ServiceSco_ContrainteMatiereClasse.h"
#include "school/interfaces/timetable/ServiceSco_CoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresConfiguration.h"
#include "school/model/structure/TableSco_Partition.h"
#include "school/model/timetable/TableSco_ContrainteMatiereClasse.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/core/RequetesDomaines.h"
#include "school/queries/life/RequetesEleve.h"
#include "school/queries/structure/RequetesGroupe.h"
#include "school/queries/timetable/RequetesSubstituts.h"
#include "school/queries/timetable/RequetesVisuRessource.h"

namespace tessaron {

namespace {

const char16_t* const KTitreSuperpositionRES = u"**** SUPERPOSITION DE COURS";
const char16_t* const KTitreGroupesRES = u"**** PB AJOUT ELEVES AUX GROUPES";
const char16_t* const KTitreEleveRES = u"*** Pb d'ajout de l'élève %d de nom %s aux groupes";
const char16_t* const KTitreGroupeRES = u"** Pour le groupe %d de nom %s";
const char16_t* const KTitreSuperpositionEleveRES = u"* Superposition de cours de l'élève";
const char16_t* const KTitreAnnulationRES = u"- Annulation de cours d'enseignement normal.";
const char16_t* const KTitreSuppressionRES = u"- Suppression de cours de substitution.";
// The first form carries the count alone; the second is used once the count exceeds KNbErreursMax
// and gives the limit followed by the real total.
const char16_t* const KTitreFinalRES =
    u"******\r\nErreurs TCONVERTISSEURRELATIONGROUPEELEVEQRVAVANT22 (%d) ";
const char16_t* const KTitreFinalExtraitRES =
    u"******\r\nExtrait des erreurs TCONVERTISSEURRELATIONGROUPEELEVEQRVAVANT22 (%d / %d) ";
const char16_t* const KFrequencesDeposeesRES =
    u"La correction des domaines fréquences a déposé des cours";
const char16_t* const KElveNonPresentRES =
    u"Elève non présent dans l'établissement pour ses dates de groupe, ou dates de groupe "
    u"incohérentes";
const char16_t* const KTotalementIncompatibleRES =
    u"L'KIV de l'élève est totalement incompatible avec celui du groupe (à voir car on aurait du "
    u"annuler ou supprimer les cours)";
const char16_t* const KPartiellementIncompatibleRES =
    u"L'KIV de l'élève est partiellement incompatible avec celui du groupe (à voir car on aurait "
    u"du annuler ou supprimer les cours)";
const char16_t* const KPasDeClasseAutresDatesRES =
    u"Elève n'a pas de classe sur une partie des autres dates";
const char16_t* const KAucuneClasseAutresDatesRES = u"Elève n'a aucune classe sur les autres dates";
const char16_t* const KPasDeClasseDatesGroupeRES =
    u"Elève n'a pas de classe sur une partie des dates du groupe";
const char16_t* const KAucuneClasseDatesGroupeRES =
    u"Elève n'a aucune classe sur les dates du groupe";
// These three names are given only to records created inside FairePlace's transaction, which ends
// in a rollback.
const char16_t* const KPartitionBidonRES = u"_PartitionBidonPourTestSuperposition";
const char16_t* const KPartieBidonRES = u"_PartieBidonPourTestSuperposition";
const char16_t* const KPartitionMalveroRES = u"Malvero";

// The base's service of I, or nil (no list, or no proxy of I).
template <class I>
IPtr<I> ServiceOuRienRES(const TBaseXiSco* ABase) {
  // Callers test the result and skip their step when it is nil, so a base without the service is
  // still converted as far as possible.
  try {
    return Service<I>(ABase);
  } catch (const Exception&) {
    return nullptr;
  }
}

// For steps whose failure must not stop the rest. It catches everything, and whatever the call did
// before failing is not undone here.
template <class F>
void IgnorerRES(F&& AAppel) {
  try {
    AAppel();
  } catch (...) {
  }
}

// Drops the time of day: 45000.75 becomes 45000. Assignments and the search for room thus work on
// the same whole days.
TDateTime JourEntierRES(TDateTime ADate) {
  return std::trunc(ADate.Valeur);
}

TypeDomaine Semaines52RES() {
  TypeDomaine d;
  d.AjouterIntervalle(1, 52);
  return d;
}

// Indexing creates the entry on first use, then weeks accumulate: course 7 reported for week 3 and
// later for week 5 ends up as one entry holding both weeks.
void AjouterSemaineRES(TDicoDomainesCours& ADico, uint32_t ACours, int32_t ASemaine) {
  ADico[ACours].AjouterSemaine(ASemaine);
}

// Takes the substitutes' lock and clears the locked weeks; gives both back
// when it goes, whatever happened in between (failures then swallowed).
class TGardeVerrousConversionRES {
 public:
  // A constructor that throws never gets its destructor run, so the catch block releases by itself
  // whatever was already taken before passing the exception on.
  explicit TGardeVerrousConversionRES(TBaseXiSco* ABase) {
    FSubstitut = ServiceOuRienRES<IServiceSubstitut>(ABase);
    FConfiguration = ServiceOuRienRES<IServiceParametresConfiguration>(ABase);
    try {
      if (FSubstitut) {
        FSubstitut->VerrouillerMajAnnulationsPourFairePlace();
        // Set only after the lock call has returned, so a lock that was refused is never released.
        FVerrouille = true;
      }
      // The locked weeks are read before they are cleared; otherwise there would be nothing to
      // give back.
      FDomaineVerrou = ABase->ParametresConfiguration()->GetDomaineVerrouSemaines();
      if (FConfiguration) {
        // Set before the call, so that the saved weeks are written back even if the clearing fails
        // halfway.
        FDomaineAVRestaurer = true;
        FConfiguration->ModifierDomaineVerrouillageSemaines(TypeDomaine());
      }
    } catch (...) {
      Liberer();
      throw;
    }
  }
  ~TGardeVerrousConversionRES() { Liberer(); }
  // A copy would carry the same flags and release the lock a second time.
  TGardeVerrousConversionRES(const TGardeVerrousConversionRES&) = delete;
  TGardeVerrousConversionRES& operator=(const TGardeVerrousConversionRES&) = delete;

 private:
  // The flags are reset as it goes, so a second call does nothing. The two releases are protected
  // separately: a failure to unlock does not prevent the weeks from being restored.
  void Liberer() {
    if (FVerrouille) IgnorerRES([&] { FSubstitut->DeverrouillerMajAnnulationsPourFairePlace(); });
    FVerrouille = false;
    if (FDomaineAVRestaurer)
      IgnorerRES([&] { FConfiguration->ModifierDomaineVerrouillageSemaines(FDomaineVerrou); });
    FDomaineAVRestaurer = false;
  }

  IPtr<IServiceSubstitut> FSubstitut;
  IPtr<IServiceParametresConfiguration> FConfiguration;
  // Meaningful only while FDomaineAVRestaurer is true.
  TypeDomaine FDomaineVerrou;
  bool FVerrouille = false;
  bool FDomaineAVRestaurer = false;
};

}  // namespace

// --- TListeEleveGroupeDates.

void TListeEleveGroupeDates::AjouterUnGroupeAUnEleve(uint32_t ANumeroEleve, uint32_t ANumeroGroupe,
                                                     const TypeIntervalDateTime& AInterval) {
  // Intervals are appended as they come, neither merged nor checked; the cut to valid dates
  // happens in DatesDeLEleveDansLeGroupe.
  FListeEleves[ANumeroEleve][ANumeroGroupe].push_back(AInterval);
}

std::vector<uint32_t> TListeEleveGroupeDates::NumerosEleves() const {
  std::vector<uint32_t> r;
  for (const auto& [e, g] : FListeEleves) r.push_back(e);
  return r;
}

std::vector<uint32_t> TListeEleveGroupeDates::NumerosGroupesDEleve(uint32_t ANumeroEleve) const {
  std::vector<uint32_t> r;
  auto i = FListeEleves.find(ANumeroEleve);
  if (i != FListeEleves.end())
    for (const auto& [g, l] : i->second) r.push_back(g);
  return r;
}

std::vector<uint32_t> TListeEleveGroupeDates::NumerosGroupes() const {
  // A group shared by thirty pupils must come out once, since Convertir updates the marking kind
  // once per number returned.
  std::set<uint32_t> s;
  for (const auto& [e, g] : FListeEleves)
    for (const auto& [n, l] : g) s.insert(n);
  return {s.begin(), s.end()};
}

// Returns the recorded intervals cut to the part of the school year during which the pupil is in
// the school. The result is empty for an unknown pupil or group, a nil base, or dates entirely
// outside that period.
TIntervalDatetimeDynArray TListeEleveGroupeDates::DatesDeLEleveDansLeGroupe(
    const TBaseXiSco* ABase, uint32_t ANumeroEleve, uint32_t ANumeroGroupe) const {
  auto i = FListeEleves.find(ANumeroEleve);
  if (i == FListeEleves.end() || !ABase) return {};
  auto j = i->second.find(ANumeroGroupe);
  if (j == i->second.end()) return {};
  const TDateTime LPremiere = ABase->ParametresAnnee()->GetPremiereDate();
  const TDateTime LDerniere = ABase->ParametresAnnee()->GetDerniereDate();
  const TypeEleve* e = ABase->XiEleve()->TrouverArticle(ANumeroEleve);
  // A pupil missing from the table gets 0 for both dates, which leaves the school year as the only
  // limit.
  const double LEntree = e ? e->DateEntreeEtablissement.Valeur : 0;
  const double LSortie = e ? e->DateSortieEtablissement.Valeur : 0;
  const double LDebut = std::max(LPremiere.Valeur, LEntree);
  // An exit of 0 means none. With a last date of 45000, an exit at 45000.5 is kept because it
  // falls within that day, while an exit at 45001 or later gives way to 45000.
  const double LFin = LSortie > 0 && LSortie < LDerniere.Valeur + 1 ? LSortie : LDerniere.Valeur;
  return IntersectionIntervalles(j->second, {CreerIntervalDateTime(LDebut, LFin)});
}

// --- The converter.

void TConvertisseurRelationGroupeEleveQRVAvant22::AjouterGroupeEleve(uint32_t ANumeroEleve,
                                                                     uint32_t ANumeroGroupe,
                                                                     TDateTime ADebut,
                                                                     TDateTime AFin) {
  FListe.AjouterUnGroupeAUnEleve(ANumeroEleve, ANumeroGroupe, CreerIntervalDateTime(ADebut, AFin));
}

void TConvertisseurRelationGroupeEleveQRVAvant22::Signaler(IPtr<IErreur>& AErreur,
                                                           const UString& ATitre,
                                                           const UString& AMessage) {
  // Beyond the limit the message is dropped but still counted, so the final title can tell how
  // many failures there really were.
  if (FNbErreurs < KNbErreursMax)
    CumulerDansErreur(IPtr<IErreur>(Nouveau<TErreur>(AMessage)), AErreur, ATitre);
  ++FNbErreurs;
}

// Handles the overlaps that exist before any pupil is assigned. The search fills its dictionaries
// completely before the first cancellation, so the changes made here cannot affect what it finds.
// Courses of the first three dictionaries are cancelled on their weeks; the substitutes may be
// deleted instead.
void TConvertisseurRelationGroupeEleveQRVAvant22::CorrigerSuperpositions(
    IPtr<IErreur>& AErreurMere) {
  IPtr<IOutilsConvertisseurGroupesEleves> o =
      ServiceOuRienRES<IOutilsConvertisseurGroupesEleves>(FBase);
  if (!o) return;
  TDicoDomainesCours LAnnuel, LSurHistoriques, LAnnulables, LSubstituts;
  std::vector<uint32_t> LPeres;
  o->TrouverSuperpositionCours(KNbErreursMax, true, FNbErreurs, AErreurMere, LAnnuel,
                               LSurHistoriques, LAnnulables, LSubstituts, LPeres);
  IPtr<IServiceSubstitut> s = ServiceOuRienRES<IServiceSubstitut>(FBase);
  if (!s) return;
  for (const TDicoDomainesCours* d : {&LAnnuel, &LSurHistoriques, &LAnnulables})
    for (const auto& [c, dom] : *d) s->AnnulerCours(c, dom, cacMalveroSuperposition, 0, {});
  for (const auto& [c, dom] : LSubstituts) {
    const uint32_t LCours[] = {c};
    s->AnnulerOuSupprimer(LCours, dom, cacMalveroSuperposition, 0, OOT_AnnulerSiErreur);
  }
}

void TConvertisseurRelationGroupeEleveQRVAvant22::Convertir(IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  // Declared outside the block because they are put under the final title after the guard has
  // released its locks.
  IPtr<IErreur> LErreurMere, LErreurGroupes;
  {
    // B1, B2 now; B9, B10 when it goes, also on an exception.
    TGardeVerrousConversionRES LGarde(FBase);
    // B3: the frequency domains over the complete non-working weeks.
    if (auto f = ServiceOuRienRES<IServiceGestionFrequences>(FBase)) {
      bool LDeposes = false;
      f->MajDomainesFrequencesApresModifSemainesFeriees(
          TypeDomaine(), FBase->RequetesDomaines()->DomaineSemainesChomees(), false, true,
          LDeposes);
      if (LDeposes)
        CumulerDansErreur(IPtr<IErreur>(Nouveau<TErreur>(KFrequencesDeposeesRES)), LErreurMere,
                          KTitreSuperpositionRES);
    }
    // B4: the subject-per-class constraints missing a subject.
    if (auto c = ServiceOuRienRES<IServiceContrainteMatiereClasse>(FBase)) {
      TXiContrainteMatiereClasse* t = FBase->XiContrainteMatiereClasse();
      // One missing subject out of the two is enough. The numbers are gathered first and deleted
      // together afterwards, since deleting during a walk by rank would shift the ranks still to
      // be read.
      std::set<uint32_t> LContraintes;
      for (int32_t i = 1; i <= t->NbArticles(); ++i) {
        const uint32_t n = t->NumeroDeRang(i);
        const TypeContrainteMatiereClasse* r = t->TrouverArticle(n);
        if (r && (r->NumeroMatiere1 == 0 || r->NumeroMatiere2 == 0)) LContraintes.insert(n);
      }
      if (!LContraintes.empty()) {
        const std::vector<uint32_t> v(LContraintes.begin(), LContraintes.end());
        c->SupprimerTableau(v, true, OOT_ContinuerSiErreur);
      }
    }
    // B5, B6.
    CorrigerSuperpositions(LErreurMere);
    // Runs after the overlap corrections, so it also sees the cancellations these have just made.
    if (auto o = ServiceOuRienRES<IOutilsConvertisseurGroupesEleves>(FBase))
      o->VerifierAnnulationsSousFerie(LErreurMere);
    // B7: every pupil into his groups.
    auto o = ServiceOuRienRES<IOutilsConvertisseurGroupesEleves>(FBase);
    // Pupils come after the overlap corrections, so their assignments meet a timetable already
    // freed of those conflicts.
    for (uint32_t e : FListe.NumerosEleves()) {
      // Errors nest on three levels: the group's messages go under the pupil's title, and the
      // pupil's under the heading for groups. The pupil's name is looked up only when a group has
      // failed.
      IPtr<IErreur> LErreurEleve;
      for (uint32_t g : FListe.NumerosGroupesDEleve(e)) {
        IPtr<IErreur> LErreurGroupe;
        AjouterEleveAuGroupe(e, g, LErreurGroupe);
        if (LErreurGroupe)
          CumulerDansErreur(LErreurGroupe, LErreurEleve,
                            Format(KTitreEleveRES, {e, o ? o->NomEleve(e, 3) : UString()}));
      }
      CumulerDansErreur(LErreurEleve, LErreurGroupes, KTitreGroupesRES);
    }
    // B8.
    if (auto s = ServiceOuRienRES<IServiceGroupe>(FBase))
      for (uint32_t g : FListe.NumerosGroupes()) IgnorerRES([&] { s->ActualiserGenreNotation(g); });
  }
  // B11.
  const UString LTitre = FNbErreurs <= KNbErreursMax
                             ? Format(KTitreFinalRES, {FNbErreurs})
                             : Format(KTitreFinalExtraitRES, {KNbErreursMax, FNbErreurs});
  // Both reports share one title, whose count covers the messages of the whole conversion and not
  // those of either report alone.
  CumulerDansErreur(LErreurMere, AErreur, LTitre);
  CumulerDansErreur(LErreurGroupes, AErreur, LTitre);
}

// Tries each interval directly, makes room for those that failed and tries them again, then reads
// the actual membership and compares it with the wanted one. The verdict rests on that comparison,
// so an assignment that succeeded only in part is reported too.
void TConvertisseurRelationGroupeEleveQRVAvant22::AjouterEleveAuGroupe(uint32_t ANumeroEleve,
                                                                       uint32_t ANumeroGroupe,
                                                                       IPtr<IErreur>& AErreur) {
  UString LNomGroupe;
  IgnorerRES(
      [&] { FBase->RequetesVisuRessource()->GetNomGroupe(ANumeroGroupe, false, LNomGroupe); });
  const UString LTitre = Format(KTitreGroupeRES, {ANumeroGroupe, LNomGroupe});
  const TIntervalDatetimeDynArray L =
      FListe.DatesDeLEleveDansLeGroupe(FBase, ANumeroEleve, ANumeroGroupe);
  // Nothing is left after the cut to school dates: one message, and no assignment is attempted.
  if (L.empty()) {
    Signaler(AErreur, LTitre, KElveNonPresentRES);
    return;
  }
  // Turns an exception, including the one thrown here for a nil service, into false, so the
  // callers can simply sort the intervals that failed.
  auto Affecter = [&](const TypeIntervalDateTime& i) {
    try {
      IPtr<IServiceAffectationEleveGroupe> s = Service<IServiceAffectationEleveGroupe>(FBase);
      if (!s) throw Exception(u"Service non recensé");
      s->AffecterLEleveAuGroupeEntreLesDates(ANumeroEleve, ANumeroGroupe,
                                             JourEntierRES(i.DateDebut), JourEntierRES(i.DateFin),
                                             true, true, false, false);
      return true;
    } catch (const std::exception&) {
      return false;
    }
  };
  TIntervalDatetimeDynArray F, G;
  // All the intervals are tried before any course is touched; only those in F justify cancelling
  // something.
  for (const TypeIntervalDateTime& i : L)
    if (!Affecter(i)) F.push_back(i);
  for (const TypeIntervalDateTime& i : F) {
    IPtr<IErreur> LErreurPlace;
    try {
      FairePlace(ANumeroEleve, ANumeroGroupe, JourEntierRES(i.DateDebut), JourEntierRES(i.DateFin),
                 LErreurPlace);
    } catch (const std::exception&) {
      // Room not made: the second try tells.
    }
    CumulerDansErreur(LErreurPlace, AErreur, LTitre);
    // The second try takes place even when making room failed, because part of the conflicts may
    // already be gone. G holds what is still refused.
    if (!Affecter(i)) G.push_back(i);
  }
  TIntervalDatetimeDynArray M;
  FBase->RequetesEleve()->IntervallesAppartenanceComposantes(
      ANumeroEleve, ANumeroGroupe, 0, std::numeric_limits<double>::max(), false, M);
  // L is what was wanted, M what the pupil has now. Equality means success, whatever was refused
  // on the way.
  if (IntervallesEgaux(M, L)) return;
  // Nothing could be assigned: the refused intervals are exactly the wanted ones.
  if (!G.empty() && IntervallesEgaux(G, L)) {
    Signaler(AErreur, LTitre, KTotalementIncompatibleRES);
  } else if (!G.empty()) {
    Signaler(AErreur, LTitre, KPartiellementIncompatibleRES);
    // D is what should have been obtained apart from the refusals. With L = days 10-20 and 30-40
    // and G = 30-40, D is 10-20: an empty M reports no class at all on the other dates, M = 10-15
    // reports a part without class, and M = 10-20 adds nothing.
    const TIntervalDatetimeDynArray D = DifferenceIntervalles(L, G);
    if (M.empty())
      Signaler(AErreur, LTitre, KAucuneClasseAutresDatesRES);
    else if (!IntervallesEgaux(M, D))
      Signaler(AErreur, LTitre, KPasDeClasseAutresDatesRES);
  } else if (!M.empty()) {
    // No interval was refused, yet the membership differs from the wanted dates: an M that is not
    // empty covers them only in part, an empty one not at all.
    Signaler(AErreur, LTitre, KPasDeClasseDatesGroupeRES);
  } else {
    Signaler(AErreur, LTitre, KAucuneClasseDatesGroupeRES);
  }
}

// Works in two stages. First, inside a transaction that is always rolled back, a test part stands
// for the pupil in each of his classes and the courses that clash with the group's are noted.
// Then, on the unchanged base, the noted courses are reported and cancelled or deleted for good.
void TConvertisseurRelationGroupeEleveQRVAvant22::FairePlace(uint32_t ANumeroEleve,
                                                             uint32_t ANumeroGroupe,
                                                             TDateTime ADebut, TDateTime AFin,
                                                             IPtr<IErreur>& AErreur) {
  TDicoDomainesCours LAAnnuler, LAAnnulerOuSupprimer;
  IPtr<IErreur> LErreurNormaux, LErreurSubstituts;
  // D7 on every exit.
  struct TFin {
    IPtr<IErreur>& Normaux;
    IPtr<IErreur>& Substituts;
    IPtr<IErreur>& Erreur;
    // Holds references, so it sees the errors as they stand on leaving; messages gathered before
    // an exception therefore still reach the caller.
    ~TFin() {
      CumulerDansErreur(Normaux, Erreur, KTitreSuperpositionEleveRES);
      CumulerDansErreur(Substituts, Erreur, KTitreSuperpositionEleveRES);
    }
  } LFin{LErreurNormaux, LErreurSubstituts, AErreur};

  const bool LGAEV = FBase->RequetesGroupe()->EstGAEV(ANumeroGroupe);
  TypeTableauNumeros LClasses;
  FBase->RequetesEleve()->ClassesDEleve(ANumeroEleve, ADebut, AFin, LClasses);
  std::sort(LClasses.begin(), LClasses.end());

  {
    // The dictionaries live outside this transaction, so the rollback removes the test records but
    // keeps the findings.
    TypeTransactionBaseXi LTransaction;
    TSetupBaseXi::DebuterTransaction(FBase, LTransaction);
    try {
      IPtr<IOutilsConvertisseurGroupesEleves> o =
          ServiceOuRienRES<IOutilsConvertisseurGroupesEleves>(FBase);
      IPtr<IAnalyseurSuperpositionGroupes> LAnalyseur = o ? o->CreerAnalyseur() : nullptr;
      // Each class is protected on its own: a failure in one ends that class only, and what it had
      // already added to the dictionaries is kept.
      for (uint32_t c : LClasses)
        IgnorerRES([&] {
          TIntervalDatetimeDynArray T;
          FBase->RequetesEleve()->GetIntervallesAppartenance(
              ANumeroEleve, TypeGenreRessource::Classe, c, ADebut, AFin, true, T);
          // Leaves the lambda, so the next class follows.
          if (T.empty()) return;
          // A test part standing for the pupil in the class.
          IPtr<IServicePartition> LPartitions = Service<IServicePartition>(FBase);
          IPtr<IServicePartieDeClasse> LParties = Service<IServicePartieDeClasse>(FBase);
          uint32_t LPartition = 0, LPartie = 0;
          if (LGAEV) {
            // For such a group the test partition is created afresh and the test part gets no
            // links to the pupil's other parts.
            LPartitions->Creer(KPartitionBidonRES, c, GAMalveroGAEV, true, LPartition);
            LParties->CreerParGenerationAuto(KPartieBidonRES, c, LPartition, GAMalveroGAEV, 0,
                                             LPartie);
          } else {
            // Otherwise the class's existing partition of this kind is reused, the first one found
            // ending the loop, and one is created only when there is none.
            TXiPartition* LTable = FBase->XiPartition();
            for (int32_t i = 1; i <= LTable->NbArticles() && LPartition == 0; ++i) {
              const uint32_t n = LTable->NumeroDeRang(i);
              const TypePartition* p = LTable->TrouverArticle(n);
              if (p && p->NumeroClasse == c && p->GenerationAutomatique == GAPMalveroNonGAEV)
                LPartition = n;
            }
            if (LPartition == 0)
              LPartitions->Creer(KPartitionMalveroRES, c, GAPMalveroNonGAEV, false, LPartition);
            LParties->CreerParGenerationAuto(KPartieBidonRES, c, LPartition, GAPMalveroNonGAEV, 0,
                                             LPartie);
            // Gathers the other class parts the pupil holds over his intervals in the class, each
            // once, so that the test part can be linked to them before the conflicts are sought.
            std::set<uint32_t> LAutres;
            for (const TypeIntervalDateTime& i : T) {
              TypeTableauNumeros p;
              FBase->RequetesEleve()->PartiesDeClasseDEleve(ANumeroEleve, TypeModeGAEV::mgSansGAEV,
                                                            i.DateDebut, i.DateFin, p);
              LAutres.insert(p.begin(), p.end());
            }
            // The test part must not be linked to itself.
            LAutres.erase(LPartie);
            IPtr<IServiceRelationPartiesDeClasse> LLiens =
                Service<IServiceRelationPartiesDeClasse>(FBase);
            for (uint32_t p : LAutres) {
              uint32_t n = 0;
              LLiens->Creer(LPartie, p, true, true, n);
            }
          }
          if (LPartie == 0 || !LAnalyseur) return;
          ChercherGenants(LPartie, ANumeroGroupe, *LAnalyseur, LAAnnuler, LAAnnulerOuSupprimer);
        });
    } catch (...) {
      LTransaction.Rollback();
      throw;
    }
    // Also on success: the test parts, links and courses were needed only for the search.
    LTransaction.Rollback();
  }

  // From here on the changes are meant to last, so they must come after the rollback, which would
  // otherwise undo them.
  IPtr<IServiceSubstitut> s = ServiceOuRienRES<IServiceSubstitut>(FBase);
  for (const auto& [c, dom] : LAAnnuler) {
    Signaler(LErreurNormaux, KTitreAnnulationRES,
             Format(u"Cours %d sur le domaine %s", {c, dom.ToString()}));
    if (s) s->AnnulerCours(c, dom, cacMalveroSuperposition, 0, {});
  }
  for (const auto& [c, dom] : LAAnnulerOuSupprimer) {
    Signaler(LErreurSubstituts, KTitreSuppressionRES,
             Format(u"Cours numéro %d sur le domaine %s", {c, dom.ToString()}));
    const uint32_t LCours[] = {c};
    if (s) s->AnnulerOuSupprimer(LCours, dom, cacMalveroSuperposition, 0, OOT_AnnulerSiErreur);
  }
}

// For each course of the group, creates a twin attended by the test part alone and asks the
// analyser, week by week, whether the twin could stand at the course's place. Must run inside the
// caller's transaction, because the twins are never deleted here. AAAnnuler receives courses to
// cancel, AAAnnulerOuSupprimer those that may be deleted instead.
void TConvertisseurRelationGroupeEleveQRVAvant22::ChercherGenants(
    uint32_t APartie, uint32_t ANumeroGroupe, IAnalyseurSuperpositionGroupes& AAnalyseur,
    TDicoDomainesCours& AAAnnuler, TDicoDomainesCours& AAAnnulerOuSupprimer) {
  TXiCours* LCours = FBase->XiCours();
  TXiRelationCoursRessource* LRelations = FBase->XiRelationCoursRessource();
  TypeStatutsCours LStatuts;
  for (TypeStatutCours st :
       {TypeStatutCours::EnseignementNormal, TypeStatutCours::EnseignementRemplacement,
        TypeStatutCours::EnseignementAnnule, TypeStatutCours::EnseignementPermanence,
        TypeStatutCours::EnseignementHistorique})
    LStatuts.Inclure(st);
  const TypeDomaine L52 = Semaines52RES();
  IPtr<IServiceCoursDirect> LCreation = Service<IServiceCoursDirect>(FBase);
  IPtr<IServiceSubstitut> LSubstitut = Service<IServiceSubstitut>(FBase);
  for (uint32_t r : LRelations->ListerRelationsDeRessource(TypeGenreRessource::Groupe,
                                                           ANumeroGroupe, false, L52, LStatuts)) {
    const TypeRelationCoursRessource* LRelation = LRelations->TrouverArticle(r);
    if (!LRelation) continue;
    const uint32_t K = LRelation->NumeroCours;
    const TypeCours* k = LCours->TrouverArticle(K);
    // Parent courses, failed courses and those still to be placed are left out of the search.
    if (!k || k->Parente == TypeParenteCours::CoursPere || k->Etat == TypeEtatCours::EnEchec ||
        k->Etat == TypeEtatCours::APoser)
      continue;
    // Copied by value, because courses are created further down and the pointer into the table
    // should not be relied on after that.
    const TypeCours LK = *k;
    // X: the weeks when K does not take place.
    TypeDomaine X;
    if (LK.StatutCours != TypeStatutCours::EnseignementNormal) {
      // A course of any other status takes place on its own weeks only: with weeks 10-12, X is 1-9
      // and 13-52.
      X = L52 - LK.DomaineCours;
    } else {
      TypeCausesAnnulationCours LCauses;
      LCauses.Inclure(cacMalveroSuperposition);
      FBase->RequetesSubstituts()->DomaineAnnulationsCours(K, L52, X, LCauses);
    }
    // Weeks when the group really attends: a relation on weeks 1-20 with X = 5-8 leaves 1-4 and
    // 9-20. When none is left, no twin is created.
    TypeDomaine W = LRelation->DomaineRelation - X;
    if (W.EstVide()) continue;
    const uint32_t LPartie[] = {APartie};
    const std::vector<uint32_t> LCrees = LCreation->CreerCoursSimples(
        1, LK.Periode, L52, static_cast<int32_t>(LK.Duree), LK.NumeroMatiere, LPartie,
        TypeGenreRessource::PartieDivision, 0, false, 0, {});
    const uint32_t LNouveau = LCrees.empty() ? 0 : LCrees.front();
    if (LNouveau == 0) continue;
    // The twin was created on all 52 weeks; cancelling X makes it take place only when K does.
    if (!X.EstVide()) LSubstitut->AnnulerCours(LNouveau, X, cacMalveroSuperposition, 0, {});
    TypePlaceEtDuree LPlace;
    LCours->GetPlaceEtDuree(K, LPlace);
    // Only weeks that belong to K's current placement are tested.
    W.Intersecter(LPlace.Domaine);
    for (int32_t j = 1; j <= 55; ++j) {
      if (!W.Contient(j)) continue;
      // A false result means that nothing is in the way that week.
      if (!AAnalyseur.ChercherGenants(LNouveau, static_cast<int32_t>(LPlace.Place),
                                      static_cast<int32_t>(LPlace.Duree), j))
        continue;
      // A normal course K gives way itself. Any other K prevails when only simple courses block
      // it: with N = 31 and 32 and S empty in week 12, both are cancelled that week. If S holds a
      // course, or both lists are empty, K is the one cancelled or deleted. The same week found
      // again through another class adds nothing to the domain.
      std::vector<uint32_t> N, S;
      AAnalyseur.GetDetailGenantsSimples(N, S);
      if (LK.StatutCours == TypeStatutCours::EnseignementNormal)
        AjouterSemaineRES(AAAnnuler, K, j);
      else if (S.empty() && !N.empty())
        for (uint32_t n : N) AjouterSemaineRES(AAAnnuler, n, j);
      else
        AjouterSemaineRES(AAAnnulerOuSupprimer, K, j);
    }
  }
}

}  // namespace tessaron
