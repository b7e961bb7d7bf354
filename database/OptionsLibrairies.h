// Library options: the diagnostic switches that the object database and other
// subsystems consult, one process-wide record holding their live values. The
// defaults are set at start; the options files may change them.
#pragma once

#include <cstdint>
#include <span>

namespace tessaron {

enum TypeOptionAssert : uint8_t { cAssertStd, cAssertAsmInt3, cAssertDialogue };

struct TypeOptionsTrace {
  bool actif = false;
};
struct TypeOptionsXi {
  bool debugxi = false;
  bool decalagenumeros = false;
  bool verifximodifie = false;
  bool verifindexes = false;
  bool IgnoreCheckCurrent = true;
};
struct TypeOptionsAssertions {
  TypeOptionAssert asm_int_3 = cAssertStd;
};
struct TypeOptionsNetBase {
  bool affichageTrace = false;
  bool verificationpostlecture = false;
  bool boitechecktransactionclient = false;
  bool NouvelleBaseCommeExemple = false;
};
struct TypeOptionsDatabase {
  bool coutVerificateurs = false;
};
struct TypeOptionsResultatBase {
  bool tracer = false;
  bool tracerpileappel = false;
  int32_t profondeurpileappels = -1;
};
struct TypeOptionsServeurHttp {
  bool TracesThreadEcoute = false;
  bool ActiverKeepAlive = true;
};
struct TypeOptionsReseau {
  uint32_t TaillePaquetsFlux = 64;
  uint32_t TraceChargementBase = 0;
  bool TraceEvenementsCommunication = false;
};
struct TypeOptionsGestionTransfertFlux {
  bool CalculEmpreinteFluxComplet = false;
  bool TraceCalculFluxMinimal = false;
};
struct TypeOptionsGuiCorva {
  uint32_t DelaiEditabiliteDoubleClicMultilignes = 160;
};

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
};

// One option of the record: its name (group field, ".", own field; debug
// alone has no group), its offset in the 48-byte record and its description.
struct TypeDeclOption {
  const char16_t* Nom;
  uint32_t Offset;
  const char16_t* Description;
};

// The name of the options record.
inline constexpr const char16_t* NomOptionsLibrairies = u"Options Librairies";
// Every option of TypeOptionsLibrairies, in offset order.
std::span<const TypeDeclOption> DeclOptionsLibrairies();

// The live options of the process (main thread; tests may change them).
TypeOptionsLibrairies& OptionsLibrairies();

}  // namespace tessaron
