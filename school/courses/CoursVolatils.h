// The tools for fathers whose sons move freely inside them (volatile sons):
// the cousins of a son (the brothers it must never meet because they share
// a resource), the estimate and the enumeration of the arrangements of the
// sons, their application through the course facade, the overlap test of
// two courses and the first free stretch of a father for a son.
//
// Everything runs on the caller's thread inside the caller's transaction;
// the enumeration works on copies and leaves the base as it found it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "school/courses/PoseCours.h"
#include "school/engine/QuantitesViolation.h"
#include "school/interfaces/core/ServiceSco_CoursTypes.h"
#include "school/model/settings/DateEffet.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "valeurs/Domaine.h"
#include "valeurs/EnumeresModele.h"

namespace tessaron {

class TBaseXiSco;
class TJeuDeContraintesCours;
class TValeursPlaces;

struct TypeCousinageFils {
  uint32_t Fils1 = 0;
  uint32_t Fils2 = 0;
  friend bool operator==(const TypeCousinageFils&, const TypeCousinageFils&) = default;
};
static_assert(sizeof(TypeCousinageFils) == 8);

// The in-memory table of cousin pairs (never stored), indexed on (Fils1,
// Fils2).
class TXiCousinageFils {
 public:
  void Ajouter(const TypeCousinageFils& ACousinage);
  bool Existe(uint32_t AFils1, uint32_t AFils2) const;
  // Fils2 of every pair whose Fils1 is AFils1, in increasing order.
  std::vector<uint32_t> Fils2De(uint32_t AFils1) const;
  void Vider() { FCles.clear(); }
  int32_t Nombre() const { return int32_t(FCles.size()); }

 private:
  static uint64_t Cle(uint32_t A, uint32_t B) { return uint64_t(A) << 32 | B; }
  std::vector<uint64_t> FCles;  // sorted, unique
};

class TCousinage {
 public:
  explicit TCousinage(TBaseXiSco* ABase) : FBase(ABase) {}

  // The table filled for the sons of one father: two sons are cousins when
  // one has a resource relation whose resource the other has too, leaving
  // out groups and the teachers and rooms of several occurrences. Each pair
  // is stored both ways.
  void InitialiserCousinageFilsDuPereNumero(const TypeDateEffet& ADateEffet, uint32_t ANumeroPere);
  bool CousinageEntreFils(uint32_t ANumero1, uint32_t ANumero2) const;
  // In increasing number; only those above ANumero with
  // ASeulementsLesPlusGrands.
  std::vector<uint32_t> ListeCousinsDuFils(uint32_t ANumero, bool ASeulementsLesPlusGrands) const;
  // The largest total duration of the other members of a clique of mutually
  // cousin sons holding ANumeroCours; a member on both weeks counts twice
  // with ADoublerSiEnSemaineAB.
  int32_t DureeMaximumCliquesDeCours(uint32_t ANumeroCours, bool ADoublerSiEnSemaineAB) const;

  const TXiCousinageFils& Table() const { return FTableCousinageFils; }

