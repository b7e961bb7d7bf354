// Moving courses together and reporting them to another date
// (TServiceSubstitutDirect, the rest of the service in
// ImplServiceSco_SubstitutDirect.cpp): a list of courses moved by the same
// shift, each by a placed substitute, all or nothing; the courses of some
// resources on one date reported to another, what stood at the target
// cancelled and the courses tagged; such a report undone.
//
// Shifts, days and places from a client are computed on 64 bits and
// checked against the grid before anything is written.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <set>
#include <utility>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/Format.h"
#include "foundation/systeme/TraceSimple.h"
#include "school/base/BaseXiSco.h"
#include "school/courses/ImplServiceSco_SubstitutDirect.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/timetable/DroitsArgumentsCours.h"
#include "school/interfaces/timetable/ExceptionsSubstitut.h"
#include "school/interfaces/timetable/ServiceSco_AnnulationCours.h"
#include "school/interfaces/timetable/ServiceSco_AnnulationCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_MemoCours.h"
#include "school/interfaces/timetable/ServiceSco_RelationCoursEtiquette.h"
#include "school/interfaces/timetable/ServiceSco_RelationCoursSubstitut.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_EtiquetteCours.h"
#include "school/model/timetable/TableSco_RelationCoursSubstitut.h"
#include "school/queries/core/RequetesPlaces.h"
#include "school/queries/timetable/RequetesCoursDeRessource.h"
#include "school/queries/timetable/RequetesDivers.h"
#include "school/queries/timetable/RequetesGAEV.h"
#include "school/queries/timetable/RequetesSubstituts.h"

namespace tessaron {

namespace substitut_deplacement {
namespace {

TS_RESOURCESTRING(RS_DeltaNonApplicable,
                  u"TAPISubstitut.DeplacerCoursSolidairement avec ADeltaPlace non applicable à "
                  u"tous les cours");
TS_RESOURCESTRING(RS_HorsLimites, u"Argument hors limites : %s");
TS_RESOURCESTRING(RS_EtiquetteAbsente, u"Étiquette prédéfinie absente : %d");
TS_RESOURCESTRING(RS_ReportRefuse, u"Report de cours refusé : %s");

constexpr TypeCausesAnnulationCours KDeplToutesCauses{cacAbsence,         cacManuelle,
                                                      cacPourFairePlace,  cacTemporaire,
                                                      cacSubstitut,       cacSessionConseil,
                                                      cacConseilDeClasse, cacJourFerie,
                                                      cacHistorique,      cacMalveroSuperposition};

bool DeplNormalOuHistorique(TypeStatutCours s) {
  return s == TypeStatutCours::EnseignementNormal || s == TypeStatutCours::EnseignementHistorique;
}

bool DeplNonPlace(TypeEtatCours e) {
  return e == TypeEtatCours::EnEchec || e == TypeEtatCours::APoser;
}

void ControlerForcageDeplacement(TypeForcageSubstitut AForcer) {
  if (uint32_t(AForcer) > uint32_t(cForcerSemainesMemeVerrouillees))
    throw EArgumentInvalide(Format(RS_HorsLimites, {UString(u"AForcer")}));
}

void ControlerSemainesDeplacement(const TypeDomaine& ADomaine, const char16_t* AArgument) {
  if ((ADomaine.ValeurBrute() & ~TypeDomaine::Masque) != 0)
    throw EArgumentInvalide(Format(RS_HorsLimites, {UString(AArgument)}));
}

// The predefined tag of that origin; raises when the base lacks it.
uint32_t DeplEtiquetteRequise(TBaseXiSco* ABase, TypeOrigineCreationEtiquetteCours AOrigine) {
  const uint32_t n = ABase->XiEtiquetteCours()->GetNumeroStd(AOrigine);
  if (!n) throw EErreurAnormale(Format(RS_EtiquetteAbsente, {int64_t(AOrigine)}));
  return n;
}

// The week and the grid day of a date; false on a day that is not worked or
// outside the year.
bool DeplSemaineEtJour(TBaseXiSco* ABase, TDateTime ADate, int32_t& ASemaine, int64_t& AJour) {
  TRequetesPlaces* q = ABase->RequetesPlaces();
  bool LValide = false;
  const uint32_t p =
      q->DecomposerPlaceAbsolue(q->PremierePlaceAbsolueDeDate(ADate), ASemaine, LValide);
  const uint32_t LParJour = ABase->ParametresGrille()->GetPlacesParJour();
  if (!LValide || LParJour == 0 || ASemaine < KPremiereSemaineDomaine ||
      ASemaine > KDerniereSemaineDomaine)
    return false;
  AJour = int64_t(p / LParJour);
  return true;
}

// The union over the resources of their courses on ADate of those
// statuses, fathers aside; only those at APlaces unless it is null.
std::vector<uint32_t> DeplCoursDesRessources(TBaseXiSco* ABase,
                                             std::span<const uint32_t> ARessources,
                                             TypeGenreRessource AGenre, TypeStatutsCours AStatuts,
                                             TDateTime ADate, const TypeEnsembleCardinal* APlaces) {
  TRequetesCoursDeRessource* q = ABase->RequetesCoursDeRessource();
  TypeDateEffet d;
  d.PermetAction = true;
  const TypeParentesCours LPeres{TypeParenteCours::CoursPere};
  std::set<uint32_t> r;
  std::vector<uint32_t> l;
  for (uint32_t x : ARessources) {
    if (APlaces)
      q->CoursDeRessourceALaDateParmi(d, AGenre, x, AStatuts, ADate, *APlaces, LPeres, l);
    else
      q->CoursDeRessourceALaDate(d, AGenre, x, AStatuts, ADate, LPeres, false, false, l);
    r.insert(l.begin(), l.end());
  }
  return {r.begin(), r.end()};
}

// A local course released on every exit.
class TLocalDeplacement {
 public:
  TLocalDeplacement(IServiceSubstitut* AFacade, uint32_t ALocal)
      : FFacade(AFacade), FLocal(ALocal) {}
  ~TLocalDeplacement() {
    try {
      FFacade->LibererSubstitutTmp(FLocal);
    } catch (...) {
      // The failure that left the scope goes on.
    }
  }
  TLocalDeplacement(const TLocalDeplacement&) = delete;
  TLocalDeplacement& operator=(const TLocalDeplacement&) = delete;

