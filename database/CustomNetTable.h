// A stored datum in table form: one stored record per article, converted
// to and from the memory record, optionally encrypted (AES-128 of each
// serialised record; header and markers stay in clear).
#pragma once

#include <memory>
#include <vector>

#include "database/CustomNetDonnee.h"
#include "database/ReglagesBase.h"
#include "database/XiObj.h"
#include "foundation/noyau/Flux.h"

namespace tessaron {

class TChiffreurAES128;
class TBinaryFormatter;

// The key and initialisation vector of encrypted tables: the key store's
// setting "CleTablesChiffrees" / "VecteurTablesChiffrees" (GUID texts) under
// the machine hive's key CKeyReglagesBase, else the built-in defaults
// that every base written so far uses.
void CleChiffrementTables(TGUID& ACle, TGUID& AVecteur);
extern const TGUID CCleTablesChiffreesDefaut;
extern const TGUID CVecteurTablesChiffreesDefaut;

// How one field of a stored record crosses a formatter. The binary
// formatters take the stored layout: ordinals (enumerations, Boolean) in
// their stored width, sets in their stored bytes (3 taken as 4), TGUID and
// TypeQuantiteViolation as raw bytes, static arrays element by element,
// dynamic arrays as an Int32 count and their elements by these rules. Other
// formatters get the values through EcrireValeur/LireValeur.
enum class TypeConversionChamp : uint8_t {
  Entier32,
  Cardinal32,
  Entier64,
  Reel64,
  Chaine,
  Valeur,
  Ordinal,
  Ensemble,
  Guid,
  Brut,
  TableauDynamique
};

struct TChampStocke;
using TPlanChamps = std::vector<TChampStocke>;

// One field of the stored record, nested records and static arrays
// flattened, in stored order.
struct TChampStocke {
  size_t Offset;
  const TInfoType* Type;
  TypeConversionChamp Conversion;
  // Stored bytes of ordinals, sets and raw records.
  uint32_t Taille = 0;
  // Dynamic arrays whose elements the formatter's own rules would not
  // store as the record's: the plan of one element, offsets from it.
  std::shared_ptr<const TPlanChamps> Element;
  // Stored as its own first Taille bytes in memory (a binary formatter in
  // place copies them as they are).
  bool EnOctets = false;
  // Fields from this one on whose stored bytes are their memory's, one
  // after the other in memory as in the stream: their bytes (Bloc) and the
  // fields after this one that they take (Suivants); 0 when fewer than two.
  uint32_t Bloc = 0;
  uint32_t Suivants = 0;
};

// A field of the stored record that the write conversion copies as it is,
// same type and layout, from the article's memory record.
struct TCopieEcriture {
  size_t OffsetStocke;
  size_t OffsetArticle;
  size_t Taille;
};

class TCustomNetTable : public TCustomNetDonnee {
 public:
  TS_CLASSE(TCustomNetTable, TCustomNetDonnee)
  using TCustomNetDonnee::TCustomNetDonnee;
  ~TCustomNetTable() override;
  // Asks EstCrypte, creates the serialiser, the record buffer and the plan
  // of the stored fields.
  void AfterConstruction() override;

  virtual void EstCrypte(bool& ACrypte) { ACrypte = false; }
  // The description of the stored record type.
  virtual void CreerSerialisateur(bool ACrypte,
                                  const TDescriptionEnregistrement*& ASerialisateur) = 0;
  virtual void AvantApplication(int32_t, uint32_t) {}
  virtual void ApresApplication(int32_t, uint32_t) {}
  virtual void ConvertirEnMemoire(const void* AStocke, void* AMemoire, IPtr<IErreur>& AErreur,
                                  int32_t AAction) = 0;
  virtual void ConvertirEnStockage(const void* AMemoire, void* AStocke, IPtr<IErreur>& AErreur,
                                   uint32_t ANumero, int32_t AAction) = 0;
  virtual int32_t GetNombreArticles() = 0;
  virtual void EtatAjoute(int32_t) {}
  virtual void EtatRetire(int32_t) {}
  virtual void FinLectureBase() {}
  // After an article read has been created. The default does nothing and
  // notes it (ApresCreationLectureNeutre).
  virtual void ApresCreationLecture(const void*, uint32_t, IPtr<IErreur>&, void*) {
    FApresCreationLectureNeutre = true;
  }
  // ApresCreationLecture has run, and was the default.
  bool ApresCreationLectureNeutre() const { return FApresCreationLectureNeutre; }

