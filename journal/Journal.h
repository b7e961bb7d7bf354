// The base of the file journals: a journal writes lines of text into its
// current file (one a period for the periodic journals), the files of a
// journal sharing one folder and one extension and their total size being
// kept under a limit (the oldest files by name go first). Every journal is
// registered by its name in a process-wide registry, through which the log
// consultation page lists, switches, reads and deletes journals
// (IAdministrationJournal). Main thread only.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/noyau/Format.h"
#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

class TCacheFormateurFichierTexte;
struct IFormatter;

struct IAdministrationJournal : public virtual IInterface {
  TS_INTERFACE(IAdministrationJournal, "{6C20EA96-1537-4CB1-BCD4-6F2A8E6783EF}");
  virtual bool GetActif() = 0;
  virtual void SetActif(bool AActif) = 0;
  virtual UString GetNom() = 0;
  // The content type under which the journal's files are served.
  virtual UString TypeContenu() = 0;
  // The names (without folder) of the journal's files, sorted by code units.
  virtual std::vector<UString> ListeFichiers() = 0;
  // Folder + key + extension.
  virtual UString CheminFichier(const UString& ACle) = 0;
  virtual UString NomFichierCourant() = 0;
  // Deletes the file of that key, closing it first when it is the open one;
  // never raises.
  virtual void SupprimerFichier(const UString& ACle) = 0;
  // The limit of the journal's files together, in MiB (0: none).
  virtual void SetTailleMax(int32_t ATailleMo) = 0;
  virtual bool EstAdministrable() = 0;
};

class TCustomJournal : public TObjetInterfacable, public virtual IAdministrationJournal {
 public:
  TS_CLASSE(TCustomJournal, TObjetInterfacable)
  TS_INTERFACES(IAdministrationJournal)
  // AModeleChemin: a full file path whose folder is the journal's folder and
  // whose extension ends every file of the journal ("…/Traces/.txt").
  // Registers the journal under ANom, replacing one registered earlier.
  TCustomJournal(UString ANom, UString AModeleChemin, bool AActif, int32_t ATailleMaxMo,
                 bool AAdministrable);

  // The text written before the first line of a new file.
  virtual UString Entete() { return {}; }
  // The size purge; true when a file was deleted. Never raises.
  virtual bool Purger();
  virtual void EcrireLigne(const UString& ATexte) = 0;

  bool GetActif() override { return FActif; }
  void SetActif(bool AActif) override { FActif = AActif; }
  UString GetNom() override { return FNom; }
  std::vector<UString> ListeFichiers() override;
  UString CheminFichier(const UString& ACle) override { return Repertoire() + ACle + Extension(); }
  UString NomFichierCourant() override { return FModeleChemin; }
  void SupprimerFichier(const UString& ACle) override;
  void SetTailleMax(int32_t ATailleMo) override { FTailleMaxMo = ATailleMo; }
  bool EstAdministrable() override { return FAdministrable; }

  // The formatter of the current file: creates the folder, purges when a new
  // file starts, opens it for appending. Raises when the file cannot be opened.
  IFormatter* GetFormateur();
  // One line through GetFormateur, whatever the active flag; raises as it does.
  void EcrireBrut(const UString& ATexte);
  // EcrireLigne when the journal is active.
  void Ecrire(const UString& ATexte);
  void EcrireFormat(UStringView AFormat, std::initializer_list<TArgFormat> AArguments);
  // As many spaces as the indentation count.
  UString Indentation() const { return UString(static_cast<size_t>(FIndentation), u' '); }
  void SetIndentation(int32_t AIndentation) { FIndentation = AIndentation; }
  // The folder of the path pattern, with its final "/"; its extension.
  UString Repertoire() const;
  UString Extension() const;
  int32_t TailleMaxMo() const { return FTailleMaxMo; }
  // The permissions of the files the journal creates (0640 unless set; the
  // journals holding addresses and URLs take 0600).
  void SetModeFichier(mode_t AMode) { FModeFichier = AMode; }

  // The journal registered under that name; nil when none.
  static IPtr<IAdministrationJournal> JournalNomme(const UString& ANom);
  // The names of the registered journals, sorted.
  static std::vector<UString> NomsJournaux();

 protected:
  ~TCustomJournal() override;
  // The line then APied, the file ending with APied: a file already holding
  // at least APied's UTF-8 bytes has them overwritten (the footer of the
  // previous write). Raises as GetFormateur does.
  void EcrireLigneAvecPied(const UString& ATexte, const UString& APied);

 private:
  void FermerFichier();

  std::unique_ptr<TCacheFormateurFichierTexte> FCache;
  UString FFichierOuvert;
  UString FNom;
  UString FModeleChemin;
  bool FActif;
  int32_t FTailleMaxMo;
  bool FAdministrable;
  int32_t FIndentation = 0;
  mode_t FModeFichier = 0640;
};

// Creates a journal folder with its parents: 0770 with the administrators
// group when it exists and the process may give it, else 0700. True when the
// folder exists afterwards.
bool CreerDossierJournal(const UString& ADossier);
// The names of the entries of a folder (none when it cannot be read).
std::vector<std::string> EntreesDossierJournal(const std::string& ADossier);

}  // namespace tessaron
