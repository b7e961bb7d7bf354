// In-the-way courses ("gênants") of an evaluation: per place, one chain of
// the courses that stand in the way of the evaluated course, sorted by course
// number with one node per course, each node holding the weeks in which the
// course is in the way and the weeks in which it is so directly (it occupies
// a resource of the evaluated course).
//
// Nodes come from a block arena owned by the list: Vider gives them all back
// at once and keeps the blocks, so a list emptied and refilled allocates
// nothing more. TGenants is a view on one chain, valid until the list's next
// Vider or Copier (debug builds check a generation number). Places and weeks
// are not checked in release builds.
#pragma once

#include <cassert>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/noyau/Ensembles.h"
#include "valeurs/Domaine.h"

namespace tessaron {

class TGenantsParPlace;

// One node of a chain.
struct TGenant {
  TGenant* FGenantSuivant = nullptr;
  uint32_t NumeroGenant = 0;
  TypeDomaine Domaine;          // weeks in which the course is in the way
  TypeDomaine DomaineOuDirect;  // among them, the weeks in which it is so directly

  bool Concerne(const TypeDomaine& ADomaine, bool ACommeDirect) const {
    return !(ACommeDirect ? DomaineOuDirect : Domaine).EstDisjoint(ADomaine);
  }
  bool ConcerneSemaine(int32_t ASemaine, bool ACommeDirect) const {
    return (ACommeDirect ? DomaineOuDirect : Domaine).Contient(ASemaine);
  }
};

class TEnumerateurGenants;

// A view on in-the-way courses, owning nothing: one course given directly
// (solo), or the nodes of a chain that concern a week or a set of weeks.
struct TGenants {
  uint32_t FSolo = 0;
  const TGenant* FNoeud = nullptr;
  TypeDomaine FSemaines;
  int32_t FSemaine = 0;  // 0: FSemaines
  bool FSeulementDirects = false;
#ifndef NDEBUG
  const TGenantsParPlace* FProprietaire = nullptr;
  uint32_t FGeneration = 0;
#endif

  static TGenants CreateDomaine(const TGenant* ANoeud, const TypeDomaine& ADomaine,
                                bool ASeulementDirects) {
    TGenants r;
    r.FNoeud = ANoeud;
    r.FSemaines = ADomaine;
    r.FSeulementDirects = ASeulementDirects;
    return r;
  }
  static TGenants CreateSemaine(const TGenant* ANoeud, int32_t ASemaine, bool ASeulementDirects) {
    TGenants r;
    r.FNoeud = ANoeud;
    r.FSemaine = ASemaine;
    r.FSeulementDirects = ASeulementDirects;
    return r;
  }
  static TGenants CreateSolo(uint32_t ACours) {
    TGenants r;
    r.FSolo = ACours;
    r.FSeulementDirects = true;
    return r;
  }

  bool Concerne(const TGenant& ANoeud) const {
    return FSemaine != 0 ? ANoeud.ConcerneSemaine(FSemaine, FSeulementDirects)
                         : ANoeud.Concerne(FSemaines, FSeulementDirects);
  }
  // A solo course or a chain (even one none of whose nodes concerns the view).
  bool NonVide() const {
    return FSolo != 0 || FNoeud != nullptr;
  }
  // The solo course, else the one node that concerns the view (then kept as
  // the solo course); 0 when none or several do.
  uint32_t GetUnique();

  TEnumerateurGenants GetEnumerator() const;
  class Iterateur;
  Iterateur begin() const;
  Iterateur end() const;

  // Debug builds: the list the view was taken from has not been emptied or
  // copied over since.
  void VerifierValide() const;
};

// Yields the solo course once, or the course of each node that concerns the
// view, in chain order.
class TEnumerateurGenants {
 public:
  explicit TEnumerateurGenants(const TGenants& AVue);
  bool MoveNext();
  uint32_t GetCurrent() const { return FCurrent; }

 private:
  void AvancerAuConcerne();

  TGenants FVue;
  const TGenant* FNoeud;
  bool FSoloRendu = false;
  uint32_t FCurrent = 0;
};

class TGenants::Iterateur {
 public:
  explicit Iterateur(const TGenants* AVue) : FEnum(AVue ? *AVue : TGenants()), FFini(!AVue) {
    if (AVue) FFini = !FEnum.MoveNext();
  }
  uint32_t operator*() const { return FEnum.GetCurrent(); }
  Iterateur& operator++() {
    FFini = !FEnum.MoveNext();
    return *this;
  }
  bool operator!=(const Iterateur& A) const { return FFini != A.FFini; }

 private:
  TEnumerateurGenants FEnum;
  bool FFini;
};

inline TEnumerateurGenants TGenants::GetEnumerator() const {
  return TEnumerateurGenants(*this);
}
inline TGenants::Iterateur TGenants::begin() const {
  return Iterateur(this);
}
inline TGenants::Iterateur TGenants::end() const {
  return Iterateur(nullptr);
}

// The node arena: blocks of 20 nodes, handed out zeroed, all taken back at
// once by Vider (the blocks are kept for the next fill).
class TAllocateurGenants {
 public:
  static constexpr size_t KTailleBloc = 20;
  TGenant* Allouer();
  void Vider() {
    FBloc = 0;
    FIndex = 0;
  }
  size_t NombreBlocs() const { return FBlocs.size(); }

