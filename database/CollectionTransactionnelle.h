// Transactional collections: arrays of 32-bit numbers or article references
// whose changes can be undone level by level through a rollback journal.
//
// A level is opened with InitTrans and closed with Commit (its changes then
// belong to the enclosing level, or become final) or Rollback (its changes are
// undone in O(changes)). While a level is open every change records its
// inverse operation; a Clear records one full backup (the array itself) and
// nothing more is recorded in that level. Outside levels nothing is journaled.
//
// TListe_Transactionnelle is a list, TEnsemble_Transactionnel a set kept in
// increasing order. The storage is a policy: a flat array (TStockagePlat) or,
// for long sorted lists where insertions land anywhere, blocks (IndexXi.h).
// Collections are used by one thread at a time.
#pragma once

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

#include "foundation/noyau/Chaine.h"

namespace tessaron {

enum TypeGenreRollback : uint8_t { opInsert, opDel, opMove, opRestore, opSet };

// Raises EInvalidOperation: Commit or Rollback with no level open (AQui names
// the object).
[[noreturn]] void ErreurCommitSansTransaction(UStringView AQui);
[[noreturn]] void ErreurRollbackSansTransaction(UStringView AQui);
// Raises ERangeError "Liste non triée en argument de ...AssignSorted".
[[noreturn]] void ErreurListeNonTriee();

// Flat storage: one array; capacity 20 at the first insertion, then
// capacity + capacity div 2 + 1.
template <class T>
class TStockagePlat {
 public:
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  int32_t Capacity() const { return FCapacite; }
  T Get(int32_t APos) const {
    // Readers check a position against Count() or take it from a search that found a value.
    assert(APos >= 0 && APos < Count());
    return FItems[static_cast<size_t>(APos)];
  }
  void Set(int32_t APos, T AValeur) {
    // Only a value read at that position is replaced (SetVal, or the rollback of one).
    assert(APos >= 0 && APos < Count());
    FItems[static_cast<size_t>(APos)] = AValeur;
  }
  void Inserer(int32_t APos, T AValeur) {
    // Searches answer positions up to Count(); a rollback inserts back where a value was taken.
    assert(APos >= 0 && APos <= Count());
    Reserver(Count() + 1);
    FItems.insert(FItems.begin() + APos, AValeur);
  }
  void Ajouter(T AValeur) {
    Reserver(Count() + 1);
    FItems.push_back(AValeur);
  }
  void AjouterPlusieurs(std::span<const T> AValeurs) {
    Reserver(Count() + static_cast<int32_t>(AValeurs.size()));
    FItems.insert(FItems.end(), AValeurs.begin(), AValeurs.end());
  }
  // Every value, in order, at the end of ACible.
  void CopierDans(std::vector<T>& ACible) const {
    ACible.insert(ACible.end(), FItems.begin(), FItems.end());
  }
  T Supprimer(int32_t APos) {
    // A deletion names a value found there, or undoes the insertion made at that position.
    assert(APos >= 0 && APos < Count());
    T v = FItems[static_cast<size_t>(APos)];
    FItems.erase(FItems.begin() + APos);
    return v;
  }
  // Moves the value at ADe so that it ends at AVers.
  void Deplacer(int32_t ADe, int32_t AVers) {
    // The destination is counted with the moved value taken out: both ends are below Count().
    assert(ADe >= 0 && ADe < Count() && AVers >= 0 && AVers < Count());
    if (ADe == AVers) return;
    auto d = FItems.begin();
    if (ADe < AVers)
      std::rotate(d + ADe, d + ADe + 1, d + AVers + 1);
    else
      std::rotate(d + AVers, d + ADe, d + ADe + 1);
  }
  // Capacity to exactly ACapacite, cutting the count when larger.
  void Grow(int32_t ACapacite) {
    if (ACapacite < Count()) FItems.resize(static_cast<size_t>(ACapacite));
    if (ACapacite < FCapacite) FItems.shrink_to_fit();
    FCapacite = ACapacite;
    FItems.reserve(static_cast<size_t>(FCapacite));
  }
  // Capacity of a restored backup: its count.
  void AjusterCapacite() { FCapacite = Count(); }
  std::span<const T> Vue() const { return FItems; }
  void Vider() {
    std::vector<T>().swap(FItems);
    FCapacite = 0;
  }
  // First position of [ADebut, AFin) whose value satisfies APredicat (false
  // then true along the array), AFin when none.
  template <class P>
  int32_t PartitionPoint(int32_t ADebut, int32_t AFin, P APredicat) const {
    // A search runs up to Count() from 0 or from just past a position already found.
    assert(ADebut >= 0 && ADebut <= AFin && AFin <= Count());
    return static_cast<int32_t>(std::partition_point(FItems.begin() + ADebut, FItems.begin() + AFin,
                                                     [&](const T& v) { return !APredicat(v); }) -
                                FItems.begin());
  }
  // Position of the first value not below AValeur in an increasing array.
  int32_t BorneInf(T AValeur) const {
    return static_cast<int32_t>(std::lower_bound(FItems.begin(), FItems.end(), AValeur) -
                                FItems.begin());
  }