 private:
  IServiceSubstitut* FFacade;
  uint32_t FLocal;
};

}  // namespace
}  // namespace substitut_deplacement

// --- DeplacerCoursSolidairement

std::vector<uint32_t> TServiceSubstitutDirect::DeplacerCoursSolidairement(
    std::span<const uint32_t> AListeCours, std::span<const uint32_t> ACoursPotentiellementAnnules,
    const TypeDomaine& ADomaineRemplace, const TypeDomaine& ADomaineRemplacant, int32_t ADeltaPlace,
    bool AGarderPotentielsAnnules, const TypeForcageSubstitut& AForcer, bool ADupliquerCours) {
  using namespace substitut_deplacement;
  ControlerForcageDeplacement(AForcer);
  ControlerArgumentsReserves(AForcer);
  ControlerSemainesDeplacement(ADomaineRemplace, u"ADomaineRemplace");
  ControlerSemainesDeplacement(ADomaineRemplacant, u"ADomaineRemplacant");
  return DeplacerSolidairement(AListeCours, ACoursPotentiellementAnnules, ADomaineRemplace,
                               ADomaineRemplacant, ADeltaPlace, AGarderPotentielsAnnules, AForcer,
                               ADupliquerCours);
}

// One move of courses together: each course by a substitute placed at its
// place plus the shift, in order of place (earliest first for a shift above
// 0); the courses in the way cancelled preventively meanwhile. The
// failures to make room are gathered and raised together at the end.
class TServiceSubstitutDirect::TDeplacementSolidaire {
 public:
  TDeplacementSolidaire(TServiceSubstitutDirect& AService, const TypeDomaine& ADomaineRemplace,
                        const TypeDomaine& ADomaineRemplacant, int64_t ADeltaPlace,
                        TypeForcageSubstitut AForcer, bool ADupliquerCours)
      : FService(AService),
        FBase(AService.FBase),
        FTable(AService.FBase->XiCours()),
        FFacade(ServiceRequis<IServiceSubstitut>(AService.FBase)),
        FDomaineRemplace(ADomaineRemplace),
        FDomaineRemplacant(ADomaineRemplacant),
        FDeltaPlace(ADeltaPlace),
        FForcer(AForcer),
        FDupliquerCours(ADupliquerCours) {}
  // The courses in their processing order, by effective place.
  std::vector<uint32_t> Ordonner(std::span<const uint32_t> AListeCours) const;
  // The substitute placed for ACours (0 for an unplaced course); a failure
  // to make room is kept for Conclure. Raises EEtapeRefusee for a shift
  // that takes the course off the grid or over its day's end.
  void Deplacer(uint32_t ACours);
  // The potentially cancelled courses neither moved nor cancelled already,
  // cancelled over the new weeks.
  void AnnulerPotentiels(std::span<const uint32_t> ACoursPotentiellementAnnules) const;
  // Raises the failures gathered, every blocking condition and course in
  // the way together.
  void Conclure() const;
  const std::vector<uint32_t>& Resultat() const { return FResultat; }

 private:
  uint32_t PlacerDuplique(uint32_t ACours, const TypeCours& ARecord, uint32_t APlace) const;

