// Object tables: the in-memory table engine under every table of a base.
//
// A table (TCustomXi) owns fixed records, called articles, numbered from 1:
// the number of an article is its position in the table's article list, and
// deleted numbers are reused lowest first. Hooks attached to the table (the
// indexes, the sets of article numbers...) approve and follow every creation,
// modification and deletion. The table keeps the undo information of nested
// transactions: opening a level costs one counter increment until the table
// is first changed in it; rolling it back costs O(changes); derived tables
// save and restore their own state fields with each level (SauverEtat,
// AssignerEtat). A table may keep a hash index of its numbers by a 32-bit
// field of the records (client/server tables: the Ident), which the levels'
// journal restores with the records.
//
// Records are C++ structs described with TS_DECRIRE_RECORD; they may hold
// strings and vectors, so they are copied by assignment and cleared by value
// initialisation (the record description's routines), never byte by byte.
// The untyped layer here passes records as addresses; TXiClientServeur<T>
// (Xi.h) is the typed table.
//
// A table and its hooks are used by one thread at a time.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "database/AllocateurObjets.h"
#include "database/CollectionTransactionnelle.h"
#include "database/InfosChamps.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/MemoireGrande.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/serialisation/InfoType.h"
#include "foundation/serialisation/Resultat.h"

namespace tessaron {

class TCustomXi;
class THookXi;
class TIndexXi;
class TIndexCreation_;
struct TInfosTransaction;

// Result codes of the last operation of a table.
inline constexpr int32_t CResultatCreation = 1;
inline constexpr int32_t CResultatFait = 0;
inline constexpr int32_t CResultatCreationRefusee = -2;
inline constexpr int32_t CResultatSuppressionInexistant = -3;
inline constexpr int32_t CResultatModificationInexistant = -4;
inline constexpr int32_t CResultatModificationRefusee = -5;

// Local articles: numbers from -1 downwards (as unsigned, from 0xFFFFFFFF),
// kept apart from the table's ordinary numbering, so that they sort after
// every ordinary article in ascending unsigned order.
inline constexpr uint32_t KPremierNumeroLocal = 0x80000000u;
inline constexpr bool EstNumeroLocal(uint32_t ANumero) {
  return ANumero >= KPremierNumeroLocal;
}

// Indexation mode of a record in an index: not indexed, unique (placed at
// once, an equal key refuses the change), non-unique (placed lazily).
enum TypeModeIndexation : uint8_t { modeNonIndexe, modeUnique, modeNonUnique };

// Filter of an index: the indexation mode of a record (context, record).
using TFonctionFiltreIndex = TypeModeIndexation (*)(const void* AContexte,
                                                    const void* AEnregistrement);

// A filter with its context; the context is kept alive by Proprietaire when
// the filter owns it.
struct TFiltreIndex {
  TFonctionFiltreIndex Fonction = nullptr;
  const void* Contexte = nullptr;
  std::shared_ptr<const void> Proprietaire;
  // The mode depends on no field but those the index's key compares: a
  // change that keeps them keeps the mode, and the table does not ask it
  // (checked when the indexes are verified, OptionsLibrairies().xi).
  bool SurLesCles = false;