 private:
  void Reserver(int32_t ABesoin) {
    while (FCapacite < ABesoin) FCapacite = FCapacite == 0 ? 20 : FCapacite + FCapacite / 2 + 1;
    if (FItems.capacity() < static_cast<size_t>(FCapacite))
      FItems.reserve(static_cast<size_t>(FCapacite));
  }
  std::vector<T> FItems;
  int32_t FCapacite = 0;
};

// Block storage for long lists where insertions land anywhere: blocks of at
// most ATailleBloc values and the position where each block starts, so that
// an insertion moves at most one block and shifts the block starts.
template <class T, int32_t ATailleBloc = 512>
class TStockageBlocs {
 public:
  int32_t Count() const { return FCount; }
  int32_t Capacity() const { return FCount; }
  T Get(int32_t APos) const {
    size_t b = Bloc(APos);
    return FBlocs[b][static_cast<size_t>(APos - FDebuts[b])];
  }
  // Every value, in order, at the end of ACible, block by block.
  void CopierDans(std::vector<T>& ACible) const {
    for (const std::vector<T>& b : FBlocs) ACible.insert(ACible.end(), b.begin(), b.end());
  }
  void Set(int32_t APos, T AValeur) {
    size_t b = Bloc(APos);
    FBlocs[b][static_cast<size_t>(APos - FDebuts[b])] = AValeur;
  }
  void Inserer(int32_t APos, T AValeur) {
    // Searches answer positions up to Count(); a rollback inserts back where a value was taken.
    assert(APos >= 0 && APos <= FCount);
    // A value added at the end of a full last block opens a new block, so
    // that a list built in order fills its blocks.
    if (FBlocs.empty() || (APos == FCount && FBlocs.back().size() == size_t(ATailleBloc))) {
      FBlocs.emplace_back();
      FBlocs.back().reserve(ATailleBloc);
      FDebuts.push_back(FCount);
    }
    // At a block boundary the value joins the end of the previous block.
    size_t b = APos == FCount ? FBlocs.size() - 1 : Bloc(APos);
    if (b > 0 && APos == FDebuts[b] && FBlocs[b - 1].size() < size_t(ATailleBloc)) --b;
    auto& LBloc = FBlocs[b];
    LBloc.insert(LBloc.begin() + (APos - FDebuts[b]), AValeur);
    ++FCount;
    for (size_t k = b + 1; k < FDebuts.size(); ++k) ++FDebuts[k];
    if (LBloc.size() > size_t(ATailleBloc)) Couper(b);
  }
  void Ajouter(T AValeur) { Inserer(FCount, AValeur); }
  // Values at the end, filling the last block, then new full blocks.
  void AjouterPlusieurs(std::span<const T> AValeurs) {
    size_t k = 0;
    while (k < AValeurs.size()) {
      if (FBlocs.empty() || FBlocs.back().size() == size_t(ATailleBloc)) {
        FBlocs.emplace_back();
        FBlocs.back().reserve(ATailleBloc);
        FDebuts.push_back(FCount);
      }
      auto& LBloc = FBlocs.back();
      const size_t n = std::min(AValeurs.size() - k, size_t(ATailleBloc) - LBloc.size());
      LBloc.insert(LBloc.end(), AValeurs.begin() + static_cast<ptrdiff_t>(k),
                   AValeurs.begin() + static_cast<ptrdiff_t>(k + n));
      FCount += static_cast<int32_t>(n);
      k += n;
    }
  }
  T Supprimer(int32_t APos) {
    size_t b = Bloc(APos);
    auto& LBloc = FBlocs[b];
    auto it = LBloc.begin() + (APos - FDebuts[b]);
    T v = *it;
    LBloc.erase(it);
    --FCount;
    for (size_t k = b + 1; k < FDebuts.size(); ++k) --FDebuts[k];
    if (LBloc.empty()) {
      FBlocs.erase(FBlocs.begin() + static_cast<ptrdiff_t>(b));
      FDebuts.erase(FDebuts.begin() + static_cast<ptrdiff_t>(b));
    }
    return v;
  }
  void Deplacer(int32_t ADe, int32_t AVers) {
    if (ADe == AVers) return;
    T v = Supprimer(ADe);
    Inserer(AVers, v);
  }
  void Grow(int32_t ACapacite) {
    while (FCount > ACapacite) Supprimer(FCount - 1);
  }
  void AjusterCapacite() {}
  void Vider() {
    FBlocs.clear();
    FDebuts.clear();
    FCount = 0;
  }
  template <class P>
  int32_t PartitionPoint(int32_t ADebut, int32_t AFin, P APredicat) const {
    // A search runs up to Count() from 0 or from just past a position already found.
    assert(ADebut >= 0 && ADebut <= AFin && AFin <= FCount);
    if (ADebut >= AFin) return AFin;
    // The blocks first (by their first values), then inside one block.
    size_t b0 = Bloc(ADebut), b1 = Bloc(AFin - 1);
    size_t lo = b0 + 1, hi = b1 + 1;  // first block whose first value satisfies
    while (lo < hi) {
      size_t m = (lo + hi) / 2;
      if (APredicat(FBlocs[m][0]))
        hi = m;
      else
        lo = m + 1;
    }
    const size_t b = lo - 1;  // the answer lies in block b or at the start of block lo
    const auto& LBloc = FBlocs[b];
    int32_t d = std::max(ADebut - FDebuts[b], 0);
    int32_t f = std::min(AFin - FDebuts[b], static_cast<int32_t>(LBloc.size()));
    auto it = std::partition_point(LBloc.begin() + d, LBloc.begin() + f,
                                   [&](const T& v) { return !APredicat(v); });
    return FDebuts[b] + static_cast<int32_t>(it - LBloc.begin());
  }
  int32_t BorneInf(T AValeur) const {
    return PartitionPoint(0, FCount, [&](const T& v) { return !(v < AValeur); });
  }

