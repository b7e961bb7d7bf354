// Helpers shared by the violation manager's units: scope guards for the
// course table's position and the trace subjects, and small lookups.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "database/OptionsLibrairies.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/engine/DomainesPourCalcul.h"
#include "school/engine/GestionViolations.h"
#include "school/engine/Persistable.h"
#include "school/engine/UtilitaireTraceCalcul.h"
#include "school/model/settings/DateEffet.h"
#include "school/queries/timetable/RequetesRessource.h"

namespace tessaron::gestion_violations {

inline bool TraceActive(TypeTraceCalculateur ACanal) {
  return TraceCalculActive(ACanal, true);
}

inline constexpr TypeTracesCalculateur KCanauxPose{tcPoserViolation, tcPoserViolation2};

// The trace subjects pushed, popped at the end of the scope.
class TSujetsTrace {
 public:
  explicit TSujetsTrace(bool AActif) : FActif(AActif) {}
  ~TSujetsTrace() {
    if (!FActif) return;
    TTracesCalculateur& t = TracesCalculateur();
    for (; FRessources > 0; --FRessources) t.PopRessourceEnTest(KCanauxPose);
    for (; FDiagnostics > 0; --FDiagnostics) t.PopDiagnosticEnTest(KCanauxPose);
    for (; FPlaces > 0; --FPlaces) t.PopPlaceEnTest(KCanauxPose);
    for (; FCours > 0; --FCours) t.PopCoursEnTest(KCanauxPose);
  }
  TSujetsTrace(const TSujetsTrace&) = delete;
  TSujetsTrace& operator=(const TSujetsTrace&) = delete;
  void Cours(uint32_t A) {
    if (FActif) TracesCalculateur().PushCoursEnTest(KCanauxPose, A), ++FCours;
  }
  void Place(uint32_t A) {
    if (FActif) TracesCalculateur().PushPlaceEnTest(KCanauxPose, A), ++FPlaces;
  }
  void Diagnostic(uint32_t A) {
    if (FActif) TracesCalculateur().PushDiagnosticEnTest(KCanauxPose, A), ++FDiagnostics;
  }
  void Ressource(TypeGenreRessource AGenre, uint32_t A) {
    if (FActif) TracesCalculateur().PushRessourceEnTest(KCanauxPose, AGenre, A), ++FRessources;
  }

 private:
  bool FActif;
  int FCours = 0, FPlaces = 0, FDiagnostics = 0, FRessources = 0;
};

// The current article of a table saved, restored at the end of the scope.
class TPositionTable {
 public:
  explicit TPositionTable(TGestionCourant_* ACourant) : FCourant(ACourant) { FCourant->Sauver(); }
  ~TPositionTable() { FCourant->Restaurer(); }
  TPositionTable(const TPositionTable&) = delete;
  TPositionTable& operator=(const TPositionTable&) = delete;

 private:
  TGestionCourant_* FCourant;
};

class TPositionCours : public TPositionTable {
 public:
  explicit TPositionCours(TXiCours* ACours) : TPositionTable(ACours->Courant()) {}
};

// The long-task notifier of the process, ended at the end of the scope.
class TTraitementLong {
 public:
  explicit TTraitementLong(const UString& AMessage)
      : FNotifieur(GetExtensionTypee<INotifieurCSTraitementLong>()) {
    if (FNotifieur) FNotifieur->DebutTraitementLong(AMessage);
  }
  ~TTraitementLong() {
    if (FNotifieur) FNotifieur->FinTraitementLong();
  }
  TTraitementLong(const TTraitementLong&) = delete;
  TTraitementLong& operator=(const TTraitementLong&) = delete;

