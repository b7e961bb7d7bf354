// Table indexes: the article numbers of a table sorted by a key of record
// fields.
//
// An index is a hook of its table: it approves and follows every change,
// refuses a duplicate key in unique mode, and takes part in the table's
// transactions. TIndexCreation_ is the creation index of every table (numbers
// in increasing order). TIndexComparaison_ keeps a sorted list of numbers in
// (key, indexation mode, number) order; records indexed in non-unique mode are
// only added to a pending set and placed at the next read of the index, so
// that a bulk load costs one sort and forward-only searches; during a bulk
// load of the table (TCustomXi::DebutChargement), the unique entries of a
// key that the table's hash index holds (the Ident) wait there too, as do,
// once the loader puts the checks off (DiffererControles), those of any
// index whose comparison is an order: the load's end tells whether a
// creation would have been refused, the next read places what still waits.
// Searches compare the first K fields of the key (all when K is 0).
// Positions count from 1.
//
// The sorted list is a transactional list stored in blocks, so that placing
// an entry anywhere in tens of thousands moves at most one block.
//
// An index on fields whose key holds texts compared by the French collation
// keeps each article's collation sort keys (TClesTriArticles) and compares
// them as bytes: the order is the comparer's, without running the collator
// at every step of a search.
#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "database/XiObj.h"
#include "foundation/noyau/MemoireGrande.h"

namespace tessaron {

TS_DECLARER_EXCEPTION(EExceptionDetectionDoublon, Exception);

// The uniform filters.
class TAuxDeclIndex : public TClasseNonInstanciable {
 public:
  static TypeModeIndexation DeclIndexUnique(const void* AContexte, const void* AEnregistrement);
  static TypeModeIndexation DeclIndexNonUnique(const void* AContexte, const void* AEnregistrement);
};
// The uniform filter, unique or not.
TFiltreIndex DeclIndex(bool AUnique);

// Filter on a Boolean field: one mode for records whose field is true, another
// for the others.
class TFiltreChampBool {
 public:
  TFiltreChampBool(const TInfoChamp* AChamp, TypeModeIndexation AModeVrai,
                   TypeModeIndexation AModeFaux)
      : FOffset(AChamp->Offset()), FModeVrai(AModeVrai), FModeFaux(AModeFaux) {}
  static TypeModeIndexation Filtrer(const void* AContexte, const void* AEnregistrement);

 private:
  size_t FOffset;
  TypeModeIndexation FModeVrai;
  TypeModeIndexation FModeFaux;
};

class TIndexXi : public THookXi {
 public:
  TS_CLASSE(TIndexXi, THookXi)
  explicit TIndexXi(TCustomXi* ATable);

  // Moves a walk to the next entry: APosition + 1 and its number (0 past the
  // end).
  virtual void Suivant(int32_t& APosition, uint32_t& ANumero) = 0;
  // The number at a position (1 = first), 0 when out of range.
  virtual uint32_t NumeroDeRang(int32_t ARang) = 0;
  // The position of an article, 0 when it is not in the index.
  virtual int32_t RangDeNumero(uint32_t ANumero) = 0;
  virtual std::vector<uint32_t> ListeNumeros() = 0;
  virtual int32_t NbNumeros() = 0;

  // Compares two records on the first ANiveau key fields (all when 0).
  int Comparer(const void* A, const void* B, int ANiveau = 0) const {
    return FComparaison(FContexteComparaison, A, B, ANiveau);
  }
  bool AComparaison() const { return FComparaison != nullptr; }
  const TComparateurChamps* Comparateur() const { return FComparateur.get(); }
  // Class name, " " and the comparer's text ("[Nom, !Date]").
  UString ToString() const override;

