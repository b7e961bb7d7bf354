#include "school/courses/PoseCours.h"

#include "school/courses/OutilsRessourcesCours.h"
#include "school/courses/VerrousPose.h"

#include <algorithm>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/base/CompteursVerrouillages.h"
#include "school/engine/AnalyseurSuperposition.h"
#include "school/engine/ContexteContraintes.h"
#include "school/engine/GestionViolations.h"
#include "school/engine/JeuDeContraintesCours.h"
#include "school/engine/TransfertCours.h"
#include "school/engine/UtilitaireTraceCalcul.h"
#include "school/engine/ValeursAssoupliesGestion.h"
#include "school/engine/ValeursPlaces.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/interfaces/timetable/ServiceSco_CoursHistorique.h"
#include "school/interfaces/timetable/ServiceSco_CoursLocal.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/queries/core/RequetesDomaines.h"
#include "school/queries/structure/RequetesAlternance.h"
#include "school/queries/timetable/RequetesCacheOccupation.h"
#include "school/queries/timetable/RequetesCours.h"

namespace tessaron {

namespace pose_cours {
namespace {

TS_RESOURCESTRING(RS_ProfondeurPoseDepassee, u"Pose du cours %u : imbrication trop profonde");

// The trace channels of the pose: the best arrangement (11) and the making
// of room (15).
constexpr TypeTraceCalculateur KTraceDisposition = static_cast<TypeTraceCalculateur>(11);
constexpr TypeTraceCalculateur KTraceFairePlace = tcPoserCoursCourant;

// One row of the correspondence of the public options to the pose flags: a
// placement option (acting in Placer, and in PoserFils when AussiFils), or a
// depose option, and the flag it gives.
struct TypeCorrespondanceOption {
  int8_t Placement;  // TypeOptionPlacementCours, -1: none
  bool AussiFils;
  int8_t Depose;  // TypeOptionDeposeCours, -1: none
  TypeDrapeauPoseCours Drapeau;
};

constexpr TypeCorrespondanceOption KCorrespondances[] = {
    {cAutoriserFairePlaceVerrouilles, true, -1, dpFairePlaceVerrouilles},
    {cAutoriserFairePlaceHistorique, true, -1, dpFairePlaceHistoriques},
    {cReorganiserSiFilsVolatiles, false, -1, dpReorganiserFilsVolatiles},
    {cConserverTousAmenagements, false, -1, dpConserverTousAmenagements},
    {cConserverAnnulationsPlace, false, -1, dpConserverAnnulations},
    {cEtudeAnnulationsGrossiere, false, -1, dpEtudeAnnulationsGrossiere},
    {cRespecterPropFixe, false, -1, dpRespecterPropFixe},
    {-1, false, cSubstitutsGarantisViables, dpConserverTousAmenagements},
    {-1, false, cConserverAnnulationsDepose, dpConserverAnnulations},
    {-1, false, cConserverMemosDepose, dpConserverMemos},
    {-1, false, cSubstitutsGarantisViables_HACK, dpConserverSubstituts},
};

// The same helpers as the resource units' (one entity: no ambiguity when
// both are seen).
using ressources_cours::EstPlace;
using ressources_cours::ToutesSemaines;
bool EstDepose(TypeEtatCours AEtat) { return AEtat == TypeEtatCours::EnEchec || AEtat == TypeEtatCours::APoser; }

UString TexteEtat(TypeEtatCours AEtat) {
  switch (AEtat) {
    case TypeEtatCours::EnEchec: return u"EnEchec";
    case TypeEtatCours::Impose: return u"Impose";
    case TypeEtatCours::Pose: return u"Pose";
    case TypeEtatCours::APoser: return u"APoser";
  }
  return u"?";
}

bool StatutDeSubstitut(TypeStatutCours AStatut) {
  return AStatut >= TypeStatutCours::EnseignementRemplacement && AStatut <= TypeStatutCours::EnseignementHistorique;
}

// A son's record given another place and duration for the time of a search.
class TPlaceProvisoireFils {
 public:
  TPlaceProvisoireFils(TXiCours* ATable, uint32_t AFils, uint32_t APlace, uint32_t ADuree)
      : FTable(ATable), FFils(AFils) {
    FTable->LireExistant(AFils, FAncien);
    TypeCours c = FAncien;
    c.Place = APlace;
    c.Duree = ADuree;
    FTable->Modifier(AFils, c);
  }
  ~TPlaceProvisoireFils() {
    try {
      FTable->Modifier(FFils, FAncien);
    } catch (...) {
    }
  }
  TPlaceProvisoireFils(const TPlaceProvisoireFils&) = delete;
  TPlaceProvisoireFils& operator=(const TPlaceProvisoireFils&) = delete;