 private:
  size_t Bloc(int32_t APos) const {
    // Get, Set, Supprimer and the ends of a search look up positions of values only.
    assert(APos >= 0 && APos < FCount);
    // Walks read neighbouring positions: the block of the last look-up first.
    const size_t h = FBlocVu;
    if (h < FBlocs.size() && FDebuts[h] <= APos &&
        APos - FDebuts[h] < static_cast<int32_t>(FBlocs[h].size()))
      return h;
    FBlocVu = static_cast<size_t>(std::upper_bound(FDebuts.begin(), FDebuts.end(), APos) -
                                  FDebuts.begin()) -
              1;
    return FBlocVu;
  }
  void Couper(size_t b) {
    auto& LBloc = FBlocs[b];
    std::vector<T> LSuite(LBloc.begin() + ATailleBloc / 2, LBloc.end());
    LSuite.reserve(ATailleBloc);
    LBloc.resize(ATailleBloc / 2);
    const int32_t LDebut = FDebuts[b] + ATailleBloc / 2;
    FBlocs.insert(FBlocs.begin() + static_cast<ptrdiff_t>(b + 1), std::move(LSuite));
    FDebuts.insert(FDebuts.begin() + static_cast<ptrdiff_t>(b + 1), LDebut);
  }
  std::vector<std::vector<T>> FBlocs;
  std::vector<int32_t> FDebuts;
  int32_t FCount = 0;
  // The block of the last look-up (checked before use: any value is safe).
  mutable size_t FBlocVu = 0;
};

// The journal and the levels of one collection.
template <class T, class S = TStockagePlat<T>>
class TCollection_Transactionnelle {
 public:
  using TypeElement = T;
  using TypeStockage = S;