 protected:
  ~TIndexXi() override;
  std::unique_ptr<TComparateurChamps> FComparateur;
  TFonctionComparaisonArticles FComparaison = nullptr;
  const void* FContexteComparaison = nullptr;
};

class TIndexCreation_ : public TIndexXi {
 public:
  TS_CLASSE(TIndexCreation_, TIndexXi)
  explicit TIndexCreation_(TCustomXi* ATable);
  void Suivant(int32_t& APosition, uint32_t& ANumero) override;
  uint32_t NumeroDeRang(int32_t ARang) override;
  int32_t RangDeNumero(uint32_t ANumero) override;
  std::vector<uint32_t> ListeNumeros() override;
  int32_t NbNumeros() override;
  bool AccepteCreationEnBloc(std::span<const void* const>) override { return true; }
  std::unique_ptr<TCopieHookXi> InitTrans() override { return nullptr; }
  void Rollback(TCopieHookXi*) override {}
  void Commit(TCopieHookXi*) override {}

 protected:
  ~TIndexCreation_() override = default;
};

// The collation sort keys of a table's articles for one index, by article
// number: one block per article, the keys (AjouterCleTri) of its collated
// key fields in key order. Changes are journaled while transaction levels
// are open, so that a rollback gives back the keys of the restored records.
class TClesTriArticles {
 public:
  TClesTriArticles();
  ~TClesTriArticles();
  TClesTriArticles(const TClesTriArticles&) = delete;
  TClesTriArticles& operator=(const TClesTriArticles&) = delete;
  // An article's keys: a block of their own, or lent by one of the reserves
  // that the keys computed together at a load's end share (AdopterReserve).
  class TBloc {
   public:
    TBloc() = default;
    TBloc(std::nullptr_t) {}  // NOLINT: none, as for a pointer
    explicit TBloc(std::unique_ptr<char[]> APropre)
        : FCles(APropre.release()), FPropre(FCles != nullptr) {}
    // Keys inside a reserve, which outlives every block it lends.
    static TBloc Prete(char* ACles) {
      TBloc b;
      b.FCles = ACles;
      return b;
    }
    TBloc(TBloc&& AAutre) noexcept
        : FCles(std::exchange(AAutre.FCles, nullptr)),
          FPropre(std::exchange(AAutre.FPropre, false)) {}
    TBloc& operator=(TBloc&& AAutre) noexcept {
      if (this != &AAutre) {
        Liberer();
        FCles = std::exchange(AAutre.FCles, nullptr);
        FPropre = std::exchange(AAutre.FPropre, false);
      }
      return *this;
    }
    TBloc(const TBloc&) = delete;
    TBloc& operator=(const TBloc&) = delete;
    ~TBloc() { Liberer(); }
    const char* get() const { return FCles; }
    explicit operator bool() const { return FCles != nullptr; }

   private:
    void Liberer() {
      if (FPropre) delete[] FCles;
    }
    char* FCles = nullptr;
    bool FPropre = false;
  };
  // The first sixteen bytes of the first part of a key, big-endian, zeros
  // past its end: when the heads of two keys differ, they order the keys as
  // ComparerClesTri does.
  struct TTete {
    uint64_t Haut = 0;
    uint64_t Bas = 0;
    auto operator<=>(const TTete&) const = default;
  };
  // An article's keys, with the head of the first one beside them so that
  // most comparisons in a search read no further.
  struct TCles {
    TTete Tete;
    TBloc Bloc;
  };

  static TTete Tete(const char* ACles);

  // The keys of an article, none when none are held.
  const TCles& Cles(uint32_t ANumero) const {
    static const TCles LAucune;
    if (EstNumeroLocal(ANumero))
      return ~ANumero < FClesLocales.size() ? FClesLocales[~ANumero] : LAucune;
    return ANumero >= 1 && ANumero <= FCles.size() ? FCles[ANumero - 1] : LAucune;
  }
  // Sets the keys of an article (none to drop them).
  void Poser(uint32_t ANumero, TBloc ABloc) {
    const TTete LTete = ABloc ? Tete(ABloc.get()) : TTete{};
    Poser(ANumero, std::move(ABloc), LTete);
  }
  // The same with the head of the keys already computed.
  void Poser(uint32_t ANumero, TBloc ABloc, TTete ATete);
  // Keys lent by a reserve (TBloc::Prete), with their head: plain members,
  // so that an array of them is sized without being written and filled by
  // the threads that compute the keys.
  struct TClesPretees {
    uint64_t Haut, Bas;  // the head
    char* Cles;          // none when null
  };
  // Poser for each article of runs of distinct numbers with the keys at the
  // same ranks, at once: on several threads when no transaction level is
  // open.
  struct TPoses {
    std::span<const uint32_t> Numeros;
    std::span<const TClesPretees> Cles;  // as many
  };
  void PoserPlusieurs(std::span<const TPoses> APoses);
  // Room for the keys of articles numbered up to ANombre.
  void Reserver(size_t ANombre) { FCles.reserve(ANombre); }
  // Keeps a block whose keys are lent (TBloc::Prete) until the keys are
  // emptied with no transaction level open.
  void AdopterReserve(std::unique_ptr<char[]> AReserve) {
    FReserves.push_back(std::move(AReserve));
  }
  // Frees the reserves when no key remains (a table emptied article by
  // article), so that loads into it again do not pile them up.
  void LibererReservesInutilisees();
  void Vider();
  void InitTrans();
  void Commit();
  void Rollback();

