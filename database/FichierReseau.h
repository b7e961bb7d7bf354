// TFichierReseau: one file opened (or created, or replaced) in an open mode
// with its sharing, exposed through a binary formatter over the file stream.
// The base-file container opens its base file, its copies and its companions
// with it; the base writes the users' parameters with it; read providers use
// it over a memory stream.
//
// Sharing between processes (and between opens within one process) follows
// the modes of TypeModeOuvertureFichier as the Windows file sharing does. It
// is kept with advisory open-file-description locks on sentinel bytes far
// beyond any real content: one each for read access, write access, deny-read
// and deny-write, taken under an exclusive guard byte. Every open of the
// system takes them, so an open that the modes forbid fails with "Le fichier
// est utilisé par un autre processus"; programs that do not take them are not
// seen. A file that another open holds cannot be moved or deleted through
// DeplacerFichier and SupprimerFichier, as on Windows.
//
// Writing a file without ever leaving it half-written goes through a
// temporary file beside it: CreerTemporaire, write, RemplacerFichier (which
// syncs the data, gives the file the owner and mode of the target, renames
// over the target and syncs the folder, while the locks taken on the
// temporary file keep holding the file under its new name).
//
// A name that is a symbolic link is resolved once, when the file is opened or
// replaced: the file that the link designates is the one opened, replaced
// and written beside, and the link stays a link. Files created here (new
// bases, temporary files) are private to their owner: 0600 unless the key
// store's setting "ModeNouvellesBases" under "Software\Tessaron\Base" says
// otherwise.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <memory>

#include "database/Type_ModeOuvertureFichier.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/serialisation/BinaryFormatter.h"

namespace tessaron {

class TFileStream;

TS_DECLARER_EXCEPTION(EFileStreamError, EStreamError);
// "Impossible de créer le fichier %s".
TS_DECLARER_EXCEPTION(EFCreateError, EFileStreamError);
// An open refused: missing file, access denied, sharing violation ("Impossible
// d'ouvrir le fichier %s. Le fichier est utilisé par un autre processus").
TS_DECLARER_EXCEPTION(EFOpenError, EFileStreamError);

// A class of binary formatter (TBinaryFormatter or a descendant): its class
// reference and its constructor over a stream, which hands an uncounted
// formatter to its caller. Empty when Creer is null.
struct TBinaryFormatterClass {
  const TClasse* Classe = nullptr;
  TBinaryFormatter* (*Creer)(TypeEncodage AEncodage, bool APossedeFlux, TStream* AFlux) = nullptr;

  explicit operator bool() const { return Creer != nullptr; }
  friend bool operator==(const TBinaryFormatterClass& a, const TBinaryFormatterClass& b) {
    return a.Classe == b.Classe;
  }

  template <class T>
  static TBinaryFormatterClass De() {
    return {&T::ClasseStatique(), [](TypeEncodage e, bool p, TStream* f) -> TBinaryFormatter* {
              return ::tessaron::CreerNonCompte<T>(e, p, f);
            }};
  }
};

// The retry of a failed open (ARetenter): at most NombreEssais attempts in
// all, PauseMs milliseconds apart.
struct TParametresRetentative {
  int32_t NombreEssais = 20;
  int32_t PauseMs = 250;
};

class TFichierReseau : public TObjetInterfacableExtensible {
 public:
  TS_CLASSE(TFichierReseau, TObjetInterfacableExtensible)
  // A network file over a given stream (a memory stream for in-memory
  // reads); the formatter owns the stream when APossedeFlux.
  TFichierReseau(TStream* AFlux, TBinaryFormatterClass AClasse, bool APossedeFlux);

  // The network file of a file on disk, opened in AMode. A missing file is
  // created empty (with its missing folders, of mode ModeNouveauxFichiers)
  // when ACreerSiAbsent, else EFCreateError. With ARemplacer an existing
  // file is moved aside, a new empty one of its owner and mode created and
  // opened, and the old one deleted; on any failure the old file is back
  // under its name. A refused open raises EFOpenError, after
  // the attempts of the retry settings when ARetenter. AClasse empty means
  // TBinaryFormatter.
  static IPtr<TFichierReseau> CreerFichier(const UString& ANomFichier,
                                           TypeModeOuvertureFichier AMode,
                                           TBinaryFormatterClass AClasse, bool ACreerSiAbsent,
                                           bool ARemplacer, bool ARetenter);

