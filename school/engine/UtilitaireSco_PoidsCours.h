// The course-weight cache of a base: the pedagogical weight of a course for a
// class (the largest weight, in the class-subject relations, of the subjects
// the course stands for), remembered per (course, class) until a change of the
// data invalidates it. The constraints on pedagogical weights, the course
// masks and the violation classes ask it very often for the same courses.
//
// A base holds at most one cache, registered in its object registry (the
// base frees it); it is closed after creation, opened empty by the base's
// calculation objects and emptied by every invalidation of their caches. Used
// on the thread that holds the base.
//
// A weight that is not cached (the default 1, or asked for a replacement) is
// computed again from the class-subject relations at each call; the subjects
// of the (course, resource) pair that it needs, which the resource queries
// give only through several allocations, are kept beside the table under the
// same invalidations, so that a warm call allocates nothing.
//
// What a transaction level cached is forgotten when it rolls back: the
// tables go back to their former rows without a notification, so an answer
// read from the rows of the level would stay (TInfosRollbackCachePoidsCours).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "database/I_TransactionBase.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

class TBaseXiSco;
class TInfosRollbackCachePoidsCours;

// A cached weight.
struct TypePoidsCours {
  uint32_t NCours = 0;
  uint32_t NClasse = 0;
  int32_t PCours = 0;
};

// The in-memory table of cached weights (never stored), in two orders: by
// course then class (one hash lookup on (course << 32 | class)) and by class.
class TXiPoidsCours {
 public:
  // The weight of (course, class) when cached.
  bool Chercher(uint32_t ACours, uint32_t AClasse, int32_t& APoids) const {
    const auto i = FParCoursEtClasse.find(Cle(ACours, AClasse));
    if (i == FParCoursEtClasse.end()) return false;
    APoids = i->second;
    return true;
  }
  void Ajouter(const TypePoidsCours& APoids);
  void Supprimer(uint32_t ACours, uint32_t AClasse);
  // Every entry of the class.
  void SupprimerClasse(uint32_t AClasse);
  void Vider();
  int32_t Nombre() const { return int32_t(FParCoursEtClasse.size()); }

 private:
  static uint64_t Cle(uint32_t ACours, uint32_t AClasse) {
    return uint64_t(ACours) << 32 | AClasse;
  }

  std::unordered_map<uint64_t, int32_t> FParCoursEtClasse;
  std::unordered_map<uint32_t, std::vector<uint32_t>> FCoursParClasse;
};

class TCachePoidsCours : public TObjetInterfacable {
 public:
  TS_CLASSE(TCachePoidsCours, TObjetInterfacable)
  // Registers the cache in the base's registry (the base frees it, and a
  // second cache replaces the first); the cache stays closed. Create it with
  // CreerNonCompte.
  explicit TCachePoidsCours(TBaseXiSco* ABase);

  // The base's cache, none when it has none.
  static TCachePoidsCours* DeLaBase(const TBaseXiSco& ABase);

  // Closes, then opens an empty table.
  void OuvrirCachePoidsCours();
  void FermerCachePoidsCours();
  bool EstOuvert() const { return FXiPoidsCours != nullptr; }
  const TXiPoidsCours* Table() const { return FXiPoidsCours.get(); }

  // The weight of the course for the class of a class or class part (1 when
  // none of its subjects is weighted for the class, 0 for another kind of
  // resource). With AMemoriser, a weight other than the default is cached;
  // without, the course's own subject counts too and nothing is written.
  // Needs an open cache.
  int32_t GetPoids(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource, uint32_t ACours,
                   bool AMemoriser);

  // Empties the table when it is open.
  void InvaliderCache();
  // Removes the cached weights of the class.
  void InvaliderClasse(uint32_t AClasse);
  // For each course (and the sons of a father): creates the class-subject
  // relations its classes miss (IServiceRelationClasseMatiere.Construire, whose
  // failures propagate), then removes its cached weights.
  void InvaliderCours(std::span<const uint32_t> ACours);

 protected:
  ~TCachePoidsCours() override;

 private:
  void InvaliderUnCours(uint32_t ACours);
  // The subjects of the course for the class or part (the resource queries'
  // answer less the default subject, sorted, each once), kept.
  const std::vector<uint32_t>& MatieresRetenues(TypeGenreRessource AGenreRessource,
                                                uint32_t ANumeroRessource, uint32_t ACours);
  // Forgets the subjects kept for the course.
  void OublierMatieres(uint32_t ACours);

  friend class TInfosRollbackCachePoidsCours;
  TBaseXiSco* FBase;
  std::unique_ptr<TXiPoidsCours> FXiPoidsCours;
  // By (course << 32 | resource), for a class [0] and for a part [1].
  std::array<std::unordered_map<uint64_t, std::vector<uint32_t>>, 2> FMatieres;
  // The innermost open transaction level, none outside transactions.
  TInfosRollbackCachePoidsCours* FInfosRollback = nullptr;
};

// The weights and subjects a transaction level cached; the transaction owns
// it and calls Commit or Rollback when it closes. The records of nested
// levels form a stack, the cache pointing at the innermost.
class TInfosRollbackCachePoidsCours : public TInfosTransactionSupplementaire {
 public:
  // Pushes itself on ACache, which may go first.
  explicit TInfosRollbackCachePoidsCours(TCachePoidsCours* ACache);
  ~TInfosRollbackCachePoidsCours() override;
  TInfosRollbackCachePoidsCours(const TInfosRollbackCachePoidsCours&) = delete;
  TInfosRollbackCachePoidsCours& operator=(const TInfosRollbackCachePoidsCours&) = delete;
  // Attaches a new record for ACache to ATransaction.
  static void Attacher(ITransactionBase& ATransaction, TCachePoidsCours* ACache);
  // A closed record kept by its owner for a new level: as if just made for
  // ACache (pushed on it, nothing cached yet; the lists' storage kept).
  void Reprendre(TCachePoidsCours* ACache);

  // Hands what the level cached to the enclosing level.
  void Commit() override;
  // Forgets what the level cached: it is computed again from the rows as
  // they are back; AEtaitSimulation is not used.
  void Rollback(bool AEtaitSimulation) override;

 private:
  friend class TCachePoidsCours;
  void Depiler();

  TCachePoidsCours* FCache;
  TInfosRollbackCachePoidsCours* FPrecedent;
  // Keys of the weights (course << 32 | class) and of the subjects kept
  // (course << 32 | resource, by table) cached at this level.
  std::vector<uint64_t> FPoids;
  std::array<std::vector<uint64_t>, 2> FMatieres;
  bool FDepile = false;
};

}  // namespace tessaron
