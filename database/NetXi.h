// The stored table of one in-memory table. Stored form: last Ident (uint32),
// entry count N (uint32), then N entries in ascending Ident order, each the
// marker "ArTi" followed by the stored record, or "AnEc" alone for an article
// that could not be converted when written. The stored table is the table's
// persistence delegate: every checked change passes through it.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "database/CustomNetTable.h"
#include "database/NetSessionDeTravail.h"
#include "database/PersistanceXi.h"
#include "database/XiCS.h"

namespace tessaron {

class TBaseXi;
class TDictionnaireConvertisseurs;
class TEnregistrementTemporaire;

inline constexpr uint32_t CMarqueurArticle = 0x69547241;          // "ArTi"
inline constexpr uint32_t CMarqueurArticleNonEcrit = 0x63456E41;  // "AnEc"

// States of the file base that the stored table consults.
inline constexpr int32_t CEtatLectureEnCours = 0;
inline constexpr int32_t CEtatSansPersistance = 9;
inline constexpr int32_t CEtatLectureFlux = 11;
inline constexpr int32_t CEtatFluxBaseComplete = 12;
inline constexpr int32_t CEtatArticlesInitiauxSansNotification = 21;
inline constexpr int32_t CEtatSansArticlesInitiaux = 31;

struct IAbandonLectureArticle : public virtual IInterface {
  TS_INTERFACE(IAbandonLectureArticle, "{4400596D-8305-4A5E-9609-E67E28546F7B}");
};

// Returned by a converter that wants the article skipped silently.
class TErreurAbandonLectureArticle : public TErreur, public virtual IAbandonLectureArticle {
 public:
  TS_CLASSE(TErreurAbandonLectureArticle, TErreur)
  TS_INTERFACES(IAbandonLectureArticle)
  using TErreur::TErreur;
};

// An action run on every article read, once activated.
class TActionPostLectureArticle {
 public:
  virtual ~TActionPostLectureArticle() = default;
  virtual void Init() { FActif = false; }
  virtual void Executer(uint32_t ANumero, IPtr<IErreur>& AErreur) = 0;
  void Activer() { FActif = true; }
  void DoExecuter(uint32_t ANumero, IPtr<IErreur>& AErreur);

 protected:
  bool FActif = false;
};

class TNetXi : public TCustomNetTable, public virtual IPersistanceXi {
 public:
  TS_CLASSE(TNetXi, TCustomNetTable)
  TS_INTERFACES(IPersistanceXi)
  // The entries of a large table, as the tests of large reads size them
  // (every table's articles are read on the loading thread).
  static constexpr uint32_t KSeuilLectureParallele = 4096;
  // Replacements of the two steps of the post-table conversion, for an
  // owner that does not go through the in-memory base and the converters:
  // completing the initial articles of the table (given the flag of the
  // reading mode) and running the post-table converters.
  using TCompleterArticlesInitiaux = std::function<void(bool ADepuisBase)>;
  using TConvertisseursPostTable = std::function<void(IPtr<IErreur>& AErreur)>;

  // AOwner is the stored base (its states through IInfosNetBase), ATable the
  // in-memory table (none for an obsolete stored table), ABase the in-memory
  // base whose initial-articles managers complete the table after a read.
  TNetXi(TObjetInterfacable* AOwner, int32_t ALongueurVersion, const uint8_t* AVersion,
         IPtr<ISessionDeTravail> ASession, UString ANom, TXiClientServeur_* ATable,
         TBaseXi* ABase = nullptr);
  ~TNetXi() override;
  void AfterConstruction() override;