  TCollection_Transactionnelle() = default;
  virtual ~TCollection_Transactionnelle() = default;
  TCollection_Transactionnelle(const TCollection_Transactionnelle&) = delete;
  TCollection_Transactionnelle& operator=(const TCollection_Transactionnelle&) = delete;

  // Opens a level.
  void InitTrans() { FNiveaux.push_back({FOps.size(), -1}); }
  // Closes the innermost level keeping its changes. Raises when none is open.
  void Commit();
  // Undoes the changes of the innermost level and closes it. Raises when none
  // is open.
  void Rollback();
  int32_t NbTrans() const { return static_cast<int32_t>(FNiveaux.size()); }
  int32_t NbBackups() const { return FNbBackups; }
  // The storage, for searches over the values.
  const S& Stockage() const { return FStockage; }

  int32_t Count() const { return FStockage.Count(); }
  int32_t Capacity() const { return FStockage.Capacity(); }
  T GetVal(int32_t APos) const { return FStockage.Get(APos); }
  T operator[](int32_t APos) const { return FStockage.Get(APos); }
  T Last() const { return FStockage.Get(Count() - 1); }
  std::vector<T> Items() const {
    std::vector<T> r;
    r.reserve(static_cast<size_t>(Count()));
    FStockage.CopierDans(r);
    return r;
  }
  // Removes and returns the value at APos.
  T Delete(int32_t APos) {
    T v = FStockage.Supprimer(APos);
    Journaliser(opInsert, APos, 0, v);
    return v;
  }
  // Empties the collection (one full backup inside a level).
  void Clear();
  // Capacity to ALongueur, cutting the count when it was larger (journaled as
  // deletions).
  void Grow(int32_t ALongueur) {
    while (Count() > ALongueur) Delete(Count() - 1);
    FStockage.Grow(ALongueur);
  }
  bool IsEqual(std::span<const T> AValeurs) const {
    if (static_cast<size_t>(Count()) != AValeurs.size()) return false;
    for (int32_t k = 0; k < Count(); ++k)
      if (!(FStockage.Get(k) == AValeurs[static_cast<size_t>(k)])) return false;
    return true;
  }
  bool IsEqual(std::initializer_list<T> AValeurs) const {
    return IsEqual(std::span<const T>(AValeurs.begin(), AValeurs.size()));
  }

  class TEnumerateur {
   public:
    TEnumerateur(const TCollection_Transactionnelle* c, int32_t p) : FC(c), FP(p) {}
    T operator*() const { return FC->GetVal(FP); }
    TEnumerateur& operator++() {
      ++FP;
      return *this;
    }
    bool operator!=(const TEnumerateur& o) const { return FP != o.FP; }

   private:
    const TCollection_Transactionnelle* FC;
    int32_t FP;
  };
  TEnumerateur begin() const { return TEnumerateur(this, 0); }
  TEnumerateur end() const { return TEnumerateur(this, Count()); }

 protected:
  void InsererA(int32_t APos, T AValeur) {
    FStockage.Inserer(APos, AValeur);
    Journaliser(opDel, APos, 0, T{});
  }
  void AjouterFin(T AValeur) {
    FStockage.Ajouter(AValeur);
    Journaliser(opDel, Count() - 1, 0, T{});
  }
  void AjouterFin(std::span<const T> AValeurs) {
    if (!Journalise()) {
      FStockage.AjouterPlusieurs(AValeurs);
      return;
    }
    for (const T& v : AValeurs) AjouterFin(v);
  }
  void DeplacerDe(int32_t ADe, int32_t AVers) {
    if (ADe == AVers) return;
    FStockage.Deplacer(ADe, AVers);
    Journaliser(opMove, AVers, ADe, T{});
  }
  void Remplacer(int32_t APos, T AValeur) {
    T v = FStockage.Get(APos);
    FStockage.Set(APos, AValeur);
    Journaliser(opSet, APos, 0, v);
  }
  // Whether a change would be journaled now (a level is open and holds no
  // full backup): callers that fill a fresh collection may skip the journal.
  bool Journalise() const { return !FNiveaux.empty() && FNiveaux.back().FullBackup < 0; }

