// Client/server tables: the record identity Ident with its sorted index (and
// the table's hash index, through which searches by Ident go), checked
// creation, modification and deletion, references between tables, forbidden
// referenced values, and the persistence delegate through which the stored
// form of the table sees every checked change.
//
// A reference is a 32-bit field of the declaring table's records that holds
// an article number of a target table, or its Ident when declared by Ident;
// by genre, the target depends on an enumeration field of the record. A
// record with an invalid reference cannot be created, and an article that
// another record references cannot be deleted: finding the referencing
// records costs one index search per incoming reference.
//
// References point between tables without owning them: a table frees its own
// references, and a table that goes forgets the references to it; the base
// tears every reference down before any table.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

#include "database/IndexXi.h"
#include "database/MotsMasques.h"
#include "database/PersistanceXi.h"
#include "database/XiCourant.h"

namespace tessaron {

class TXiClientServeur_;
class TReferencement;

// --- Exceptions of checked operations.
TS_DECLARER_EXCEPTION(EOperationImpossibleCS, Exception);

class EExceptionReferencementInvalide : public EOperationImpossibleCS {
 public:
  explicit EExceptionReferencementInvalide(std::vector<const TReferencement*> AReferencements);
  const char16_t* NomClasse() const noexcept override { return u"EExceptionReferencementInvalide"; }
  const std::vector<const TReferencement*>& Referencements() const { return FReferencements; }

 private:
  std::vector<const TReferencement*> FReferencements;
};

class EExceptionReferencementArticleSurSuppression : public EOperationImpossibleCS {
 public:
  EExceptionReferencementArticleSurSuppression(const TXiClientServeur_* ATable, uint32_t ANumero);
  const char16_t* NomClasse() const noexcept override {
    return u"EExceptionReferencementArticleSurSuppression";
  }
  // Filled with the debug option: the references that have referencing records.
  const std::vector<const TReferencement*>& Referencements() const { return FReferencements; }
  const TXiClientServeur_* Table() const { return FTable; }
  uint32_t NumeroArticle() const { return FNumeroArticle; }

 private:
  std::vector<const TReferencement*> FReferencements;
  const TXiClientServeur_* FTable;
  uint32_t FNumeroArticle;
};

TS_DECLARER_EXCEPTION(EExceptionModificationIdent, Exception);
TS_DECLARER_EXCEPTION(EExceptionModificationImpossible, EOperationImpossibleCS);
// A deletion refused by a hook of the table.
TS_DECLARER_EXCEPTION(EExceptionSuppressionImpossible, EOperationImpossibleCS);

class EExceptionCreationImpossible : public EOperationImpossibleCS {
 public:
  explicit EExceptionCreationImpossible(const TXiClientServeur_* ATable);
  const char16_t* NomClasse() const noexcept override { return u"EExceptionCreationImpossible"; }
};

// --- References.

// Rewrites a reference: (context, target table, referenced article number,
// nil accepted, by Ident) gives the new field value.
using TFonctionConversionReference = uint32_t (*)(void* AContexte, TXiClientServeur_* ACible,
                                                  uint32_t ANumeroReference, bool ANilAccepte,
                                                  bool AParIdent);

class TReferencement {
 public:
  virtual ~TReferencement() = default;
  // The record's reference is valid.
  virtual bool EstValide(const void* AEnregistrement) const = 0;
  // The target table of the record's reference (none for none).
  virtual TXiClientServeur_* TableCible(const void* AEnregistrement) const = 0;
  // The referenced article number (through the target's Ident index when by
  // Ident).
  virtual uint32_t NumeroReference(const void* AEnregistrement) const = 0;
  virtual void ConvertirReference(void* AEnregistrement, TFonctionConversionReference AConversion,
                                  void* AContexte) const = 0;
  // The declaring table is one of its targets.
  virtual bool EstAutoReference() const = 0;
  // Registers the reference with its targets' incoming references.
  virtual void Enregistrer() = 0;
  // The two records hold the same reference.
  virtual bool MemeReference(const void* A, const void* B) const = 0;
  virtual std::vector<TXiClientServeur_*> TablesCibles() const = 0;
  // The numbers of the declaring table's records that reference article
  // ANumero of ACible (the article itself left out when asked and the
  // declaring table is the target).
  virtual std::vector<uint32_t> ListeNumerosReferencant(const TXiClientServeur_* ACible,
                                                        uint32_t ANumero,
                                                        bool AIgnorerAutoReference) const = 0;
  virtual UString ToString() const = 0;
  // A target table goes: the reference forgets it.
  virtual void OublierTable(const TXiClientServeur_* ATable) = 0;
  // The table that declares the reference.
  virtual const TXiClientServeur_* TableDeclarante() const = 0;
};

class TImplReferencement : public TReferencement {
 public:
  TImplReferencement(TXiClientServeur_* AOwner, const TInfoChamp* AChamp, bool ANullAutorise,
                     bool AParIdent);

