/*
 * Creates, narrows, extends and deletes the cancellations of courses over sets of weeks, and keeps
 * the replacement requests and course labels that depend on them in step. The direct service
 * writes the table: each change of weeks updates the course over the weeks affected and signals
 * the timetable change. The second service works by course and cause instead of by cancellation
 * number: it looks the cancellation up, then hands the write to the direct service. A cancellation
 * left without weeks is deleted, so removing all its weeks and deleting it come to the same end.
 */
#include "school/courses/ImplServiceSco_AnnulationCours.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ProxyServiceCoursTransactionnel.h"
#include "school/base/ServicesAssociation.h"
#include "school/base/ServicesInscrits.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/timetable/ProxiesServicesCours.h"
#include "school/interfaces/timetable/ServiceSco_InfosDemandeRemplacement.h"
#include "school/interfaces/timetable/ServiceSco_RelationCoursEtiquette.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_InfosDemandeRemplacement.h"
#include "school/model/timetable/TableSco_RelationCoursEtiquette.h"
#include "service/base/ResultatBase.h"
#include "service/base/SerialisateurNumeroArticle.h"

namespace tessaron {

namespace {

TS_RESOURCESTRING(RS_CauseInvalide, u"Création annulation cours avec cause invalide");
TS_RESOURCESTRING(RS_DomaineVide, u"Création annulation cours domaine vide");
// Raised by ModifierDomaineTableau when a cacHistorique cancellation would lose weeks; the next
// message serves EnleverPourLeCours, which refuses that cause outright.
TS_RESOURCESTRING(RS_HistoriqueNonEnlevable,
                  u"cacHistorique normalement pas enlevable avec cette méthode");
TS_RESOURCESTRING(RS_HistoriqueNonSupprimable, u"cause annulation cacHistorique non supprimable");

}  // namespace

// --- TServiceAnnulationCoursDirect

TServiceAnnulationCoursDirect::TServiceAnnulationCoursDirect(
    TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXiSco* ABase)
    : TServiceAccesCoursDirect(AListe, ANetBase, ABase) {}

void TServiceAnnulationCoursDirect::DeclarerProxies() {
  // The callback captures this local base pointer by value, not the service object, so it is the
  // base that must outlive the registered proxy.
  TBaseXiSco* B = FBase;
  RecenserProxy(CreerProxyServiceCoursTransactionnel(
      IServiceAnnulationCoursDirect::IID, B, [B](IInfoServiceInvocable* i) {
        TXiClientServeur_* LAnnulations = B->XiAnnulationCours();
        DeclarerSerialisateurNumeroArticle(i, u"Creer", u"ANumeroCours", B->XiCours());
        const std::vector<TXiClientServeur_*> LCauses =
            B->GenresAssoc()->Tables(InfoType<TypeCauseAnnulationCours>());
        // The argument is the index of the last cause table: three tables give 2. With no table it
        // would be -1, hence the guard.
        if (!LCauses.empty())
          DeclarerSerialisateurNumeroEtGenreArticle(i, u"Creer", u"ANumeroCauseAnnulation",
                                                    int32_t(LCauses.size()) - 1, LCauses,
                                                    u"AGenreCauseAnnulation");
        DeclarerSerialisateurNumeroArticle(i, u"Creer", u"ANumeroCree", LAnnulations);
        for (const char16_t* m : {u"ModifierDomaine", u"Supprimer"})
          DeclarerSerialisateurNumeroArticle(i, m, u"ANumeroAnnulationCours", LAnnulations);
        for (const char16_t* m : {u"ModifierDomaineTableau", u"SupprimerTableau"})
          DeclarerSerialisateurNumeroArticle(i, m, u"ATableauAnnulations.Elements", LAnnulations);
      }));
}

// Checks the cause and the weeks before anything is written, so a refused call leaves no row
// behind. The course is updated and the timetable signalled once the row exists.
void TServiceAnnulationCoursDirect::Creer(uint32_t ANumeroCours,
                                          const TypeCauseAnnulationCours& AGenreCauseAnnulation,
                                          uint32_t ANumeroCauseAnnulation,
                                          const TypeDomaine& ADomaineAnnulation,
                                          uint32_t& ANumeroCree) {
  // Zeroed first, so that a caller whose creation is refused by an exception reads 0 and not a
  // stale number.
  ANumeroCree = 0;
  TXiAnnulationCours* t = FBase->XiAnnulationCours();
  TypeCours LCours;
  LireCours(ANumeroCours, LCours);
  // The cause number has a meaning for cacAbsence alone, where it must name an article of the
  // absence table. Any other cause takes 0: cacManuelle with 0 passes, cacManuelle with 12 raises
  // EArgumentInvalide.
  if (AGenreCauseAnnulation == cacAbsence)
    TCustomXi::VerifierArticleExiste(t->Absences(), ANumeroCauseAnnulation, false);
  else if (ANumeroCauseAnnulation != 0)
    throw EArgumentInvalide(Charger(RS_CauseInvalide));
  if (ADomaineAnnulation.NombreSemaines() == 0) throw EArgumentInvalide(Charger(RS_DomaineVide));
  TypeAnnulationCours a;
  // Fields not assigned below keep the table's defaults.
  t->ValeursParDefaut(a);
  a.NumeroCours = ANumeroCours;
  a.GenreCauseAnnulation = AGenreCauseAnnulation;
  a.NumeroCauseAnnulation = ANumeroCauseAnnulation;
  a.DomaineAnnulation = ADomaineAnnulation;
  ANumeroCree = t->CreerArticle(a);
  MajCours(ANumeroCours, ADomaineAnnulation, TypeGenresModificationRessource{gmrKivActualise});
  SignalerChangementEmploiDuTemps();
}

// Works out the weeks really lost and really gained, then applies each side effect to its own set.
void TServiceAnnulationCoursDirect::ModifierDomaine(uint32_t ANumeroAnnulationCours,
                                                    const TypeDomaine& ADomaineEnleve,
                                                    const TypeDomaine& ADomaineAjoute) {
  TXiAnnulationCours* t = FBase->XiAnnulationCours();
  TypeAnnulationCours a;
  t->LireExistant(ANumeroAnnulationCours, a);
  const TypeDomaine LAncien = a.DomaineAnnulation;
  // Removal comes before addition, so a week present in both arguments stays. From weeks {3,4,5},
  // removing {4,5} and adding {5,6} gives {3,5,6}; the weeks lost are then {4} and those gained
  // {6}.
  const TypeDomaine LNouveau = (LAncien - ADomaineEnleve) + ADomaineAjoute;
  // Adding weeks already held or removing weeks not held ends here, with no transaction, course
  // update or signal.
  if (LNouveau == LAncien) return;
  const TypeDomaine LEnlevees = LAncien - LNouveau;
  const TypeDomaine LAjoutees = LNouveau - LAncien;
  const uint32_t c = a.NumeroCours;
  ExecuterEnTransaction(FBase, [&] {
    // The requests are found through the number of the cancellation, so they go while its row
    // still exists.
    if (!LEnlevees.EstVide()) SupprimerDemandesRemplacement(ANumeroAnnulationCours, LEnlevees);
    if (LNouveau.EstVide()) {
      t->Supprimer(ANumeroAnnulationCours);
    } else {
      a.DomaineAnnulation = LNouveau;
      t->Modifier(ANumeroAnnulationCours, a);
      if (!LAjoutees.EstVide()) {
        // The label the course carries on its cancelled weeks spreads to the
        // weeks added.
        TXiRelationCoursEtiquette* te = FBase->XiRelationCoursEtiquette();
        // Looked up on the old weeks, before the labels of the lost weeks are cleared below. When
        // a cancellation moves from week 3 to week 4, the label of week 3 is thus still there to
        // be copied to week 4. If several labellings are found, the first one is spread.
        const std::vector<uint32_t> LEtiquetages =
            te->ListerEtiquetagesDuCoursSurDomaine(c, LAncien);
        if (!LEtiquetages.empty())
          ServiceRequis<IServiceRelationCoursEtiquette>(FBase)->PropagerEtiquetteDuCoursSurDomaine(
              c, te->Article(LEtiquetages.front()).NumeroEtiquetteCours, LAjoutees);
      }
    }
    // Covers the weeks changed either way, {4,6} in the example above; the weeks kept are left
    // out.
    MajCours(c, LEnlevees + LAjoutees, TypeGenresModificationRessource{gmrKivActualise});
    SignalerChangementEmploiDuTemps();
    // Comes after the row is changed or deleted, so the label service judges the course on its new
    // cancellations.
    if (!LEnlevees.EstVide()) SupprimerEtiquettesNonAnnulees(c, LEnlevees);
  });
}

// One transaction encloses the whole table, and ModifierDomaine opens its own inside it for each
// element.
IPtr<IResultat> TServiceAnnulationCoursDirect::ModifierDomaineTableau(
    std::span<const uint32_t> ATableauAnnulations, const TypeDomaine& ADomaineEnleve,
    const TypeDomaine& ADomaineAjoute, const TypeOptionOperationTableau& AOption) {
  TXiAnnulationCours* t = FBase->XiAnnulationCours();
  IPtr<IResultat> r;
  ExecuterEnTransaction(FBase, [&] {
    r = ExecuterSurTableau(CreerResultatModificationTableauPartielle(0), t, ATableauAnnulations,
                           AOption, [&](uint32_t n) {
                             TypeAnnulationCours a;
                             t->LireExistant(n, a);
                             // A historical cancellation may gain weeks here but not lose one it
                             // holds: the test is on the overlap with the weeks removed, so
                             // removing weeks it does not have is accepted.
                             if (a.GenreCauseAnnulation == cacHistorique &&
                                 !a.DomaineAnnulation.EstDisjoint(ADomaineEnleve))
                               throw EOperationNonApplicable(Charger(RS_HistoriqueNonEnlevable));
                             ModifierDomaine(n, ADomaineEnleve, ADomaineAjoute);
                           });
  });
  return r;
}

void TServiceAnnulationCoursDirect::Supprimer(uint32_t ANumeroAnnulationCours) {
  TXiAnnulationCours* t = FBase->XiAnnulationCours();
  TypeAnnulationCours a;
  // Read into a local copy, because the course and the weeks are still needed after the row is
  // deleted.
  t->LireExistant(ANumeroAnnulationCours, a);
  ExecuterEnTransaction(FBase, [&] {
    // The full mask stands for every week, so no request of this cancellation is left out by its
    // date.
    SupprimerDemandesRemplacement(ANumeroAnnulationCours,
                                  TypeDomaine::DepuisValeur(TypeDomaine::Masque));
    t->Supprimer(ANumeroAnnulationCours);
    MajCours(a.NumeroCours, a.DomaineAnnulation, TypeGenresModificationRessource{gmrKivActualise});
    SignalerChangementEmploiDuTemps();
    SupprimerEtiquettesNonAnnulees(a.NumeroCours, a.DomaineAnnulation);
  });
}

IPtr<IResultat> TServiceAnnulationCoursDirect::SupprimerTableau(
    std::span<const uint32_t> ATableauAnnulations, const TypeOptionOperationTableau& AOption) {
  return ExecuterSurTableau(CreerResultatSuppressionTableauPartielle(0), FBase->XiAnnulationCours(),
                            ATableauAnnulations, AOption, [&](uint32_t n) { Supprimer(n); });
}

void TServiceAnnulationCoursDirect::SupprimerDemandesRemplacement(uint32_t AAnnulation,
                                                                  const TypeDomaine& ASemaines) {
  const std::vector<uint32_t> LDemandes =
      FBase->XiInfosDemandeRemplacement()->ListerDemandesDAnnulationSurDomaine(AAnnulation,
                                                                               ASemaines);
  if (LDemandes.empty()) return;
  ServiceRequis<IServiceInfosDemandeRemplacement>(FBase)->SupprimerTableau(LDemandes,
                                                                           OOT_ContinuerSiErreur);
}

void TServiceAnnulationCoursDirect::SupprimerEtiquettesNonAnnulees(uint32_t ACours,
                                                                   const TypeDomaine& ASemaines) {
  if (FBase->XiRelationCoursEtiquette()
          ->ListerEtiquetagesDuCoursSurDomaine(ACours, ASemaines)
          .empty())
    return;
  ServiceRequis<IServiceRelationCoursEtiquette>(FBase)->SupprimerSiCoursNonAnnule(ACours,
                                                                                  ASemaines);
}

// --- TServiceAnnulationCours

TServiceAnnulationCours::TServiceAnnulationCours(TListeProxiesServicesInvocables* AListe,
                                                 TNetBase* ANetBase, TBaseXiSco* ABase)
    : TServiceNebrix(AListe, ANetBase, ABase), FBase(ABase) {}

void TServiceAnnulationCours::DeclarerProxies() {
  RecenserProxy(CreerProxyServiceCours(IServiceAnnulationCours::IID));
}

IPtr<IServiceAnnulationCoursDirect> TServiceAnnulationCours::Direct() const {
  return ServiceRequis<IServiceAnnulationCoursDirect>(FBase);
}

// Keeps to one cancellation per course, cause and cause number where one exists: with {3} already
// cancelled, adding {4} extends that row to {3,4} instead of creating a second.
void TServiceAnnulationCours::AjouterPourLeCours(
    uint32_t ANumeroCours, const TypeCauseAnnulationCours& AGenreCauseAnnulation,
    uint32_t ANumeroCauseAnnulation, const TypeDomaine& ADomaineAnnulation) {
  // Creer refuses an empty set of weeks; here it simply means nothing to do.
  if (ADomaineAnnulation.EstVide()) return;
  if (const uint32_t a = FBase->XiAnnulationCours()->ChercherAnnulation(
          ANumeroCours, AGenreCauseAnnulation, ANumeroCauseAnnulation)) {
    Direct()->ModifierDomaine(a, TypeDomaine(), ADomaineAnnulation);
    return;
  }
  uint32_t LCree = 0;
  Direct()->Creer(ANumeroCours, AGenreCauseAnnulation, ANumeroCauseAnnulation, ADomaineAnnulation,
                  LCree);
}

// Does nothing when no cancellation matches. When the weeks given cover all those of the
// cancellation, ModifierDomaine deletes it.
void TServiceAnnulationCours::EnleverPourLeCours(
    uint32_t ANumeroCours, const TypeCauseAnnulationCours& AGenreCauseAnnulation,
    uint32_t ANumeroCauseAnnulation, const TypeDomaine& ADomaineAnnulation) {
  if (AGenreCauseAnnulation == cacHistorique)
    throw EArgumentInvalide(Charger(RS_HistoriqueNonSupprimable));
  if (const uint32_t a = FBase->XiAnnulationCours()->ChercherAnnulation(
          ANumeroCours, AGenreCauseAnnulation, ANumeroCauseAnnulation))
    Direct()->ModifierDomaine(a, ADomaineAnnulation, TypeDomaine());
}

// Takes the given weeks out of the cancellations that meet them, and leaves their other weeks: one
// on {3,4,5,6} with ADomaine {5,6} keeps {3,4}.
void TServiceAnnulationCours::SupprimerToutesSurDomaine(const TypeDomaine& ADomaine) {
  TXiAnnulationCours* t = FBase->XiAnnulationCours();
  std::vector<uint32_t> LAnnulations;
  // Historical ones are set aside beforehand, since ModifierDomaineTableau would raise an error on
  // them and the option used is to cancel on error.
  for (uint32_t a : t->ListerAnnulationsSurDomaine(ADomaine))
    if (!t->EstDeCause(a, cacHistorique)) LAnnulations.push_back(a);
  if (LAnnulations.empty()) return;
  Direct()->ModifierDomaineTableau(LAnnulations, ADomaine, TypeDomaine(), OOT_AnnulerSiErreur);
}

// Cause number 0 is what Creer demands for cacTemporaire; SupprimerPreventives finds these
// cancellations again by that cause.
void TServiceAnnulationCours::DeclarerPreventive(uint32_t ANumeroCours,
                                                 const TypeDomaine& ADomaineAnnulation) {
  AjouterPourLeCours(ANumeroCours, cacTemporaire, 0, ADomaineAnnulation);
}

void TServiceAnnulationCours::SupprimerPreventives() {
  TXiAnnulationCours* t = FBase->XiAnnulationCours();
  const std::vector<uint32_t> LPreventives = t->ListerAnnulationsDeCause(cacTemporaire);
  if (LPreventives.empty()) return;
  // The weeks each course loses, gathered before the cancellations go.
  std::vector<std::pair<uint32_t, TypeDomaine>> LParCours;
  // Cancellations of the same course are merged into one entry: {3} and {4,5} give {3,4,5}. The
  // article is read by reference, which is fine while nothing has been modified yet.
  for (uint32_t n : LPreventives) {
    const TypeAnnulationCours& a = t->Article(n);
    auto i = std::find_if(LParCours.begin(), LParCours.end(),
                          [&](const auto& p) { return p.first == a.NumeroCours; });
    if (i == LParCours.end())
      LParCours.emplace_back(a.NumeroCours, a.DomaineAnnulation);
    else
      i->second = i->second + a.DomaineAnnulation;
  }
  // Removing the full mask empties each cancellation, so ModifierDomaine deletes the row together
  // with its replacement requests.
  Direct()->ModifierDomaineTableau(LPreventives, TypeDomaine::DepuisValeur(TypeDomaine::Masque),
                                   TypeDomaine(), OOT_AnnulerSiErreur);
  TXiRelationCoursEtiquette* te = FBase->XiRelationCoursEtiquette();
  // A second pass over the labels, made when all the listed cancellations are gone and over the
  // merged weeks of each course.
  for (const auto& [c, d] : LParCours)
    if (!te->ListerEtiquetagesDuCoursSurDomaine(c, d).empty())
      ServiceRequis<IServiceRelationCoursEtiquette>(FBase)->SupprimerSiCoursNonAnnule(c, d);
}

// Replaces each absence cancellation by a manual one on the same weeks. Two absences cancelling
// one course on {3} and {4} end as a single manual cancellation on {3,4}, because
// AjouterPourLeCours extends the one it finds.
void TServiceAnnulationCours::TransformerEnManuelLesDuesAuxAbsences() {
  TXiAnnulationCours* t = FBase->XiAnnulationCours();
  for (uint32_t n : t->ListerAnnulationsDeCause(cacAbsence)) {
    // A copy, since the removal below empties and deletes the row while its course and weeks are
    // still needed for the addition.
    TypeAnnulationCours a;
    if (!t->Lire(n, a)) continue;
    EnleverPourLeCours(a.NumeroCours, a.GenreCauseAnnulation, a.NumeroCauseAnnulation,
                       a.DomaineAnnulation);
    AjouterPourLeCours(a.NumeroCours, cacManuelle, 0, a.DomaineAnnulation);
  }
}

TS_INSCRIRE_SERVICE(TServiceAnnulationCoursDirect);
TS_INSCRIRE_SERVICE(TServiceAnnulationCours);

}  // namespace tessaron