 private:
  struct TOp {
    uint32_t Numero;  // 0: the whole array before a Vider
    TCles Anciennes;
  };
  // A table read whole fills it at once, and sizes it unwritten (Agrandir).
  using TTableauCles = std::vector<TCles, TAllocateurMemoireGrandeSansValeur<TCles>>;
  TTableauCles FCles;
  std::vector<TOp> FJournal;
  std::vector<TTableauCles> FSauvegardes;  // in the order of their records
  std::vector<size_t> FNiveaux;            // where each level's records start
  // The keys of the local articles, number -1 first.
  std::vector<TCles> FClesLocales;
  // The blocks that lend keys to FCles, to the journal and to the saved arrays.
  std::vector<std::unique_ptr<char[]>> FReserves;
  // The thread that frees the reserves of the last emptying.
  struct TLiberation;
  std::unique_ptr<TLiberation> FLiberation;
  TCles& Place(uint32_t ANumero) {
    return EstNumeroLocal(ANumero) ? FClesLocales[~ANumero] : FCles[ANumero - 1];
  }
  // FCles sized to ANombre articles, the new ones without keys.
  void Agrandir(size_t ANombre);
};

// Groups of numbers (in index order) of consecutive entries with equal keys.
using TypeTableauDoublons = std::vector<std::vector<uint32_t>>;
// Correction of duplicates before an index becomes unique.
using TRoutineCorrectionDoublons = void (*)(void* AContexte, const TypeTableauDoublons& ADoublons);
// Acceptance of a record by TrierNumerosParComparaison (context, number, record).
using TFonctionAcceptationArticle = bool (*)(const void* AContexte, uint32_t ANumero,
                                             const void* AEnregistrement);

class TIndexComparaison_ : public TIndexXi {
 public:
  TS_CLASSE(TIndexComparaison_, TIndexXi)
  using TListeTrieeParNumeros = TListe_Transactionnelle<uint32_t, TStockageBlocs<uint32_t>>;

  // An index on a comparer of fields (owned); attached to the table as its
  // last hook. An index created on a table that already holds articles takes
  // them in.
  static TIndexComparaison_* CreateParChamps(TCustomXi* ATable, TFiltreIndex AFiltre,
                                             std::unique_ptr<TComparateurChamps> AComparateur);
  // An index on any comparison, with the descriptions of its key fields.
  static TIndexComparaison_* CreateParFonction(TCustomXi* ATable, TFiltreIndex AFiltre,
                                               TFonctionComparaisonArticles AComparaison,
                                               const void* AContexte,
                                               std::vector<const TInfoChamp*> AChampsCle);
  // Appends to AOctets the collation sort key of the key field at AChamp, as
  // AjouterCleTri writes one (two parts, each ended by its zero); AContexte
  // is the index's comparison context. Called on the thread that changes or
  // searches the table; it may raise, as the comparison would.
  using TFonctionCleChamp = void (*)(const void* AContexte, const void* AChamp,
                                     std::string& AOctets);
  // How a key field of such an index compares: on the sort key that Cle
  // gives, or by Comparateur on the field's value.
  struct TTriChamp {
    TFonctionCleChamp Cle = nullptr;
    TComparateurValeur Comparateur = nullptr;
  };
  // The same, whose comparison orders the records as their key fields do
  // under ATri (one per key field): each article keeps the keys of its
  // fields, which the index compares in place of AComparaison.
  static TIndexComparaison_* CreateParFonction(TCustomXi* ATable, TFiltreIndex AFiltre,
                                               TFonctionComparaisonArticles AComparaison,
                                               const void* AContexte,
                                               std::vector<const TInfoChamp*> AChampsCle,
                                               const std::vector<TTriChamp>& ATri);