  TypeModeIndexation operator()(const void* AEnregistrement) const {
    return Fonction(Contexte, AEnregistrement);
  }
};

// Header of an article; the record follows (TArticleXi<T>).
struct TArticleXi_ {
  // Transaction stamp: 0 untouched, level + 1 created in that level, level + 2
  // backed up in that level, -2 created by a committed outermost level, -1
  // released.
  int32_t FTampon = 0;
  uint32_t FNumero = 0;
  // Position in the created list of its level (created articles).
  uint32_t FPosCrees = 0;
  // The key under which the table's hash index holds the article (tables
  // with one).
  uint32_t FCleHachee = 0;
  // Backup articles: the article backed up.
  TArticleXi_* FArticleSauve = nullptr;
};

// Article numbers by a 32-bit key: open addressing with linear probing over
// (key, number) pairs, at most three quarters full, in Robin Hood order (a
// pair never lies farther from its home slot than the pair it passed), so
// that a search stops at the first pair nearer its own home than the probe,
// and a removal shifts back only the pairs displaced behind it. Idents come
// mostly in sequence and fill long runs of slots: each stays at its home and
// both cost O(1) there. A key may be held by several numbers: a search then
// answers the lowest.
class TIndexHacheNumeros {
 public:
  TIndexHacheNumeros() { Vider(); }
  void Ajouter(uint32_t ACle, uint32_t ANumero);
  // Removes the pair; nothing when it is absent.
  void Retirer(uint32_t ACle, uint32_t ANumero);
  // The lowest number held with the key, 0 for none.
  uint32_t Chercher(uint32_t ACle) const {
    uint32_t r = 0;
    size_t p = Emplacement(ACle);
    for (size_t d = 0;; ++d, p = (p + 1) & FMasque) {
      const TCase& c = FCases[p];
      if (c.Numero == 0 || Distance(p, c.Cle) < d) return r;
      if (c.Cle != ACle) continue;
      if (FNbRepetitions == 0) return c.Numero;
      if (r == 0 || c.Numero < r) r = c.Numero;
    }
  }
  int32_t Count() const { return FNombre; }
  // How many pairs repeat a key held before them.
  int32_t NbRepetitions() const { return FNbRepetitions; }
  // Room for ANombre pairs in all without growing.
  void Reserver(int32_t ANombre);
  // Forgets every pair and gives back the memory of the slots.
  void Vider();
  size_t OctetsAlloues() const { return FCases.capacity() * sizeof(TCase); }

 private:
  // Trivial, so that slots made without a value stay as their memory is:
  // zeroed, that is free.
  struct TCase {
    uint32_t Cle;
    uint32_t Numero;  // 0: free
  };
  // A table read whole reserves some megabytes of slots at once: they come
  // zeroed from the large blocks, faulted in on several threads, and are
  // not written again when sized.
  using TCases = std::vector<TCase, TAllocateurMemoireGrandeBrute<TCase>>;
  // The low bits of the key, mixed with the bits just above them: Idents
  // come mostly in sequence, and neighbours stay in neighbouring slots.
  size_t Emplacement(uint32_t ACle) const { return (ACle ^ (ACle >> (32 - FDecalage))) & FMasque; }
  // How far slot AEmplacement lies past the home slot of ACle.
  size_t Distance(size_t AEmplacement, uint32_t ACle) const {
    return (AEmplacement - Emplacement(ACle)) & FMasque;
  }
  // Places the pair in Robin Hood order (room is there).
  void Placer(TCase ACase);
  void Reconstruire(size_t ACapacite);

  TCases FCases;
  size_t FMasque = 0;
  uint32_t FDecalage = 32;
  int32_t FNombre = 0;
  // Pairs less distinct keys: 0 while no key repeats.
  int32_t FNbRepetitions = 0;
};

template <class T>
struct TArticleXi : TArticleXi_ {
  T Enregistrement{};
};

// Record type description of a table, with its copy and clear routines.
struct TDescriptionEnregistrement {
  const TInfoType* TypeInfo = nullptr;
  // The record holds managed fields (strings, vectors, interfaces).
  bool FinalisationNecessaire = false;
  bool DestructeurNecessaire = false;
  // Offset of the record inside an article in the original layout (12, or 16
  // for records aligned on 8 bytes) and the record's original size.
  uint32_t OffsetEnregistrement32 = 12;
  uint32_t TailleEnregistrement32 = 0;
  // This program's layout.
  size_t OffsetEnregistrement = 0;
  size_t TailleArticle = 0;
  size_t AlignementArticle = 0;
  size_t TailleEnregistrement = 0;
  size_t AlignementEnregistrement = 0;
  void (*ConstruireArticle)(void* AMemoire) = nullptr;
  void (*DetruireArticle)(void* AArticle) = nullptr;
  void (*ConstruireEnregistrement)(void* AMemoire) = nullptr;
  void (*DetruireEnregistrement)(void* AEnregistrement) = nullptr;
  // ACible := ASource.
  void (*Copier)(const void* ASource, void* ACible) = nullptr;
  // ACible := std::move(ASource): ASource is left valid, its value unspecified.
  void (*Deplacer)(void* ASource, void* ACible) = nullptr;
  // The record gets its value-initialised state.
  void (*Effacer)(void* AEnregistrement) = nullptr;