  bool EstValide(const void* AEnregistrement) const override;
  uint32_t NumeroReference(const void* AEnregistrement) const override;
  void ConvertirReference(void* AEnregistrement, TFonctionConversionReference AConversion,
                          void* AContexte) const override;
  bool EstAutoReference() const override;
  void Enregistrer() override;
  bool MemeReference(const void* A, const void* B) const override;
  UString ToString() const override;
  const TXiClientServeur_* TableDeclarante() const override { return FOwner; }

  // The forbidden referenced numbers of the record's reference, none when
  // there are none.
  virtual const std::vector<uint32_t>* ValeursInterdites(const void* AEnregistrement) const = 0;
  virtual UString TexteCible() const = 0;

  const TInfoChamp* Champ() const { return FChamp; }
  TXiClientServeur_* Owner() const { return FOwner; }
  bool NullAutorise() const { return FNullAutorise; }
  bool ParIdent() const { return FParIdent; }
  TIndexComparaison_* IndexRecherche() const { return FIndexRecherche; }
  uint32_t Valeur(const void* AEnregistrement) const;

 protected:
  // Chooses (or creates) the declaring table's index that finds the records
  // holding a value: its key starts with exactly these fields.
  void ChoisirIndexRecherche(std::vector<const TInfoChamp*> AChamps);

  const TInfoChamp* FChamp;
  TXiClientServeur_* FOwner;
  bool FNullAutorise;
  bool FParIdent;
  TIndexComparaison_* FIndexRecherche = nullptr;
  int32_t FNbChamps = 1;
};

class TReferencementSimple : public TImplReferencement {
 public:
  TReferencementSimple(TXiClientServeur_* AOwner, const TInfoChamp* AChamp,
                       TXiClientServeur_* ACible, bool ANullAutorise, bool AParIdent);
  TXiClientServeur_* TableCible(const void* AEnregistrement) const override;
  std::vector<TXiClientServeur_*> TablesCibles() const override;
  std::vector<uint32_t> ListeNumerosReferencant(const TXiClientServeur_* ACible, uint32_t ANumero,
                                                bool AIgnorerAutoReference) const override;
  const std::vector<uint32_t>* ValeursInterdites(const void* AEnregistrement) const override;
  UString TexteCible() const override;
  void OublierTable(const TXiClientServeur_* ATable) override;
  void AjouterValeurInterdite(uint32_t AValeur) { FValsInterdites.push_back(AValeur); }
  // The referenced number only.
  bool MemeReference(const void* A, const void* B) const final;