  // --- Hook behaviour.
  bool AvantCreation(uint32_t ANumero, const void* AEnregistrement) override;
  void ApresCreation(uint32_t ANumero) override;
  bool AvantModification(uint32_t ANumero, const void* AAncien, const void* ANouveau) override;
  void ApresModification(uint32_t ANumero) override;
  // An index on fields is left alone by a change that keeps the value of
  // each key field (texts exactly, other fields byte for byte) and the
  // record's mode, unless a bulk load's checks are put off.
  bool ModificationSansEffet(const void* AAncien, const void* ANouveau) const final;
  // The same parts, for the table that compares each key field once for all
  // its indexes (TCustomXi::DoModifier): the key fields as a change compares
  // them (none when ClesSuivies is false) and the modes of two records
  // under the filter; the table is told of put-off work that reads the
  // records (TCustomXi::CompterTravailDiffere).
  struct TChampSuivi {
    size_t Offset;
    size_t Taille;  // 0: a text
  };
  bool ClesSuivies() const { return FClesSuivies; }
  const std::vector<TChampSuivi>& ChampsSuivis() const { return FChampsSuivis; }
  bool MemeMode(const void* AAncien, const void* ANouveau) const {
    return Mode(AAncien) == Mode(ANouveau);
  }
  bool AvantSuppression(uint32_t ANumero, const void* AEnregistrement) override;
  void ApresSuppression(uint32_t ANumero) override;
  void Vider() override;
  // During a bulk load, the entries of the new articles wait with the
  // pending ones, placed by one sort at the index's next read. A unique entry waits
  // too when its key is the field of the table's hash index (the Ident),
  // which tells a duplicate at once, or, in a uniform unique index that was
  // empty when the load began, when its key's fingerprint tells it apart
  // from the entries made since (equal keys have equal fingerprints; a
  // fingerprint met again is checked against the articles that have it).
  void DebutChargement(int32_t ANombrePrevu) override;
  void FinChargement(bool AConstruire) override;
  // In a load whose unique entries wait by fingerprint: the keys of the
  // articles created from now on are computed at the load's end (on several
  // threads), and the entries' order then tells whether two share a key.
  // In one whose unique entries wait by the hash index: creations no longer
  // look their Ident up, and a key the hash index holds once more at the end
  // is a creation that would have been refused. In any other load of an
  // index still unplaced whose comparison is an order (an index on fields
  // whose comparers are, or DeclarerComparaisonOrdonnee):
  // the unique entries wait unchecked with the others, and two entries of
  // one key, one of them unique, found at the load's end by one sort, are a
  // creation that may have been refused.
  bool DiffererControles() override;
  // The comparison function that the index was created with orders the
  // records: two records equal to a third are equal. An index on fields
  // knows it of its fields' comparers.
  void DeclarerComparaisonOrdonnee() { FComparaisonOrdonnee = true; }
  bool RefusDiffere() const override { return FDoublonDiffere; }
  // The keys of the articles created so far in the load, computed ahead.
  std::shared_ptr<TTravailChargement> TravailChargement() override;
  // In bulk: entries that wait, unchecked (put off, or not unique), and
  // records that the index leaves out; the collation keys of the run's
  // articles computed in one block (those put off, at the load's end).
  bool AccepteCreationEnBloc(std::span<const void* const> AEnregistrements) override;
  void ApresCreationEnBloc(uint32_t APremier,
                           std::span<const void* const> AEnregistrements) override;
  std::unique_ptr<TCopieHookXi> InitTrans() override;
  void Rollback(TCopieHookXi* ACopie) override;
  void Commit(TCopieHookXi* ACopie) override;

