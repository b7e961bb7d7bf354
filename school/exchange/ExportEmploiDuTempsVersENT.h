// The timetable of a school base as one XML document for a digital-workspace
// partner: the year, the grid, subjects, teachers, classes, groups, rooms,
// pupils with their responsibles and memberships, and every placed course
// with the weeks each resource attends it. The document is compressed as one
// zlib stream and, for a partner, wrapped in the encrypted export container.
// The document holds logins in clear: its bytes go only into the container,
// never to a file, a trace or a journal. Class operations only, main thread.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "school/model/structure/Type_ExportationSocleEnt.h"

namespace tessaron {

class TBaseXiSco;

TS_RESOURCESTRING(RS_ExportENTUAIAbsent, u"Le numéro UAI de l'établissement n'est pas renseigné.");
TS_RESOURCESTRING(RS_ExportENTDepartementRefuse,
                  u"Votre établissement n'est pas autorisé à exporter vers le socle ENT choisi.");
TS_RESOURCESTRING(RS_ExportENTTitreRefus, u"Export vers socle ENT impossible");

// An establishment argument: every establishment (no filter; the main one's
// identity).
inline constexpr int64_t KTousEtablissementsENT = -1;

// The format's namespace and the address of its schema.
inline constexpr const char16_t* KEspaceNomsExportENT =
    u"https://schemas.tessaron.fr/ExportEmploiDuTemps/1.1";
inline constexpr const char16_t* KAdresseSchemaExportENT =
    u"https://schemas.tessaron.fr/ExportEmploiDuTemps/1.1/ExportEmploiDuTemps.xsd";

class TExportEmploiDuTempsVersENT : public TClasseNonInstanciable {
 public:
  // The document in UTF-8, before compression (ADate 0: no date; AEtablissement
  // a base-establishment record or KTousEtablissementsENT). Raises Exception
  // RS_ExportENTUAIAbsent when the UAI to write is empty.
  static std::string Document(TBaseXiSco* ABase, TDateTime ADate, int64_t AEtablissement);
  // The document as one zlib stream.
  static std::vector<uint8_t> Exporter(TBaseXiSco* ABase, TDateTime ADate, int64_t AEtablissement);
  // The encrypted container holding Exporter's bytes for CORVA and the
  // partner; empty when the establishment's record cannot be read or a
  // recipient has no key.
  static std::vector<uint8_t> ExporterEtChiffrer(TBaseXiSco* ABase,
                                                 TypeSocleEntPartenaire APartenaire,
                                                 TDateTime ADate, int64_t AEtablissement);
  // The partner may receive the export of these establishments (at least
  // one, each within its departments). On refusal AMessage says why, and with
  // AAvecMessage the refusal is also journalled under its title (the server
  // shows no box).
  static bool VerifierCoherenceDepartementPourSocleEntPartenaire(
      TBaseXiSco* ABase, TypeSocleEntPartenaire APartenaire, UString& AMessage, bool AAvecMessage,
      std::span<const uint32_t> AEtablissements);
  static bool ExportENTPossible(TBaseXiSco* ABase, TypeSocleEntPartenaire APartenaire,
                                UString& AMessage, bool AAvecMessage,
                                std::span<const uint32_t> AEtablissements) {
    return VerifierCoherenceDepartementPourSocleEntPartenaire(ABase, APartenaire, AMessage,
                                                              AAvecMessage, AEtablissements);
  }
  static bool ExportENTPossible(TBaseXiSco* ABase, TypeSocleEntPartenaire APartenaire,
                                bool AAvecMessage, std::span<const uint32_t> AEtablissements) {
    UString m;
    return ExportENTPossible(ABase, APartenaire, m, AAvecMessage, AEtablissements);
  }
};

// The installation's identity in the key store (HKEY_LOCAL_MACHINE,
// "Software\Tessaron\Serveur": "NumeroClient", "NumeroMachine1",
// "NumeroMachine2"); not available unless all three are there, the numbers in
// decimal. Shared by every export that names the installation.
struct TypeIdentiteInstallation {
  bool Disponible = false;
  UString NumeroClient;
  uint32_t Numero1 = 0;
  uint32_t Numero2 = 0;
  // "Numero1-Numero2"; empty when not available.
  UString IdentifiantMachine() const;
};
inline constexpr const char16_t* KCleIdentiteInstallation = u"Software\\Tessaron\\Serveur";
TypeIdentiteInstallation LireIdentiteInstallation();

// Registers in the service locator the check of the console's task settings
// (IExportENTPossible) over the department check, once; withdrawn by the
// second.
void InscrireExportENTPossible();
void RetirerExportENTPossible();

}  // namespace tessaron