 private:
  TXiClientServeur_* FTableDest;
  std::vector<uint32_t> FValsInterdites;
};

class TReferencementParGenre : public TImplReferencement {
 public:
  TReferencementParGenre(TXiClientServeur_* AOwner, const TInfoChamp* AChamp,
                         const TInfoChamp* AChampGenre, const TInfoType* ATypeGenre,
                         std::vector<TXiClientServeur_*> ATables, bool ANullAutorise,
                         bool AParIdent);
  TXiClientServeur_* TableCible(const void* AEnregistrement) const override;
  std::vector<TXiClientServeur_*> TablesCibles() const override;
  std::vector<uint32_t> ListeNumerosReferencant(const TXiClientServeur_* ACible, uint32_t ANumero,
                                                bool AIgnorerAutoReference) const override;
  const std::vector<uint32_t>* ValeursInterdites(const void* AEnregistrement) const override;
  UString TexteCible() const override;
  void OublierTable(const TXiClientServeur_* ATable) override;
  void AjouterValeurInterdite(int64_t AGenre, uint32_t AValeur);
  // The referenced number and the kind, which chooses the target table.
  bool MemeReference(const void* A, const void* B) const final;
  const TInfoChamp* ChampGenre() const { return FChampGenre; }
  const TInfoType* TypeInfoChampGenre() const { return FTypeInfoChampGenre; }
  int32_t NbGenres() const { return FMaxValGenre; }

 private:
  int64_t Genre(const void* AEnregistrement) const;
  // The kind's low bytes of a field wider than its enumeration; 0: all.
  uint64_t FMasqueGenre = 0;
  int32_t FMaxValGenre;
  const TInfoChamp* FChampGenre;
  const TInfoType* FTypeInfoChampGenre;
  std::vector<TXiClientServeur_*> FTables;
  std::vector<std::vector<uint32_t>> FValsInterdites;
};

// The tables of each value of an enumeration (filled by the base). Each
// enumeration, keyed by its description, holds one entry per value from its
// lowest to its highest ordinal, created empty at its first association.
class TAssocParGenreValeurEtTable {
 public:
  // Associates ATable with the value of ordinal AValeur; a value outside the
  // enumeration changes nothing.
  void Declarer(const TInfoType* ATypeGenre, int64_t AValeur, TXiClientServeur_* ATable);
  template <class T>
  requires std::is_enum_v<T>
  void Associer(T AValeur, TXiClientServeur_* ATable) {
    Declarer(InfoType<T>(), static_cast<int64_t>(AValeur), ATable);
  }
  // The table of a value; nil for a value without one, outside the
  // enumeration, or of an enumeration never associated.
  TXiClientServeur_* Table(const TInfoType* ATypeGenre, int64_t AValeur) const;
  template <class T>
  requires std::is_enum_v<T> TXiClientServeur_* Table(T AValeur) const {
    return Table(InfoType<T>(), static_cast<int64_t>(AValeur));
  }
  // One table per value of the enumeration from its lowest ordinal (none for
  // a value without table); empty for an enumeration never associated.
  std::vector<TXiClientServeur_*> Tables(const TInfoType* ATypeGenre) const;
  // The enumerations associated, in no particular order.
  std::vector<const TInfoType*> Genres() const;

 private:
  std::map<const TInfoType*, std::vector<TXiClientServeur_*>> FAssoc;
};

// --- Initial articles.
struct IGestionnaireArticlesInitiaux : public virtual IInterface {
  TS_INTERFACE(IGestionnaireArticlesInitiaux, "{33E56BCF-ECEB-4121-A218-BF88F4489639}");
  virtual void PreparerArticlesInitiaux(bool ADepuisBase) = 0;
  virtual void CreerArticlesInitiaux(bool ADepuisBase) = 0;
  // The table had ANbArticlesAvant articles before.
  virtual void CompleterTableVide(int32_t ANbArticlesAvant) = 0;
};

class TGestionnaireArticlesInitiaux : public TObjetInterfacable,
                                      public virtual IGestionnaireArticlesInitiaux {
 public:
  TS_CLASSE(TGestionnaireArticlesInitiaux, TObjetInterfacable)
  TS_INTERFACES(IGestionnaireArticlesInitiaux)
  using TObjetInterfacable::TObjetInterfacable;
  void PreparerArticlesInitiaux(bool ADepuisBase) override;
  void CreerArticlesInitiaux(bool ADepuisBase) override;
  void CompleterTableVide(int32_t ANbArticlesAvant) override;
};

// --- The client/server table.
struct IXiClientServeur : public virtual IInterface {
  TS_INTERFACE(IXiClientServeur, "{A2413BD6-3364-4962-806E-9F975AB2BE78}");
  // The persistence delegate, not counted: the delegate detaches itself
  // (nil) before it goes.
  virtual IPersistanceXi* GetPersistance() = 0;
  virtual void SetPersistance(IPersistanceXi* APersistance) = 0;
};

class TXiClientServeur_ : public TXiCourant, public virtual IXiClientServeur {
 public:
  TS_CLASSE(TXiClientServeur_, TXiCourant)
  TS_INTERFACES(IXiClientServeur)
  explicit TXiClientServeur_(const TDescriptionEnregistrement& ADescription);
  // Creates the Ident index, first of the hooks, as GenreIndexIdent says.
  void AfterConstruction() override;