  // --- Reading (each first places the pending entries).
  void Suivant(int32_t& APosition, uint32_t& ANumero) override;
  uint32_t NumeroDeRang(int32_t ARang) override;
  int32_t RangDeNumero(uint32_t ANumero) override;
  std::vector<uint32_t> ListeNumeros() override;
  int32_t NbNumeros() override;

  // Position of the first entry whose first ANiveau key fields equal those of
  // the key record (ATrouve), else where it would be inserted.
  int32_t ChercherPosition(const void* ACle, int ANiveau, bool& ATrouve);
  // Number of the first equal entry, 0 for none.
  uint32_t Chercher(const void* ACle, int ANiveau);
  int32_t NbEgaux(const void* ACle, int ANiveau);
  std::vector<uint32_t> ChercherNumeros(const void* ACle, int ANiveau);
  // The same into ANumeros, emptied first: a caller that searches in a loop
  // keeps one buffer's capacity.
  void ChercherNumeros(const void* ACle, int ANiveau, std::vector<uint32_t>& ANumeros);
  std::vector<TArticleXi_*> ChercherArticles(const void* ACle, int ANiveau);
  TypeTableauDoublons ListeDoublons();
  // The numbers of existing articles that the filter indexes, in index order
  // (a repeated number dropped when asked).
  std::vector<uint32_t> TrierNumeros(std::vector<uint32_t> ANumeros, bool ASansRepetition);
  // The same with any comparison of records (ties by increasing number) and
  // an optional acceptance.
  static std::vector<uint32_t> TrierNumerosParComparaison(const TCustomXi* ATable,
                                                          std::vector<uint32_t> ANumeros,
                                                          bool ASansRepetition,
                                                          TFonctionAcceptationArticle AAcceptation,
                                                          TFonctionComparaisonArticles AComparaison,
                                                          const void* AContexte);

  // --- Filter.
  const TFiltreIndex& Filtre() const { return FFiltre; }
  // Sets the filter, then places every pending entry with its mode under it.
  void SetFiltre(TFiltreIndex AFiltre);
  bool EstUniforme() const;
  bool EstUniformeUnique() const;
  // Only a uniform unique index may be switched; others raise "Ne gère pas
  // encore les index non uniformes".
  static void PasserIndexEnNonUnique(TIndexComparaison_* AIndex);
  // Raises EExceptionDetectionDoublon (the index stays non-unique) when
  // duplicates remain after the correction routine.
  static void PasserIndexEnUnique(TIndexComparaison_* AIndex,
                                  TRoutineCorrectionDoublons ACorrection, void* AContexte);

  const std::vector<const TInfoChamp*>& ChampsCle() const { return FChampsCle; }
  int32_t NbEnAttente() const { return FEnAttente.Count(); }
  // Places the pending entries in the sorted list.
  void PlacerEnAttente() {
    if (FEnAttente.Count()) Placer();
  }
  // Checks the order of the whole sorted list; raises on a fault.
  void VerifierTri();
  UString TexteComparateur() const;

  // Not attached: the creation functions attach it.
  TIndexComparaison_(TCustomXi* ATable, TFiltreIndex AFiltre);

 protected:
  ~TIndexComparaison_() override = default;
  // Sets the comparison of fields (owned), then attaches the index.
  void AttacherParChamps(std::unique_ptr<TComparateurChamps> AComparateur);