  TServiceSubstitutDirect& FService;
  TBaseXiSco* const FBase;
  TXiCours* const FTable;
  const IPtr<IServiceSubstitut> FFacade;
  const TypeDomaine& FDomaineRemplace;
  const TypeDomaine& FDomaineRemplacant;
  const int64_t FDeltaPlace;
  const TypeForcageSubstitut FForcer;
  const bool FDupliquerCours;
  std::vector<uint32_t> FResultat;
  TypeObstaclesSuperposition FObstacles;
  std::set<uint32_t> FGenants;
};

std::vector<uint32_t> TServiceSubstitutDirect::DeplacerSolidairement(
    std::span<const uint32_t> AListeCours, std::span<const uint32_t> ACoursPotentiellementAnnules,
    const TypeDomaine& ADomaineRemplace, const TypeDomaine& ADomaineRemplacant, int64_t ADeltaPlace,
    bool AGarderPotentielsAnnules, TypeForcageSubstitut AForcer, bool ADupliquerCours) {
  // Lowered last, whatever happens.
  TVerrouMajAnnulations LVerrou(this);
  std::vector<uint32_t> LResultat;
  {
    TTransactionService LTransaction(*this);
    IPtr<IServiceAnnulationCours> LAnnulations = ServiceRequis<IServiceAnnulationCours>(FBase);
    for (uint32_t c : ACoursPotentiellementAnnules)
      LAnnulations->DeclarerPreventive(c, ADomaineRemplacant);
    TDeplacementSolidaire LDeplacement(*this, ADomaineRemplace, ADomaineRemplacant, ADeltaPlace,
                                       AForcer, ADupliquerCours);
    for (uint32_t c : LDeplacement.Ordonner(AListeCours)) LDeplacement.Deplacer(c);
    LAnnulations->SupprimerPreventives();
    if (AGarderPotentielsAnnules) LDeplacement.AnnulerPotentiels(ACoursPotentiellementAnnules);
    // The guard rolls the transaction back.
    LDeplacement.Conclure();
    LTransaction.Terminer();
    LResultat = LDeplacement.Resultat();
  }
  LVerrou.Liberer();
  return LResultat;
}

std::vector<uint32_t> TServiceSubstitutDirect::TDeplacementSolidaire::Ordonner(
    std::span<const uint32_t> AListeCours) const {
  std::vector<std::pair<uint32_t, uint32_t>> LOrdre;
  LOrdre.reserve(AListeCours.size());
  for (uint32_t c : AListeCours) {
    TCustomXi::VerifierArticleExiste(FTable, c, false);
    LOrdre.emplace_back(FTable->PlaceReelle(FTable->Article(c)), c);
  }
  if (FDeltaPlace > 0)
    std::stable_sort(LOrdre.begin(), LOrdre.end(), [](const auto& AGauche, const auto& ADroite) {
      return AGauche.first < ADroite.first;
    });
  else
    std::stable_sort(LOrdre.begin(), LOrdre.end(), [](const auto& AGauche, const auto& ADroite) {
      return AGauche.first > ADroite.first;
    });
  std::vector<uint32_t> LCours;
  LCours.reserve(LOrdre.size());
  for (const auto& [LPlace, LNumero] : LOrdre) LCours.push_back(LNumero);
  return LCours;
}

void TServiceSubstitutDirect::TDeplacementSolidaire::Deplacer(uint32_t ACours) {
  using namespace substitut_deplacement;
  const TypeCours LRecord = FTable->Article(ACours);
  if (DeplNonPlace(LRecord.Etat)) {
    FResultat.push_back(0);
    return;
  }
  const int64_t LPlacesParJour = FBase->ParametresGrille()->GetPlacesParJour();
  const int64_t LPlace = int64_t(FTable->PlaceReelle(LRecord)) + FDeltaPlace;
  if (LPlace < 0 || LPlace >= int64_t(FService.PlacesParSemaine()) || LPlacesParJour <= 0 ||
      LRecord.Duree == 0 ||
      LPlace / LPlacesParJour != (LPlace + int64_t(LRecord.Duree) - 1) / LPlacesParJour)
    throw EEtapeRefusee(Charger(RS_DeltaNonApplicable));
  try {
    FResultat.push_back(PlacerDuplique(ACours, LRecord, uint32_t(LPlace)));
  } catch (const EErreurPoseSubstitutFairePlace& e) {
    FObstacles = FObstacles + e.ConditionsBloquantes();
    FGenants.insert(e.CoursGenants().begin(), e.CoursGenants().end());
  }
}

// Duplicated, a substitute is copied through a local course and a normal
// course keeps no relation to its copy.
uint32_t TServiceSubstitutDirect::TDeplacementSolidaire::PlacerDuplique(uint32_t ACours,
                                                                        const TypeCours& ARecord,
                                                                        uint32_t APlace) const {
  using namespace substitut_deplacement;
  if (FDupliquerCours && !DeplNormalOuHistorique(ARecord.StatutCours)) {
    const uint32_t LLocal =
        FFacade->CreerSubstitutTmp(ACours, FDomaineRemplace, FDomaineRemplace, ARecord.Duree);
    TLocalDeplacement LLibere(FFacade.get(), LLocal);
    return FFacade->PlacerSubstitut(LLocal, FDomaineRemplace, FDomaineRemplacant, APlace, 0,
                                    FForcer);
  }
  const uint32_t LPose =
      FFacade->PlacerSubstitut(ACours, FDomaineRemplace, FDomaineRemplacant, APlace, 0, FForcer);
  if (FDupliquerCours) {
    if (const uint32_t LRelation =
            FBase->XiRelationCoursSubstitut()->ChercherRelationSubstitut(ACours, LPose))
      ServiceRequis<IServiceRelationCoursSubstitut>(FBase)->Supprimer(LRelation);
  }
  return LPose;
}

void TServiceSubstitutDirect::TDeplacementSolidaire::AnnulerPotentiels(
    std::span<const uint32_t> ACoursPotentiellementAnnules) const {
  using namespace substitut_deplacement;
  TRequetesSubstituts* LRequetes = FBase->RequetesSubstituts();
  std::vector<uint32_t> LCollectes;
  for (uint32_t c : ACoursPotentiellementAnnules) {
    if (std::find(FResultat.begin(), FResultat.end(), c) != FResultat.end()) continue;
    if (!FTable->ArticleExiste(c)) continue;
    if (LRequetes->AAnnulationSurDomaine(c, FDomaineRemplacant, KDeplToutesCauses)) continue;
    LCollectes.push_back(c);
  }
  // Nothing to hand over when nothing was collected.
  if (!LCollectes.empty())
    FFacade->AnnulerOuSupprimer(LCollectes, FDomaineRemplacant, cacManuelle, 0,
                                OOT_AnnulerSiErreur);
}

void TServiceSubstitutDirect::TDeplacementSolidaire::Conclure() const {
  if (FObstacles.EstVide() && FGenants.empty()) return;
  const std::vector<uint32_t> LGenants(FGenants.begin(), FGenants.end());
  throw EErreurDeplacerSolidairementPoseSubstituts(FTable, FObstacles, LGenants);
}

// --- ReporterDesCours

// One report being made: the courses of ARessources at the selected places
// of the date of cancellation move by one shift to the date of report, each
// by a substitute; with AAnnulerTousLesCours what stood where they arrive is
// cancelled. Faire runs the steps in order; the first that refuses answers
// its code with nothing written.
class TServiceSubstitutDirect::TReportCours {
 public:
  TReportCours(TServiceSubstitutDirect& AService, std::span<const uint32_t> ARessources,
               TypeGenreRessource AGenreRessource, std::span<const uint32_t> APlacesSelections,
               TypeReportGAEV ATypeReportGAEV, TDateTime ADateAnnulation, TDateTime ADateReport,
               int32_t ADeltaReport, TypeForcageSubstitut AForcer, bool ADupliquerCours)
      : FService(AService),
        FBase(AService.FBase),
        FTable(AService.FBase->XiCours()),
        FRessources(ARessources),
        FGenreRessource(AGenreRessource),
        FPlacesSelections(APlacesSelections),
        FTypeReportGAEV(ATypeReportGAEV),
        FDateAnnulation(ADateAnnulation),
        FDateReport(ADateReport),
        FDeltaReport(ADeltaReport),
        FForcer(AForcer),
        FDupliquerCours(ADupliquerCours) {}
  TypeRefus Faire(bool AAnnulerTousLesCours);

