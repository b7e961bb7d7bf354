// Machine-wide named locks shared by the processes of the system (the server,
// its installation runs, the console): an advisory lock (flock) on a file of
// the lock folder "verrous" of the data root. The folder is created with mode
// 0770 and the lock files with 0660 (the service account and the
// administrators group); a folder of ours that others can write is brought
// back to 0770, and one of another owner that others can write is refused,
// so that nobody outside the group can put a file in the way of a lock.
// Made by root in a data root of another owner, the folder and its lock files
// go to that owner, whose server must write them.
// A lock is held by its open file: two TVerrouNomme of one name exclude each
// other even within one process. Files are reached through the file-system
// seam.
#pragma once

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/SystemeFichiers.h"

namespace tessaron {

// The lock folder or a lock file cannot be made or opened safely.
TS_DECLARER_EXCEPTION(EVerrouNomme, Exception);

// The folder of the lock files: "<data root>/verrous".
UString RepertoireVerrous();

// The lock file of a name of the system ("Global\..."): the name without
// its "Global\" prefix, each character other than letters, digits, ".", "-"
// and "_" written "_".
UString FichierVerrou(UStringView ANom);

// The name of the lock of a settings file: "Global\" and the MD5 of the UTF-8
// bytes of the path, as 32 upper-case hexadecimal digits. Paths differing in
// letter case are different files on Linux, with different locks.
UString NomVerrouFichier(UStringView ACheminFichier);

class TVerrouNomme {
 public:
  explicit TVerrouNomme(UString ANom) : FNom(std::move(ANom)) {}
  ~TVerrouNomme() { Liberer(); }
  TVerrouNomme(const TVerrouNomme&) = delete;
  TVerrouNomme& operator=(const TVerrouNomme&) = delete;

  const UString& Nom() const { return FNom; }
  // Waits for the lock and takes it. Raises EVerrouNomme when the lock
  // folder or file cannot be made or opened. Not reentrant.
  void Prendre();
  // Takes the lock when it is free; false at once when another holds it.
  // Raises EVerrouNomme as Prendre does.
  bool TenterPrendre();
  void Liberer();
  bool EstPris() const { return FFichier.Valide(); }

 private:
  bool Obtenir(bool AAttendre);

  UString FNom;
  TDescripteurFichier FFichier;
};

// Holds a lock for a scope.
class TPriseVerrou {
 public:
  explicit TPriseVerrou(TVerrouNomme& AVerrou) : FVerrou(AVerrou) { FVerrou.Prendre(); }
  ~TPriseVerrou() { FVerrou.Liberer(); }
  TPriseVerrou(const TPriseVerrou&) = delete;
  TPriseVerrou& operator=(const TPriseVerrou&) = delete;

 private:
  TVerrouNomme& FVerrou;
};

}  // namespace tessaron