 private:
  std::vector<std::unique_ptr<TGenant[]>> FBlocs;
  size_t FBloc = 0;   // block being handed out
  size_t FIndex = 0;  // next node of that block
};

class TGenantsParPlace {
 public:
  explicit TGenantsParPlace(int32_t ANbPlaces);
  virtual ~TGenantsParPlace() = default;
  TGenantsParPlace(const TGenantsParPlace&) = delete;
  TGenantsParPlace& operator=(const TGenantsParPlace&) = delete;

  int32_t NbPlaces() const { return int32_t(FGenantsParPlace.size()); }
  // Adds the weeks to the course's node at the place (creating it at its
  // sorted position); direct weeks are also added to DomaineOuDirect.
  void AjouterGenant(uint32_t ANumeroCours, int32_t APlace, const TypeDomaine& ADomaine,
                     bool AEstDirect);
  void AjouterGenant(uint32_t ANumeroCours, int32_t APlace, int32_t ASemaine, bool AEstDirect);

  // Nodes of the place whose Domaine meets ADomaine: their number, their courses.
  int32_t NombreGenants(int32_t APlace, const TypeDomaine& ADomaine) const;
  TypeEnsembleCardinal GetGenants(int32_t APlace, const TypeDomaine& ADomaine) const;
  // A view on the place's chain over ADomaine, direct courses only.
  // Release builds return the view made in the caller's slot: passed
  // through Vue by value it was copied whole right after its fields were
  // stored, a load that waits for them.
  TGenants GetGenantsDirects(int32_t APlace, const TypeDomaine& ADomaine) const {
#ifdef NDEBUG
    return TGenants::CreateDomaine(FGenantsParPlace[Case(APlace)], ADomaine, true);
#else
    return Vue(TGenants::CreateDomaine(FGenantsParPlace[Case(APlace)], ADomaine, true));
#endif
  }
  // A view on the place's chain for one week, all courses.
  TGenants GetTGenants(int32_t APlace, int32_t ASemaine) const {
#ifdef NDEBUG
    return TGenants::CreateSemaine(FGenantsParPlace[Case(APlace)], ASemaine, false);
#else
    return Vue(TGenants::CreateSemaine(FGenantsParPlace[Case(APlace)], ASemaine, false));
#endif
  }
  // The courses of a chained view (not a solo one), each added at the place
  // over ADomaine as AjouterGenant adds it: one walk of the view's chain
  // beside this place's, both sorted. AVue's chain is another place's or
  // another list's.
  void AjouterVue(const TGenants& AVue, int32_t APlace, const TypeDomaine& ADomaine,
                  bool AEstDirect);
  // Each course of the chain (another place's or another list's) added at
  // the place over its own weeks among ASemaines, as the one-week views of
  // those weeks would add it one after the other; one walk of both chains.
  void AjouterChaineParSemaines(const TGenant* AChaine, int32_t APlace, uint64_t ASemaines,
                                bool AEstDirect);
  // Some node whose Domaine meets ADomaine has its course in AListeCours.
  bool ContientUnCours(int32_t APlace, const TypeDomaine& ADomaine,
                       const TypeEnsembleCardinal& AListeCours) const;
  const TGenant* Tete(int32_t APlace) const { return FGenantsParPlace[Case(APlace)]; }

  // Takes the source's number of places and a copy of each of its chains.
  void Copier(const TGenantsParPlace& ASource);
  // The place's chain becomes a copy of the source's; the nodes it replaces
  // stay allocated until the next Vider or Copier.
  void CopierALaPlace(const TGenantsParPlace& ASource, int32_t APlace);
  // Every chain empty, every node given back.
  void Vider();

  uint32_t Generation() const { return FGeneration; }
  size_t NombreBlocs() const { return FAllocateur.NombreBlocs(); }

 protected:
  size_t Case(int32_t APlace) const {
    assert(APlace >= 0 && size_t(APlace) < FGenantsParPlace.size() && "place within the list");
    return size_t(APlace);
  }
  TGenants Vue(TGenants AVue) const {
#ifndef NDEBUG
    AVue.FProprietaire = this;
    AVue.FGeneration = FGeneration;
#endif
    return AVue;
  }
  TGenant* CopierChaine(const TGenant* ANoeud);
  // Adds ADomaine to the course's node of the chain sorted by course, from
  // the link ALien on, or makes the node there; ALien is left after it.
  TGenant* AjouterDepuis(TGenant**& ALien, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                         bool AEstDirect);

  TAllocateurGenants FAllocateur;
  std::vector<TGenant*> FGenantsParPlace;
  // Per place, the node AjouterGenant last found or made (nil after Vider
  // or a copy): a course at or after it is searched from there, so courses
  // added in ascending order cost one step each.
  std::vector<TGenant*> FDerniers;
  uint32_t FGeneration = 0;
};

// The courses that are in the way only together with other courses.
class TGenantsCollectifsParPlace : public TGenantsParPlace {
 public:
  using TGenantsParPlace::TGenantsParPlace;
  // Every node of every place of AGenants, in chain order, added twice: its
  // weeks as not direct, then its direct weeks as direct.
  void Fusionner(const TGenantsParPlace& AGenants);
};

}  // namespace tessaron
