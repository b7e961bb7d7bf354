// Overlap analysis of a course at a place: which courses stand in the way of
// a course put at one place, for one duration and one set of weeks, and what
// kind of obstacle each is (locked in red, in closed weeks, a full group of
// rooms, an ordinary course that could move). The course services, the
// permutable-course finder and the verifiers ask it before a placement.
//
// The analyser reads the school base and never writes it; only
// GenantsPourCoursTemporaire creates a course, inside a transaction it always
// rolls back. It runs on the thread that holds the base, for one caller at a
// time. The records of rooms that hold several courses at once come from a
// pool the analyser keeps across searches; a warm analyser reuses them.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Ensembles.h"
#include "foundation/noyau/Listes.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "school/model/core/Type_Cours.h"
#include "school/model/settings/DateEffet.h"
#include "school/model/timetable/ResultatPlacement.h"
#include "valeurs/AssociationCardinalDomaine.h"
#include "valeurs/Domaine.h"
#include "valeurs/GenreRessource.h"
#include "valeurs/VecteurSemaine.h"

namespace tessaron {

class TBaseXiSco;
struct TypeCours;
struct TypeRelationCoursRessource;

enum TypeModeAnalyseSuperposition : uint8_t {
  cAnalyseNormauxKivAnnuel,
  cAnalyseAvecSubstitutsKivAnnuel,
  cAnalyseKivSemaine,
  cAnalyseContraignante,
  cAnalyseNouvellesSuperpositions
};

// How the cancellations of the analysed course are counted (modes
// cAnalyseAvecSubstitutsKivAnnuel and cAnalyseContraignante).
enum TypePriseEnCompteAnnulations : uint8_t {
  cAnnulationsModeNormal,
  cAnnulationsModeIgnorer,
  cAnnulationsModeMemePlace,
  cAnnulationsModeReentrant
};

// The flags of one course in the way of another over the weeks AW: simple,
// red lock, closed weeks, by status and locked weeks, brother of the father
// APere, father left with an illicit residue. Raises
// EExceptionArticleInexistant when the course's father or calendar query
// needs an absent record.
TypeObstaclesSuperposition ObstaclesDuGenant(TBaseXiSco* ABaseXi, uint32_t ACours,
                                             const TypeCours& AEnregistrement, uint32_t APere,
                                             const TypeDomaine& AW);

// Per slot of an emplacement (vector i for place Place + i), how many courses
// stand there each week, with the union of their flags.
class TInfoOccurrences {
 public:
  TInfoOccurrences(TBaseXiSco* ABaseXi, const TypePlaceEtDuree& AEmplacement);

  // Zeroed vectors for a new emplacement (Duree of them); no allocation when
  // the record held as many before.
  void Reinitialiser(const TypePlaceEtDuree& AEmplacement);
  void Vider();
  // The course at APlaceVraie over ADomaine: its flags, +1 on its slots.
  // Raises EExceptionArticleInexistant for an absent course.
  void AjouterOccurrence(uint32_t ANumeroCours, uint32_t APlaceVraie, const TypeDomaine& ADomaine);
  void AjouterInfo(const TInfoOccurrences& AInfo);
  // The weeks (1..52) where some slot counts more than ASeuil.
  TypeDomaine DomaineOuDepasse(int32_t ASeuil) const;
  // The weeks where some slot counts more than the same slot of ASeuils.
  TypeDomaine DomaineOuDepasse(const TInfoOccurrences& ASeuils) const;

  int32_t NbVecteurs() const { return FNbVecteurs; }
  TVecteurSemaineInteger& GetVecteur(int32_t N) { return FVecteurs[size_t(N)]; }
  const TVecteurSemaineInteger& GetVecteur(int32_t N) const { return FVecteurs[size_t(N)]; }
  const TypePlaceEtDuree& Emplacement() const { return FEmplacement; }

  TypeObstaclesSuperposition FObstacles;

 private:
  TBaseXiSco* FBaseXi;
  TypePlaceEtDuree FEmplacement;
  int32_t FNbVecteurs = 0;
  std::vector<TVecteurSemaineInteger> FVecteurs;  // capacity kept across reuses
};

// One group of rooms met during an analysis: how many courses it may hold at
// once and, per course (or family), its occurrences. The records belong to
// the analyser's pool.
class TInfoGroupe {
 public:
  explicit TInfoGroupe(int32_t ANbOccurrencesAutorisees = 0)
      : FNbOccurrencesAutorisees(ANbOccurrencesAutorisees) {}
  void DecrementerOccurrencesAutorisees() { --FNbOccurrencesAutorisees; }