  void* Enregistrement(TArticleXi_* AArticle) const {
    return reinterpret_cast<char*>(AArticle) + OffsetEnregistrement;
  }
  const void* Enregistrement(const TArticleXi_* AArticle) const {
    return reinterpret_cast<const char*>(AArticle) + OffsetEnregistrement;
  }
};

// The description of records of type T, built once.
template <class T>
const TDescriptionEnregistrement& DescriptionEnregistrement() {
  static const TDescriptionEnregistrement LDescription = [] {
    TDescriptionEnregistrement d;
    d.TypeInfo = InfoType<T>();
    d.FinalisationNecessaire = !std::is_trivially_destructible_v<T>;
    d.TailleEnregistrement32 = d.TypeInfo->Taille32;
    d.OffsetEnregistrement32 = d.TypeInfo->Alignement32 >= 8 ? 16 : 12;
    static const TArticleXi<T> LModele{};
    d.OffsetEnregistrement =
        static_cast<size_t>(reinterpret_cast<const char*>(&LModele.Enregistrement) -
                            reinterpret_cast<const char*>(&LModele));
    d.TailleArticle = sizeof(TArticleXi<T>);
    d.AlignementArticle = alignof(TArticleXi<T>);
    d.TailleEnregistrement = sizeof(T);
    d.AlignementEnregistrement = alignof(T);
    d.ConstruireArticle = [](void* p) { new (p) TArticleXi<T>(); };
    d.DetruireArticle = [](void* p) { static_cast<TArticleXi<T>*>(p)->~TArticleXi<T>(); };
    d.ConstruireEnregistrement = [](void* p) { new (p) T(); };
    d.DetruireEnregistrement = [](void* p) { static_cast<T*>(p)->~T(); };
    d.Copier = [](const void* s, void* c) { *static_cast<T*>(c) = *static_cast<const T*>(s); };
    d.Deplacer = [](void* s, void* c) { *static_cast<T*>(c) = std::move(*static_cast<T*>(s)); };
    d.Effacer = [](void* p) { *static_cast<T*>(p) = T(); };
    return d;
  }();
  return LDescription;
}

// Reading or checking a number that is not an article. It travels back to a
// remote caller as its own class with its message; the table and the number
// stay on the side that raised it (none and 0 once read from a stream).
class EExceptionArticleInexistant : public EExceptionSerialisable {
 public:
  TS_CLASSE_EXCEPTION(EExceptionArticleInexistant, EExceptionSerialisable)
  EExceptionArticleInexistant() = default;
  EExceptionArticleInexistant(const TCustomXi* ATable, uint32_t ANumero);
  const TCustomXi* Table() const { return FTable; }
  uint32_t NumeroArticle() const { return FNumero; }

 private:
  const TCustomXi* FTable = nullptr;
  uint32_t FNumero = 0;
};

// What a hook keeps of a transaction level (InitTrans); the table frees it.
class TCopieHookXi {
 public:
  virtual ~TCopieHookXi() = default;
};

// Work that other threads may do during a bulk load on the articles created
// so far, while the loader goes on creating (THookXi::TravailChargement).
class TTravailChargement {
 public:
  virtual ~TTravailChargement() = default;
  // Takes the parts of the work in turn until none is left: on any thread,
  // several at once.
  virtual void Avancer() noexcept = 0;
};

// An object attached to one table and consulted on every change.
class THookXi : public TObjetInterfacable {
 public:
  TS_CLASSE(THookXi, TObjetInterfacable)
  explicit THookXi(TCustomXi* ATable);
  TCustomXi* Table() const { return FTable; }

