/*
 * Links and unlinks parts of school classes, restores the links a part should have by default, and
 * tests whether a link could be made. Each change goes through checks that raise exceptions: the
 * link check for the pair, the record count of an existing link, and the rule for the obligatory
 * flag. The test methods reach that same link check through Tester, which turns the exception into
 * a bit mask of causes, 0 meaning accepted, and keeps none of the changes. The default-link
 * methods combine both halves: they test a pair first, then link it only if the verdict allows.
 * State lives in the base's tables; the service itself holds only the base pointer.
 */
#include "school/structure/ImplServiceSco_GestionParties.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/services/InfoServiceInvocable.h"
#include "invocation/ProxyServiceLocal.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ServicesAssociation.h"
#include "school/base/ServicesInscrits.h"
#include "school/frame/GardesLot.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsLienParties.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/structure/ServiceSco_RelationPartiesDeClasse.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Partition.h"
#include "school/model/structure/TableSco_RelationPartiesDeClasse.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/queries/timetable/RequetesCours.h"
#include "school/structure/ControleLienParties.h"
#include "service/base/ResultatBase.h"
#include "service/base/SerialisateurNumeroArticle.h"

namespace tessaron {

TS_RESOURCESTRING(RS_DictionnaireErreursNonInstancie, u"Dictionnaire d'erreurs non instancié");

namespace {

// A part generated in one of these two ways gets no default link, unless one part of the pair is
// GAEV; DoitEtreLiee applies that exception.
bool DuProduitVieScolaireLien(TypeGenreGenerationAutomatiquePartie g) {
  return g == GAPMalveroNonGAEV || g == GAMalveroGAEV;
}

// Violations off for the scope, back on after; nothing without a course
// service, nor in a base whose violations are not managed here (the switch
// is not applicable there: none to switch off).
class TGardeViolationsLien {
 public:
  // The service may not be registered in this base, in which case FCours is null and both
  // constructor and destructor do nothing.
  explicit TGardeViolationsLien(TBaseXiSco* ABase) : FCours(ServiceRecense<IServiceCours>(ABase)) {
    if (!FCours) return;
    try {
      FCours->ActiverViolations(cDesactiverViolations);
    } catch (const EOperationNonApplicable&) {
      // Forgetting the service here stops the destructor from turning on violations that were
      // never turned off.
      FCours = nullptr;
    }
  }
  ~TGardeViolationsLien() {
    if (!FCours) return;
    // A destructor is noexcept by default, so an exception leaving it would end the process, even
    // during normal unwinding.
    try {
      FCours->ActiverViolations(cActiverViolations);
    } catch (...) {
      // Leaving the simulation already: its rollback restores the switch.
    }
  }
  // A copy would turn the violations back on when it died, while the first guard still counts on
  // them being off.
  TGardeViolationsLien(const TGardeViolationsLien&) = delete;
  TGardeViolationsLien& operator=(const TGardeViolationsLien&) = delete;