  int32_t FNbOccurrencesAutorisees;
  // By increasing key (course or father number).
  std::vector<std::pair<uint32_t, TInfoOccurrences*>> FOccurrences;
};

class TAnalyseurSuperposition {
 public:
  TAnalyseurSuperposition(TBaseXiSco* ABaseXi, const TypeDateEffet& ADateEffet,
                          TypeModeAnalyseSuperposition AMode,
                          TypePriseEnCompteAnnulations AModeCompteAnnulations);
  ~TAnalyseurSuperposition();
  TAnalyseurSuperposition(const TAnalyseurSuperposition&) = delete;
  TAnalyseurSuperposition& operator=(const TAnalyseurSuperposition&) = delete;

  // The obstacles to course ANumeroCours at AEmplacement; the search ends as
  // soon as the result meets AConditionsArret (the empty set searches
  // everything). The courses in the way are then read with the getters.
  // Raises EExceptionArticleInexistant for an absent course (the analyser
  // stays usable).
  TypeObstaclesSuperposition ChercherGenants(uint32_t ANumeroCours,
                                             const TypePlaceEtDuree& AEmplacement,
                                             TypeObstaclesSuperposition AConditionsArret);
  // ChercherGenants shares a flag with AConditionsArret.
  bool GenantsExistent(uint32_t ANumeroCours, const TypePlaceEtDuree& AEmplacement,
                       TypeObstaclesSuperposition AConditionsArret);

  void GetGenantsSimples(TypeEnsembleCardinal& ATabEnRetour) const {
    ATabEnRetour = FGenantsSimples;
  }
  TCardinalDynArray GetListeGenantsSimples() const;
  // The simple courses in the way by status; the normal ones that are
  // overlapping brothers of the studied course go to AFreresNormaux.
  void GetDetailGenantsSimples(TypeEnsembleCardinal& ANormaux, TypeEnsembleCardinal& ASubstituts,
                               TypeEnsembleCardinal& AHisto, TypeEnsembleCardinal& AFreresNormaux);
  // Has no behaviour: the list is left as it is.
  template <class L>
  void GetGenantsCollectifsOptimaux(L& /*ATabsEnRetour*/) const {}
  // For each course in the way, the weeks where it is already cancelled and
  // that were not counted.
  const TAssociationCardinalDomaine& CousinsDejaAnnules() const { return *FCousinsDejaAnnules; }

  // The occurrences of group ANumeroGroupe left free for the course over
  // ADomaine (a father: the smallest over its sons, or with AMaxDesFils the
  // greatest); 0 when full. Overwrites the results of the last search.
  int32_t GetNbOccurrencesLibres(uint32_t ANumeroCours, uint32_t ANumeroGroupe,
                                 const TypeDomaine& ADomaine, bool AMaxDesFils);
  // The weeks in which the room of relation ARelationCoursRessource could be
  // replaced by ASalleCandidate (each room up its groups has a free
  // occurrence). Raises EExceptionArticleInexistant for an absent relation
  // or course.
  TypeDomaine DomaineOuRemplacementPossibleParSalle(uint32_t ARelationCoursRessource,
                                                    uint32_t ASalleCandidate,
                                                    const TypeDomaine& ADomaine);

  // "[ VerrouRouge Clôture Collectif Simple ]", the four main flags present.
  static UString StrObstaclesSuperposition(TypeObstaclesSuperposition AObstacles);

  // Set by callers after construction.
  uint32_t FPereEnPersonnalisation = 0;
  uint32_t FCousinAIgnorer = 0;