  // May the article ANumero be created with the record?
  virtual bool AvantCreation(uint32_t ANumero, const void* AEnregistrement);
  virtual void ApresCreation(uint32_t ANumero);
  virtual bool AvantModification(uint32_t ANumero, const void* AAncien, const void* ANouveau);
  virtual void ApresModification(uint32_t ANumero);
  // The change from AAncien to ANouveau (distinct records) leaves the hook
  // nothing to check or do: it is then neither asked (AvantModification) nor
  // told (ApresModification). Never, unless the hook says.
  virtual bool ModificationSansEffet(const void* AAncien, const void* ANouveau) const {
    (void)AAncien;
    (void)ANouveau;
    return false;
  }
  virtual bool AvantSuppression(uint32_t ANumero, const void* AEnregistrement);
  virtual void ApresSuppression(uint32_t ANumero);
  // The table is being emptied.
  virtual void Vider();
  // A bulk load of the table begins, of about ANombrePrevu articles (0 when
  // not known): until FinChargement, the hook may put off the work of each
  // creation and do it once for all the articles created (every other
  // change and read still sees an exact hook).
  virtual void DebutChargement(int32_t ANombrePrevu) { (void)ANombrePrevu; }
  // The bulk load ends: the hook does the work put off (AConstruire) or
  // leaves it to its next read (after a failure, so as to raise nothing).
  virtual void FinChargement(bool AConstruire) { (void)AConstruire; }
  // During a bulk load: from now on, the hook may also put off to the load's
  // end the check by which it would refuse a creation; whether it does. A
  // loader that asks must, once the load has ended, ask RefusDiffere and,
  // when true, empty the table and create the articles again without it.
  virtual bool DiffererControles() { return false; }
  // A creation whose check was put off would have been refused.
  virtual bool RefusDiffere() const { return false; }
  // During a bulk load whose checks are put off: work for the articles
  // created so far that other threads may do while the loader creates more
  // (reading their records, which stay as they are until the load ends), or
  // none. The loader runs it to its end before it changes the table by any
  // other way than creations; the hook does what it does not.
  virtual std::shared_ptr<TTravailChargement> TravailChargement() { return nullptr; }
  // A creation in bulk (TCustomXi::DoCreerEnBlocDeplace) of articles with
  // these records, numbered in turn: whether the hook would take each one
  // with no check that may refuse it and nothing done but what
  // ApresCreationEnBloc does. Then ApresCreationEnBloc stands for its
  // ApresCreation of each, given the records in place. A hook that does
  // nothing at a creation accepts; the others refuse unless they say.
  virtual bool AccepteCreationEnBloc(std::span<const void* const> AEnregistrements) {
    (void)AEnregistrements;
    return false;
  }
  virtual void ApresCreationEnBloc(uint32_t APremier,
                                   std::span<const void* const> AEnregistrements) {
    (void)APremier;
    (void)AEnregistrements;
  }
  // A transaction level becomes real on the table: the hook's copy for it, or
  // none; Commit and Rollback receive it back.
  virtual std::unique_ptr<TCopieHookXi> InitTrans() = 0;
  virtual void Rollback(TCopieHookXi* ACopie) = 0;
  virtual void Commit(TCopieHookXi* ACopie) = 0;
  // Text naming the hook (its class name).
  virtual UString ToString() const;

 protected:
  ~THookXi() override = default;

 private:
  TCustomXi* FTable;
};

// The state fields of a table that a transaction level saves when it becomes
// real, and that a rollback restores. Derived tables add theirs by deriving
// from it (CreerEtatNiveau, SauverEtat, AssignerEtat).
struct TEtatXi {
  virtual ~TEtatXi() = default;
  TInfosTransaction* InfosTransaction = nullptr;  // the enclosing level
  int32_t NbTransactionsEnAttente = 0;
  int32_t NbArticles = 0;
};

// One real transaction level of a table.
struct TInfosTransaction {
  std::unique_ptr<TEtatXi> Copie;
  int32_t Niveau = 0;  // 4, 8, 12 ...
  std::vector<TArticleXi_*> Backups;
  std::vector<TArticleXi_*> Crees;
  std::vector<TArticleXi_*> Supprimes;
  std::vector<std::pair<THookXi*, std::unique_ptr<TCopieHookXi>>> CopiesHooks;
};

using TListeArticlesXi = TListe_Transactionnelle<TArticleXi_*>;

class TCustomXi : public TObjetInterfacable {
 public:
  TS_CLASSE(TCustomXi, TObjetInterfacable)
  explicit TCustomXi(const TDescriptionEnregistrement& ADescription);

