// The server's side of an external-files transaction: a client that uploads
// its base sends with it the deletions and creations of the files kept
// beside the base, which the server applies under the kinds' folders.
//
// The transaction, read through a TBinaryFormatter in UTF-8 (Integer and
// Cardinal as 4 bytes little-endian, strings and contents as a 32-bit byte
// count then the bytes):
//   Integer D; D times: Cardinal kind, string relative path;
//   Integer C; C times: Cardinal kind, string relative path, Int32 size and
//   the content.
// A relative path comes from the client: it is joined to its kind's folder
// by the checked join (TPath::CheminVerifie), so an absolute path, a drive,
// "..", or a link leaving the folder is refused; a refused entry counts as
// not done. A file is created through a temporary file beside it, synced and
// renamed over the target. Nothing is rolled back: what was done stays done.
// Failures are journalled without the client's names. Main thread only.
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"

namespace tessaron {

class TBaseXiSco;
class TMemoryStream;
class TStream;
class TXiFichierExterne;

// The largest content of one external file that a transaction may carry.
inline constexpr int64_t KTailleMaxFichierExterneTransaction = 209715200;

class TGestionTransactionnelFichierExterne {
 public:
  // Neither is owned; both outlive the object.
  TGestionTransactionnelFichierExterne(TBaseXiSco* ABaseXi, TXiFichierExterne* ATableFichierExterne)
      : FBaseXi(ABaseXi), FTableFichierExterne(ATableFichierExterne) {}
  virtual ~TGestionTransactionnelFichierExterne() = default;
  TGestionTransactionnelFichierExterne(const TGestionTransactionnelFichierExterne&) = delete;
  TGestionTransactionnelFichierExterne& operator=(const TGestionTransactionnelFichierExterne&) =
      delete;

  // Applies the transaction read from AFlux at its position; the number of
  // entries done.
  virtual int32_t Commit(TStream& AFlux) = 0;
  // Nothing is rolled back.
  void Rollback() {}
  // Writes the whole of AFlux as the file ANomFichierRelatif of kind AGenre,
  // creating its folders. False (and the file as it was) when the kind has
  // no folder, the path is refused, or a folder or the file cannot be made.
  bool CreerFichierPhysique(const UString& ANomFichierRelatif, uint32_t AGenre,
                            TMemoryStream& AFlux);

 protected:
  // The checked path of ANomFichierRelatif under the kind's folder; empty
  // (journalled) when the kind has no folder or the path is refused.
  UString CheminFichierGenre(const UString& ANomFichierRelatif, uint32_t AGenre);

  TBaseXiSco* FBaseXi;
  TXiFichierExterne* FTableFichierExterne;
};

class TGestionTransactionnelFichierExterneServeur : public TGestionTransactionnelFichierExterne {
 public:
  TGestionTransactionnelFichierExterneServeur(TBaseXiSco* ABase,
                                              TXiFichierExterne* AFichiersExternes)
      : TGestionTransactionnelFichierExterne(ABase, AFichiersExternes) {}
  // The files deleted (present before, absent after) and created. A stream
  // cut short or malformed (a negative count, a size beyond what remains or
  // beyond KTailleMaxFichierExterneTransaction) ends the work there: the
  // entries already handled stay, and their count is answered.
  int32_t Commit(TStream& AFlux) override;

 private:
  // Deletes the file when it exists; true when it existed and is gone.
  bool SupprimerFichier(const UString& ANomFichierRelatif, uint32_t AGenre);
};

}  // namespace tessaron