  // --- Declarations (called by the base once every table exists).
  virtual void DeclarerReferencements();
  virtual void DeclarerValeursInterdites();
  // 0 none, 1 unique, 2 non-unique.
  virtual int32_t GenreIndexIdent() const { return 1; }

  // One simple reference per field ("arr[*]": one per element).
  void DeclarerReference(const std::vector<UString>& AChamps, TXiClientServeur_* ACible,
                         bool ANilAccepte);
  void DeclarerReferenceParIdent(const std::vector<UString>& AChamps, TXiClientServeur_* ACible,
                                 bool ANilAccepte);
  // A kind field wider than ATypeGenre (an Integer holding the ordinal) is
  // read by its low bytes, ATypeGenre's width.
  void DeclarerReferenceParGenre(const TInfoType* ATypeGenre, bool AParIdent, bool ANilAccepte,
                                 UStringView AChampGenre, const std::vector<UString>& AChamps);
  // Raise "Reference champ invalide : " for a field the record lacks, and
  // "Referencement non declare sur champ : " for a field without reference.
  void AjouterValeurInterdite(UStringView AChamp, uint32_t AValeur);
  void AjouterValeurInterditeParGenre(UStringView AChamp, int64_t AGenre, uint32_t AValeur);

  // --- Checked operations (raise before changing anything). A local
  // article is changed and deleted without the persistence delegate.
  // The record receives its Ident; returns the new number.
  uint32_t CreerArticle(void* AEnregistrement);
  bool Modifier(uint32_t ANumero, void* AEnregistrement);
  bool Supprimer(uint32_t ANumero);

  // --- Local variants: temporary articles of the current work, under
  // numbers from -1 downwards (EstNumeroLocal), never handed to the
  // persistence delegate (no journal, no change command). Reference checks
  // as above; the record's Ident is its local number.
  uint32_t CreerArticleLocal(void* AEnregistrement);
  // Any existing article, local or not, written without the delegate.
  bool ModifierLocal(uint32_t ANumero, void* AEnregistrement);
  // Raises EExceptionArticleInexistant for a number that is no local article.
  bool SupprimerLocal(uint32_t ANumero);

  // --- Ident.
  uint32_t GetIdent(uint32_t ANumero) const;
  uint32_t GetIdentExistant(uint32_t ANumero) const;
  uint32_t GetNumeroParIdent(uint32_t AIdent) const;
  uint32_t GetNumeroParIdentExistant(uint32_t AIdent) const;
  // Last Ident + 1, which becomes the last Ident. A change of the table: a
  // pending transaction level becomes real first, so that its rollback gives
  // the value back. Every Ident taken (a file's header may say so): raises
  // EExceptionCreationImpossible and changes nothing, rather than wrap to 0.
  uint32_t IdentProchain() {
    if (FDernierIdent == UINT32_MAX) throw EExceptionCreationImpossible(this);
    ConcretiserTransaction();
    return ++FDernierIdent;
  }
  uint32_t DernierIdent() const { return FDernierIdent; }
  void SetDernierIdent(uint32_t AValeur) {
    ConcretiserTransaction();
    FDernierIdent = AValeur;
  }
  TIndexComparaison_* IndexIdent() const { return FIndexIdent; }
  const TInfoChamp* ChampIdent() const { return FChampIdent; }