  // --- Changes (unchecked: result codes in DernierResultat).
  // The new article number, or 0 when a hook refused. A class that
  // overrides it overrides DoCreerEnBlocDeplace too.
  virtual uint32_t DoCreer(const void* AEnregistrement);
  // As DoCreer, the record moved into the article rather than copied once the
  // hooks have approved it: it is then left valid, its value unspecified.
  uint32_t DoCreerDeplace(void* AEnregistrement);
  // The articles of the records, created in turn as DoCreerDeplace of each
  // would where every hook approves, and numbered in turn from the one
  // given back; 0, nothing created, when a transaction level is open, a
  // number is free, or a hook would treat a record on its own
  // (THookXi::AccepteCreationEnBloc): the caller then creates them one by
  // one.
  virtual uint32_t DoCreerEnBlocDeplace(std::span<void* const> AEnregistrements);
  virtual bool DoModifier(uint32_t ANumero, const void* AEnregistrement);
  // False when the number is not an article, or when a hook refuses (the
  // table then stays unchanged and the hook is the refusing hook).
  virtual bool DoSupprimer(uint32_t ANumero);
  // Creates a local article under the first local number (-1, -2 ...) that
  // no article of the table uses; 0 when a hook refused. Local articles are
  // read, changed, indexed and rolled back like the others, but they are
  // neither counted (NbArticles) nor enumerated with them: use
  // GetNumerosLocaux.
  uint32_t DoCreerLocal(const void* AEnregistrement);
  // The first local number free, which the next DoCreerLocal takes.
  uint32_t ProchainNumeroLocal() const;
  // The local numbers in increasing unsigned order.
  std::vector<uint32_t> GetNumerosLocaux() const;
  // Fills a buffer with the default values of a new record.
  virtual void InitialiserArticle(void* AEnregistrement);
  virtual bool PeutModifier(uint32_t ANumero);
  virtual bool PeutSupprimer(uint32_t ANumero);
  // Removes every article.
  virtual void Vider();

  // --- Bulk load: the articles created between DebutChargement and
  // FinChargement are indexed once at the end by the hooks that can put
  // their work off (the sorted indexes: one sort, then one pass), instead of
  // article by article. Room is made for ANombrePrevu articles. Calls nest;
  // the outermost FinChargement ends the load. The table stays exact
  // throughout: creations are refused as they would be article by article.
  void DebutChargement(int32_t ANombrePrevu);
  void FinChargement(bool AConstruire = true);
  bool EnChargement() const { return FNiveauChargement > 0; }
  // Within a bulk load that is not nested: asks every hook to put off its
  // refusals (THookXi::DiffererControles); whether one does.
  bool DiffererControlesChargement();
  // Whether a hook would have refused a creation whose check it put off.
  bool RefusDifferes() const;
  // The hooks' work for the articles created so far in a bulk load
  // (THookXi::TravailChargement).
  std::vector<std::shared_ptr<TTravailChargement>> TravauxChargement();
  // A bulk load for the life of the object; FinChargement(false) when it
  // goes without Terminer (an exception on the way).
  class TChargement {
   public:
    TChargement(TCustomXi* ATable, int32_t ANombrePrevu) : FTable(ATable) {
      if (FTable) FTable->DebutChargement(ANombrePrevu);
    }
    ~TChargement() {
      if (FTable) FTable->FinChargement(false);
    }
    TChargement(const TChargement&) = delete;
    TChargement& operator=(const TChargement&) = delete;
    void Terminer() {
      TCustomXi* t = std::exchange(FTable, nullptr);
      if (t) t->FinChargement(true);
    }

   private:
    TCustomXi* FTable;
  };

  // --- Transactions.
  // Opens a level: one counter increment until the table is changed.
  virtual void DebutTransaction();
  // Close the innermost level. Raise EInvalidOperation, changing nothing,
  // when no level is open.
  virtual void Commit();
  virtual void Rollback();
  bool EnTransaction() const { return FInfosTransaction || FNbTransactionsEnAttente > 0; }
  // Level of the innermost real level (4, 8 ...), 0 when none.
  int32_t NiveauTransaction() const;
  int32_t NbTransactionsEnAttente() const { return FNbTransactionsEnAttente; }