  void ConvertirLecture(const void* ABuffer, void* AMemoire, IPtr<IErreur>& AErreur,
                        int32_t AAction) {
    ConvertirEnMemoire(ABuffer, AMemoire, AErreur, AAction);
  }
  void ConvertirEcriture(const void* AMemoire, void* ABuffer, IPtr<IErreur>& AErreur,
                         uint32_t ANumero, int32_t AAction);
  int32_t GetTailleEnregistrement() const;
  bool Crypte() const { return FCrypte; }
  void* Buffer() const { return FBuffer; }
  const TDescriptionEnregistrement* Serialisateur() const { return FSerialisateur; }

  const TPlanChamps& PlanChamps() const { return FPlan; }
  // Whether the write conversion (ConvertirEnStockage and the hooks it calls)
  // touches nothing but the article read, the stored record it is given, its
  // own locals and other tables' articles read only, and the stored record is
  // written as EcrireEnregistrement writes it (no EcrireArticle of its own),
  // so that slices of the table may be converted and written on several
  // threads at once. False unless a table says so.
  virtual bool ConversionEcritureParTranches() const { return false; }
  // The fields that ConvertirEnStockage copies as they are from the article
  // and that nothing else of the conversion reads or writes, the stored
  // record written as EcrireEnregistrement writes it: a table's write
  // takes them from the article itself (texts and the like encoded from
  // there, plain bytes copied with their neighbours), and converts the rest
  // with ConvertirEnStockageSansCopies. None unless a form says so.
  virtual std::vector<TCopieEcriture> CopiesEcritureDepuisArticle() const { return {}; }
  // ConvertirEnStockage but for the copies of CopiesEcritureDepuisArticle,
  // whose fields of AStocke are left as they are.
  virtual void ConvertirEnStockageSansCopies(const void* AMemoire, void* AStocke,
                                             IPtr<IErreur>& AErreur, uint32_t ANumero,
                                             int32_t AAction) {
    ConvertirEnStockage(AMemoire, AStocke, AErreur, ANumero, AAction);
  }
  // Whether ConvertirEnStockageSansCopies writes, at every record, each
  // stored field that it writes at any, whole: a write from the articles
  // then resets none of them between records. False unless a form says so.
  virtual bool ConversionSansCopiesReecriteEntiere() const { return false; }
  // The fewest bytes a stored record takes.
  int64_t TailleMinimaleEnregistrement() const;
  // Whether the table is not encrypted and its stored records hold only
  // fields of fixed size and texts, so that MesurerEnregistrement can tell
  // where each ends.
  bool EnregistrementsMesurables() const;
  // The bytes that the stored record beginning at AOctets takes in the binary
  // form, reading its texts' lengths only; -1 when they pass ARestant (or the
  // record is not measurable).
  int64_t MesurerEnregistrement(const uint8_t* AOctets, int64_t ARestant) const;
  // One stored record read through a binary formatter of the caller's own,
  // nothing of the table changed (records read on several threads at once):
  // the bytes read, -1 when a field fails. Tables that are not encrypted.
  int32_t LireEnregistrementSeul(TBinaryFormatter* AFormatter, void* ABuffer) const;

 protected:
  // One stored record through AFormatter, encrypted when the table is.
  void LireEnregistrement(IFormatter* AFormatter, void* ABuffer);
  void EcrireEnregistrement(IFormatter* AFormatter, const void* ABuffer);