 private:
  IPtr<INotifieurCSTraitementLong> FNotifieur;
};

// The resource kind's text in trace lines.
inline UString TexteGenreRessourceGV(TypeGenreRessource AGenre) {
  switch (AGenre) {
    case TypeGenreRessource::Professeur:
      return u"Professeur";
    case TypeGenreRessource::Groupe:
      return u"Groupe";
    case TypeGenreRessource::Classe:
      return u"Classe";
    case TypeGenreRessource::PartieDivision:
      return u"PartieDivision";
    case TypeGenreRessource::Salle:
      return u"Salle";
  }
  return u"?";
}

inline bool EstPlace(const TypeCours& ACours) {
  return ACours.Etat == TypeEtatCours::Impose || ACours.Etat == TypeEtatCours::Pose;
}

inline TypeDomaine DomaineCalculateur(const TBaseXiSco& ABase) {
  const TDomainesPourCalcul* d = TDomainesPourCalcul::DeLaBase(ABase);
  return d ? d->DomaineCalculateur() : TypeDomaine::DepuisValeur(TypeDomaine::Masque);
}

// Each number of AIndex (an index of ATable) whose first ANiveau key fields
// equal those of ACle, in index order, read in place: the manager's queries
// run for every relaxable forbid of an evaluation and build no list.
template <class TTable, class FVisiter>
void ParcourirNumerosEgaux(TIndexComparaison_& AIndex, TTable& ATable, const void* ACle,
                           int ANiveau, const FVisiter& AVisiter) {
  bool LTrouve = false;
  for (int32_t p = AIndex.ChercherPosition(ACle, ANiveau, LTrouve); LTrouve; ++p) {
    const uint32_t n = AIndex.NumeroDeRang(p);
    if (n == 0 || AIndex.Comparer(&ATable.Article(n), ACle, ANiveau) != 0) return;
    AVisiter(n);
  }
}

// The relation (violation, course, slave), 0 when none.
inline uint32_t ChercherRelation(TXiRelationViolationCours& ATable, uint32_t AViolation,
                                 uint32_t ACours, uint32_t AEsclave) {
  TypeRelationViolationCours LCle;
  LCle.FNumeroViolation = AViolation;
  LCle.FNumeroCours = ACours;
  LCle.FContribution.FNumeroCompliceEsclave = AEsclave;
  return ATable.IndexViolationCoursComplice()->Chercher(&LCle, 0);
}

// The resource and its linked resources (flags false, false, true, true).
inline void RessourcesLieesViolation(TBaseXiSco& ABase, const TypeDateEffet& ADate,
                                     TypeGenreRessource AGenre, uint32_t ANumero,
                                     std::vector<TypeGenreRessourceEtNumero>& AListe) {
  TypeListeGenreRessourceEtNumero l;
  ABase.RequetesRessource()->RessourcesLiees(ADate, AGenre, ANumero, false, false, true, true, l);
  AListe.clear();
  for (const TypeGenreRessourceEtNumero& r : l) AListe.push_back(r);
}

// The courses of the resource and its linked resources whose relation meets
// ADomaine, increasing, each once.
inline void CoursDeLaRessource(TBaseXiSco& ABase, const TypeDateEffet& ADate,
                               TypeGenreRessource AGenre, uint32_t ANumero,
                               const TypeDomaine& ADomaine, std::vector<uint32_t>& ACours) {
  std::vector<TypeGenreRessourceEtNumero> LLiees;
  RessourcesLieesViolation(ABase, ADate, AGenre, ANumero, LLiees);
  ACours.clear();
  TXiRelationCoursRessource& t = *ABase.XiRelationCoursRessource();
  for (const TypeGenreRessourceEtNumero& l : LLiees)
    for (uint32_t r : t.ListerRelationsParRessource(l.Numero, l.Genre)) {
      const TypeRelationCoursRessource& x = t.Article(r);
      if (!x.DomaineRelation.EstDisjoint(ADomaine)) ACours.push_back(x.NumeroCours);
    }
  std::sort(ACours.begin(), ACours.end());
  ACours.erase(std::unique(ACours.begin(), ACours.end()), ACours.end());
}

}  // namespace tessaron::gestion_violations

namespace tessaron {

// A fresh relaxed result taken from the manager's pool for the scope.
class TGestionViolationsBase::TBailValeurs {
 public:
  explicit TBailValeurs(TGestionViolationsBase& AGestion)
      : FGestion(AGestion), FValeurs(AGestion.PrendreValeurs()) {}
  ~TBailValeurs() { FGestion.RendreValeurs(std::move(FValeurs)); }
  TBailValeurs(const TBailValeurs&) = delete;
  TBailValeurs& operator=(const TBailValeurs&) = delete;
  IValeursAssouplies& operator*() { return *FValeurs; }

 private:
  TGestionViolationsBase& FGestion;
  std::unique_ptr<IValeursAssouplies> FValeurs;
};

}  // namespace tessaron