  // --- Reading.
  // Mode 0: none for a missing article; 1: raises EExceptionArticleInexistant;
  // 2 and 3: the default article.
  TArticleXi_* GetArticle(uint32_t ANumero, int AMode) const;
  // The record of an existing article, none otherwise.
  const void* Enregistrement(uint32_t ANumero) const {
    TArticleXi_* a = ArticleOuNil(ANumero);
    return a ? FDescription.Enregistrement(a) : nullptr;
  }
  // Copies the record (the default one for a missing article) into ABuffer;
  // true when ANumero is an article.
  bool LireArticle(uint32_t ANumero, void* ABuffer) const;
  bool ArticleExiste(uint32_t ANumero) const { return ArticleOuNil(ANumero) != nullptr; }
  // Raises EExceptionArticleInexistant unless ANumero is an article (0 passes
  // when ANilAccepte). A missing table raises too.
  static void VerifierArticleExiste(const TCustomXi* ATable, uint32_t ANumero, bool ANilAccepte);
  int32_t NbArticles() const { return FNbArticles; }
  static int32_t NbArticles(const TCustomXi* ATable) { return ATable ? ATable->FNbArticles : 0; }
  // Every existing number, increasing.
  std::vector<uint32_t> GetNumerosArticles() const;
  const TInfosChamps& GetInfosChamps() const;
  const TDescriptionEnregistrement& Description() const { return FDescription; }

  // --- Hash index of the article numbers by a 32-bit field of the records
  // (the Ident of client/server tables), kept exact through every change and
  // rollback (the levels' journal restores it with the records).
  // Starts it on the field, taking the existing articles in; raises
  // EExceptionErreurCreationIndex for a field that is not 32 bits wide.
  void ActiverIndexHache(const TInfoChamp* AChamp);
  // The lowest number of an article whose field holds AValeur; 0 for none,
  // and without the index.
  uint32_t ChercherParIndexHache(uint32_t AValeur) const {
    return FIndexHache ? FIndexHache->Chercher(AValeur) : 0;
  }
  const TIndexHacheNumeros* IndexHache() const { return FIndexHache.get(); }
  // Offset in the records of the field of the hash index.
  size_t OffsetIndexHache() const { return FOffsetCleHachee; }
  void CopierEnregistrement(const void* ASource, void* ACible) const {
    FDescription.Copier(ASource, ACible);
  }
  void InitialiserEnregistrement(void* AEnregistrement) const {
    FDescription.Effacer(AEnregistrement);
  }

  // Existing article numbers in increasing order.
  class TEnumerateurArticlesXi {
   public:
    TEnumerateurArticlesXi(const TCustomXi* ATable, int32_t APosition);
    uint32_t operator*() const { return static_cast<uint32_t>(FPosition + 1); }
    TEnumerateurArticlesXi& operator++();
    bool operator!=(const TEnumerateurArticlesXi& o) const { return FPosition != o.FPosition; }
    bool MoveNext();
    uint32_t Current() const { return **this; }

   private:
    void Avancer();
    const TCustomXi* FTable;
    int32_t FPosition;
  };
  TEnumerateurArticlesXi GetEnumerator() const { return TEnumerateurArticlesXi(this, -1); }
  TEnumerateurArticlesXi begin() const;
  TEnumerateurArticlesXi end() const;

  // --- Numbering by position (the creation index): position 1 .. NbArticles.
  uint32_t NumeroDeRang(int32_t ARang) const;
  int32_t RangDeNumero(uint32_t ANumero) const;
  int32_t NbNumerosLibres() const { return FNumerosLibres.Count(); }
  std::vector<uint32_t> NumerosLibres() const { return FNumerosLibres.Items(); }
  TIndexCreation_* IndexCreation() const { return FIndexCreation.get(); }

  // --- Scratch record buffers (value-initialised records).
  void* PrendreBufferTmp();
  void RendreBufferTmp(void* ABuffer);
  class TBufferTmp {
   public:
    explicit TBufferTmp(TCustomXi* ATable) : FTable(ATable), FBuffer(ATable->PrendreBufferTmp()) {}
    ~TBufferTmp() { FTable->RendreBufferTmp(FBuffer); }
    TBufferTmp(const TBufferTmp&) = delete;
    TBufferTmp& operator=(const TBufferTmp&) = delete;
    void* Get() const { return FBuffer; }

   private:
    TCustomXi* FTable;
    void* FBuffer;
  };

  // Filter of an index: without field name, every record with the uniform
  // mode (unique or not); with a Boolean field name, that mode for records
  // whose field is true and none for the others ("!" before the name: for
  // records whose field is false). Raises EExceptionErreurCreationIndex for a
  // missing field. (IndexXi.cpp)
  TFiltreIndex CreerFiltreIndex(UStringView ANomChamp, bool AUnique) const;