  // For its lifetime, AFormatter is the formatter of the table's records
  // (a read or a write of the whole table): whether it takes the plan's
  // direct calls is decided once, not for every record.
  // The binary formatter of the records being read or written, when
  // AFormatter is it (its scalars are then called without dispatch).
  TBinaryFormatter* FormateurBinaireCourant(IFormatter* AFormatter) const {
    return AFormatter == FFormateurCourant ? FFormateurCourantBinaire : nullptr;
  }

  // The room of the records of a table written to a memory stream.
  struct TMargeEnregistrements;
  // With ANombreEcrits above 0, that many records are written: over a memory
  // stream written in place, they take their room by large steps for the
  // table's lifetime, the first step no larger than they need at least.
  class TFormateurDesEnregistrements {
   public:
    TFormateurDesEnregistrements(TCustomNetTable& ATable, IFormatter* AFormatter,
                                 int64_t ANombreEcrits = 0);
    ~TFormateurDesEnregistrements();
    TFormateurDesEnregistrements(const TFormateurDesEnregistrements&) = delete;
    TFormateurDesEnregistrements& operator=(const TFormateurDesEnregistrements&) = delete;

   private:
    TCustomNetTable& FTable;
    IFormatter* FAncien;
    bool FAncienDirect;
    TBinaryFormatter* FAncienBinaire;
    TMargeEnregistrements* FAncienneMarge;
    std::unique_ptr<TMargeEnregistrements> FMarge;
  };

  // The records of one slice of a table being written, converted and written
  // on a thread of its own: its stored record, and its bytes in a memory
  // stream of its own through a binary formatter of the table's encoding,
  // the same bytes that the table's formatter would have written. Built and
  // used on that thread; the table's own state is only read.
  class TTrancheEcriture {
   public:
    // AEncodage: that of the table's formatter; ANombre records follow,
    // written over the memory of AOctets (emptied first), kept from a
    // former write so that its pages are not taken again.
    TTrancheEcriture(const TCustomNetTable& ATable, TypeEncodage AEncodage, int64_t ANombre,
                     std::vector<uint8_t> AOctets = {});
    ~TTrancheEcriture();
    TTrancheEcriture(const TTrancheEcriture&) = delete;
    TTrancheEcriture& operator=(const TTrancheEcriture&) = delete;
    TBinaryFormatter* Formateur() const { return FFormateur.get(); }
    // The slice's stored record, converted into before each write.
    void* Buffer() const { return FBuffer; }
    // One stored record, its fields by the table's plan.
    void EcrireEnregistrement(const void* ABuffer);
    // Whether the table's write goes from the articles (PreparerEcritureDepuisArticle).
    bool DepuisArticle() const { return !FTable.FPlanArticle.empty(); }
    // The article's record converted into the slice's stored record but for
    // the fields taken from the article itself (ConvertirEnStockageSansCopies).
    void ConvertirDepuisArticle(const void* AMemoire, uint32_t ANumero, IPtr<IErreur>& AErreur);
    // One stored record from the converted stored record and AMemoire, the
    // article's record: the same bytes as EcrireEnregistrement of a whole
    // conversion.
    void EcrireDepuisArticle(const void* AMemoire);
    // Ends the writes: what was written, no further room.
    const std::vector<uint8_t>& Terminer();
    // The memory of the slice's bytes, for a later write (then empty).
    std::vector<uint8_t> Rendre();