  IPersistanceXi* GetPersistance() override { return FPersistance; }
  void SetPersistance(IPersistanceXi* APersistance) override { FPersistance = APersistance; }

  // --- References.
  // Self-references of an article to itself are ignored.
  bool EstReference(uint32_t ANumero) const;
  bool EstReferenceParTable(uint32_t ANumero, const TXiClientServeur_* ATable) const;
  bool EstReferenceParTables(uint32_t ANumero,
                             std::span<const TXiClientServeur_* const> ATables) const;
  bool EstReferenceHorsTables(uint32_t ANumero,
                              std::span<const TXiClientServeur_* const> ATables) const;
  int32_t NbReferencements(uint32_t ANumero) const;
  std::vector<uint32_t> ListeReferencants(uint32_t ANumero, const TXiClientServeur_* ATable) const;
  std::vector<const TReferencement*> ListeReferencesInvalides(const void* AEnregistrement) const;
  const std::vector<std::unique_ptr<TReferencement>>& Referencements() const {
    return FReferencements;
  }
  const std::vector<TReferencement*>& ReferencementsEntrants() const {
    return FReferencementsEntrants;
  }
  void AjouterReferencementEntrant(TReferencement* AReferencement);
  void RetirerReferencementEntrant(TReferencement* AReferencement);
  // Frees the table's references (leaving their targets' incoming lists).
  void DetruireReferencements();
  // Frees the references of ATables, which go together: each of their
  // incoming lists drops the references of ATables in one pass, and only the
  // targets outside ATables are searched for each reference.
  static void DetruireReferencementsDe(std::span<TXiClientServeur_* const> ATables);

  void SetAssocGenre(TAssocParGenreValeurEtTable* AAssoc) { FAssocGenre = AAssoc; }
  TAssocParGenreValeurEtTable* AssocGenre() const { return FAssocGenre; }
  bool AccepteReferencesNil() const { return FAccepteReferencesNil; }
  void SetAccepteReferencesNil(bool AValeur) { FAccepteReferencesNil = AValeur; }

  // A new empty table of the same record type, with its Ident index only
  // (none of the indexes or references of the table's own class); it reports
  // the table's class.
  virtual TXiClientServeur_* CreerTableVide() const = 0;

 protected:
  ~TXiClientServeur_() override;
  virtual TIndexComparaison_* CreerIndexIdent(bool AUnique) = 0;
  std::unique_ptr<TEtatXi> CreerEtatNiveau() const override;
  void SauverEtat(TEtatXi& AEtat) const override;
  void AssignerEtat(const TEtatXi& AEtat) override;
  // Set on an empty copy: the kind of Ident index of the copied table.
  int32_t FGenreIndexIdentImpose = -1;

 private:
  void DeclarerReferences(const std::vector<UString>& AChamps, TXiClientServeur_* ACible,
                          bool ANilAccepte, bool AParIdent);
  std::vector<const TInfoChamp*> ChampsDeclares(UStringView ANom) const;
  TImplReferencement* ReferenceSurChamp(UStringView AChamp) const;
  void VerifierReferences(const std::vector<const TReferencement*>& AInvalides) const;

  const TInfoChamp* FChampIdent = nullptr;
  uint32_t FDernierIdent = 0;
  TIndexComparaison_* FIndexIdent = nullptr;
  TAssocParGenreValeurEtTable* FAssocGenre = nullptr;
  bool FAccepteReferencesNil = false;
  std::vector<std::unique_ptr<TReferencement>> FReferencements;
  std::vector<TReferencement*> FReferencementsEntrants;
  IPersistanceXi* FPersistance = nullptr;
  // The fields the references compare on a change (MemeReference), built at
  // the first change after the references change.
  const TMotsMasques& MotsReferences();
  std::optional<TMotsMasques> FMotsReferences;
  // Set while DetruireReferencementsDe frees the references of this table
  // with others.
  bool FReferencesPartentEnsemble = false;
};

}  // namespace tessaron