  // --- Hooks (the table owns them and frees them, last first).
  // Takes over AHook (created by CreerNonCompte).
  void AjouterHook(THookXi* AHook);
  // Detaches the hook, which its caller takes back (not freed), and forgets
  // its copies in open levels.
  void RetirerHook(THookXi* AHook);
  // Moves an attached hook to the head of the list (consulted first).
  void PlacerHookEnTete(THookXi* AHook);
  std::span<const TPossede<THookXi>> Hooks() const { return FHooks; }
  // A hook's key fields or filter changed: the summary of what a change
  // compares for the hooks is made again at the next change.
  void OublierSuiviHooks() { FSuiviHooks.reset(); }
  // A hook's put-off work that reads the records began (ADelta 1) or ended
  // (-1): while any hook has such work, a change asks every hook.
  void CompterTravailDiffere(int32_t ADelta) { FTravauxDifferes += ADelta; }
  // The hooks that refuse the record for the number the next creation would
  // give; the table does not change.
  std::vector<THookXi*> HooksRefusantCreation(const void* AEnregistrement);
  THookXi* HookRefusant() const { return FHookRefusant; }
  int32_t DernierResultat() const { return FDernierResultat; }

 protected:
  ~TCustomXi() override;

  // Makes a pending level real before a change.
  void ConcretiserTransaction() {
    if (FNbTransactionsEnAttente > 0) CreerNiveauTransaction();
  }
  void SetDernierResultat(int32_t AResultat) { FDernierResultat = AResultat; }
  void SetHookRefusant(THookXi* AHook) { FHookRefusant = AHook; }
  TArticleXi_* ArticleOuNil(uint32_t ANumero) const {
    if (EstNumeroLocal(ANumero)) {
      const uint32_t p = ~ANumero;
      return static_cast<int64_t>(p) < FListeLocaux.Count()
                 ? FListeLocaux.GetVal(static_cast<int32_t>(p))
                 : nullptr;
    }
    if (ANumero == 0 || static_cast<int64_t>(ANumero) > FListeArticles.Count()) return nullptr;
    return FListeArticles.GetVal(static_cast<int32_t>(ANumero - 1));
  }
  TArticleXi_* ArticleDefaut() const { return FArticleDefaut; }

  // Level state of derived tables: a new state object of the derived kind,
  // saving into it when a level becomes real, restoring from it on rollback
  // (each calls its parent's).
  virtual std::unique_ptr<TEtatXi> CreerEtatNiveau() const;
  virtual void SauverEtat(TEtatXi& AEtat) const;
  virtual void AssignerEtat(const TEtatXi& AEtat);

 private:
  void CreerNiveauTransaction();
  void Fusionner(TInfosTransaction& AInfos);
  void Annuler(TInfosTransaction& AInfos);
  void LibererArticle(TArticleXi_* AArticle);
  // Releases a deleted article as the level requires.
  void SortirArticle(TArticleXi_* AArticle);
  static void RetirerDesCrees(TInfosTransaction& AInfos, TArticleXi_* AArticle);
  TInfosTransaction* PrendreInfosTransaction();
  void RendreInfosTransaction(TInfosTransaction* AInfos);
  void ViderSansTransaction();
  // The article's creation under number AN, once the hooks agreed.
  void Inserer(TArticleXi_* AArticle, uint32_t AN);
  uint32_t CleHachee(const TArticleXi_* AArticle) const {
    uint32_t v;
    std::memcpy(
        &v, static_cast<const char*>(FDescription.Enregistrement(AArticle)) + FOffsetCleHachee, 4);
    return v;
  }