 private:
  struct TGroupeListe;
  TypeObstaclesSuperposition AnalyserPere(uint32_t APere, const TypePlaceEtDuree& AEmplacement,
                                          TypeObstaclesSuperposition AArret);
  TypeObstaclesSuperposition AnalyserCours(uint32_t ACours, const TypePlaceEtDuree& AEmplacement,
                                           TypeObstaclesSuperposition AArret);
  TypeObstaclesSuperposition ExaminerCandidats(
      const std::vector<TypeRelationCoursRessource>& ACandidats, TypeObstaclesSuperposition AArret);
  TypeObstaclesSuperposition RegleCandidat(uint32_t ACours, TypeGenreRessource AGenre,
                                           const TypeDomaine& AD, uint32_t ARessource);
  TypeObstaclesSuperposition AjouterGenantSimple(uint32_t ACours, const TypeCours& AEnregistrement,
                                                 const TypeDomaine& AW);
  void CompterOccurrence(uint32_t ACours, const TypeCours& AEnregistrement, uint32_t APlace,
                         const TypeDomaine& AW, uint32_t ASalle);
  void AnalyserGroupeDeSalles(uint32_t AGroupe, TypeObstaclesSuperposition AArret,
                              TypeObstaclesSuperposition& AObstacles, TypeEnsembleCardinal& ACours);
  TypeDomaine CalculerDomaineAnnule();
  void RestreindreDomaineAnalyse(uint32_t ACours, const TypeCours& AEnregistrement,
                                 TypeGenrePeriode APeriode, TypeDomaine& ADomaine);
  TypeDomaine DomaineFrequence(TypeGenrePeriode APeriode) const;
  // The room, then each group up its chain, until none or one already met.
  template <class F>
  void ParcourirChaineSalles(uint32_t ASalle, const F& AFaire);

  TInfoGroupe& InfoGroupe(uint32_t AGroupe);
  TInfoOccurrences& Occurrences(TInfoGroupe& AGroupe, uint32_t ACle);
  TInfoOccurrences& NouvellesOccurrences(const TypePlaceEtDuree& AEmplacement);
  void LibererInfosGroupe();

  TBaseXiSco* FBaseXi;
  TypeModeAnalyseSuperposition FModeAnalyse;
  TypePriseEnCompteAnnulations FModeCompteAnnulations;
  TypeDateEffet FDateEffet;
  uint32_t FCoursEtudie = 0;
  TypePlaceEtDuree FEmplacementEtudie;
  TypeDomaine FDomaineEtendu;
  TypeDomaine FDomaineEffet;
  uint32_t FCoursPereEtudie = 0;
  uint32_t FPlacePereEtudiee = 0;
  TypeStatutCours FStatutEtudie = TypeStatutCours::EnseignementNormal;
  TypeStatutsCours FStatutsCherches;
  TypeDomaine FDomaineAnnule;
  bool FDomaineAnnuleEnCache = false;
  TypeEnsembleCardinal FGenantsSimples;
  IPtr<TAssociationCardinalDomaine> FCousinsDejaAnnules;

  // Groups met in this search, by increasing group number (FInfosGroupe);
  // their records and the occurrence records come from the pools below,
  // handed back as a whole when the groups are freed.
  std::vector<std::pair<uint32_t, TInfoGroupe*>> FInfosGroupe;
  std::vector<std::unique_ptr<TInfoGroupe>> FReserveGroupes;
  size_t FGroupesPris = 0;
  std::vector<std::unique_ptr<TInfoOccurrences>> FReserveOccurrences;
  size_t FOccurrencesPrises = 0;

  // The cancellations of the last course counted in a group (weeks asked,
  // weeks cancelled among them); emptied with the groups.
  struct TAnnulationsConnues {
    uint32_t Cours = 0;
    TypeDomaine Demande, Annule;
  } FAnnulationsConnues;

  // Working storage kept across searches.
  std::vector<uint32_t> FGroupesListes;
  std::vector<uint32_t> FChaine;
  std::vector<TypeRelationCoursRessource> FCandidats;
  TypeEnsembleCardinal FSallesCours;
  TypeEnsembleCardinal FEnsembleGroupe;
};

// Course ANumeroCours (a normal one) can stand at the place over ADomaine
// with nothing in the way; false for an absent or non-normal course.
bool PlaceLibrePourCours(TBaseXiSco* ABaseXi, const TypeDateEffet& ADateEffet,
                         uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                         TypeGenrePeriode APeriode, uint32_t ADuree, uint32_t APlace);
// A later class or class-part relation of the course names a resource
// linked to an earlier one over common weeks.
bool RessourcesLieesDansCours(TBaseXiSco* ABaseXi, const TypeDateEffet& ADateEffet,
                              uint32_t ANumeroCours);
// The simple courses in the way of a temporary course of kind AGenre with the
// one resource ARessource at AEmplacement, a 0 appended when a group of rooms
// stays full. The course lives in a transaction of kind 1 that is always
// rolled back. Raises when the base has no course service.
void GenantsPourCoursTemporaire(TBaseXiSco* ABaseXi, const TypeDateEffet& ADateEffet,
                                TypeGenreRessource AGenre, TCardinalDynArray& AGenants,
                                uint32_t ACousinAIgnorer, const TypePlaceEtDuree& AEmplacement,
                                uint32_t ARessource);

}  // namespace tessaron