 private:
  bool LireDates();
  void ChoisirCoursReportes();
  bool ArriventLeMemeJour() const;
  bool ReleverCoursGAEV();
  void ChoisirCoursAAnnulerALaCible();
  bool DejaReporteDuJour(uint32_t ACours, const TypeCours& ARecord) const;
  bool ArriveALaPlaceDe(uint32_t ACours, const TypeCours& ARecord) const;
  TypeRefus Appliquer();
  void Etiqueter(const std::vector<uint32_t>& APoses) const;

  TServiceSubstitutDirect& FService;
  TBaseXiSco* const FBase;
  TXiCours* const FTable;
  const std::span<const uint32_t> FRessources;
  const TypeGenreRessource FGenreRessource;
  const std::span<const uint32_t> FPlacesSelections;
  const TypeReportGAEV FTypeReportGAEV;
  const TDateTime FDateAnnulation;
  const TDateTime FDateReport;
  const int32_t FDeltaReport;
  const TypeForcageSubstitut FForcer;
  const bool FDupliquerCours;
  int64_t FPlacesParJour = 0;
  int32_t FSemaineAnnulation = 0;
  int32_t FSemaineReport = 0;
  int64_t FJourAnnulation = 0;
  int64_t FJourReport = 0;
  TypeDomaine FDomaineAnnulation;
  TypeDomaine FDomaineReport;
  // The shift in places from the cancellation's place to the report's.
  int64_t FDecalage = 0;
  std::vector<uint32_t> FReportes;
  // The GAEV courses cancelled instead of reported.
  std::vector<uint32_t> FGAEVAnnules;
  // What stands where the reported courses arrive, cancelled.
  std::vector<uint32_t> FCiblesAnnulees;
};

TypeRefus TServiceSubstitutDirect::ReporterDesCours(
    std::span<const uint32_t> ARessources, const TypeGenreRessource& AGenreRessource,
    std::span<const uint32_t> APlacesSelections, const TypeReportGAEV& ATypeReportGAEV,
    TDateTime ADateAnnulation, TDateTime ADateReport, int32_t ADeltaReport,
    bool AAnnulerTousLesCours, const TypeForcageSubstitut& AForcer, bool ADupliquerCours) {
  using namespace substitut_deplacement;
  ControlerForcageDeplacement(AForcer);
  ControlerArgumentsReserves(AForcer);
  if (uint32_t(AGenreRessource) >= KNombreGenresRessource)
    throw EArgumentInvalide(Format(RS_HorsLimites, {UString(u"AGenreRessource")}));
  if (uint32_t(ATypeReportGAEV) > uint32_t(cReporterAussiGAEV))
    throw EArgumentInvalide(Format(RS_HorsLimites, {UString(u"ATypeReportGAEV")}));
  TReportCours LReport(*this, ARessources, AGenreRessource, APlacesSelections, ATypeReportGAEV,
                       ADateAnnulation, ADateReport, ADeltaReport, AForcer, ADupliquerCours);
  return LReport.Faire(AAnnulerTousLesCours);
}

TypeRefus TServiceSubstitutDirect::TReportCours::Faire(bool AAnnulerTousLesCours) {
  if (!LireDates()) return TypeRefus{CODE_REFUS_PLACEMENT_INVALIDE};
  ChoisirCoursReportes();
  FDecalage = FPlacesParJour * (FJourReport - FJourAnnulation) + int64_t(FDeltaReport);
  if (!ArriventLeMemeJour()) return TypeRefus{CODE_REFUS_PLACEMENT_INVALIDE};
  if (!ReleverCoursGAEV()) return TypeRefus{CODE_REFUS_CONDITIONS_SPECIFIQUES};
  if (AAnnulerTousLesCours) ChoisirCoursAAnnulerALaCible();
  return Appliquer();
}

// The weeks and days of the two dates; false for a date off the grid, which
// moves nothing.
bool TServiceSubstitutDirect::TReportCours::LireDates() {
  using namespace substitut_deplacement;
  FPlacesParJour = FBase->ParametresGrille()->GetPlacesParJour();
  if (FPlacesParJour <= 0 ||
      !DeplSemaineEtJour(FBase, FDateAnnulation, FSemaineAnnulation, FJourAnnulation) ||
      !DeplSemaineEtJour(FBase, FDateReport, FSemaineReport, FJourReport))
    return false;
  FDomaineAnnulation.AjouterSemaine(FSemaineAnnulation);
  FDomaineReport.AjouterSemaine(FSemaineReport);
  return true;
}

// The courses of the resources at the selected places of the date of
// cancellation, less those already cancelled there (but for a bank holiday).
void TServiceSubstitutDirect::TReportCours::ChoisirCoursReportes() {
  using namespace substitut_deplacement;
  TypeEnsembleCardinal LPlaces;
  for (uint32_t p : FPlacesSelections) LPlaces.Add(p);
  FReportes = DeplCoursDesRessources(FBase, FRessources, FGenreRessource,
                                     TypeStatutsCours{TypeStatutCours::EnseignementNormal,
                                                      TypeStatutCours::EnseignementRemplacement,
                                                      TypeStatutCours::EnseignementPermanence,
                                                      TypeStatutCours::EnseignementHistorique},
                                     FDateAnnulation, &LPlaces);
  TypeCausesAnnulationCours LSaufFerie = KDeplToutesCauses;
  LSaufFerie.Exclure(cacJourFerie);
  TRequetesSubstituts* LRequetes = FBase->RequetesSubstituts();
  std::erase_if(FReportes, [&](uint32_t c) {
    return LRequetes->AAnnulationSurDomaine(c, FDomaineAnnulation, LSaufFerie);
  });
}

// Every reported course lands whole within one day, the same for all. Past
// the week's last place the move itself refuses (CODE_REFUS_ANORMAL).
bool TServiceSubstitutDirect::TReportCours::ArriventLeMemeJour() const {
  bool LPremier = true;
  int64_t LJour = 0;
  for (uint32_t c : FReportes) {
    const TypeCours* LCours = FTable->TrouverArticle(c);
    if (!LCours) continue;
    const int64_t LPlace = int64_t(FTable->PlaceReelle(*LCours)) + FDecalage;
    if (LPlace < 0 || LCours->Duree == 0 ||
        (LPlace + int64_t(LCours->Duree) - 1) / FPlacesParJour != LPlace / FPlacesParJour)
      return false;
    if (LPremier) {
      LJour = LPlace / FPlacesParJour;
      LPremier = false;
    } else if (LPlace / FPlacesParJour != LJour) {
      return false;
    }
  }
  return true;
}

// Reported to another week, the GAEV courses follow ATypeReportGAEV: false
// when it is unknown; cancelled instead of reported, or reported too.
bool TServiceSubstitutDirect::TReportCours::ReleverCoursGAEV() {
  if (FSemaineAnnulation != FSemaineReport) {
    TRequetesGAEV* LGAEV = FBase->RequetesGAEV();
    for (uint32_t c : FReportes)
      if (LGAEV->EstCoursGAEV(c, false)) FGAEVAnnules.push_back(c);
  }
  if (FGAEVAnnules.empty()) return true;
  switch (FTypeReportGAEV) {
    case cReportGAEVinconnu:
      return false;
    case cAnnulerGAEVaReporter:
      std::erase_if(FReportes, [&](uint32_t c) {
        return std::binary_search(FGAEVAnnules.begin(), FGAEVAnnules.end(), c);
      });
      break;
    case cReporterAussiGAEV:
      FGAEVAnnules.clear();
      break;
  }
  return true;
}

// The courses of the resources at the places where the reported ones
// arrive, less the reports already made from the date of cancellation and
// the reported courses themselves.
void TServiceSubstitutDirect::TReportCours::ChoisirCoursAAnnulerALaCible() {
  using namespace substitut_deplacement;
  const int64_t LPlacesParSemaine = FService.PlacesParSemaine();
  TypeEnsembleCardinal LCibles;
  for (uint32_t p : FPlacesSelections) {
    const int64_t LCible = int64_t(p) + FDecalage;
    if (LCible >= 0 && LCible < LPlacesParSemaine) LCibles.Add(uint32_t(LCible));
  }
  FCiblesAnnulees = DeplCoursDesRessources(
      FBase, FRessources, FGenreRessource,
      TypeStatutsCours{TypeStatutCours::EnseignementNormal,
                       TypeStatutCours::EnseignementRemplacement,
                       TypeStatutCours::EnseignementAnnule, TypeStatutCours::EnseignementPermanence,
                       TypeStatutCours::EnseignementHistorique},
      FDateReport, &LCibles);
  std::erase_if(FCiblesAnnulees, [&](uint32_t c) {
    const TypeCours& LRecord = FTable->Article(c);
    return DejaReporteDuJour(c, LRecord) || ArriveALaPlaceDe(c, LRecord);
  });
}

// ACours is a moved substitute whose normal course stood on the date of
// cancellation: a report already made from there, which stays.
bool TServiceSubstitutDirect::TReportCours::DejaReporteDuJour(uint32_t ACours,
                                                              const TypeCours& ARecord) const {
  using namespace substitut_deplacement;
  if (ARecord.StatutCours != TypeStatutCours::EnseignementRemplacement ||
      !SubstitutDeplace(FBase, ACours))
    return false;
  std::vector<uint32_t> LChaine;
  TypeDomaine LSemaines;
  FBase->RequetesSubstituts()->CoursNominalEtSubstituts(ACours, FDomaineAnnulation, LChaine,
                                                        LSemaines);
  if (LChaine.size() != 2) return false;
  const uint32_t LNormal = LChaine[0];
  const uint32_t LSubstitut = LChaine[1];
  const int32_t LPremiere =
      int32_t(FBase->XiRelationCoursSubstitut()->DomaineDuSubstitut(LSubstitut).PremiereSemaine());
  return FTable->ArticleExiste(LNormal) && LPremiere >= KPremiereSemaineDomaine &&
         std::floor(FBase->RequetesPlaces()
                        ->DateDePlaceEtSemaine(FTable->PlaceReelleDuCours(LNormal), LPremiere)
                        .Valeur) == std::floor(FDateAnnulation.Valeur);
}

// ACours is one of the reported courses (or a historical substitute of one)
// arriving at its own place.
bool TServiceSubstitutDirect::TReportCours::ArriveALaPlaceDe(uint32_t ACours,
                                                             const TypeCours& ARecord) const {
  TXiRelationCoursSubstitut* LRelations = FBase->XiRelationCoursSubstitut();
  const int64_t LPlace = int64_t(FTable->PlaceReelle(ARecord));
  for (uint32_t LReporte : FReportes) {
    const TypeCours* LCours = FTable->TrouverArticle(LReporte);
    if (!LCours) continue;
    const bool LLui =
        LReporte == ACours || (LCours->StatutCours == TypeStatutCours::EnseignementHistorique &&
                               LRelations->ChercherRelationSubstitut(ACours, LReporte) != 0);
    if (LLui && int64_t(FTable->PlaceReelle(*LCours)) + FDecalage == LPlace) return true;
  }
  return false;
}

// In one transaction: the GAEV courses cancelled, the courses moved
// together to the report's day and, unless duplicated, tagged. A failure
// to place them goes to the caller; any other, a missing predefined tag
// included, answers CODE_REFUS_ANORMAL with nothing written.
TypeRefus TServiceSubstitutDirect::TReportCours::Appliquer() {
  using namespace substitut_deplacement;
  TTransactionService LTransaction(FService);
  try {
    IPtr<IServiceSubstitut> LFacade = ServiceRequis<IServiceSubstitut>(FBase);
    if (!FGAEVAnnules.empty())
      FService.AnnulerOuSupprimer(FGAEVAnnules, FDomaineAnnulation, cacManuelle, 0,
                                  OOT_AnnulerSiErreur);
    const std::vector<uint32_t> LPoses = LFacade->DeplacerCoursSolidairementSurJourAHeure(
        FReportes, FCiblesAnnulees, FDomaineAnnulation, FDomaineReport, int32_t(FJourReport),
        FDeltaReport, true, FForcer, FDupliquerCours);
    if (!LPoses.empty() && !FDupliquerCours) Etiqueter(LPoses);
    LTransaction.Terminer();
    return TypeRefus{CODE_REFUS_OK};
  } catch (const EErreurDeplacerSolidairementPoseSubstituts&) {
    throw;
  } catch (const std::exception& e) {
    const auto* LErreur = dynamic_cast<const Exception*>(&e);
    TTraceSimple::Tracer(u"Substituts",
                         Format(RS_ReportRefuse, {LErreur ? LErreur->Message() : U(e.what())}), 1);
  } catch (...) {
  }
  return TypeRefus{CODE_REFUS_ANORMAL};
}

// The reported courses still over the week of cancellation tagged
// "reported", the GAEV courses cancelled "cancelled", the substitutes
// placed "report" over the week of report.
void TServiceSubstitutDirect::TReportCours::Etiqueter(const std::vector<uint32_t>& APoses) const {
  using namespace substitut_deplacement;
  IPtr<IServiceRelationCoursEtiquette> LEtiquettes =
      ServiceRequis<IServiceRelationCoursEtiquette>(FBase);
  std::vector<uint32_t> LReportes;
  for (uint32_t c : FReportes) {
    const TypeCours* LCours = FTable->TrouverArticle(c);
    if (LCours && LCours->DomaineCours.Contient(FSemaineAnnulation)) LReportes.push_back(c);
  }
  if (!LReportes.empty())
    LEtiquettes->ChangerEtiquetteDesCours(LReportes, DeplEtiquetteRequise(FBase, OCEC_Pre_Reporte),
                                          uint32_t(FSemaineAnnulation));
  if (!FGAEVAnnules.empty())
    LEtiquettes->ChangerEtiquetteDesCours(
        FGAEVAnnules, DeplEtiquetteRequise(FBase, OCEC_Pre_Annule), uint32_t(FSemaineAnnulation));
  std::vector<uint32_t> LPoses;
  for (uint32_t c : APoses)
    if (c) LPoses.push_back(c);
  if (!LPoses.empty())
    LEtiquettes->ChangerEtiquetteDesCours(LPoses, DeplEtiquetteRequise(FBase, OCEC_Pre_Report),
                                          uint32_t(FSemaineReport));
}

// --- AnnulerReportEntreDeuxDates

// One report undone: for each normal course of the resources on the source
// date, a GAEV course cancelled by hand gets its weeks back, and a
// substitute tagged "report" on the target date loses the source's weeks.
// AjouterRefusMultiple records each course's outcome by its position.
class TServiceSubstitutDirect::TAnnulationReport {
 public:
  TAnnulationReport(TServiceSubstitutDirect& AService, TDateTime ADateSourceReporte,
                    TDateTime ADateCibleReport)
      : FService(AService),
        FBase(AService.FBase),
        FTable(AService.FBase->XiCours()),
        FAnnulations(AService.FBase->XiAnnulationCours()),
        FSemainesSource(AService.FBase->ParametresAnnee()->DomaineDepuisDates(ADateSourceReporte,
                                                                              ADateSourceReporte)),
        FSemainesCible(AService.FBase->ParametresAnnee()->DomaineDepuisDates(ADateCibleReport,
                                                                             ADateCibleReport)),
        FJourCible(std::floor(ADateCibleReport.Valeur)) {}
  // The report of ACours, at APosition among the courses, undone.
  void AnnulerPourCours(uint32_t ACours, int32_t APosition);
  // Every cacManuelle cancellation of ACours loses the target's weeks.
  void EnleverManuellesCible(uint32_t ACours) { EnleverManuelles(ACours, FSemainesCible); }
  // Whether a report was found.
  bool Trouve() const { return FTrouve; }
  TypeRefusMultiple& Resultat() { return FResultat; }

