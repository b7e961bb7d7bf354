// The orders with which an automated test client drives the served school
// base: TOrdreCreerBaseVide empties a rank's base into a new test base file
// (or puts back, quickly, the empty base cached earlier in the process),
// TOrdreGetStreamBase fetches a base's stored content, TOrdreVerifierBase
// runs the verification of the base of rank 0.
//
// They are for tests only: DeclarerOrdresBaseTests declares them to the
// table of orders only when the test mode of the server is on (the key-store
// value "ordresbasetests" of Software\Tessaron\Options, off by default), and
// then with the administrator's right, so that no client of a school's
// server may wipe or take its base. Behind the table, each order also
// refuses by itself ("Ordre %s refusé : droit %s non accordé"), doing
// nothing, outside the test mode or for a connection whose user does not
// administer (IDroitsConnexion).
//
// They reach the server through the service locator (IListeNetBases,
// IGestionBaseDemandeeConnexion, IDroitsConnexion) and run on its main
// thread.
#pragma once

#include <cstdint>
#include <memory>

#include "foundation/noyau/Flux.h"
#include "protocol/OrdreReseau.h"
#include "school/base/ParametrageCreationBase.h"

namespace tessaron {

class TNetBase;

// The test mode read from the key store; false when absent or unreadable.
bool LireModeOrdresBaseTests();
// Declares the three orders, with the administrator's right, when AModeTest;
// declares nothing otherwise.
void DeclarerOrdresBaseTests(TTableOrdres& ATable, bool AModeTest);

// The process cache of the empty test base: the complete stream of the last
// empty base created with the cache flag (the base path as a string, then
// the base file as a block with its Int32 size), and the folder of the test
// base file (the application's temporary folder unless set).
class TCacheBaseVideTests {
 public:
  // The process-wide cache (main thread).
  static TCacheBaseVideTests& Instance();
  // The test base file: the folder, "BaseVideTests" and ".kiv".
  UString NomFichierBase() const;
  // Empty: the application's temporary folder.
  void SetRepertoire(const UString& ARepertoire) { FRepertoire = ARepertoire; }
  TMemoryStream* Flux() const { return FFlux.get(); }
  void Remplacer(std::unique_ptr<TMemoryStream> AFlux) { FFlux = std::move(AFlux); }
  // Drops the cache and the folder.
  void Vider();

 private:
  std::unique_ptr<TMemoryStream> FFlux;
  UString FRepertoire;
};

class TOrdreCreerBaseVide : public TOrdreReseau {
 public:
  TS_CLASSE(TOrdreCreerBaseVide, TOrdreReseau)
  explicit TOrdreCreerBaseVide(bool ALibererSurDerniereReference = true);

  // Rang (Integer), AvecCache (one byte), ParametresCreation (an object with
  // all its fields).
  void SerialiserParametres(IFormatter* AFormateur) override;
  // Raises EReadError for a short stream or an object that is no
  // IParametrageCreationBase (the order unchanged).
  void DeserialiserParametres(IFormatter* AFormateur) override;

  int32_t Rang = 0;
  bool AvecCache = false;
  IPtr<IParametrageCreationBase> ParametresCreation;

 protected:
  // Raises EExceptionArretServeurNecessaire when the cache would be put over
  // the base that uses the test file itself; EReadError for a negative rank.
  void DoExecuter(IPtr<IResultat>& AResultat) override;

 private:
  bool RestaurerDepuisCache(TNetBase* ANetBase, TMemoryStream& ACache);
  void CreerBase(const UString& ANomFichier);
};

// The content modes of TOrdreGetStreamBase.
inline constexpr uint32_t CModeFluxBaseFichier = 0;
inline constexpr uint32_t CModeFluxBaseContenu = 1;

class TOrdreGetStreamBase : public TOrdreReseau {
 public:
  TS_CLASSE(TOrdreGetStreamBase, TOrdreReseau)
  explicit TOrdreGetStreamBase(bool ALibererSurDerniereReference = true);

  // Rang (Integer), Mode (Cardinal).
  void SerialiserParametres(IFormatter* AFormateur) override;
  void DeserialiserParametres(IFormatter* AFormateur) override;
  // After the common answer, when it is no error: the stream as an Int32 size
  // and its bytes.
  void SerialiserReponse(IFormatter* AFormateur, TCustomFormatSerialisation* AContexte) override;
  // Reads the stream into a new memory stream, rewound to 0.
  void DeserialiserReponse(IFormatter* AFormateur, TCustomFormatSerialisation* AContexte) override;

  int32_t Rang = 0;
  uint32_t Mode = 0;
  // The answer (owned): the base path, then mode 0 the base file as a sized
  // block, mode 1 the base's content, other modes nothing.
  TMemoryStream* Flux() const { return FFlux.get(); }

 protected:
  // A failure is the order's error and leaves no partial answer.
  void DoExecuter(IPtr<IResultat>& AResultat) override;

 private:
  std::unique_ptr<TMemoryStream> FFlux;
};

class TOrdreVerifierBase : public TOrdreReseau {
 public:
  TS_CLASSE(TOrdreVerifierBase, TOrdreReseau)
  explicit TOrdreVerifierBase(bool ALibererSurDerniereReference = true);

  // Rang (Integer); carried, but the base of rank 0 is the one verified.
  void SerialiserParametres(IFormatter* AFormateur) override;
  void DeserialiserParametres(IFormatter* AFormateur) override;
  // After the common answer: the verification text.
  void SerialiserReponse(IFormatter* AFormateur, TCustomFormatSerialisation* AContexte) override;
  void DeserialiserReponse(IFormatter* AFormateur, TCustomFormatSerialisation* AContexte) override;

  int32_t Rang = 0;
  // The faults found (TexteRapportVerification); empty when none, or when
  // rank 0 has no base or no verifier.
  UString Texte;

 protected:
  void DoExecuter(IPtr<IResultat>& AResultat) override;
};

}  // namespace tessaron