 private:
  enum : uint8_t { locInchange, locEnAttente, locNonIndexe, locListe };
  // A record with its collation keys (none when the index keeps none) and
  // the head of the first; the record is left out of an article's probe when
  // only keys are compared, and read through its number when a text is.
  struct TSonde {
    const void* Enregistrement;
    const char* Cles;
    TClesTriArticles::TTete Tete;
    uint32_t Numero = 0;
    // The keys leave out their whole texts' parts (AjouterCleTriSansTexteEntier):
    // the texts decide between equal first parts.
    bool SansTextesEntiers = false;
  };
  // One key field as compared on sort keys.
  struct TChampTri {
    TComparateurValeur Comparateur = nullptr;
    size_t Offset = 0;
    bool Inverse = false;
    bool Collation = false;  // a text compared by its keys
    uint32_t FlagsLocale = 0;
    // The keys of a collated field that holds no text: searched by its whole
    // key.
    TFonctionCleChamp Cle = nullptr;
  };
  void Attacher();
  void Placer();
  // The pending entries that the filter indexes, in the index's order, into
  // ANumeros (empty): by their probes; by the heads of their keys when the
  // key is one collated text (false, nothing given, when it is not or an
  // article has no keys).
  void TrierEnAttente(std::vector<uint32_t>& ANumeros) const;
  bool TrierEnAttenteUnTexte(std::vector<uint32_t>& ANumeros) const;
  // Two neighbours of ANumeros (sorted) have the whole same key.
  bool VoisinsEgaux(const std::vector<uint32_t>& ANumeros) const;
  // Into an empty list: places the pending entries as they come when they
  // are in the index's order already; false, nothing placed, otherwise.
  bool PlacerDansLOrdre();
  const void* Rec(uint32_t ANumero) const { return Table()->Enregistrement(ANumero); }
  TSonde SondeArticle(uint32_t ANumero) const {
    const TClesTriArticles::TCles& c = FCles.Cles(ANumero);
    return {FClesSeules ? nullptr : Rec(ANumero), c.Bloc.get(), c.Tete, ANumero};
  }
  // The probe of an article whose record is at hand.
  TSonde SondeArticle(uint32_t ANumero, const void* AEnregistrement) const {
    const TClesTriArticles::TCles& c = FCles.Cles(ANumero);
    return {AEnregistrement, c.Bloc.get(), c.Tete, ANumero};
  }
  // The key record ACle with its keys on the first ANiveau fields, built in
  // AOctets; a search's probe (ARecherche) leaves out the keys of its whole
  // texts, which only decide between equal first parts.
  TSonde Sonder(const void* ACle, int ANiveau, std::string& AOctets, bool ARecherche = false) const;
  // The collated text of field f in the probe's record.
  const UString& TexteSonde(const TSonde& ASonde, const TChampTri& f) const {
    const void* r = ASonde.Enregistrement ? ASonde.Enregistrement : Rec(ASonde.Numero);
    return *reinterpret_cast<const UString*>(static_cast<const char*>(r) + f.Offset);
  }
  // A block holding the keys in FClesNouvelles.
  TClesTriArticles::TBloc BlocClesNouvelles() const;
  // Sets the article's keys to FClesNouvelles, whose head is FTeteNouvelle.
  void PoserClesNouvelles(uint32_t ANumero) {
    FCles.Poser(ANumero, BlocClesNouvelles(), FTeteNouvelle);
  }
  // Whether a collated text differs between two records.
  bool TextesChanges(const void* AAncien, const void* ANouveau) const;
  // Comparer on probes: their keys when the index keeps some.
  int ComparerSondes(const TSonde& A, const TSonde& B, int ANiveau) const;
  TypeModeIndexation Mode(const void* AEnregistrement) const { return FFiltre(AEnregistrement); }
  // Position (from 0) of the first entry of [ADebut, count) above (key, mode,
  // number).
  int32_t Position(const TSonde& ACle, int ANiveau, TypeModeIndexation AMode, uint32_t ANumero,
                   int32_t ADebut = 0) const;
  // An entry next to APosition, other than ANumero, has the whole key of ACle.
  bool VoisinEgal(int32_t APosition, const TSonde& ACle, uint32_t ANumero) const;
  // Position (from 0) of the entry of ANumero, -1 when none.
  int32_t PositionExacte(uint32_t ANumero, const TSonde& AArticle, TypeModeIndexation AMode);
  void Localiser(uint32_t ANumero, const TSonde& AArticle, TypeModeIndexation AMode);
  int32_t ChercherPositionSonde(const TSonde& ACle, int ANiveau, bool& ATrouve);
  void VerifierSiDemande();
  // The key is one 32-bit integer field held by the table's hash index, and
  // the index is unique for every record: the hash index finds duplicates.
  bool UniciteParIndexHache() const;