 private:
  TXiCours* FTable;
  uint32_t FFils;
  TypeCours FAncien;
};

}  // namespace
}  // namespace pose_cours

using namespace pose_cours;

TypeDrapeauxPoseCours DrapeauxDePlacement(const TypeOptionsPlacementCours& AOptions) {
  TypeDrapeauxPoseCours r;
  for (const TypeCorrespondanceOption& c : KCorrespondances)
    if (c.Placement >= 0 && AOptions.Contient(static_cast<TypeOptionPlacementCours>(c.Placement))) r.Inclure(c.Drapeau);
  return r;
}

TypeDrapeauxPoseCours DrapeauxDePoseFils(const TypeOptionsPlacementCours& AOptions) {
  TypeDrapeauxPoseCours r;
  for (const TypeCorrespondanceOption& c : KCorrespondances)
    if (c.Placement >= 0 && c.AussiFils && AOptions.Contient(static_cast<TypeOptionPlacementCours>(c.Placement)))
      r.Inclure(c.Drapeau);
  return r;
}

TypeDrapeauxPoseCours DrapeauxDeDepose(const TypeOptionsDeposeCours& AOptions) {
  TypeDrapeauxPoseCours r;
  for (const TypeCorrespondanceOption& c : KCorrespondances)
    if (c.Depose >= 0 && AOptions.Contient(static_cast<TypeOptionDeposeCours>(c.Depose))) r.Inclure(c.Drapeau);
  return r;
}

// --- TDispositionsFilsVolatiles

TDispositionsFilsVolatiles::TDispositionsFilsVolatiles(TBaseXi* ABase) : TObjetInterfacable(false), FBase(ABase) {}

void TDispositionsFilsVolatiles::AfterConstruction() {
  TObjetInterfacable::AfterConstruction();
  if (FBase) FBase->AjouterObjetDeClasse(ClasseStatique(), this);
}

bool TDispositionsFilsVolatiles::CalculerMeilleuresDispositionsFils(uint32_t, TypeMeilleureDispositionsFilsVolatiles&) {
  return false;
}

bool TDispositionsFilsVolatiles::TropDAgencements(uint32_t) { return false; }

TDispositionsFilsVolatiles* GetDispositionsFilsVolatiles(const TBaseXi* ABase) {
  if (ABase)
    if (TObjetInterfacable* o = ABase->GetObjetDeClasse(TDispositionsFilsVolatiles::ClasseStatique()))
      return static_cast<TDispositionsFilsVolatiles*>(o);
  static TDispositionsFilsVolatiles* const LDefaut = CreerNonCompte<TDispositionsFilsVolatiles>(nullptr);
  return LDefaut;
}

// --- TPoseCours

// One level of the recursion, bounded.
class TPoseCours::TNiveau {
 public:
  TNiveau(TPoseCours& APose, uint32_t ACours) : FPose(APose) {
    if (FPose.FProfondeur >= KProfondeurMax) throw EErreurAnormale(Format(RS_ProfondeurPoseDepassee, {ACours}));
    ++FPose.FProfondeur;
    ++FPose.FNombrePoses;
  }
  ~TNiveau() { --FPose.FProfondeur; }
  TNiveau(const TNiveau&) = delete;
  TNiveau& operator=(const TNiveau&) = delete;

