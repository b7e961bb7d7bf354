// The journal of absence operations of a school base: every creation or
// deletion of a pupil absence, every SMS or letter sent about one and every
// entry into or exit from exclusive mode is written as one tab-separated line
// into a text file of the day ("yyyy-mm-dd.txt", UTF-8, CR LF) in the base's
// journal folder. The journals of the last fifteen days are kept; a closed
// journal is made read-only. The services reach the journal through the
// abstract TJournalisationOperationAbsence registered in the base under that
// class (JournalOperationAbsenceDeLaBase); without one they journal nothing.
//
// The journal holds pupils' names: its folder and files are for the owner
// and the group only (0750, 0640; 0440 once closed). Only names that read as
// a journal date are counted and purged, and today's journal is never
// deleted. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "foundation/noyau/TypesNumeriques.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "service/application/TachePlanifiee.h"

namespace tessaron {

class TBaseXi;
class TFichierReseau;
class TGestionnaireInvocateursMultiples;
class TListeFichiers;
class TNetBase;
struct IConsultationEtatModeExclusif;
enum TypeEvenementNetBase : uint8_t;

enum TypeOperationAbsence : uint8_t {
  TOA_Creation,
  TOA_Suppression,
  TOA_EnvoiSMS,
  TOA_EnvoiLettre
};

class TJournalisationOperationAbsence : public TObjetInterfacable {
 public:
  TS_CLASSE(TJournalisationOperationAbsence, TObjetInterfacable)
  TJournalisationOperationAbsence() : TObjetInterfacable(false) {}

  // Today's journal (a copy of its content) and those of the 14 days before
  // that exist, under their full paths; owned by the caller.
  virtual std::unique_ptr<TListeFichiers> GetListeStreamJounaux() = 0;
  // An entry about the existing absence ANumeroArticle.
  virtual void JournaliserOperationAbsence(TypeOperationAbsence AOperation,
                                           uint32_t ANumeroArticle) = 0;
  // An entry with the absence's fields already turned into texts.
  virtual void JournaliserOperationAbsence(TypeOperationAbsence AOperation,
                                           std::span<const UString> AChampsArticle) = 0;
  virtual void EffacerLesJournauxInutiles() = 0;
  virtual void JournaliserModificationMode(bool AEnModeUsageExclusif, bool AAvecSauvegarde) = 0;
  // Opens today's journal and arms the switch one minute after midnight.
  virtual void MettreAJourTimerJournal() = 0;
  virtual void FermerJournal() = 0;
};

// The journal registered in the base; nil when it has none.
TJournalisationOperationAbsence* JournalOperationAbsenceDeLaBase(TBaseXi* ABaseXiSco);
// Entries through the base's journal; nothing without one.
void JournaliserOperationAbsenceSurBase(TBaseXi* ABaseXiSco, TypeOperationAbsence AOperation,
                                        uint32_t ANumeroArticle);
void JournaliserChampsOperationAbsenceSurBase(TBaseXi* ABaseXiSco, TypeOperationAbsence AOperation,
                                              std::span<const UString> AChampsArticle);

// --- The file layout, shared with whoever reads the journals.

// "création", "suppression", "envoiSMS", "envoiLettreType"; "??" for another value.
UString TexteOperationAbsence(TypeOperationAbsence AOperation);
// "passe en mode Usage Exclusif", or "quitte le mode Usage Exclusif" then
// " " and whether the changes were saved.
UString TexteModificationMode(bool AEnModeUsageExclusif, bool AAvecSauvegarde);
// The journal name of the day of ADate: "yyyy-mm-dd.txt".
UString NomJournalOperationAbsence(double ADate);
// Reads a journal name ("yyyy-mm-dd.txt", a real calendar day, nothing more):
// its day in ADate. False for any other name.
bool LireNomJournalOperationAbsence(UStringView ANom, double& ADate);
// Each field followed by a tab, the whole without its trailing blanks, then CR LF.
UString LigneJournalOperationAbsence(std::span<const UString> AChamps);
// The first wait of the midnight switch from ADate: the time to the next
// midnight split into h, m, s, ms, as (h x 3600 + m x 60 + s + 60) x 1000 + ms.
uint32_t IntervalleJournalOperationAbsence(double ADate);

class TJournalisationOperationAbsenceSco : public TJournalisationOperationAbsence {
 public:
  TS_CLASSE(TJournalisationOperationAbsenceSco, TJournalisationOperationAbsence)
  static constexpr uint32_t KIntervalleTimer = 400;
  static constexpr int32_t KNombreJournaux = 15;
  static constexpr int32_t KDureeMessage = 5000;

