// About the base: what an administrator sees of a school base beside its
// contents (its comment, the version that last wrote its file, the size and
// date of that file) and the history of the operations on the base
// (TXiInformationBase), each record as a ready-made line of text. The
// base-file administration service builds one over the current base.
//
// Also the error of the configuration parameters service for a minimum date
// of effect outside the school year. Main thread only.
#pragma once

#include <cstdint>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "foundation/objets/AdminJournal.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/serialisation/Resultat.h"
#include "foundation/serialisation/TypeVersion.h"
#include "school/model/settings/TableSco_InformationBase.h"

namespace tessaron {

class TBaseXiSco;
class TNetBase;

// The number of operations of TypeInfoBaseOperation (0 to 95).
inline constexpr int32_t KNombreInfoBaseOperations = 96;

TS_RESOURCESTRING(RS_EchecOperationInfoBase, u" Echec de l'opération :");
TS_RESOURCESTRING(RS_EffectueAvec, u"Effectué avec %s");
TS_RESOURCESTRING(RS_UniteKo, u" Ko");
TS_RESOURCESTRING(RS_DateEffetMinHorsAnneeScolaire, u"Date d'effet minimum hors année scolaire");

// The description label of an operation; a single blank beyond 95.
UString LibelleInfoBaseOperation(uint32_t AOperation);
// The description line of a record; AVersionBase is the version text of its
// BaseInfo (appended, after a blank, to a creation from an older base or a
// conversion whose NoVersion is not 0, even when empty).
UString LibelleInformationBase(const TypeInformationBase& AInformation,
                               const UString& AVersionBase);
// The version text of the record's BaseInfo for its application, from
// IInformationApplication; empty for an unknown application kind or product,
// or without application information.
UString TexteVersionInformationBase(const TypeInformationBase& AInformation);
// "%d Ko" of (ATaille div 1024) + 1 when that quotient is not 0, else the bytes.
UString TexteTailleFichier(int64_t ATaille);
// "dd/mm/yyyy hh:mm" (minutes after the hour) when ADate is above 0, else empty.
UString TexteDateInformationBase(TDateTime ADate);
// The size and last modification time of a file as the facade shows them:
// false, the texts emptied and ADate untouched, when the file is not found.
// The date text is "dd/mm/yyyy hh:nn:ss" in local time.
bool TailleEtDateFichier(const UString& ANomFichier, UString& AStrTaille, UString& AStrDate,
                         TDateTime& ADate);

struct IGestionAProposBase : public virtual IInterface {
  TS_INTERFACE(IGestionAProposBase, "{6A8FECD9-4FA2-4CC3-8B46-EBCA7DAB7192}");
  // CommentaireBase of the configuration parameters.
  virtual void GetCommentaireBase(UString& ACommentaire) = 0;
  // The version of the program that last wrote the base's file.
  virtual void GetVersionFichierBase(TypeVersion& AVersion) = 0;
  // Through the base's configuration service; never reports a failure.
  virtual void ModifierCommentaireBase(const UString& ACommentaire) = 0;
  // The full path of the base's file, or its name alone; empty without file
  // or when the base is not in the list of open bases.
  virtual void GetNomFichierBase(bool AAvecChemin, UString& ANom) = 0;
  virtual void GetTailleEtDateFichier(UString& AStrTaille, UString& AStrDate, TDateTime& ADate) = 0;
  // The number of records of the history.
  virtual int32_t GetNbInformationsBase() = 0;
  // Record ANumero (1: the most recent) is an automatic import.
  virtual bool EstOperationAutomatique(int32_t ANumero) = 0;
  // Each empty when record ANumero does not exist.
  virtual void GetStrLibelle(int32_t ANumero, UString& ALibelle) = 0;
  virtual void GetStrDate(int32_t ANumero, UString& ADate) = 0;
  virtual void GetStrApplicationInfo(int32_t ANumero, UString& AInfo) = 0;
};

class TGestionAProposBase : public TObjetInterfacable, public virtual IGestionAProposBase {
 public:
  TS_CLASSE(TGestionAProposBase, TObjetInterfacable)
  TS_INTERFACES(IGestionAProposBase)
  // Neither base is owned; either may be nil (every answer empty then).
  // AJournal receives the failures of ModifierCommentaireBase (the one of
  // the service locator when nil).
  TGestionAProposBase(TBaseXiSco* ABaseXiSco, TNetBase* ANetBase,
                      IPtr<IAdminJournalEvenement> AJournal = nullptr)
      : TObjetInterfacable(true),
        FBaseXiSco(ABaseXiSco),
        FNetBase(ANetBase),
        FJournal(std::move(AJournal)) {}

  void GetCommentaireBase(UString& ACommentaire) override;
  void GetVersionFichierBase(TypeVersion& AVersion) override;
  // A failure of the service is journalled ("HIST", 2) and dropped.
  void ModifierCommentaireBase(const UString& ACommentaire) override;
  void GetNomFichierBase(bool AAvecChemin, UString& ANom) override;
  void GetTailleEtDateFichier(UString& AStrTaille, UString& AStrDate, TDateTime& ADate) override;
  int32_t GetNbInformationsBase() override;
  bool EstOperationAutomatique(int32_t ANumero) override;
  void GetStrLibelle(int32_t ANumero, UString& ALibelle) override;
  void GetStrDate(int32_t ANumero, UString& ADate) override;
  void GetStrApplicationInfo(int32_t ANumero, UString& AInfo) override;

 private:
  bool LireInformation(int32_t ANumero, TypeInformationBase& AInformation);
  TBaseXiSco* FBaseXiSco;
  TNetBase* FNetBase;
  IPtr<IAdminJournalEvenement> FJournal;
};

// Raised by ModifierDateEffetMinimum of the configuration parameters service.
class EErreurDateEffetMinHorsAnneeScolaire : public EExceptionSerialisable {
 public:
  TS_CLASSE_EXCEPTION(EErreurDateEffetMinHorsAnneeScolaire, EExceptionSerialisable)
  EErreurDateEffetMinHorsAnneeScolaire()
      : EExceptionSerialisable(Charger(RS_DateEffetMinHorsAnneeScolaire)) {}
};

// Raises EErreurDateEffetMinHorsAnneeScolaire when ADate is none of the
// special values -1, -2 and -3 and its day lies before APremiereDate's or
// after ADerniereDate's (the first and last dates of the school year).
void VerifierDateEffetMinimum(TDateTime ADate, TDateTime APremiereDate, TDateTime ADerniereDate);

}  // namespace tessaron