  virtual void AvantModificationTable(int32_t, uint32_t, void*) {}
  virtual void ApresModificationTable(int32_t, uint32_t) {}
  virtual void LireArticle(IFormatter* AFormatter, void* ABuffer) {
    LireEnregistrement(AFormatter, ABuffer);
  }
  virtual void EcrireArticle(IFormatter* AFormatter, const void* ABuffer) {
    EcrireEnregistrement(AFormatter, ABuffer);
  }
  virtual void EnregistrerModification(int32_t AAction, uint32_t ANumero) = 0;
  // Whether the conversion of a record read (ConvertirEnMemoire and what it
  // calls, with the table's InitialiserArticle) touches only the two records
  // it is given and its error, and reads nothing that a load changes: the
  // read may then convert a run of records before it creates them.
  virtual bool ConversionLectureIsolee() const { return false; }
  virtual void GetMessageArticleInexistant(UString& AMessage);

  // --- TCustomNetDonnee.
  void LireEntete(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override;
  void LireDonnee(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override;
  // After the data are read: unless state 31, the base completes the initial
  // articles of the table's class (flag: state 11 without 12 nor 21); then
  // the attached converters run their post-table converters of that class,
  // errors under "Erreur convertisseurs PostTable %s".
  void ConvertirPostTable(IPtr<IErreur>& AErreur) override;
  // The class name of the in-memory table (empty without table).
  void GetNomClasseTable(UString& ANom) override;
  void EcrireEntete(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override;
  void EcrireDonnees(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override;
  void DebuterEnvoiPartiel() override { FIdentsAEnvoyer.clear(); }
  void TerminerEnvoiPartiel() override { FIdentsAEnvoyer.clear(); }
  void Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  int32_t GetNombreArticles() override { return TCustomXi::NbArticles(FTable); }
  // The header, then per entry its marker and the average stored size of
  // the first articles in Ident order (their memory records as written).
  int64_t EstimerTailleStockee(TypeEncodage AEncodage) override;

  // --- IPersistanceXi.
  uint32_t CreerArticle(void* AEnregistrement) override;
  bool ModifierArticle(uint32_t ANumero, void* AEnregistrement) override;
  bool SupprimerArticle(uint32_t ANumero) override;
  UString GetNomPersistance() override { return GetNom(); }

  // --- Services.
  void AjouterActionPostLecture(std::unique_ptr<TActionPostLectureArticle> AAction);
  void ErreurConversionLecture(IPtr<IErreur>& AErreur, const UString& AMessage);
  void ErreurConversionEcriture(IPtr<IErreur>& AErreur, const UString& AMessage);
  void LireArticleDepuis(IFormatter* AFormatter, void* AMemoire);
  void EcrireArticleVers(IFormatter* AFormatter, const void* AMemoire);
  void ConvertirArticle(uint32_t ANumero, uint32_t& AIdent, void* ABuffer);
  void AppliquerModification(const void* AStocke, int32_t AAction, IPtr<IErreur>& AErreur,
                             uint32_t AIdent);

  TXiClientServeur_* GetTable() const { return FTable; }
  TBaseXi* GetBase() const { return FBase; }
  // The converters of a converting read (not owned), set by the stored base
  // for the time of that read; nil otherwise.
  void SetConvertisseurs(TDictionnaireConvertisseurs* AConvertisseurs) {
    FConvertisseurs = AConvertisseurs;
  }
  TDictionnaireConvertisseurs* GetConvertisseurs() const { return FConvertisseurs; }
  // The Idents to write while partial sending is on.
  std::set<uint32_t>& IdentsAEnvoyer() { return FIdentsAEnvoyer; }
  uint32_t NombreArticlesStockes() const { return FNombreArticles; }
  void SetCompleterArticlesInitiaux(TCompleterArticlesInitiaux f) {
    FCompleterArticlesInitiaux = std::move(f);
  }
  void SetConvertisseursPostTable(TConvertisseursPostTable f) {
    FConvertisseursPostTable = std::move(f);
  }

 private:
  // Whether the entry is an unwritten article ("AnEc"), which the caller
  // reports.
  // AMemoire is the table's memory record reused from article to article,
  // AVierge a new record of the same type (both null without table).
  bool LireArticleAvecCanari(IFormatter* AFormatter, TEnregistrementTemporaire* AMemoire,
                             const TEnregistrementTemporaire* AVierge, IPtr<IErreur>& AErreur);
  // The entry's canary, then its stored article into Buffer() when it is
  // one; false for an unwritten article. Raises on a canary of neither kind.
  bool LireStockeAvecCanari(IFormatter* AFormatter);
  // The article in Buffer() converted into AMemoire and created, its errors
  // into AErreur.
  void CreerArticleLu(TEnregistrementTemporaire* AMemoire, const TEnregistrementTemporaire* AVierge,
                      IPtr<IErreur>& AErreur);
  // The article in Buffer() converted into AMemoire, set back first to
  // AVierge, for a creation in a run: false, the record to be dropped, when
  // the conversion raises, reports anything or gives an Ident that the
  // creation one by one would refuse.
  bool ConvertirPourSerie(TEnregistrementTemporaire& AMemoire,
                          const TEnregistrementTemporaire& AVierge);
  // Reads the table's articles (the body of LireDonnee). ADifferer: the
  // indexes may put off their checks of unique keys to the load's end, once
  // the first article shows a neutral ApresCreationLecture; whether one of
  // them then found that a creation would have been refused (the articles are
  // to be read again without it).
  bool LireArticles(IFormatter* AFormatter, IPtr<IErreur>& AErreur, bool ADifferer);
  // Whether an entry was written ("ArTi" or "AnEc"); ADepuisArticle: from
  // the article (PreparerEcritureCouranteDepuisArticle).
  bool EcrireArticleAvecCanari(IFormatter* AFormatter, uint32_t ANumero, IPtr<IErreur>& AErreur,
                               bool ADepuisArticle);
  // The same through a slice written on its own thread, into its record.
  bool EcrireArticleAvecCanari(TTrancheEcriture& ATranche, uint32_t ANumero,
                               IPtr<IErreur>& AErreur);
  // Converts the article's record into ABuffer; true when the conversion
  // failed (AErreur says why).
  bool ConvertirArticleEcrit(const void* AMemoire, void* ABuffer, uint32_t ANumero,
                             IPtr<IErreur>& AErreur);
  // The same into a slice's record, from the article where the table's
  // write goes so (TTrancheEcriture::DepuisArticle).
  bool ConvertirArticleEcrit(const void* AMemoire, TTrancheEcriture& ATranche, uint32_t ANumero,
                             IPtr<IErreur>& AErreur);
  // Writes the entries of ANumeros by slices on several threads, each into
  // bytes of its own, then copied after one another to AFormatter's stream
  // (a base file's write sends them to its file as they are done); errors
  // and failures reported in the entries' order, as one by one.
  // False, nothing written, when the table is written one by one.
  bool EcrireParTranches(IFormatter* AFormatter, const std::vector<uint32_t>& ANumeros,
                         TCollecteurErreurs& AErreurs, uint32_t& AEcrits);
  // Its steps (NetXi.cpp).
  class TEcritureTranches;
  UString NomClasseTable() const;
  void DebuterSession();

  TXiClientServeur_* FTable;
  TBaseXi* FBase;
  IPtr<ISessionDeTravail> FSession;
  std::set<uint32_t> FIdentsAEnvoyer;
  uint32_t FNombreArticles = 0;
  // The articles of a whole write, listed once by Serialiser for the count
  // of the header and the data.
  std::vector<uint32_t> FNumerosEcrits;
  // The memory of the slices of the last write by slices, kept for the next
  // (shared with the sending of a base file's image until it is done).
  std::vector<std::shared_ptr<std::vector<uint8_t>>> FOctetsTranches;
  TDictionnaireConvertisseurs* FConvertisseurs = nullptr;
  std::vector<std::unique_ptr<TActionPostLectureArticle>> FActionsPostLecture;
  TCompleterArticlesInitiaux FCompleterArticlesInitiaux;
  TConvertisseursPostTable FConvertisseursPostTable;
  bool FEstPersistance = false;
};

}  // namespace tessaron