  S FStockage;

 private:
  struct TOp {
    TypeGenreRollback Genre;
    int32_t Position;
    int32_t Position2;  // opMove: where the value was; opRestore: the backup
    T Valeur;
  };
  struct TNiveau {
    size_t PrevOp;
    int64_t FullBackup;  // the op record of this level's full backup, -1 for none
  };

  void Journaliser(TypeGenreRollback AGenre, int32_t APos, int32_t APos2, T AValeur) {
    if (Journalise()) FOps.push_back({AGenre, APos, APos2, AValeur});
  }
  void Annuler(const TOp& AOp);

  std::vector<TOp> FOps;
  std::vector<TNiveau> FNiveaux;
  std::vector<S> FBackups;  // in the order of their op records
  int32_t FNbBackups = 0;
};

template <class T, class S>
void TCollection_Transactionnelle<T, S>::Clear() {
  if (!FNiveaux.empty() && FNiveaux.back().FullBackup < 0) {
    FOps.push_back({opRestore, Count(), static_cast<int32_t>(FBackups.size()), T{}});
    FBackups.push_back(std::move(FStockage));
    FStockage = S();
    FNiveaux.back().FullBackup = static_cast<int64_t>(FOps.size() - 1);
    ++FNbBackups;
    return;
  }
  FStockage.Vider();
}

template <class T, class S>
void TCollection_Transactionnelle<T, S>::Annuler(const TOp& AOp) {
  switch (AOp.Genre) {
    case opInsert:
      FStockage.Inserer(AOp.Position, AOp.Valeur);
      break;
    case opDel:
      FStockage.Supprimer(AOp.Position);
      break;
    case opMove:
      FStockage.Deplacer(AOp.Position, AOp.Position2);
      break;
    case opSet:
      FStockage.Set(AOp.Position, AOp.Valeur);
      break;
    case opRestore:
      // Backups are a stack in the order of their records.
      assert(static_cast<size_t>(AOp.Position2) + 1 == FBackups.size());
      FStockage = std::move(FBackups.back());
      FStockage.AjusterCapacite();
      FBackups.pop_back();
      FNiveaux.back().FullBackup = -1;
      --FNbBackups;
      break;
  }
}

template <class T, class S>
void TCollection_Transactionnelle<T, S>::Rollback() {
  if (FNiveaux.empty()) ErreurRollbackSansTransaction(u"TCollection_Transactionnelle");
  const TNiveau LNiveau = FNiveaux.back();
  if (LNiveau.FullBackup >= 0) {
    // Records newer than the clear belong to inner levels committed after it;
    // their backups were already freed.
    while (FOps.size() > static_cast<size_t>(LNiveau.FullBackup) + 1) {
      if (FOps.back().Genre == opRestore) FBackups.pop_back();
      FOps.pop_back();
    }
  }
  while (FOps.size() > LNiveau.PrevOp) {
    TOp LOp = FOps.back();
    FOps.pop_back();
    Annuler(LOp);
  }
  FNiveaux.pop_back();
  if (FNiveaux.empty()) {
    FOps.clear();
    FBackups.clear();
    FNbBackups = 0;
  }
}

template <class T, class S>
void TCollection_Transactionnelle<T, S>::Commit() {
  if (FNiveaux.empty()) ErreurCommitSansTransaction(u"TCollection_Transactionnelle");
  if (FNiveaux.size() == 1) {
    // Nothing can be undone any more.
    FNiveaux.clear();
    FOps.clear();
    FBackups.clear();
    FNbBackups = 0;
    return;
  }
  const TNiveau LNiveau = FNiveaux.back();
  FNiveaux.pop_back();
  TNiveau& LEnglobant = FNiveaux.back();
  if (LNiveau.FullBackup >= 0) {
    if (LEnglobant.FullBackup < 0) {
      LEnglobant.FullBackup = LNiveau.FullBackup;
    } else {
      // The enclosing level's own backup restores everything: free this one.
      FBackups[static_cast<size_t>(FOps[static_cast<size_t>(LNiveau.FullBackup)].Position2)] = S();
      --FNbBackups;
    }
  }
}

// A list of values.
template <class T, class S = TStockagePlat<T>>
class TListe_Transactionnelle : public TCollection_Transactionnelle<T, S> {
  using Base = TCollection_Transactionnelle<T, S>;