 private:
  TBaseXiSco* FBase;
  TXiCousinageFils FTableCousinageFils;
};

// The calculator's limit of arrangements.
int32_t LimiteAgencementsFils();

// An estimate of the number of arrangements of the father's sons (1 for a
// course that is no father); the product stops once above the limit.
int64_t NombreAgencementsFils(TBaseXiSco* ABase, const TypeDateEffet& ADateEffet,
                              uint32_t ANumeroPere);
bool TropDAgencementsFils(TBaseXiSco* ABase, const TypeDateEffet& ADateEffet, uint32_t ANumeroPere);
// The sons' current relative places and weeks, in the father's son order.
TypeAgencementPere DispositionsActuellesFils(TBaseXiSco* ABase, uint32_t ANumeroPere);
// Every valid arrangement (no two cousins meet), up to just above the limit.
std::vector<TypeAgencementPere> AgencementsFils(TBaseXiSco* ABase, const TypeDateEffet& ADateEffet,
                                                uint32_t ANumeroPere);
// Poses each son at its disposition through the course facade, in a
// transaction committed only when every son was posed without obstacle;
// whether it was.
bool AppliquerAgencementFils(TBaseXiSco* ABase, const TypeDateEffet& ADateEffet,
                             uint32_t ANumeroPere, const TypeAgencementPere& AAgencement);

// The best arrangement of the father's sons for every place and week of the
// grid into ADispositions, and in AValeurs the father's values with the
// arrangement kept at each place. AValeurs starts as the values of the
// current arrangement. An arrangement is better at a place when it is
// possible there without relaxation while the best so far is not, or when
// both are possible and it has the higher mean over the weeks of that
// frequency within ASemaines. Runs in a transaction it abandons: the trial
// deposes and poses and the make-room lock leave nothing behind. False for
// a course that is no father.
bool CalculerMeilleuresDispositionsFils(TBaseXiSco* ABase, const TypeDateEffet& ADateEffet,
                                        uint32_t ANumeroPere,
                                        TypeMeilleureDispositionsFilsVolatiles& ADispositions,
                                        TJeuDeContraintesCours& AJeu, TypeModeEvaluationCours AMode,
                                        TValeursPlaces& AValeurs, const TypeDomaine& ASemaines);

// What the pose asks of the arrangements, computed above over the father's
// potential weeks with the base's constraint set (or one of its own).
class TDispositionsFilsVolatilesMoteur : public TDispositionsFilsVolatiles {
 public:
  TS_CLASSE(TDispositionsFilsVolatilesMoteur, TDispositionsFilsVolatiles)
  explicit TDispositionsFilsVolatilesMoteur(TBaseXiSco* ABase);
  bool CalculerMeilleuresDispositionsFils(
      uint32_t APere, TypeMeilleureDispositionsFilsVolatiles& ADispositions) override;
  bool TropDAgencements(uint32_t APere) override;

 protected:
  ~TDispositionsFilsVolatilesMoteur() override;

 private:
  TJeuDeContraintesCours& Jeu();
  TBaseXiSco* FBaseSco;
  std::unique_ptr<TJeuDeContraintesCours> FJeuPropre;
};
// Registers one in ABase unless one is there already.
void RecenserDispositionsFilsVolatiles(TBaseXiSco* ABase);

// The first free stretch of its father for a son.
struct TypeTrancheLibreFils {
  TypeEtatCours Etat = TypeEtatCours::APoser;
  uint32_t PlaceRelative = 0;  // the grid's PlacesParSemaine when none
  uint32_t Longueur = 0;       // 0 to the son's Duree
  TypeGenrePeriode Semaine = TypeGenrePeriode::SemaineAB;
  // A brother has the son's first teacher on the father's weeks.
  bool FrereAvecPremierProfesseur = false;
  // The son has another subject than its father, or classes, class parts or
  // rooms.
  bool MatiereOuRessourcesPropres = false;
};
// Tried one place at a time with a temporary simple copy of the son (its
// relations with it) in an overlap analyser that personalises the father;
// the API notifications of the base are held meanwhile.
TypeTrancheLibreFils ChercherTrancheLibreFils(TBaseXiSco* ABase, const TypeDateEffet& ADateEffet,
                                              uint32_t AFils);

class TChevauchementCours {
 public:
  // Two unplaced sons of one father whose relative stretches overlap on a
  // common week, or two placed courses whose real stretches overlap on a
  // common week; false otherwise.
  static bool Existe(TBaseXiSco* ABaseXi, const TypeCours& ACoursA, const TypeCours& ACoursB);
  // False when either course does not exist.
  static bool Existe(TBaseXiSco* ABaseXi, uint32_t ANumeroCoursA, uint32_t ANumeroCoursB);
};

}  // namespace tessaron
