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

inline constexpr uint32_t CMarqueurArticle = 0x69547241;        // "ArTi"
inline constexpr uint32_t CMarqueurArticleNonEcrit = 0x63456E41;  // "AnEc"

// States of the file base that the stored table consults.
inline constexpr int32_t CEtatLectureEnCours = 0;
inline constexpr int32_t CEtatSansPersistance = 9;
inline constexpr int32_t CEtatSansArticlesInitiaux = 31;

struct IAbandonLectureArticle : public virtual IInterface {
  TS_INTERFACE(IAbandonLectureArticle, "{4400596D-8305-4A5E-9609-E67E28546F7B}");
};

// Returned by a converter that wants the article skipped silently.
class TErreurAbandonLectureArticle : public TErreur, public virtual IAbandonLectureArticle {
  TS_CLASSE(TErreurAbandonLectureArticle, TErreur)
  TS_INTERFACES(IAbandonLectureArticle)
 public:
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
  TS_CLASSE(TNetXi, TCustomNetTable)
  TS_INTERFACES(IPersistanceXi)
 public:
  // Connections to the in-memory base, set by the base until it is wired in:
  // completing the initial articles of the table (the flag of the reading
  // mode) and running the post-table converters of a converting read.
  using TCompleterArticlesInitiaux = std::function<void(bool ADepuisBase)>;
  using TConvertisseursPostTable = std::function<void(IPtr<IErreur>& AErreur)>;

  TNetXi(TObjetInterfacable* AOwner, int32_t ALongueurVersion, const uint8_t* AVersion,
         IPtr<ISessionDeTravail> ASession, UString ANom, TXiClientServeur_* ATable);
  ~TNetXi() override;
  void AfterConstruction() override;

  virtual void AvantModificationTable(int32_t, uint32_t, void*) {}
  virtual void ApresModificationTable(int32_t, uint32_t) {}
  virtual void LireArticle(IFormatter* AFormatter, void* ABuffer) { LireEnregistrement(AFormatter, ABuffer); }
  virtual void EcrireArticle(IFormatter* AFormatter, const void* ABuffer) {
    EcrireEnregistrement(AFormatter, ABuffer);
  }
  virtual void EnregistrerModification(int32_t AAction, uint32_t ANumero) = 0;
  virtual void GetMessageArticleInexistant(UString& AMessage);

  // --- TCustomNetDonnee.
  void LireEntete(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override;
  void LireDonnee(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override;
  void ConvertirPostTable(IPtr<IErreur>& AErreur) override;
  void EcrireEntete(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override;
  void EcrireDonnees(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override;
  void DebuterEnvoiPartiel() override { FIdentsAEnvoyer.clear(); }
  void TerminerEnvoiPartiel() override { FIdentsAEnvoyer.clear(); }
  void Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  int32_t GetNombreArticles() override { return TCustomXi::NbArticles(FTable); }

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
  void AppliquerModification(const void* AStocke, int32_t AAction, IPtr<IErreur>& AErreur, uint32_t AIdent);

  TXiClientServeur_* GetTable() const { return FTable; }
  // The Idents to write while partial sending is on.
  std::set<uint32_t>& IdentsAEnvoyer() { return FIdentsAEnvoyer; }
  uint32_t NombreArticlesStockes() const { return FNombreArticles; }
  void SetCompleterArticlesInitiaux(TCompleterArticlesInitiaux f) { FCompleterArticlesInitiaux = std::move(f); }
  void SetConvertisseursPostTable(TConvertisseursPostTable f) { FConvertisseursPostTable = std::move(f); }

 private:
  void LireArticleAvecCanari(IFormatter* AFormatter, IPtr<IErreur>& AErreur);
  // Whether an entry was written ("ArTi" or "AnEc").
  bool EcrireArticleAvecCanari(IFormatter* AFormatter, uint32_t ANumero, IPtr<IErreur>& AErreur);
  UString NomClasseTable() const;
  void DebuterSession();

  TXiClientServeur_* FTable;
  IPtr<ISessionDeTravail> FSession;
  std::set<uint32_t> FIdentsAEnvoyer;
  uint32_t FNombreArticles = 0;
  std::vector<std::unique_ptr<TActionPostLectureArticle>> FActionsPostLecture;
  TCompleterArticlesInitiaux FCompleterArticlesInitiaux;
  TConvertisseursPostTable FConvertisseursPostTable;
  bool FEstPersistance = false;
};

}  // namespace tessaron