 public:
  void Append(T AValeur) { this->AjouterFin(AValeur); }
  void AppendRange(std::span<const T> AValeurs) { this->AjouterFin(AValeurs); }
  void Insert(int32_t APos, T AValeur) { this->InsererA(APos, AValeur); }
  // Moves the value at ADe so that it ends at AVers.
  void MovePos(int32_t ADe, int32_t AVers) { this->DeplacerDe(ADe, AVers); }
  void SetVal(int32_t APos, T AValeur) { this->Remplacer(APos, AValeur); }
  // Clears (one full backup), then copies the values.
  void Assign(std::span<const T> AValeurs) {
    this->Clear();
    if (this->Capacity() < static_cast<int32_t>(AValeurs.size()))
      this->FStockage.Grow(static_cast<int32_t>(AValeurs.size()) + 20);
    for (const T& v : AValeurs) this->AjouterFin(v);
  }
  // Linear search.
  bool Contains(T AValeur) const {
    for (int32_t k = 0; k < this->Count(); ++k)
      if (this->GetVal(k) == AValeur) return true;
    return false;
  }
  // Deletes every occurrence, from the end; returns how many.
  int32_t RemoveAll(T AValeur) {
    int32_t n = 0;
    for (int32_t k = this->Count() - 1; k >= 0; --k)
      if (this->GetVal(k) == AValeur) {
        this->Delete(k);
        ++n;
      }
    return n;
  }
};

// A set of values kept in increasing order without repeats.
template <class T, class S = TStockagePlat<T>>
class TEnsemble_Transactionnel : public TCollection_Transactionnelle<T, S> {
 public:
  // True when the value was absent and is now inserted at its place.
  bool Add(T AValeur) {
    // Values mostly come in increasing order.
    if (this->Count() == 0 || this->Last() < AValeur) {
      this->AjouterFin(AValeur);
      return true;
    }
    int32_t p = this->FStockage.BorneInf(AValeur);
    if (p < this->Count() && this->GetVal(p) == AValeur) return false;
    this->InsererA(p, AValeur);
    return true;
  }
  // Values that increase from above the last one are appended at once;
  // others are added one by one.
  void AddRange(std::span<const T> AValeurs) {
    const bool LALaFin = AValeurs.empty() || this->Count() == 0 || this->Last() < AValeurs.front();
    if (LALaFin && std::adjacent_find(AValeurs.begin(), AValeurs.end(), std::greater_equal<T>()) ==
                       AValeurs.end()) {
      this->AjouterFin(AValeurs);
      return;
    }
    for (const T& v : AValeurs) Add(v);
  }
  bool Contains(T AValeur) const { return Find(AValeur) >= 0; }
  // The value's position, or -(insertion position) - 1 when absent.
  int32_t Find(T AValeur) const {
    int32_t p = this->FStockage.BorneInf(AValeur);
    if (p < this->Count() && this->GetVal(p) == AValeur) return p;
    return -p - 1;
  }
  // Whether the value was there.
  bool Remove(T AValeur) {
    int32_t p = Find(AValeur);
    if (p < 0) return false;
    this->Delete(p);
    return true;
  }
  // Clears (one full backup), then copies values given in increasing order:
  // a repeat is skipped, a lower value raises ERangeError (the set then holds
  // the values accepted so far).
  void AssignSorted(std::span<const T> AValeurs) {
    this->Clear();
    for (const T& v : AValeurs) {
      if (this->Count() > 0) {
        T LDernier = this->Last();
        if (v == LDernier) continue;
        if (v < LDernier) ErreurListeNonTriee();
      }
      this->AjouterFin(v);
    }
  }
  void AssignSorted(std::initializer_list<T> AValeurs) {
    AssignSorted(std::span<const T>(AValeurs.begin(), AValeurs.size()));
  }
};

using TCollection_Transactionnelle_Cardinal = TCollection_Transactionnelle<uint32_t>;
using TListe_TransactionnelleCardinal = TListe_Transactionnelle<uint32_t>;
using TEnsemble_TransactionnelCardinal = TEnsemble_Transactionnel<uint32_t>;

}  // namespace tessaron
