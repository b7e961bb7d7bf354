// What the server's units put in place before the application object exists:
// the two hooks of the application's initialisation (cryptography provider,
// then the translations check), the options records (each record's defaults,
// then its options file, in a fixed order), the meta-information of the
// protocol's interfaces, and the lists of the classes and exceptions that the
// serialiser must rebuild by name. Registrations made by declarations at
// start-up are order-free; what is ordered here runs once, on the main
// thread, from InitialiserUnites, and is undone by FinaliserUnites.
#pragma once

#include <cstdint>
#include <span>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/Guid.h"

namespace tessaron {

// Runs every ordered initialisation once (later calls do nothing).
void InitialiserUnites();
// Undoes them in reverse order (program end); InitialiserUnites may then run
// again.
void FinaliserUnites();

// The hooks of the application's initialisation, in order: the process-wide
// cryptography provider, then the translations. Raises "Installation
// incorrecte : impossible de charger le module de ressources." when the
// language module that the settings name cannot be loaded; with none named,
// the program's own French texts serve.
void ExecuterCrochetsInitialisationApplication();

// One ordered step of the options: a defaults copy or a file load.
struct TypeEtapeOptionsUnites {
  const char16_t* Nom;
  void (*Executer)();
};
// The steps in their order; each record's copy comes before its load.
std::span<const TypeEtapeOptionsUnites> EtapesOptionsUnites();

struct TypeMetaInfoInterfaceUnites {
  const char16_t* Nom;
  TGUID Guid;
};
// The 28 interfaces whose meta-information is declared, in order.
std::span<const TypeMetaInfoInterfaceUnites> MetaInfosInterfacesUnites();
// The serialisable classes (130) and exceptions (97), in declaration order.
// A name binds when its class is registered; the others wait for their units.
std::span<const char16_t* const> ClassesSerialisablesUnites();
std::span<const char16_t* const> ExceptionsSerialisablesUnites();

// The violation classes and the diagnostics each explains, in order.
struct TypeViolationDiagnosticsUnites {
  const char16_t* Classe;
  std::span<const char16_t* const> Diagnostics;
};
std::span<const TypeViolationDiagnosticsUnites> ViolationsDiagnosticsUnites();

// The DBF upload service of the outside partner (document style, "utf-8"):
// its operations in order, and the SOAP action of one of them (the service's
// namespace, "IDbfFileUploaderWcfService/", the operation).
std::span<const char16_t* const> OperationsDbfFileUploader();
UString ActionSoapDbfFileUploader(UStringView AEspaceService, UStringView AOperation);
// Its remotable types in the data-contract namespace, in order.
std::span<const char16_t* const> TypesDistantsDbfFileUploader();

// Shared values of the start-up.
struct TypeCouleurRGB {
  uint8_t Rouge, Vert, Bleu;
};
// The 16-colour palette of the timetable displays.
std::span<const TypeCouleurRGB, 16> PaletteEGACoule();
// "debug0" ... "debug20": the names of the 21 calculation profiles.
UString NomProfilCalcul(int32_t ANumero);
inline constexpr int32_t NombreProfilsCalcul = 21;
// Duration texts: hour letter, minutes text, seconds letter, and the decimal
// separator of the process locale.
struct TypeTextesDurees {
  char16_t LettreHeure;
  const char16_t* TexteMinutes;
  char16_t LettreSecondes;
  char16_t SeparateurDecimal;
};
TypeTextesDurees TextesDurees();
// The number format of the DBase files: the process locale's, with "." as
// decimal separator.
TParametresFormat FormatNombresDBase();
// The 20-byte defaults of the internet-files declaration.
std::span<const uint8_t, 20> DefautsFichiersInternet();

}  // namespace tessaron