 private:
  void EnleverManuelles(uint32_t ACours, const TypeDomaine& ASemaines);
  // The substitute of the relation is the report to the target date.
  bool EstReportALaCible(const TypeRelationCoursSubstitut& ARelation) const;
  void DefaireReport(uint32_t ACours, const TypeRelationCoursSubstitut& ARelation);

  TServiceSubstitutDirect& FService;
  TBaseXiSco* const FBase;
  TXiCours* const FTable;
  TXiAnnulationCours* const FAnnulations;
  const TypeDomaine FSemainesSource;
  const TypeDomaine FSemainesCible;
  const double FJourCible;
  IPtr<IServiceAnnulationCoursDirect> FServiceAnnulations;
  bool FTrouve = false;
  TypeRefusMultiple FResultat;
};

TypeRefusMultiple TServiceSubstitutDirect::AnnulerReportEntreDeuxDates(
    std::span<const uint32_t> ARessources, const TypeGenreRessource& AGenreRessource,
    TDateTime ADateSourceReporte, TDateTime ADateCibleReport, bool AConserverLesAnnulations) {
  using namespace substitut_deplacement;
  if (uint32_t(AGenreRessource) >= KNombreGenresRessource)
    throw EArgumentInvalide(Format(RS_HorsLimites, {UString(u"AGenreRessource")}));
  TAnnulationReport LAnnulation(*this, ADateSourceReporte, ADateCibleReport);
  const TypeStatutsCours LNormaux{TypeStatutCours::EnseignementNormal,
                                  TypeStatutCours::EnseignementHistorique};
  TypeRefusMultiple& LResultat = LAnnulation.Resultat();
  // A failure is rolled back by the guard; nothing leaves.
  TTransactionService LTransaction(*this);
  try {
    const std::vector<uint32_t> LCours = DeplCoursDesRessources(
        FBase, ARessources, AGenreRessource, LNormaux, ADateSourceReporte, nullptr);
    for (size_t i = 0; i < LCours.size(); ++i) LAnnulation.AnnulerPourCours(LCours[i], int32_t(i));
    if (!LAnnulation.Trouve()) {
      AjouterRefusMultiple(LResultat, CODE_REFUS_COURS_INEXISTANT, 0);
      return LResultat;
    }
    if (!AConserverLesAnnulations) {
      for (uint32_t c : DeplCoursDesRessources(FBase, ARessources, AGenreRessource, LNormaux,
                                               ADateCibleReport, nullptr))
        LAnnulation.EnleverManuellesCible(c);
    }
    LTransaction.Terminer();
  } catch (const std::exception& e) {
    const auto* LErreur = dynamic_cast<const Exception*>(&e);
    TTraceSimple::Tracer(u"Substituts",
                         Format(RS_ReportRefuse, {LErreur ? LErreur->Message() : U(e.what())}), 1);
    LResultat.clear();
    AjouterRefusMultiple(LResultat, CODE_REFUS_ANORMAL, 0);
  } catch (...) {
    LResultat.clear();
    AjouterRefusMultiple(LResultat, CODE_REFUS_ANORMAL, 0);
  }
  return LResultat;
}

void TServiceSubstitutDirect::TAnnulationReport::AnnulerPourCours(uint32_t ACours,
                                                                  int32_t APosition) {
  if (FBase->RequetesGAEV()->EstCoursGAEV(ACours, false) &&
      FAnnulations->EstAnnuleParCause(ACours, cacManuelle, FSemainesSource)) {
    EnleverManuelles(ACours, FSemainesSource);
    AjouterRefusMultiple(FResultat, CODE_REFUS_OK, APosition);
    FTrouve = true;
    return;
  }
  TXiRelationCoursSubstitut* LRelations = FBase->XiRelationCoursSubstitut();
  bool LTraite = false;
  for (uint32_t LNumero : LRelations->ListerRelationsDuCoursNormal(ACours)) {
    const TypeRelationCoursSubstitut LRelation = LRelations->Article(LNumero);
    if (LRelation.Domaine.EstDisjoint(FSemainesSource)) continue;
    const TypeCours* LSubstitut = FTable->TrouverArticle(LRelation.NumeroCoursSubstitut);
    if (!LSubstitut || int32_t(FSemainesCible.PremiereSemaine()) < KPremiereSemaineDomaine)
      continue;
    if (FBase->RequetesEtiquetteCours()->OrigineEtiquetteDeCoursEnSemaine(
            LRelation.NumeroCoursSubstitut, int32_t(FSemainesCible.PremiereSemaine())) !=
        OCEC_Pre_Report)
      continue;
    if (EstReportALaCible(LRelation)) {
      FTrouve = true;
      if (LSubstitut->StatutCours != TypeStatutCours::EnseignementHistorique) {
        DefaireReport(ACours, LRelation);
        AjouterRefusMultiple(FResultat, CODE_REFUS_OK, APosition);
        LTraite = true;
      }
    } else if (!LTraite) {
      AjouterRefusMultiple(FResultat, CODE_REFUS_COURS_INEXISTANT, APosition);
    }
  }
}

bool TServiceSubstitutDirect::TAnnulationReport::EstReportALaCible(
    const TypeRelationCoursSubstitut& ARelation) const {
  const TypeCours& LSubstitut = FTable->Article(ARelation.NumeroCoursSubstitut);
  return std::floor(FBase->RequetesPlaces()
                        ->DateDePlaceEtSemaine(FTable->PlaceReelle(LSubstitut),
                                               int32_t(FSemainesCible.PremiereSemaine()))
                        .Valeur) == FJourCible;
}

// The substitute loses the source's weeks (deleted when it has no other),
// the memos follow and the manual cancellations at the target are lifted.
void TServiceSubstitutDirect::TAnnulationReport::DefaireReport(
    uint32_t ACours, const TypeRelationCoursSubstitut& ARelation) {
  const uint32_t LSubstitut = ARelation.NumeroCoursSubstitut;
  if ((ARelation.Domaine - FSemainesSource).EstVide())
    FService.SupprimerSubstitut(LSubstitut, 0, false);
  else
    FService.ModifierDomaineSubstitut(LSubstitut, ARelation.Domaine - FSemainesSource);
  if (IPtr<IServiceMemoCours> LMemos = ServiceRecense<IServiceMemoCours>(FBase))
    LMemos->CorrigerDomainesPourCours(ACours);
  EnleverManuelles(ACours, FSemainesCible);
}

void TServiceSubstitutDirect::TAnnulationReport::EnleverManuelles(uint32_t ACours,
                                                                  const TypeDomaine& ASemaines) {
  for (uint32_t LNumero : FAnnulations->ListerAnnulationsDuCours(ACours)) {
    if (!FAnnulations->EstDeCause(LNumero, cacManuelle) ||
        FAnnulations->GetDomaineAnnulation(LNumero).EstDisjoint(ASemaines))
      continue;
    if (!FServiceAnnulations)
      FServiceAnnulations = ServiceRequis<IServiceAnnulationCoursDirect>(FBase);
    FServiceAnnulations->ModifierDomaine(LNumero, ASemaines, TypeDomaine());
  }
}

}  // namespace tessaron