   private:
    const TCustomNetTable& FTable;
    std::unique_ptr<TMemoryStream> FFlux;
    IPtr<TBinaryFormatter> FFormateur;
    std::unique_ptr<TMargeEnregistrements> FMarge;
    void* FBuffer = nullptr;
    int32_t FOctetsDernierEcrit = 0;
  };
  // Whether ANombre records written through AFormatter, the formatter of
  // the records (TFormateurDesEnregistrements), may go by slices: the table
  // says so, is not encrypted, its plan calls only the binary formatter's
  // typed operations, and AFormatter writes a memory stream in place.
  bool EcriturePossibleParTranches(IFormatter* AFormatter, size_t ANombre) const;
  // Before a write by slices: the plan of the fields taken from the article
  // (CopiesEcritureDepuisArticle), empty when none is.
  void PreparerEcritureDepuisArticle();
  // Before the records of AFormatter, the formatter of the table's records
  // (TFormateurDesEnregistrements), are written one by one: whether they go
  // from the articles (PreparerEcritureDepuisArticle found fields to take,
  // and AFormatter is binary or the table encrypted). Each is then converted
  // by ConvertirEcritureDepuisArticle and written by
  // EcrireEnregistrementDepuisArticle, the same bytes as EcrireEnregistrement
  // of a whole conversion.
  bool PreparerEcritureCouranteDepuisArticle(IFormatter* AFormatter);
  // The article's record converted into Buffer() but for the fields taken
  // from the article itself.
  void ConvertirEcritureDepuisArticle(const void* AMemoire, IPtr<IErreur>& AErreur,
                                      uint32_t ANumero);
  // One stored record from Buffer() and AMemoire, the article's record,
  // through the current formatter (encrypted when the table is).
  void EcrireEnregistrementDepuisArticle(const void* AMemoire);

 private:
  // Whether AFormatter reads and writes plain values as the binary
  // formatters do, so that the plan may call its typed operations.
  bool AccepteAppelsDirects(IFormatter* AFormatter) const;
  // One stored record through AFormatter, encrypted when the table is, its
  // fields written by AEcrire(formatter, encrypted): the bytes, or -1.
  template <class FEcrire>
  void EcrireEnregistrementPar(IFormatter* AFormatter, FEcrire&& AEcrire);
  int32_t LireSelonPlan(IFormatter* AFormatter, void* ABuffer, bool ADirect) const;
  int32_t EcrireSelonPlan(IFormatter* AFormatter, const void* ABuffer, bool ADirect) const;

  TPlanChamps FPlan;
  // The plan of a write by slices from the articles: each field of FPlan
  // in order, at its offset in the article's record or the stored one.
  struct TChampDepuisArticle {
    const TChampStocke* Champ;
    size_t Offset;
    bool Article;
    // The bytes copied as they are from the entry's record: a run's, of
    // fields of the same record stored as their memory's bytes one after the
    // other there as in the stream (Suivants: the fields after this one that
    // it takes), or this field's alone; 0 for a field converted as written.
    uint32_t Bloc = 0;
    uint32_t Suivants = 0;
  };
  std::vector<TChampDepuisArticle> FPlanArticle;
  // The other fields, reset before each conversion: plain values by their
  // bytes (Octets, those in a row at once, from Source in the cleared
  // record or, for the copies of plain bytes, in the article's: Article),
  // texts emptied (Chaine), the others by their type's copy.
  struct TChampRemisAZero {
    const TInfoType* Type;
    size_t Offset;
    size_t Octets;
    bool Chaine;
    bool Article;
    size_t Source;
  };
  std::vector<TChampRemisAZero> FRemisAZero;
  // Every field of the plan goes through a typed operation (none through
  // EcrireValeur, whose form a formatter may change).
  bool FPlanType = false;
  IFormatter* FFormateurCourant = nullptr;
  bool FFormateurCourantDirect = false;
  // The current formatter when it is binary (the plans call it without
  // dispatch), and the bytes of the last record it wrote (clear, when encrypted).
  TBinaryFormatter* FFormateurCourantBinaire = nullptr;
  int32_t FOctetsDernierEcrit = 0;
  // The margin of the table being written, when it has one.
  TMargeEnregistrements* FMargeCourante = nullptr;
  bool FCrypte = false;
  const TDescriptionEnregistrement* FSerialisateur = nullptr;
  void* FBuffer = nullptr;
  void* FVierge = nullptr;  // a cleared record, the value the buffer is reset to
  bool FApresCreationLectureNeutre = false;
  std::unique_ptr<TMemoryStream> FFluxCrypte;
  IPtr<TBinaryFormatter> FFormateurCrypte;
  std::unique_ptr<TChiffreurAES128> FChiffreur;
};

}  // namespace tessaron