  // --- Fingerprints of unique keys during a bulk load.
  enum class TypeRechercheEmpreinte : uint8_t { Libre, Doublon, TropDeCollisions };
  // A key field whose bytes are equal exactly when it compares equal.
  struct TChampEmpreinte {
    size_t Offset;
    uint8_t Taille;
  };
  // The fingerprint of a record whose keys (first parts of the collated
  // texts) are ACles: those parts and the fields of FChampsEmpreinte.
  uint64_t Empreinte(const void* AEnregistrement, const char* ACles) const;
  TypeRechercheEmpreinte ChercherEmpreinte(uint64_t AEmpreinte, const TSonde& ANouveau) const;
  void AjouterEmpreinte(uint64_t AEmpreinte, uint32_t ANumero);
  // Empties the table of fingerprints and gives it room for ANombre entries.
  void DimensionnerEmpreintes(size_t ANombre);
  void ArreterEmpreintes();
  // Gives the articles created since DiffererControles their keys, then
  // places the pending entries when no two share a key (FDoublonDiffere
  // otherwise, the entries left pending).
  void TerminerDifferes();
  // Sets one of the flags of put-off work, the table told of each change.
  void FixerDiffere(bool& ADrapeau, bool AValeur);
  // Ends a load's wait of the unique entries with the others: the pending
  // entries placed when no unique one shares its key with another entry
  // (FDoublonDiffere otherwise, the entries left pending).
  void TerminerUniquesDifferes();
  // The keys of the records ARecs, each one's head and place in ACles at the
  // same rank, their bytes in the block returned.
  std::unique_ptr<char[]> ClesDe(std::span<const void* const> ARecs,
                                 TClesTriArticles::TClesPretees* ACles) const;
  // The keys of the articles numbered in turn from APremier, whose records
  // are AEnregistrements, computed and set at once.
  void PoserClesEnBloc(uint32_t APremier, std::span<const void* const> AEnregistrements);
  // The keys of a run of the entries put off, computed by the load's threads.
  class TPreparationCles;
  // Waits for the preparations handed out and drops them.
  void OublierPreparations();

  TListeTrieeParNumeros FListe;
  TEnsemble_TransactionnelCardinal FEnAttente;
  std::vector<const TInfoChamp*> FChampsCle;
  // Empty when no key field is collated: comparisons then go to FComparaison.
  std::vector<TChampTri> FChampsTri;
  // The key fields as a modification compares them, when each can be:
  // texts by value, fields that hold no indirection by their bytes.
  std::vector<TChampSuivi> FChampsSuivis;
  bool FClesSuivies = false;
  // Every key field is collated: comparisons read no record.
  bool FClesSeules = false;
  // The keys of every article of the table (not only the indexed ones).
  TClesTriArticles FCles;
  // The keys of the record being created or modified, when FClesNouvellesPretes
  // (a creation, or a modification that changes them), and those of the last
  // key searched.
  std::string FClesNouvelles;
  TClesTriArticles::TTete FTeteNouvelle;
  bool FClesNouvellesPretes = false;
  std::string FClesRecherche;
  TFiltreIndex FFiltre;
  // A bulk load is on; the creation being made puts its unique entry off.
  bool FChargement = false;
  bool FCreationDifferee = false;
  TypeModeIndexation FNouveauMode = modeNonIndexe;
  uint8_t FAncienneLocalisation = locInchange;
  int32_t FPositionMemorisee = -1;
  int32_t FAnciennePosition = -1;
  int32_t FPositionInsertion = -1;
  // The fingerprint's fields, and whether it holds the collated keys; an
  // index with neither takes no fingerprints.
  std::vector<TChampEmpreinte> FChampsEmpreinte;
  bool FEmpreinteCles = false;
  // During a bulk load, the entries made since it began by fingerprint, in
  // an open-addressing table placed by the fingerprint's low bits, each slot
  // its high 32 bits then the article's number (0: a free slot); inactive
  // when empty.
  std::vector<uint64_t, TAllocateurMemoireGrande<uint64_t>> FEmpreintes;
  size_t FNbEmpreintes = 0;
  bool FEmpreintesActives = false;
  uint64_t FEmpreinteNouvelle = 0;
  // In a load whose unique entries wait by the hash index: from
  // DiffererControles on, a creation does not look its Ident up; the hash
  // index counts the repeated ones, FRepetitionsAvant before.
  bool FIdentsDifferes = false;
  int32_t FRepetitionsAvant = 0;
  // The articles created since DiffererControles, without their keys yet,
  // in their order of creation.
  bool FDifferes = false;
  std::vector<uint32_t> FNumerosDifferes;
  // Their records, at the same ranks.
  std::vector<const void*> FEnregistrementsDifferes;
  // Room for AAjout more records that does not move those that the
  // preparations read.
  void GrandirEnregistrementsDifferes(size_t AAjout);
  // The lists of records left for larger ones while preparations read them.
  std::vector<std::vector<const void*>> FEnregistrementsRetires;
  // The runs of FNumerosDifferes whose keys are computed ahead, in order;
  // those of its first FPrepares entries.
  std::vector<std::shared_ptr<TPreparationCles>> FPreparations;
  size_t FPrepares = 0;
  bool FDoublonDiffere = false;
  // The articles that the load's beginning announced.
  size_t FPrevusChargement = 0;
  // The ranks of the records that the index takes in the run that
  // AccepteCreationEnBloc last accepted, for its ApresCreationEnBloc, when
  // FRangsBlocPrets: each record's mode is then asked once.
  std::vector<uint32_t> FRangsBloc;
  bool FRangsBlocPrets = false;
  // The key's comparison is an order (DeclarerComparaisonOrdonnee, or the
  // comparers of its fields); since DiffererControles, the unique entries of
  // the load wait unchecked with the others.
  bool FComparaisonOrdonnee = false;
  bool FUniquesDifferes = false;
};

// The index that a reference declaration creates when its table has none on
// the reference's fields.
class TIndexComparaisonInterne_ : public TIndexComparaison_ {
 public:
  TS_CLASSE(TIndexComparaisonInterne_, TIndexComparaison_)
  static TIndexComparaisonInterne_* CreateParChamps(
      TCustomXi* ATable, TFiltreIndex AFiltre, std::unique_ptr<TComparateurChamps> AComparateur);
  // "IndexReferencement : " then the index's own text.
  UString ToString() const override;

