// Library options: the diagnostic switches that the object database and other
// subsystems consult, one process-wide record holding their live values. The
// defaults are set at start; the options files may change them.
#pragma once

#include <cstdint>
#include <span>

#include "foundation/serialisation/InfoType.h"
#include "foundation/systeme/Image.h"

namespace tessaron {

enum TypeOptionAssert : uint8_t { cAssertStd, cAssertAsmInt3, cAssertDialogue };
TS_DECRIRE_ENUM(TypeOptionAssert, cAssertStd, cAssertAsmInt3, cAssertDialogue)

struct TypeOptionsTrace {
  bool actif = false;
};
TS_DECRIRE_RECORD(TypeOptionsTrace, (actif))
struct TypeOptionsXi {
  bool debugxi = false;
  bool decalagenumeros = false;
  bool verifximodifie = false;
  bool verifindexes = false;
  bool IgnoreCheckCurrent = true;
};
TS_DECRIRE_RECORD(TypeOptionsXi,
                  (debugxi, decalagenumeros, verifximodifie, verifindexes, IgnoreCheckCurrent))
struct TypeOptionsAssertions {
  TypeOptionAssert asm_int_3 = cAssertStd;
};
TS_DECRIRE_RECORD(TypeOptionsAssertions, (asm_int_3))
struct TypeOptionsNetBase {
  bool affichageTrace = false;
  bool verificationpostlecture = false;
  bool boitechecktransactionclient = false;
  bool NouvelleBaseCommeExemple = false;
};
TS_DECRIRE_RECORD(TypeOptionsNetBase, (affichageTrace, verificationpostlecture,
                                       boitechecktransactionclient, NouvelleBaseCommeExemple))
struct TypeOptionsDatabase {
  bool coutVerificateurs = false;
};
TS_DECRIRE_RECORD(TypeOptionsDatabase, (coutVerificateurs))
struct TypeOptionsResultatBase {
  bool tracer = false;
  bool tracerpileappel = false;
  int32_t profondeurpileappels = -1;
};
TS_DECRIRE_RECORD(TypeOptionsResultatBase, (tracer, tracerpileappel, profondeurpileappels))
struct TypeOptionsServeurHttp {
  bool TracesThreadEcoute = false;
  bool ActiverKeepAlive = true;
};
TS_DECRIRE_RECORD(TypeOptionsServeurHttp, (TracesThreadEcoute, ActiverKeepAlive))
struct TypeOptionsReseau {
  uint32_t TaillePaquetsFlux = 64;
  uint32_t TraceChargementBase = 0;
  bool TraceEvenementsCommunication = false;
};
TS_DECRIRE_RECORD(TypeOptionsReseau,
                  (TaillePaquetsFlux, TraceChargementBase, TraceEvenementsCommunication))
struct TypeOptionsGestionTransfertFlux {
  bool CalculEmpreinteFluxComplet = false;
  bool TraceCalculFluxMinimal = false;
};
TS_DECRIRE_RECORD(TypeOptionsGestionTransfertFlux,
                  (CalculEmpreinteFluxComplet, TraceCalculFluxMinimal))
struct TypeOptionsGuiCorva {
  uint32_t DelaiEditabiliteDoubleClicMultilignes = 160;
};
TS_DECRIRE_RECORD(TypeOptionsGuiCorva, (DelaiEditabiliteDoubleClicMultilignes))

// Caps on a decoded image (photos, logos, imported pictures); see
// TypeLimitesImage.
struct TypeOptionsImages {
  int32_t LargeurMax = TypeLimitesImage{}.LargeurMax;
  int32_t HauteurMax = TypeLimitesImage{}.HauteurMax;
  uint32_t PixelsMax = static_cast<uint32_t>(TypeLimitesImage{}.PixelsMax);
};
TS_DECRIRE_RECORD(TypeOptionsImages, (LargeurMax, HauteurMax, PixelsMax))

struct TypeOptionsLibrairies {
  bool debug = false;
  TypeOptionsTrace trace;
  TypeOptionsXi xi;
  TypeOptionsAssertions assertions;
  TypeOptionsNetBase netbase;
  TypeOptionsDatabase database;
  TypeOptionsResultatBase resultatbase;
  TypeOptionsServeurHttp serveurhttp;
  TypeOptionsReseau reseau;
  TypeOptionsGestionTransfertFlux GestionTransfertFlux;
  TypeOptionsGuiCorva GuiCorva;
  TypeOptionsImages images;
};
TS_DECRIRE_RECORD(TypeOptionsLibrairies,
                  (debug, trace, xi, assertions, netbase, database, resultatbase, serveurhttp,
                   reseau, GestionTransfertFlux, GuiCorva, images))

// One option of the record: its name (group field, ".", own field; debug
// alone has no group), its offset in the record and its description.
struct TypeDeclOption {
  const char16_t* Nom;
  uint32_t Offset;
  const char16_t* Description;
};

// The build-time defaults.
inline constexpr TypeOptionsLibrairies KOptionsLibrairiesParDefaut{};

// The name of the options record.
inline constexpr const char16_t* NomOptionsLibrairies = u"Options Librairies";
// Every option of TypeOptionsLibrairies, in offset order.
std::span<const TypeDeclOption> DeclOptionsLibrairies();

// The live options of the process (main thread; tests may change them).
TypeOptionsLibrairies& OptionsLibrairies();

// Hands the image caps of the live options to the image readers
// (DefinirLimitesImageParDefaut). A cap below 1 puts every cap back to its
// default, in the options too, and returns false.
bool AppliquerOptionsImages();

}  // namespace tessaron