  // Registers itself in ABaseXiSco under TJournalisationOperationAbsence
  // (the base frees it) and follows ANetBase's events. None of the pointers
  // is owned; AGestionnaireEvenementsApp and AConsultation may be nil.
  TJournalisationOperationAbsenceSco(TBaseXi* ABaseXiSco,
                                     IPtr<IConsultationEtatModeExclusif> AConsultation,
                                     TGestionnaireInvocateursMultiples* AGestionnaireEvenementsApp,
                                     TNetBase* ANetBase);
  void AfterConstruction() override;

  std::unique_ptr<TListeFichiers> GetListeStreamJounaux() override;
  void JournaliserOperationAbsence(TypeOperationAbsence AOperation,
                                   uint32_t ANumeroArticle) override;
  void JournaliserOperationAbsence(TypeOperationAbsence AOperation,
                                   std::span<const UString> AChampsArticle) override;
  // While 16 journals or more are counted, deletes the oldest one dated
  // before today; a failure shows a timed message and stops.
  void EffacerLesJournauxInutiles() override;
  void JournaliserModificationMode(bool AEnModeUsageExclusif, bool AAvecSauvegarde) override;
  void MettreAJourTimerJournal() override;
  void FermerJournal() override;

  // The journal folder, with its trailing separator: the folder of kind 15
  // of the base's external files.
  virtual UString RepertoireJournaux();
  // The column titles of the pupil-absence display; none here.
  virtual std::vector<UString> TitresColonnes() { return {}; }
  // The display texts of the absence ANumero; none here.
  virtual std::vector<UString> ChampsAbsence(uint32_t /*ANumero*/) { return {}; }
  // The description of the user of the current request in this base
  // (IGestionUtilisateurConnecte::GetDescription); empty when none is registered.
  virtual UString NomUtilisateur();

  bool JournalOuvert() const { return FFichier != nullptr; }
  const UString& NomCompletJournalAujourdhui() const { return FNomCompletJournalAujourdhui; }
  int32_t NbJournalDejaCreer() const { return FNbJournalDejaCreer; }
  const TTimerTache& Timer() const { return FTimer; }
  // The open-failure message is shown once per process; tests forget it.
  static void OublierMessageOuverture();

 protected:
  ~TJournalisationOperationAbsenceSco() override;

 private:
  void Ouvrir();
  void Ecrire(const UString& ALigne);
  void EcrireEntree(const UString& AOperation, std::span<const UString> AChamps);
  void EcrireEntete();
  // The journal names of the folder that read as a date, with their days.
  std::vector<std::pair<UString, double>> ListerJournaux();
  int32_t CompterJournaux();
  bool DetruirePlusAncienJournal();
  void SurEvenementBase(TNetBase* ANetBase, TypeEvenementNetBase AEvenement);
  void Suivre(bool ASuivre);

  TBaseXi* FBaseXiSco;
  TNetBase* FNetBase;
  TGestionnaireInvocateursMultiples* FGestionnaireEvenementsApp;
  IPtr<IConsultationEtatModeExclusif> FConsultationEtatModeExclusif;
  TTimerTache FTimer;
  IPtr<TFichierReseau> FFichier;
  UString FNomCompletJournalAujourdhui;
  int32_t FNbJournalDejaCreer = 0;
};

}  // namespace tessaron
