// The base-file administration of the server: one long-lived object, reached
// in the service locator under IAuxSWGestionFichierBase, through which the
// remote administration (SOAP, the upload of a hosted base, the creation of
// a new school base) replaces, creates, opens, saves, renames, lists and
// deletes base files. A replacement is checked before anything is touched,
// then made as a chain of steps, each pushed on an action stack
// (ActionsFichierBase.h) and undone in reverse order when a later one fails,
// so that the server always ends with a loaded base and no base file lost:
// the current-base folder is never emptied file by file but renamed aside
// whole, and renamed back by the undo.
//
// Every path that crosses the interface is a relative path of the directory
// manager ("|CODE|\rest") and every name a bare file name: both are resolved
// by TCheminsFichiersBase before any file is touched. The journal entries
// (category, status, text) go to the administration journal. The work on the
// displayed base (close, open, create, save) and on archives is abstract
// here and given by the school descendant (AuxSWGestionFichierBaseCustomSco.h).
// Main thread only; not re-entrant.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/noyau/PileActions.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/serialisation/Resultat.h"
#include "school/files/AuxSWGestionFichierBaseChemins.h"

namespace tessaron {

class TStream;
struct IAdminJournalEvenement;
struct IGestionnaireRepertoire;

// --- Kinds of base files.

inline constexpr int32_t KGenreBase = 1;
inline constexpr int32_t KGenreSauvegarde = 2;
inline constexpr int32_t KGenreArchive = 3;
inline constexpr int32_t KGenreHebergement = 4;

// The kind of an extension (with its dot), without regard to case: ".qrv",
// ".sco" 1; ".sauv" 2; ".zip", ".arch" 3; ".hqrv", ".hsco" 4. Raises
// Exception "Suppression impossible : Le nom de fichier n'est pas celui d'une
// base malvero" for any other one.
int32_t GenreFichierExtension(const UString& AExtension);
// The same, 0 for an unknown extension.
int32_t GenreFichierConnu(const UString& AExtension);
// "de l'ancienne base", "de la sauvegarde", "de l'archive", "de la base
// téléchargée" after the kind of the path's extension; empty when unknown.
UString LibelleGenreFichier(const UString& AChemin);
// A backup's name (or path) without the two characters before its
// extension, the extension in lower case ("Base01.sauv" gives "Base.sauv");
// other names, and names too short to carry a number, unchanged.
UString NomSansNumeroSauvegarde(const UString& ANom);

// --- Services used.

// The least the administration needs of the data server.
struct IActiviteServeurDonnees : public virtual IInterface {
  TS_INTERFACE(IActiviteServeurDonnees, "{4D6E9331-EF20-4DF9-BBF2-8ACD3B046D69}");
  // One of its listening parts is active: clients can connect.
  virtual bool EstActif() = 0;
  // Stops listening (AForce: even with clients connected).
  virtual void Desactiver(bool AForce) = 0;
};

// NouvelleBase on an existing file without the force.
TS_DECLARER_EXCEPTION_SERIALISABLE(REFichierDejaExistant, EExceptionSerialisable);

struct IAuxSWGestionFichierBase : public virtual IInterface {
  TS_INTERFACE(IAuxSWGestionFichierBase, "{FA236F8C-D7D5-484F-ACD5-486131AC7938}");
  // Moves the loaded base aside and creates the bare file name
  // ANomFichierChoisi in the current-base folder as the new loaded base.
  // Raises REFichierDejaExistant when it exists and the force is off; does
  // nothing while the data server is active.
  virtual void NouvelleBase(const UString& ANomFichierChoisi, bool AForcerEcrasementFichier) = 0;
  virtual void ChargerBase(const UString& ANomBase) = 0;
  virtual void Enregistrer() = 0;
  virtual void EnregistrerSous(const UString& ANomFichierChoisi) = 0;
  // ANouveauNom: a bare file name, in the folder of AAncienNom.
  virtual void Renommer(const UString& AAncienNom, const UString& ANouveauNom) = 0;
  virtual std::vector<uint8_t> EcrireCopieBase() = 0;
  virtual UString GetBases(const std::vector<UString>& ACategories) = 0;
  virtual UString GetCarteIdentiteBase(const UString& ANomFichierBase) = 0;
  virtual void GererRepertoire(const UString& ACode, const UString& ACategorie,
                               const UString& ACheminAbsolu) = 0;
  virtual void SupprimerRepertoire(const UString& ACode) = 0;
  virtual void SupprimerBase(const UString& ACheminRelatifBase) = 0;
  // Only the second path is used: the replacement is checked (nothing is
  // touched when it is refused), the loaded base goes to the old working
  // bases, the replacement is placed and loaded; any failure undoes every
  // completed step. Raises "Échec lors du traitement de la commande (%0:s)",
  // or the text asking to refresh the console when the undo failed too.
  virtual void RemplacerBaseCourante(
      const UString& ACheminRelatifBaseCourante, const UString& ACheminRelatifBaseDeRemplacement,
      const UString& ACheminRelatifRepertoireSauvegardeBaseCourante) = 0;
  virtual void GererErreurBaseCourante(const UString& AMessage) = 0;
  virtual void FabriquerZipPreparationAnneeSuivanteEx(bool AForcerEcrasement,
                                                      bool ATesterContenuBase) = 0;
  // Stores an uploaded hosted archive (ANomFichier: a bare file name) in a
  // dated folder of the uploads; ACheminRelatif: where it went.
  virtual void DeposerBaseTelechargee(const UString& ANomFichier, TStream& AFlux,
                                      UString& ACheminRelatif) = 0;
  // Moves the loaded base to a dated folder of the old working bases and
  // renames the current-base folder aside, an empty folder taking its
  // place, pushing the undo of each step. Validating the stack files what
  // was set aside with the old working bases (beside the moved base, or in
  // a dated folder of its own); dropping it leaves the folder aside. False,
  // nothing deleted, when the data server is active or a step failed (the
  // caller undoes the stack).
  virtual bool ViderRepertoireBaseCourante(TPileActions& AActions) = 0;
};

// --- The object.

class TAuxSWGestionFichierBase : public TObjetInterfacable,
                                 public virtual IAuxSWGestionFichierBase {
 public:
  TS_CLASSE(TAuxSWGestionFichierBase, TObjetInterfacable)
  TS_INTERFACES(IAuxSWGestionFichierBase)
  // The local date and time.
  using THorloge = std::function<TDateTime()>;

  // Any service may be nil (no journal: nothing journaled; no data server:
  // never active). AHorloge: the model's clock when unset.
  TAuxSWGestionFichierBase(IPtr<IGestionnaireRepertoire> AGestionnaire,
                           IPtr<IActiviteServeurDonnees> AServeur,
                           IPtr<IAdminJournalEvenement> AJournal, THorloge AHorloge = {});
  ~TAuxSWGestionFichierBase() override;

  // --- IAuxSWGestionFichierBase.
  void NouvelleBase(const UString& ANomFichierChoisi, bool AForcerEcrasementFichier) override;
  void ChargerBase(const UString& ANomBase) override;
  void Enregistrer() override;
  void EnregistrerSous(const UString& ANomFichierChoisi) override;
  void Renommer(const UString& AAncienNom, const UString& ANouveauNom) override;
  std::vector<uint8_t> EcrireCopieBase() override;
  UString GetBases(const std::vector<UString>& ACategories) override;
  UString GetCarteIdentiteBase(const UString& ANomFichierBase) override;
  void GererRepertoire(const UString& ACode, const UString& ACategorie,
                       const UString& ACheminAbsolu) override;
  void SupprimerRepertoire(const UString& ACode) override;
  void SupprimerBase(const UString& ACheminRelatifBase) override;
  void RemplacerBaseCourante(
      const UString& ACheminRelatifBaseCourante, const UString& ACheminRelatifBaseDeRemplacement,
      const UString& ACheminRelatifRepertoireSauvegardeBaseCourante) override;
  void GererErreurBaseCourante(const UString& AMessage) override;
  void DeposerBaseTelechargee(const UString& ANomFichier, TStream& AFlux,
                              UString& ACheminRelatif) override;
  bool ViderRepertoireBaseCourante(TPileActions& AActions) override;

  // --- Steps (absolute paths), also used by the actions' undo.

  // Moves the loaded base AFichier to a dated folder of the first folder of
  // ACategorie, closing it first; a file of that name already there is
  // never overwritten (the moved base takes a numbered name). Answers the
  // dated folder (empty when AFichier is empty).
  UString GererCasBaseCouranteChargee(const UString& AFichier, const UString& ACategorie,
                                      TPileActions& AActions);
  // Places the replacement ASource (of kind AGenre) in the current-base
  // folder; answers the placed base.
  UString GererMiseEnPlaceBaseDeRemplacement(const UString& ASource, int32_t AGenre);
  void CopierFichiersBaseSansSuppression(const UString& ASource, const UString& ADestination);
  // A backup or archive moved to the extension ".kiv"; other paths unchanged.
  UString NommerEnBase(const UString& AChemin);
  // Opens AFichier as the loaded base; raises "Echec ouverture base", the
  // base in service before it opened again (journalled either way).
  void ChargerBaseAbsolu(const UString& AFichier);
  // Deletes a base, backup, archive or hosted file (see the catalogue).
  void SupprimerFichiersBase(const UString& AFichier);
  // ABaseServeur: a file of the server's own extension (".kiv"), renamed as a base.
  void RenommerFichiersBase(const UString& AAncien, const UString& ANouveau,
                            bool ABaseServeur = false);
  // The folder is one of the five folders of the administration.
  bool EstRepertoireReserve(const UString& ARepertoire);

  void Journaliser(const UString& ACategorie, int32_t AStatut, const UString& ATexte);
  // The path between "<*" and "*>" (as it is without journal).
  UString MarquerChemin(const UString& AChemin);
  const TCheminsFichiersBase& Chemins() const { return FChemins; }
  // The folder of "BASECOURANTE"; raises ECheminRefuse when it is not declared.
  UString RepertoireBaseCourante() const;
  TDateTime Maintenant() const { return FHorloge(); }
  IActiviteServeurDonnees* Serveur() const { return FServeur.get(); }

  // --- The displayed base (given by the school descendant).

  // Closes the loaded base without writing user parameters.
  virtual bool FermerBaseCourante() = 0;
  virtual bool CreerBase(const UString& AFichier) = 0;
  virtual bool OuvrirBase(const UString& AFichier) = 0;
  virtual void EnregistrerBase() = 0;
  virtual void EnregistrerBaseSous(const UString& AFichier) = 0;
  // The kind of an extension (GenreFichierExtension in the school descendant).
  virtual int32_t GenreFichier(const UString& AExtension) = 0;
  // Raises, nothing written where bases are kept, when ASource (of kind
  // AGenre) cannot replace the current base: an archive whose extraction,
  // simulated, fails, or a file that does not read as a base.
  virtual void VerifierBaseDeRemplacement(const UString& ASource, int32_t AGenre) = 0;
  // Extracts the archive (kind 3 or 4) into ADestination; answers the base extracted.
  virtual UString ExtraireArchiveDeRemplacement(const UString& AArchive,
                                                const UString& ADestination) = 0;
  // Raises when the stream does not hold a consistent hosted archive.
  virtual void VerifierArchiveHebergement(TStream& AFlux) = 0;
  // The XML identity card of AFichier; empty when none could be read.
  virtual UString LireCarteIdentite(const UString& AFichier, const UString& ANomFichierBase) = 0;

  // --- The base in service (rank 0 of the list of open bases).
  virtual bool BaseCouranteExiste();
  virtual bool BaseCouranteChargee();
  virtual UString FichierBaseCourante();
  // A copy of the base in service's file.
  virtual std::vector<uint8_t> CopieBaseCourante();

  // --- File steps; each raises on failure.
  virtual void CreerRepertoire(const UString& AChemin);
  // Moves (or with ACopier copies) the base file and its users' files.
  virtual void DeplacerFichiersBase(const UString& ASource, const UString& ADestination,
                                    bool ACopier);
  virtual void ModifierDateCreation(const UString& AFichier, TDateTime ADate);
  // Deletes the whole content of the folder.
  virtual void ViderRepertoire(const UString& ARepertoire);
  // Renames the folder to a free name beside it and makes an empty folder
  // of the same rights in its place; answers the name it took. Raises,
  // the folder as it was, when either cannot be done.
  virtual UString MettreRepertoireDeCote(const UString& ARepertoire);
  // Deletes ARepertoire with its content and renames ADeCote back to it.
  // Raises, ADeCote kept whole, when either cannot be done.
  virtual void RetablirRepertoire(const UString& ARepertoire, const UString& ADeCote);
  // Moves the content of the folder set aside ADeCote into ADossierBase
  // (under free names), or, without one, renames ADeCote to a dated folder
  // of its own among the old working bases; what could not be moved stays
  // in ADeCote, which the journal names. Never raises.
  void ClasserRepertoireDeCote(const UString& ADeCote, const UString& ADossierBase);
  // Where the folders of the current bases that could not be loaded are kept.
  virtual UString RepertoireGestionErreurs();

 private:
  // Opens AFichier again after a failed opening; journals what came of it.
  void RemettreEnService(const UString& AFichier);

  UString RepertoireDate(const UString& ARepertoire) const;
  // The first folder declared under ACategorie; raises when there is none.
  UString RepertoireCategorie(const UString& ACategorie) const;
  // ViderRepertoireBaseCourante, answering the folder set aside.
  bool LibererRepertoireBaseCourante(TPileActions& AActions, UString& ADeCote);
  // Checks the replacement ASource (ACheminRelatif as the caller gave it);
  // journals a refusal and raises it again.
  void VerifierRemplacement(const UString& ASource, int32_t AGenre, const UString& ACheminRelatif);
  // Undoes AActions after the failure AMessage of an operation; journals
  // what came of it. False when the undo failed.
  bool DefaireApresEchec(TPileActions& AActions, const UString& AMessage);
  // Validates AActions after a success; a failure is only journalled.
  void ValiderApresSucces(TPileActions& AActions);
  TCheminsFichiersBase FChemins;
  IPtr<IActiviteServeurDonnees> FServeur;
  IPtr<IAdminJournalEvenement> FJournal;
  THorloge FHorloge;
};

}  // namespace tessaron