 private:
  TPoseCours& FPose;
};

TPoseCours::TPoseCours(TBaseXiSco* ABase) : FBase(ABase) {}
TPoseCours::~TPoseCours() = default;

TypeCours TPoseCours::Lire(uint32_t ACours) const {
  TypeCours c;
  if (!FBase->XiCours()->ArticleExiste(ACours)) throw EReferenceInvalide(u"accès cours");
  FBase->XiCours()->LireExistant(ACours, c);
  return c;
}

uint32_t TPoseCours::PasDePlace() const { return FBase->ParametresGrille()->GetPlacesParSemaine(); }

TypeDomaine TPoseCours::PeriodesRecouvrantes(const TypeDomaine& ADomaine, uint32_t ACalendrier) const {
  TypeDomaine r;
  FBase->RequetesDomaines()->DomainePeriodesRecouvrantes(ADomaine, ACalendrier, r);
  return r;
}

TypeDomaine TPoseCours::DomaineFrequence(TypeGenrePeriode APeriode) const {
  switch (APeriode) {
    case TypeGenrePeriode::SemaineA:
      return FBase->ParametresAnnee()->GetDomaineFrequence(TypeFrequencePlace::QZ1);
    case TypeGenrePeriode::SemaineB:
      return FBase->ParametresAnnee()->GetDomaineFrequence(TypeFrequencePlace::QZ2);
    default:
      return ToutesSemaines();
  }
}

void TPoseCours::PoserCoursAvecOptions(const TypeDateEffet& ADateEffet, uint32_t ACours,
                                       TypeResultatPlacement& AResultat, const TypeOptionsPlacementCours& AOptions,
                                       const TypeDomaine& ADomaineProteges, uint32_t ADuree,
                                       const TypeDomaine& ADomaine, TypeGenrePeriode APeriode, uint32_t APlace) {
  AResultat.Clear();
  TypeMeilleureDispositionsFilsVolatiles LDispositions;
  const TypeCours c = Lire(ACours);
  const TypeEtatCours LEtat = FBase->XiCours()->GetEtat(ACours);
  TypeArgumentsPose a;
  a.DateEffet = ADateEffet;
  a.Cours = ACours;
  a.PlaceReference = PasDePlace();
  a.Drapeaux = DrapeauxDePlacement(AOptions);
  a.Proteges = ADomaineProteges;
  a.Duree = ADuree;
  a.Domaine = ADomaine;
  a.Periode = APeriode;
  a.Place = APlace;
  a.Extrait = AOptions.Contient(cExtraireCoursPlace) || c.EstExtrait;
  if (APlace < PasDePlace())
    a.Etat = AOptions.Contient(cConserverVerrou) && EstPlace(LEtat) ? LEtat : TypeEtatCours::Pose;
  else
    a.Etat = LEtat;
  PoserCoursCourant(a, AResultat, LDispositions);
}

void TPoseCours::PoserCoursFils(const TypeDateEffet& ADateEffet, uint32_t AFils, TypeResultatPlacement& AResultat,
                                const TypeOptionsPlacementCours& AOptions, const TypeDomaine& ADomaine,
                                uint32_t ADuree, TypeGenrePeriode APeriode, uint32_t APlaceRelative) {
  AResultat.Clear();
  TypeMeilleureDispositionsFilsVolatiles LDispositions;
  const TypeCours c = Lire(AFils);
  TypeArgumentsPose a;
  a.DateEffet = ADateEffet;
  a.Cours = AFils;
  a.PlaceReference = PasDePlace();
  a.Drapeaux = DrapeauxDePoseFils(AOptions);
  if (c.AlternanceAutomatique) a.Drapeaux.Inclure(dpAlternanceFils);
  a.Duree = ADuree;
  a.Domaine = ADomaine;
  a.Periode = APeriode;
  a.Place = APlaceRelative;
  a.Extrait = AOptions.Contient(cExtraireCoursPlace) || c.EstExtrait;
  a.Etat = FBase->XiCours()->GetEtat(AFils);
  PoserCoursCourant(a, AResultat, LDispositions);
}

TypeRefus TPoseCours::DeposerCoursAvecOptions(const TypeDateEffet& ADateEffet, uint32_t ACours,
                                              const TypeOptionsDeposeCours& AOptions, const TypeDomaine& ADomaine,
                                              const TypeDomaine& ADomaineProteges,
                                              TypeObstaclesSuperposition& AObstacles) {
  TypeResultatPlacement LResultat;
  LResultat.Clear();
  TypeMeilleureDispositionsFilsVolatiles LDispositions;
  const TypeCours c = Lire(ACours);
  TypeArgumentsPose a;
  a.DateEffet = ADateEffet;
  a.Cours = ACours;
  a.PlaceReference = PasDePlace();
  a.Drapeaux = DrapeauxDeDepose(AOptions);
  a.Proteges = ADomaineProteges;
  a.Duree = c.Duree;
  a.Domaine = ADomaine;
  a.Periode = c.Periode;
  a.Place = PasDePlace();
  a.Extrait = AOptions.Contient(cExtraireCoursDepose);
  a.Etat = TypeEtatCours::APoser;
  PoserCoursCourant(a, LResultat, LDispositions);
  AObstacles = LResultat.ConditionsBloquantes;
  return LResultat.Refus;
}

void TPoseCours::RedeposerCours(const TypeDateEffet& ADateEffet, uint32_t ACours, const TypeDomaine& ADomaine,
                                bool AExtraire) {
  const TypeCours c = Lire(ACours);
  if (c.Parente == TypeParenteCours::CoursFils) {
    TypeResultatPlacement LResultat;
    TypeMeilleureDispositionsFilsVolatiles LDispositions;
    TypeArgumentsPose a;
    a.DateEffet = ADateEffet;
    a.Cours = ACours;
    a.PlaceReference = PasDePlace();
    a.Domaine = ADomaine;
    a.Periode = c.Periode;
    a.Place = c.Place;
    a.Extrait = AExtraire;
    a.Etat = TypeEtatCours::APoser;
    PoserCoursCourant(a, LResultat, LDispositions);
    return;
  }
  TypeOptionsDeposeCours o{cAutoriserDeposeVerrouilles};
  if (AExtraire) o.Inclure(cExtraireCoursDepose);
  ServiceRequis<IServiceCours>(FBase)->DeposerCours(ADateEffet, ACours, ADomaine, o);
}

void TPoseCours::PoserCoursCourant(const TypeArgumentsPose& AArguments, TypeResultatPlacement& AResultat,
                                   TypeMeilleureDispositionsFilsVolatiles& ADispositions) {
  TNiveau LNiveau(*this, AArguments.Cours);
  TXiCours* tc = FBase->XiCours();
  TypeArgumentsPose a = AArguments;
  // 1.
  const TypeCours c = Lire(a.Cours);
  if (a.Duree == 0) a.Duree = c.Duree;
  const bool LFils = c.Parente == TypeParenteCours::CoursFils;
  const bool LPere = c.Parente == TypeParenteCours::CoursPere;
  const TypeEtatCours LEtatActuel = tc->GetEtat(a.Cours);
  const bool LEtaitPlace = EstPlace(LEtatActuel);
  // 2.
  const bool LTrace = TraceCalculActive(tcPoserCoursCourant, true);
  if (LTrace) {
    TracesCalculateur().PushCoursEnTest(TypeTracesCalculateur{tcPoserCoursCourant}, a.Cours);
    UString LPereTexte;
    if (LFils)
      LPereTexte = Format(u" (père %u %s)", {c.NumeroCoursPere, TexteEtat(tc->GetEtat(c.NumeroCoursPere))});
    EcrireTraceCalcul(Format(u"<pose cours %u%s état %s place %u semaine %s durée %u dom %s>",
                             {a.Cours, LPereTexte, TexteEtat(a.Etat), a.Place, LibelleTracePeriode(a.Periode),
                              a.Duree, a.Domaine.ToString()}));
  }
  struct TPopTrace {
    bool Actif;
    ~TPopTrace() {
      if (Actif) TracesCalculateur().PopCoursEnTest(TypeTracesCalculateur{tcPoserCoursCourant});
    }
  } LPopTrace{LTrace};
  // 3.
  TVerrouFairePlacePose LVerrouFairePlace(FBase);
  // 4.
  if (a.Drapeaux.Contient(dpConserverPlace)) {
    a.Extrait = c.EstExtrait;
    a.Place = c.Place;
    if (a.Periode != c.Periode) {
      if (a.Periode == TypeGenrePeriode::SemaineQ && c.Periode == TypeGenrePeriode::SemaineAB)
        a.Periode = TypeGenrePeriode::SemaineA;
      else if (a.Periode == TypeGenrePeriode::SemaineAB || a.Periode == TypeGenrePeriode::SemaineQ)
        a.Periode = c.Periode;
    }
  }
  // 5.
  if (a.Periode == TypeGenrePeriode::SemaineA || a.Periode == TypeGenrePeriode::SemaineB) {
    const TypeDomaine LAutre = FBase->ParametresAnnee()->GetDomaineFrequence(
        a.Periode == TypeGenrePeriode::SemaineA ? TypeFrequencePlace::QZ2 : TypeFrequencePlace::QZ1);
    a.Domaine = a.Domaine + ((PeriodesRecouvrantes(ToutesSemaines(), c.NumeroCalendrier) * LAutre) - c.DomaineCours);
  }
  a.Domaine = PeriodesRecouvrantes(a.Domaine, c.NumeroCalendrier);
  // 6.
  const bool LDepose = EstDepose(a.Etat) && (LEtaitPlace || (LFils && a.Place >= PasDePlace()));
  const bool LPlacement = EstPlace(a.Etat);
  // 7.
  TypeDomaine LDomaineFractionnement;
  if (LPlacement || LEtaitPlace || LPere || LFils) {
    LDomaineFractionnement = a.Domaine * c.DomainePotentiel;
    a.Domaine = LDepose ? a.Domaine * c.DomaineCours : a.Domaine * c.DomainePotentiel;
    if (a.Domaine.EstVide()) {
      const bool LPoursuivre =
          LDepose && c.DomaineCours.EstVide() && (c.DomainePotentiel * DomaineFrequence(c.Periode)).EstVide();
      if (!LPoursuivre) return;
    } else {
      if (FValeursPropres)
        FValeursPropres->Valeurs().InvaliderSaufCours(a.Drapeaux.Contient(dpConserverPlace) ? c.NumeroCoursPere
                                                                                           : a.Cours);
      if (FValeursExternes)
        FValeursExternes->Valeurs().InvaliderSaufCours(a.Drapeaux.Contient(dpConserverPlace) ? c.NumeroCoursPere
                                                                                            : a.Cours);
      if (LPlacement &&
          (a.Drapeaux.Contient(dpFairePlaceVerrouilles) || a.Drapeaux.Contient(dpFairePlaceHistoriques)) &&
          !a.Drapeaux.Contient(dpConserverPlace)) {
        if (!FairePlaceCoursCourant(a.DateEffet, a.Cours, a.Drapeaux, a.Domaine, a.Periode, a.Duree, a.Place,
                                    AResultat, ADispositions))
          return;
      }
    }
  } else {
    if (a.Etat == c.Etat && a.Duree == c.Duree && a.Periode == c.Periode) return;
    LDomaineFractionnement = a.Domaine;
  }
  // 8.
  if (!LFils) {
    const TypeDomaine LFraction = PeriodesRecouvrantes(LDomaineFractionnement, c.NumeroCalendrier);
    if (!(c.DomainePotentiel - LFraction).EstVide()) {
      uint32_t LNouveau = 0;
      const TypeModeAuto LMode =
          a.Drapeaux.Contient(dpRespecterPropFixe) ? TypeModeAuto::cModeAutomatique : TypeModeAuto::cModeManuel;
      AResultat.Refus = ServiceRequis<IServiceCours>(FBase)->Fractionner(a.Cours, LFraction, LMode, LNouveau);
      AResultat.Refus.Exclure(CODE_REFUS_OK);
      AResultat.NumeroFractionne = LNouveau;
      if (!AResultat.Refus.EstVide()) return;
    }
  }
  const TypeCours LApresFraction = Lire(a.Cours);
  // 9.
  IPtr<IServiceCoursBasNiveau> LEcrivain = ServiceRequis<IServiceCoursBasNiveau>(FBase);
  if (LDepose) {
    LEcrivain->HistoriserStd(a.Cours, a.DateEffet, a.Domaine);
  } else {
    uint32_t LPlace = a.Place;
    if (LFils && LPlace < PasDePlace()) LPlace += tc->PlaceReelleDuCours(c.NumeroCoursPere);
    LEcrivain->HistoriserStd(a.Cours, LPlace, a.DateEffet, a.Domaine);
  }
  // 10. This level's own compaction lock, released by this level only.
  TVerrouCompactagePose LCompactage(FBase, {a.Cours});
  LCompactage.Prendre();
  // 11.
  if (LPlacement) {
    if (!a.Drapeaux.Contient(dpFairePlaceVerrouilles) && !a.Drapeaux.Contient(dpFairePlaceHistoriques) &&
        !a.Drapeaux.Contient(dpConserverPlace)) {
      if (!FairePlaceCoursCourant(a.DateEffet, a.Cours, a.Drapeaux, a.Domaine, a.Periode, a.Duree, a.Place, AResultat,
                                  ADispositions))
        return;
    }
    if (LEtaitPlace) {
      const TypeCours LAvant = Lire(a.Cours);
      const TypeDomaine LAnciennes = a.Domaine * LAvant.DomaineCours;
      if (!LAnciennes.EstVide()) {
        TypeArgumentsPose d = a;
        d.Domaine = LAnciennes;
        d.Place = PasDePlace();
        d.Etat = TypeEtatCours::APoser;
        d.Periode = LAvant.Periode;
        d.Drapeaux.Inclure(dpDeposeAvantRepose);
        d.Drapeaux.Exclure(dpConserverPlace);
        PoserCoursCourant(d, AResultat, ADispositions);
        if (!AResultat.Refus.EstVide()) return;
      }
    }
    if (LPere && LApresFraction.CoursFilsVolatiles && a.Drapeaux.Contient(dpReorganiserFilsVolatiles))
      ReorganiserFils(a.Cours, a.Place, a.Periode, ADispositions);
  }
  // 12.
  AppliquerPoseCours(a, a.Drapeaux, LPlacement, AResultat, ADispositions);
  // 13. Cancelled where its resources are absent at the new place.
  if (LPlacement && !LPere && !a.Drapeaux.Contient(dpRespecterPropFixe)) {
    TypePlaceEtDuree LPose;
    tc->GetPlaceEtDuree(a.Cours, LPose);
    AnnulerPourAbsences(FBase, a.Cours, LPose);
  }
  // 14.
  LCompactage.Liberer();
  LVerrouFairePlace.Terminer(a.Domaine);
}

void TPoseCours::AppliquerPoseCours(const TypeArgumentsPose& AArguments, TypeDrapeauxPoseCours ADrapeaux,
                                    bool APlacement, TypeResultatPlacement& AResultat,
                                    TypeMeilleureDispositionsFilsVolatiles& ADispositions) {
  TXiCours* tc = FBase->XiCours();
  // 1.
  TypeCours c = Lire(AArguments.Cours);
  const bool LFils = c.Parente == TypeParenteCours::CoursFils;
  uint32_t LPlace = AArguments.Place;
  TypeGenrePeriode LPeriode = AArguments.Periode;
  if (LFils && LPlace >= PasDePlace()) LPlace = c.Place;
  if (!LFils) {
    if (EstDepose(AArguments.Etat) && LPeriode != TypeGenrePeriode::SemaineAB) LPeriode = TypeGenrePeriode::SemaineQ;
    if (LPeriode != TypeGenrePeriode::SemaineAB && c.AlternanceAutomatique) ADrapeaux.Inclure(dpAlternance);
  }
  // 2.
  const TypeDomaine LDomaineCours =
      APlacement ? AArguments.Domaine * c.DomainePotentiel * DomaineFrequence(LPeriode) : TypeDomaine();
  uint32_t LPlaceGardee = APlacement ? LPlace : c.Place;
  // 3.
  TRequetesCacheOccupation* LCache = FBase->RequetesCacheOccupation();
  if (!APlacement && LCache) LCache->EnleverCours(AArguments.Cours, c.DomaineCours);
  // 4.
  if (c.Parente == TypeParenteCours::CoursPere) {
    auto PoserFils = [&] {
      for (uint32_t f : tc->ListerCoursFils(AArguments.Cours)) {
        TypeArgumentsPose s = AArguments;
        s.Cours = f;
        s.PlaceReference = LPlaceGardee;
        s.Drapeaux = ADrapeaux;
        s.Drapeaux.Inclure(dpConserverPlace);
        s.Drapeaux.Inclure(dpReorganiserFilsVolatiles);
        s.Drapeaux.Exclure(dpAlternance);
        s.Duree = 0;
        PoserCoursCourant(s, AResultat, ADispositions);
      }
    };
    if (APlacement) {
      EcrirePoseCours(AArguments.Cours, c, AArguments, ADrapeaux, LPlace, LPeriode, AArguments.Duree, LDomaineCours);
      PoserFils();
    } else {
      PoserFils();
      c = Lire(AArguments.Cours);
      EcrirePoseCours(AArguments.Cours, c, AArguments, ADrapeaux, LPlace, LPeriode, AArguments.Duree, LDomaineCours);
    }
  } else {
    EcrirePoseCours(AArguments.Cours, c, AArguments, ADrapeaux, LPlace, LPeriode, AArguments.Duree, LDomaineCours);
    if (LFils) {
      const uint32_t LBase = ADrapeaux.Contient(dpConserverPlace) ? AArguments.PlaceReference
                                                                  : Lire(c.NumeroCoursPere).Place;
      LPlaceGardee = std::min<uint64_t>(uint64_t(LPlaceGardee) + LBase, PasDePlace());
    }
    if (APlacement && LCache) LCache->AjouterCours(AArguments.Cours, LDomaineCours);
  }
  // 5.
  MajViolations(AArguments.Cours, AArguments.Domaine, ADrapeaux, LPlaceGardee);
}

void TPoseCours::EcrirePoseCours(uint32_t ACours, TypeCours& ARecord, const TypeArgumentsPose& AArguments,
                                 TypeDrapeauxPoseCours ADrapeaux, uint32_t APlace, TypeGenrePeriode APeriode,
                                 uint32_t ADuree, const TypeDomaine& ADomaineCours) {
  const bool LFils = ARecord.Parente == TypeParenteCours::CoursFils;
  ARecord.EstExtrait = AArguments.Extrait;
  ARecord.Etat = AArguments.Etat;
  ARecord.Place = APlace;
  ARecord.Duree = ADuree;
  ARecord.Periode = APeriode;
  ARecord.DomaineCours = ADomaineCours;
  ARecord.DerniereModif = HeureCouranteModele();
  ARecord.RaisonEchec = TypeRaisonEchec::Indetermine;
  switch (APeriode) {
    case TypeGenrePeriode::SemaineA: ARecord.ChoixSemaine.Inclure(TypeSemaineFrequence::S1); break;
    case TypeGenrePeriode::SemaineB: ARecord.ChoixSemaine.Inclure(TypeSemaineFrequence::S2); break;
    case TypeGenrePeriode::SemaineAB:
      ARecord.ChoixSemaine = TypeChoixSemaine{TypeSemaineFrequence::S1, TypeSemaineFrequence::S2};
      break;
    case TypeGenrePeriode::SemaineQ: break;
  }
  if ((LFils && ADrapeaux.Contient(dpAlternanceFils)) || (!LFils && ADrapeaux.Contient(dpAlternance)))
    ARecord.NumeroAlternance = FBase->RequetesAlternance()->AlternanceDuCours(ARecord);
  ServiceRequis<IServiceCoursBasNiveau>(FBase)->DoModifierCours(ACours, ARecord);
  if (ADrapeaux.Contient(dpConserverTousAmenagements)) return;
  if (IPtr<IServiceSubstitut> s = ServiceRecense<IServiceSubstitut>(FBase)) {
    const bool LAvantRepose = ADrapeaux.Contient(dpDeposeAvantRepose);
    s->SupprimerAmenagementsALaSemaine(ACours, ADrapeaux.Contient(dpConserverAnnulations),
                                       ADrapeaux.Contient(dpConserverMemos) || LAvantRepose,
                                       LAvantRepose || EstPlace(AArguments.Etat),
                                       ADrapeaux.Contient(dpConserverSubstituts), ToutesSemaines() - AArguments.Proteges);
  }
}

void TPoseCours::MajViolations(uint32_t ACours, const TypeDomaine& ADomaine, TypeDrapeauxPoseCours ADrapeaux,
                               uint32_t APlaceGardee) {
  TGestionViolationsBase* g = TGestionViolationsBase::DeLaBase(*FBase);
  if (!TGestionViolationsBase::GestionActive(g)) return;
  IValeursAssouplies* v = FValeursExternes;
  if (!v) {
    if (!FValeursPropres)
      FValeursPropres = CreerValeursAssoupliesGestion(FBase, g->Contraintes()->ContexteCours()->InfoBase, nullptr);
    v = FValeursPropres.get();
  }
  g->MajViolationsCoursNumero(
      ACours, ADomaine, *v, APlaceGardee,
      ADrapeaux.Contient(dpRespecterPropFixe) ? TypeModeAuto::cModeAutomatique : TypeModeAuto::cModeManuel,
      ADrapeaux.Contient(dpConserverPlace));
}

void TPoseCours::ReorganiserFils(uint32_t APere, uint32_t APlace, TypeGenrePeriode APeriode,
                                 TypeMeilleureDispositionsFilsVolatiles& ADispositions) {
  if (!ADispositions.EstRenseignePour(APere)) {
    // Computed once for the entry wrapper, even when nothing is found.
    TypeMeilleureDispositionsFilsVolatiles LCalcul;
    if (!GetDispositionsFilsVolatiles(FBase)->CalculerMeilleuresDispositionsFils(APere, LCalcul)) LCalcul.Vider();
    LCalcul.NumeroPere = APere;
    TypeMeilleureDispositionsFilsVolatiles::Copier(LCalcul, ADispositions);
  }
  DisposerLesFilsDeLaMeilleureFacon(APere, APlace, APeriode, ADispositions);
}

void TPoseCours::DisposerLesFilsDeLaMeilleureFacon(uint32_t APere, uint32_t APlace, TypeGenrePeriode APeriode,
                                                   TypeMeilleureDispositionsFilsVolatiles& ADispositions) {
  if (TraceCalculActive(KTraceDisposition, true))
    EcrireTraceCalcul(Format(u"DisposerLesFilsDeLaMeilleureFacon cours %u, meilleur disposition ", {APere}) +
                      u"\"TODO\"");
  if (!ADispositions.EstRenseignePour(APere)) return;
  const int32_t LLigne = APeriode == TypeGenrePeriode::SemaineB ? 1 : 0;
  const auto& LLignes = ADispositions.DispositionsParPlaceEtSemaine[LLigne];
  if (APlace >= LLignes.size()) return;
  IPtr<IServiceCoursBasNiveau> LEcrivain = ServiceRequis<IServiceCoursBasNiveau>(FBase);
  for (const TypeDispositionFils& d : ADispositions.GetAgencement(int32_t(APlace), LLigne)) {
    TypeCours f;
    if (!FBase->XiCours()->ArticleExiste(d.Numero)) continue;
    FBase->XiCours()->LireExistant(d.Numero, f);
    if (f.Place == d.PlaceRelative && f.Periode == d.Periode) continue;
    f.Place = d.PlaceRelative;
    f.Periode = d.Periode;
    LEcrivain->DoModifierCours(d.Numero, f);
  }
}

bool TPoseCours::FairePlaceCoursCourant(const TypeDateEffet& ADateEffet, uint32_t ACours,
                                        TypeDrapeauxPoseCours ADrapeaux, const TypeDomaine& ADomaine,
                                        TypeGenrePeriode APeriode, uint32_t ADuree, uint32_t APlace,
                                        TypeResultatPlacement& AResultat,
                                        TypeMeilleureDispositionsFilsVolatiles& ADispositions) {
  // 1.
  if (APeriode == TypeGenrePeriode::SemaineQ) return true;
  TXiCours* tc = FBase->XiCours();
  const TypeCours c = Lire(ACours);
  TypeDomaine LDomaine = ADomaine;
  if (!ADrapeaux.Contient(dpRespecterPropFixe)) LDomaine = PeriodesRecouvrantes(LDomaine, c.NumeroCalendrier);
  TypePlaceEtDuree LCherche = PlaceEtDuree(APlace, ADuree, APeriode, LDomaine * DomaineFrequence(APeriode));
  // 2.
  if (c.Parente == TypeParenteCours::CoursPere && EstPlace(c.Etat) && c.CoursFilsVolatiles &&
      ADrapeaux.Contient(dpReorganiserFilsVolatiles)) {
    TypeArgumentsPose d;
    d.DateEffet = ADateEffet;
    d.Cours = ACours;
    d.PlaceReference = PasDePlace();
    d.Domaine = LDomaine;
    d.Periode = c.Periode;
    d.Place = PasDePlace();
    d.Drapeaux.Inclure(dpDeposeAvantRepose);
    d.Etat = TypeEtatCours::APoser;
    PoserCoursCourant(d, AResultat, ADispositions);
    ReorganiserFils(ACours, APlace, APeriode, ADispositions);
  }
  // 3.
  TAnalyseurSuperposition LAnalyseur(
      FBase, ADateEffet,
      ADrapeaux.Contient(dpEtudeAnnulationsGrossiere) ? cAnalyseContraignante : cAnalyseNormauxKivAnnuel,
      cAnnulationsModeNormal);
  TypeObstaclesSuperposition LArret{rasGenantsClotures, rasGenantsCollectifs, rasGenantsFreres, rasHorsGrille,
                                    rasRessourceAbsente};
  if (!ADrapeaux.Contient(dpFairePlaceVerrouilles)) LArret.Inclure(rasGenantsVerrouillesRouges);
  if (!ADrapeaux.Contient(dpFairePlaceHistoriques)) LArret.Inclure(rasGenantsSimplesDontHistoriques);
  std::unique_ptr<TPlaceProvisoireFils> LProvisoire;
  if (c.Parente == TypeParenteCours::CoursFils) {
    LProvisoire = std::make_unique<TPlaceProvisoireFils>(tc, ACours, APlace, ADuree);
    LAnalyseur.FPereEnPersonnalisation = c.NumeroCoursPere;
    const TypeCours p = Lire(c.NumeroCoursPere);
    if (EstPlace(p.Etat)) LCherche.Place += p.Place;
  }
  // 4.
  const TypeObstaclesSuperposition LObstacles = LAnalyseur.ChercherGenants(ACours, LCherche, LArret);
  LProvisoire.reset();
  const bool LPossible = (LObstacles * LArret).EstVide();
  const std::vector<uint32_t> LGenants = LAnalyseur.GetListeGenantsSimples();
  if (AResultat.Refus.EstVide()) AResultat.CousinsGenants = LGenants;
  // 5.
  if (TraceCalculActive(KTraceFairePlace, true)) {
    EcrireTraceCalcul(u"Analyse superposition : " + TAnalyseurSuperposition::StrObstaclesSuperposition(LObstacles) +
                      (LPossible ? u"" : u" (partiel car condition arrêt rencontrée)"));
    if (LPossible) {
      for (uint32_t g : LGenants)
        EcrireTraceCalcul(Format(u"===> déposer %u", {g}) + u" sur " + LCherche.Domaine.ToString());
    } else {
      EcrireTraceCalcul(u"===> FairePlaceCoursCourant refusé");
    }
  }
  // 6.
  if (LPossible) {
    for (uint32_t g : LGenants) {
      if (!tc->ArticleExiste(g)) continue;
      const TypeCours x = Lire(g);
      if (x.StatutCours == TypeStatutCours::EnseignementNormal) {
        DeposerCoursGenant(ADateEffet, g, ACours, LCherche.Domaine, ADrapeaux);
      } else if (ADrapeaux.Contient(dpConserverTousAmenagements)) {
        IPtr<IServiceSubstitut> s = ServiceRequis<IServiceSubstitut>(FBase);
        std::vector<uint32_t> LAnnules{ACours};
        if (c.Parente == TypeParenteCours::CoursPere) LAnnules = tc->ListerCoursFils(ACours);
        for (uint32_t n : LAnnules)
          s->AnnulerCours(n, LCherche.Domaine * x.DomaineCours, cacPourFairePlace, 0, {});
      } else {
        TypeDomaine LDates;
        FBase->RequetesCours()->DomaineDeDateEffetCoursAPlace(ACours, APlace, ADateEffet, LDates);
        const TypeDomaine LSemaines = LCherche.Domaine * LDates;
        if (x.StatutCours == TypeStatutCours::EnseignementHistorique)
          ServiceRequis<IServiceCoursHistorique>(FBase)->Supprimer(g, LSemaines, ACours, true);
        else if (StatutDeSubstitut(x.StatutCours))
          ServiceRequis<IServiceSubstitut>(FBase)->EnleverDomaineSubstitutMemeVerrouille(g, LSemaines, ACours);
      }
    }
  }
  // 7.
  std::vector<uint32_t> LRestants;
  for (uint32_t g : LGenants)
    if (tc->ArticleExiste(g) && EstPlace(tc->GetEtat(g)) && !(Lire(g).DomaineCours * LCherche.Domaine).EstVide())
      LRestants.push_back(g);
  AResultat.CousinsGenants = LRestants;
  if (!LPossible || LGenants.empty() || !LRestants.empty())
    AResultat.ConditionsBloquantes = AResultat.ConditionsBloquantes + LObstacles;
  return LPossible && LRestants.empty();
}

void TPoseCours::DeposerCoursGenant(const TypeDateEffet& ADateEffet, uint32_t AGenant, uint32_t ACoursPose,
                                    const TypeDomaine& ADomaine, TypeDrapeauxPoseCours ADrapeaux) {
  TXiCours* tc = FBase->XiCours();
  TypeCours g = Lire(AGenant);
  if (g.Parente == TypeParenteCours::CoursFils || !EstPlace(g.Etat)) return;
  TypeDomaine LSemaines;
  if (ADrapeaux.Contient(dpFairePlaceVerrouilles) && !ADrapeaux.Contient(dpRespecterPropFixe))
    LSemaines = PeriodesRecouvrantes(ADomaine, g.NumeroCalendrier);
  else
    LSemaines = g.DomaineCours * ADomaine;
  const bool LExtraire = ADrapeaux.Contient(dpRespecterPropFixe);
  if (!LExtraire) {
    // Marked as removed to make room, straight into the table.
    g.Familles.Inclure(KFamilleCoursVire);
    tc->Modifier(AGenant, g);
  }
  if (TraceCalculActive(KTraceFairePlace, true))
    EcrireTraceCalcul(Format(u"Cours %u viré pour FairePlaceCoursCourant sur %s", {AGenant, LSemaines.ToString()}));
  (void)ACoursPose;
  RedeposerCours(ADateEffet, AGenant, LSemaines, LExtraire);
}

}  // namespace tessaron