  // As CreerFichier, with the formatter class of ASource when AClasse is
  // empty; then the whole content of ASource's stream, from its beginning, is
  // copied into the new file. Unless an existing file is kept
  // (!ARemplacer), the copy is written whole to "<name>.~tmp" and put in
  // place by RemplacerFichier with the mode of ASource's file (a stream that
  // is no file gives ModeNouveauxFichiers): a failure leaves a former file
  // as it was.
  static IPtr<TFichierReseau> CreerCopie(TFichierReseau* ASource, TBinaryFormatterClass AClasse,
                                         const UString& ANomFichier, TypeModeOuvertureFichier AMode,
                                         bool ACreerSiAbsent, bool ARemplacer, bool ARetenter);

  // A new empty file ANomFichier, opened and held in AMode, to be written and
  // then put in place of another file with RemplacerFichier. A leftover file
  // of that name that no open holds is replaced; one still held raises
  // EFCreateError.
  static IPtr<TFichierReseau> CreerTemporaire(const UString& ANomFichier,
                                              TypeModeOuvertureFichier AMode,
                                              TBinaryFormatterClass AClasse);

  // Puts this file in place of ACible (or of the file that the link ACible
  // designates): its data synced to disk, given the mode AMode when it is
  // not -1, else the owner (where permitted) and mode of ACible, or
  // ModeNouveauxFichiers when there is no ACible, synced again, renamed over
  // ACible, the folder synced. The file stays open and held in its mode under
  // its new name, with no moment at which another process could take it.
  // AOuvertCible is the open of ACible that the caller itself holds (freed by
  // the caller afterwards), or null. Raises EFCreateError, leaving ACible
  // untouched, when another open holds ACible or a step before the rename
  // fails; a failure of the folder's sync raises it too, the name given.
  void RemplacerFichier(const UString& ACible, TFichierReseau* AOuvertCible, int AMode = -1);

  // Forces the written data to disk (fsync). Raises EOSError on failure;
  // nothing for a stream that is not a file.
  void Synchroniser();

  // True when the stream is a file whose descriptor still answers and which
  // still has a name (link count above 0).
  bool EstAccessible();

  // The formatter, owned by the network file; it owns the stream.
  TBinaryFormatter* GetFormatter() const { return FFormatter; }
  TStream* GetFlux() const { return FFlux; }
  TBinaryFormatterClass GetClasseFormatter() const { return FClasse; }
  // Full path of the file, without links; empty over a given stream.
  const UString& GetNomFichier() const { return FNomFichier; }
  TypeModeOuvertureFichier GetMode() const { return FMode; }

  // Moves ASource to ACible as the platform's file move does: fails when
  // ACible exists or when an open of the system holds ASource; between file
  // systems the content is copied and synced before ASource is deleted.
  // False on failure (errno tells why: EBUSY for a held file).
  static bool DeplacerFichier(const UString& ASource, const UString& ACible);
  // Deletes the file unless an open of the system holds it (false, EBUSY).
  static bool SupprimerFichier(const UString& ANomFichier);
  // True when an open of the system holds the file.
  static bool EstOuvertAilleurs(const UString& ANomFichier);

  // The mode of the files that this system creates (read from the key store
  // at each call): 0600 unless the setting gives one that lets the owner
  // read and write.
  static mode_t ModeNouveauxFichiers();

  // Process-wide retry settings (thread-safe).
  static TParametresRetentative GetParametresRetentative();
  static void SetParametresRetentative(const TParametresRetentative& AParametres);

  // The network file answers IBinaryFormatter (and IFormatter) with its formatter.
  bool ChercherInterface(const TGUID& AGuid, void** ASortie) override;

  // Used by CreerFichier: a file stream already opened and locked.
  TFichierReseau(std::unique_ptr<TFileStream> AFlux, int ADescripteurVerrous, UString ANomFichier,
                 TypeModeOuvertureFichier AMode, TBinaryFormatterClass AClasse);

 protected:
  ~TFichierReseau() override;

 private:
  void Attacher(TStream* AFlux, bool APossedeFlux);

  TBinaryFormatter* FFormatter = nullptr;  // contained; freed with the network file
  TStream* FFlux = nullptr;
  TBinaryFormatterClass FClasse;
  UString FNomFichier;
  TypeModeOuvertureFichier FMode = GOF_Aucun;
  int FDescripteurVerrous = -1;  // holds the sharing locks
};

}  // namespace tessaron