  const TDescriptionEnregistrement& FDescription;
  TInfosTransaction* FInfosTransaction = nullptr;
  TAllocateurObjets FAllocateurBackups;
  TAllocateurObjets FAllocateurArticles;
  TAllocateurObjets FAllocateurBufferTmp;
  int32_t FNbArticles = 0;
  std::vector<TPossede<THookXi>> FHooks;
  // What a change compares for the hooks that are indexes on fields: each
  // key field once, with the hooks that follow it (XiObj.cpp); nil: to make.
  struct TSuiviHooks;
  std::shared_ptr<const TSuiviHooks> FSuiviHooks;
  int32_t FTravauxDifferes = 0;
  const TSuiviHooks& SuiviHooks();
  TListeArticlesXi FListeArticles;
  // The local articles, number -1 at position 0.
  TListeArticlesXi FListeLocaux;
  TArticleXi_* FArticleDefaut = nullptr;
  TEnsemble_TransactionnelCardinal FNumerosLibres;
  TPossede<TIndexCreation_> FIndexCreation;
  THookXi* FHookRefusant = nullptr;
  int32_t FNbTransactionsEnAttente = 0;
  int32_t FDernierResultat = 0;
  // Level objects kept for reuse.
  std::vector<std::unique_ptr<TInfosTransaction>> FInfosLibres;
  std::unique_ptr<TIndexHacheNumeros> FIndexHache;
  size_t FOffsetCleHachee = 0;
  int32_t FNiveauChargement = 0;
  // The record of the creation under way may be moved (DoCreerDeplace).
  bool FCreationDeplace = false;
};

// A set of article numbers that follows a table: a number leaves the set when
// its article is deleted, the set empties with the table, and its levels open,
// commit and roll back with the table's (through its hook TWrapperCollection).
class TWrapperCollection;
class TEnsembleNumerosArticles : public TEnsemble_TransactionnelCardinal {
 public:
  explicit TEnsembleNumerosArticles(TCustomXi* ATable);
  // Detaches and frees the hook when the table still holds it.
  ~TEnsembleNumerosArticles() override;

 private:
  friend class TWrapperCollection;
  TWrapperCollection* FHook;
};

class TWrapperCollection : public THookXi {
 public:
  TS_CLASSE(TWrapperCollection, THookXi)
  TWrapperCollection(TCustomXi* ATable, TEnsembleNumerosArticles* AEnsemble);
  void ApresSuppression(uint32_t ANumero) override;
  void Vider() override;
  bool AccepteCreationEnBloc(std::span<const void* const>) override { return true; }
  std::unique_ptr<TCopieHookXi> InitTrans() override;
  void Rollback(TCopieHookXi* ACopie) override;
  void Commit(TCopieHookXi* ACopie) override;

 protected:
  // Freed alone, the hook forgets its set.
  ~TWrapperCollection() override;

 private:
  friend class TEnsembleNumerosArticles;
  TEnsembleNumerosArticles* FEnsemble;
};

// Comparison of two records (context, A, B, number of leading key fields; 0
// for all): negative, zero or positive.
using TFonctionComparaisonArticles = int (*)(const void* AContexte, const void* A, const void* B,
                                             int ANiveau);

struct IChampTri : public virtual IInterface {
  TS_INTERFACE(IChampTri, "{B2AA5DAD-EEF1-4960-BDFF-1587D550BBC6}");
  // Gives every article its rank in the order when the field is out of date.
  virtual void MettreAJour() = 0;
};

// Keeps a 32-bit field of the records equal to the rank of each article in an
// order (ties by increasing number), writing changed ranks with DoModifier.
class TChampTri : public TObjetInterfacable, public virtual IChampTri {
 public:
  TS_CLASSE(TChampTri, TObjetInterfacable)
  TS_INTERFACES(IChampTri)
  // Raises EExceptionErreurCreationIndex when the field is missing or is not
  // a 32-bit integer.
  TChampTri(bool ALibererSurDerniereReference, TCustomXi* ATable, UStringView AChampRang,
            TFonctionComparaisonArticles AComparaison, const void* AContexte);
  void MettreAJour() override;

 private:
  int64_t Rang(uint32_t ANumero) const;
  TCustomXi* FTable;
  const TInfoChamp* FChamp;
  TFonctionComparaisonArticles FComparaison;
  const void* FContexte;
  std::vector<uint32_t> FNumeros;
};

// Diagnostic dumps for a debugger: 0xDEADBEEF, the byte count, then the
// strings of a TDebugStream. Empty when anything raises.
class TDbgXi : public TClasseNonInstanciable {
 public:
  // The field names of the table.
  static std::vector<uint8_t> NomsChamps(TCustomXi* ATable);
  // ANombre positions of the index (the creation index when none) from
  // APremier: each number, then the text of every field of its record ("<>"
  // for each field of a missing one).
  static std::vector<uint8_t> Contenu(TCustomXi* ATable, int32_t APremier, int32_t ANombre,
                                      TIndexXi* AIndex = nullptr);
};

}  // namespace tessaron