 private:
  IPtr<IServiceCours> FCours;
};

// std::unique drops only adjacent duplicates, so the sort has to come first: {7, 3, 7} becomes {3,
// 7, 7}, then {3, 7}.
void TrierNumerosLiens(std::vector<uint32_t>& AListe) {
  std::sort(AListe.begin(), AListe.end());
  AListe.erase(std::unique(AListe.begin(), AListe.end()), AListe.end());
}

}  // namespace

TServiceGestionParties::TServiceGestionParties(TListeProxiesServicesInvocables* AListe,
                                               TNetBase* ANetBase, TBaseXiSco* ABase)
    : TServiceNebrix(AListe, ANetBase, ABase), FBase(ABase) {}

void TServiceGestionParties::DeclarerProxies() {
  // The lambda captures the base pointer by value rather than this, so it does not depend on the
  // service object when it runs.
  TBaseXiSco* B = FBase;
  RecenserProxy(
      CreerProxyServiceAssociation(IServiceGestionParties::IID, [B](IInfoServiceInvocable* i) {
        // These three methods name their two part parameters identically, so one loop declares
        // them. The strings repeat the method and parameter names of the interface, and a rename
        // there has to be carried over here.
        for (const char16_t* m : {u"LierLesParties", u"DelierLesParties",
                                  u"RendreObligatoireOuPasLeLienEntreLesParties"}) {
          DeclarerSerialisateurNumeroArticle(i, m, u"ANumeroPartie1", B->XiPartieDeClasse());
          DeclarerSerialisateurNumeroArticle(i, m, u"ANumeroPartie2", B->XiPartieDeClasse());
        }
        DeclarerSerialisateurNumeroArticle(i, u"LierLaPartieAuxParties", u"ANumeroPartie",
                                           B->XiPartieDeClasse());
        DeclarerSerialisateurNumeroArticle(i, u"LierLaPartieAuxParties",
                                           u"ATableauPartiesDeClasse.Elements",
                                           B->XiPartieDeClasse());
        DeclarerSerialisateurNumeroArticle(i, u"RetablirLesLiensParDefautDeLaPartie",
                                           u"ANumeroPartie", B->XiPartieDeClasse());
        DeclarerSerialisateurNumeroArticle(i, u"RetablirLesLiensParDefautDesParties",
                                           u"ATableauPartiesDeClasse.Elements",
                                           B->XiPartieDeClasse());
      }));
  RecenserProxy(Nouveau<TProxyServiceLocal>(IServiceIntegriteGestionParties::IID));
}

// --- Rules of the records and of the flag.

bool TServiceGestionParties::ControlerLienSain(uint32_t AP1, uint32_t AP2, bool AAucunPermis) {
  // Adds up the records in both directions; a sound link gives 2. With only (P, Q) stored the sum
  // is 1 and the link is reported as asymmetric; with (P, Q) twice and (Q, P) once it is 3, too
  // many.
  TXiRelationPartiesDeClasse* t = FBase->XiRelationPartiesDeClasse();
  size_t n = 0;
  for (uint32_t r : t->ListerRelationsCommePartie1(AP1))
    if (t->Article(r).NumeroPartie2 == AP2) ++n;
  // For a part paired with itself the second pass would read the same records again and count each
  // one twice.
  if (AP1 != AP2)
    for (uint32_t r : t->ListerRelationsCommePartie1(AP2))
      if (t->Article(r).NumeroPartie2 == AP1) ++n;
  TXiPartieDeClasse* p = FBase->XiPartieDeClasse();
  if (n == 0) {
    // DelierLesParties accepts a pair without link and passes true; changing the flag needs an
    // existing link and passes false.
    if (AAucunPermis) return false;
    throw EErreurLienPartiesInexistants(p, AP1, AP2);
  }
  if (n == 1) throw EErreurLienPartiesAsymetrique(p, AP1, AP2);
  if (n > 2) throw EErreurLienPartiesTropLiens(p, AP1, AP2);
  return true;
}

// Without a GAEV part only an optional link is accepted. With one, parts of different partitions
// accept only an obligatory link, while parts of the same partition accept either value.
void TServiceGestionParties::ControlerObligatoire(uint32_t AP1, uint32_t AP2, bool AObligatoire) {
  TXiPartieDeClasse* p = FBase->XiPartieDeClasse();
  const bool LGaev = p->EstPartieGaev(AP1) || p->EstPartieGaev(AP2);
  if (AObligatoire && !LGaev) throw EErreurLienPartiesObligatoireSansGAEV(p, AP1, AP2);
  if (!AObligatoire && LGaev && p->Article(AP1).NumeroPartition != p->Article(AP2).NumeroPartition)
    throw EErreurSuppressionLienPartiesGAEV(p, AP1, AP2);
}

// --- Remote operations.

void TServiceGestionParties::LierLesParties(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2,
                                            bool AObligatoire, bool AForcerSuppressionSubstituts) {
  // Both numbers are verified before the transaction opens, as the steps below read the articles
  // directly.
  TCustomXi::VerifierArticleExiste(FBase->XiPartieDeClasse(), ANumeroPartie1, false);
  TCustomXi::VerifierArticleExiste(FBase->XiPartieDeClasse(), ANumeroPartie2, false);
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  // Not a pure check: it receives the order to remove substitutes, so it has to run inside the
  // transaction. If the flag rule or a record write then raises, Valider is not reached and its
  // changes go too.
  ControlerLienParties(FBase, ANumeroPartie1, ANumeroPartie2,
                       {.ForcerSuppressionSubstituts = AForcerSuppressionSubstituts});
  ControlerObligatoire(ANumeroPartie1, ANumeroPartie2, AObligatoire);
  TXiRelationPartiesDeClasse* t = FBase->XiRelationPartiesDeClasse();
  IPtr<IServiceRelationPartiesDeClasse> s = ServiceRequis<IServiceRelationPartiesDeClasse>(FBase);
  // Writes the pair in both directions, which is what ControlerLienSain later expects to count.
  for (const auto& [a, b] :
       {std::pair{ANumeroPartie1, ANumeroPartie2}, std::pair{ANumeroPartie2, ANumeroPartie1}}) {
    // An existing record is updated instead of doubled. Linking an already linked pair therefore
    // just sets the flag, and a pair with one direction stored gets the other one created.
    if (const uint32_t r = t->ChercherRelationParties(a, b)) {
      s->ModifierObligatoire(r, AObligatoire);
      continue;
    }
    TypeRelationPartiesDeClasse x;
    t->ValeursParDefaut(x);
    x.NumeroPartie1 = a;
    x.NumeroPartie2 = b;
    x.Obligatoire = AObligatoire;
    uint32_t n = 0;
    s->CreerSurModele(x, n);
  }
  LPortee.Valider();
}

IPtr<IResultat> TServiceGestionParties::LierLaPartieAuxParties(
    uint32_t ANumeroPartie, std::span<const uint32_t> ATableauPartiesDeClasse, bool AObligatoire,
    bool AForcerSuppressionSubstituts, const TypeOptionOperationTableau& AOption) {
  IServiceGestionParties* s = this;
  // Each element goes through LierLesParties with its own checks and transaction scope, so a
  // refused part leaves none of its own writes behind; AOption is handed on to the array helper.
  return ExecuterSurTableauEnNiveaux(
      FBase, CreerResultatSuppressionTableauPartielle(0), FBase->XiPartieDeClasse(),
      ATableauPartiesDeClasse, AOption,
      [&](uint32_t q) {
        s->LierLesParties(ANumeroPartie, q, AObligatoire, AForcerSuppressionSubstituts);
      },
      false);
}

void TServiceGestionParties::DelierLesParties(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2) {
  // Unlinking a pair that has no link is a silent no-op, which RetablirLiensParDefaut relies on. A
  // link with a wrong number of records still raises.
  if (!ControlerLienSain(ANumeroPartie1, ANumeroPartie2, true)) return;
  TXiPartieDeClasse* p = FBase->XiPartieDeClasse();
  // Same rule as for the flag: a link between different partitions stays obligatory as long as one
  // part is GAEV, so it cannot be removed either.
  if ((p->EstPartieGaev(ANumeroPartie1) || p->EstPartieGaev(ANumeroPartie2)) &&
      p->Article(ANumeroPartie1).NumeroPartition != p->Article(ANumeroPartie2).NumeroPartition)
    throw EErreurSuppressionLienPartiesGAEV(p, ANumeroPartie1, ANumeroPartie2);
  const std::vector<uint32_t> LLiens =
      FBase->XiRelationPartiesDeClasse()->ListerRelationsEntreParties(ANumeroPartie1,
                                                                      ANumeroPartie2);
  // Both records go in one array call that cancels on error, so that one direction is not left
  // without the other.
  ServiceRequis<IServiceRelationPartiesDeClasse>(FBase)->SupprimerTableau(LLiens,
                                                                          OOT_AnnulerSiErreur);
  // Comes after the deletion so that the update works on parts that are no longer linked.
  ServiceRequis<IServiceSubstitut>(FBase)->MettreAJourAnnulationsPourFairePlace(
      TypeDomaine::DepuisValeur(TypeDomaine::Masque));
}

void TServiceGestionParties::RendreObligatoireOuPasLeLienEntreLesParties(uint32_t ANumeroPartie1,
                                                                         uint32_t ANumeroPartie2,
                                                                         bool AObligatoire) {
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  // Runs before the flag rule, so a pair without link is reported as such and not as a flag error.
  ControlerLienSain(ANumeroPartie1, ANumeroPartie2, false);
  ControlerObligatoire(ANumeroPartie1, ANumeroPartie2, AObligatoire);
  const std::vector<uint32_t> LLiens =
      FBase->XiRelationPartiesDeClasse()->ListerRelationsEntreParties(ANumeroPartie1,
                                                                      ANumeroPartie2);
  // Both directions change together or not at all; otherwise the two records could disagree on the
  // flag.
  ServiceRequis<IServiceRelationPartiesDeClasse>(FBase)->ModifierObligatoireTableau(
      LLiens, AObligatoire, OOT_AnnulerSiErreur);
  LPortee.Valider();
}

// --- Default links.

bool TServiceGestionParties::DoitEtreLiee(uint32_t AP, uint32_t AQ) {
  // Decides from partition, GAEV and generation kind, in that order. For two parts of different
  // partitions: neither GAEV and one generated by the school-life side gives false; the same pair
  // with one GAEV part gives true.
  TXiPartieDeClasse* t = FBase->XiPartieDeClasse();
  const TypePartieDeClasse& p = t->Article(AP);
  const TypePartieDeClasse& q = t->Article(AQ);
  // Also covers a part compared with itself, since it shares its own partition; callers can loop
  // over a whole class without skipping it.
  if (p.NumeroPartition == q.NumeroPartition) return false;
  const bool LGaev = t->EstPartieGaev(AP) || t->EstPartieGaev(AQ);
  return LGaev || !(DuProduitVieScolaireLien(p.GenerationAutomatique) ||
                    DuProduitVieScolaireLien(q.GenerationAutomatique));
}

bool TServiceGestionParties::TesterPaireParDefaut(uint32_t AP, uint32_t AQ, bool AForcer,
                                                  TypeInfosErreurRetablissementLiensDefaut* AInfo) {
  std::vector<uint32_t> LSimultanes, LCommuns, LGroupes;
  // Tested without forcing even when AForcer is set; the next line applies the forcing to the
  // verdict.
  const uint16_t LCauses = DiagnostiquerLien(AP, AQ, LSimultanes, LCommuns, LGroupes);
  // Equality, not a bit test: forcing can remove substitutes, but a refusal that has a further
  // cause beside them stays a refusal.
  if (LCauses == 0 || (AForcer && LCauses == KCauseLienSubstituts)) return true;
  // A null AInfo asks for the verdict alone, as the real restoration does.
  if (!AInfo) return false;
  AInfo->NumeroPartieNonLiee = AQ;
  if (LCauses & KCauseLienSubstituts) AInfo->GenresErreurs.Inclure(TERD_SubstitusGenants);
  if (LCauses & 0x0008) AInfo->GenresErreurs.Inclure(TERD_PartieGAEV);
  if (!LGroupes.empty()) AInfo->GenresErreurs.Inclure(TERD_GroupesGenants);
  if (!LSimultanes.empty() || !LCommuns.empty()) AInfo->GenresErreurs.Inclure(TERD_CoursGenants);
  AInfo->GroupesGenants = LGroupes;
  AInfo->CoursGenants = LSimultanes;
  // One exception carries one kind, so Tester fills at most one of these two lists in a run; the
  // join serves whichever it was.
  AInfo->CoursGenants.insert(AInfo->CoursGenants.end(), LCommuns.begin(), LCommuns.end());
  TrierNumerosLiens(AInfo->CoursGenants);
  return false;
}

// Walks every part of the class of AP, removing links that should not exist and adding those that
// should. AP must exist, which both callers verify. In a test nothing is written between pairs, so
// each verdict rests on the current records, whereas the real run tests a pair after the earlier
// ones were changed.
bool TServiceGestionParties::RetablirLiensParDefaut(
    uint32_t AP, bool ATest, bool AForcer,
    std::vector<TypeInfosErreurRetablissementLiensDefaut>& AErreurs) {
  AErreurs.clear();
  bool LResultat = true;
  TXiPartieDeClasse* t = FBase->XiPartieDeClasse();
  const std::vector<uint32_t> LParties = t->ListerPartiesDeClasse(t->Article(AP).NumeroClasse);
  for (uint32_t q : LParties) {
    if (!DoitEtreLiee(AP, q)) {
      // The GAEV refusal of DelierLesParties cannot occur here: DoitEtreLiee returns false only
      // for a shared partition or for a pair without GAEV part.
      if (!ATest) DelierLesParties(AP, q);
      continue;
    }
    // A link already present is kept as it is; neither the link check nor its obligatory flag is
    // revisited.
    if (FBase->XiRelationPartiesDeClasse()->ExisteRelation(AP, q)) continue;
    TypeInfosErreurRetablissementLiensDefaut LInfo;
    if (!TesterPaireParDefaut(AP, q, AForcer, ATest ? &LInfo : nullptr)) {
      if (ATest) AErreurs.push_back(std::move(LInfo));
      // A refused pair does not stop the loop, so the remaining parts are still treated and the
      // false result is given at the end.
      LResultat = false;
      continue;
    }
    // This flag satisfies ControlerObligatoire by construction: the partitions differ here, so a
    // GAEV pair must be obligatory and another pair must not be.
    if (!ATest) LierLesParties(AP, q, t->EstPartieGaev(AP) || t->EstPartieGaev(q), AForcer);
  }
  return LResultat;
}

void TServiceGestionParties::RetablirLesLiensParDefautDeLaPartie(
    uint32_t ANumeroPartie, bool AForcerSuppressionSubstituts) {
  TCustomXi::VerifierArticleExiste(FBase->XiPartieDeClasse(), ANumeroPartie, false);
  // Stays empty, since details are collected only in test mode; the exception names the part
  // alone.
  std::vector<TypeInfosErreurRetablissementLiensDefaut> LErreurs;
  if (!RetablirLiensParDefaut(ANumeroPartie, false, AForcerSuppressionSubstituts, LErreurs))
    throw EErreurLienDefautPartie(FBase->XiPartieDeClasse(), ANumeroPartie);
}

IPtr<IResultat> TServiceGestionParties::RetablirLesLiensParDefautDesParties(
    std::span<const uint32_t> ATableauPartiesDeClasse, bool AForcerSuppressionSubstituts,
    const TypeOptionOperationTableau& AOption) {
  IServiceGestionParties* s = this;
  return ExecuterSurTableauEnNiveaux(
      FBase, CreerResultatSuppressionTableauPartielle(0), FBase->XiPartieDeClasse(),
      ATableauPartiesDeClasse, AOption,
      [&](uint32_t p) { s->RetablirLesLiensParDefautDeLaPartie(p, AForcerSuppressionSubstituts); });
}

// --- Tests.

uint16_t TServiceGestionParties::Tester(uint32_t AP1, uint32_t AP2,
                                        const TOptionsControleLien& AOptions, bool ASansEffets,
                                        std::vector<uint32_t>* ASimultanes,
                                        std::vector<uint32_t>* ACommuns,
                                        std::vector<uint32_t>* AGroupes,
                                        std::vector<uint32_t>* ASubstituts) {
  // No path calls Valider, neither the normal return nor the catches, so whatever the check
  // changes is undone on leaving.
  TPorteeTransaction LSimulation(FBase, 1, TypeRepliTransaction::Tables);
  // Declared after the simulation, hence destroyed before it: both guards are released while the
  // simulation is still open. They are optional because only the tests without side effects want
  // them.
  std::optional<TGardeFairePlace> LFairePlace;
  std::optional<TGardeViolationsLien> LViolations;
  if (ASansEffets) {
    LFairePlace.emplace(FBase);
    LViolations.emplace(FBase);
  }
  // The handlers go from specific to general; with Exception first, the blocking groups and
  // courses would never be read. The output lists are written only on a matching exception, so
  // callers must pass them empty.
  try {
    ControlerLienParties(FBase, AP1, AP2, AOptions);
  } catch (const EErreurLienPartiesGroupeCommun& e) {
    if (AGroupes) *AGroupes = e.GroupesGenants();
    return CausesRefusLienParties(e);
  } catch (const EErreurLienPartiesCours& e) {
    const TypeGenreErreurLienParties g = e.Genre();
    if (ACommuns && g == TypeGenreErreurLienParties::CoursNormauxCommuns)
      *ACommuns = e.CoursGenants();
    if (ASimultanes && g == TypeGenreErreurLienParties::CoursNormauxSimultanes)
      *ASimultanes = e.CoursGenants();
    // Filled only when substitutes are the sole cause; a refusal mixing in another cause leaves
    // the list untouched.
    if (ASubstituts && CausesRefusLienParties(e) == KCauseLienSubstituts)
      *ASubstituts = e.CoursGenants();
    return CausesRefusLienParties(e);
  } catch (const Exception& e) {
    return CausesRefusLienParties(e);
  }
  return 0;
}

uint16_t TServiceGestionParties::DiagnostiquerLien(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2,
                                                   std::vector<uint32_t>& ACoursSimultanes,
                                                   std::vector<uint32_t>& ACoursCommuns,
                                                   std::vector<uint32_t>& AGroupes) {
  // Cleared here because Tester leaves a list alone when its cause did not arise, and old numbers
  // would pass for new ones.
  ACoursSimultanes.clear();
  ACoursCommuns.clear();
  AGroupes.clear();
  return Tester(ANumeroPartie1, ANumeroPartie2, {}, false, &ACoursSimultanes, &ACoursCommuns,
                &AGroupes);
}

uint16_t TServiceGestionParties::CausesRefusLien(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2) {
  return Tester(ANumeroPartie1, ANumeroPartie2, {.Collecter = true}, false);
}

bool TServiceGestionParties::LienPossibleAvant(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2,
                                               TDateTime ADate) {
  // ADate itself is excluded: dates count in days, so 45000 gives a period ending on 44999.
  return Tester(ANumeroPartie1, ANumeroPartie2,
                {.Collecter = true,
                 .Debut = FBase->ParametresAnnee()->GetPremiereDate(),
                 .Fin = ADate - 1},
                true) == 0;
}

uint16_t TServiceGestionParties::CausesRefusLienSurPeriode(uint32_t ANumeroPartie1,
                                                           uint32_t ANumeroPartie2,
                                                           TDateTime ADateDebut,
                                                           TDateTime ADateFin) {
  return Tester(ANumeroPartie1, ANumeroPartie2,
                {.Collecter = true, .Debut = ADateDebut, .Fin = ADateFin, .ModeEleves = true},
                true);
}

uint16_t TServiceGestionParties::DiagnostiquerLienSurPeriode(
    uint32_t ANumeroPartie1, uint32_t ANumeroPartie2, TDateTime ADateDebut, TDateTime ADateFin,
    std::vector<TypeIntervalDateTime>& AJoursSubstituts) {
  AJoursSubstituts.clear();
  std::vector<uint32_t> LSubstituts;
  // The simulation is already rolled back when this returns, so the courses below are read in
  // their real state.
  const uint16_t r =
      Tester(ANumeroPartie1, ANumeroPartie2,
             {.Collecter = true, .Debut = ADateDebut, .Fin = ADateFin, .ModeEleves = true}, true,
             nullptr, nullptr, nullptr, &LSubstituts);
  // Each substitute's weeks, as the day of its lesson in each, merged.
  std::vector<TDateTime> LJours;
  for (uint32_t c : LSubstituts) {
    const TypeCours* x = FBase->XiCours()->TrouverArticle(c);
    if (!x) continue;
    // Collects one day for each week of the substitute's domain. A week without a positive date is
    // skipped, and floor drops the time so that lessons of the same day compare equal.
    for (int32_t w = 1; w <= 55; ++w)
      if (x->DomaineCours.Contient(w))
        if (const TDateTime j = FBase->RequetesCours()->DateDeCoursDansSemaine(c, w, false, false);
            j > 0)
          LJours.push_back(std::floor(j));
  }
  // The merge below looks only at the last interval, so the days must arrive in increasing order.
  std::sort(LJours.begin(), LJours.end());
  for (TDateTime d : LJours) {
    // Joins a day that equals or directly follows the end of the last interval. Days 10, 11, 11,
    // 14 give [10, 11] and [14, 14].
    if (!AJoursSubstituts.empty() && AJoursSubstituts.back().DateFin + 1 >= d) {
      AJoursSubstituts.back().DateFin = std::max(AJoursSubstituts.back().DateFin, d);
      continue;
    }
    AJoursSubstituts.push_back(CreerIntervalDateTime(d, d));
  }
  return r;
}

void TServiceGestionParties::LierLesPartiesSurPeriode(uint32_t ANumeroPartie1,
                                                      uint32_t ANumeroPartie2, TDateTime ADateDebut,
                                                      TDateTime ADateFin,
                                                      bool AForcerSuppressionSubstituts) {
  // Creates no link record: what Valider keeps is only what the check itself changes over the
  // period, with substitutes removed if forced.
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  ControlerLienParties(FBase, ANumeroPartie1, ANumeroPartie2,
                       {.ForcerSuppressionSubstituts = AForcerSuppressionSubstituts,
                        .Debut = ADateDebut,
                        .Fin = ADateFin,
                        .ModeEleves = true});
  LPortee.Valider();
}

void TServiceGestionParties::PartiesNonLiablesSurPeriode(uint32_t ANumeroPartie,
                                                         uint16_t ACausesTolerees,
                                                         std::vector<uint32_t>& AParties,
                                                         TDateTime ADateDebut, TDateTime ADateFin) {
  AParties.clear();
  TXiPartieDeClasse* t = FBase->XiPartieDeClasse();
  TCustomXi::VerifierArticleExiste(t, ANumeroPartie, false);
  for (uint32_t q : t->ListerPartiesDeClasse(t->Article(ANumeroPartie).NumeroClasse)) {
    if (q == ANumeroPartie) continue;
    // Only causes outside the tolerated mask count. Causes 0b0101 with 0b0001 tolerated leave
    // 0b0100, so the part is listed; with 0b0101 tolerated nothing is left and it is not. Each
    // part costs one full simulation.
    if (CausesRefusLienSurPeriode(ANumeroPartie, q, ADateDebut, ADateFin) & ~ACausesTolerees)
      AParties.push_back(q);
  }
  TrierNumerosLiens(AParties);
}

bool TServiceGestionParties::TesterLiensParDefautDeLaPartie(
    uint32_t ANumeroPartie, std::vector<TypeInfosErreurRetablissementLiensDefaut>& AErreurs) {
  TCustomXi::VerifierArticleExiste(FBase->XiPartieDeClasse(), ANumeroPartie, false);
  // Tests without forcing, so blocking substitutes are reported as errors. AErreurs is emptied
  // first by the called method.
  return RetablirLiensParDefaut(ANumeroPartie, true, false, AErreurs);
}

bool TServiceGestionParties::TesterLiensParDefautDesParties(
    std::span<const uint32_t> ATableauParties, TDictionnaireErreursLiensDefaut*& AErreurs) {
  // The dictionary belongs to the caller, who must create it beforehand; this method fills it and
  // never allocates one.
  if (!AErreurs) throw Exception(Charger(RS_DictionnaireErreursNonInstancie));
  TPorteeTransaction LSimulation(FBase, 1, TypeRepliTransaction::Tables);
  bool LResultat = true;
  for (uint32_t p : ATableauParties) {
    std::vector<TypeInfosErreurRetablissementLiensDefaut> LErreurs;
    if (TesterLiensParDefautDeLaPartie(p, LErreurs)) continue;
    // Only parts with a refused link get an entry. The dictionary is not cleared, so entries for
    // other parts remain, and a part listed twice has its entry replaced.
    AErreurs->Erreurs[p] = std::move(LErreurs);
    LResultat = false;
  }
  return LResultat;
}

TS_INSCRIRE_SERVICE(TServiceGestionParties);

}  // namespace tessaron
