// The list of the server instances installed on the machine,
// "ListeServeursAdministrables.xml": each server adds itself when it is
// installed or started, the console reads it. The list is a settings file
// (service/application/PersistanceParametresApplicatif.h) whose root holds "SERVEURS",
// one "SERVEUR" per instance, keyed by its service identifier.
//
// Every operation is one read-modify-write of the file under the machine-wide
// lock of the list, so that processes adding and removing entries at the same
// time keep one entry per identifier. Identifiers compare without regard to
// case; paths of executables keep their case as written and are matched
// without regard to case. An entry whose executable no longer exists is
// dropped from the file at the next read, by any process.
#pragma once

#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/serialisation/TypeVersion.h"
#include "service/application/VerrouNomme.h"

namespace tessaron {

struct TypeInfosServeurAdministre {
  UString NomTubeNomme;  // the server's service channel
  UString Nom;           // display name
  UString Descriptif;
  UString IdentifiantServiceWindows;  // the service identifier: the entry's key
  UString CheminCompletExe;           // the server executable
  TypeVersion Version;
  UString GUID;  // the instance identifier
  friend bool operator==(const TypeInfosServeurAdministre&,
                         const TypeInfosServeurAdministre&) = default;
};

// The name the consoles give the server: its instance's name (the entry's
// GUID), else, for an entry without one, its service identifier.
UString NomServeurAdministre(const TypeInfosServeurAdministre& AInfos);
// The entry AServeur names in AListe: by service identifier (any case), else
// by instance name (same case); nullptr when none, or when the instance name
// is the instance of several entries.
const TypeInfosServeurAdministre* TrouverServeurAdministre(
    const std::vector<TypeInfosServeurAdministre>& AListe, UStringView AServeur);

// The name of the list's lock: "Global\" followed by the first naming text of
// the application, the component identifier, the major and minor version
// numbers in decimal and the third naming text.
UString NomVerrouServeursAdministres(UStringView ANommage1, UStringView AIDComposant,
                                     const TypeVersion& AVersion, UStringView ANommage3);

class TPersistanceInfosServeursAdministres {
 public:
  // ARepertoire: the folder of the component's data, which holds the list;
  // ANomVerrou: the list's lock (NomVerrouServeursAdministres).
  TPersistanceInfosServeursAdministres(const UString& ARepertoire, UString ANomVerrou);

  const UString& NomFichier() const { return FNomFichier; }

  // The entries whose executable exists, in file order.
  std::vector<TypeInfosServeurAdministre> GetInfosServeursAdministres();
  // Adds or replaces the entry of AInfos' identifier; the entry of the same
  // instance and program under that identifier without the data root's
  // checksum (IdentifiantServiceSansRacine) goes too. False, the file
  // untouched, when the stored entry holds the same data; when the stored
  // version differs, AAncienneVersion is that version (else empty). Otherwise
  // the result of the save.
  bool AjouterInfosServeur(const TypeInfosServeurAdministre& AInfos, TypeVersion& AAncienneVersion);
  // Removes the entries of the identifier (any case); false when there is
  // none or the save fails.
  bool SupprimerServeur(const UString& AIdentifiantServiceWindows);
  // Gives ANouvelleVersion to every entry of that executable (same case).
  void MettreAJourVersionInstallation(const UString& ACheminCompletExe,
                                      const TypeVersion& ANouvelleVersion);

 private:
  UString FNomFichier;
  TVerrouNomme FMutex;
};

}  // namespace tessaron