  using TIndexComparaison_::TIndexComparaison_;

 protected:
  ~TIndexComparaisonInterne_() override = default;
};

// A walk over an index.
struct TParcoursIndex {
  int Etat = 2;  // 0 positioned, 1 walking, 2 ended
  int32_t Position = 0;
  uint32_t NumeroCourant = 0;
  TIndexXi* Index = nullptr;
  TCustomXi* Table = nullptr;

  // From the first entry.
  void InitDebut(TIndexXi* AIndex);
  // From the first entry not below the key; whether that entry has the key.
  bool InitSurCle(TIndexComparaison_* AIndex, const void* ACle, int ANiveau);
  // Steps to the next entry; false once the walk has ended.
  bool Suivant();
  // Suivant, then copies the current record into ABuffer (the default one at
  // the end).
  bool SuivantEtLire(void* ABuffer);
};

// Stable sort of a part [from, to) of an array; raises ERangeError
// "fromIndex > toIndex", "fromIndex < 0" or "toIndex > arrayLen".
class TMergeSort : public TClasseNonInstanciable {
 public:
  template <class T, class C>
  static void Sort(std::vector<T>& ATableau, int32_t AFromIndex, int32_t AToIndex, C AComparer);
  [[noreturn]] static void ErreurBornes(const char16_t* AMessage);
};

template <class T, class C>
void TMergeSort::Sort(std::vector<T>& ATableau, int32_t AFromIndex, int32_t AToIndex, C AComparer) {
  if (AFromIndex > AToIndex) ErreurBornes(u"fromIndex > toIndex");
  if (AFromIndex < 0) ErreurBornes(u"fromIndex < 0");
  if (static_cast<size_t>(AToIndex) > ATableau.size()) ErreurBornes(u"toIndex > arrayLen");
  std::stable_sort(ATableau.begin() + AFromIndex, ATableau.begin() + AToIndex,
                   [&](const T& a, const T& b) { return AComparer(a, b) < 0; });
}

}  // namespace tessaron
