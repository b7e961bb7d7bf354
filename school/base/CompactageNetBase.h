// The compaction of a base file whose modification commands cannot be
// replayed after its conversion: an outside conversion library for the
// file's version folds it in memory, the file is kept as a backup beside it
// ("<name>_CMD.bak", then "_CMD1", ...) and replaced by the compacted bytes
// (a synced temporary file renamed over it), after which the file base
// reads it again. Without a library for that version the base is refused.
//
// Libraries are shared objects with C entry points, loaded by absolute path
// only: the "ConvBase*.so" regular files of the program's folder, in name
// order, then the value of the command-line option "DllConvBase" when it is
// the absolute path of a regular file (otherwise it is skipped and the skip
// journalled).
//
// Main thread only (the thread that reads the base).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "database/InterfacesNetBase.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/serialisation/TypeVersion.h"

namespace tessaron {

TS_RESOURCESTRING(
    RS_BaseNonCompactee,
    u"La base n'est pas correctement compactée.\r\nVeuillez l'enregistrer à nouveau avec %s "
    u"pour pouvoir l'ouvrir dans %s.");
TS_RESOURCESTRING(RS_TitreOuvertureImpossible, u"Ouverture impossible");
TS_RESOURCESTRING(RS_CompactageEnCours, u"Compactage en cours...");
TS_RESOURCESTRING(RS_BibliothequeConversionIgnoree,
                  u"Bibliothèque de conversion ignorée (chemin absolu d'un fichier attendu) : %s");

// The entry points of a conversion library.
extern "C" {
// Non-zero low byte: the library converts files of that product and version.
using TVersionEstGeree = int32_t (*)(uint32_t AProduit, uint32_t AVersion1, uint32_t AVersion2,
                                     uint32_t AVersion3, uint32_t AVersion4);
// Non-zero on success; the library allocates *ATampon (*ATaille bytes).
using TConvertir = int32_t (*)(const void* AOctets, int64_t ATaille, void** ATampon,
                               int32_t* ATailleTampon);
using TLibererMemoire = void (*)(void* ATampon);
}

class TCompactageNetBase : public TObjetInterfacable, public virtual ICompactageNetBase {
 public:
  TS_CLASSE(TCompactageNetBase, TObjetInterfacable)
  TS_INTERFACES(ICompactageNetBase)
  // ADossierProgramme: the folder searched for libraries (empty: the
  // program's); AVersionProgramme: the version named in the refusal (empty:
  // the application's).
  explicit TCompactageNetBase(UString ADossierProgramme = {}, TypeVersion AVersionProgramme = {});

  // True when a library compacted the file. Raises EExceptionAbandonLecture:
  // cause CausePreRenseignee when no library handles the version, cause
  // ErreurInconnue when the accepting library's compaction failed (the base
  // file then unchanged).
  bool Compacter(const UString& ANomFichier, TypeProduitCorvalis AProduit,
                 IProgression* AProgression, const TypeVersion& AVersionFichier) override;

  // The libraries tried, in order (absolute paths).
  std::vector<std::string> Bibliotheques() const;
  // The backup names of ANomFichier for the tries 0, 1, ... (at most
  // KEssaisSauvegarde): "<name less extension>_CMD<n>" with its
  // extension replaced by ".bak", or, when that name came already,
  // "<name less extension>_CMD<n>.bak".
  static std::vector<std::string> NomsSauvegarde(const std::string& ANomFichier);
  static constexpr int KEssaisSauvegarde = 1000;

 protected:
  ~TCompactageNetBase() override = default;

 private:
  bool CompacterAvec(const std::string& ANomFichier, TConvertir AConvertir,
                     TLibererMemoire ALiberer, IProgression* AProgression);

  UString FDossierProgramme;
  TypeVersion FVersionProgramme;
};

// Writes AOctets to a new backup of ANomFichier (first free name of
// NomsSauvegarde, never an existing file), synced; its name in ASauvegarde.
// False, with nothing left behind, when no name is free or a write fails.
bool EcrireSauvegardeCompactage(const std::string& ANomFichier, const std::string& AOctets,
                                std::string& ASauvegarde);
// Replaces ANomFichier by the bytes given: a temporary file beside it with
// the base's mode, synced, renamed over it, the folder synced. False, the
// base untouched, on any failure.
bool RemplacerFichierBase(const std::string& ANomFichier, const void* AOctets, size_t ATaille);

}  // namespace tessaron
